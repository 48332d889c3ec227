-- Cargo manifests: the outgoing notes carried under one freight bill, printed on their own
-- stationery and checked against the bill in the conference report.
CREATE SEQUENCE IF NOT EXISTS velmo_pec.sq_manifesto_carga;
CREATE SEQUENCE IF NOT EXISTS velmo_pec.sq_item_manifesto_carga;

CREATE TABLE IF NOT EXISTS velmo_pec.manifesto_carga (
  id_manifesto_carga    numeric(12) PRIMARY KEY,
  numero_manifesto      numeric(10) NOT NULL,
  data_emissao          timestamp(0),
  situacao              varchar(1) NOT NULL DEFAULT 'G' CHECK (situacao IN ('G', 'I', 'C')),
  usuario_emissao       varchar(30),
  usuario_cancelamento  varchar(30),
  data_cancelamento     timestamp(0),
  motivo_cancelamento   varchar(200),
  usuario_reemissao     varchar(30),
  observacao            varchar(500),
  id_frete_ctrc         numeric(12) REFERENCES velmo_pec.frete_ctrc,
  codigo_empresa        numeric(5) REFERENCES velmo_fis.empresa,
  -- Numbers are drawn as the highest plus one at the station; two stations drawing together must
  -- not both keep the same one.
  CONSTRAINT manifesto_carga_numero_uk UNIQUE (numero_manifesto)
);
CREATE INDEX IF NOT EXISTS manifesto_carga_frete ON velmo_pec.manifesto_carga (id_frete_ctrc);

CREATE TABLE IF NOT EXISTS velmo_pec.item_manifesto_carga (
  id_item_manifesto_carga numeric(12) PRIMARY KEY,
  sequencial_nota_saida   numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  valor_nota              numeric(15,2),
  id_manifesto_carga      numeric(12) NOT NULL REFERENCES velmo_pec.manifesto_carga ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS item_manifesto_carga_manifesto ON velmo_pec.item_manifesto_carga (id_manifesto_carga);

-- The bill's outgoing-note numbers, comma-separated; written by the systems that load the truck.
ALTER TABLE velmo_pec.frete_ctrc ADD COLUMN IF NOT EXISTS notas_manifesto varchar(4000);
