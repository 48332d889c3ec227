-- The rural property an entry note was booked for: a return printed on the Dastrova forms is
-- addressed to it.
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(12) REFERENCES velmo_coop.propriedade_rural;
