-- Whether a material may be bought: D released, B blocked (a blocked one is warned about when an
-- item of a purchase note is given it).
ALTER TABLE velmo_mat.material ADD COLUMN IF NOT EXISTS situacao varchar(1) NOT NULL DEFAULT 'D' CHECK (situacao IN ('D', 'B'));
