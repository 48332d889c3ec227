-- The national distribution of the CT-e to their takers and other interested parties, by
-- sequence number.
INSERT INTO velmo_nfe.endereco_servico_autoridade (documento, uf, ambiente, servico, url) VALUES
  ('CTE', 'AN', 1, 'CTeDistribuicaoDFe', 'https://www1.cte.fazenda.gov.br/CTeDistribuicaoDFe/CTeDistribuicaoDFe.asmx'),
  ('CTE', 'AN', 2, 'CTeDistribuicaoDFe', 'https://hom1.cte.fazenda.gov.br/CTeDistribuicaoDFe/CTeDistribuicaoDFe.asmx')
ON CONFLICT DO NOTHING;
