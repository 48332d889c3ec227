-- The portfolio a receivable title is in now; NULL when it is in none.
CREATE OR REPLACE FUNCTION velmo_fin.carteira_atual(p_sequencial_titulo_receber numeric)
RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v varchar;
BEGIN
  SELECT t.codigo_carteira INTO v FROM velmo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
  RETURN v;
END $$;

-- The transaction code under which a title is settled by a settlement kind (the type's TIPO);
-- NULL when the kind has none.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__codigo_transacao(p_sequencial_titulo_receber numeric, p_tipo varchar)
RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v varchar;
BEGIN
  IF p_sequencial_titulo_receber IS NULL OR p_tipo IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT x.codigo_transacao INTO v FROM velmo_fin.transacao_tipo_baixa x WHERE x.tipo = p_tipo;
  RETURN v;
END $$;

-- The first and second foreign currency a title was received in (other than the national one),
-- each counted once, in the order of its first bank movement; NULL where there is none.
CREATE OR REPLACE FUNCTION velmo_fin.moedas_recebimento_titulo(p_sequencial_titulo_receber numeric,
                                                               OUT moeda1 numeric, OUT moeda2 numeric)
LANGUAGE sql STABLE AS $$
  SELECT max(CASE WHEN s.n = 1 THEN s.moeda END), max(CASE WHEN s.n = 2 THEN s.moeda END)
    FROM (SELECT r.moeda_recebimento AS moeda,
                 row_number() OVER (ORDER BY min(r.sequencial_movimento_bancario) NULLS LAST, min(r.sequencial_recebimento_titulo)) AS n
            FROM velmo_fin.recebimento_titulo r
           WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber AND r.moeda_recebimento IS NOT NULL
             AND r.moeda_recebimento IS DISTINCT FROM (SELECT c.moeda_nacional FROM velmo.config_velmo c ORDER BY c.id LIMIT 1)
           GROUP BY r.moeda_recebimento) s
$$;
