-- Note numbering, the one way every routine and screen numbers outgoing notes: the highest
-- number of the company, species and series plus one. The table lock is taken inside the
-- caller's transaction and held until it ends, so a second numbering waits until the first
-- note is committed (or rolled back) and never draws the same number. Call it in the same
-- transaction that inserts the note.
-- A null company and species number the series over all companies and species.
CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_nota(p_codigo_empresa numeric, p_especie varchar,
                                                         p_serie varchar) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_numero numeric;
BEGIN
  LOCK TABLE velmo_mat.nota_saida IN EXCLUSIVE MODE;
  SELECT COALESCE(max(n.nota_saida), 0) + 1 INTO v_numero
    FROM velmo_mat.nota_saida n
   WHERE (p_codigo_empresa IS NULL OR n.codigo_empresa = p_codigo_empresa)
     AND (p_especie IS NULL OR n.especie = p_especie)
     AND n.serie = p_serie;
  RETURN v_numero;
END $$;
