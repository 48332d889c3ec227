-- Routines of the coupon send through the document server.

-- The clerk's description of a coupon's situation letter; an unknown word is its own description.
CREATE OR REPLACE FUNCTION velmo_pdv.descricao_situacao(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT velmo_nfe.descricao_situacao(p_situacao)
$$;

-- A typing coupon's emission date becomes today while it lies in the current month and the
-- coupon is not authorised.
CREATE OR REPLACE FUNCTION velmo_pdv.atualizar_data_emissao_cupom(p_id_cupom numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE velmo_pdv.cupom
     SET data_emissao = CAST(velmo.sysdate() AS timestamp(0))
   WHERE id_cupom = p_id_cupom
     AND date_trunc('month', data_emissao) = date_trunc('month', velmo.sysdate())
     AND data_autorizacao IS NULL
$$;

-- The cancellation fields of a coupon; its receipts become not sent when an active payment form
-- has the tax authority's code 05.
CREATE OR REPLACE FUNCTION velmo_pdv.setar_cupom_cancelado(p_data varchar, p_motivo varchar, p_usuario varchar,
                                                           p_id_cupom numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_pdv.cupom
     SET situacao = 'C', cancelamento_data = to_timestamp(p_data, 'DD/MM/YYYY HH24:MI:SS'),
         cancelamento_motivo = p_motivo, cancelamento_user = p_usuario, situacao_ws_offline = 'P'
   WHERE id_cupom = p_id_cupom;
  IF EXISTS (SELECT 1 FROM velmo_pdv.forma_pagamento WHERE ativo = 1 AND codigo_forma_pgto_sefaz = '05') THEN
    UPDATE velmo_pdv.cupom_recebimento SET recebimento_enviado = 0 WHERE id_cupom = p_id_cupom;
  END IF;
END
$$;
