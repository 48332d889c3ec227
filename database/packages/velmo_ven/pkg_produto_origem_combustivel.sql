-- Whether a product is taxed single-phase: a fuel whose ANP code has a single-phase ICMS row.
-- The kind ("P": the product itself) is kept for the callers' argument order.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_produto_origem_combustivel__produto_tributacao_monofasica(
  p_sequencial_produto numeric, p_tipo varchar)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM velmo_ven.produto p
             JOIN velmo_fis.combustiveis_trib_monofasic c ON c.codigo_produto_anp = p.codigo_produto_anp
            WHERE p.sequencial_produto = p_sequencial_produto) THEN 1 ELSE 0 END
$$;
