-- The observations of a purchase note's items appended to the observation of each of the note's
-- payables; one already there is not repeated, so a second run changes nothing.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_pagar__concatena_itens_obs_titulo(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  item record;
BEGIN
  FOR item IN
    SELECT DISTINCT trim(i.observacao) AS texto
      FROM velmo_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = sequencial_nota AND trim(COALESCE(i.observacao, '')) <> ''
     ORDER BY 1
  LOOP
    UPDATE velmo_fin.titulo_pagar t
       SET observacao = left(concat_ws(' ', NULLIF(trim(t.observacao), ''), item.texto), 1024)
     WHERE t.id_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM velmo_mat.vencimentos_nota v
                                  WHERE v.sequencial_nota_entrada = sequencial_nota)
       AND position(item.texto IN COALESCE(t.observacao, '')) = 0;
  END LOOP;
END $$;

-- The observations of a purchase note's items taken out of the observations of the note's
-- payables again (a reopened note), as a copy made by the replication, for this transaction only.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_pagar__apagar_itens_obs_titulo(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  item record;
  anterior text := COALESCE(current_setting('velmo.modo_replicacao', true), '0');
BEGIN
  PERFORM set_config('velmo.modo_replicacao', '1', true);
  FOR item IN
    SELECT DISTINCT trim(i.observacao) AS texto
      FROM velmo_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = sequencial_nota AND trim(COALESCE(i.observacao, '')) <> ''
  LOOP
    UPDATE velmo_fin.titulo_pagar t
       SET observacao = NULLIF(trim(regexp_replace(replace(t.observacao, item.texto, ''), '\s{2,}', ' ', 'g')), '')
     WHERE t.id_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM velmo_mat.vencimentos_nota v
                                  WHERE v.sequencial_nota_entrada = sequencial_nota)
       AND position(item.texto IN COALESCE(t.observacao, '')) > 0;
  END LOOP;
  PERFORM set_config('velmo.modo_replicacao', anterior, true);
END $$;
