-- A material's quantity converted to its stock unit, read by every item's post: PL/pgSQL keeps
-- the plan of its lookups for the session, where a SQL body that cannot be inlined is planned
-- again at every call.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_conta_corrente_estoque__quantidade_convertida(p_material varchar, p_quantidade numeric,
                                                                                        p_unidade varchar)
RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE(p_quantidade, 0) *
         COALESCE((SELECT CASE WHEN m.unidade_medida = p_unidade THEN 1 END FROM velmo_mat.material m WHERE m.codigo_material = p_material),
                  (SELECT c.fator FROM velmo_mat.conversao_unidade c
                    WHERE c.codigo_material = p_material AND c.unidade_medida_conversao = p_unidade), 0);
END $$;
