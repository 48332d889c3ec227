-- What the legacy NF-e text reads of a customer's goods return: the incoming note that takes the
-- goods back (its totals, observations and credited taxes), the return with its carrier, volumes
-- and weights, and the returned items with the outgoing note each came from and their own taxes.

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS total_produtos      numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_valor      numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total         numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacoes         varchar(4000);

-- The incoming taxation of a note, one row per tax (1 ICMS, 2 IPI, 3 PIS, 4 COFINS, 5 ICMS-ST)
-- and taxation type, as the outgoing one.
CREATE TABLE IF NOT EXISTS velmo_fis.tributacao_entrada (
  id_tributacao_entrada    numeric(12) PRIMARY KEY,
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  tipo_imposto             numeric(2) NOT NULL,
  tipo_tributacao          numeric(2) NOT NULL DEFAULT 1,
  codigo_natureza_operacao numeric(11,1),
  base_calculo             numeric(15,2),
  aliquota                 numeric(7,4),
  imposto_creditado        numeric(15,2)
);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON velmo_fis.tributacao_entrada (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_cliente (
  id_devolucao_cliente      numeric(12) PRIMARY KEY,
  sequencial_nota_entrada   numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  codigo_cliente            numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  sequencial_transportadora numeric(12) REFERENCES velmo_ven.transportadora,
  tipo_frete                varchar(1),
  quantidade_devolvida      numeric(15,3),
  especie_volumes           varchar(30),
  marca                     varchar(30),
  peso_liquido              numeric(15,3),
  peso_bruto                numeric(15,3)
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota ON velmo_ven.devolucao_cliente (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_cliente_item (
  id_devolucao_cliente_item  numeric(12) PRIMARY KEY,
  id_devolucao_cliente       numeric(12) NOT NULL REFERENCES velmo_ven.devolucao_cliente ON DELETE CASCADE,
  sequencial_nota_saida      numeric(12) REFERENCES velmo_mat.nota_saida,
  sequencial_produto         numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  codigo_unidade_medida      varchar(6),
  tipo_unidade_medida        varchar(1),
  quantidade_devolvida       numeric(15,3),
  peso_devolvido             numeric(15,3),
  valor_unitario             numeric(15,4),
  desconto                   numeric(15,2),
  codigo_natureza_operacao   numeric(10),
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
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_devolucao ON velmo_ven.devolucao_cliente_item (id_devolucao_cliente);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_nota_saida ON velmo_ven.devolucao_cliente_item (sequencial_nota_saida);

