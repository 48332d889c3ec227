-- The company's billing mail password is stored enciphered (the text cipher with the
-- installation's key: two hex digits per character plus two), never in the clear; the column
-- takes the enciphered form of a password of up to 124 characters.
ALTER TABLE velmo_fis.empresa
  ALTER COLUMN senha_faturamento TYPE varchar(250);
COMMENT ON COLUMN velmo_fis.empresa.senha_faturamento IS
  'Enciphered with CriptografaTexto (mode E, the installation key VELMO_CHAVE_CRIPTOGRAFIA, no own key)';
