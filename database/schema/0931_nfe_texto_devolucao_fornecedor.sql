-- What the legacy NF-e text reads of a note that returns goods to a supplier: the return note of
-- the outgoing note with its supplier (or rural property), transport, volumes and weights, and its
-- livestock and material items, each with the incoming note it returns and its own taxes; the
-- supplier's access key of an incoming note; a supplier as the NF-e recipient.

ALTER TABLE velmo_mat.nota_devolucao
  ADD COLUMN IF NOT EXISTS codigo_fornecedor         numeric(12) REFERENCES velmo_mat.fornecedor,
  ADD COLUMN IF NOT EXISTS id_propriedade_rural      numeric(12) REFERENCES velmo_coop.propriedade_rural,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(12) REFERENCES velmo_ven.transportadora,
  ADD COLUMN IF NOT EXISTS tipo_frete                varchar(1),
  ADD COLUMN IF NOT EXISTS placa_veiculo             varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                  varchar(2),
  ADD COLUMN IF NOT EXISTS quantidade_volumes        numeric(10),
  ADD COLUMN IF NOT EXISTS especie_volumes           varchar(30),
  ADD COLUMN IF NOT EXISTS peso_liquido              numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto                numeric(15,3);

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);

ALTER TABLE velmo_mat.material
  ADD COLUMN IF NOT EXISTS descricao                   varchar(120),
  ADD COLUMN IF NOT EXISTS codigo_classificacao_fiscal numeric(10) REFERENCES velmo_fis.classificacao_fiscal;

-- Materials returned, each with the incoming note it came in, its quantity, weight and price and
-- its own taxes, as an outgoing item keeps them.
CREATE TABLE IF NOT EXISTS velmo_mat.item_nota_devolucao (
  id_item_nota_devolucao     numeric(12) PRIMARY KEY,
  id_nota_devolucao          numeric(12) NOT NULL REFERENCES velmo_mat.nota_devolucao ON DELETE CASCADE,
  sequencial_nota_entrada    numeric(12) REFERENCES velmo_mat.nota_entrada,
  codigo_material            varchar(20) NOT NULL REFERENCES velmo_mat.material,
  codigo_unidade_medida      varchar(6),
  tipo_unidade_medida        varchar(1),
  quantidade                 numeric(15,3),
  peso                       numeric(15,3),
  valor_unitario             numeric(15,4),
  desconto                   numeric(15,2),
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
CREATE INDEX IF NOT EXISTS item_nota_devolucao_nota ON velmo_mat.item_nota_devolucao (id_nota_devolucao);

-- Livestock returned: the animals by product, the head count in quantidade.
CREATE TABLE IF NOT EXISTS velmo_pec.item_nota_devolucao (
  id_item_nota_devolucao     numeric(12) PRIMARY KEY,
  id_nota_devolucao          numeric(12) NOT NULL REFERENCES velmo_mat.nota_devolucao ON DELETE CASCADE,
  sequencial_nota_entrada    numeric(12) REFERENCES velmo_mat.nota_entrada,
  sequencial_produto         numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  codigo_unidade_medida      varchar(6),
  tipo_unidade_medida        varchar(1),
  quantidade                 numeric(15,3),
  peso                       numeric(15,3),
  valor_unitario             numeric(15,4),
  desconto                   numeric(15,2),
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
CREATE INDEX IF NOT EXISTS item_nota_devolucao_pec_nota ON velmo_pec.item_nota_devolucao (id_nota_devolucao);

-- A supplier in the shape of a customer, as the NF-e recipient and carrier fields read one: its
-- name, its entity's registration, address and document, person type "E" for a foreign entity.
CREATE OR REPLACE VIEW velmo_mat.vw_fornecedor_destinatario AS
  SELECT f.codigo_fornecedor, COALESCE(f.razao_social, en.nome) AS razao_social, en.id_entidade,
         CASE WHEN en.tipo_entidade = 'E' THEN 'E' ELSE en.tipo_pessoa END AS tipo_pessoa,
         en.inscricao_estadual, CAST(NULL AS varchar) AS suframa, COALESCE(en.cpf_cnpj, en.cgc) AS cgc,
         en.endereco, en.numero, en.bairro, en.codigo_cidade, en.uf, en.cep, en.telefone
    FROM velmo_mat.fornecedor f
    LEFT JOIN velmo_ven.entidade en ON en.id_entidade = f.id_entidade;
