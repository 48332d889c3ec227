-- The documents of the CT-e of the in-process e-document panel.

-- Whether a CT-e has a freight letter. The letters' table belongs to the freight-letter module;
-- a database without it has no letters.
CREATE OR REPLACE FUNCTION velmo_fis.cte_possui_carta_frete(p_id_cte numeric) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF to_regclass('velmo_fis.cte_carta_frete') IS NULL THEN
    RETURN 0;
  END IF;
  RETURN (SELECT count(*) FROM velmo_fis.cte_carta_frete c WHERE c.id_cte = p_id_cte);
END;
$$;

-- The entry note of the freight letter of one CT-e, after its documents were printed. How the
-- letter's purchase note is made (category, supplier, values) is not settled yet: a CT-e without
-- a letter is left alone, and so, for now, is one with a letter.
CREATE OR REPLACE FUNCTION velmo_fis.pkg_cte__gerar_nota_entrada_carta_frete(p_id_cte numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_id_cte IS NULL OR velmo_fis.cte_possui_carta_frete(p_id_cte) = 0 THEN
    RETURN;
  END IF;
END;
$$;
