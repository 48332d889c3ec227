-- The next CT-e number of a company: the highest number of its freight bills in its CT-e series
-- plus one (1 for the first), taken under a lock of that company and series until the caller's
-- transaction ends. Outside a transaction the lock ends with the statement, and the unique
-- number of a bill's scope refuses a second bill with the same number.
CREATE OR REPLACE FUNCTION velmo_mat.gerar_numero_cte(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_serie varchar;
  v_numero numeric;
BEGIN
  SELECT p.serie_cte INTO v_serie FROM velmo_ven.parametros p WHERE p.codigo_empresa = p_codigo_empresa;
  PERFORM pg_advisory_xact_lock(76010, hashtext(CAST(CAST(p_codigo_empresa AS bigint) AS text) || '|' || COALESCE(v_serie, '')));
  SELECT COALESCE(max(f.numero_ctrc), 0) + 1 INTO v_numero
    FROM velmo_pec.frete_ctrc f
   WHERE f.codigo_empresa = p_codigo_empresa AND f.serie IS NOT DISTINCT FROM v_serie;
  RETURN v_numero;
END $$;
