-- The DIFAL calculation form ("D" double base, anything else single base) a fiscal
-- classification imposes as an exception to the rules, and the one a supplier asks for.
ALTER TABLE velmo_fis.classificacao_fiscal
  ADD COLUMN IF NOT EXISTS possui_excecao_regra_difal numeric(1),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal        varchar(1);
ALTER TABLE velmo_mat.fornecedor ADD COLUMN IF NOT EXISTS forma_calculo_difal varchar(1);
-- A rule's CFOP has the places of the item's.
ALTER TABLE velmo_fis.parametro_imp_ent_icms ALTER COLUMN codigo_natureza_operacao TYPE numeric(7,3);
