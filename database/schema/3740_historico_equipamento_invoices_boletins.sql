-- The free-text history of the assets a purchase note's items were charged to.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_historico_nota_equipamento;
CREATE TABLE IF NOT EXISTS velmo_mat.historico_nota_equipamento (
  id_historico_nota_equipamento numeric(12) PRIMARY KEY,
  id_bem                        numeric(12) NOT NULL REFERENCES velmo_fis.bem,
  sequencial_nota_entrada       numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  observacoes                   varchar(512)
);
CREATE INDEX IF NOT EXISTS historico_nota_equipamento_nota ON velmo_mat.historico_nota_equipamento (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS objeto_custo_item_entrada_bem ON velmo_mat.objeto_custo_item_entrada (sequencial_nota_entrada, id_bem);

-- The note's amount split over export invoices: one line per invoice and note.
ALTER TABLE velmo_mat.nota_entrada_invoice
  ADD COLUMN IF NOT EXISTS valor numeric(15,2) CHECK (valor >= 0);
ALTER TABLE velmo_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5) REFERENCES velmo_fis.empresa;
ALTER TABLE velmo_ven.container
  -- "C": cancelled; its invoice is no longer offered to purchase notes.
  ADD COLUMN IF NOT EXISTS situacao varchar(1);
CREATE INDEX IF NOT EXISTS container_invoice ON velmo_ven.container (id_invoice);

-- The bulletin's own customer and date, and whether a purchase note holds it (0 free, 1 linked).
ALTER TABLE velmo_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS data           timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(12) REFERENCES velmo_fin.cliente,
  ADD COLUMN IF NOT EXISTS nota_entrada   numeric(1) NOT NULL DEFAULT 0 CHECK (nota_entrada IN (0, 1));
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_nota_entrada ON velmo_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);

-- The commission settlement a representative's purchase note is issued for.
ALTER TABLE velmo_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS id_historico_calculo_comissao numeric(12);
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS inicio_fechamento_comissao timestamp(0);
-- One settlement is paid by one note: a second open note is refused even when two stations link it at once.
CREATE UNIQUE INDEX IF NOT EXISTS nota_entrada_conta_corrente_agente ON velmo_mat.nota_entrada (id_conta_corrente_agente)
  WHERE id_conta_corrente_agente IS NOT NULL AND COALESCE(situacao, 'A') <> 'C';
