-- Freight bills generated from invoiced notes: the carriers that accept the subcontracted
-- transport observation, the load's vehicle brand, the batch's total tare, the products'
-- packaging (its weight counts in an item's gross weight) and the closing date of a carrier trip.

ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS aceita_obs_subcontrato numeric(1) NOT NULL DEFAULT 0 CHECK (aceita_obs_subcontrato IN (0, 1));

ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS marca_veiculo varchar(30);

ALTER TABLE velmo_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS tara_total numeric(15,3);

CREATE TABLE IF NOT EXISTS velmo_ven.embalagem (
  id_embalagem numeric(12) PRIMARY KEY,
  descricao    varchar(60) NOT NULL,
  peso         numeric(15,3)
);
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS id_embalagem numeric(12) REFERENCES velmo_ven.embalagem;

ALTER TABLE velmo_ven.viagem_transportadora
  ADD COLUMN IF NOT EXISTS data_fechamento_frete timestamp(0);

-- The bills of a load are found through their outgoing notes.
CREATE INDEX IF NOT EXISTS frete_ctrc_nota_saida_nota ON velmo_pec.frete_ctrc_nota (sequencial_nota_saida);
