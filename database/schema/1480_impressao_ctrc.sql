-- The print routine a company uses for its freight bills instead of the built-in form; empty: the form.
ALTER TABLE velmo.config_velmo ADD COLUMN IF NOT EXISTS imprime_ctrc varchar(100);
