-- The note-of-supplies mode of the session (1 on, 0 off), read by the purchase-note rules. A
-- session setting, so switching it never ends the caller's transaction.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada__set_nota_suprimento(p_valor numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('velmo_mat.nota_suprimento', CAST(COALESCE(p_valor, 0) AS varchar), false);
END $$;
