-- The complementary ("C") or substitute ("S") title of a receivable title.
--
-- gera_titulo_complementar: one new open title, a copy of the source with the number, ledger
-- account, collection species, bank, bank account and due date given, issued today, without a
-- bank number, slip link or settlement, worth the source's open value ("VA") or its updated value
-- ("VT") today; recorded as the destination of a new conversion whose origin is the source. The
-- source itself is left as it is. Raises when the source is missing or settled, or when the value
-- is not above zero. No commit of its own.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_receber__gera_titulo_complementar(
    p_titulo numeric, p_numero_titulo varchar, p_codigo_empenho numeric, p_id_especie_cobranca numeric,
    p_codigo_banco numeric, p_sequencial_conta_corrente numeric, p_data_vencimento timestamp,
    p_origem_processo varchar, p_tipo_valor varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_origem  velmo_fin.titulo_receber%ROWTYPE;
  v_valor   numeric;
  v_novo    numeric;
  v_conv    numeric;
BEGIN
  SELECT * INTO v_origem FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = p_titulo FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título % não encontrado.', p_titulo;
  END IF;
  IF v_origem.data_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'O título % já está baixado.', p_titulo;
  END IF;
  IF COALESCE(p_origem_processo, '') NOT IN ('C', 'S') THEN
    RAISE EXCEPTION 'Origem do processo inválida: %.', p_origem_processo;
  END IF;
  v_valor := CASE WHEN p_tipo_valor = 'VA'
                  THEN velmo_fin.pkg_titulo_receber__valor_aberto(p_titulo, velmo.sysdate())
                  ELSE velmo_fin.pkg_titulo_receber__valor_atualizado(p_titulo, velmo.sysdate()) END;
  IF COALESCE(v_valor, 0) <= 0 THEN
    RAISE EXCEPTION 'O título % não tem valor em aberto.', p_titulo;
  END IF;
  v_novo := nextval('velmo_fin.sq_titulo_receber');
  INSERT INTO velmo_fin.titulo_receber
  SELECT (jsonb_populate_record(t, jsonb_build_object(
            'sequencial_titulo_receber', v_novo,
            'numero_titulo', p_numero_titulo,
            'codigo_empenho', p_codigo_empenho,
            'id_especie_cobranca', p_id_especie_cobranca,
            'codigo_banco', p_codigo_banco,
            'sequencial_conta_corrente', p_sequencial_conta_corrente,
            'data_emissao', date_trunc('day', velmo.sysdate()),
            'data_vencimento', date_trunc('day', p_data_vencimento),
            'data_vencimento_original', date_trunc('day', p_data_vencimento),
            'valor', round(v_valor, 2),
            'valor_recebido', 0, 'data_baixa', NULL, 'data_pagamento', NULL,
            'numero_titulo_banco', NULL, 'id_integracao_plugboleto', NULL, 'tipo_remessa', NULL,
            'linha_digitavel_boleto', NULL, 'qr_code_copia_cola', NULL, 'qr_code_id_location', NULL,
            'qr_code_id_tx', NULL, 'qr_code_chave_pix', NULL, 'sequencial_bordero', NULL,
            'sequencial_titulo_anterior', p_titulo, 'abatimento', 0, 'despesas', 0,
            'data_criacao', velmo.sysdate(), 'usuario_criacao', upper(session_user)))).*
    FROM velmo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = p_titulo;
  v_conv := nextval('velmo_fin.sq_conversao_titulo_receber');
  INSERT INTO velmo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
  VALUES (v_conv, velmo.sysdate(), v_origem.codigo_cliente);
  INSERT INTO velmo_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino)
  VALUES (v_conv, p_titulo, v_novo);
END $$;

-- exclui_titulo_complementar: removes the titles generated from the source (destinations of
-- its conversions) that have no slip and no settlement, with their conversion items and the
-- conversions left empty. Raises when one of them has a slip or a settlement (nothing is removed
-- then). No commit of its own.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_receber__exclui_titulo_complementar(p_titulo numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_destinos numeric[];
  v_convs    numeric[];
BEGIN
  SELECT array_agg(i.sequencial_titulo_destino), array_agg(DISTINCT i.sequencial_conversao)
    INTO v_destinos, v_convs
    FROM velmo_fin.item_conversao_receber i WHERE i.sequencial_titulo_origem = p_titulo;
  IF v_destinos IS NULL THEN
    RETURN;
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = ANY (v_destinos)) THEN
    RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!';
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fin.titulo_receber t
              WHERE t.sequencial_titulo_receber = ANY (v_destinos) AND t.data_baixa IS NOT NULL) THEN
    RAISE EXCEPTION 'O título gerado já foi baixado.';
  END IF;
  DELETE FROM velmo_fin.item_conversao_receber WHERE sequencial_titulo_origem = p_titulo;
  DELETE FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber = ANY (v_destinos);
  DELETE FROM velmo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ANY (v_destinos);
  DELETE FROM velmo_fin.conversao_titulo_receber c
   WHERE c.sequencial_conversao = ANY (v_convs)
     AND NOT EXISTS (SELECT 1 FROM velmo_fin.item_conversao_receber i WHERE i.sequencial_conversao = c.sequencial_conversao);
END $$;
