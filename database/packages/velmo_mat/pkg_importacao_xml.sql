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
