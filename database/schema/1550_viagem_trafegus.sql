-- The coordinates a Trafegus trip carries for its origin and each delivery place, as the
-- customer and delivery-place records keep them.
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);

ALTER TABLE velmo_fin.local_entrega
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);

-- A trip's CT-e are found from each of its notes: by the note's trip order, or by the trip for a
-- CT-e that names no order.
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_do_cte ON velmo_fis.cte (id_cte_viagem_pedido);
