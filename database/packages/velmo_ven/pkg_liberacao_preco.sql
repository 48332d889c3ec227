-- One row of the release spreadsheet: the release of the key (company, customer, representative,
-- table, condition, an empty condition matching 0) and product for exactly the period given is
-- updated, else one is inserted; a release of a wider period is left as it is. A released price
-- of 0 writes nothing. A chain release keeps no quantity. Gives the key of the release written,
-- null when nothing was. The caller commits.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_liberacao_preco__grava_planilha(
  p_codigo_empresa numeric, p_codigo_cliente numeric, p_codigo_representante numeric, p_seq_tabela_preco numeric,
  p_seq_condicao_pagamento numeric, p_seq_produto numeric, p_preco_anterior numeric, p_preco_liberado numeric,
  p_peso_minimo_liberacao numeric, p_data_inicial timestamp, p_data_final timestamp, p_comissao numeric,
  p_altera_comissao numeric, p_rede numeric, p_venda_liberada numeric, p_liberado_fora_alcada numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
  v_id   numeric;
  v_peso numeric := CASE WHEN COALESCE(p_rede, 0) = 1 THEN NULL ELSE p_peso_minimo_liberacao END;
BEGIN
  IF COALESCE(p_preco_liberado, 0) = 0 THEN
    RETURN NULL;
  END IF;
  WITH gravadas AS (
  UPDATE /*PRG #6575*/ velmo_ven.liberacao_preco l
     SET preco_anterior = p_preco_anterior, preco_liberado = p_preco_liberado, peso_minimo_liberacao = v_peso,
         data_vencimento = p_data_inicial, data_vencimento_final = p_data_final, comissao = p_comissao,
         altera_comissao = p_altera_comissao, rede = p_rede, venda_liberada = p_venda_liberada,
         liberado_preco_fora_alcada = p_liberado_fora_alcada
   WHERE l.sequencial_produto = p_seq_produto AND l.codigo_empresa = p_codigo_empresa
     AND l.codigo_representante = p_codigo_representante AND l.codigo_cliente = p_codigo_cliente
     AND l.sequencial_tabela_preco = p_seq_tabela_preco
     AND COALESCE(l.sequencial_condicao_pagamento, 0) = COALESCE(p_seq_condicao_pagamento, 0)
     AND date_trunc('day', l.data_vencimento) = date_trunc('day', p_data_inicial)
     AND date_trunc('day', COALESCE(l.data_vencimento_final, l.data_vencimento)) = date_trunc('day', p_data_final)
  RETURNING l.id_liberacao_preco)
  SELECT max(id_liberacao_preco) INTO v_id FROM gravadas;
  IF v_id IS NOT NULL THEN
    RETURN v_id;
  END IF;
  v_id := nextval('velmo_ven.sq_liberacao_preco');
  INSERT /*PRG #6575*/ INTO velmo_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,
         sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado,
         peso_minimo_liberacao, data_vencimento, data_vencimento_final, comissao, altera_comissao, rede, venda_liberada,
         liberado_preco_fora_alcada)
  VALUES (v_id, p_codigo_empresa, p_codigo_cliente, p_codigo_representante, p_seq_tabela_preco,
          NULLIF(p_seq_condicao_pagamento, 0), p_seq_produto, p_preco_anterior, p_preco_liberado, v_peso,
          date_trunc('day', p_data_inicial), date_trunc('day', p_data_final), p_comissao, p_altera_comissao, p_rede,
          p_venda_liberada, p_liberado_fora_alcada);
  RETURN v_id;
END;
$$;
