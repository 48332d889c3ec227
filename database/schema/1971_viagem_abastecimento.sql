-- Fuel supply orders of a trip, and the trip's drivers, issuer and vehicle.
ALTER TABLE velmo_fis.cte_viagem
  ADD COLUMN IF NOT EXISTS id_emitente    numeric(12) REFERENCES velmo_ven.entidade,
  ADD COLUMN IF NOT EXISTS codigo_veiculo numeric(12) REFERENCES velmo_fro.equipamento;

ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_material varchar(20) REFERENCES velmo_mat.material;

CREATE TABLE IF NOT EXISTS velmo_fis.cte_viagem_motorista (
  id_cte_viagem_motorista numeric(12) PRIMARY KEY,
  id_cte_viagem           numeric(12) NOT NULL REFERENCES velmo_fis.cte_viagem,
  codigo_funcionario      numeric(12) NOT NULL REFERENCES velmo_rh.funcionario
);
CREATE INDEX IF NOT EXISTS cte_viagem_motorista_viagem ON velmo_fis.cte_viagem_motorista (id_cte_viagem);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_viagem_abastecimento (
  codigo_ordem_abastecimento numeric(12) PRIMARY KEY,
  id_cte_viagem              numeric(12) NOT NULL REFERENCES velmo_fis.cte_viagem,
  codigo_fornecedor          numeric(12) REFERENCES velmo_mat.fornecedor,
  completar_tanque           numeric(1) NOT NULL DEFAULT 0 CHECK (completar_tanque IN (0, 1)),
  quantidade                 numeric(15,3),
  id_entidade_gerente        numeric(12) REFERENCES velmo_ven.entidade,
  data_cancelamento          timestamp(0),
  usuario_cancelamento       varchar(30),
  sequencial_nota_entrada    numeric(12) REFERENCES velmo_mat.nota_entrada
);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_viagem ON velmo_fis.cte_viagem_abastecimento (id_cte_viagem);
