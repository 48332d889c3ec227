-- An asset code is unique: where the cost distribution's plain index of the code came first, the
-- unique one of the asset register could not take its name.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM pg_index x JOIN pg_class c ON c.oid = x.indexrelid JOIN pg_namespace n ON n.oid = c.relnamespace
              WHERE n.nspname = 'velmo_fis' AND c.relname = 'bem_codigo_bem' AND NOT x.indisunique) THEN
    DROP INDEX velmo_fis.bem_codigo_bem;
  END IF;
END $$;
CREATE UNIQUE INDEX IF NOT EXISTS bem_codigo_bem ON velmo_fis.bem (codigo_bem);
