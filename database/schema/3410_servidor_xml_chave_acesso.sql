-- The company's XML server, where the supplier documents addressed to it are kept and
-- synchronised with the tax authority (DF-e distribution): its address, group and account. The
-- field delimiter of its answers is the document server's (edoc_delimitador).
ALTER TABLE velmo_nfe.parametros
  ADD COLUMN IF NOT EXISTS xml_host    varchar(200),
  ADD COLUMN IF NOT EXISTS xml_porta   numeric(5),
  ADD COLUMN IF NOT EXISTS xml_grupo   varchar(60),
  ADD COLUMN IF NOT EXISTS xml_usuario varchar(60),
  ADD COLUMN IF NOT EXISTS xml_senha   varchar(100);

INSERT INTO velmo.coluna_secreta (esquema, tabela, coluna, o_que)
VALUES ('velmo_nfe', 'parametros', 'xml_senha', 'senha do servidor de XML')
ON CONFLICT (esquema, tabela, coluna) DO NOTHING;
CALL velmo.concede_leitura_do_filtro();
