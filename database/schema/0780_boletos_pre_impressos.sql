-- The pre-printed slips: the cooperative whose forms carry the title's remarks, and the remark
-- text those forms print.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS codigo_cooperativa numeric(10);

ALTER TABLE velmo_fin.titulo_receber_observacao
  ADD COLUMN IF NOT EXISTS observacao2 varchar(2000);
