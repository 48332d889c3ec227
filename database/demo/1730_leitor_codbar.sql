-- The demo station CAIXA-LEITOR has a bar-code reader on its second serial port (COM2, the
-- device /dev/ttyS1) at 9600 bit/s, 8 data bits, no parity, one stop bit; the demo's clerk may
-- copy a payment line's account or PIX key into the supplier's registry.
INSERT INTO velmo_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, bits_dados_leitor,
                                         bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)
VALUES (1, 'CAIXA-LEITOR', 'COM2', 9600, 8, 1, 'Nenhum', 'Nenhum')
ON CONFLICT (codigo_empresa, estacao) DO NOTHING;

UPDATE velmo_rh.funcionario SET permite_alterar_fornecedor = 1 WHERE username = 'VELMO_LOGIN';
