-- The emission form chosen in the e-document panel, written on each note before it is sent: the
-- contingency motive and the moment the note entered contingency (the layout's xJust and dhCont);
-- and the retained ICMS-ST control rows that the undo of a load's billing reads.
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS justificativa_contingencia varchar(256),
  ADD COLUMN IF NOT EXISTS data_contingencia          timestamp(0);

CREATE TABLE IF NOT EXISTS velmo_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric(12) PRIMARY KEY,
  sequencial_nota_saida     numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  sequencial_nota_entrada   numeric(12) NOT NULL,
  codigo_material           numeric(12) NOT NULL,
  unidades_utilizadas       numeric(15, 4) NOT NULL DEFAULT 0,
  unidades_disponiveis      numeric(15, 4) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_saida ON velmo_ven.controle_icmsst_retido (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_entrada ON velmo_ven.controle_icmsst_retido (sequencial_nota_entrada, codigo_material);
