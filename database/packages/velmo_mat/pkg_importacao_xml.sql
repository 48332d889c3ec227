-- What a supplier-XML import's save learns of the supplier's product codes: for each material of
-- the note, the code the document gave it. A code the supplier already uses now names this
-- material; a material known under another code takes the new one (the last import wins); else
-- the pair is new. Runs inside the save's transaction.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_importacao_xml__aprende_materiais_fornecedor(
  p_codigo_fornecedor numeric, p_materiais varchar[], p_codigos varchar[])
LANGUAGE plpgsql AS $$
DECLARE
  i integer;
  v_codigo varchar;
BEGIN
  FOR i IN 1 .. COALESCE(array_length(p_materiais, 1), 0) LOOP
    IF EXISTS (SELECT 1 FROM velmo_mat.material_fornecedor m
                WHERE m.codigo_fornecedor = p_codigo_fornecedor AND m.codigo_material_fornecedor = p_codigos[i]) THEN
      UPDATE velmo_mat.material_fornecedor m SET codigo_material = p_materiais[i]
       WHERE m.codigo_fornecedor = p_codigo_fornecedor AND m.codigo_material_fornecedor = p_codigos[i]
         AND m.codigo_material <> p_materiais[i];
      CONTINUE;
    END IF;
    SELECT m.codigo_material_fornecedor INTO v_codigo FROM velmo_mat.material_fornecedor m
     WHERE m.codigo_fornecedor = p_codigo_fornecedor AND m.codigo_material = p_materiais[i]
     ORDER BY m.codigo_material_fornecedor LIMIT 1;
    IF FOUND THEN
      UPDATE velmo_mat.material_fornecedor m SET codigo_material_fornecedor = p_codigos[i]
       WHERE m.codigo_fornecedor = p_codigo_fornecedor AND m.codigo_material_fornecedor = v_codigo;
    ELSE
      INSERT INTO velmo_mat.material_fornecedor (codigo_fornecedor, codigo_material_fornecedor, codigo_material)
      VALUES (p_codigo_fornecedor, p_codigos[i], p_materiais[i]);
    END IF;
  END LOOP;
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
