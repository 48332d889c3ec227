-- What the legacy NF-e text reads of the incoming note the company issues for a cattle purchase:
-- the purchase order with its receptions (carrier), producer notes and weighings; the settlements
-- of the note with their deductions, payment forms and slaughter batches; the species bought and
-- the note's items by species and by description. Tables other features may create too are made
-- with their key and given their columns one by one.

CREATE TABLE IF NOT EXISTS velmo_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric(12) PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS velmo_pec.recebimento_gado (
  id_recebimento_gado numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_pec.recebimento_gado
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado      numeric(12) REFERENCES velmo_pec.ordem_compra_gado,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(12) REFERENCES velmo_ven.transportadora;
CREATE INDEX IF NOT EXISTS recebimento_gado_ordem ON velmo_pec.recebimento_gado (id_ordem_compra_gado);

-- The producer's own notes (NFP) that came with a reception.
CREATE TABLE IF NOT EXISTS velmo_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_pec.nota_fiscal_produtor
  ADD COLUMN IF NOT EXISTS id_recebimento_gado         numeric(12) REFERENCES velmo_pec.recebimento_gado,
  ADD COLUMN IF NOT EXISTS id_propriedade_rural        numeric(12) REFERENCES velmo_coop.propriedade_rural,
  ADD COLUMN IF NOT EXISTS numero_nota_fiscal_produtor numeric(12),
  ADD COLUMN IF NOT EXISTS data_emissao                timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total                 numeric(15,2);
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_recebimento ON velmo_pec.nota_fiscal_produtor (id_recebimento_gado);

ALTER TABLE velmo_pec.pesagem
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(12) REFERENCES velmo_pec.ordem_compra_gado;
CREATE INDEX IF NOT EXISTS pesagem_ordem_compra_gado ON velmo_pec.pesagem (id_ordem_compra_gado);

CREATE TABLE IF NOT EXISTS velmo_pec.acerto (
  id_acerto numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_pec.acerto
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric(12) REFERENCES velmo_pec.ordem_compra_gado,
  ADD COLUMN IF NOT EXISTS id_recebimento_gado  numeric(12) REFERENCES velmo_pec.recebimento_gado,
  ADD COLUMN IF NOT EXISTS valor_desconto       numeric(15,2),
  ADD COLUMN IF NOT EXISTS descricao_funrural   varchar(60),
  ADD COLUMN IF NOT EXISTS aliquota_funrural    numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_funrural       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_origem    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_adiantamento   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_irrf           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_inss           numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_csll           numeric(15,2);

-- The incoming notes of a settlement.
CREATE TABLE IF NOT EXISTS velmo_pec.acerto_nota_fiscal (
  id_acerto               numeric(12) NOT NULL REFERENCES velmo_pec.acerto,
  sequencial_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  PRIMARY KEY (id_acerto, sequencial_nota_entrada)
);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_nota ON velmo_pec.acerto_nota_fiscal (sequencial_nota_entrada);

-- How a settlement is paid: each row its days, value and due date.
CREATE TABLE IF NOT EXISTS velmo_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_pec.acerto_forma_pagamento
  ADD COLUMN IF NOT EXISTS id_acerto       numeric(12) REFERENCES velmo_pec.acerto,
  ADD COLUMN IF NOT EXISTS dias            numeric(5),
  ADD COLUMN IF NOT EXISTS valor           numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_acerto ON velmo_pec.acerto_forma_pagamento (id_acerto);

-- The slaughter batches a settlement pays, whole or in part.
CREATE TABLE IF NOT EXISTS velmo_pec.acerto_lote (
  id_acerto     numeric(12) NOT NULL REFERENCES velmo_pec.acerto,
  id_lote_abate numeric(12) NOT NULL,
  PRIMARY KEY (id_acerto, id_lote_abate)
);
ALTER TABLE velmo_pec.acerto_lote ADD COLUMN IF NOT EXISTS integral numeric(1) NOT NULL DEFAULT 1;

CREATE TABLE IF NOT EXISTS velmo_pec.grupo_especie (
  id_grupo_especie numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_pec.grupo_especie ADD COLUMN IF NOT EXISTS descricao varchar(60);

CREATE TABLE IF NOT EXISTS velmo_pec.especie_gado (
  id_especie_gado numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_pec.especie_gado
  ADD COLUMN IF NOT EXISTS descricao        varchar(60),
  ADD COLUMN IF NOT EXISTS id_grupo_especie numeric(12) REFERENCES velmo_pec.grupo_especie;

-- The cattle of an incoming note by species (as the species' product) and by description (a
-- product under a text of its own), each with its quantity (heads), weight, price and own taxes.
CREATE TABLE IF NOT EXISTS velmo_pec.item_especie_nota (
  id_item_especie_nota       numeric(12) PRIMARY KEY,
  sequencial_nota_entrada    numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  id_especie_gado            numeric(12) REFERENCES velmo_pec.especie_gado,
  sequencial_produto         numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  codigo_unidade_medida      varchar(6),
  tipo_unidade_medida        varchar(1),
  quantidade                 numeric(15,3),
  peso                       numeric(15,3),
  valor_unitario             numeric(15,4),
  codigo_situacao_tributaria varchar(4),
  modalidade_base_icms       numeric(1),
  base_icms                  numeric(15,2),
  aliquota_icms              numeric(7,4),
  valor_icms                 numeric(15,2),
  reducao_base_icms          numeric(7,4),
  modalidade_base_st         numeric(1),
  base_icms_st               numeric(15,2),
  aliquota_icms_st           numeric(7,4),
  valor_icms_st              numeric(15,2),
  situacao_ipi               varchar(3),
  base_ipi                   numeric(15,2),
  aliquota_ipi               numeric(7,4),
  valor_ipi                  numeric(15,2),
  situacao_pis               varchar(3),
  base_pis                   numeric(15,2),
  percentual_pis             numeric(7,4),
  valor_pis                  numeric(15,2),
  situacao_cofins            varchar(3),
  base_cofins                numeric(15,2),
  percentual_cofins          numeric(7,4),
  valor_cofins               numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_especie_nota_nota ON velmo_pec.item_especie_nota (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS velmo_pec.item_descricao_nota (
  id_item_descricao_nota     numeric(12) PRIMARY KEY,
  sequencial_nota_entrada    numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  sequencial_produto         numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  descricao                  varchar(120),
  codigo_unidade_medida      varchar(6),
  tipo_unidade_medida        varchar(1),
  quantidade                 numeric(15,3),
  peso                       numeric(15,3),
  valor_unitario             numeric(15,4),
  codigo_situacao_tributaria varchar(4),
  modalidade_base_icms       numeric(1),
  base_icms                  numeric(15,2),
  aliquota_icms              numeric(7,4),
  valor_icms                 numeric(15,2),
  reducao_base_icms          numeric(7,4),
  modalidade_base_st         numeric(1),
  base_icms_st               numeric(15,2),
  aliquota_icms_st           numeric(7,4),
  valor_icms_st              numeric(15,2),
  situacao_ipi               varchar(3),
  base_ipi                   numeric(15,2),
  aliquota_ipi               numeric(7,4),
  valor_ipi                  numeric(15,2),
  situacao_pis               varchar(3),
  base_pis                   numeric(15,2),
  percentual_pis             numeric(7,4),
  valor_pis                  numeric(15,2),
  situacao_cofins            varchar(3),
  base_cofins                numeric(15,2),
  percentual_cofins          numeric(7,4),
  valor_cofins               numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_descricao_nota_nota ON velmo_pec.item_descricao_nota (sequencial_nota_entrada);

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS quantidade_volumes numeric(10);
