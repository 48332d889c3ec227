-- The coordinates a Trafegus trip carries for its origin and each delivery place, as the
-- customer and delivery-place records keep them.
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);
