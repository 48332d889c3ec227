-- What the order header's save reads that the schema lacked: the payment species a sales region
-- takes (a region without rows takes every species), the entity a third party's stock warehouse
-- belongs to, and the commercial agreements' section, chain and instruction discounts.
CREATE TABLE IF NOT EXISTS velmo_fin.regiao_especie_cobranca (
  sequencial_regiao_venda numeric(12) NOT NULL REFERENCES velmo_fin.regiao_venda,
  id_especie_cobranca     numeric(12) NOT NULL REFERENCES velmo_fin.especie_cobranca,
  PRIMARY KEY (sequencial_regiao_venda, id_especie_cobranca)
);

-- A warehouse of the kind "Estoque de Terceiro" holds the goods of one outside entity.
ALTER TABLE velmo_mat.almoxarifado
  ADD COLUMN IF NOT EXISTS tipo_almoxarifado       varchar(2),
  ADD COLUMN IF NOT EXISTS id_entidade_relacionada numeric(12);
CREATE OR REPLACE VIEW velmo_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, codigo_empresa, descricao, tipo_almoxarifado, id_entidade_relacionada
    FROM velmo_mat.almoxarifado;

-- An agreement may hold for one commercial section, and for the stores of the customer's chain;
-- its discount is the financial one or, without it, the instruction one, each added to the
-- price or not (1/0).
ALTER TABLE velmo_ven.condicao_desconto
  ADD COLUMN IF NOT EXISTS id_secao_comercial            numeric(12),
  ADD COLUMN IF NOT EXISTS incluir_rede                  numeric(1) NOT NULL DEFAULT 0 CHECK (incluir_rede IN (0, 1)),
  ADD COLUMN IF NOT EXISTS desconto_instrucao            numeric(7,4) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_financeiro_acrescido numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_instrucao_acrescido  numeric(1) DEFAULT 0;
