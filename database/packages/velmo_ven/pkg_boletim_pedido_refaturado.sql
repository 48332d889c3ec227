-- The re-billing of a return bulletin on the database: the bulletin-order-load relation, the
-- order put on its load, the deletion of a re-billing order and the undo of a re-billing that failed.

-- The relation of a bulletin, a load and an order, written once.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_boletim_pedido_refaturado__relaciona(
  p_sequencial_romaneio numeric, p_sequencial_pedido numeric, p_id_boletim numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  UPDATE velmo_ven.boletim_pedido_refaturado SET sequencial_pedido = p_sequencial_pedido
   WHERE id_boletim_ocorrencia_dev = p_id_boletim AND sequencial_romaneio = p_sequencial_romaneio
     AND sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    INSERT INTO velmo_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido)
    VALUES (nextval('velmo_ven.sq_boletim_pedido_refaturado'), p_id_boletim, p_sequencial_romaneio, p_sequencial_pedido);
  END IF;
END $$;

-- The order closed and put on the load.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_boletim_pedido_refaturado__liga_romaneio(
  p_sequencial_pedido numeric, p_sequencial_romaneio numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  UPDATE velmo_ven.pedido SET fechado = 1 WHERE sequencial_pedido = p_sequencial_pedido;
  UPDATE velmo_ven.pedido SET ordem_carregamento = 0, sequencial_romaneio = p_sequencial_romaneio
   WHERE sequencial_pedido = p_sequencial_pedido;
END $$;

-- Deletes a re-billing order with its relations and items, and the re-billing loads it was on
-- that no other order or relation holds any more (a load something else still refers to stays).
CREATE OR REPLACE FUNCTION velmo_ven.pkg_boletim_pedido_refaturado__exclui_pedido(p_sequencial_pedido numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_romaneios numeric[];
  v_romaneio numeric;
BEGIN
  SELECT array_agg(DISTINCT sequencial_romaneio) INTO v_romaneios
    FROM velmo_ven.boletim_pedido_refaturado
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio IS NOT NULL;
  DELETE FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = p_sequencial_pedido;
  DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = p_sequencial_pedido;
  DELETE FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido;
  FOREACH v_romaneio IN ARRAY COALESCE(v_romaneios, '{}') LOOP
    CONTINUE WHEN EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_romaneio = v_romaneio)
               OR EXISTS (SELECT 1 FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_romaneio = v_romaneio);
    BEGIN
      DELETE FROM velmo_ven.romaneio WHERE sequencial_romaneio = v_romaneio;
    EXCEPTION WHEN foreign_key_violation THEN
      NULL;
    END;
  END LOOP;
END $$;

-- Undoes a re-billing that failed. The bulletin is left pending again only when asked.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_boletim_pedido_refaturado__desfaz(
  p_sequencial_pedido numeric, p_id_boletim numeric, p_limpa_pendente numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  IF p_limpa_pendente = 1 THEN
    UPDATE velmo_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 0 WHERE id_boletim_ocorrencia_dev = p_id_boletim;
  END IF;
  UPDATE velmo_ven.item_pedido SET expedido = 0, quantidade_expedido = 0, quantidade_peso = 0 WHERE sequencial_pedido = p_sequencial_pedido;
  PERFORM velmo_ven.pkg_boletim_pedido_refaturado__exclui_pedido(p_sequencial_pedido);
END $$;

-- What of a bulletin's product is still to be billed again: its returned quantity and weight
-- (lines destined to the customer or to nobody in particular) less the share already on the
-- bulletin's other re-billing orders, and the gross weight of the rest.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_boletim_pedido_refaturado__quantidaderefaturamento(
  p_id_boletim_ocorrencia numeric, p_sequencial_produto numeric, p_sequencial_pedido_refatura numeric,
  p_cliente_destino numeric,
  OUT p_quantidade_refaturar numeric, OUT p_peso_refaturar numeric, OUT p_qtde_peso_bruto_refatura numeric)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_quantidade numeric; v_peso numeric; v_parte numeric;
BEGIN
  SELECT COALESCE(sum(b.quantidade), 0), COALESCE(sum(b.peso), 0) INTO v_quantidade, v_peso
    FROM velmo_ven.boletim_ocorrencia_dev_item b
   WHERE b.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia AND b.sequencial_produto = p_sequencial_produto
     AND (p_cliente_destino IS NULL OR COALESCE(b.cliente_destino_refaturamento, p_cliente_destino) = p_cliente_destino);
  SELECT COALESCE(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade / NULLIF(v_peso, 0)
                           ELSE i.quantidade / NULLIF(v_quantidade, 0) END), 0) INTO v_parte
    FROM velmo_ven.boletim_pedido_refaturado r
    JOIN velmo_ven.item_pedido i ON i.sequencial_pedido = r.sequencial_pedido
   WHERE r.id_boletim_ocorrencia_dev = p_id_boletim_ocorrencia AND i.sequencial_produto = p_sequencial_produto
     AND r.sequencial_pedido <> COALESCE(p_sequencial_pedido_refatura, 0);
  v_parte := LEAST(GREATEST(v_parte, 0), 1);
  p_quantidade_refaturar := round(v_quantidade * (1 - v_parte), 3);
  p_peso_refaturar := round(v_peso * (1 - v_parte), 3);
  p_qtde_peso_bruto_refatura := velmo_ven.peso_bruto_produto(p_sequencial_produto, p_peso_refaturar, 0, p_quantidade_refaturar);
END $$;
