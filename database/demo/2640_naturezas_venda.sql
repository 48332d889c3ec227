-- The operations the demo's ICMS group gives the billed items, with the names their NF-e carry
-- as the nature of operation.
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
  (5101, 'S', 'Venda de produção do estabelecimento'),
  (6101, 'S', 'Venda de produção do estabelecimento'),
  (5910, 'S', 'Remessa em bonificação, doação ou brinde'),
  (6910, 'S', 'Remessa em bonificação, doação ou brinde')
ON CONFLICT (codigo_natureza_operacao, tipo_natureza) DO UPDATE SET descricao = COALESCE(velmo_mat.natureza_operacao.descricao, EXCLUDED.descricao);
