-- An open purchase note of company 1 for the supplier's NF-e 3390, whose key the demo's fake tax
-- authority answers as authorised: with the check of the supplier's document on (the main job
-- turns it on), "&Fechar Nota" asks the authority, confirms the operation once and closes it.
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(CAST(NULL AS velmo_mat.nota_entrada),
        to_jsonb(n) || jsonb_build_object('sequencial_nota_entrada', 3390, 'nota_entrada', 3390, 'especie', 'NFE', 'situacao', 'A',
                                          'chave_acesso', '41261225010001000148550010000033901000033907'))).*
  FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 2501;
INSERT INTO velmo_mat.item_entrada
SELECT (jsonb_populate_record(CAST(NULL AS velmo_mat.item_entrada),
        to_jsonb(i) || jsonb_build_object('sequencial_item_entrada', i.sequencial_item_entrada + 8880, 'sequencial_nota_entrada', 3390))).*
  FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = 2501;
-- The document as the distribution of the company's documents listed it.
INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa, dhemi, serie, nnf, valor_total, cnpj_emitente, nome_emitente)
SELECT n.chave_acesso, n.codigo_empresa, n.data_emissao, 1, 3390, n.valor_total, '25010001000148', 'Frigorífico Campo Verde Ltda'
  FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 3390;
