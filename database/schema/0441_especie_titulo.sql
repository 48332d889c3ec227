-- Title species (the kind of document a receivable title is), and what a collection species
-- gives the titles made with it: their title species and commitment.
CREATE TABLE IF NOT EXISTS velmo_fin.especie_titulo (
  sequencial_especie_titulo numeric(12) PRIMARY KEY,
  codigo_especie            varchar(5) NOT NULL,
  descricao                 varchar(60)
);
ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(12) REFERENCES velmo_fin.especie_titulo,
  ADD COLUMN IF NOT EXISTS codigo_empenho            numeric(12);
ALTER TABLE velmo_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(12) REFERENCES velmo_fin.especie_titulo,
  ADD COLUMN IF NOT EXISTS codigo_especie            varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_empenho            numeric(12);
