-- Outgoing-note routines of the sales schema.

-- The billing date the billing screen proposes for a company: today (server date, at midnight).
-- A company under billing-date control bills on a date it has opened, so while it has an open
-- date, the latest of them is proposed instead. Called once per note: PL/pgSQL keeps its plan.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__data_faturamento(p_codigo_empresa numeric)
RETURNS timestamp(0)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN COALESCE(
    (SELECT max(c.data_faturamento)
       FROM velmo_fis.controle_data_faturamento c
       JOIN velmo_ven.parametros p ON p.codigo_empresa = c.codigo_empresa
      WHERE c.codigo_empresa = p_codigo_empresa
        AND p.ativar_controle_dt_faturamento = 1
        AND c.situacao = 'A'),
    CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)));
END $$;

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

-- The header of a new outgoing note (situation G, origin A) in its species and series, with its
-- NF-e in typing when the company issues NF-e. Totals are written by fecha_nota once the items
-- are in. The NF-e takes the note's key, so the two never disagree. The note has no number yet:
-- numera_notas_romaneio numbers the run's notes once they are all written, so the numbering
-- queue of the series is held for the least time. Returns the note's key.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__cria_nota(p_codigo_empresa numeric, p_pedido numeric,
    p_cliente numeric, p_categoria numeric, p_romaneio numeric, p_transportadora numeric,
    p_tipo_frete varchar, p_data timestamp) RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_es     record;
  v_nota   numeric;
  v_nfe    numeric;
BEGIN
  v_es := velmo_ven.pkg_nota_saida__especie_serie(p_codigo_empresa, p_categoria);
  v_nota := nextval('velmo_mat.sq_nota_saida');
  IF EXISTS (SELECT 1 FROM velmo_ven.parametros pa
              WHERE pa.codigo_empresa = p_codigo_empresa AND pa.utiliza_nfe = 1) THEN
    v_nfe := v_nota;
    INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento,
                                       especie, serie, nome_dest, data_emissao)
    SELECT v_nfe, p_codigo_empresa, 'D', 1, NULL, v_es.especie, v_es.serie, c.razao_social, p_data
      FROM velmo_fin.cliente c WHERE c.codigo_cliente = p_cliente;
  END IF;
  INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido,
         sequencial_romaneio, codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido, especie, serie,
         data_saida, data_emissao, total_produtos, valor_frete, valor_total, peso_bruto, peso_liquido, situacao,
         origem, id_nota_fiscal, tipo_frete)
  VALUES (v_nota, NULL, p_codigo_empresa, p_pedido, p_romaneio, p_cliente, p_transportadora, p_categoria,
          v_es.especie, v_es.serie, p_data, p_data, 0, 0, 0, 0, 0, 'G', 'A', v_nfe, p_tipo_frete);
  RETURN v_nota;
END $$;

-- Totals and weights of a note from its items, plus the freight, and the receivable title of
-- the total (no payment condition splits it: one instalment, due on the note's day, without the
-- hour of its issue, so that searches and overdue checks by day find it). A note
-- of nothing to receive gets no title. The title's number ("<note>-1") is written when the note
-- is numbered.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__fecha_nota(p_nota numeric, p_valor_frete numeric,
                                                                 p_especie_cobranca numeric, p_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  n       record;
  v_title numeric;
  v_conta numeric;
  v_banco numeric;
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
    -- The slip's bank and account: the company's account that serves the collection kind.
    SELECT cc.sequencial_conta_corrente, ag.codigo_banco INTO v_conta, v_banco
      FROM velmo_fin.conta_corrente_especie ce
      JOIN velmo_fin.conta_corrente cc ON cc.sequencial_conta_corrente = ce.sequencial_conta_corrente
      JOIN velmo_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
     WHERE ce.id_especie_cobranca = p_especie_cobranca AND cc.codigo_empresa = n.codigo_empresa
     ORDER BY cc.sequencial_conta_corrente LIMIT 1;
    INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local,
           codigo_cliente, id_especie_cobranca, data_emissao, data_vencimento, valor, codigo_banco, sequencial_conta_corrente)
    VALUES (v_title, n.nota_saida || '-1', 1, n.codigo_empresa, n.codigo_cliente, p_especie_cobranca,
            n.data_emissao, date_trunc('day', n.data_emissao), n.valor_total, v_banco, v_conta);
    INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
    VALUES (v_title, p_nota, p_pedido);
  END IF;
END $$;

-- Numbers the billed notes of a load and its child loads that have no number yet (origin A),
-- after everything else of them is written: under the numbering locks of all their scopes at
-- once, each scope's notes in key order from the scope's highest number plus one, with their
-- NF-e (with its access key) and the titles still without a number ("<note>-<instalment>").
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__numera_notas_romaneio(p_romaneio numeric)
LANGUAGE plpgsql AS $$
DECLARE
  e       record;
  v_notas numeric[];
  v_maior numeric;
BEGIN
  SELECT array_agg(n.sequencial_nota_saida ORDER BY n.sequencial_nota_saida) INTO v_notas
    FROM velmo_mat.nota_saida n
    JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
   WHERE (r.sequencial_romaneio = p_romaneio OR r.sequencial_romaneio_mestre = p_romaneio)
     AND n.nota_saida IS NULL AND n.origem = 'A';
  IF v_notas IS NULL THEN
    RETURN;
  END IF;
  PERFORM velmo_mat.trava_numeracao_nota(array_agg(x.codigo_empresa), array_agg(x.especie), array_agg(x.serie))
     FROM (SELECT DISTINCT n.codigo_empresa, n.especie, n.serie
             FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = ANY (v_notas)) x;
  -- After the locks, in statements of their own: the highest numbers committed meanwhile count.
  FOR e IN SELECT DISTINCT n.codigo_empresa, n.especie, n.serie
             FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = ANY (v_notas)
  LOOP
    v_maior := velmo_mat.proximo_numero_nota(e.codigo_empresa, e.especie, e.serie, 0, false, false);
    UPDATE velmo_mat.nota_saida n
       SET nota_saida = v_maior + x.ordem
      FROM (SELECT s.sequencial_nota_saida, row_number() OVER (ORDER BY s.sequencial_nota_saida) ordem
              FROM velmo_mat.nota_saida s
             WHERE s.sequencial_nota_saida = ANY (v_notas) AND s.codigo_empresa = e.codigo_empresa
               AND s.especie IS NOT DISTINCT FROM e.especie AND s.serie IS NOT DISTINCT FROM e.serie) x
     WHERE n.sequencial_nota_saida = x.sequencial_nota_saida;
  END LOOP;
  -- The access key follows from the number: without it the panels cannot send the note.
  UPDATE velmo_nfe.nota_fiscal f
     SET numero_documento = n.nota_saida, chave_acesso = k.chave, senha_chave = substr(k.chave, 36, 8)
    FROM velmo_mat.nota_saida n
   CROSS JOIN LATERAL (SELECT velmo_mat.chave_acesso_nfe(n.sequencial_nota_saida, 'S') AS chave) k
   WHERE n.sequencial_nota_saida = ANY (v_notas) AND f.id_nota_fiscal = n.id_nota_fiscal;
  UPDATE velmo_fin.titulo_receber t
     SET numero_titulo = CAST(n.nota_saida AS text) || '-' || CAST(t.parcela AS text)
    FROM velmo_fin.relacionamento_titulo_receber rt
    JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = rt.sequencial_nota_saida
   WHERE rt.sequencial_nota_saida = ANY (v_notas)
     AND t.sequencial_titulo_receber = rt.sequencial_titulo_receber
     AND t.numero_titulo IS NULL;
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
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__fatura_romaneio(numeric, timestamp, boolean);
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__faturamento(numeric, timestamp, boolean);
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__faturamento_mestre(numeric, timestamp, boolean);
-- ... and by those where the caller numbers the notes itself later in its transaction.
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__fatura_romaneio(numeric, timestamp, boolean, boolean);
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__faturamento(numeric, timestamp, boolean, boolean);
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__faturamento_mestre(numeric, timestamp, boolean, boolean);
DROP PROCEDURE IF EXISTS velmo_ven.pkg_nota_saida__gera_nota_marchant(numeric, timestamp);

-- Billing of one load: every approved order with something to bill gets its note (items from
-- the order items, quantity or weight by unit, value rounded to cents, taxed by their ICMS
-- group: tributa_notas), its receivable title, and the situation F. With p_notas_distribuicao (the caller makes the load's butcher notes
-- afterwards with gera_nota_marchant) an order with a distribution that gera_nota_marchant bills
-- (an item with quantity or weight) is billed without a note of its own; every other order,
-- a butcher order without distributions too, gets its own note. Orders still pending stay
-- on the load, which stays ready for them. The date is the billing date (day only); without
-- one, the company's billing date. Runs in the caller's transaction; on any error nothing of
-- it remains. With p_notas_tela (the load's notes are then made by hand on the distribution-notes
-- screen) the butcher orders, and every order of a load marked DISTRIBUIR C, get no note here.
-- The notes are numbered at the end, unless p_numera is false: the caller then numbers them
-- itself (numera_notas_romaneio) once its other writes are done.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__fatura_romaneio(p_romaneio numeric, p_data timestamp,
                                                                      p_notas_distribuicao boolean,
                                                                      p_notas_tela boolean DEFAULT false,
                                                                      p_numera boolean DEFAULT true)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_data    timestamp(0);
  v_nota    numeric;
  v_pedidos integer := 0;
  v_notas   numeric[] := '{}';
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
                      AND (di.quantidade > 0 OR di.peso_marchant > 0)) distribuido,
           (COALESCE(r.distribuir, ' ') = 'C' OR EXISTS (SELECT 1 FROM velmo_fin.cliente cm
                    JOIN velmo_fin.representante rp ON rp.codigo_representante = pe.codigo_representante
                    JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao
                   WHERE cm.codigo_cliente = pe.codigo_cliente AND rp.id_entidade = cm.id_entidade
                     AND tc.composicao = 'R')) na_tela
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
    IF NOT (p_notas_distribuicao AND p.distribuido) AND NOT (COALESCE(p_notas_tela, false) AND p.na_tela) THEN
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
      v_notas := v_notas || v_nota;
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
  CALL velmo_ven.pkg_nota_saida__tributa_notas(v_notas);
  IF COALESCE(p_numera, true) THEN
    CALL velmo_ven.pkg_nota_saida__numera_notas_romaneio(p_romaneio);
  END IF;
END $$;

-- Billing of one load on a date (the company's billing date when null); p_notas_distribuicao,
-- p_notas_tela and p_numera as for fatura_romaneio.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__faturamento(p_romaneio numeric, p_data timestamp,
                                                                 p_notas_distribuicao boolean DEFAULT false,
                                                                 p_notas_tela boolean DEFAULT false,
                                                                 p_numera boolean DEFAULT true)
LANGUAGE plpgsql AS $$
BEGIN
  CALL velmo_ven.pkg_nota_saida__fatura_romaneio(p_romaneio, p_data, COALESCE(p_notas_distribuicao, false),
                                                 p_notas_tela, p_numera);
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
-- for the master load only, so a child load's butcher orders get notes of their own. The
-- family's notes are numbered together at the end (p_numera as for fatura_romaneio).
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__faturamento_mestre(p_romaneio numeric, p_data timestamp,
                                                                        p_notas_distribuicao boolean DEFAULT false,
                                                                        p_notas_tela boolean DEFAULT false,
                                                                        p_numera boolean DEFAULT true)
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
           v_rom = p_romaneio AND COALESCE(p_notas_distribuicao, false),
           v_rom = p_romaneio AND COALESCE(p_notas_tela, false), false);
  END LOOP;
  IF NOT v_ha THEN
    -- the load itself says why (billed, or nothing approved)
    CALL velmo_ven.pkg_nota_saida__faturamento(p_romaneio, p_data);
  END IF;
  IF COALESCE(p_numera, true) THEN
    CALL velmo_ven.pkg_nota_saida__numera_notas_romaneio(p_romaneio);
  END IF;
END $$;

-- Notes of the butcher customers of a load: one note per distribution of the load's billed
-- orders not yet on a note, with the distribution's items (unit U by quantity, else by weight)
-- and its receivable title in the distribution's collection kind. Each distribution records
-- its note, so running again bills nothing twice; with nothing left to bill it is refused.
-- p_numera as for fatura_romaneio.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__gera_nota_marchant(p_romaneio numeric, p_data timestamp,
                                                                        p_numera boolean DEFAULT true)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
  v_data    timestamp(0);
  v_nota    numeric;
  v_notas   integer := 0;
  v_criadas numeric[] := '{}';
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
    v_criadas := v_criadas || v_nota;
  END LOOP;
  IF v_notas = 0 THEN
    RAISE EXCEPTION 'O Romaneio % não possui distribuição marchant a faturar!', p_romaneio;
  END IF;
  CALL velmo_ven.pkg_nota_saida__tributa_notas(v_criadas);
  IF COALESCE(p_numera, true) THEN
    CALL velmo_ven.pkg_nota_saida__numera_notas_romaneio(p_romaneio);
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

-- ---- distribution notes of a butcher load, made by hand on the distribution-notes screen ----

-- Number, species and series of a hand-made note of a load: NF-e in production numbers in the
-- NF-e series (sales parameters), or, for a category of documents without fiscal value, in the
-- category's series; otherwise 200 above the company's highest 'NF' note, series "U" ("-" where
-- the configuration controls forms). Takes the numbering lock: call it in the transaction that
-- inserts the note.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__numero_nota_distribuicao(p_codigo_empresa numeric,
    p_categoria numeric, OUT numero numeric, OUT especie varchar, OUT serie varchar)
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  p record;
  c record;
BEGIN
  SELECT pa.utiliza_nfe, pa.identificacao_ambiente_nfe, pa.especie, pa.serie INTO p
    FROM velmo_ven.parametros pa WHERE pa.codigo_empresa = p_codigo_empresa;
  IF COALESCE(p.utiliza_nfe, 0) = 1 AND COALESCE(p.identificacao_ambiente_nfe, 0) = 1 THEN
    SELECT cp.gera_doc_sem_validade_fiscal, cp.especie, cp.serie INTO c
      FROM velmo_ven.categoria_pedido cp WHERE cp.sequencial_categoria_pedido = p_categoria;
    IF COALESCE(c.gera_doc_sem_validade_fiscal, 0) <> 1 THEN
      numero := velmo_mat.gerar_numero_nfe(p_codigo_empresa, 'NS');
      especie := p.especie;
      serie := p.serie;
    ELSE
      numero := velmo_mat.proximo_numero_nota(p_codigo_empresa, c.especie, c.serie, 1);
      especie := c.especie;
      serie := c.serie;
    END IF;
  ELSE
    numero := velmo_mat.proximo_numero_nota(p_codigo_empresa, 'NF', NULL, 200);
    especie := 'NF';
    serie := CASE WHEN COALESCE((SELECT cv.controla_formulario FROM velmo.config_velmo cv LIMIT 1), 0) = 0
                  THEN 'U' ELSE '-' END;
  END IF;
END $$;

-- The header of a hand-made note of a load for one customer (situation G, totals 0), numbered as
-- above, in the caller's transaction. Returns its key and number.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__cria_nota_distribuicao(p_romaneio numeric, p_pedido numeric,
    p_cliente numeric, p_categoria numeric, p_data_saida timestamp, p_data_emissao timestamp,
    p_especie_volumes varchar, p_marca varchar, OUT sequencial_nota_saida numeric, OUT nota_saida numeric)
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  r record;
  n record;
BEGIN
  SELECT ro.codigo_empresa, ro.sequencial_transportadora INTO r
    FROM velmo_ven.romaneio ro WHERE ro.sequencial_romaneio = p_romaneio;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado!', p_romaneio;
  END IF;
  n := velmo_ven.pkg_nota_saida__numero_nota_distribuicao(r.codigo_empresa, p_categoria);
  sequencial_nota_saida := nextval('velmo_mat.sq_nota_saida');
  nota_saida := n.numero;
  INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_empresa, especie,
         serie, data_saida, data_emissao, total_produtos, valor_total, quantidade_volumes, especie_volumes, marca,
         situacao, origem, sequencial_romaneio, peso_bruto, peso_liquido, codigo_cliente, sequencial_transportadora,
         tipo_frete, valor_frete, sequencial_categoria_pedido)
  VALUES (sequencial_nota_saida, n.numero, p_pedido, r.codigo_empresa, n.especie, n.serie,
          date_trunc('day', p_data_saida), date_trunc('day', p_data_emissao), 0, 0, 0, p_especie_volumes, p_marca,
          'G', 'M', p_romaneio, 0, 0, p_cliente, r.sequencial_transportadora, 'C', 0, p_categoria);
END $$;

-- The first free boxes (at most p_limite, in box order) of a product on a load.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__lotes_livres(p_romaneio numeric, p_produto numeric,
    p_limite numeric) RETURNS TABLE (id_item_pedido_lote numeric, peso numeric, peso_embalagem numeric)
LANGUAGE sql STABLE AS $$
  SELECT lo.id_item_pedido_lote, COALESCE(lo.peso, 0), COALESCE(lo.peso_embalagem, 0)
    FROM velmo_ven.item_pedido_lote lo
    JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = lo.sequencial_item_pedido
    JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
   WHERE pe.sequencial_romaneio = p_romaneio AND ip.sequencial_produto = p_produto AND lo.distribuido = 0
   ORDER BY lo.id_item_pedido_lote
   LIMIT CAST(floor(p_limite) AS bigint)
$$;

-- The free boxes whose weight an item of a hand-made note takes, in box order: for a product
-- made of components, the first (quantity x component quantity) free boxes of each component on
-- the load; otherwise the first (quantity) free boxes of the order item (of the product on the
-- load when p_por_produto), or, when those weigh nothing, the first (quantity) of each substitute.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_nota_saida__lotes_item_distribuicao(p_romaneio numeric,
    p_produto numeric, p_item_pedido numeric, p_quantidade numeric, p_por_produto boolean)
RETURNS TABLE (id_item_pedido_lote numeric, peso numeric, peso_embalagem numeric)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM velmo_ven.produto pr JOIN velmo_ven.composicao co ON co.sequencial_produto = pr.sequencial_produto
              WHERE pr.sequencial_produto = p_produto AND pr.romaneio_composicao = 1) THEN
    RETURN QUERY
      SELECT l.* FROM velmo_ven.composicao co
       CROSS JOIN LATERAL velmo_ven.pkg_nota_saida__lotes_livres(p_romaneio, co.sequencial_produto_filho,
                                                                 p_quantidade * co.quantidade) l
       WHERE co.sequencial_produto = p_produto;
    RETURN;
  END IF;
  RETURN QUERY
    WITH proprios AS (
      SELECT l.* FROM velmo_ven.pkg_nota_saida__lotes_livres(p_romaneio, p_produto, p_quantidade) l
       WHERE p_por_produto
      UNION ALL
      (SELECT lo.id_item_pedido_lote, COALESCE(lo.peso, 0), COALESCE(lo.peso_embalagem, 0)
         FROM velmo_ven.item_pedido_lote lo
        WHERE NOT p_por_produto AND lo.sequencial_item_pedido = p_item_pedido AND lo.distribuido = 0
        ORDER BY lo.id_item_pedido_lote
        LIMIT CAST(floor(p_quantidade) AS bigint)))
    SELECT * FROM proprios WHERE (SELECT sum(pr.peso) FROM proprios pr) > 0
    UNION ALL
    SELECT l.* FROM velmo_ven.grupo_produto gp
     CROSS JOIN LATERAL velmo_ven.pkg_nota_saida__lotes_livres(p_romaneio, gp.produto_substituido, p_quantidade) l
     WHERE gp.sequencial_produto = p_produto
       AND COALESCE((SELECT sum(pr.peso) FROM proprios pr), 0) = 0
     ORDER BY 1;
END $$;

-- Links the boxes an item's weight was taken from to the item, in one statement. A box another
-- item took meanwhile fails the save, so no box counts twice.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__vincula_lotes(p_item numeric, p_lotes numeric[])
LANGUAGE plpgsql AS $$
DECLARE
  v_n integer;
BEGIN
  UPDATE velmo_ven.item_pedido_lote SET distribuido = 1, id_item_saida_produto = p_item
   WHERE id_item_pedido_lote = ANY (p_lotes) AND distribuido = 0;
  GET DIAGNOSTICS v_n = ROW_COUNT;
  IF v_n <> (SELECT count(DISTINCT x) FROM unnest(p_lotes) x) THEN
    RAISE EXCEPTION 'Caixas do item já distribuídas em outra nota! Informe o item novamente.';
  END IF;
END $$;

-- Totals and weights of a hand-made note from what it holds: products = the items' values,
-- discounts = the note's discounts, total = products - discounts + the order's freight; net
-- weight = the items' weights, gross weight = the weight of the boxes linked to its items.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__totais_distribuicao(p_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_mat.nota_saida ns
     SET total_produtos = t.produtos,
         valor_total = t.produtos - t.descontos + t.frete,
         peso_liquido = t.liquido,
         peso_bruto = t.bruto
    FROM (SELECT COALESCE((SELECT sum(i.valor_total) FROM velmo_ven.item_saida_produto i
                            WHERE i.sequencial_nota_saida = p_nota), 0) produtos,
                 COALESCE((SELECT sum(d.valor) FROM velmo_mat.nota_saida_desconto d
                            WHERE d.sequencial_nota_saida = p_nota), 0) descontos,
                 COALESCE((SELECT pe.valor_frete FROM velmo_mat.nota_saida n
                             JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido
                            WHERE n.sequencial_nota_saida = p_nota), 0) frete,
                 COALESCE((SELECT sum(i.peso) FROM velmo_ven.item_saida_produto i
                            WHERE i.sequencial_nota_saida = p_nota), 0) liquido,
                 COALESCE((SELECT sum(lo.peso) FROM velmo_ven.item_pedido_lote lo
                             JOIN velmo_ven.item_saida_produto i ON i.id_item_saida_produto = lo.id_item_saida_produto
                            WHERE i.sequencial_nota_saida = p_nota), 0) bruto) t
   WHERE ns.sequencial_nota_saida = p_nota;
END $$;

-- Removal of an item of a hand-made note: its boxes are free again and the note's totals and
-- weights are those of the items that remain.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__remove_item_distribuicao(p_item numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_nota numeric;
BEGIN
  SELECT i.sequencial_nota_saida INTO v_nota FROM velmo_ven.item_saida_produto i WHERE i.id_item_saida_produto = p_item;
  UPDATE velmo_ven.item_pedido_lote SET distribuido = 0, id_item_saida_produto = NULL
   WHERE id_item_saida_produto = p_item AND distribuido = 1;
  DELETE FROM velmo_ven.item_saida_produto WHERE id_item_saida_produto = p_item;
  IF v_nota IS NOT NULL THEN
    CALL velmo_ven.pkg_nota_saida__totais_distribuicao(v_nota);
  END IF;
END $$;

-- The ICMS step of outgoing notes. An item without an operation takes the tax situation and the
-- operation of its product's ICMS group for the note's category and the region of the customer's
-- state (the first situation, when the group rules several); an item without a rate or a
-- reduction takes the group's (the row of its own situation first). Then, for every item, the
-- ICMS base (its value less the reduction) and tax of a taxed situation, and the notes' ICMS rows
-- of the tax summary (tax type 1), one per operation, rate and taxation: taxed, exempt (40, 41)
-- or other. An item whose product the group does not rule keeps what it has.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__tributa_notas(p_notas numeric[])
LANGUAGE plpgsql AS $$
BEGIN
  WITH g AS (
    SELECT DISTINCT ON (i.id_item_saida_produto) i.id_item_saida_produto, ig.codigo_situacao_tributaria,
           ig.codigo_natureza_operacao, ig.aliquota, ig.reducao
      FROM velmo_ven.item_saida_produto i
      JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida
      JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
      JOIN velmo_mat.estado e ON e.uf = c.uf
      JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
      JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = pr.codigo_grupo_icms
                                       AND ig.sequencial_categoria_pedido = n.sequencial_categoria_pedido
                                       AND ig.destino = e.codigo_regiao_uf
     WHERE i.sequencial_nota_saida = ANY (p_notas)
       AND (i.codigo_natureza_operacao IS NULL OR i.aliquota_icms IS NULL OR i.aliquota_reducao IS NULL)
     ORDER BY i.id_item_saida_produto,
              (i.codigo_natureza_operacao IS NOT NULL AND ig.codigo_situacao_tributaria = i.codigo_situacao_tributaria) DESC,
              ig.codigo_situacao_tributaria)
  UPDATE velmo_ven.item_saida_produto i
     SET codigo_situacao_tributaria = CASE WHEN i.codigo_natureza_operacao IS NULL THEN g.codigo_situacao_tributaria
                                           ELSE i.codigo_situacao_tributaria END,
         codigo_natureza_operacao = COALESCE(i.codigo_natureza_operacao, g.codigo_natureza_operacao),
         aliquota_icms = COALESCE(i.aliquota_icms, g.aliquota, 0),
         aliquota_reducao = COALESCE(i.aliquota_reducao, g.reducao, 0)
    FROM g
   WHERE g.id_item_saida_produto = i.id_item_saida_produto;

  UPDATE velmo_ven.item_saida_produto i
     SET modalidade_base_icms = CASE WHEN t.tributado THEN COALESCE(i.modalidade_base_icms, 3) END,
         reducao_base_icms = CASE WHEN t.tributado THEN COALESCE(i.aliquota_reducao, 0) END,
         base_icms = CASE WHEN t.tributado THEN t.base END,
         valor_icms = CASE WHEN t.tributado THEN round(t.base * COALESCE(i.aliquota_icms, 0) / 100, 2) END
    FROM velmo_ven.item_saida_produto x
   CROSS JOIN LATERAL (
     SELECT right(x.codigo_situacao_tributaria, 2) IN ('00', '10', '20', '51', '70', '90') AS tributado,
            round(COALESCE(x.valor_total, 0) * (100 - COALESCE(x.aliquota_reducao, 0)) / 100, 2) AS base) t
   WHERE x.sequencial_nota_saida = ANY (p_notas) AND i.id_item_saida_produto = x.id_item_saida_produto;

  DELETE FROM velmo_fis.tributacao_saida WHERE sequencial_nota_saida = ANY (p_notas) AND tipo_imposto = 1;
  INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
         codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
  SELECT nextval('velmo_fis.sq_tributacao_saida'), r.*
    FROM (SELECT i.sequencial_nota_saida, 1, k.tipo, i.codigo_natureza_operacao,
                 sum(CASE WHEN k.tipo = 1 THEN i.base_icms ELSE COALESCE(i.valor_total, 0) END),
                 CASE WHEN k.tipo = 1 THEN COALESCE(i.aliquota_icms, 0) ELSE 0 END,
                 sum(CASE WHEN k.tipo = 1 THEN COALESCE(i.valor_icms, 0) ELSE 0 END)
            FROM velmo_ven.item_saida_produto i
           CROSS JOIN LATERAL (
             SELECT CASE WHEN i.base_icms IS NOT NULL THEN 1
                         WHEN right(i.codigo_situacao_tributaria, 2) IN ('40', '41') THEN 2 ELSE 3 END AS tipo) k
           WHERE i.sequencial_nota_saida = ANY (p_notas) AND i.codigo_natureza_operacao IS NOT NULL
           GROUP BY i.sequencial_nota_saida, k.tipo, i.codigo_natureza_operacao,
                    CASE WHEN k.tipo = 1 THEN COALESCE(i.aliquota_icms, 0) ELSE 0 END
           ORDER BY 1, 4, 3, 6) r;
END $$;

-- Taxation of a note: the ICMS step above, then its totals and weights from its items.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__tributacao(p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL velmo_ven.pkg_nota_saida__tributa_notas(ARRAY[p_sequencial_nota_saida]);
  CALL velmo_ven.pkg_nota_saida__totais_distribuicao(p_sequencial_nota_saida);
END $$;

-- Hand-made notes of a load left without items are deleted.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__exclui_notas_sem_itens(p_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_mat.nota_saida n
   WHERE n.sequencial_romaneio = p_romaneio AND n.origem = 'M'
     AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto i WHERE i.sequencial_nota_saida = n.sequencial_nota_saida);
END $$;

-- The load (and its child loads) back to ready: its notes with their items, discounts, NF-e
-- rows and receivable titles gone, its boxes free, its billed orders approved again. A note
-- already authorised, sent or returned keeps the billing.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__desfazer_faturamento(p_sequencial_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  CALL velmo_ven.pkg_nota_saida__desfazer_faturamento(p_sequencial_romaneio, NULL);
END $$;

-- The same for one order of the load (null: every order): only that order's notes go and only
-- it is approved again.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__desfazer_faturamento(p_sequencial_romaneio numeric,
    p_sequencial_pedido numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_notas numeric[];
  v_nfe   numeric[];
  v_tit   numeric[];
BEGIN
  PERFORM velmo_ven.pkg_nota_saida__trava_romaneio(p_sequencial_romaneio);
  SELECT array_agg(n.sequencial_nota_saida), array_agg(n.id_nota_fiscal) FILTER (WHERE n.id_nota_fiscal IS NOT NULL)
    INTO v_notas, v_nfe
    FROM velmo_mat.nota_saida n
    JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
   WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
     AND (p_sequencial_pedido IS NULL OR n.sequencial_pedido = p_sequencial_pedido);
  IF EXISTS (SELECT 1 FROM velmo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = ANY (v_nfe) AND nf.situacao <> 'D')
     OR EXISTS (SELECT 1 FROM velmo_mat.nota_devolucao d WHERE d.sequencial_nota_saida = ANY (v_notas))
     OR EXISTS (SELECT 1 FROM velmo_mat.arquivo_texto_nfe a WHERE a.sequencial_nota_saida = ANY (v_notas)) THEN
    RAISE EXCEPTION 'O faturamento do Romaneio % não pode ser desfeito: há nota enviada ou devolvida!',
      p_sequencial_romaneio;
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_pagar t WHERE t.sequencial_nota_saida = ANY (v_notas))
     OR EXISTS (SELECT 1 FROM velmo_fis.cte_viagem_pedido c WHERE c.sequencial_nota_saida = ANY (v_notas)) THEN
    RAISE EXCEPTION 'O faturamento do Romaneio % não pode ser desfeito: há título a pagar ou CT-e das notas!',
      p_sequencial_romaneio;
  END IF;
  SELECT array_agg(DISTINCT rt.sequencial_titulo_receber) INTO v_tit
    FROM velmo_fin.relacionamento_titulo_receber rt WHERE rt.sequencial_nota_saida = ANY (v_notas);
  UPDATE velmo_ven.item_pedido_lote lo SET distribuido = 0, id_item_saida_produto = NULL
    FROM velmo_ven.item_saida_produto i
   WHERE i.id_item_saida_produto = lo.id_item_saida_produto AND i.sequencial_nota_saida = ANY (v_notas);
  UPDATE velmo_ven.distribuicao_marchant SET sequencial_nota_saida = NULL WHERE sequencial_nota_saida = ANY (v_notas);
  DELETE FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = ANY (v_notas);
  DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (v_tit);
  DELETE FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = ANY (v_notas);
  DELETE FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = ANY (v_nfe);
  UPDATE velmo_ven.pedido pe SET situacao = 'A', data_faturamento = NULL
    FROM velmo_ven.romaneio r
   WHERE r.sequencial_romaneio = pe.sequencial_romaneio
     AND COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_sequencial_romaneio
     AND (p_sequencial_pedido IS NULL OR pe.sequencial_pedido = p_sequencial_pedido)
     AND pe.situacao = 'F';
END $$;

-- The billing of the load's orders left without any note undone, order by order, as for one
-- order above: the distribution screen left without notes for them. The load's other orders keep
-- their notes.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__desfazer_pedidos_sem_nota(p_sequencial_romaneio numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_pedido numeric;
BEGIN
  FOR v_pedido IN
    SELECT pe.sequencial_pedido FROM velmo_ven.pedido pe
     WHERE pe.sequencial_romaneio = p_sequencial_romaneio AND pe.situacao = 'F'
       AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida n WHERE n.sequencial_pedido = pe.sequencial_pedido
                          AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R'))
     ORDER BY pe.sequencial_pedido
  LOOP
    CALL velmo_ven.pkg_nota_saida__desfazer_faturamento(p_sequencial_romaneio, v_pedido);
  END LOOP;
END $$;

-- Weights of a note after its items changed: net = each item's weighings, or its own weight when
-- it has none; gross = net plus the packaging of each unit. The caller commits.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__calcula_peso_b(p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_mat.nota_saida ns
     SET peso_liquido = t.liquido,
         peso_bruto = t.liquido + t.embalagem
    FROM (SELECT COALESCE(sum(COALESCE(l.peso, i.peso, 0)), 0) liquido,
                 COALESCE(sum(COALESCE(i.quantidade, 0) * COALESCE(pr.peso_embalagem, 0)), 0) embalagem
            FROM velmo_ven.item_saida_produto i
            JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
            LEFT JOIN (SELECT lo.id_item_saida_produto, sum(lo.peso) peso
                         FROM velmo_ven.item_saida_produto_lote lo
                        GROUP BY lo.id_item_saida_produto) l ON l.id_item_saida_produto = i.id_item_saida_produto
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida) t
   WHERE ns.sequencial_nota_saida = p_sequencial_nota_saida;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada!', p_sequencial_nota_saida;
  END IF;
END $$;

-- The receivable title of a note that has none: its whole value, due on its issue day, with
-- the agent, collection species and payment condition given (the condition is kept on the note
-- too). A note with titles, or without value, is refused. The caller commits.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_nota_saida__gera_titulo(p_sequencial_nota_saida numeric,
    p_agente numeric, p_especie numeric, p_condicao numeric)
LANGUAGE plpgsql AS $$
DECLARE
  n       record;
  v_title numeric;
BEGIN
  SELECT * INTO n FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = p_sequencial_nota_saida FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota fiscal % não encontrada!', p_sequencial_nota_saida;
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fin.relacionamento_titulo_receber r
              WHERE r.sequencial_nota_saida = p_sequencial_nota_saida) THEN
    RAISE EXCEPTION 'A nota % já possui títulos!', n.nota_saida;
  END IF;
  IF COALESCE(n.valor_total, 0) <= 0 THEN
    RAISE EXCEPTION 'A nota % não tem valor a receber!', n.nota_saida;
  END IF;
  v_title := nextval('velmo_fin.sq_titulo_receber');
  INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local,
         codigo_cliente, id_especie_cobranca, codigo_representante, sequencial_condicao_pagamento,
         data_emissao, data_vencimento, valor)
  VALUES (v_title, n.nota_saida || '-1', 1, n.codigo_empresa, n.codigo_cliente, p_especie, p_agente, p_condicao,
          n.data_emissao, date_trunc('day', n.data_emissao), n.valor_total);
  INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (v_title, p_sequencial_nota_saida, NULLIF(n.sequencial_pedido, 0));
  UPDATE velmo_mat.nota_saida SET sequencial_condicao_pagamento = p_condicao
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
END $$;
