-- The documents a purchase note references (purchase notes, outgoing notes, cattle receptions with
-- their producer notes, producer notes typed by hand, CT-e) with the share of the note's value
-- apportioned to each, and what the checks of a reference read. Every statement can run again on
-- a migrated database and changes nothing then.

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_documentos;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_documentos (
  id_nota_entrada_documentos     numeric(12) PRIMARY KEY,
  sequencial_nota_entrada        numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  -- E purchase note, S outgoing note, R cattle reception, P producer note typed by hand, C CT-e,
  -- I a document an import did not find.
  tipo                           varchar(1) CHECK (tipo IN ('E', 'S', 'R', 'P', 'C', 'I')),
  nota_entrada_relacionada       numeric(12) REFERENCES velmo_mat.nota_entrada,
  nota_saida_relacionada         numeric(12) REFERENCES velmo_mat.nota_saida,
  sequencial_romaneio            numeric(12),
  id_nota_fiscal_produtor        numeric(12) REFERENCES velmo_pec.nota_fiscal_produtor,
  id_recebimento_gado            numeric(12) REFERENCES velmo_pec.recebimento_gado,
  id_cte                         numeric(12) REFERENCES velmo_fis.cte,
  valor_rateio                   numeric(15,2),
  np_modelo_documento_fiscal     numeric(2),
  np_especie                     varchar(5),
  np_chave_acesso                varchar(44),
  np_numero_nota_fiscal_produtor varchar(9),
  np_serie                       varchar(5),
  np_id_propriedade_rural        numeric(12),
  np_id_entidade                 numeric(12),
  np_data_emissao                timestamp(0),
  -- The document's own data, for a row that points to no stored document.
  modelo                         varchar(5),
  serie                          varchar(5),
  numero_documento               varchar(15),
  data_emissao                   timestamp(0),
  chave_acesso                   varchar(44)
);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_nota ON velmo_mat.nota_entrada_documentos (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_saida ON velmo_mat.nota_entrada_documentos (nota_saida_relacionada);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_entrada ON velmo_mat.nota_entrada_documentos (nota_entrada_relacionada);
CREATE INDEX IF NOT EXISTS nota_entrada_documentos_cte ON velmo_mat.nota_entrada_documentos (id_cte);

ALTER TABLE velmo_mat.categoria_nota_entrada
  -- 1: a load may be referenced on the category's notes.
  ADD COLUMN IF NOT EXISTS permite_relacionar_romaneio numeric(1);

-- The freight of a purchase order (what the supplier's notes of a referenced purchase note carried).
CREATE TABLE IF NOT EXISTS velmo_mat.ordem_compra (
  id_ordem_compra numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_mat.ordem_compra ADD COLUMN IF NOT EXISTS frete numeric(15,2);

-- The producer note's own data and its cattle purchase order; the reception's freight.
ALTER TABLE velmo_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(12) REFERENCES velmo_pec.ordem_compra_gado,
  ADD COLUMN IF NOT EXISTS id_entidade numeric(12) REFERENCES velmo_ven.entidade,
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS especie varchar(5);
ALTER TABLE velmo_pec.recebimento_gado
  ADD COLUMN IF NOT EXISTS valor_frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
ALTER TABLE velmo_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1);

-- The cattle rancher's registered document: its CNPJ when it has one, else its CPF.
CREATE TABLE IF NOT EXISTS velmo_pec.pecuarista (
  id_entidade numeric(12) PRIMARY KEY REFERENCES velmo_ven.entidade
);
ALTER TABLE velmo_pec.pecuarista
  ADD COLUMN IF NOT EXISTS possui_cnpj numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS cnpj varchar(14);

