-- The incoming operation natures of the three kinds the purchase note checks against the states of
-- the company and the supplier: within the state (DE), from another state (FE) and from abroad (EI).
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, operacao, nome) VALUES
  (1102, 'DE', 'Compra para comercialização', 'E', 'COMPRA PARA COMERCIALIZAÇÃO'),
  (2102, 'FE', 'Compra para comercialização', 'E', 'COMPRA PARA COMERCIALIZAÇÃO - FORA DO ESTADO'),
  (3102, 'EI', 'Compra para comercialização', 'E', 'COMPRA PARA COMERCIALIZAÇÃO - EXTERIOR')
ON CONFLICT (codigo_natureza_operacao, tipo_natureza) DO NOTHING;
