-- The lots the database proposes for an item received without any: one lot of the material's
-- sales product when the material has exactly one, the item's whole quantity in that product's
-- unit; none otherwise (the clerk then adds them by hand).
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_lote_validade__gera_lote_validade(p_sequencial_item numeric, p_codigo_material varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_produto numeric;
  v_fator   numeric;
BEGIN
  IF EXISTS (SELECT 1 FROM velmo_mat.lote_validade WHERE sequencial_item_entrada = p_sequencial_item) THEN
    RETURN;
  END IF;
  IF (SELECT count(*) FROM velmo_ven.produto WHERE codigo_material = p_codigo_material) <> 1 THEN
    RETURN;
  END IF;
  SELECT p.sequencial_produto, velmo_ven.pkg_conta_corrente_produto__quantidade_convertida(p.sequencial_produto, 1)
    INTO v_produto, v_fator
    FROM velmo_ven.produto p WHERE p.codigo_material = p_codigo_material;
  INSERT INTO velmo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)
  SELECT nextval('velmo_mat.sq_lote_validade'), i.sequencial_item_entrada, v_produto,
         round(COALESCE(i.quantidade_und, 0) / NULLIF(v_fator, 0), 3)
    FROM velmo_mat.item_entrada i WHERE i.sequencial_item_entrada = p_sequencial_item;
END $$;

