-- A CPF written 999.999.999-99; other text as it stands.
CREATE OR REPLACE FUNCTION velmo.formata_cpf(p_cpf varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN length(regexp_replace(COALESCE(p_cpf, ''), '[^0-9]', '', 'g')) = 11 THEN velmo.formata_cnpj(p_cpf) ELSE p_cpf END
$$;
