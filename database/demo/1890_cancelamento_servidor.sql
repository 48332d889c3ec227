-- Cancelling on the document-server panel of company 2 ("M"): the authorised note 9683 of load
-- 9681 is an order shipped with the box reader (two boxes) whose goods came back on the closed
-- physical reception 96831, and order 96837, approved on load 96837 (ten days ago) without
-- boxes, can take them on a new billing. The company requires a closed reception for "Desistência da Venda".
-- Its trip has one authorised CT-e, 96831, ready to cancel at the demo's document server.
UPDATE velmo_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0 WHERE codigo_empresa = 2;

CREATE TEMP TABLE demo_canc_item ON COMMIT DROP AS
SELECT i.*, row_number() OVER (ORDER BY i.sequencial_item_pedido) AS k FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = 115;
UPDATE demo_canc_item SET sequencial_item_pedido = 96830 + k, sequencial_pedido = 9683, modo_embarque = 'L';
ALTER TABLE demo_canc_item DROP COLUMN k;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_canc_item;
INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso)
SELECT 96830 + b, i.sequencial_item_pedido, i.sequencial_produto, 18.500 + b
  FROM velmo_ven.item_pedido i CROSS JOIN generate_series(1, 2) b
 WHERE i.sequencial_item_pedido = 96831;

INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao, data_encerramento,
       sequencial_nota_saida)
SELECT 96831, 2, 'N', r.data + interval '1 day', r.data + interval '1 day 2 hours', 9683
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9681;
INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)
SELECT 96831, 96831, i.sequencial_produto FROM velmo_ven.item_pedido i WHERE i.sequencial_item_pedido = 96831;

-- The destination order waits on a load of its own of ten days ago, so load 9681 shows as billed
-- as before and the workspace's loads of today and yesterday stay as they were.
CREATE TEMP TABLE demo_canc_romaneio ON COMMIT DROP AS SELECT * FROM velmo_ven.romaneio WHERE sequencial_romaneio = 9681;
UPDATE demo_canc_romaneio SET sequencial_romaneio = 96837, observacoes = 'Romaneio do novo faturamento',
       data = data - interval '9 days', data_saida = data_saida - interval '9 days';
INSERT INTO velmo_ven.romaneio SELECT * FROM demo_canc_romaneio;
CREATE TEMP TABLE demo_canc_pedido ON COMMIT DROP AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 9683;
UPDATE demo_canc_pedido SET sequencial_pedido = 96837, numero_pedido = 96837, situacao = 'A', sequencial_romaneio = 96837;
INSERT INTO velmo_ven.pedido SELECT * FROM demo_canc_pedido;
CREATE TEMP TABLE demo_canc_item_destino ON COMMIT DROP AS
SELECT i.*, row_number() OVER (ORDER BY i.sequencial_item_pedido) AS k FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = 115;
UPDATE demo_canc_item_destino SET sequencial_item_pedido = 968370 + k, sequencial_pedido = 96837, modo_embarque = 'L',
       quantidade_expedido = 0, expedido = 0;
ALTER TABLE demo_canc_item_destino DROP COLUMN k;
INSERT INTO velmo_ven.item_pedido SELECT * FROM demo_canc_item_destino;

INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (96831, 2);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, forma_emissao,
       chave_acesso, numero_protocolo)
SELECT 96831, 96831, 2, 'A', 1, 96831, '2', 0, 1,
       '35' || to_char(r.data, 'YYMM') || '23456789000195' || '57002' || lpad('96831', 9, '0') || '1' || lpad('96831', 8, '0') || '3',
       '135000000096831'
  FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = 9681;
