-- The lots an item of a purchase note is received in, each naming one sales product of the
-- material, and the lots that reached the item by transfer.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_lote_validade START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.lote_validade (
  id_lote_validade          numeric(12) PRIMARY KEY,
  sequencial_item_entrada   numeric(12) NOT NULL REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  sequencial_produto        numeric(12) REFERENCES velmo_ven.produto,
  quantidade                numeric(15,3) NOT NULL DEFAULT 0,
  data_validade             timestamp(0),
  numero_lote_fabrica       varchar(30),
  documento                 varchar(30),
  referencia                varchar(30),
  referencia2               varchar(30),
  id_item_compra            numeric(12),
  id_devolucao_cliente_item numeric(12),
  etiqueta_impressa         numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS lote_validade_item ON velmo_mat.lote_validade (sequencial_item_entrada);
CREATE TABLE IF NOT EXISTS velmo_mat.lote_validade_transferencia (
  id_lote_validade        numeric(12) NOT NULL REFERENCES velmo_mat.lote_validade ON DELETE CASCADE,
  sequencial_item_entrada numeric(12) NOT NULL REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  quantidade              numeric(15,3) NOT NULL DEFAULT 0,
  PRIMARY KEY (id_lote_validade, sequencial_item_entrada)
);
CREATE INDEX IF NOT EXISTS lote_validade_transferencia_item ON velmo_mat.lote_validade_transferencia (sequencial_item_entrada);

-- A product quantity in the unit of its material: a product sold in boxes counts the units of
-- its box; one in the material's own unit counts as it stands.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_conta_corrente_produto__quantidade_convertida(p_produto numeric, p_quantidade numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT COALESCE(p_quantidade, 0) *
         COALESCE((SELECT CASE WHEN p.unidade_medida IS DISTINCT FROM m.unidade_medida AND COALESCE(p.quantidade_caixa, 0) > 0
                               THEN p.quantidade_caixa ELSE 1 END
                     FROM velmo_ven.produto p LEFT JOIN velmo_mat.material m ON m.codigo_material = p.codigo_material
                    WHERE p.sequencial_produto = p_produto), 1)
$$;

-- The asset categories of the asset register: the yearly depreciation rate and useful life a
-- category fixes (0: the item's own are typed).
CREATE TABLE IF NOT EXISTS velmo_fis.categoria (
  id_categoria     numeric(12) PRIMARY KEY,
  descricao        varchar(100) NOT NULL,
  taxa_depreciacao numeric(9,4) NOT NULL DEFAULT 0,
  vida_util        numeric(5) NOT NULL DEFAULT 0
);
-- Whether the item's asset is depreciated (the depreciation page of the item).
ALTER TABLE velmo_mat.item_entrada ADD COLUMN IF NOT EXISTS calcular_depreciacao numeric(1);

-- The distribution line's fuel reading and the service orders it was spent on.
ALTER TABLE velmo_mat.objeto_custo_item_entrada
  ADD COLUMN IF NOT EXISTS quantidade_combustivel       numeric(15,2),
  ADD COLUMN IF NOT EXISTS km_atual                     numeric(12),
  ADD COLUMN IF NOT EXISTS num_os_manutencao_industrial numeric(12),
  ADD COLUMN IF NOT EXISTS num_os_frotas                numeric(12);
ALTER TABLE velmo_fis.bem ADD COLUMN IF NOT EXISTS codigo_bem varchar(30), ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- Whether a material is received in lots; the item takes it when its material is chosen.
ALTER TABLE velmo_mat.material ADD COLUMN IF NOT EXISTS utiliza_lote_validade varchar(1);
ALTER TABLE velmo_mat.item_entrada ADD COLUMN IF NOT EXISTS utiliza_lote_validade varchar(1);
