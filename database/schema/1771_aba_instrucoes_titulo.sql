-- The title detail's instructions tab: which instructions need approval, an instruction's
-- approval and the financial goods return that generated it, and the users who may delete
-- instructions.
ALTER TABLE velmo_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS situacao_aprovacao        varchar(1),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(12) REFERENCES velmo_ven.boletim_ocorrencia_dev;
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_excluir_instrucoes numeric(1) NOT NULL DEFAULT 0;

-- Not 0: an approved instruction that needs approval can no longer be changed.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1) NOT NULL DEFAULT 0;

-- The creating user's name, filled by the database.
ALTER TABLE velmo_fin.instrucao_titulo
  ALTER COLUMN usuario_criacao SET DEFAULT upper(session_user);
