-- The re-billing of a return bulletin on the database: the bulletin-order-load relation, the
-- order put on its load, and the undo of a re-billing that failed.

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

-- Removes a re-billing order with its items and relations. The bulletin is left pending again
-- only when asked.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_boletim_pedido_refaturado__desfaz(
  p_sequencial_pedido numeric, p_id_boletim numeric, p_limpa_pendente numeric)
RETURNS void LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  IF p_limpa_pendente = 1 THEN
    UPDATE velmo_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 0 WHERE id_boletim_ocorrencia_dev = p_id_boletim;
  END IF;
  DELETE FROM velmo_ven.boletim_pedido_refaturado WHERE sequencial_pedido = p_sequencial_pedido;
  UPDATE velmo_ven.item_pedido SET expedido = 0, quantidade_expedido = 0, quantidade_peso = 0 WHERE sequencial_pedido = p_sequencial_pedido;
  DELETE FROM velmo_ven.item_pedido WHERE sequencial_pedido = p_sequencial_pedido;
  DELETE FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido;
END $$;
