-- The freight tab of the purchase-note list finds the note of each CT-e by its access key alone,
-- whatever the company.
CREATE INDEX IF NOT EXISTS nota_entrada_chave_acesso ON velmo_mat.nota_entrada (chave_acesso);
