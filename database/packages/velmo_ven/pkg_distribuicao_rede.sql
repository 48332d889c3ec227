-- The stores of a chain order's distribution: every item of the order has one row, and store
-- column k holds the same store on every row. Column names are built from the numbers 1 to 50
-- only; store codes always go in as parameters.

-- The store codes in use, one per column k (null for a column without a store).
CREATE OR REPLACE FUNCTION velmo_ven.pkg_distribuicao_rede__lojas(p_sequencial_pedido numeric)
RETURNS numeric[] LANGUAGE sql STABLE AS $$
  SELECT array_agg(l.loja ORDER BY k.k)
    FROM generate_series(1, 50) k(k)
    LEFT JOIN LATERAL (SELECT max(CAST(to_jsonb(d) ->> ('codigo_cliente_' || k.k) AS numeric)) loja
                         FROM velmo_ven.pedido_distribuicao_rede d
                        WHERE d.sequencial_pedido = p_sequencial_pedido) l ON true
$$;

-- A row for every item of the order that has none, with empty stores and quantities.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_distribuicao_rede__completa_linhas(p_sequencial_pedido numeric)
LANGUAGE sql AS $$
  INSERT INTO velmo_ven.pedido_distribuicao_rede (sequencial_pedido, sequencial_item_pedido)
  SELECT i.sequencial_pedido, i.sequencial_item_pedido
    FROM velmo_ven.item_pedido i
   WHERE i.sequencial_pedido = p_sequencial_pedido
     AND NOT EXISTS (SELECT 1 FROM velmo_ven.pedido_distribuicao_rede d WHERE d.sequencial_item_pedido = i.sequencial_item_pedido)
$$;

-- Every item gets its row, and, unless the order is cancelled, every row the order's stores in
-- their columns (rows just inserted, and columns left empty on some row).
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_distribuicao_rede__gera_linhas(p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_lojas numeric[];
  v_set   text;
BEGIN
  CALL velmo_ven.pkg_distribuicao_rede__completa_linhas(p_sequencial_pedido);
  IF EXISTS (SELECT 1 FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido AND situacao = 'C') THEN
    RETURN;
  END IF;
  v_lojas := velmo_ven.pkg_distribuicao_rede__lojas(p_sequencial_pedido);
  SELECT string_agg(format('codigo_cliente_%s = $2[%s]', k, k), ', ') INTO v_set
    FROM generate_series(1, 50) k WHERE v_lojas[k] IS NOT NULL;
  IF v_set IS NOT NULL THEN
    EXECUTE 'UPDATE velmo_ven.pedido_distribuicao_rede SET ' || v_set || ' WHERE sequencial_pedido = $1'
      USING p_sequencial_pedido, v_lojas;
  END IF;
END $$;

-- The stores chosen in the store dialog, written at once: the removed stores leave their
-- columns (their quantities stay), each new store takes the lowest free column, starting with
-- empty quantities so that it never inherits another store's. The order's row is locked so that
-- two confirmations of the same order take their columns one after the other.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_distribuicao_rede__grava_lojas(
  p_sequencial_pedido numeric, p_incluidas numeric[], p_excluidas numeric[])
LANGUAGE plpgsql AS $$
DECLARE
  v_lojas  numeric[];
  v_novas  numeric[];
  v_livres int[];
  v_set    text;
BEGIN
  PERFORM 1 FROM velmo_ven.pedido WHERE sequencial_pedido = p_sequencial_pedido FOR UPDATE;
  CALL velmo_ven.pkg_distribuicao_rede__completa_linhas(p_sequencial_pedido);
  v_lojas := velmo_ven.pkg_distribuicao_rede__lojas(p_sequencial_pedido);
  SELECT string_agg(format('codigo_cliente_%s = NULL', k), ', ') INTO v_set
    FROM generate_series(1, 50) k WHERE v_lojas[k] = ANY (COALESCE(p_excluidas, '{}'));
  IF v_set IS NOT NULL THEN
    EXECUTE 'UPDATE velmo_ven.pedido_distribuicao_rede SET ' || v_set || ' WHERE sequencial_pedido = $1' USING p_sequencial_pedido;
    v_lojas := velmo_ven.pkg_distribuicao_rede__lojas(p_sequencial_pedido);
  END IF;
  SELECT array_agg(n.loja ORDER BY n.ordem) INTO v_novas
    FROM unnest(COALESCE(p_incluidas, '{}')) WITH ORDINALITY n(loja, ordem)
   WHERE n.loja IS NOT NULL AND NOT n.loja = ANY (array_remove(v_lojas, NULL));
  IF COALESCE(cardinality(v_novas), 0) = 0 THEN
    RETURN;
  END IF;
  SELECT array_agg(k ORDER BY k) INTO v_livres FROM generate_series(1, 50) k WHERE v_lojas[k] IS NULL;
  IF COALESCE(cardinality(v_livres), 0) < cardinality(v_novas) THEN
    RAISE EXCEPTION 'ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.' USING ERRCODE = 'P0001';
  END IF;
  SELECT string_agg(format('codigo_cliente_%s = $2[%s], quantidade_%s = NULL', v_livres[i], i, v_livres[i]), ', ') INTO v_set
    FROM generate_series(1, cardinality(v_novas)) i;
  EXECUTE 'UPDATE velmo_ven.pedido_distribuicao_rede SET ' || v_set || ' WHERE sequencial_pedido = $1'
    USING p_sequencial_pedido, v_novas;
END $$;
