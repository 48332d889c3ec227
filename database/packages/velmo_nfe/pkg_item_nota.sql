-- One item of a note's source document taken again into the note's NF-e data. p_origem is the
-- note's origin, which names the table of its items (below); p_opcao 1 takes the item's current
-- row. The NF-e items are read from those rows when the note is written, so the routine checks
-- that the item is still there, under the origin, and raises otherwise. Commits nothing.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_item_nota__gerar_item_nfe(p_id_item numeric, p_origem varchar, p_opcao numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_existe boolean;
BEGIN
  v_existe := CASE
    WHEN p_origem = 'F' THEN EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto i WHERE i.id_item_saida_produto = p_id_item)
    WHEN p_origem = 'A' THEN EXISTS (SELECT 1 FROM velmo_mat.item_nota_servico i WHERE i.sequencial_item_nota_servico = p_id_item)
    WHEN p_origem = 'ES' THEN EXISTS (SELECT 1 FROM velmo_mat.item_entrada i WHERE i.sequencial_item_entrada = p_id_item)
    WHEN p_origem = 'FEA' THEN EXISTS (SELECT 1 FROM velmo_pec.item_especie_nota i WHERE i.id_item_especie_nota = p_id_item)
    WHEN p_origem = 'FEM' THEN EXISTS (SELECT 1 FROM velmo_pec.item_descricao_nota i WHERE i.id_item_descricao_nota = p_id_item)
    WHEN p_origem = 'FE' THEN EXISTS (SELECT 1 FROM velmo_pec.item_especie_nota i WHERE i.id_item_especie_nota = p_id_item)
                           OR EXISTS (SELECT 1 FROM velmo_pec.item_descricao_nota i WHERE i.id_item_descricao_nota = p_id_item)
    WHEN p_origem = 'DS' THEN EXISTS (SELECT 1 FROM velmo_ven.devolucao_cliente_item i WHERE i.id_devolucao_cliente_item = p_id_item)
    WHEN p_origem = 'DE' THEN EXISTS (SELECT 1 FROM velmo_pec.item_nota_devolucao i WHERE i.id_item_nota_devolucao = p_id_item)
    ELSE NULL END;
  IF v_existe IS NULL THEN
    RAISE EXCEPTION 'Origem de nota % não prevista para gerar os itens da NFe.', COALESCE(p_origem, '(vazia)');
  END IF;
  IF NOT v_existe THEN
    RAISE EXCEPTION 'Item % da nota de origem % não localizado.', p_id_item, p_origem;
  END IF;
END $$;
