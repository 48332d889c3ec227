-- What a redelivery keeps for the order's history: the bulletin's reason and note, and the
-- control row's bulletin, redelivery load, user and date.
ALTER TABLE velmo_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric(12) REFERENCES velmo_ven.motivo_devolucao_venda,
  ADD COLUMN IF NOT EXISTS observacao                    varchar(500);
ALTER TABLE velmo_ven.controle_pedido_entregas
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev     numeric(12) REFERENCES velmo_ven.boletim_ocorrencia_dev,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_reentrega numeric(12) REFERENCES velmo_ven.romaneio,
  ADD COLUMN IF NOT EXISTS usuario                       varchar(30),
  ADD COLUMN IF NOT EXISTS data                          timestamp(0);
