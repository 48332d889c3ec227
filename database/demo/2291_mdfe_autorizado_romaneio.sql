-- Company 3's load 229101, a copy of load 15601 (five days ago, both NF-e printed), whose only
-- manifest is the authorised 133 with the XML the authority returned: a copy of manifest 132
-- under its own number, key and protocol. Load 15601 lists its newer typing manifest 131 on the
-- workspace's MDFe tab, so this load is how the tab reaches an authorised manifest that previews.
INSERT INTO velmo_ven.romaneio
SELECT (jsonb_populate_record(r, jsonb_build_object('sequencial_romaneio', 229101, 'id_viagem_monitoramento', NULL,
        'status_monitoramento', NULL, 'protocolo_envio_moni', NULL))).*
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 15601;

INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', 213490 + p.sequencial_pedido,
        'numero_pedido', 213490 + p.sequencial_pedido, 'sequencial_romaneio', 229101, 'id_entrega_monitoramento', NULL))).*
  FROM velmo_ven.pedido p WHERE p.sequencial_romaneio = 15601;
INSERT INTO velmo_ven.item_pedido
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_pedido', 21360000 + i.sequencial_item_pedido,
        'sequencial_pedido', 213490 + i.sequencial_pedido))).*
  FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido IN (SELECT sequencial_pedido FROM velmo_ven.pedido WHERE sequencial_romaneio = 15601);

INSERT INTO velmo_nfe.nota_fiscal
SELECT (jsonb_populate_record(n, jsonb_build_object('id_nota_fiscal', 213480 + n.id_nota_fiscal,
        'numero_documento', 213480 + n.id_nota_fiscal))).*
  FROM velmo_nfe.nota_fiscal n WHERE n.id_nota_fiscal IN (SELECT id_nota_fiscal FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 15601);
INSERT INTO velmo_mat.nota_saida
SELECT (jsonb_populate_record(s, jsonb_build_object('sequencial_nota_saida', 213480 + s.sequencial_nota_saida,
        'nota_saida', 213480 + s.sequencial_nota_saida, 'sequencial_romaneio', 229101, 'sequencial_pedido', 213490 + s.sequencial_pedido,
        'id_nota_fiscal', 213480 + s.id_nota_fiscal, 'id_integracao_monitoramento', NULL))).*
  FROM velmo_mat.nota_saida s WHERE s.sequencial_romaneio = 15601;
INSERT INTO velmo_ven.item_saida_produto
SELECT (jsonb_populate_record(i, jsonb_build_object('id_item_saida_produto', 21350000 + i.id_item_saida_produto,
        'sequencial_nota_saida', 213480 + i.sequencial_nota_saida, 'id_integracao_monitoramento', NULL))).*
  FROM velmo_ven.item_saida_produto i
 WHERE i.sequencial_nota_saida IN (SELECT sequencial_nota_saida FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 15601);

INSERT INTO velmo_fis.mdfe
SELECT (jsonb_populate_record(m, jsonb_build_object('id_mdfe', 22911, 'sequencial_romaneio', 229101, 'numero_mdfe', 133,
        'chave_acesso', k.chave, 'numero_protocolo', '135200000000002',
        'arquivo_mdfe', replace(replace(replace(replace(replace(m.arquivo_mdfe, m.chave_acesso, k.chave),
                        '<nMDF>132</nMDF>', '<nMDF>133</nMDF>'), '<cMDF>00021401</cMDF>', '<cMDF>00022911</cMDF>'),
                        '<cDV>' || right(m.chave_acesso, 1) || '</cDV>', '<cDV>' || right(k.chave, 1) || '</cDV>'),
                        '<nProt>135200000000001</nProt>', '<nProt>135200000000002</nProt>')))).*
  FROM velmo_fis.mdfe m
 CROSS JOIN LATERAL (SELECT k43 || velmo_mat.digito_chave_nfe(k43) AS chave
                       FROM (SELECT '4126124567891200015558001000000133100022911' AS k43) c) k
 WHERE m.id_mdfe = 21401;
