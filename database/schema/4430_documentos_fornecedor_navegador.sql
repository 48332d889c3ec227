-- The suppliers' documents the purchase-note browser lists: each row's own key, its distribution
-- sequence, whether the clerk hid it from the list, and where its XML came from ('A' the
-- distribution service, 'M' a file imported by hand); a stored XML knows its row and its kind.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdeconsultaretorno;
ALTER TABLE velmo_fis.mde_consultaretorno
  ADD COLUMN IF NOT EXISTS id_mdeconsultaretorno   numeric(12) NOT NULL DEFAULT nextval('velmo_fis.sq_mdeconsultaretorno'),
  ADD COLUMN IF NOT EXISTS id_mdeconsultarealizada numeric(12),
  ADD COLUMN IF NOT EXISTS nsu                     numeric(15),
  ADD COLUMN IF NOT EXISTS handle                  varchar(20),
  ADD COLUMN IF NOT EXISTS ignorar_importacao      numeric(1) NOT NULL DEFAULT 0 CHECK (ignorar_importacao IN (0, 1)),
  ADD COLUMN IF NOT EXISTS origem_xml              varchar(1) NOT NULL DEFAULT 'A' CHECK (origem_xml IN ('A', 'M'));
CREATE UNIQUE INDEX IF NOT EXISTS mde_consultaretorno_id ON velmo_fis.mde_consultaretorno (id_mdeconsultaretorno);

ALTER TABLE velmo_fis.mde_xmlnfe
  ADD COLUMN IF NOT EXISTS id_mdeconsultaretorno numeric(12),
  ADD COLUMN IF NOT EXISTS tipo_consulta         varchar(10);

-- The recipient's events by the letters the list reads too: CO, CC, DO, OR, and a CT-e's
-- disagreement X and its cancelling CX.
ALTER TABLE velmo_nfe.historico_manifesto DROP CONSTRAINT IF EXISTS historico_manifesto_evento_check;
ALTER TABLE velmo_nfe.historico_manifesto ALTER COLUMN evento TYPE varchar(2);
ALTER TABLE velmo_nfe.historico_manifesto ADD CONSTRAINT historico_manifesto_evento_check
  CHECK (evento IN ('1', '2', '3', '4', 'CO', 'CC', 'DO', 'OR', 'X', 'CX'));
