-- The in-process e-document panel on the demo: company 3 issues its NF-e through the kit inside
-- the process; its billed load 9451 (two days ago) holds a note in typing, an authorised one and a
-- cancelled one; its cattle-purchase order 9451 has a closed settlement with two entry notes.
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, qtd_dias_notificacao, identificacao_ambiente_nfe)
VALUES (3, 'N', '|', 50, 2)
ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE velmo_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 3;

CREATE TEMP TABLE demo_edoc_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9;
UPDATE demo_edoc_romaneio
   SET sequencial_romaneio = 9451, codigo_empresa = 3, sequencial_romaneio_mestre = NULL,
       data = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '9 hours',
       data_saida = CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) - interval '2 days' + interval '9 hours',
       observacoes = 'Romaneio faturado do painel e-Doc';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_edoc_romaneio;

-- Three orders of load 9, copied: customers 1, 2 and 3.
CREATE TEMP TABLE demo_edoc_pedido ON COMMIT DROP AS
SELECT p.*, n.novo, n.cli FROM velmo_ven.pedido p
  JOIN (VALUES (115, 9451, 1), (116, 9452, 2), (115, 9453, 3)) n(origem, novo, cli) ON n.origem = p.sequencial_pedido;
UPDATE demo_edoc_pedido SET sequencial_pedido = novo, numero_pedido = 94000 + novo - 9450, codigo_empresa = 3,
       codigo_cliente = cli, sequencial_romaneio = 9451;
ALTER TABLE demo_edoc_pedido DROP COLUMN novo, DROP COLUMN cli;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_edoc_pedido;

CREATE TEMP TABLE demo_edoc_item ON COMMIT DROP AS
SELECT i.*, n.novo FROM velmo_ven.item_pedido i
  JOIN (VALUES (115, 9451), (116, 9452), (115, 9453)) n(origem, novo) ON n.origem = i.sequencial_pedido;
UPDATE demo_edoc_item SET sequencial_item_pedido = 945000 + (novo - 9451) * 10 + sequencial_item_pedido % 10,
       sequencial_pedido = novo;
ALTER TABLE demo_edoc_item DROP COLUMN novo;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_edoc_item;

-- The notes: 9451 in typing, 9452 authorised, 9453 cancelled.
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, sequencial_nota, numero_protocolo, data_autorizacao,
       numero_protocolo_cancelamento, data_cancelamento, usuario_criacao, data_criacao)
SELECT n.id, 3, n.sit, 1,
       CASE WHEN n.sit <> 'D' THEN '41' || to_char(r.data, 'YYMM') || '45678912000155' || '55001'
            || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id AS text), 8, '0') || '3' END,
       n.numero, 'NF', '1', c.razao_social, r.data + interval '1 hour', 1, 'A', n.id,
       CASE WHEN n.sit <> 'D' THEN '141' || lpad(CAST(n.id AS text), 12, '0') END,
       CASE WHEN n.sit <> 'D' THEN r.data + interval '2 hours' END,
       CASE WHEN n.sit = 'C' THEN '141' || lpad(CAST(n.id + 100 AS text), 12, '0') END,
       CASE WHEN n.sit = 'C' THEN r.data + interval '3 hours' END,
       'VELMO', r.data + interval '1 hour'
  FROM (VALUES (9451, 'D', 30451), (9452, 'A', 30452), (9453, 'C', 30453)) n(id, sit, numero)
  JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.id
  JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
  JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = 9451;

CREATE TEMP TABLE demo_edoc_nota ON COMMIT DROP AS
SELECT ns.*, n.novo FROM velmo_mat.nota_saida ns
  JOIN (VALUES (1115, 9451), (1116, 9452), (1115, 9453)) n(origem, novo) ON n.origem = ns.sequencial_nota_saida;
UPDATE demo_edoc_nota d SET sequencial_nota_saida = novo, nota_saida = 30000 + novo - 9000, codigo_empresa = 3,
       sequencial_pedido = novo, sequencial_romaneio = 9451, id_nota_fiscal = novo,
       codigo_cliente = (SELECT p.codigo_cliente FROM velmo_ven.pedido p WHERE p.sequencial_pedido = d.novo),
       data_saida = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9451) + interval '1 hour',
       data_emissao = (SELECT r.data FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9451) + interval '1 hour';
ALTER TABLE demo_edoc_nota DROP COLUMN novo;
INSERT INTO velmo_mat.nota_saida SELECT * FROM demo_edoc_nota;

-- The cattle-purchase order with its closed settlement: the company's own entry note in typing
-- and the producer's note authorised.
INSERT INTO velmo_pec.ordem_compra_gado (id_ordem_compra_gado) VALUES (9451);
INSERT INTO velmo_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (9451, 9451, 1);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, numero_documento,
       especie, serie, nome_dest, data_emissao, tipo_documento, origem, usuario_criacao, data_criacao)
SELECT n.id, 3, n.sit, 1,
       CASE WHEN n.sit = 'A' THEN '41' || to_char(velmo.sysdate(), 'YYMM') || '45678912000155' || '55001'
            || lpad(CAST(n.numero AS text), 9, '0') || '1' || lpad(CAST(n.id AS text), 8, '0') || '5' END,
       n.numero, 'NF', '1', 'Fazenda Santa Rita', CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 0, 'FE', 'VELMO',
       CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))
  FROM (VALUES (9454, 'D', 30454), (9455, 'A', 30455)) n(id, sit, numero);
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_emissao, serie, situacao, especie,
       data_entrada, id_nota_fiscal, valor_total, observacoes)
VALUES (9454, 3, 30454, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), '1', 'F', 'NF',
        CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 9454, 48250.00, 'Compra de gado: 25 bois gordos'),
       (9455, 3, 30455, CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), '1', 'F', 'NF',
        CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), 9455, 48250.00, 'Nota do produtor');
UPDATE velmo_nfe.nota_fiscal SET sequencial_nota = id_nota_fiscal WHERE id_nota_fiscal IN (9454, 9455);
INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (9451, 9454, 'P'), (9451, 9455, 'F');
