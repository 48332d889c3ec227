-- The outcomes of an NF-e sent by the e-document panel that are the database's own work. Neither
-- commits: the panel does.

-- The authority denied the note: it is "G" (its number is used up; it is neither typed again nor
-- cancelled). An unknown note is refused.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__denegar_nfe_facade(p_id_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota Fiscal % não localizada.', p_id_nota;
  END IF;
END $$;

-- The check of a note's carrier before it is sent. The company rules it stands for have no register
-- in this database yet, so it only refuses a note that does not exist.
CREATE OR REPLACE PROCEDURE velmo_nfe.pkg_nota_fiscal__validaregratransportadora(p_id_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = p_id_nota) THEN
    RAISE EXCEPTION 'Nota Fiscal % não localizada.', p_id_nota;
  END IF;
END $$;
