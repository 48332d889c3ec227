-- Company 2's station 2 for the coupon operations of the demo's point-of-sale window: its
-- coupons created when they were issued, its last day closed the evening before (so they may
-- still be cancelled), its emission type normal with the log of that choice.
UPDATE velmo_pdv.cupom SET criacao_data = data_emissao WHERE id_cupom IN (1740001, 1740002, 1740003);
INSERT INTO velmo_pdv.fechamento (sequencial_pdv, data_fechamento) VALUES (2, TIMESTAMP '2026-12-18 20:00:00') ON CONFLICT DO NOTHING;
UPDATE velmo_pdv.pdv SET tipo_emissao = '1' WHERE sequencial_pdv = 2;
INSERT INTO velmo_pdv.pdv_log_tipo_emissao (sequencial_pdv, data, motivo, tipo_emissao, usuario, id_usuario, contingencia_forma)
SELECT 2, TIMESTAMP '2026-12-18 07:55:00', 'Abertura do caixa em emissão normal', '1', 'VELMO', 1, 'Normal'
 WHERE NOT EXISTS (SELECT 1 FROM velmo_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 2);
