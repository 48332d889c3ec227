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
