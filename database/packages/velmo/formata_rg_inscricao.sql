-- A state registration as the invoice forms print it, for the person type and state. The
-- registrations are stored as typed (with their state's dots and dashes), so the printed form
-- is the stored text without surrounding blanks.
CREATE OR REPLACE FUNCTION velmo.formata_rg_inscricao(p_inscricao varchar, p_tipo_pessoa varchar, p_uf varchar)
  RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(btrim(p_inscricao) AS varchar)
$$;
