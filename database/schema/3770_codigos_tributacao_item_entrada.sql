-- What a purchase item's tax codes bring with them: the single-phase fuel rates of a product's
-- ICMS group, the default PIS/COFINS rates of a CST by the company's regime and its base
-- exceptions (copied to the item), and the company's regime itself (null: non-cumulative).
-- Every statement can run again on a migrated database and changes nothing then.

ALTER TABLE velmo_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS adremicmsret     numeric(15,4),
  ADD COLUMN IF NOT EXISTS motredadrem      numeric(1),
  ADD COLUMN IF NOT EXISTS icms_diferido    numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_destino numeric(7,4);

ALTER TABLE velmo_fis.situacao_tributaria_pis_cofins
  ADD COLUMN IF NOT EXISTS aliq_pis_nao_cumulativo        numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_pis_cumulativo            numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_nao_cumulativo     numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliq_cofins_cumulativo         numeric(7,4),
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric(1);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS incidencia_trib_pis_cofins numeric(1);

ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric(1) NOT NULL DEFAULT 0;
