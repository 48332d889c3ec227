-- The item screen of a purchase note: whether purchases are typed by grid (the material edit of
-- an existing item then stays locked).
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS compra_grade numeric(1);
