-- What the material of a purchase item brings to it: its registry columns, the suppliers' own
-- codes for it, the fuel group and family of a company's fleet, the purchase unit a note
-- proposes and the factor that turns a purchase quantity into stock.
ALTER TABLE velmo_mat.material
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(12),
  ADD COLUMN IF NOT EXISTS aplicacao_direta numeric(1) NOT NULL DEFAULT 0 CHECK (aplicacao_direta IN (0, 1)),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_produto_anp varchar(9),
  ADD COLUMN IF NOT EXISTS iva_codigo_cfop numeric(11,1),
  ADD COLUMN IF NOT EXISTS iva_rubro varchar(4),
  ADD COLUMN IF NOT EXISTS iva_inciso varchar(10),
  ADD COLUMN IF NOT EXISTS iva_caixa varchar(10),
  ADD COLUMN IF NOT EXISTS iva_aliquota numeric(7,4);

ALTER TABLE velmo_ven.produto ADD COLUMN IF NOT EXISTS indice_mistura numeric(15,4);

ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_ncm varchar(12),
  ADD COLUMN IF NOT EXISTS codigo_produto_anp varchar(9),
  ADD COLUMN IF NOT EXISTS codigo_material_fornecedor varchar(60);

-- A supplier's own code for a material: one material per code of a supplier.
CREATE TABLE IF NOT EXISTS velmo_mat.material_fornecedor (
  codigo_fornecedor          numeric(12) NOT NULL,
  codigo_material_fornecedor varchar(60) NOT NULL,
  codigo_material            varchar(20) NOT NULL REFERENCES velmo_mat.material,
  PRIMARY KEY (codigo_fornecedor, codigo_material_fornecedor)
);
CREATE INDEX IF NOT EXISTS material_fornecedor_material ON velmo_mat.material_fornecedor (codigo_material);

-- The fleet's settings of a company: which material group and family are its fuel.
CREATE TABLE IF NOT EXISTS velmo_fro.parametro_empresa (
  codigo_empresa             numeric(12) PRIMARY KEY,
  codigo_grupo_combustivel   numeric(12),
  codigo_familia_combustivel numeric(12)
);

-- Purchase quantity to stock quantity: the factor of the material's conversion row for the unit;
-- 1 for the material's own unit, for no unit and for a unit without a conversion row.
CREATE OR REPLACE FUNCTION velmo_mat.f_fator_conversao_compra(cod_material varchar, unidade varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE((SELECT c.fator FROM velmo_mat.conversao_unidade c
                    WHERE c.codigo_material = cod_material AND c.unidade_medida_conversao = unidade
                      AND c.fator IS NOT NULL AND c.fator <> 0), 1)
$$;

-- The unit a note proposes for a material: the unit its supplier sold it in last (the newest
-- other note of the same supplier with the material), else the material's own unit; null for an
-- unknown material.
CREATE OR REPLACE FUNCTION velmo_mat.f_unidade_compra("sequencial_nota_entrada#" numeric, "codigo_material#" varchar)
RETURNS varchar LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_unidade varchar;
BEGIN
  SELECT i.codigo_unidade_medida INTO v_unidade
    FROM velmo_mat.nota_entrada n
    JOIN velmo_mat.nota_entrada o ON o.codigo_fornecedor = n.codigo_fornecedor
                                 AND o.sequencial_nota_entrada <> n.sequencial_nota_entrada
    JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = o.sequencial_nota_entrada
   WHERE n.sequencial_nota_entrada = "sequencial_nota_entrada#" AND i.codigo_material = "codigo_material#"
     AND i.codigo_unidade_medida IS NOT NULL
   ORDER BY o.data_entrada DESC NULLS LAST, o.sequencial_nota_entrada DESC
   LIMIT 1;
  IF v_unidade IS NULL THEN
    SELECT m.unidade_medida INTO v_unidade FROM velmo_mat.material m WHERE m.codigo_material = "codigo_material#";
  END IF;
  RETURN v_unidade;
END
$$;

-- An order category that sends goods out for storage: its notes are the remittances an entry
-- note of the same counterpart may refer to.
ALTER TABLE velmo_ven.categoria_pedido ADD COLUMN IF NOT EXISTS remessa_armazenagem numeric(1) NOT NULL DEFAULT 0;

-- The items of a purchase order, as far as a delivered order tells whether a material came by it.
CREATE TABLE IF NOT EXISTS velmo_mat.item_compra (
  id_item_compra  numeric(12) PRIMARY KEY,
  id_ordem_compra numeric(12) NOT NULL,
  codigo_material varchar(20) NOT NULL REFERENCES velmo_mat.material,
  aprovado        numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_compra_ordem ON velmo_mat.item_compra (id_ordem_compra, codigo_material);
