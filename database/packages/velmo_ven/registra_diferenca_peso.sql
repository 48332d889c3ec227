-- The weight difference found for a truck weighing, on every load of that weighing whose
-- weight was not released yet; a new difference clears any earlier release data. The caller
-- commits (the difference stays even when the billing stops afterwards).
CREATE OR REPLACE PROCEDURE velmo_ven.registra_diferenca_peso(p_diferenca numeric, p_id_pesagem numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.romaneio
     SET diferenca_peso = p_diferenca,
         usuario_liberacao_peso = NULL,
         data_liberacao_peso = NULL,
         justificativa_liberacao_peso = NULL
   WHERE id_pesagem = p_id_pesagem
     AND data_liberacao_peso IS NULL;
END $$;
