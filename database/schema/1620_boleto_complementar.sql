-- The slip print dialog and the complementary or substitute title: the collection species'
-- online-service agreement (a species that has one always goes through the online service) and
-- the portfolio's protest code read by the slip registration.

ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS id_convenio_plugboleto varchar(60);

ALTER TABLE velmo_fin.carteira
  ADD COLUMN IF NOT EXISTS codigo_protesto varchar(2);

CREATE INDEX IF NOT EXISTS item_conversao_receber_destino ON velmo_fin.item_conversao_receber (sequencial_titulo_destino);
