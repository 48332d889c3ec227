-- A ledger account can be put out of use; a purchase note's cost line only takes one in use.
ALTER TABLE velmo_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS ativa numeric(1) NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1));
