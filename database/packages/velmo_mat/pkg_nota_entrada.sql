-- The validation of a purchase note: the note's divergences in velmo_mat.nota_entrada_divergencia,
-- recorded by the purchase console, the physical reception and the imports, are brought up to date
-- for the note screen, which turns the unresolved ones into the note's state. A divergence whose
-- console occurrence items were all accepted is resolved.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada__validar_nota(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = sequencial_nota) THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', sequencial_nota;
  END IF;
  UPDATE velmo_mat.nota_entrada_divergencia d
     SET situacao = 'R'
   WHERE d.sequencial_nota_entrada = sequencial_nota
     AND d.situacao <> 'R'
     AND EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_ocorr_item i
                  WHERE i.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia)
     AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_ocorr_item i
                      WHERE i.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia AND i.situacao <> 'A');
END $$;

-- The item observations appended to the note's payables, as a copy made by the replication: the
-- mode is switched for this transaction only, so an error can never leave the session in it.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada__concatena_obs_titulos(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  anterior text := COALESCE(current_setting('velmo.modo_replicacao', true), '0');
BEGIN
  PERFORM set_config('velmo.modo_replicacao', '1', true);
  CALL velmo_fin.pkg_titulo_pagar__concatena_itens_obs_titulo(sequencial_nota);
  PERFORM set_config('velmo.modo_replicacao', anterior, true);
END $$;
