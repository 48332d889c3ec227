-- The supplier-XML export of company 1: notes 4580 and 4581 entered today and 4582 forty days
-- ago (another month), each with its supplier's XML stored; note 4583 (today) with its payable
-- title 45831, an advance title 45832 it took, a generated cost line and an order, for the receipt
-- and the cancellation, of its own supplier 4583.
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES (4583, 'Embalagens Iguaçu Ltda', '45830000000157');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao,
       data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario,
       codigo_indice, codigo_modelo_documento, id_modelo_documento_efd, total_produtos, desconto_valor, despesas_acessorias,
       valor_frete, valor_total, valor_ipi, valor_servico, tipo_frete, conferida, importada, rateio_manual,
       tipo_documentos_relacionados, chave_acesso)
SELECT s.seq, 1, s.seq, '1', 'NFe', date_trunc('day', velmo.sysdate()) - make_interval(days => s.dias + 1),
       date_trunc('day', velmo.sysdate()) - make_interval(days => s.dias), s.fornecedor, 2701, s.situacao, 'M', 2501, 1, '55', 2701,
       s.valor, 0, 0, 0, s.valor, 0, 0, 'C', 'N', 1, 0, 'NE', s.chave
  FROM (VALUES (4580, 'A', 0, 1250.00, '41261212345678000195550010000045801000045805', 2501),
               (4581, 'F', 0, 318.40, '41261212345678000195550010000045811000045810', 2501),
               (4582, 'F', 40, 980.00, '41261212345678000195550010000045821000045826', 2501),
               (4583, 'A', 0, 600.00, '41261212345678000195550010000045831000045831', 4583))
       AS s(seq, situacao, dias, valor, chave, fornecedor);
INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome)
SELECT nextval('velmo_fis.sq_mde_xmlnfe'), n.chave_acesso,
       convert_to('<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe>'
                  || '<infNFe versao="4.00" Id="NFe' || n.chave_acesso || '"><ide><nNF>' || n.nota_entrada
                  || '</nNF></ide><emit><xNome>Fornecedor Demonstração</xNome></emit><total><ICMSTot><vNF>'
                  || to_char(n.valor_total, 'FM999990.00') || '</vNF></ICMSTot></total></infNFe></NFe></nfeProc>', 'UTF8'),
       'NF' || n.chave_acesso || '.xml'
  FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada BETWEEN 4580 AND 4582;

INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_empresa, data_emissao, data_vencimento,
       valor, origem, codigo_fornecedor, sequencial_nota_entrada)
VALUES (45831, '4583-1', 1, 1, date_trunc('day', velmo.sysdate()), date_trunc('day', velmo.sysdate()) + interval '30 days', 600.00,
        'M', 4583, 4583),
       (45832, 'ADT-4583', 1, 1, date_trunc('day', velmo.sysdate()) - interval '10 days', date_trunc('day', velmo.sysdate()), 200.00,
        'A', 4583, 4583);
INSERT INTO velmo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) VALUES (45831, 'A', 'GERENTE.COMPRAS');
INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, valor, origem)
VALUES (45831, 4583, 600.00, 'A'), (45832, 4583, 15.00, 'M');
INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, codigo_empresa, codigo_fornecedor,
       valor_total)
VALUES (2026, 4583, '4583', date_trunc('day', velmo.sysdate()) - interval '5 days', 1, 4583, 600.00);
INSERT INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (4583, 2026, 4583);
