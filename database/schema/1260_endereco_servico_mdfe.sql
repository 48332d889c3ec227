-- The MDF-e 3.00 services of the national authorising server (SVRS), which every state's
-- manifests go to: synchronous reception, query by key and events.
INSERT INTO velmo_nfe.endereco_servico_autoridade (documento, uf, ambiente, servico, url) VALUES
  ('MDFE', 'SVRS', 1, 'MDFeRecepcaoSinc', 'https://mdfe.svrs.rs.gov.br/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx'),
  ('MDFE', 'SVRS', 2, 'MDFeRecepcaoSinc', 'https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeRecepcaoSinc/MDFeRecepcaoSinc.asmx'),
  ('MDFE', 'SVRS', 1, 'MDFeConsulta', 'https://mdfe.svrs.rs.gov.br/ws/MDFeConsulta/MDFeConsulta.asmx'),
  ('MDFE', 'SVRS', 2, 'MDFeConsulta', 'https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeConsulta/MDFeConsulta.asmx'),
  ('MDFE', 'SVRS', 1, 'MDFeRecepcaoEvento', 'https://mdfe.svrs.rs.gov.br/ws/MDFeRecepcaoEvento/MDFeRecepcaoEvento.asmx'),
  ('MDFE', 'SVRS', 2, 'MDFeRecepcaoEvento', 'https://mdfe-homologacao.svrs.rs.gov.br/ws/MDFeRecepcaoEvento/MDFeRecepcaoEvento.asmx')
ON CONFLICT (documento, uf, ambiente, servico) DO UPDATE SET url = EXCLUDED.url;
