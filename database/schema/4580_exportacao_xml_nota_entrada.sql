-- The folder under which the purchase notes' supplier XML files are exported, per company.
ALTER TABLE velmo_fis.parametro_livros ADD COLUMN IF NOT EXISTS caminho_base varchar(255);

-- The print routine of purchase notes, by its export name.
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS imprime_nota_entrada varchar(100);
