-- What the card checkout client writes of the service's answers, each in one call.

-- A link created (or read): on the order and as a pre-authorisation row valid until the link
-- expires (360 hours when the service gives no date); the customer's notification queued.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_cielo_checkout__grava_retorno_link(p_sequencial_pedido numeric, p_id_link varchar,
    p_url_link varchar, p_valor numeric, p_vigencia timestamp) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.pedido SET id_link = p_id_link, url_link = p_url_link, situacao = 'E', cartao_situacao = 'P',
         data_alteracao = velmo.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, vigencia_autorizacao, valor,
         status, link_preautorizacao)
  VALUES (p_sequencial_pedido, 'A', velmo.sysdate(), velmo.sysdate(), COALESCE(p_vigencia, velmo.sysdate() + interval '360 hours'),
          p_valor, 1, p_url_link);
  PERFORM velmo_ven.pkg_pedido__inserir_notificacao_link_pgto(p_sequencial_pedido);
END $$;

-- A link deleted: the order keeps no link and its card state is cancelled.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_cielo_checkout__grava_exclusao_link(p_sequencial_pedido numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.pedido SET id_link = NULL, url_link = NULL, cartao_situacao = 'C', data_alteracao = velmo.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, status)
  VALUES (p_sequencial_pedido, 'C', velmo.sysdate(), velmo.sysdate(), 5);
END $$;

-- A payment of the link: the order's states and the checkout's order number, and the event.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_cielo_checkout__grava_retorno_pagamento(p_sequencial_pedido numeric, p_order_number varchar,
    p_situacao varchar, p_cartao varchar, p_operacao varchar, p_data_evento timestamp, p_valor numeric, p_status integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM velmo.pkg_rpl__enable_replication_mode();
  UPDATE velmo_ven.pedido SET order_number_link = COALESCE(NULLIF(p_order_number, ''), order_number_link), situacao = p_situacao,
         cartao_situacao = p_cartao, data_alteracao = velmo.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, vigencia_autorizacao, valor, status)
  VALUES (p_sequencial_pedido, p_operacao, velmo.sysdate(), COALESCE(p_data_evento, velmo.sysdate()), velmo.sysdate() + interval '360 hours',
          p_valor, p_status);
  PERFORM velmo.pkg_rpl__disable_replication_mode();
END $$;

-- A payment read by the checkout's order number: the order's card state when it changed, and the
-- event with the card's brand and authorisation code.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_cielo_checkout__grava_retorno_consulta(p_sequencial_pedido numeric, p_cartao varchar,
    p_operacao varchar, p_data_evento timestamp, p_vigencia timestamp, p_valor numeric, p_status integer, p_bandeira varchar,
    p_codigo_autorizacao varchar) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.pedido SET cartao_situacao = p_cartao, data_alteracao = velmo.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido AND cartao_situacao IS DISTINCT FROM p_cartao;
  INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, vigencia_autorizacao, valor, status,
         bandeira, codigo_autorizacao)
  VALUES (p_sequencial_pedido, p_operacao, velmo.sysdate(), COALESCE(p_data_evento, velmo.sysdate()), p_vigencia, p_valor, p_status,
          p_bandeira, p_codigo_autorizacao);
END $$;

-- A captured or voided transaction: the order's card state and the event.
DROP FUNCTION IF EXISTS velmo_ven.pkg_cielo_checkout__grava_cancelamento(numeric, numeric, integer);
CREATE OR REPLACE FUNCTION velmo_ven.pkg_cielo_checkout__grava_retorno_transacao(p_sequencial_pedido numeric, p_cartao varchar,
    p_operacao varchar, p_valor numeric, p_status integer) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.pedido SET cartao_situacao = p_cartao, data_alteracao = velmo.sysdate() WHERE sequencial_pedido = p_sequencial_pedido;
  INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, data_evento, valor, status)
  VALUES (p_sequencial_pedido, p_operacao, velmo.sysdate(), velmo.sysdate(), p_valor, p_status);
END $$;
