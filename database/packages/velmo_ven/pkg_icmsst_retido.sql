-- The retained ICMS-ST an outgoing note had consumed, given back: for each control row of the
-- note that has its entry item, the first control row of the same entry note and material that
-- belongs to another outgoing note gets as available the entry items' quantity less every unit
-- the other notes' rows used, when that is above zero. Nothing when the note's first such row
-- names no entry note. The caller commits (the undo, with the rest of the note's work).
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_icmsst_retido__restituir(p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
DECLARE
  c          record;
  v_id       numeric;
  v_entrada  numeric;
  v_usadas   numeric;
  v_primeira numeric;
BEGIN
  SELECT r.sequencial_nota_entrada INTO v_primeira
    FROM velmo_ven.controle_icmsst_retido r
   WHERE r.sequencial_nota_saida = p_sequencial_nota_saida
     AND EXISTS (SELECT 1 FROM velmo_mat.item_entrada i
                  WHERE i.sequencial_nota_entrada = r.sequencial_nota_entrada AND i.codigo_material = r.codigo_material)
   ORDER BY r.id_controle_icmsst_retido
   LIMIT 1;
  IF COALESCE(v_primeira, 0) <= 0 THEN
    RETURN;
  END IF;
  FOR c IN SELECT r.sequencial_nota_entrada, r.codigo_material
             FROM velmo_ven.controle_icmsst_retido r
            WHERE r.sequencial_nota_saida = p_sequencial_nota_saida
              AND EXISTS (SELECT 1 FROM velmo_mat.item_entrada i
                           WHERE i.sequencial_nota_entrada = r.sequencial_nota_entrada AND i.codigo_material = r.codigo_material)
            ORDER BY r.id_controle_icmsst_retido LOOP
    SELECT o.id_controle_icmsst_retido INTO v_id
      FROM velmo_ven.controle_icmsst_retido o
     WHERE o.sequencial_nota_entrada = c.sequencial_nota_entrada AND o.codigo_material = c.codigo_material
       AND o.sequencial_nota_saida <> p_sequencial_nota_saida
     ORDER BY o.id_controle_icmsst_retido
     LIMIT 1
       FOR UPDATE;
    CONTINUE WHEN v_id IS NULL;
    SELECT COALESCE(sum(i.quantidade), 0) INTO v_entrada
      FROM velmo_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = c.sequencial_nota_entrada AND i.codigo_material = c.codigo_material;
    SELECT COALESCE(sum(o.unidades_utilizadas), 0) INTO v_usadas
      FROM velmo_ven.controle_icmsst_retido o
     WHERE o.sequencial_nota_entrada = c.sequencial_nota_entrada AND o.codigo_material = c.codigo_material
       AND o.sequencial_nota_saida <> p_sequencial_nota_saida;
    IF v_entrada - v_usadas > 0 THEN
      UPDATE velmo_ven.controle_icmsst_retido SET unidades_disponiveis = v_entrada - v_usadas
       WHERE id_controle_icmsst_retido = v_id;
    END IF;
    v_id := NULL;
  END LOOP;
END $$;
