-- What the legacy NF-e text reads of a stand-alone outgoing note: whether its category makes
-- complementary notes, the note it complements, its vehicle, and the operation code and own taxes
-- of its service items.

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS nota_complemento numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_nota_complementada numeric(12) REFERENCES velmo_mat.nota_saida,
  ADD COLUMN IF NOT EXISTS placa_veiculo                 varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                      varchar(2);

ALTER TABLE velmo_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao   numeric(10),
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
