-- The items of the allocation tables.

-- An amount split by an allocation table: one row per item, in the items' order, the item's
-- percentage of the amount rounded to the cent, the last row taking what rounding left so that the
-- rows add up to the amount. A table without items, or whose percentages do not add up to 100, is
-- refused.
CREATE OR REPLACE FUNCTION velmo_ger.pkg_tabela_rateio_item__partes(p_id_tabela_rateio numeric, p_valor numeric)
  RETURNS TABLE (id_tabela_rateio_item numeric, codigo_empenho numeric, codigo_objeto_custo numeric, valor numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_total    numeric;
  v_itens    integer;
BEGIN
  SELECT count(*), sum(i.percentual) INTO v_itens, v_total
    FROM velmo_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio;
  IF v_itens = 0 THEN
    RAISE EXCEPTION 'A Tabela de Rateio % não existe ou não tem itens.', p_id_tabela_rateio;
  END IF;
  IF v_total <> 100 THEN
    RAISE EXCEPTION 'Os percentuais da Tabela de Rateio % somam % %% e não 100 %%.', p_id_tabela_rateio,
      replace(to_char(v_total, 'FM990.00'), '.', ',');
  END IF;
  RETURN QUERY
  SELECT r.id_tabela_rateio_item, r.codigo_empenho, r.codigo_objeto_custo, CASE WHEN r.ultima THEN p_valor - r.antes ELSE r.parte END
    FROM (SELECT i.id_tabela_rateio_item, i.codigo_empenho, i.codigo_objeto_custo, round(p_valor * i.percentual / 100, 2) AS parte,
                 COALESCE(sum(round(p_valor * i.percentual / 100, 2)) OVER (ORDER BY i.id_tabela_rateio_item
                   ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS antes,
                 row_number() OVER (ORDER BY i.id_tabela_rateio_item DESC) = 1 AS ultima
            FROM velmo_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio) r
   ORDER BY r.id_tabela_rateio_item;
END $$;

-- A payable title's distribution made from an allocation table: the title's lines are replaced by
-- the table's split of the title's value. All or nothing; it commits nothing itself.
CREATE OR REPLACE FUNCTION velmo_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(p_id_tabela_rateio numeric,
  p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor    numeric;
BEGIN
  SELECT t.valor INTO v_valor FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a pagar % não encontrado.', p_sequencial_titulo_pagar;
  END IF;
  IF COALESCE(v_valor, 0) <= 0 THEN
    RAISE EXCEPTION 'O título a pagar não tem valor a distribuir.';
  END IF;
  DELETE FROM velmo_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
  SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, p.codigo_empenho, p.codigo_objeto_custo, p.valor
    FROM velmo_ger.pkg_tabela_rateio_item__partes(p_id_tabela_rateio, v_valor) p
   ORDER BY p.id_tabela_rateio_item;
END $$;

-- A purchase note's distribution made from an allocation table: what is left of the note's value
-- to distribute (its credited ICMS for a zero-valued ICMS-transfer note) is split by the table; the
-- lines already there stay. Commits nothing itself: the caller saves the note in the same
-- transaction.
CREATE OR REPLACE FUNCTION velmo_ger.pkg_tabela_rateio_item__incluir_nota_entrada_custo(p_id_tabela_rateio numeric,
  p_sequencial_nota_entrada numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_base     numeric;
  v_valor    numeric;
BEGIN
  SELECT CASE WHEN COALESCE(n.valor_total, 0) = 0 AND COALESCE(cat.nota_transferencia_icms, 0) = 1 THEN
           (SELECT COALESCE(sum(t.imposto_creditado), 0) FROM velmo_fis.tributacao_entrada t
             WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada AND t.tipo_imposto = 1 AND t.tipo_tributacao <> 2
               AND t.imposto_creditado > 0)
         ELSE COALESCE(n.valor_total, 0) END
    INTO v_base
    FROM velmo_mat.nota_entrada n
    LEFT JOIN velmo_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada FOR UPDATE OF n;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada.', p_sequencial_nota_entrada;
  END IF;
  v_valor := v_base - COALESCE((SELECT sum(c.valor) FROM velmo_mat.nota_entrada_custo c
                                 WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada), 0);
  IF v_valor <= 0 THEN
    RAISE EXCEPTION 'Não há mais Saldo a ser Distribuído!!!';
  END IF;
  INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo,
         valor, origem)
  SELECT nextval('velmo_mat.sq_nota_entrada_custo'), p_sequencial_nota_entrada, p.codigo_empenho, p.codigo_objeto_custo, p.valor, 'M'
    FROM velmo_ger.pkg_tabela_rateio_item__partes(p_id_tabela_rateio, v_valor) p
   ORDER BY p.id_tabela_rateio_item;
END $$;

-- A purchase-note item's distribution made from an allocation table: what is left of the item's
-- value to distribute is split by the table; the lines already there stay. The lines are the
-- item's (`p_sequencial_item_entrada`; without it, the first item of the note with that material
-- and warehouse). Returns null when the lines were written, else the refusal, writing nothing:
-- nothing left, or lines that would pass the item's balance. Commits nothing itself.
CREATE OR REPLACE FUNCTION velmo_ger.pkg_tabela_rateio_item__incluir_distribuicao_entrada(p_id_tabela_rateio numeric,
  p_codigo_almoxarifado numeric, p_codigo_material varchar, p_sequencial_nota_entrada numeric,
  p_sequencial_item_entrada numeric DEFAULT NULL) RETURNS varchar
LANGUAGE plpgsql AS $$
DECLARE
  v_item      velmo_mat.item_entrada%ROWTYPE;
  v_restante  numeric;
  v_linhas    numeric;
  v_saldo     numeric;
  v_escritas  integer;
BEGIN
  SELECT i.* INTO v_item FROM velmo_mat.item_entrada i
   WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material
     AND i.codigo_almoxarifado = p_codigo_almoxarifado
     AND (p_sequencial_item_entrada IS NULL OR i.sequencial_item_entrada = p_sequencial_item_entrada)
   ORDER BY i.sequencial_item_entrada LIMIT 1 FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item da nota de entrada não encontrado.';
  END IF;
  SELECT t.a_distribuir, t.valor_distribuido INTO v_restante, v_linhas
    FROM velmo_mat.pkg_objeto_custo_item_entrada__total_custo(v_item.sequencial_item_entrada, v_item.valor_desconto_item) t;
  IF COALESCE(v_restante, 0) <= 0 THEN
    RETURN 'Não há mais Saldo a ser Distribuído!!!';
  END IF;
  v_saldo := round(COALESCE(v_item.valor_mercadoria, 0) + COALESCE(v_item.despesas_acessorias, 0) + COALESCE(v_item.valor_ipi, 0)
                   + COALESCE(v_item.valor_frete, 0) - v_linhas + COALESCE(v_item.valor_icms_st, 0), 2);
  -- The shares once: written only when they stay within the balance.
  WITH p AS MATERIALIZED (SELECT * FROM velmo_ger.pkg_tabela_rateio_item__partes(p_id_tabela_rateio, v_restante)),
       escritas AS (
         INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
                codigo_almoxarifado, sequencial_item_entrada, codigo_empenho, codigo_objeto_custo, valor)
         SELECT nextval('velmo_mat.sq_objeto_custo_item_entrada'), v_item.sequencial_nota_entrada, v_item.codigo_material,
                v_item.codigo_almoxarifado, v_item.sequencial_item_entrada, p.codigo_empenho, p.codigo_objeto_custo, p.valor
           FROM p WHERE (SELECT sum(x.valor) FROM p x) <= v_saldo
          ORDER BY p.id_tabela_rateio_item
         RETURNING 1)
  SELECT count(*) INTO v_escritas FROM escritas;
  IF v_escritas = 0 THEN
    RETURN 'Valor maior que saldo a ser Distribuído!!!';
  END IF;
  RETURN NULL;
END $$;
