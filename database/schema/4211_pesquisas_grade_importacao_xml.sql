-- What the import grid's lookups and checks read: the consumption accounts a material group
-- allows (one commitment, the commitments it lists, or every one), and the destination states in
-- which an entry category takes freight from outside the state as an entry of the own state.
ALTER TABLE velmo_mat.grupo
  ADD COLUMN IF NOT EXISTS permite_todas_contas_consumo numeric(1) NOT NULL DEFAULT 0 CHECK (permite_todas_contas_consumo IN (0, 1)),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(12) REFERENCES velmo_ger.empenho;

-- The consumption commitments a group lists are velmo_mat.grupo_objeto_empenho (4060).

CREATE TABLE IF NOT EXISTS velmo_mat.categoria_excecao_uf_cfop (
  sequencial_categoria_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada ON DELETE CASCADE,
  uf                           varchar(2)  NOT NULL,
  PRIMARY KEY (sequencial_categoria_entrada, uf)
);
