-- The purchase orders a note delivers as one text, year/number in order ("2024/15, 2024/16");
-- null when it delivers none.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_ordem_compra_entregue__concatena_ordem_compra(p_sequencial_nota_entrada numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(e.ano_ordem_compra || '/' || e.numero_ordem_compra, ', '
                         ORDER BY e.ano_ordem_compra, e.numero_ordem_compra) AS varchar)
    FROM velmo_mat.ordem_compra_entregue e
   WHERE e.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
