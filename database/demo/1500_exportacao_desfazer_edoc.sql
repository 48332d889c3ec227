-- The e-mail of notes and the undo of a billing on the in-process panel (company 3): the
-- company's mail account at the demo's mail server (127.0.0.1:18925, which keeps every message in
-- .demo-email/), billing addresses of load 9451's customers, and load 15001 (two days ago) billed with
-- its two notes in typing, one of a re-delivery order, to undo.
UPDATE velmo_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = 18925, email_remetente = 'nfe@camposgerais.com.br',
       nfse_exporta_nome_cidade = 'Ponta Grossa'
 WHERE codigo_empresa = 3;

INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('velmo_ven.sq_entidade_email'), c.id_entidade, 'FA', 'faturamento' || c.codigo_cliente || '@clientes-demo.com.br'
  FROM velmo_fin.cliente c
 WHERE c.codigo_cliente IN (1, 2, 3) AND c.id_entidade IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM velmo_ven.entidade_email x WHERE x.id_entidade = c.id_entidade AND x.tipo_mail = 'FA');

CREATE TEMP TABLE demo_desf_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9451;
UPDATE demo_desf_romaneio
   SET sequencial_romaneio = 15001,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '8 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '8 hours',
       observacoes = 'Romaneio faturado a desfazer';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_desf_romaneio;

CREATE TEMP TABLE demo_desf_pedido ON COMMIT DROP AS
SELECT p.*, n.novo, n.re FROM velmo_ven.pedido p
  JOIN (VALUES (9451, 15001, 0), (9452, 15002, 1)) n(origem, novo, re) ON n.origem = p.sequencial_pedido;
UPDATE demo_desf_pedido SET sequencial_pedido = novo, numero_pedido = novo, sequencial_romaneio = 15001, reentrega = re, situacao = 'F';
ALTER TABLE demo_desf_pedido DROP COLUMN novo, DROP COLUMN re;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_desf_pedido;

CREATE TEMP TABLE demo_desf_item ON COMMIT DROP AS
SELECT i.*, n.novo FROM velmo_ven.item_pedido i
  JOIN (VALUES (9451, 15001), (9452, 15002)) n(origem, novo) ON n.origem = i.sequencial_pedido;
UPDATE demo_desf_item SET sequencial_item_pedido = 1500000 + (novo - 15001) * 100 + sequencial_item_pedido % 100, sequencial_pedido = novo;
ALTER TABLE demo_desf_item DROP COLUMN novo;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_desf_item;

CREATE TEMP TABLE demo_desf_nf ON COMMIT DROP AS
SELECT nf.*, n.novo FROM velmo_nfe.nota_fiscal nf JOIN (VALUES (9451, 15001), (9452, 15002)) n(origem, novo) ON n.origem = nf.id_nota_fiscal;
UPDATE demo_desf_nf d SET id_nota_fiscal = novo, sequencial_nota = novo, numero_documento = 30000 + novo - 15000 + 500, situacao = 'D',
       chave_acesso = NULL, numero_protocolo = NULL, data_autorizacao = NULL, numero_protocolo_cancelamento = NULL, data_cancelamento = NULL,
       data_emissao = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 15001) + interval '1 hour';
ALTER TABLE demo_desf_nf DROP COLUMN novo;
INSERT INTO velmo_nfe.nota_fiscal SELECT * FROM demo_desf_nf;

CREATE TEMP TABLE demo_desf_nota ON COMMIT DROP AS
SELECT ns.*, n.novo FROM velmo_mat.nota_saida ns JOIN (VALUES (9451, 15001), (9452, 15002)) n(origem, novo) ON n.origem = ns.sequencial_nota_saida;
UPDATE demo_desf_nota SET sequencial_nota_saida = novo, nota_saida = 30000 + novo - 15000 + 500, sequencial_pedido = novo,
       sequencial_romaneio = 15001, id_nota_fiscal = novo;
ALTER TABLE demo_desf_nota DROP COLUMN novo;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_desf_nota;

-- The re-delivery order was delivered on this load.
INSERT INTO velmo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, sequencial_romaneio, situacao)
VALUES (15002, 15002, 15001, 'F');
