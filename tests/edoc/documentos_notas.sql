-- The documents action's notes, over load 984001 of envio_notas.sql (customer 984001, company 3):
-- 984001 of a trade-bill order (collection kind 2, 'CA') with its open title 984011, 984002 of a
-- slip order (kind 1) whose title 984012 is settled, 984003 in typing; 984001 and 984002 are
-- authorised. Nothing prints a voucher, a stub list or a pallet voucher until a test adds it.
UPDATE velmo_nfe.nota_fiscal SET situacao = 'A', numero_protocolo = '14126' || lpad(CAST(id_nota_fiscal AS text), 10, '0'),
       data_autorizacao = TIMESTAMP '2026-12-15 09:10:00' WHERE id_nota_fiscal IN (984001, 984002);
CREATE TEMP TABLE doc_pedido ON COMMIT DROP AS
SELECT p.*, n.novo, n.especie FROM velmo_ven.pedido p CROSS JOIN (VALUES (984001, 2), (984002, 1), (984003, 2)) n(novo, especie)
 WHERE p.sequencial_pedido = 9451;
UPDATE doc_pedido SET sequencial_pedido = novo, numero_pedido = novo, codigo_cliente = 984001, sequencial_romaneio = 984001,
       id_especie_cobranca = especie;
ALTER TABLE doc_pedido DROP COLUMN novo, DROP COLUMN especie;
INSERT INTO velmo_ven.pedido SELECT * FROM doc_pedido;
UPDATE velmo_mat.nota_saida SET sequencial_pedido = sequencial_nota_saida WHERE sequencial_nota_saida BETWEEN 984001 AND 984003;
UPDATE velmo_ven.romaneio SET distribuir = NULL WHERE sequencial_romaneio = 984001;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, codigo_cliente, codigo_banco,
       id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, origem, data_baixa)
VALUES (984011, '7001', 1, 3, 984001, 237, 2, TIMESTAMP '2026-12-15 08:30:00', TIMESTAMP '2027-01-12 00:00:00',
        TIMESTAMP '2027-01-12 00:00:00', 400.00, 'F', NULL),
       (984012, '7002', 1, 3, 984001, 237, 1, TIMESTAMP '2026-12-15 08:30:00', TIMESTAMP '2027-01-12 00:00:00',
        TIMESTAMP '2027-01-12 00:00:00', 459.00, 'F', TIMESTAMP '2026-12-16 10:00:00');
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (984011, 984001), (984012, 984002);
UPDATE velmo_ven.parametros SET imprime_canhoto_pendente_fat = 0 WHERE codigo_empresa = 3;
