-- A company's notes by their number: the save of a note's header looks for another note of the
-- same number, party, series and species, which without it read every note of the company.
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_numero ON velmo_mat.nota_entrada (codigo_empresa, (COALESCE(nota_entrada, 0)));
