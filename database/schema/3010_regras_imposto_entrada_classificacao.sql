-- Every priority level of an entry-tax rule asks for the item's fiscal classification or none, so
-- the lookups reach the category's rules through the classification.
CREATE INDEX IF NOT EXISTS parametro_imp_ent_icms_classificacao
  ON velmo_fis.parametro_imp_ent_icms (sequencial_categoria_entrada, id_classificacao_fiscal);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_ipi_classificacao
  ON velmo_fis.parametro_imp_ent_ipi (sequencial_categoria_entrada, id_classificacao_fiscal);
CREATE INDEX IF NOT EXISTS parametro_imp_ent_piscofins_classificacao
  ON velmo_fis.parametro_imp_ent_piscofins (sequencial_categoria_entrada, id_classificacao_fiscal);
