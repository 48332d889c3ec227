-- The cargo-insurance endorsement of CT-e: the insurers served by the endorsement web service,
-- and on each insurance row of a CT-e its insurer, the party responsible for the insurance (4:
-- the CT-e's issuer) and the endorsement's state and number.

CREATE TABLE IF NOT EXISTS velmo_fis.seguradora (
  id_seguradora       numeric(12) PRIMARY KEY,
  nome                varchar(100),
  cnpj                varchar(14),
  utiliza_web_service numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_web_service IN (0, 1)),
  codigo_atm          varchar(30),
  usuario_web_service varchar(60),
  senha_web_service   varchar(60)
);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_seguradora;

-- What the endorsement reads of the CT-e: its type (0 normal), the authorised XML and the
-- cancellation event's XML.
ALTER TABLE velmo_fis.cte
  ADD COLUMN IF NOT EXISTS tipo_cte         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS arquivo_cte      text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento text;

CREATE TABLE IF NOT EXISTS velmo_fis.cte_seguro (
  id_cte_seguro numeric(12) PRIMARY KEY,
  id_cte        numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_seguro;
ALTER TABLE velmo_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS id_seguradora      numeric(12) REFERENCES velmo_fis.seguradora,
  ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1),
  -- P pending (also when null), A endorsed, C its cancellation endorsed.
  ADD COLUMN IF NOT EXISTS situacao_averbacao varchar(1) CHECK (situacao_averbacao IN ('P', 'A', 'C')),
  ADD COLUMN IF NOT EXISTS numero_averbacao   varchar(60);
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON velmo_fis.cte_seguro (id_cte);
