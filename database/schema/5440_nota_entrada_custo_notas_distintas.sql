-- A note holds a few cost lines: the planner is told so, rather than guessing from a young table
-- with only a few notes that a note's lines are a third of the table and reading them all.
ALTER TABLE velmo_mat.nota_entrada_custo ALTER COLUMN sequencial_nota_entrada SET (n_distinct = -0.2);
