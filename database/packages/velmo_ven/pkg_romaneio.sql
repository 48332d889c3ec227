-- Merging load lists: every order and outgoing note of the load lists under selection key 14
-- moves to the lowest of them (the target), which it returns. Orders keep their former load
-- list in sequencial_romaneio_anterior and take, in the order of their former load list and
-- loading order, the next loading order of the target within their situation and company (1
-- where the target has none). Load lists of different companies are refused before anything
-- moves. One statement for the caller: it all moves or nothing does. Returns null when key 14
-- is empty.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_romaneio__agrupar_romaneios() RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_destino numeric;
  v_ordem numeric;
  p record;
BEGIN
  SELECT min(ci.numero) INTO v_destino FROM velmo.clausula_in ci WHERE ci.chave = 14;
  IF v_destino IS NULL THEN
    RETURN NULL;
  END IF;
  IF (SELECT count(DISTINCT r.codigo_empresa) FROM velmo_ven.romaneio r
       WHERE r.sequencial_romaneio IN (SELECT ci.numero FROM velmo.clausula_in ci WHERE ci.chave = 14)) > 1 THEN
    RAISE EXCEPTION 'Para continuar todos os romaneios selecionados devem ser da mesma "Empresa".';
  END IF;
  -- The target first, so that two stations merging into it take turns.
  PERFORM 1 FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = v_destino FOR UPDATE;
  FOR p IN
    SELECT pe.sequencial_pedido, pe.sequencial_romaneio, pe.situacao, pe.codigo_empresa
      FROM velmo_ven.pedido pe
     WHERE pe.sequencial_romaneio IN (SELECT ci.numero FROM velmo.clausula_in ci WHERE ci.chave = 14)
       AND pe.sequencial_romaneio <> v_destino
     ORDER BY pe.sequencial_romaneio, pe.ordem_carregamento, pe.sequencial_pedido
       FOR UPDATE
  LOOP
    SELECT COALESCE(max(COALESCE(t.ordem_carregamento, 0)), 0) + 1 INTO v_ordem
      FROM velmo_ven.pedido t
     WHERE t.sequencial_romaneio = v_destino AND t.situacao = p.situacao AND t.codigo_empresa = p.codigo_empresa;
    UPDATE velmo_ven.pedido
       SET sequencial_romaneio_anterior = p.sequencial_romaneio, sequencial_romaneio = v_destino,
           ordem_carregamento = v_ordem
     WHERE sequencial_pedido = p.sequencial_pedido;
  END LOOP;
  UPDATE velmo_mat.nota_saida n
     SET sequencial_romaneio = v_destino
   WHERE n.sequencial_romaneio IN (SELECT ci.numero FROM velmo.clausula_in ci WHERE ci.chave = 14)
     AND n.sequencial_romaneio <> v_destino;
  RETURN v_destino;
END $$;

-- The freight share of one order in manual mode: its rate (per kg) times the vehicle's capacity
-- spread over the load's gross weight by the order's gross weight, plus its additional expenses;
-- an overloaded load (gross weight above the capacity) pays the rate on the order's weight.
-- Rounded to 2 places; 0 for an order without weight.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_romaneio__frete_pedido(p_valor_frete numeric, p_capacidade numeric,
    p_peso_romaneio numeric, p_peso_pedido numeric, p_despesa numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN COALESCE(p_peso_pedido, 0) = 0 THEN 0
           WHEN COALESCE(p_peso_romaneio, 0) > COALESCE(p_capacidade, 0)
             THEN round(COALESCE(p_valor_frete, 0) * p_peso_pedido + COALESCE(p_despesa, 0), 2)
           ELSE round(round(COALESCE(p_valor_frete, 0) * COALESCE(p_capacidade, 0) / p_peso_romaneio * p_peso_pedido
                            + COALESCE(p_despesa, 0), 2), 2)
         END
$$;

-- Manual freight: every order that shares the freight (rateio_frete 1 or empty) takes the load's
-- rate (valor_frete_tabela) as its valor_frete; orders out of the share keep theirs. Each order's
-- valor_frete_pagar is its share (pkg_romaneio__frete_pedido) and the load's valor_frete their
-- sum. A closed freight (data_fechamento_frete set) is refused. Two statements whatever the
-- number of orders; no commit of its own.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__calcular_frete_manual(p_romaneio numeric)
LANGUAGE plpgsql AS $$
DECLARE
  r record;
BEGIN
  SELECT ro.valor_frete_tabela, ro.data_fechamento_frete, COALESCE(e.capacidade_carga, 0) capacidade,
         (SELECT COALESCE(SUM(w.peso_bruto), 0) FROM velmo_ven.v_peso_pedido w WHERE w.sequencial_romaneio = ro.sequencial_romaneio) peso
    INTO r
    FROM velmo_ven.romaneio ro
    LEFT JOIN velmo_fro.equipamento e ON e.codigo_equipamento = ro.codigo_veiculo
   WHERE ro.sequencial_romaneio = p_romaneio
     FOR UPDATE OF ro;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', p_romaneio;
  END IF;
  IF r.data_fechamento_frete IS NOT NULL THEN
    RAISE EXCEPTION 'O frete deste romaneio está fechado e não pode ser recalculado.';
  END IF;
  UPDATE velmo_ven.pedido p
     SET valor_frete = x.valor_frete,
         valor_frete_pagar = velmo_ven.pkg_romaneio__frete_pedido(x.valor_frete, r.capacidade, r.peso, x.peso_bruto,
                                                                  p.despesa_adicional)
    FROM (SELECT pe.sequencial_pedido,
                 CASE WHEN COALESCE(pe.rateio_frete, 1) <> 0 THEN COALESCE(r.valor_frete_tabela, 0) ELSE pe.valor_frete END valor_frete,
                 w.peso_bruto
            FROM velmo_ven.pedido pe
            JOIN velmo_ven.v_peso_pedido w ON w.sequencial_pedido = pe.sequencial_pedido
           WHERE pe.sequencial_romaneio = p_romaneio) x
   WHERE p.sequencial_pedido = x.sequencial_pedido;
  UPDATE velmo_ven.romaneio ro
     SET valor_frete = (SELECT COALESCE(SUM(p.valor_frete_pagar), 0) FROM velmo_ven.pedido p WHERE p.sequencial_romaneio = p_romaneio)
   WHERE ro.sequencial_romaneio = p_romaneio;
END;
$$;

-- Automatic freight: the load's freight from the carrier's price item for the load's sector and
-- the rate of the load (valor_frete_tabela): a closed, combined or tariff value as it is, per kg
-- on the load's gross weight, per km on the trip's distance; plus the load's toll, insurance,
-- unloading and additional expenses. It is spread over the orders that share the freight
-- (rateio_frete 1 or empty) by gross weight, the last of them taking what rounding left, as each
-- order's valor_frete_pagar; an order whose customer is charged freight (cobrar_frete_venda 1)
-- receives the same as valor_frete, any other 0. The load's valor_frete is the whole. A weight-band
-- table and a closed freight are refused. No commit of its own.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__calcular_frete_automatico(p_romaneio numeric)
LANGUAGE plpgsql AS $$
DECLARE
  r record;
  v_tipo varchar(2);
  v_total numeric;
BEGIN
  SELECT ro.*, (SELECT COALESCE(SUM(w.peso_bruto), 0) FROM velmo_ven.v_peso_pedido w
                 WHERE w.sequencial_romaneio = ro.sequencial_romaneio AND EXISTS (
                   SELECT 1 FROM velmo_ven.pedido pe WHERE pe.sequencial_pedido = w.sequencial_pedido
                      AND COALESCE(pe.rateio_frete, 1) <> 0)) peso_rateio,
         (SELECT COALESCE(SUM(w.peso_bruto), 0) FROM velmo_ven.v_peso_pedido w
           WHERE w.sequencial_romaneio = ro.sequencial_romaneio) peso
    INTO r
    FROM velmo_ven.romaneio ro
   WHERE ro.sequencial_romaneio = p_romaneio
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', p_romaneio;
  END IF;
  IF r.data_fechamento_frete IS NOT NULL THEN
    RAISE EXCEPTION 'O frete deste romaneio está fechado e não pode ser recalculado.';
  END IF;
  SELECT COALESCE(i.tipo_valor, 'P') INTO v_tipo
    FROM velmo_ven.calculo_frete c
    JOIN velmo_ven.preco_frete_destino_item i ON i.id_preco_frete_destino = c.id_preco_frete_destino
   WHERE c.id_calculo_frete = velmo_ven.pkg_frete_destino_faixa_km__calculo_frete_romaneio(p_romaneio)
     AND (i.id_setor_entrega = r.id_setor_entrega OR i.id_setor_entrega IS NULL)
   ORDER BY i.id_setor_entrega NULLS LAST
   LIMIT 1;
  IF v_tipo = 'K' THEN
    RAISE EXCEPTION 'Tabela Preço Frete configurada como "Faixa Kg": o frete é calculado no Fechamento Frete Venda.';
  END IF;
  v_total := CASE COALESCE(v_tipo, 'P')
               WHEN 'P' THEN COALESCE(r.valor_frete_tabela, 0) * r.peso
               WHEN 'M' THEN COALESCE(r.valor_frete_tabela, 0) * velmo_ven.pkg_frete_destino_faixa_km__distancia_romaneio(p_romaneio)
               ELSE COALESCE(r.valor_frete_tabela, 0) END
             + COALESCE(r.valor_pedagio, 0) + COALESCE(r.valor_seguro, 0) + COALESCE(r.valor_descarga, 0)
             + COALESCE(r.despesa_adicional_frete, 0);
  v_total := round(v_total, 2);
  UPDATE velmo_ven.pedido p
     SET valor_frete_pagar = x.pagar,
         valor_frete = CASE WHEN COALESCE(p.cobrar_frete_venda, 0) = 1 THEN x.pagar ELSE 0 END
    FROM (SELECT y.sequencial_pedido,
                 CASE WHEN NOT y.rateia OR r.peso_rateio = 0 THEN 0
                      WHEN y.ultimo THEN v_total - COALESCE(SUM(y.parte) FILTER (WHERE y.rateia AND NOT y.ultimo) OVER (), 0)
                      ELSE y.parte END pagar
            FROM (SELECT pe.sequencial_pedido, COALESCE(pe.rateio_frete, 1) <> 0 rateia,
                         CASE WHEN r.peso_rateio = 0 THEN 0 ELSE round(v_total * w.peso_bruto / r.peso_rateio, 2) END parte,
                         COALESCE(pe.rateio_frete, 1) <> 0 AND pe.sequencial_pedido = max(pe.sequencial_pedido)
                           FILTER (WHERE COALESCE(pe.rateio_frete, 1) <> 0) OVER () ultimo
                    FROM velmo_ven.pedido pe
                    JOIN velmo_ven.v_peso_pedido w ON w.sequencial_pedido = pe.sequencial_pedido
                   WHERE pe.sequencial_romaneio = p_romaneio) y) x
   WHERE p.sequencial_pedido = x.sequencial_pedido;
  UPDATE velmo_ven.romaneio SET valor_frete = v_total WHERE sequencial_romaneio = p_romaneio;
END;
$$;
