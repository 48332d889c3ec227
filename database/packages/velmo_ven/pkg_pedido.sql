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
