-- The ICMS regime of decree 49.113 on ICMS groups and customers: a group's observation marked 1
-- prints only for customers under the regime. Every statement can run again on a migrated
-- database and changes nothing then.
ALTER TABLE velmo_ven.grupo_icms
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) NOT NULL DEFAULT 0;
