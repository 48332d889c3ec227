-- An item's share of its note's accessory expenses as the apportionment of the header's amounts
-- left it (beside despesas_acessorias, which the item screen may also type).
ALTER TABLE velmo_mat.item_entrada ADD COLUMN IF NOT EXISTS acrescimo_nota numeric(15,2);
-- An item's cost-object lines are found by note, material and warehouse.
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_material
  ON velmo_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado);
