-- The negotiated quantity an item counts for in its price table's mix: one per unit sold.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_item_preco__calcula_fator(p_sequencial_tabela_preco numeric,
                                                                   p_sequencial_produto numeric, p_quantidade numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT COALESCE(p_quantidade, 0)
$$;
