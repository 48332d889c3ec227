-- The taxable unit of each note item, compared with its unit before the server prints the note.
ALTER TABLE velmo_nfe.item_nota
  ADD COLUMN IF NOT EXISTS unidade_tributavel varchar(6);
