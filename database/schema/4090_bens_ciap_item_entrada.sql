-- The fixed assets a purchase item becomes: the asset register's columns the item hands on, one
-- unit row per asset with its serial and plate, the spread of the units over cost objects, the
-- physical locations, and the item's CIAP credit instalments.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_bem START 1000000;
ALTER TABLE velmo_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada     numeric(12),
  ADD COLUMN IF NOT EXISTS complemento                 varchar(4000),
  ADD COLUMN IF NOT EXISTS numero_serie                varchar(60),
  ADD COLUMN IF NOT EXISTS valor_aquisicao             numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao      numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util                   numeric(5),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao            numeric(9,4),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo         numeric(12),
  ADD COLUMN IF NOT EXISTS id_local                    numeric(12),
  ADD COLUMN IF NOT EXISTS responsavel                 varchar(100),
  ADD COLUMN IF NOT EXISTS observacao_local            varchar(4000),
  ADD COLUMN IF NOT EXISTS valor_base_ciap             numeric(15,3),
  ADD COLUMN IF NOT EXISTS credita_pis                 numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_pis                numeric(9,4),
  ADD COLUMN IF NOT EXISTS credita_cofins              numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_cofins             numeric(9,4),
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap         numeric(3),
  ADD COLUMN IF NOT EXISTS valor_original_ciap         numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_agregado                 numeric(12),
  ADD COLUMN IF NOT EXISTS data_baixa                  timestamp(0);
-- Two items never share an asset code, whichever company they belong to.
CREATE UNIQUE INDEX IF NOT EXISTS bem_codigo_bem ON velmo_fis.bem (codigo_bem);
CREATE INDEX IF NOT EXISTS bem_item_entrada ON velmo_fis.bem (sequencial_item_entrada);

-- The physical places assets stand in, optionally tied to a cost object.
CREATE TABLE IF NOT EXISTS velmo_fis.local (
  id_local            numeric(12) PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  codigo_objeto_custo numeric(12)
);

-- One row per unit of the item, its asset filled in once the assets exist.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_item_entrada_bem START 1000000;
ALTER TABLE velmo_mat.item_entrada_bem DROP CONSTRAINT IF EXISTS item_entrada_bem_pkey;
ALTER TABLE velmo_mat.item_entrada_bem
  ADD COLUMN IF NOT EXISTS id_item_entrada_bem   numeric(12) NOT NULL DEFAULT nextval('velmo_mat.sq_item_entrada_bem'),
  ADD COLUMN IF NOT EXISTS numero_serie          varchar(60),
  ADD COLUMN IF NOT EXISTS numero_placa_registro varchar(20),
  ALTER COLUMN id_bem DROP NOT NULL;
ALTER TABLE velmo_mat.item_entrada_bem ADD PRIMARY KEY (id_item_entrada_bem);
-- An asset stands for one unit of one item.
CREATE UNIQUE INDEX IF NOT EXISTS item_entrada_bem_item ON velmo_mat.item_entrada_bem (sequencial_item_entrada, id_bem);
-- Removing an item's assets leaves its unit rows, distribution and instalments without one.
ALTER TABLE velmo_mat.item_entrada_bem DROP CONSTRAINT IF EXISTS item_entrada_bem_id_bem_fkey,
  ADD CONSTRAINT item_entrada_bem_id_bem_fkey FOREIGN KEY (id_bem) REFERENCES velmo_fis.bem ON DELETE SET NULL;
ALTER TABLE velmo_fis.localizacao_bem DROP CONSTRAINT IF EXISTS localizacao_bem_id_bem_fkey,
  ADD CONSTRAINT localizacao_bem_id_bem_fkey FOREIGN KEY (id_bem) REFERENCES velmo_fis.bem ON DELETE SET NULL;
ALTER TABLE velmo_mat.item_entrada_bem_ciap DROP CONSTRAINT IF EXISTS item_entrada_bem_ciap_id_bem_fkey,
  ADD CONSTRAINT item_entrada_bem_ciap_id_bem_fkey FOREIGN KEY (id_bem) REFERENCES velmo_fis.bem ON DELETE SET NULL;

-- How many of the item's units go to a cost object.
ALTER TABLE velmo_fis.localizacao_bem
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(12),
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,3);

-- The instalments of the item's CIAP credit, at four places so they add up to the credit.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_item_entrada_bem_ciap START 1000000;
ALTER TABLE velmo_mat.item_entrada_bem_ciap
  ADD COLUMN IF NOT EXISTS id_item_entrada_bem_ciap numeric(12) NOT NULL DEFAULT nextval('velmo_mat.sq_item_entrada_bem_ciap'),
  ADD COLUMN IF NOT EXISTS valor                    numeric(15,4);
CREATE UNIQUE INDEX IF NOT EXISTS item_entrada_bem_ciap_id ON velmo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap);
