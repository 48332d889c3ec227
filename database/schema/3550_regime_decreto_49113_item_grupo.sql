-- A group item's ICMS text marked 1 under the decree 49.113 regime prints only for customers
-- under it. Can run again on a migrated database and changes nothing then.
ALTER TABLE velmo_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) NOT NULL DEFAULT 0;
