-- The INSS payment codes (GPS) a tax page's payment code is looked up in: the official codes of
-- the social-security collection guide that the payment lines use. Ids follow the codes.
INSERT INTO velmo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (1007, '1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP'),
  (1406, '1406', 'Segurado Facultativo - Recolhimento Mensal - NIT/PIS/PASEP'),
  (1600, '1600', 'Empregado Doméstico - Recolhimento Mensal - NIT/PIS/PASEP'),
  (2003, '2003', 'Empresas Optantes pelo Simples CNPJ'),
  (2100, '2100', 'Empresas em Geral CNPJ'),
  (2208, '2208', 'Empresas em Geral CEI'),
  (2631, '2631', 'Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ'),
  (4006, '4006', 'Pagamento de Débito DEBCAD (Preenchimento exclusivo pelo INSS)'),
  (6009, '6009', 'Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)'),
  (9008, '9008', 'Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)')
ON CONFLICT (id_parametro_pagamento_inss) DO NOTHING;
CREATE INDEX IF NOT EXISTS parametro_pagamento_inss_codigo ON velmo_rh.parametro_pagamento_inss (codigo);
