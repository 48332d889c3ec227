-- What the return detail reads: the remittance and return files an instruction went out and came
-- back in, the user who created the instruction, the user and commission kind of a current-account
-- row of the agent, and the return reason and type of an order item.
CREATE TABLE IF NOT EXISTS velmo_fin.remessa (
  sequencial_remessa numeric(12) PRIMARY KEY,
  numero_remessa     numeric(12),
  data_remessa       timestamp(0)
);
CREATE TABLE IF NOT EXISTS velmo_fin.retorno (
  sequencial_retorno numeric(12) PRIMARY KEY,
  data_retorno       timestamp(0)
);
ALTER TABLE velmo_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS usuario_criacao    varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_remessa numeric(12) REFERENCES velmo_fin.remessa,
  ADD COLUMN IF NOT EXISTS sequencial_retorno numeric(12) REFERENCES velmo_fin.retorno;

-- A commission kind credits ("C") or debits ("D") the agent.
ALTER TABLE velmo_fin.especie_comissao
  ADD COLUMN IF NOT EXISTS operacao varchar(1) CHECK (operacao IN ('C', 'D'));
ALTER TABLE velmo_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS usuario varchar(60);

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao numeric(12) REFERENCES velmo_ven.motivo_devolucao_venda,
  ADD COLUMN IF NOT EXISTS tipo_devolucao          varchar(1) CHECK (tipo_devolucao IN ('D', 'B', 'Q', 'R'));
