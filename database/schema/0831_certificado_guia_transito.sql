-- The sanitary certificate and the transit guide of a note: the
-- routines the installation prints them with, the company's defaults for the print screen, and
-- the product's certificate text and whether it is edible.
-- (The note's service items are the table of the indirect export's migration.)

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS imprime_certificado_inspecao varchar(80),
  ADD COLUMN IF NOT EXISTS imprime_guia_transito        varchar(80);
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric(1),
  ADD COLUMN IF NOT EXISTS serie_certificado         numeric(3),
  ADD COLUMN IF NOT EXISTS graus_certificado         numeric(4),
  ADD COLUMN IF NOT EXISTS vias_certificado          numeric(2),
  ADD COLUMN IF NOT EXISTS informar_numero_sif       numeric(1);
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_certificado varchar(120),
  ADD COLUMN IF NOT EXISTS comestivel            numeric(1);
