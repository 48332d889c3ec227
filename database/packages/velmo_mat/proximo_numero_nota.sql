-- Note numbering, the one way every routine and screen numbers outgoing notes: the highest
-- number of the company, species and series plus one. The table lock is taken inside the
-- caller's transaction and held until it ends, so a second numbering waits until the first
-- note is committed (or rolled back) and never draws the same number. Call it in the same
-- transaction that inserts the note.
-- With a null series the highest number of the species in any series counts, and p_acrescimo
-- is added to it instead of one (hand-made notes of a load start 200 above the printed ones).
CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_nota(p_codigo_empresa numeric, p_especie varchar,
                                                         p_serie varchar, p_acrescimo numeric) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_numero numeric;
BEGIN
  LOCK TABLE velmo_mat.nota_saida IN EXCLUSIVE MODE;
  SELECT COALESCE(max(n.nota_saida), 0) + p_acrescimo INTO v_numero
    FROM velmo_mat.nota_saida n
   WHERE n.codigo_empresa = p_codigo_empresa
     AND n.especie = p_especie
     AND (p_serie IS NULL OR n.serie = p_serie);
  RETURN v_numero;
END $$;

CREATE OR REPLACE FUNCTION velmo_mat.proximo_numero_nota(p_codigo_empresa numeric, p_especie varchar,
                                                         p_serie varchar) RETURNS numeric
LANGUAGE sql VOLATILE AS $$
  SELECT velmo_mat.proximo_numero_nota(p_codigo_empresa, p_especie, p_serie, 1)
$$;
