-- The occurrence that marks a payable advance as fully offset, per company.
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(12) REFERENCES velmo_fin.ocorrencia_pagar;
