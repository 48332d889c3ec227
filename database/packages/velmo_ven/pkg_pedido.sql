-- Orders on a load: their weight and their place in the loading order.

-- The weight of an order's items: the stored weight, else quantity × net weight for units and
-- the quantity for weighed items.
CREATE OR REPLACE FUNCTION velmo_ven.calcula_peso_itens_pedido(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(sum(CASE WHEN COALESCE(i.quantidade_peso, 0) <> 0 THEN i.quantidade_peso
                           WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * COALESCE(pr.peso_liquido, 0)
                           ELSE i.quantidade END), 0)
    FROM velmo_ven.item_pedido i
    JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = p_sequencial_pedido
$$;

-- Swaps the order's loading order with its neighbour's (p_passo -1: the one before, +1: after);
-- the load's orders are locked first, so two stations moving orders of one load take turns.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio numeric,
                                                                       p_sequencial_pedido numeric, p_passo integer)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_ordem   numeric;
  v_vizinho numeric;
BEGIN
  PERFORM 1 FROM velmo_ven.pedido WHERE sequencial_romaneio = p_sequencial_romaneio FOR UPDATE;
  SELECT ordem_carregamento INTO v_ordem
    FROM velmo_ven.pedido
   WHERE sequencial_pedido = p_sequencial_pedido AND sequencial_romaneio = p_sequencial_romaneio;
  IF v_ordem IS NULL THEN
    RETURN;
  END IF;
  SELECT sequencial_pedido INTO v_vizinho
    FROM velmo_ven.pedido
   WHERE sequencial_romaneio = p_sequencial_romaneio AND ordem_carregamento = v_ordem + p_passo
   LIMIT 1;
  IF v_vizinho IS NULL THEN
    RETURN;
  END IF;
  UPDATE velmo_ven.pedido SET ordem_carregamento = v_ordem WHERE sequencial_pedido = v_vizinho;
  UPDATE velmo_ven.pedido SET ordem_carregamento = v_ordem + p_passo WHERE sequencial_pedido = p_sequencial_pedido;
END
$$;

CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__adianta_ordem_carregamento(p_sequencial_romaneio numeric,
                                                                          p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$
  SELECT velmo_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, -1)
$$;

CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__retarda_ordem_carregamento(p_sequencial_romaneio numeric,
                                                                          p_sequencial_pedido numeric)
RETURNS void LANGUAGE sql AS $$
  SELECT velmo_ven.pkg_pedido__move_ordem_carregamento(p_sequencial_romaneio, p_sequencial_pedido, 1)
$$;

-- Cancels an outgoing note of an order (state C). Without a replacement its receivable titles go
-- with it; a settled title refuses the cancellation. With a replacement (p_reimprimir_nota 1) a
-- copy of the note in state G, numbered next in its series, takes over its items, weighings,
-- discounts, titles and distributed boxes, to be printed instead. The order itself is the
-- caller's. The caller commits.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_pedido__cancelar_nota_saida(p_sequencial_pedido numeric,
    p_sequencial_nota_saida numeric, p_reimprimir_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  n          record;
  v_nova     numeric;
  v_antigos  numeric[];
  v_novos    numeric[];
  v_titulos  numeric[];
BEGIN
  SELECT * INTO n FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada!', p_sequencial_nota_saida;
  END IF;
  IF n.sequencial_pedido IS DISTINCT FROM p_sequencial_pedido THEN
    RAISE EXCEPTION 'A nota % não pertence ao pedido informado!', n.nota_saida;
  END IF;
  IF n.situacao IN ('C', 'R') THEN
    RAISE EXCEPTION 'A nota % já está cancelada ou denegada!', n.nota_saida;
  END IF;
  SELECT COALESCE(array_agg(r.sequencial_titulo_receber), '{}') INTO v_titulos
    FROM velmo_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida = p_sequencial_nota_saida;
  IF COALESCE(p_reimprimir_nota, 0) = 1 THEN
    v_nova := nextval('velmo_mat.sq_nota_saida');
    INSERT INTO velmo_mat.nota_saida
    SELECT (jsonb_populate_record(NULL::velmo_mat.nota_saida, to_jsonb(n) || jsonb_build_object(
              'sequencial_nota_saida', v_nova,
              'nota_saida', velmo_mat.proximo_numero_nota(n.codigo_empresa, n.especie, n.serie),
              'situacao', 'G', 'id_nota_fiscal', NULL, 'observacoes_livros_fiscais', NULL))).*;
    SELECT COALESCE(array_agg(i.id_item_saida_produto ORDER BY i.id_item_saida_produto), '{}') INTO v_antigos
      FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = p_sequencial_nota_saida;
    v_novos := ARRAY(SELECT nextval('velmo_ven.sq_item_saida_produto') FROM generate_series(1, cardinality(v_antigos)));
    INSERT INTO velmo_ven.item_saida_produto
    SELECT (jsonb_populate_record(NULL::velmo_ven.item_saida_produto, to_jsonb(i) || jsonb_build_object(
              'id_item_saida_produto', m.novo, 'sequencial_nota_saida', v_nova))).*
      FROM velmo_ven.item_saida_produto i JOIN unnest(v_antigos, v_novos) AS m (antigo, novo) ON m.antigo = i.id_item_saida_produto;
    INSERT INTO velmo_ven.item_saida_produto_lote
    SELECT (jsonb_populate_record(NULL::velmo_ven.item_saida_produto_lote, to_jsonb(l) || jsonb_build_object(
              'id_item_saida_produto_lote', nextval('velmo_ven.sq_item_saida_produto_lote'), 'id_item_saida_produto', m.novo))).*
      FROM velmo_ven.item_saida_produto_lote l JOIN unnest(v_antigos, v_novos) AS m (antigo, novo) ON m.antigo = l.id_item_saida_produto;
    UPDATE velmo_ven.item_pedido_lote lo SET id_item_saida_produto = m.novo
      FROM unnest(v_antigos, v_novos) AS m (antigo, novo)
     WHERE lo.id_item_saida_produto = m.antigo;
    INSERT INTO velmo_mat.nota_saida_desconto
    SELECT (jsonb_populate_record(NULL::velmo_mat.nota_saida_desconto, to_jsonb(d) || jsonb_build_object(
              'id_nota_saida_desconto', nextval('velmo_mat.sq_nota_saida_desconto'), 'sequencial_nota_saida', v_nova))).*
      FROM velmo_mat.nota_saida_desconto d WHERE d.sequencial_nota_saida = p_sequencial_nota_saida;
    UPDATE velmo_fin.relacionamento_titulo_receber SET sequencial_nota_saida = v_nova
     WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  ELSE
    IF EXISTS (SELECT 1 FROM velmo_fin.titulo_receber t WHERE t.sequencial_titulo_receber = ANY (v_titulos)
                AND (t.data_baixa IS NOT NULL OR t.data_pagamento IS NOT NULL)) THEN
      RAISE EXCEPTION 'A nota % possui título já liquidado e não pode ser cancelada!', n.nota_saida;
    END IF;
    DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = ANY (v_titulos);
    DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (v_titulos);
  END IF;
  UPDATE velmo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $$;

-- The commission proposed for a product on an order: the order's representative's commission
-- on the product's line; null when the line has none for it. The table is part of the call.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__comissao(
  p_sequencial_pedido numeric, p_sequencial_produto numeric, p_sequencial_tabela_preco numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT l.comissao FROM velmo_ven.pedido pe, velmo_ven.produto p, velmo_ven.linha_representante l
   WHERE pe.sequencial_pedido = p_sequencial_pedido AND p.sequencial_produto = p_sequencial_produto
     AND l.sequencial_linha = p.sequencial_linha AND l.codigo_representante = pe.codigo_representante
$$;

-- The due dates that a payment condition gives an order delivered on p_data_entrega (today when
-- not known): one "dd/mm/yyyy" per instalment, in instalment order, separated by " - ".
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__vencimento_titulos(p_data_entrega timestamp,
                                                                   p_sequencial_condicao_pagamento numeric,
                                                                   p_codigo_empresa numeric)
RETURNS varchar LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(CAST(COALESCE(p_data_entrega, velmo.sysdate()) AS date) + CAST(p.dias AS integer), 'DD/MM/YYYY'),
                    ' - ' ORDER BY p.parcela)
    FROM velmo_ven.parcela_condicao_pagamento p
   WHERE p.sequencial_condicao_pagamento = p_sequencial_condicao_pagamento
$$;

-- Cancels the order with the date and reason given (the browser's cancellation dialog).
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_pedido__cancelar(p_sequencial_pedido numeric, p_data timestamp,
                                                           p_sequencial_motivo numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.pedido
     SET situacao = 'C', data_cancelamento = p_data, sequencial_motivo_cancelamento = p_sequencial_motivo,
         usuario_cancelamento = upper(session_user)
   WHERE sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pedido % não encontrado.', p_sequencial_pedido;
  END IF;
END;
$$;

-- Moves an order to another company: a copy with the same number, its own key, items and
-- integration rows in the destination (CODIGO_EMPRESA_MOVIDO the origin, SITUACAO_MOVIDO the
-- situation the source gets back on an undo); the source is cancelled with reason 1. Both
-- companies must be among the session user's allowed ones.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_pedido__mover_pedido_empresa(p_sequencial_pedido_origem numeric,
                                                                       p_codigo_empresa_destino numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_origem velmo_ven.pedido%ROWTYPE;
  v_novo   numeric;
BEGIN
  SELECT * INTO v_origem FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido_origem FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pedido % não encontrado.', p_sequencial_pedido_origem;
  END IF;
  IF v_origem.codigo_empresa = p_codigo_empresa_destino THEN
    RAISE EXCEPTION 'Atenção! A empresa de destino deve ser diferente da empresa do pedido.';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM velmo.empresas_permitidas WHERE usuario = upper(session_user) AND codigo_empresa = v_origem.codigo_empresa)
     OR NOT EXISTS (SELECT 1 FROM velmo.empresas_permitidas WHERE usuario = upper(session_user) AND codigo_empresa = p_codigo_empresa_destino) THEN
    RAISE EXCEPTION 'Atenção! Usuário sem permissão para a empresa % ou %.', v_origem.codigo_empresa, p_codigo_empresa_destino;
  END IF;
  v_novo := nextval('velmo_ven.sq_pedido');
  INSERT INTO velmo_ven.pedido
  SELECT (jsonb_populate_record(NULL::velmo_ven.pedido, to_jsonb(p) || jsonb_build_object(
            'sequencial_pedido', v_novo, 'codigo_empresa', p_codigo_empresa_destino,
            'codigo_empresa_movido', p.codigo_empresa, 'situacao_movido', p.situacao,
            'sequencial_romaneio', NULL, 'impresso', NULL))).*
    FROM velmo_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido_origem;
  INSERT INTO velmo_ven.item_pedido
  SELECT (jsonb_populate_record(NULL::velmo_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
            'sequencial_item_pedido', nextval('velmo_ven.sq_item_pedido'), 'sequencial_pedido', v_novo))).*
    FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido_origem
   ORDER BY i.sequencial_item_pedido;
  INSERT INTO velmo_ven.pedido_integracao
  SELECT (jsonb_populate_record(NULL::velmo_ven.pedido_integracao, to_jsonb(g) || jsonb_build_object(
            'id_pedido_integracao', nextval('velmo_ven.sq_pedido_integracao'), 'sequencial_pedido', v_novo))).*
    FROM velmo_ven.pedido_integracao g WHERE g.sequencial_pedido = p_sequencial_pedido_origem;
  UPDATE velmo_ven.pedido
     SET situacao = 'C', data_cancelamento = velmo.sysdate(), sequencial_motivo_cancelamento = 1,
         usuario_cancelamento = upper(session_user)
   WHERE sequencial_pedido = p_sequencial_pedido_origem;
END;
$$;
