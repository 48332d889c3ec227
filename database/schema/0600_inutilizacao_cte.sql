-- CT-e number ranges voided at the tax authority through the document server, one row per
-- accepted voiding with its protocol.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_inutilizacao;
CREATE TABLE IF NOT EXISTS velmo_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric(12) PRIMARY KEY,
  serie               numeric(3) NOT NULL,
  numero_inicial      numeric(9) NOT NULL,
  numero_final        numeric(9) NOT NULL,
  data_criacao        timestamp(0) NOT NULL,
  usuario_criacao     varchar(30) NOT NULL,
  motivo              varchar(255) NOT NULL,
  codigo_empresa      numeric(5) REFERENCES velmo_fis.empresa,
  numero_protocolo    varchar(30),
  id_entidade_emit    numeric(12) NOT NULL REFERENCES velmo_ven.entidade,
  CHECK (numero_final >= numero_inicial)
);
CREATE INDEX IF NOT EXISTS cte_inutilizacao_emitente ON velmo_fis.cte_inutilizacao (id_entidade_emit, data_criacao);
