-- What the legacy NF-e text reads of an incoming note of supplies the company issues itself: its
-- document model, rural property, carrier, volumes and weights; the details, price and own taxes
-- of its items; whether the text shows the weights of incoming notes.

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd   numeric(12) REFERENCES velmo_fis.modelo_documento_efd,
  ADD COLUMN IF NOT EXISTS id_propriedade_rural      numeric(12) REFERENCES velmo_coop.propriedade_rural,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(12) REFERENCES velmo_ven.transportadora,
  ADD COLUMN IF NOT EXISTS tipo_frete                varchar(1),
  ADD COLUMN IF NOT EXISTS especie_volumes           varchar(30),
  ADD COLUMN IF NOT EXISTS marca                     varchar(30),
  ADD COLUMN IF NOT EXISTS peso_liquido              numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto                numeric(15,3);

ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS detalhes                   varchar(250),
  ADD COLUMN IF NOT EXISTS valor_unitario             numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria varchar(4),
  ADD COLUMN IF NOT EXISTS modalidade_base_icms       numeric(1),
  ADD COLUMN IF NOT EXISTS base_icms                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms              numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS reducao_base_icms          numeric(7,4),
  ADD COLUMN IF NOT EXISTS modalidade_base_st         numeric(1),
  ADD COLUMN IF NOT EXISTS base_icms_st               numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st           numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st              numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_ipi               varchar(3),
  ADD COLUMN IF NOT EXISTS base_ipi                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi               numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_ipi                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_pis               varchar(3),
  ADD COLUMN IF NOT EXISTS base_pis                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_pis             numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_cofins            varchar(3),
  ADD COLUMN IF NOT EXISTS base_cofins                numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_cofins          numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins               numeric(15,2);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_entrada numeric(1) NOT NULL DEFAULT 1;
