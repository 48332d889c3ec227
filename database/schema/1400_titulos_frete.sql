-- The notes and titles a freight bill generates: the company's freight-title defaults, the
-- configuration switch, and the bill's key on the purchase note and the titles it made, so that
-- undoing the bill finds exactly those.

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS objeto_custo_receber_frete   numeric(12),
  ADD COLUMN IF NOT EXISTS especie_cobranca_frete       numeric(12),
  ADD COLUMN IF NOT EXISTS empenho_receber_de_frete     numeric(12),
  ADD COLUMN IF NOT EXISTS empenho_receber_fe_frete     numeric(12),
  ADD COLUMN IF NOT EXISTS empenho_frete                numeric(12),
  ADD COLUMN IF NOT EXISTS gerar_receber_frete_terceiro numeric(1) NOT NULL DEFAULT 0 CHECK (gerar_receber_frete_terceiro IN (0, 1));

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS gerar_titulo_frete_ctrc numeric(1);

ALTER TABLE velmo_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS id_frete_ctrc numeric(12) REFERENCES velmo_pec.frete_ctrc;
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS id_frete_ctrc numeric(12) REFERENCES velmo_pec.frete_ctrc;
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS id_frete_ctrc numeric(12) REFERENCES velmo_pec.frete_ctrc;
CREATE INDEX IF NOT EXISTS titulo_pagar_frete_ctrc ON velmo_fin.titulo_pagar (id_frete_ctrc);
CREATE INDEX IF NOT EXISTS titulo_receber_frete_ctrc ON velmo_fin.titulo_receber (id_frete_ctrc);
CREATE INDEX IF NOT EXISTS nota_entrada_frete_ctrc ON velmo_mat.nota_entrada (id_frete_ctrc);

-- Purchase notes made by the database; typed ones keep their own keys below this range.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada START 50000000;
