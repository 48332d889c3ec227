-- What the header, title and additional-text queries of the legacy NF-e text read beyond what
-- billing already keeps: the company's address and registrations, the text switches of the sales
-- parameters, the payment form of a condition, the index and discount of a title, the index
-- values by day, the observation of an ICMS group and the producing establishments.

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe varchar(20),
  ADD COLUMN IF NOT EXISTS formato_impressao_danfe     numeric(1),
  ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe       numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida        numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe       numeric(1) NOT NULL DEFAULT 3
    CHECK (casa_decimal_peso_nfe BETWEEN 0 AND 3),
  ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota     numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS nome_fantasia       varchar(100),
  ADD COLUMN IF NOT EXISTS numero              varchar(10),
  ADD COLUMN IF NOT EXISTS bairro              varchar(60),
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20),
  ADD COLUMN IF NOT EXISTS cnae                varchar(10);

-- The country of a customer's entity.
ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS id_pais numeric(12) REFERENCES velmo_fis.pais;

-- 0 cash, 1 on credit, 2 other: the payment form written on the NF-e.
ALTER TABLE velmo_ven.condicao_pagamento
  ADD COLUMN IF NOT EXISTS tipo_condicao numeric(1) CHECK (tipo_condicao IN (0, 1, 2));

ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_indice        numeric(5),
  ADD COLUMN IF NOT EXISTS percentual_desconto  numeric(7,4) NOT NULL DEFAULT 0;

ALTER TABLE velmo_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS observacao varchar(500);

-- Establishments whose notes say who produced the goods; a producer name, when set, is printed
-- in place of the company's own legal name.
CREATE TABLE IF NOT EXISTS velmo_mat.nfe_estabelecimento_produtor (
  cgc           varchar(14) PRIMARY KEY CHECK (cgc ~ '^[0-9]{14}$'),
  nome_produtor varchar(100)
);

-- The registration and phone a rural property's notes carry.
ALTER TABLE velmo_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20);

-- A foreign customer is a person of type "E".
ALTER TABLE velmo_fin.cliente DROP CONSTRAINT IF EXISTS cliente_tipo_pessoa_check;
ALTER TABLE velmo_fin.cliente ADD CONSTRAINT cliente_tipo_pessoa_check CHECK (tipo_pessoa IN ('J', 'F', 'E'));
