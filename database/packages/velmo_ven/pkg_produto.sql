-- The components of a product's composition as the purchase conference reads them: each
-- component, and the material of the composed product it belongs to. The storeroom and the
-- option are accepted for the callers' signature; a composition does not vary by them.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_produto__ppl_composicao(p_sequencial_produto numeric, p_codigo_almoxarifado numeric,
                                                                 p_opcao numeric)
RETURNS TABLE (sequencial_produto numeric, codigo_material_principal varchar, quantidade numeric)
LANGUAGE sql STABLE AS $$
  SELECT c.sequencial_produto_filho, p.codigo_material, c.quantidade
    FROM velmo_ven.composicao c JOIN velmo_ven.produto p ON p.sequencial_produto = c.sequencial_produto
   WHERE c.sequencial_produto = p_sequencial_produto
   ORDER BY c.id_composicao
$$;
