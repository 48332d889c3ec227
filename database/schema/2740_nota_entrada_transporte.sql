-- The transport of a purchase note: the transport modalities (whether they carry a vehicle plate),
-- the carrier's own vehicle plate, and the CIAP credit and direct-application maintenance order
-- flags the entry category hands a new note. Every statement can run again on a migrated database
-- and changes nothing then.

CREATE TABLE IF NOT EXISTS velmo_mat.modalidade_transporte (
  id_modalidade_transporte     numeric(12) PRIMARY KEY,
  codigo_modalidade_transporte varchar(10) NOT NULL UNIQUE,
  descricao_modalidade_transp  varchar(100) NOT NULL,
  -- 1: a note of this modality shows and keeps the vehicle plate.
  utiliza_placa                numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_placa IN (0, 1))
);
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_modalidade_transporte;

ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa      varchar(2);

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS credito_ciap                  numeric(1),
  ADD COLUMN IF NOT EXISTS exige_os_mnt_aplicacao_direta numeric(1);
