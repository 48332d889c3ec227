-- How the supplier-XML import completes a row from its material: the material as the import reads
-- it (name, own unit, situation, location, direct application), the units it arrives in with
-- their factors, and the purchase requests behind an order's items (their kind, location,
-- commitment and cost object), which place the material and split its cost.
ALTER TABLE velmo_mat.conversao_unidade
  -- 1 on the material's default unit: its factor is never relearned by an import.
  ADD COLUMN IF NOT EXISTS unidade_default numeric(1) NOT NULL DEFAULT 0 CHECK (unidade_default IN (0, 1));

CREATE OR REPLACE VIEW velmo_mat.v_material AS
  SELECT m.codigo_material, m.descricao AS nome, m.unidade_medida AS codigo_unidade_medida, m.situacao,
         m.codigo_almoxarifado, m.aplicacao_direta, m.codigo_classificacao_fiscal AS id_classificacao_fiscal,
         m.codigo_familia, m.codigo_grupo
    FROM velmo_mat.material m;

CREATE OR REPLACE VIEW velmo_mat.v_conversao_unidade AS
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator AS fator_conversao, c.unidade_default
    FROM velmo_mat.conversao_unidade c;

-- Direct orders buy for immediate use: the item's own kind of application decides.
ALTER TABLE velmo_mat.ordem_compra ADD COLUMN IF NOT EXISTS direta numeric(1) NOT NULL DEFAULT 0 CHECK (direta IN (0, 1));
-- "A" direct application, "E" stock.
ALTER TABLE velmo_mat.item_compra ADD COLUMN IF NOT EXISTS tipo_aplicacao varchar(1) CHECK (tipo_aplicacao IN ('A', 'E'));

-- A purchase request's order item and what it was bought for (the table is 4060's).
ALTER TABLE velmo_mat.solicitacao_compra
  ADD COLUMN IF NOT EXISTS id_item_compra      numeric(12),
  -- 2: bought for direct application.
  ADD COLUMN IF NOT EXISTS tipo                numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empenho      numeric(12) REFERENCES velmo_ger.empenho,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(12) REFERENCES velmo_ger.objeto_custo;
CREATE INDEX IF NOT EXISTS solicitacao_compra_item ON velmo_mat.solicitacao_compra (id_item_compra);
