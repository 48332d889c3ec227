-- What the checks before an item of a purchase note is stored read: the material's stock row per
-- warehouse (inactive rows refuse the warehouse), an item's cost-object lines by the item, the
-- brands and models of assets, the formats of retained ICMS ST and the stock quantity of a
-- material in a unit.
CREATE TABLE IF NOT EXISTS velmo_mat.estoque (
  codigo_material     varchar(20) NOT NULL REFERENCES velmo_mat.material,
  codigo_almoxarifado numeric(5) NOT NULL REFERENCES velmo_mat.almoxarifado,
  ativo               numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  PRIMARY KEY (codigo_material, codigo_almoxarifado)
);
CREATE INDEX IF NOT EXISTS estoque_almoxarifado ON velmo_mat.estoque (codigo_almoxarifado);

ALTER TABLE velmo_mat.objeto_custo_item_entrada ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(12);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_item ON velmo_mat.objeto_custo_item_entrada (sequencial_item_entrada);

CREATE TABLE IF NOT EXISTS velmo_fis.marca_bem (
  id_marca_bem     numeric(12) PRIMARY KEY,
  codigo_marca_bem varchar(20) NOT NULL UNIQUE,
  descricao        varchar(60) NOT NULL
);
CREATE TABLE IF NOT EXISTS velmo_fis.modelo_bem (
  id_modelo_bem     numeric(12) PRIMARY KEY,
  id_marca_bem      numeric(12) NOT NULL REFERENCES velmo_fis.marca_bem,
  codigo_modelo_bem varchar(20) NOT NULL,
  descricao         varchar(60) NOT NULL,
  UNIQUE (id_marca_bem, codigo_modelo_bem)
);
ALTER TABLE velmo_fis.bem
  ADD COLUMN IF NOT EXISTS id_marca_bem  numeric(12) REFERENCES velmo_fis.marca_bem,
  ADD COLUMN IF NOT EXISTS id_modelo_bem numeric(12) REFERENCES velmo_fis.modelo_bem,
  ADD COLUMN IF NOT EXISTS id_categoria  numeric(12) REFERENCES velmo_fis.categoria;
ALTER TABLE velmo_fis.categoria ADD COLUMN IF NOT EXISTS calcular_depreciacao numeric(1) NOT NULL DEFAULT 1;

-- The two ways a retained ICMS ST reaches an entry.
CREATE OR REPLACE VIEW velmo_fis.vw_formato_icms_st_retido AS
SELECT * FROM (VALUES ('1', 'ICMS/ST Retido Anteriormente pelo Remetente'),
                      ('2', 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento')) f (formato_icms_st_retido, descricao);

-- A quantity of a material in one of its units, in the material's stock unit: times the unit's
-- conversion factor; 0 when the material has no such unit (the caller then keeps the quantity it
-- has). The material's own unit counts as it stands.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_conta_corrente_estoque__quantidade_convertida(p_material varchar, p_quantidade numeric,
                                                                                        p_unidade varchar)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(p_quantidade, 0) *
         COALESCE((SELECT CASE WHEN m.unidade_medida = p_unidade THEN 1 END FROM velmo_mat.material m WHERE m.codigo_material = p_material),
                  (SELECT c.fator FROM velmo_mat.conversao_unidade c
                    WHERE c.codigo_material = p_material AND c.unidade_medida_conversao = p_unidade), 0)
$$;
