-- The error package: the user's wording of a database error or of a package message.

-- The message of the first known key found in the error text; the text itself otherwise.
-- Called once per statement: PL/pgSQL keeps its plan for the session.
CREATE OR REPLACE FUNCTION velmo.pkg_erro__mensagem_erro(p_texto varchar) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE(
    (SELECT m.mensagem FROM velmo.mensagem_erro m
      WHERE strpos(lower(p_texto), lower(m.chave)) > 0
      ORDER BY length(m.chave) DESC, m.chave LIMIT 1),
    p_texto);
END $$;

-- The message of a known package text; blank when the package does not know it.
CREATE OR REPLACE FUNCTION velmo.pkg_erro__mensagem_pkg(p_texto varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT m.mensagem FROM velmo.mensagem_erro m
      WHERE strpos(lower(p_texto), lower(m.chave)) > 0
      ORDER BY length(m.chave) DESC, m.chave LIMIT 1),
    ' ')
$$;
