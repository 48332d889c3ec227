-- Who may delete a title's follow-up comments: the author, or the company's collection users.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS bo_permite_usuario_excluir numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bo_permite_outros_excluir  numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS velmo_ven.parametros_usuario_cobranca (
  codigo_empresa numeric(5)  NOT NULL,
  usuario        varchar(60) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- The credit-bureau batches and the titles each item stands for.
CREATE SEQUENCE IF NOT EXISTS velmo_fin.sq_serasa_pefin;
CREATE TABLE IF NOT EXISTS velmo_fin.serasa_pefin (
  id_serasa_pefin    numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fin.sq_serasa_pefin'),
  numero_remessa     numeric(12),
  data_fechamento    timestamp(0),
  usuario_fechamento varchar(60)
);
ALTER TABLE velmo_fin.serasa_pefin_item
  ALTER COLUMN sequencial_titulo_receber DROP NOT NULL,
  ADD COLUMN IF NOT EXISTS id_serasa_pefin           numeric(12) REFERENCES velmo_fin.serasa_pefin,
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_cliente            numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_especie            varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao              timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento           timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_boleto              numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca       numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_gerado  numeric(12),
  ADD COLUMN IF NOT EXISTS numero_titulo             varchar(20),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco       varchar(30),
  ADD COLUMN IF NOT EXISTS indicador_tipo_comunicado varchar(1);
CREATE TABLE IF NOT EXISTS velmo_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item      numeric(12) NOT NULL REFERENCES velmo_fin.serasa_pefin_item ON DELETE CASCADE,
  sequencial_titulo_receber numeric(12) NOT NULL REFERENCES velmo_fin.titulo_receber,
  PRIMARY KEY (id_serasa_pefin_item, sequencial_titulo_receber)
);
CREATE INDEX IF NOT EXISTS serasa_pefin_item_documento_titulo
  ON velmo_fin.serasa_pefin_item_documento (sequencial_titulo_receber);
