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

-- Whether an order may be closed: null when it may, else the reason (at most 250 characters).
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__validar_pedido(p_sequencial_pedido numeric) RETURNS varchar
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_pedido velmo_ven.pedido%ROWTYPE;
BEGIN
  SELECT * INTO v_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido;
  IF NOT FOUND THEN
    RETURN 'Pedido ' || p_sequencial_pedido || ' não encontrado.';
  ELSIF v_pedido.situacao = 'C' THEN
    RETURN 'O Pedido ' || v_pedido.numero_pedido || ' está cancelado e não pode ser fechado.';
  ELSIF v_pedido.situacao = 'F' THEN
    RETURN 'O Pedido ' || v_pedido.numero_pedido || ' está faturado e não pode ser fechado.';
  ELSIF NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido
                       AND COALESCE(i.rotulo, ' ') <> 'CANCELADO') THEN
    RETURN 'Atenção! É Necessário informar os itens do pedido.';
  ELSIF EXISTS (SELECT 1 FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = p_sequencial_pedido
                   AND COALESCE(i.rotulo, ' ') <> 'CANCELADO' AND COALESCE(i.quantidade, 0) <= 0) THEN
    RETURN 'O Pedido ' || v_pedido.numero_pedido || ' possui itens sem quantidade.';
  ELSIF v_pedido.sequencial_tabela_preco IS NULL OR v_pedido.sequencial_condicao_pagamento IS NULL
        OR v_pedido.id_especie_cobranca IS NULL THEN
    RETURN 'O Pedido ' || v_pedido.numero_pedido || ' não possui tabela de preço, condição de pagamento ou espécie de cobrança.';
  END IF;
  RETURN NULL;
END $$;

-- The child orders of a chain distribution: once the parent is approved and while it has none,
-- one child per store of its distribution rows (a copy of the parent for the store, closed and
-- approved, with the store's quantity of each item); the parent is then cancelled.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_pedido__gera_pedido_distribuicao_rede(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_pai   velmo_ven.pedido%ROWTYPE;
  v_loja  record;
  v_filho numeric;
BEGIN
  SELECT * INTO v_pai FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  IF NOT FOUND OR COALESCE(v_pai.distribuicao_rede, 0) <> 1 OR v_pai.situacao <> 'A' OR v_pai.sequencial_pedido_origem IS NOT NULL
     OR EXISTS (SELECT 1 FROM velmo_ven.pedido f WHERE f.sequencial_pedido_origem = p_sequencial_pedido) THEN
    RETURN;
  END IF;
  FOR v_loja IN
    SELECT l.codigo_cliente, min(l.coluna) coluna
      FROM velmo_ven.pedido_distribuicao_rede d
     CROSS JOIN LATERAL (SELECT CAST(e.value ->> ('codigo_cliente_' || k) AS numeric) codigo_cliente,
                                CAST(e.value ->> ('quantidade_' || k) AS numeric) quantidade, k coluna
                           FROM (SELECT to_jsonb(d) AS value) e, generate_series(1, 50) k) l
     WHERE d.sequencial_pedido = p_sequencial_pedido AND l.codigo_cliente IS NOT NULL AND COALESCE(l.quantidade, 0) > 0
     GROUP BY l.codigo_cliente ORDER BY 2
  LOOP
    v_filho := nextval('velmo_ven.sq_pedido');
    INSERT INTO velmo_ven.pedido
    SELECT (jsonb_populate_record(NULL::velmo_ven.pedido, to_jsonb(p) || jsonb_build_object(
             'sequencial_pedido', v_filho, 'codigo_cliente', v_loja.codigo_cliente, 'sequencial_pedido_origem', p_sequencial_pedido,
             'distribuicao_rede', 0, 'fechado', 1, 'situacao', 'A', 'sequencial_romaneio', NULL, 'ordem_carregamento', NULL,
             'data_cancelamento', NULL, 'sequencial_motivo_cancelamento', NULL, 'id_link', NULL, 'url_link', NULL,
             'order_number_link', NULL, 'cartao_situacao', NULL))).*
      FROM velmo_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido;
    INSERT INTO velmo_ven.item_pedido
    SELECT (jsonb_populate_record(NULL::velmo_ven.item_pedido, to_jsonb(i) || jsonb_build_object(
             'sequencial_item_pedido', nextval('velmo_ven.sq_item_pedido'), 'sequencial_pedido', v_filho,
             'quantidade', q.quantidade, 'quantidade_original', q.quantidade))).*
      FROM velmo_ven.item_pedido i
      JOIN velmo_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = i.sequencial_item_pedido
     CROSS JOIN LATERAL (SELECT CAST(to_jsonb(d) ->> ('quantidade_' || k) AS numeric) quantidade
                           FROM generate_series(1, 50) k
                          WHERE CAST(to_jsonb(d) ->> ('codigo_cliente_' || k) AS numeric) = v_loja.codigo_cliente) q
     WHERE i.sequencial_pedido = p_sequencial_pedido AND COALESCE(q.quantidade, 0) > 0;
  END LOOP;
  IF v_filho IS NOT NULL THEN
    UPDATE velmo_ven.pedido SET situacao = 'C', data_cancelamento = velmo.sysdate() WHERE sequencial_pedido = p_sequencial_pedido;
  END IF;
END $$;

-- Undoes a chain distribution: the parent's child orders and their items.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_ven.item_pedido i USING velmo_ven.pedido f
   WHERE i.sequencial_pedido = f.sequencial_pedido AND f.sequencial_pedido_origem = p_sequencial_pedido;
  DELETE FROM velmo_ven.pedido WHERE sequencial_pedido_origem = p_sequencial_pedido;
END $$;

-- The closing of an order: refused with the validation's text, else closed with its production
-- state and, for a distribution, its child orders. The caller commits.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_pedido__fecha_pedido(p_sequencial_pedido numeric, p_situacao_producao varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_erro varchar(250);
BEGIN
  v_erro := velmo_ven.pkg_pedido__validar_pedido(p_sequencial_pedido);
  IF v_erro IS NOT NULL THEN
    RAISE EXCEPTION '%', v_erro USING ERRCODE = 'P0001';
  END IF;
  UPDATE velmo_ven.pedido SET fechado = 1, revalidar_pedido = 0, situacao_producao = p_situacao_producao
   WHERE sequencial_pedido = p_sequencial_pedido;
  CALL velmo_ven.pkg_pedido__gera_pedido_distribuicao_rede(p_sequencial_pedido);
END $$;

-- Reopening: a distribution parent goes back to approved and open without its child orders; any
-- other order is opened. The caller commits.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_pedido__reabre_pedido(p_sequencial_pedido numeric, p_distribuicao integer)
LANGUAGE plpgsql AS $$
BEGIN
  IF p_distribuicao = 1 THEN
    UPDATE velmo_ven.pedido SET situacao = 'A', data_cancelamento = NULL, sequencial_motivo_cancelamento = NULL, fechado = 0,
           situacao_producao = NULL
     WHERE sequencial_pedido = p_sequencial_pedido;
    CALL velmo_ven.pkg_pedido__desfaz_pedido_distrib_rede(p_sequencial_pedido);
  ELSE
    UPDATE velmo_ven.pedido SET fechado = 0, situacao_producao = NULL WHERE sequencial_pedido = p_sequencial_pedido;
  END IF;
END $$;

-- The amount of an item: shipped items by what was shipped, units of a product weighed in
-- kilograms by their average weight; a cancelled item counts nothing.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__valor_item(p_sequencial_item_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN COALESCE(i.rotulo, ' ') = 'CANCELADO' THEN 0 ELSE COALESCE(
           CASE WHEN i.expedido = 1 THEN
             CASE WHEN i.tipo_unidade_medida = 'U' AND COALESCE(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'
                  THEN COALESCE(NULLIF(i.quantidade_peso, 0), i.quantidade * COALESCE(i.peso_medio_estoque, pr.peso_liquido, 0))
                  WHEN i.tipo_unidade_medida = 'U' THEN COALESCE(NULLIF(i.quantidade_expedido, 0), i.quantidade)
                  ELSE COALESCE(NULLIF(i.quantidade_peso, 0), i.quantidade) END * i.valor_unitario
           ELSE CASE WHEN i.tipo_unidade_medida = 'U' AND COALESCE(pr.codigo_unidade_peso, pr.codigo_unidade_medida) = 'KG'
                     THEN i.quantidade * COALESCE(i.peso_medio_estoque, pr.peso_liquido, 0)
                     ELSE COALESCE(i.quantidade, 0) END * i.valor_unitario END, 0) END
    FROM velmo_ven.item_pedido i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_item_pedido = p_sequencial_item_pedido
$$;

-- The amount the card pre-authorisation of an order asks for: the sum of its items' amounts,
-- increased by the percentage the order was pre-authorised with.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__busca_valor_pre_autorizacao(p_sequencial_pedido numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(COALESCE(sum(round(velmo_ven.pkg_pedido__valor_item(i.sequencial_item_pedido), 2)), 0)
               * (1 + COALESCE(max(p.perc_acresc_pre_autorizado), 0) / 100), 2)
    FROM velmo_ven.pedido p LEFT JOIN velmo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
   WHERE p.sequencial_pedido = p_sequencial_pedido
$$;

-- Fixes on the order the increase of its collection kind's card pre-authorisation, as it
-- stands when the link is created.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__atualiza_perc_pre_autorizacao(p_sequencial_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE velmo_ven.pedido p SET perc_acresc_pre_autorizado = e.prec_acresc_pre_autorizado
    FROM velmo_fin.especie_cobranca e
   WHERE e.id_especie_cobranca = p.id_especie_cobranca AND p.sequencial_pedido = p_sequencial_pedido
     AND p.perc_acresc_pre_autorizado IS DISTINCT FROM e.prec_acresc_pre_autorizado
$$;

-- Queues the message that sends the order's payment link to its customer.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_pedido__inserir_notificacao_link_pgto(p_sequencial_pedido numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO velmo.notificacao (tipo, sequencial_pedido, texto, data)
  SELECT 'LINK_PAGAMENTO', p.sequencial_pedido, 'Pedido ' || p.numero_pedido || ': ' || p.url_link, velmo.sysdate()
    FROM velmo_ven.pedido p WHERE p.sequencial_pedido = p_sequencial_pedido AND p.url_link IS NOT NULL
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
