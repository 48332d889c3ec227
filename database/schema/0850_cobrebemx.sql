-- The slip COM route: the bank's own receipt template and the finance parameters' image folder
-- (bar-code images and the beneficiary's banner).
ALTER TABLE velmo_fin.banco ADD COLUMN IF NOT EXISTS html_boleto_cobrebemx text;
ALTER TABLE velmo_fin.parametros ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx varchar(260);
