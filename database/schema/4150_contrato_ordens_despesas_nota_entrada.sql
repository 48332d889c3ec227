-- What pays or caused a purchase note: the expense contract's instalment it settles, the cattle
-- purchase orders and the trips' fuel supplies it covers, and the trips' expenses distributed
-- over its items' cost objects.

-- The instalment (payable title) of the contract the note settles.
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(12) REFERENCES velmo_fin.titulo_pagar;
CREATE INDEX IF NOT EXISTS nota_entrada_titulo_contrato ON velmo_mat.nota_entrada (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS titulo_pagar_contrato ON velmo_fin.titulo_pagar (id_contrato);

-- What a cattle purchase order is worth and when it was issued.
ALTER TABLE velmo_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total  numeric(15,2);

-- The cattle purchase orders a note settles; an order delivered in parts is on several notes.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_ord_comp_gado;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_ordem_compra_gado (
  id_nota_entrada_ord_comp_gado numeric(12) PRIMARY KEY,
  sequencial_nota_entrada       numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  id_ordem_compra_gado          numeric(12) NOT NULL REFERENCES velmo_pec.ordem_compra_gado,
  UNIQUE (sequencial_nota_entrada, id_ordem_compra_gado)
);
CREATE INDEX IF NOT EXISTS nota_entrada_ordem_compra_gado_ordem ON velmo_mat.nota_entrada_ordem_compra_gado (id_ordem_compra_gado);

-- A fuel supply has its own key: the supply order's code is the supplier's and may repeat.
ALTER TABLE velmo_fis.cte_viagem ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_viagem_abastecimento;
ALTER TABLE velmo_fis.cte_viagem_abastecimento
  ADD COLUMN IF NOT EXISTS id_cte_viagem_abastecimento numeric(12) NOT NULL DEFAULT nextval('velmo_fis.sq_cte_viagem_abastecimento');
ALTER TABLE velmo_fis.cte_viagem_abastecimento DROP CONSTRAINT IF EXISTS cte_viagem_abastecimento_pkey;
ALTER TABLE velmo_fis.cte_viagem_abastecimento ADD PRIMARY KEY (id_cte_viagem_abastecimento);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_codigo ON velmo_fis.cte_viagem_abastecimento (codigo_ordem_abastecimento);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_nota ON velmo_fis.cte_viagem_abastecimento (sequencial_nota_entrada);

-- The expenses of a trip; once distributed, the line of the note item made from it. Deleting that
-- line frees the expense again.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_viagem_despesa;
CREATE TABLE IF NOT EXISTS velmo_fis.cte_viagem_despesa (
  id_cte_viagem_despesa        numeric(12) PRIMARY KEY DEFAULT nextval('velmo_fis.sq_cte_viagem_despesa'),
  id_cte_viagem                numeric(12) NOT NULL REFERENCES velmo_fis.cte_viagem,
  codigo_fornecedor            numeric(12) REFERENCES velmo_mat.fornecedor,
  id_bem                       numeric(12) REFERENCES velmo_fis.bem,
  codigo_conta_contabil        numeric(12) REFERENCES velmo_fis.conta_contabil,
  codigo_objeto_custo          numeric(12) REFERENCES velmo_ger.objeto_custo,
  quantidade                   numeric(15,3),
  despesa_valor                numeric(15,2) NOT NULL DEFAULT 0,
  id_objeto_custo_item_entrada numeric(12) REFERENCES velmo_mat.objeto_custo_item_entrada ON DELETE SET NULL
);
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_fornecedor ON velmo_fis.cte_viagem_despesa (codigo_fornecedor)
  WHERE id_objeto_custo_item_entrada IS NULL;
CREATE INDEX IF NOT EXISTS cte_viagem_despesa_linha ON velmo_fis.cte_viagem_despesa (id_objeto_custo_item_entrada);

