-- Service notes (NFS-e) on the demo, for the e-document panels' NFS-e tab (`scripts/run nfse
-- 20401 20402 20403`): company 2 ("M", the document server) has note 501 in typing with two
-- titles and two services, note 502 in typing with one title and note 503 authorised; company 3
-- has note 504 in typing. All go to customer 9681 (Empório Serra Azul).
UPDATE velmo_fis.empresa SET inscricao_municipal = COALESCE(inscricao_municipal, '4521870'),
       email_financeiro = COALESCE(email_financeiro, 'financeiro@serraazul.com.br')
 WHERE codigo_empresa IN (2, 3);
UPDATE velmo_ven.entidade SET inscricao_municipal = '8812345' WHERE id_entidade = 96810;
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT 20401, 96810, 'FA', 'fiscal@emporioserraazul.com.br'
 WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.entidade_email WHERE id_entidade = 96810 AND tipo_mail = 'FA');

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie, nome_dest,
       id_entidade_dest, logradouro_dest, numero_dest, bairro_dest, municipio_dest, codigo_municipio_dest, uf_dest, pais_dest,
       telefone_dest, cep_dest, cnpj_cpf_dest, inscricao_estadual_dest, tipo_dest, data_emissao, tipo_documento, origem,
       sequencial_nota, numero_protocolo, data_autorizacao, usuario_criacao, data_criacao)
SELECT n.id, n.empresa, n.sit, 1, n.numero, 'NFS', '901', 'Empório Serra Azul Ltda', 96810, 'Rua das Palmeiras', '1200', 'Centro',
       'Ponta Grossa', 4119905, 'PR', 'Brasil', '4230251100', '84010000', '61810234000199', '9012345678', 'J',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 1, 'A', n.id,
       CASE WHEN n.sit = 'A' THEN 'NFSE' || n.id END,
       CASE WHEN n.sit = 'A' THEN CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '10 hours' END,
       'VELMO', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + interval '8 hours'
  FROM (VALUES (20401, 2, 'D', 501), (20402, 2, 'D', 502), (20403, 2, 'A', 503), (20404, 3, 'D', 504)) n(id, empresa, sit, numero);

INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, codigo_cliente, especie, serie,
       data_saida, data_emissao, valor_total, observacoes_corpo, codigo_atividade_servico)
SELECT n.id, n.id, n.numero, n.empresa, 9681, 'NFS', '901', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), n.valor, 'Serviço de abate e desossa sob inspeção', '0107'
  FROM (VALUES (20401, 2, 501, 1850.00), (20402, 2, 502, 420.00), (20403, 2, 503, 420.00), (20404, 3, 504, 640.00)) n(id, empresa, numero, valor);

-- The services of each note: slaughter, and boning for the first.
INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao, valor_unitario, quantidade, aliquota_issqn_nfe)
VALUES (20411, 20401, 'Abate de bovinos', 35.00, 40, 2.50), (20412, 20401, 'Desossa de carcaças', 12.50, 36, 2.50),
       (20413, 20402, 'Abate de bovinos', 35.00, 12, 2.50), (20414, 20403, 'Abate de bovinos', 35.00, 12, 2.50),
       (20415, 20404, 'Abate de suínos', 16.00, 40, 3.00);
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota, descricao, quantidade,
       valor_unitario, valor_total, codigo_natureza_operacao, codigo_atividade_servico, base_calculo_pis, aliquota_percentual_pis,
       base_calculo_cofins, aliquota_percentual_cofins, csll, irrf, inss)
SELECT i.id_item_nota, i.id_nota_fiscal, i.id_item_nota, i.descricao, i.quantidade, i.valor_unitario, i.quantidade * i.valor_unitario,
       5933, '0107', i.quantidade * i.valor_unitario, 0.65, i.quantidade * i.valor_unitario, 3.00, 1.00, 1.50, 0
  FROM velmo_nfe.item_nota i WHERE i.id_nota_fiscal BETWEEN 20401 AND 20404;

-- Titles: two instalments of note 501, one of each other note (keys below the titles' sequence).
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_cliente, data_emissao,
       data_vencimento, valor, sequencial_nota_saida)
SELECT t.seq, t.numero, t.parcela, t.empresa, 9681, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) + t.prazo * interval '1 day', t.valor, t.nota
  FROM (VALUES (20401, '501-1', 1, 2, 30, 925.00, 20401), (20402, '501-2', 2, 2, 60, 925.00, 20401),
               (20403, '502-1', 1, 2, 30, 420.00, 20402), (20404, '503-1', 1, 2, 30, 420.00, 20403),
               (20405, '504-1', 1, 3, 30, 640.00, 20404)) t(seq, numero, parcela, empresa, prazo, valor, nota);
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_nota_saida FROM velmo_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 20401 AND 20405;
