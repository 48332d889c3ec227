-- The document-server panel on the demo (series 2, so company 2's billing keeps numbering series 1
-- as before): company 2 ("M") has a billed load 9681 of four notes
-- (two in typing, one authorised, one cancelled), a cattle order 9681 whose closed settlement
-- has an entry note in typing and an authorised return note, two contingency motives and the
-- EPEC control on (every 5 minutes).
UPDATE velmo_nfe.parametros
   SET edoc_motivos_contingencia = 'Falha de comunicação com a SEFAZ;Serviço da SEFAZ paralisado',
       ativa_controle_epec = 1, controle_epec_intervalo = 5, qtd_dias_notificacao = 50
 WHERE codigo_empresa = 2;
UPDATE velmo_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 2;

-- The load's customer of its own (copied from customer 3), so the other customers' credit and
-- order lists stay as they were.
CREATE TEMP TABLE demo_srv_entidade ON COMMIT DROP AS SELECT * FROM velmo_ven.entidade WHERE id_entidade = 3;
UPDATE demo_srv_entidade SET id_entidade = 96810, codigo_entidade = 96810, nome = 'Empório Serra Azul Ltda';
INSERT INTO velmo_ven.entidade SELECT * FROM demo_srv_entidade;
CREATE TEMP TABLE demo_srv_cliente ON COMMIT DROP AS SELECT * FROM velmo_fin.cliente WHERE codigo_cliente = 3;
UPDATE demo_srv_cliente SET codigo_cliente = 9681, id_entidade = 96810, razao_social = 'Empório Serra Azul Ltda',
       cgc = '61.810.234/0001-99';
INSERT INTO velmo_fin.cliente SELECT * FROM demo_srv_cliente;

CREATE TEMP TABLE demo_srv_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9;
UPDATE demo_srv_romaneio
   SET sequencial_romaneio = 9681, codigo_empresa = 2, sequencial_romaneio_mestre = NULL,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day' + interval '9 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '1 day' + interval '9 hours',
       observacoes = 'Romaneio faturado do servidor e-Doc';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_srv_romaneio;

CREATE TEMP TABLE demo_srv_pedido ON COMMIT DROP AS
SELECT p.*, n.novo, n.cli FROM velmo_ven.pedido p
  JOIN (VALUES (115, 9681, 9681), (116, 9682, 9681), (115, 9683, 9681), (116, 9684, 9681)) n(origem, novo, cli) ON n.origem = p.sequencial_pedido;
UPDATE demo_srv_pedido SET sequencial_pedido = novo, numero_pedido = 96000 + novo - 9680, codigo_empresa = 2,
       codigo_cliente = cli, sequencial_romaneio = 9681;
ALTER TABLE demo_srv_pedido DROP COLUMN novo, DROP COLUMN cli;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_srv_pedido;

INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, data_autorizacao,
       numero_protocolo_cancelamento, data_cancelamento, usuario_criacao, data_criacao)
SELECT n.id, 2, n.sit, 1,
       CASE WHEN n.sit <> 'D' THEN '35' || to_char(r.data, 'YYMM') || '23456789000195' || '55001'
            || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id AS text), 8, '0') || '7' END,
       n.numero, 'NF', '2', c.razao_social, r.data + interval '1 hour', 1, 'A', n.id,
       CASE WHEN n.sit <> 'D' THEN '135' || lpad(CAST(n.id AS text), 12, '0') END,
       CASE WHEN n.sit <> 'D' THEN r.data + interval '2 hours' END,
       CASE WHEN n.sit = 'C' THEN '135' || lpad(CAST(n.id + 100 AS text), 12, '0') END,
       CASE WHEN n.sit = 'C' THEN r.data + interval '3 hours' END,
       'VELMO', r.data + interval '1 hour'
  FROM (VALUES (9681, 'D', 40681), (9682, 'D', 40682), (9683, 'A', 40683), (9684, 'C', 40684)) n(id, sit, numero)
  JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.id
  JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 9681;

CREATE TEMP TABLE demo_srv_nota ON COMMIT DROP AS
SELECT ns.*, n.novo FROM velmo_mat.nota_saida ns
  JOIN (VALUES (1115, 9681), (1116, 9682), (1115, 9683), (1116, 9684)) n(origem, novo) ON n.origem = ns.sequencial_nota_saida;
UPDATE demo_srv_nota d SET sequencial_nota_saida = novo, nota_saida = 40000 + novo - 9000, serie = '2', codigo_empresa = 2,
       sequencial_pedido = novo, sequencial_romaneio = 9681, id_nota_fiscal = novo,
       codigo_cliente = (SELECT p.codigo_cliente FROM velmo_ven.pedido p WHERE p.sequencial_pedido = d.novo),
       data_saida = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9681) + interval '1 hour',
       data_emissao = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9681) + interval '1 hour';
ALTER TABLE demo_srv_nota DROP COLUMN novo;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_srv_nota;

-- The cattle order: the entry note in typing and the return note (an outgoing note) authorised.
INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado) VALUES (9681);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, usuario_criacao, data_criacao)
SELECT n.id, 2, n.sit, 1,
       CASE WHEN n.sit = 'A' THEN '35' || to_char(velmo.sysdate(), 'YYMM') || '23456789000195' || '55001'
            || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id AS text), 8, '0') || '9' END,
       n.numero, 'NF', '2', 'Fazenda Boa Esperança', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), n.tipo, n.origem,
       'VELMO', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))
  FROM (VALUES (9685, 'D', 40685, 0, 'FE'), (9686, 'A', 40686, 1, 'A')) n(id, sit, numero, tipo, origem);
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, serie, situacao, especie,
       data_entrada, id_nota_fiscal, valor_total, observacoes)
VALUES (9685, 2, 40685, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), '2', 'F', 'NF',
        CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 9685, 38600.00, 'Compra de gado: 20 novilhas');
CREATE TEMP TABLE demo_srv_devolucao ON COMMIT DROP AS SELECT * FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = 1116;
UPDATE demo_srv_devolucao SET sequencial_nota_saida = 9686, nota_saida = 40686, serie = '2', codigo_empresa = 2, codigo_cliente = 9681, id_nota_fiscal = 9686,
       sequencial_romaneio = NULL, sequencial_pedido = NULL, valor_total = 1930.00;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_srv_devolucao;
UPDATE velmo_nfe.nota_fiscal SET sequencial_nota = id_nota_fiscal WHERE id_nota_fiscal IN (9685, 9686);
INSERT INTO velmo_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, seq_nota_saida_devolucao) VALUES (9681, 9681, 1, 9686);
INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (9681, 9685, 'P');
