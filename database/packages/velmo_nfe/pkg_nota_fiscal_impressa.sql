-- A note printed on its pre-printed form: for the companies that issue no NF-e the printed
-- state "A" is the issued state. Run in the caller's transaction; the caller commits.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__setar_nota_impressa(p_id_nota_fiscal numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = p_id_nota_fiscal;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'NOTA_IMPRESSA_NAO_ENCONTRADA: %', p_id_nota_fiscal;
  END IF;
END $$;
