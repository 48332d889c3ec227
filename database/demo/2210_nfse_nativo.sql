-- Service notes of company 3, which issues in process, for the in-process panel's NFS-e tab
-- (`scripts/run nfse 20404 20405 20406`, beside note 504 in typing): note 505 authorised, with
-- its protocol, and note 506 in processing, each with one service and one title. All go to
-- customer 9681 (Empório Serra Azul).
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
       id_entidade_dest, logradouro_dest, numero_dest, bairro_dest, municipio_dest, codigo_municipio_dest, uf_dest, pais_dest,
       telefone_dest, cep_dest, cnpj_cpf_dest, inscricao_estadual_dest, tipo_dest, data_emissao, tipo_documento, origem,
       sequencial_nota, numero_protocolo, data_autorizacao, usuario_criacao, data_criacao)
SELECT n.id, 3, n.sit, 1, n.numero, 'NFS', '901', 'Empório Serra Azul Ltda', 96810, 'Rua das Palmeiras', '1200', 'Centro',
       'Ponta Grossa', 4119905, 'PR', 'Brasil', '4230251100', '84010000', '61810234000199', '9012345678', 'J',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 1, 'A', n.id,
       CASE WHEN n.sit = 'A' THEN 'NFSE' || n.id END,
       CASE WHEN n.sit = 'A' THEN CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '11 hours' END,
       'VELMO', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '9 hours'
  FROM (VALUES (20405, 'A', 505), (20406, 'P', 506)) n(id, sit, numero);

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, especie, serie,
       data_saida, data_emissao, valor_total, observacoes_corpo, codigo_atividade_servico)
SELECT n.id, n.id, n.numero, 3, 9681, 'NFS', '901', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), n.valor, 'Serviço de abate sob inspeção', '0107'
  FROM (VALUES (20405, 505, 480.00), (20406, 506, 320.00)) n(id, numero, valor);

INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao, valor_unitario, quantidade, aliquota_issqn_nfe)
VALUES (20416, 20405, 'Abate de suínos', 16.00, 30, 3.00), (20417, 20406, 'Abate de suínos', 16.00, 20, 3.00);
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota, descricao, quantidade,
       valor_unitario, valor_total, codigo_natureza_operacao, codigo_atividade_servico, base_calculo_pis, aliquota_percentual_pis,
       base_calculo_cofins, aliquota_percentual_cofins, csll, irrf, inss)
SELECT i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, i.descricao, i.quantidade, i.valor_unitario, i.quantidade * i.valor_unitario,
       5933, '0107', i.quantidade * i.valor_unitario, 0.65, i.quantidade * i.valor_unitario, 3.00, 1.00, 1.50, 0
  FROM velmo_nfe.item_nota i WHERE i.id_nota_fiscal IN (20405, 20406);

-- One title each (keys below the titles' sequence).
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_cliente, data_emissao,
       data_vencimento, valor, sequencial_nota_saida)
SELECT t.seq, t.numero, 1, 3, 9681, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '30 days', t.valor, t.nota
  FROM (VALUES (20406, '505-1', 480.00, 20405), (20407, '506-1', 320.00, 20406)) t(seq, numero, valor, nota);
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_nota_saida FROM velmo_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber IN (20406, 20407);
