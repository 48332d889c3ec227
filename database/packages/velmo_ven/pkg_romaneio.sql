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
