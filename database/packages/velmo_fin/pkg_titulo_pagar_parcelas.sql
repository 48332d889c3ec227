-- The numbers and the generation of a purchase note's payable titles.

-- The number of a note's next generated title: prefix, note number, "-" and the instalment after
-- the highest one already numbered so for the note. The complement number does not change it.
CREATE OR REPLACE FUNCTION velmo_fin.complemento_titulo(p_sequencial_nota_entrada numeric, p_complemento_titulo varchar,
  p_numero_complemento numeric, OUT p_complemento_titulo_numero varchar)
LANGUAGE plpgsql AS $$
DECLARE
  v_base varchar;
  v_ultima numeric;
BEGIN
  SELECT COALESCE(p_complemento_titulo, '') || CAST(n.nota_entrada AS varchar) || '-' INTO v_base
    FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF v_base IS NULL THEN
    RAISE EXCEPTION 'Nota de Entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;
  SELECT max(CAST(substr(t.numero_titulo, length(v_base) + 1) AS numeric)) INTO v_ultima
    FROM velmo_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada AND left(t.numero_titulo, length(v_base)) = v_base
     AND substr(t.numero_titulo, length(v_base) + 1) ~ '^[0-9]{1,9}$';
  p_complemento_titulo_numero := v_base || CAST(COALESCE(v_ultima, 0) + 1 AS varchar);
END $$;

-- Approves a title as a copy made by the replication: the mode is switched for this transaction
-- only, so the session never stays in it, whatever happens after.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__aprova_em_replicacao(p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  anterior text := COALESCE(current_setting('velmo.modo_replicacao', true), '0');
BEGIN
  PERFORM set_config('velmo.modo_replicacao', '1', true);
  UPDATE velmo_fin.titulo_pagar SET situacao_aprovacao = 'A'
   WHERE id_titulo_pagar = p_sequencial_titulo_pagar AND situacao_aprovacao IS DISTINCT FROM 'A';
  PERFORM set_config('velmo.modo_replicacao', anterior, true);
END $$;

-- A note's payables from their planned values, due dates and approvals (one element each, in
-- order): numbered by complemento_titulo on from the note's last, or, given p_posicoes, the
-- note's base and each title's own position; of the note's company, currency and entry date,
-- with the species p_especie or else the materials parameters' default, each linked to the
-- note (the titles' trigger writes their instalment rows), their cost lines in the note's distribution proportions, approved
-- where asked. Returns the keys in order. Runs in the caller's transaction, in a constant number
-- of statements whatever the number of instalments.
DROP FUNCTION IF EXISTS velmo_fin.pkg_titulo_pagar__gera_parcelas_nota(numeric, numeric, numeric, numeric[], timestamp[], numeric[]);
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__gera_parcelas_nota(p_sequencial_nota_entrada numeric,
  p_codigo_fornecedor numeric, p_codigo_empresa_local numeric, p_valores numeric[], p_vencimentos timestamp[],
  p_aprovadas numeric[], p_especie numeric DEFAULT NULL, p_posicoes numeric[] DEFAULT NULL) RETURNS numeric[]
LANGUAGE plpgsql AS $$
DECLARE
  n record;
  v_quantas integer := COALESCE(cardinality(p_valores), 0);
  v_prefixo varchar;
  v_especie numeric;
  v_ids numeric[];
  v_primeiro varchar;
  v_base varchar;
  v_proxima numeric;
BEGIN
  IF v_quantas <> COALESCE(cardinality(p_vencimentos), 0) OR v_quantas <> COALESCE(cardinality(p_aprovadas), 0)
     OR (p_posicoes IS NOT NULL AND v_quantas <> cardinality(p_posicoes)) THEN
    RAISE EXCEPTION 'Parcelas incompletas: valores, vencimentos e aprovações não conferem.';
  END IF;
  SELECT ne.codigo_empresa, ne.data_entrada, ne.codigo_indice, ne.numero_complemento INTO n
    FROM velmo_mat.nota_entrada ne WHERE ne.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de Entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;
  IF v_quantas = 0 THEN
    RETURN '{}';
  END IF;
  SELECT pm.complemento_titulo, pm.sequencial_especie_default INTO v_prefixo, v_especie
    FROM velmo_mat.parametro_materiais pm WHERE pm.codigo_empresa = n.codigo_empresa;
  -- The first number as complemento_titulo gives it, the next ones counted on from it.
  v_primeiro := velmo_fin.complemento_titulo(p_sequencial_nota_entrada, COALESCE(v_prefixo, ''), COALESCE(n.numero_complemento, 0));
  v_proxima := CAST(substring(v_primeiro FROM '[0-9]+$') AS numeric);
  v_base := left(v_primeiro, length(v_primeiro) - length(CAST(v_proxima AS varchar)));
  v_ids := ARRAY(SELECT nextval('velmo_fin.sq_titulo_pagar') FROM generate_series(1, v_quantas));
  INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
         valor, numero_titulo, codigo_empresa, sequencial_nota_entrada, codigo_empresa_local, multa, mora_diaria, desconto,
         valor_pago, abatimento, despesas, desconto_diario, juros_multa, juros_mora, origem, numero_titulo_banco,
         sequencial_especie_titulo, codigo_indice)
  SELECT v_ids[i], p_codigo_fornecedor, n.data_entrada, p_vencimentos[i], p_vencimentos[i], p_valores[i],
         v_base || CAST(COALESCE(p_posicoes[i], v_proxima + i - 1) AS varchar), n.codigo_empresa, p_sequencial_nota_entrada,
         p_codigo_empresa_local, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'M', '.', COALESCE(p_especie, v_especie), n.codigo_indice
    FROM generate_series(1, v_quantas) i ORDER BY i;
  CALL velmo_mat.pkg_nota_entrada_custo__gera_custo_titulos_pagar(p_sequencial_nota_entrada, v_ids);
  PERFORM velmo_fin.pkg_titulo_pagar__aprova_em_replicacao(v_ids[i]) FROM generate_series(1, v_quantas) i WHERE p_aprovadas[i] = 1;
  RETURN v_ids;
END $$;

-- A supplier's advance taken over by a purchase note: linked to it (the titles' trigger writes
-- the part of the note it pays), its cost lines in the note's distribution proportions, approved
-- when asked. Returns what the note's own titles have paid of it so far, after this one.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar__vincula_adiantamento_nota(p_sequencial_nota_entrada numeric,
  p_sequencial_titulo_pagar numeric, p_aprovado numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_pago numeric;
BEGIN
  UPDATE velmo_fin.titulo_pagar SET sequencial_nota_entrada = p_sequencial_nota_entrada
   WHERE id_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título de adiantamento % não encontrado.', p_sequencial_titulo_pagar;
  END IF;
  SELECT COALESCE(sum(v.valor_pago), 0) INTO v_pago
    FROM velmo_mat.vencimentos_nota v JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = v.sequencial_titulo_pagar
   WHERE v.sequencial_nota_entrada = p_sequencial_nota_entrada AND t.sequencial_tributacao_entrada IS NULL;
  CALL velmo_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_sequencial_nota_entrada, p_sequencial_titulo_pagar);
  IF p_aprovado = 1 THEN
    PERFORM velmo_fin.pkg_titulo_pagar__aprova_em_replicacao(p_sequencial_titulo_pagar);
  END IF;
  RETURN v_pago;
END $$;

-- After a payable of a note was deleted: the note's open retained-tax payables of the company (of
-- the one tax line when given) fall due the days their tax type's title settings give after the
-- day the supplier is paid, which is now the earliest due date of the note's supplier titles
-- left, or the note's entry date when none is left. Settled ones keep their date.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_pagar__atualizaimpostotitulodatapgto(p_sequencial_nota_entrada numeric,
  p_seq_tributacao_entrada numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_pagamento timestamp;
BEGIN
  SELECT COALESCE((SELECT min(t.data_vencimento) FROM velmo_fin.titulo_pagar t
                    WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada AND t.sequencial_tributacao_entrada IS NULL
                      AND COALESCE(t.origem, 'M') NOT IN ('A', 'T')), n.data_entrada)
    INTO v_pagamento
    FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  IF v_pagamento IS NULL THEN
    RETURN;
  END IF;
  UPDATE velmo_fin.titulo_pagar t
     SET data_vencimento = date_trunc('day', v_pagamento) + make_interval(days => CAST(COALESCE(tt.dias_vencimento, 0) AS integer))
    FROM velmo_fis.tributacao_entrada te
    JOIN velmo_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = te.tipo_imposto AND ti.retencao_fonte = 1
    JOIN velmo_fis.tipo_imposto_titulo tt ON tt.codigo_tipo_imposto = te.tipo_imposto AND tt.codigo_empresa = p_codigo_empresa
   WHERE te.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND t.sequencial_tributacao_entrada = te.id_tributacao_entrada
     AND (p_seq_tributacao_entrada IS NULL OR te.id_tributacao_entrada = p_seq_tributacao_entrada)
     AND t.codigo_empresa = p_codigo_empresa
     AND t.data_pagamento IS NULL AND COALESCE(t.valor_pago, 0) = 0
     AND t.data_vencimento IS DISTINCT FROM
         date_trunc('day', v_pagamento) + make_interval(days => CAST(COALESCE(tt.dias_vencimento, 0) AS integer));
END $$;

-- A payable title turned into a series: one copy per number of p_numeros, in order, each with its
-- own key, number, due date and value, and a copy of the source's cost lines whose last line takes
-- the difference, so that each copy's lines add up to its value. Due dates: p_regra 2, p_prazo days
-- more for each instalment after p_base; 1, p_base plus the instalment's number of months; 0,
-- p_base for all. A forecast (p_previsao 1) gets origin "P", the collecting company
-- p_empresa_local and the issue date p_emissao; otherwise the copies keep the source's, and the
-- last copy of a purchase note's title takes what the note's titles (the earlier copies included)
-- leave of its total, when that is positive. A number already used by a title of the source's
-- company, supplier and species stops the series before anything is written. All or nothing; it
-- commits nothing itself.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_pagar_parcelas__gera_parcelas_titulo(p_origem numeric, p_numeros varchar[],
  p_regra integer, p_base timestamp, p_prazo integer, p_previsao integer, p_empresa_local numeric, p_emissao timestamp,
  p_codigo_usuario numeric, p_usuario varchar)
  RETURNS TABLE (id_titulo_pagar numeric, numero_titulo varchar, data_vencimento timestamp, valor numeric)
LANGUAGE plpgsql AS $$
DECLARE
  s          velmo_fin.titulo_pagar%ROWTYPE;
  v_n        integer := COALESCE(array_length(p_numeros, 1), 0);
  v_origem   varchar;
  v_resto    numeric;
  v_ids      numeric[];
BEGIN
  SELECT * INTO s FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = p_origem;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a pagar % não encontrado.', p_origem;
  END IF;
  IF p_base IS NULL THEN
    RAISE EXCEPTION 'É necessário informar a data de vencimento das parcelas!';
  END IF;
  -- Titles of one scope are numbered one series at a time, so that two series never take one number.
  PERFORM pg_advisory_xact_lock(hashtext('velmo_fin.titulo_pagar.numero'),
                                hashtext(concat_ws('|', s.codigo_empresa, s.codigo_fornecedor, s.sequencial_especie_titulo)));
  IF EXISTS (SELECT 1 FROM velmo_fin.titulo_pagar t
              WHERE t.numero_titulo = ANY (p_numeros) AND t.codigo_empresa IS NOT DISTINCT FROM s.codigo_empresa
                AND t.codigo_fornecedor IS NOT DISTINCT FROM s.codigo_fornecedor
                AND t.sequencial_especie_titulo IS NOT DISTINCT FROM s.sequencial_especie_titulo) THEN
    RAISE EXCEPTION 'Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!';
  END IF;
  v_origem := CASE WHEN p_previsao = 1 THEN 'P' ELSE s.origem END;
  IF v_n > 0 AND v_origem IS DISTINCT FROM 'P' AND s.sequencial_nota_entrada IS NOT NULL THEN
    SELECT n.valor_total - COALESCE((SELECT sum(t.valor) FROM velmo_fin.titulo_pagar t
                                      WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada), 0) - (v_n - 1) * COALESCE(s.valor, 0)
      INTO v_resto
      FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = s.sequencial_nota_entrada;
  END IF;
  v_ids := ARRAY(SELECT nextval('velmo_fin.sq_titulo_pagar') FROM generate_series(1, v_n) g ORDER BY g);
  -- One statement: the titles and their lines (checked against them at its end), the series answered.
  RETURN QUERY
  WITH p AS (
    SELECT g AS i, v_ids[g] AS id, p_numeros[g] AS numero,
           CASE p_regra
             WHEN 2 THEN p_base + make_interval(days => g * COALESCE(p_prazo, 0))
             WHEN 1 THEN CAST(velmo.add_months(CAST(p_base AS date), g) AS timestamp)
             ELSE p_base
           END AS vencimento,
           CASE WHEN g = v_n AND v_resto > 0 THEN v_resto ELSE s.valor END AS valor
      FROM generate_series(1, v_n) g),
  novos AS (
    INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, data_emissao, data_vencimento_original, data_vencimento, valor, numero_titulo,
      origem, codigo_empresa_local, codigo_usuario, usuario_criacao, codigo_empenho, codigo_fornecedor, multa, mora_diaria, desconto,
      tipo_desconto, data_desconto, sequencial_especie_titulo, abatimento, despesas, codigo_empresa, codigo_indice,
      numero_titulo_banco, codigo_objeto_custo, codigo_banco, desconto_diario, sequencial_nota_entrada, juros_multa, juros_mora,
      id_contrato, valor_juros, observacao, modalidade_pagamento, campo_livre, codigo_agencia_fornecedor, digito_agencia_fornecedor,
      codigo_banco_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, tipo_documento, finalidade_doc, tipo_conta,
      instrucao, carteira, fator_vencimento, digito_codigo_barra, nosso_numero)
    SELECT p.id, CASE WHEN p_previsao = 1 THEN p_emissao ELSE s.data_emissao END, p.vencimento, p.vencimento, p.valor, p.numero,
      v_origem, CASE WHEN p_previsao = 1 THEN p_empresa_local ELSE s.codigo_empresa_local END, p_codigo_usuario, p_usuario,
      s.codigo_empenho, s.codigo_fornecedor, s.multa, s.mora_diaria, s.desconto, s.tipo_desconto, s.data_desconto,
      s.sequencial_especie_titulo, s.abatimento, s.despesas, s.codigo_empresa, s.codigo_indice, s.numero_titulo_banco,
      s.codigo_objeto_custo, s.codigo_banco, s.desconto_diario, s.sequencial_nota_entrada, s.juros_multa, s.juros_mora,
      s.id_contrato, s.valor_juros, s.observacao, s.modalidade_pagamento, s.campo_livre, s.codigo_agencia_fornecedor,
      s.digito_agencia_fornecedor, s.codigo_banco_fornecedor, s.conta_corrente_fornecedor, s.digito_conta_fornecedor,
      s.tipo_documento, s.finalidade_doc, s.tipo_conta, s.instrucao, s.carteira, s.fator_vencimento, s.digito_codigo_barra,
      s.nosso_numero
      FROM p ORDER BY p.i
    RETURNING 1),
  linhas AS (
    INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo,
                                              valor, origem, id_historico)
    SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), p.id, l.codigo_empenho, l.codigo_objeto_custo,
           l.valor + CASE WHEN l.ultima THEN p.valor - l.total ELSE 0 END, l.origem, l.id_historico
      FROM p
     CROSS JOIN (SELECT ct.id_custo_titulo_pagar, ct.codigo_empenho, ct.codigo_objeto_custo, COALESCE(ct.valor, 0) AS valor,
                        ct.origem, ct.id_historico, row_number() OVER (ORDER BY ct.id_custo_titulo_pagar DESC) = 1 AS ultima,
                        sum(COALESCE(ct.valor, 0)) OVER () AS total
                   FROM velmo_fin.custo_titulo_pagar ct WHERE ct.sequencial_titulo_pagar = p_origem) l
     ORDER BY p.i, l.id_custo_titulo_pagar
    RETURNING 1)
  SELECT p.id, p.numero, p.vencimento, p.valor FROM p ORDER BY p.i;
END $$;
