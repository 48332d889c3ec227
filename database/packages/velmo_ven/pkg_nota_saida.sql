-- Outgoing-note routines of the sales schema.

-- The billing date the billing screen proposes for a company: today (server date, at midnight).
-- A company under billing-date control bills on a date it has opened, so while it has an open
-- date, the latest of them is proposed instead.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__data_faturamento(p_codigo_empresa numeric)
RETURNS timestamp(0)
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT max(c.data_faturamento)
       FROM velmo_fis.controle_data_faturamento c
       JOIN velmo_ven.parametros p ON p.codigo_empresa = c.codigo_empresa
      WHERE c.codigo_empresa = p_codigo_empresa
        AND p.ativar_controle_dt_faturamento = 1
        AND c.situacao = 'A'),
    CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)))
$$;

-- Species and series of a note of an order category: a category of documents without fiscal
-- value numbers in its own series; every other category in the company's NF-e series.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__especie_serie(p_codigo_empresa numeric, p_categoria numeric,
                                                                   OUT especie varchar, OUT serie varchar)
LANGUAGE plpgsql STABLE AS $$
DECLARE
  c record;
  p record;
BEGIN
  SELECT cp.gera_doc_sem_validade_fiscal, cp.especie, cp.serie INTO c
    FROM velmo_ven.categoria_pedido cp WHERE cp.sequencial_categoria_pedido = p_categoria;
  SELECT pa.especie, pa.serie INTO p FROM velmo_ven.parametros pa WHERE pa.codigo_empresa = p_codigo_empresa;
  IF COALESCE(c.gera_doc_sem_validade_fiscal, 0) = 1 THEN
    especie := COALESCE(NULLIF(c.especie, ''), NULLIF(p.especie, ''));
    serie := COALESCE(NULLIF(c.serie, ''), NULLIF(p.serie, ''));
  ELSE
    especie := COALESCE(NULLIF(p.especie, ''), NULLIF(c.especie, ''));
    serie := COALESCE(NULLIF(p.serie, ''), NULLIF(c.serie, ''));
  END IF;
  IF especie IS NULL OR serie IS NULL THEN
    RAISE EXCEPTION 'Espécie e série da nota fiscal não configuradas para a empresa % e a categoria %!',
      p_codigo_empresa, p_categoria;
  END IF;
END $$;

-- The header of a new outgoing note (situation G, origin A), numbered in its series, with its
-- NF-e in typing when the company issues NF-e. Totals are written by fecha_nota once the items
-- are in. The NF-e takes the note's key, so the two never disagree. Returns the note's key.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__cria_nota(p_codigo_empresa numeric, p_pedido numeric,
    p_cliente numeric, p_categoria numeric, p_romaneio numeric, p_transportadora numeric,
    p_tipo_frete varchar, p_data timestamp) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_es     record;
  v_numero numeric;
  v_nota   numeric;
  v_nfe    numeric;
BEGIN
  v_es := velmo_ven.pkg_nota_saida__especie_serie(p_codigo_empresa, p_categoria);
  v_numero := velmo_mat.proximo_numero_nota(p_codigo_empresa, v_es.especie, v_es.serie);
  v_nota := nextval('velmo_mat.sq_nota_saida');
  IF EXISTS (SELECT 1 FROM velmo_ven.parametros pa
              WHERE pa.codigo_empresa = p_codigo_empresa AND pa.utiliza_nfe = 1) THEN
    v_nfe := v_nota;
    INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento,
                                       especie, serie, nome_dest, data_emissao)
    SELECT v_nfe, p_codigo_empresa, 'D', 1, v_numero, v_es.especie, v_es.serie, c.razao_social, p_data
      FROM velmo_fin.cliente c WHERE c.codigo_cliente = p_cliente;
  END IF;
  INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
         sequencial_romaneio, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie,
         data_saida, data_emissao, total_produtos, valor_frete, valor_total, peso_bruto, peso_liquido, situacao,
         origem, id_nota_fiscal, tipo_frete)
  VALUES (v_nota, v_numero, p_codigo_empresa, p_pedido, p_romaneio, p_cliente, p_transportadora, p_categoria,
          v_es.especie, v_es.serie, p_data, p_data, 0, 0, 0, 0, 0, 'G', 'A', v_nfe, p_tipo_frete);
  RETURN v_nota;
END $$;

-- Totals and weights of a note from its items, plus the freight, and the receivable title of
-- the total (no payment condition splits it: one instalment, due on the note's date). A note
-- of nothing to receive gets no title.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__fecha_nota(p_nota numeric, p_valor_frete numeric,
                                                                 p_especie_cobranca numeric, p_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  n       record;
  v_title numeric;
BEGIN
  UPDATE velmo_mat.nota_saida ns
     SET total_produtos = t.produtos,
         valor_frete = COALESCE(p_valor_frete, 0),
         valor_total = t.produtos + COALESCE(p_valor_frete, 0),
         peso_bruto = t.bruto,
         peso_liquido = t.liquido
    FROM (SELECT COALESCE(sum(i.valor_total), 0) produtos,
                 COALESCE(sum(COALESCE(ip.quantidade_peso_bruto, i.peso)), 0) bruto,
                 COALESCE(sum(i.peso), 0) liquido
            FROM velmo_ven.item_saida_produto i
            LEFT JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
           WHERE i.sequencial_nota_saida = p_nota) t
   WHERE ns.sequencial_nota_saida = p_nota
  RETURNING ns.* INTO n;
  IF n.valor_total > 0 THEN
    v_title := nextval('velmo_fin.sq_titulo_receber');
    INSERT INTO velmo_fin.titulo_receber (id_titulo_receber, numero_titulo, parcela, codigo_empresa_local,
           codigo_cliente, id_especie_cobranca, data_emissao, data_vencimento, valor)
    VALUES (v_title, n.nota_saida || '-1', 1, n.codigo_empresa, n.codigo_cliente, p_especie_cobranca,
            n.data_emissao, n.data_emissao, n.valor_total);
    INSERT INTO velmo_fin.relacionamento_titulo_receber (id_titulo_receber, sequencial_nota_saida, sequencial_pedido)
    VALUES (v_title, p_nota, p_pedido);
  END IF;
END $$;

-- Takes the load for billing: locks its row, so that a second billing of the same load waits
-- for the first and then finds it billed. Returns the load's company.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__trava_romaneio(p_romaneio numeric) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_empresa numeric;
BEGIN
  SELECT r.codigo_empresa INTO v_empresa
    FROM velmo_ven.romaneio r WHERE r.sequencial_romaneio = p_romaneio FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado!', p_romaneio;
  END IF;
  RETURN v_empresa;
END $$;

-- Signatures replaced by those below, where the caller says whether it makes the butcher notes.
DROP FUNCTION IF EXISTS velmo_ven.pkg_nota_saida__notas_distribuicao(numeric);
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__faturamento(numeric, timestamp);
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__faturamento_mestre(numeric, timestamp);

-- Billing of one load: every approved order with something to bill gets its note (items from
-- the order items, quantity or weight by unit, value rounded to cents), its receivable title,
-- and the situation F. With p_notas_distribuicao (the caller makes the load's butcher notes
-- afterwards with gera_nota_marchant) an order with a distribution that gera_nota_marchant bills
-- (an item with quantity or weight) is billed without a note of its own; every other order,
-- a butcher order without distributions too, gets its own note. Orders still pending stay
-- on the load, which stays ready for them. The date is the billing date (day only); without
-- one, the company's billing date. Runs in the caller's transaction; on any error nothing of
-- it remains.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__fatura_romaneio(p_romaneio numeric, p_data timestamp,
                                                                      p_notas_distribuicao boolean)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_data    timestamp(0);
  v_nota    numeric;
  v_pedidos integer := 0;
  r         record;
  p         record;
BEGIN
  v_empresa := velmo_ven.pkg_nota_saida__trava_romaneio(p_romaneio);
  SELECT * INTO r FROM velmo_ven.romaneio WHERE sequencial_romaneio = p_romaneio;
  v_data := date_trunc('day', COALESCE(p_data, velmo_ven.pkg_nota_saida__data_faturamento(v_empresa)));

  FOR p IN
    SELECT pe.*,
           EXISTS (SELECT 1 FROM velmo_ven.distribuicao_marchant d
                     JOIN velmo_ven.distribuicao_marchant_item di ON di.id_distribuicao_marchant = d.id_distribuicao_marchant
                    WHERE d.sequencial_pedido = pe.sequencial_pedido
                      AND d.sequencial_nota_saida IS NULL
                      AND (di.quantidade > 0 OR di.peso_marchant > 0)) distribuido
      FROM velmo_ven.pedido pe
     WHERE pe.sequencial_romaneio = p_romaneio
       AND pe.situacao = 'A'
       AND EXISTS (SELECT 1 FROM velmo_ven.item_pedido ip
                    WHERE ip.sequencial_pedido = pe.sequencial_pedido
                      AND ip.quantidade_faturar > 0 AND COALESCE(ip.cancelado, 0) = 0)
     ORDER BY pe.ordem_carregamento NULLS LAST, pe.sequencial_pedido
       FOR UPDATE OF pe
  LOOP
    v_pedidos := v_pedidos + 1;
    IF NOT (p_notas_distribuicao AND p.distribuido) THEN
      v_nota := velmo_ven.pkg_nota_saida__cria_nota(v_empresa, p.sequencial_pedido, p.codigo_cliente,
                  p.sequencial_categoria_pedido, p_romaneio, r.sequencial_transportadora, p.tipo_frete, v_data);
      INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
             sequencial_item_pedido, quantidade, peso, valor_unitario, desconto, tipo_unidade_medida, valor_total)
      SELECT nextval('velmo_ven.sq_item_saida_produto'), v_nota, ip.sequencial_produto, ip.sequencial_item_pedido,
             ip.quantidade_faturar, ip.quantidade_peso, ip.valor_unitario, COALESCE(ip.desconto, 0),
             ip.tipo_unidade_medida,
             round((CASE WHEN ip.tipo_unidade_medida = 'U' THEN ip.quantidade_faturar ELSE ip.quantidade_peso END)
                   * (ip.valor_unitario - ip.valor_unitario * COALESCE(ip.desconto, 0) / 100), 2)
        FROM velmo_ven.item_pedido ip
       WHERE ip.sequencial_pedido = p.sequencial_pedido
         AND ip.quantidade_faturar > 0 AND COALESCE(ip.cancelado, 0) = 0
       ORDER BY ip.sequencial_item_pedido;
      CALL velmo_ven.pkg_nota_saida__fecha_nota(v_nota, p.valor_frete, p.id_especie_cobranca, p.sequencial_pedido);
    END IF;
    UPDATE velmo_ven.pedido SET situacao = 'F', data_faturamento = v_data
     WHERE sequencial_pedido = p.sequencial_pedido;
  END LOOP;

  IF v_pedidos = 0 THEN
    IF NOT EXISTS (SELECT 1 FROM velmo_ven.pedido pe
                    WHERE pe.sequencial_romaneio = p_romaneio AND pe.situacao NOT IN ('F', 'C', 'CA'))
       AND EXISTS (SELECT 1 FROM velmo_ven.pedido pe
                    WHERE pe.sequencial_romaneio = p_romaneio AND pe.situacao = 'F') THEN
      RAISE EXCEPTION 'O Romaneio % já está faturado!', p_romaneio;
    END IF;
    RAISE EXCEPTION 'O Romaneio % não possui pedido aprovado para faturar!', p_romaneio;
  END IF;
END $$;

-- Billing of one load on a date; p_notas_distribuicao as for fatura_romaneio.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__faturamento(p_romaneio numeric, p_data timestamp,
                                                                 p_notas_distribuicao boolean DEFAULT false)
LANGUAGE plpgsql AS $$
BEGIN
  CALL velmo_ven.pkg_nota_saida__fatura_romaneio(p_romaneio, p_data, COALESCE(p_notas_distribuicao, false));
END $$;

-- Billing of one load on the company's billing date.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__faturamento(p_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL velmo_ven.pkg_nota_saida__faturamento(p_romaneio, CAST(NULL AS timestamp));
END $$;

-- Billing of a master load and its child loads on one date, load by load: the rows are taken
-- in key order (so two runs never wait on each other crosswise); a load of the family that has
-- nothing approved of its own is passed over, but a family with nothing to bill is refused.
-- p_notas_distribuicao (the caller runs gera_nota_marchant for the master load afterwards) holds
-- for the master load only, so a child load's butcher orders get notes of their own.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__faturamento_mestre(p_romaneio numeric, p_data timestamp,
                                                                        p_notas_distribuicao boolean DEFAULT false)
LANGUAGE plpgsql AS $$
DECLARE
  v_rom numeric;
  v_ha  boolean := false;
BEGIN
  PERFORM velmo_ven.pkg_nota_saida__trava_romaneio(p_romaneio);
  PERFORM 1 FROM velmo_ven.romaneio r
   WHERE r.sequencial_romaneio = p_romaneio OR r.sequencial_romaneio_mestre = p_romaneio
   ORDER BY r.sequencial_romaneio FOR UPDATE;
  FOR v_rom IN
    SELECT r.sequencial_romaneio FROM velmo_ven.romaneio r
     WHERE (r.sequencial_romaneio = p_romaneio OR r.sequencial_romaneio_mestre = p_romaneio)
       AND EXISTS (SELECT 1 FROM velmo_ven.pedido pe
                    WHERE pe.sequencial_romaneio = r.sequencial_romaneio AND pe.situacao = 'A'
                      AND EXISTS (SELECT 1 FROM velmo_ven.item_pedido ip
                                   WHERE ip.sequencial_pedido = pe.sequencial_pedido
                                     AND ip.quantidade_faturar > 0 AND COALESCE(ip.cancelado, 0) = 0))
     ORDER BY r.sequencial_romaneio
  LOOP
    v_ha := true;
    CALL velmo_ven.pkg_nota_saida__fatura_romaneio(v_rom, p_data,
           v_rom = p_romaneio AND COALESCE(p_notas_distribuicao, false));
  END LOOP;
  IF NOT v_ha THEN
    -- the load itself says why (billed, or nothing approved)
    CALL velmo_ven.pkg_nota_saida__faturamento(p_romaneio, p_data);
  END IF;
END $$;

-- Notes of the butcher customers of a load: one note per distribution of the load's billed
-- orders not yet on a note, with the distribution's items (unit U by quantity, else by weight)
-- and its receivable title in the distribution's collection kind. Each distribution records
-- its note, so running again bills nothing twice; with nothing left to bill it is refused.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__gera_nota_marchant(p_romaneio numeric, p_data timestamp)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_data    timestamp(0);
  v_nota    numeric;
  v_notas   integer := 0;
  r         record;
  d         record;
BEGIN
  v_empresa := velmo_ven.pkg_nota_saida__trava_romaneio(p_romaneio);
  SELECT * INTO r FROM velmo_ven.romaneio WHERE sequencial_romaneio = p_romaneio;
  v_data := date_trunc('day', COALESCE(p_data, velmo_ven.pkg_nota_saida__data_faturamento(v_empresa)));
  FOR d IN
    SELECT dm.id_distribuicao_marchant, dm.codigo_cliente, dm.id_especie_cobranca, pe.sequencial_pedido,
           pe.sequencial_categoria_pedido, pe.tipo_frete, pe.id_especie_cobranca especie_pedido
      FROM velmo_ven.distribuicao_marchant dm
      JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = dm.sequencial_pedido
     WHERE pe.sequencial_romaneio = p_romaneio
       AND pe.situacao = 'F'
       AND dm.sequencial_nota_saida IS NULL
       AND EXISTS (SELECT 1 FROM velmo_ven.distribuicao_marchant_item di
                    WHERE di.id_distribuicao_marchant = dm.id_distribuicao_marchant
                      AND (di.quantidade > 0 OR di.peso_marchant > 0))
     ORDER BY pe.ordem_carregamento NULLS LAST, pe.sequencial_pedido, dm.id_distribuicao_marchant
       FOR UPDATE OF dm
  LOOP
    v_notas := v_notas + 1;
    v_nota := velmo_ven.pkg_nota_saida__cria_nota(v_empresa, d.sequencial_pedido, d.codigo_cliente,
                d.sequencial_categoria_pedido, p_romaneio, r.sequencial_transportadora, d.tipo_frete, v_data);
    INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
           quantidade, peso, valor_unitario, desconto, tipo_unidade_medida, valor_total)
    SELECT nextval('velmo_ven.sq_item_saida_produto'), v_nota, di.sequencial_produto, di.quantidade,
           di.peso_marchant, di.valor_unitario, 0, u.tipo,
           round((CASE WHEN u.tipo = 'U' THEN di.quantidade ELSE di.peso_marchant END) * di.valor_unitario, 2)
      FROM velmo_ven.distribuicao_marchant_item di
      JOIN velmo_ven.produto pr ON pr.sequencial_produto = di.sequencial_produto
     CROSS JOIN LATERAL (SELECT CASE WHEN upper(pr.unidade_medida) = 'KG' THEN 'P' ELSE 'U' END tipo) u
     WHERE di.id_distribuicao_marchant = d.id_distribuicao_marchant
       AND (di.quantidade > 0 OR di.peso_marchant > 0)
     ORDER BY di.id_distribuicao_marchant_item;
    CALL velmo_ven.pkg_nota_saida__fecha_nota(v_nota, 0, COALESCE(d.id_especie_cobranca, d.especie_pedido),
                                              d.sequencial_pedido);
    UPDATE velmo_ven.distribuicao_marchant SET sequencial_nota_saida = v_nota
     WHERE id_distribuicao_marchant = d.id_distribuicao_marchant;
  END LOOP;
  IF v_notas = 0 THEN
    RAISE EXCEPTION 'O Romaneio % não possui distribuição marchant a faturar!', p_romaneio;
  END IF;
END $$;

-- Early billing of containers: the load's approved orders of the customer of an earlier note
-- are billed by that note. The note must be one the early-billing dialog offers: its NF-e
-- authorised (or typed in contingency), its customer on the load, not yet used for another
-- order, its own order without containers. The note records the first of those orders.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__faturamento_antecipado(p_romaneio numeric,
                                                                             p_nota_antecipada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  n        record;
  v_pedido numeric;
BEGIN
  PERFORM velmo_ven.pkg_nota_saida__trava_romaneio(p_romaneio);
  SELECT ns.* INTO n
    FROM velmo_mat.nota_saida ns
    JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
   WHERE ns.sequencial_nota_saida = p_nota_antecipada
     AND (nf.situacao = 'A' OR (nf.situacao = 'D' AND COALESCE(nf.forma_emissao, 0) <> 1))
     AND NOT EXISTS (SELECT 1 FROM velmo_ven.container c WHERE c.sequencial_pedido = ns.sequencial_pedido)
     FOR UPDATE OF ns;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota Fiscal Antecipada % não encontrada ou não disponível para o faturamento antecipado!',
      p_nota_antecipada;
  END IF;
  IF n.sequencial_pedido_faturado IS NOT NULL THEN
    RAISE EXCEPTION 'A Nota Fiscal Antecipada % já foi utilizada no pedido %!', n.nota_saida, n.sequencial_pedido_faturado;
  END IF;
  SELECT pe.sequencial_pedido INTO v_pedido
    FROM velmo_ven.pedido pe
   WHERE pe.sequencial_romaneio = p_romaneio AND pe.situacao = 'A' AND pe.codigo_cliente = n.codigo_cliente
   ORDER BY pe.ordem_carregamento NULLS LAST, pe.sequencial_pedido
   LIMIT 1;
  IF v_pedido IS NULL THEN
    RAISE EXCEPTION 'O Romaneio % não possui pedido aprovado do cliente da Nota Fiscal Antecipada %!',
      p_romaneio, n.nota_saida;
  END IF;
  UPDATE velmo_mat.nota_saida SET sequencial_pedido_faturado = v_pedido
   WHERE sequencial_nota_saida = p_nota_antecipada;
  UPDATE velmo_ven.pedido SET situacao = 'F', data_faturamento = n.data_saida
   WHERE sequencial_romaneio = p_romaneio AND situacao = 'A' AND codigo_cliente = n.codigo_cliente;
END $$;
