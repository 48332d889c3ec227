-- The conference page of a purchase note: the console occurrence's own state, the direction of a
-- reception's stock adjustment, and the payables as the protocol and other readers see them.
ALTER TABLE velmo_mat.nota_entrada_ocorrencia
  -- "P" pending, "A" awaiting approval, "R" resolved.
  ADD COLUMN IF NOT EXISTS situacao varchar(1) NOT NULL DEFAULT 'P';
ALTER TABLE velmo_mat.conta_corrente_estoque_ajuste
  -- "E" into stock (taken from the received), "S" out of it (added back).
  ADD COLUMN IF NOT EXISTS operacao                varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_item_entrada numeric(12);

CREATE OR REPLACE VIEW velmo_fin.v_titulo_pagar AS SELECT t.* FROM velmo_fin.titulo_pagar t;

ALTER TABLE velmo_mat.fornecedor
  -- The supplier's seller, printed on the payment protocol.
  ADD COLUMN IF NOT EXISTS nome_vendedor varchar(60);
