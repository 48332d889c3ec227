-- What derives a purchase item's PIS/COFINS rates and bases: the observation rate of a CFOP and
-- tax, the presumed credit of a fiscal classification, a supplier's court order keeping ICMS out
-- of the PIS/COFINS bases and the company's deductions from those bases.
ALTER TABLE velmo_mat.observacao_imposto
  ADD COLUMN IF NOT EXISTS aliquota numeric(9,4);

ALTER TABLE velmo_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins numeric(9,4);

ALTER TABLE velmo_mat.fornecedor
  ADD COLUMN IF NOT EXISTS liminar_excluir_icms_base_pis numeric(1) CHECK (liminar_excluir_icms_base_pis IN (0, 1));

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS deduz_icms_pis numeric(1) CHECK (deduz_icms_pis IN (0, 1)),
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins numeric(1) CHECK (deduz_icms_cofins IN (0, 1)),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1) CHECK (deduz_fecp_base_pis IN (0, 1)),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1) CHECK (deduz_fecp_base_cofins IN (0, 1));
