-- The closings of purchase commission ("CG") and purchase freight ("FG") of an entity that a
-- purchase note settles, and the day the closing process started.
ALTER TABLE velmo_ven.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS tipo                           varchar(2),
  ADD COLUMN IF NOT EXISTS sequencial_especie_comissao    numeric(12) REFERENCES velmo_fin.especie_comissao,
  -- the payable the closing generated itself; such a closing is not settled by a note
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar        numeric(12),
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0),
  ADD COLUMN IF NOT EXISTS id_historico_comissao_entidade numeric(12),
  -- "E": entered by hand, without a commission history
  ADD COLUMN IF NOT EXISTS origem                         varchar(1);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_tipo ON velmo_ven.conta_corrente_entidade (id_entidade, tipo);

-- 1: the closings of this species generate their own payable.
ALTER TABLE velmo_fin.especie_comissao
  ADD COLUMN IF NOT EXISTS gerar_titulo numeric(1) NOT NULL DEFAULT 0 CHECK (gerar_titulo IN (0, 1));

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS ini_fechamento_comissao_compra timestamp(0);

-- One closing is settled by one note: a second open note is refused even when two stations link it at once.
CREATE UNIQUE INDEX IF NOT EXISTS nota_entrada_conta_corrente_entidade ON velmo_mat.nota_entrada (id_conta_corrente_entidade)
  WHERE id_conta_corrente_entidade IS NOT NULL AND COALESCE(situacao, 'A') <> 'C';
