-- What the fiscal kit signed and sends (NF-e, NFC-e, CT-e, MDF-e), by access key, kept before it
-- is sent: the authorised XML (the document with the authority's protocol) is built from it
-- whenever a protocol comes back, in the session that sent it or in a later one.
CREATE TABLE velmo_nfe.documento_assinado (
  chave_acesso  varchar(44) PRIMARY KEY CHECK (chave_acesso ~ '^[0-9]{44}$'),
  xml           text NOT NULL,
  data_gravacao timestamp(0) NOT NULL DEFAULT velmo.sysdate()
);
