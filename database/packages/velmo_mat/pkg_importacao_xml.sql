-- What a supplier-XML import's save learns of the supplier's product codes: for each material of
-- the note, the code the document gave it. A code the supplier already uses now names this
-- material; a material known under another code takes the new one (the last import wins); else
-- the pair is new. Runs inside the save's transaction.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_importacao_xml__aprende_materiais_fornecedor(
  p_codigo_fornecedor numeric, p_materiais varchar[], p_codigos varchar[])
LANGUAGE plpgsql AS $$
BEGIN
  -- A code already in use names its new material.
  UPDATE velmo_mat.material_fornecedor m SET codigo_material = d.material FROM unnest(p_materiais, p_codigos) AS d (material, codigo)
   WHERE m.codigo_fornecedor = p_codigo_fornecedor AND m.codigo_material_fornecedor = d.codigo AND m.codigo_material <> d.material;
  -- A material known under another code takes the new one, on one of its rows.
  UPDATE velmo_mat.material_fornecedor m SET codigo_material_fornecedor = u.codigo
    FROM (SELECT DISTINCT ON (d.material) d.material, d.codigo, f.codigo_material_fornecedor AS antigo
            FROM unnest(p_materiais, p_codigos) AS d (material, codigo)
            JOIN velmo_mat.material_fornecedor f ON f.codigo_fornecedor = p_codigo_fornecedor AND f.codigo_material = d.material
           WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.material_fornecedor x
                              WHERE x.codigo_fornecedor = p_codigo_fornecedor AND x.codigo_material_fornecedor = d.codigo)
           ORDER BY d.material, f.codigo_material_fornecedor) u
   WHERE m.codigo_fornecedor = p_codigo_fornecedor AND m.codigo_material_fornecedor = u.antigo;
  INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material)
  SELECT p_codigo_fornecedor, d.codigo, d.material FROM unnest(p_materiais, p_codigos) AS d (material, codigo)
   WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.material_fornecedor x
                      WHERE x.codigo_fornecedor = p_codigo_fornecedor AND x.codigo_material_fornecedor = d.codigo);
END $$;

-- The delivered quantities of the purchase orders a note delivers: for each item of those orders,
-- what the live notes linked to its order brought of its material. Runs in the caller's
-- transaction.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_nota_entrada__atualizaordemcompra(p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE velmo_mat.item_compra ic SET quantidade_recebida = r.recebida
    FROM (SELECT i.id_item_compra, COALESCE(sum(ie.quantidade), 0) AS recebida
            FROM velmo_mat.item_compra i
            JOIN velmo_mat.ordem_compra_entregue e ON e.ano_ordem_compra = i.ano_ordem_compra
             AND e.numero_ordem_compra = i.numero_ordem_compra
            JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = e.sequencial_nota_entrada AND COALESCE(n.situacao, 'A') <> 'C'
            JOIN velmo_mat.item_entrada ie ON ie.sequencial_nota_entrada = n.sequencial_nota_entrada AND ie.codigo_material = i.codigo_material
           WHERE (i.ano_ordem_compra, i.numero_ordem_compra) IN (SELECT o.ano_ordem_compra, o.numero_ordem_compra
                    FROM velmo_mat.ordem_compra_entregue o WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada)
           GROUP BY i.id_item_compra) r
   WHERE ic.id_item_compra = r.id_item_compra
$$;
