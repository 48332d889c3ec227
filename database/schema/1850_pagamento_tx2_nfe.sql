-- The NF-e payment groups: the note's payment form of the tax authority's table and its
-- description, the intermediary of a sale by its sales category, the card acquirers of the card
-- collection kinds, the agency's CNPJ and state of a slip payment, and the parties a note allows
-- to fetch its XML.
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS forma_pgto_sefaz          varchar(2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);
ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS cnpj_intermediador   varchar(18),
  ADD COLUMN IF NOT EXISTS identificacao_perfil varchar(60);
ALTER TABLE velmo_fin.agencia
  ADD COLUMN IF NOT EXISTS cnpj varchar(18),
  ADD COLUMN IF NOT EXISTS uf   varchar(2);
-- The acquirer of a card collection kind is the row whose id the kind holds in tipo_integracao_api.
CREATE TABLE IF NOT EXISTS velmo_fin.credenciadora_cartao (
  id_credenciadora_cartao numeric(12) PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  cnpj                    varchar(18)
);
CREATE SEQUENCE IF NOT EXISTS velmo_nfe.sq_nota_fiscal_autoriza_xml;
CREATE TABLE IF NOT EXISTS velmo_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal_autoriza_xml numeric(12) PRIMARY KEY DEFAULT nextval('velmo_nfe.sq_nota_fiscal_autoriza_xml'),
  id_nota_fiscal              numeric(12) NOT NULL REFERENCES velmo_nfe.nota_fiscal ON DELETE CASCADE,
  id_entidade                 numeric(12) NOT NULL REFERENCES velmo_ven.entidade,
  UNIQUE (id_nota_fiscal, id_entidade)
);
