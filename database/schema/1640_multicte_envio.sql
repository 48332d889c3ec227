-- What the send of a load to the transport-management service reads beside the rest: the NF-e
-- item's product code, text and unit price, the material's unit weights and group, the material
-- groups, and the fleet equipment's body, volume, purchase date and registration.
ALTER TABLE velmo_nfe.item_nota
  ADD COLUMN IF NOT EXISTS codigo_produto varchar(20),
  ADD COLUMN IF NOT EXISTS descricao      varchar(120),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(15,4);

ALTER TABLE velmo_mat.material
  ADD COLUMN IF NOT EXISTS peso_liquido   numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_bruto     numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_familia numeric(6),
  ADD COLUMN IF NOT EXISTS codigo_grupo   numeric(6);

CREATE TABLE IF NOT EXISTS velmo_mat.grupo (
  codigo_familia numeric(6)  NOT NULL,
  codigo_grupo   numeric(6)  NOT NULL,
  descricao      varchar(60) NOT NULL,
  PRIMARY KEY (codigo_familia, codigo_grupo)
);

ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS tipo_carroceria varchar(2),
  ADD COLUMN IF NOT EXISTS capacidade_m3   numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_aquisicao  date,
  ADD COLUMN IF NOT EXISTS renavam         varchar(11);
