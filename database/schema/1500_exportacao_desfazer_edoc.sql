-- The XML export, the e-mail of notes, the undo of a load's billing and the observations of the
-- in-process e-document panel.
--
-- The values the NFS-e XML export sends to the document server: the municipal registration
-- numbers (first and last) and the city name the server knows the company's notes by.
ALTER TABLE velmo_nfe.parametros
  ADD COLUMN IF NOT EXISTS nfse_exporta_numero_inicial varchar(20),
  ADD COLUMN IF NOT EXISTS nfse_exporta_numero_final   varchar(20),
  ADD COLUMN IF NOT EXISTS nfse_exporta_nome_cidade    varchar(100),
  ADD COLUMN IF NOT EXISTS servidor_smtp    varchar(100),
  ADD COLUMN IF NOT EXISTS email_remetente  varchar(200),
  ADD COLUMN IF NOT EXISTS porta_smtp       numeric(5),
  ADD COLUMN IF NOT EXISTS usuario_aut_smtp varchar(200),
  ADD COLUMN IF NOT EXISTS senha_email      varchar(100);

-- The free observation of a manifest, edited before it is sent.
ALTER TABLE velmo_fis.mdfe ADD COLUMN IF NOT EXISTS informacao_complementar varchar(5000);

-- The retained ICMS-ST control rows: an outgoing note's rows outlive the note that the undo of a
-- billing deletes, until they are given back and deleted (re-delivery orders keep theirs); the
-- material is the entry item's own code.
ALTER TABLE velmo_ven.controle_icmsst_retido
  DROP CONSTRAINT IF EXISTS controle_icmsst_retido_sequencial_nota_saida_fkey,
  ALTER COLUMN codigo_material TYPE varchar(20) USING CAST(codigo_material AS varchar(20));
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_controle_icmsst_retido;
ALTER TABLE velmo_ven.controle_icmsst_retido
  ALTER COLUMN id_controle_icmsst_retido SET DEFAULT nextval('velmo_ven.sq_controle_icmsst_retido');
