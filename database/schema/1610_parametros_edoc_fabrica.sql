-- The e-document parameters the panel factory and the fiscal kit's set-up read: the kit's
-- server-address files, folders and certificate kind. The messenger keeps whatever text was
-- stored; only exactly 'M' picks the document server, so no check narrows it.
ALTER TABLE velmo_nfe.parametros
  ADD COLUMN IF NOT EXISTS arquivo_servidores_hom  varchar(500),
  ADD COLUMN IF NOT EXISTS arquivo_servidores_prod varchar(500),
  ADD COLUMN IF NOT EXISTS diretorio_esquemas      varchar(500),
  ADD COLUMN IF NOT EXISTS diretorio_templates     varchar(500),
  ADD COLUMN IF NOT EXISTS diretorio_log           varchar(500),
  ADD COLUMN IF NOT EXISTS diretorio_xml_dest      varchar(500),
  ADD COLUMN IF NOT EXISTS tipo_certificado        varchar(20);

ALTER TABLE velmo_nfe.parametros DROP CONSTRAINT IF EXISTS parametros_mensageiro_check;
ALTER TABLE velmo_nfe.parametros ALTER COLUMN mensageiro TYPE varchar(10);
