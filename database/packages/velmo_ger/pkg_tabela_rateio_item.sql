-- The items of the allocation tables.

-- A payable title's distribution made from an allocation table: the title's lines are replaced by
-- one line per item, the item's percentage of the title's value rounded to the cent, the last line
-- taking what rounding left so that the lines add up to the value. All or nothing; it commits
-- nothing itself.
CREATE OR REPLACE FUNCTION velmo_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(p_id_tabela_rateio numeric,
  p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor    numeric;
  v_total    numeric;
  v_itens    integer;
BEGIN
  SELECT t.valor INTO v_valor FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a pagar % não encontrado.', p_sequencial_titulo_pagar;
  END IF;
  IF COALESCE(v_valor, 0) <= 0 THEN
    RAISE EXCEPTION 'O título a pagar não tem valor a distribuir.';
  END IF;
  SELECT count(*), sum(i.percentual) INTO v_itens, v_total
    FROM velmo_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio;
  IF v_itens = 0 THEN
    RAISE EXCEPTION 'A Tabela de Rateio % não existe ou não tem itens.', p_id_tabela_rateio;
  END IF;
  IF v_total <> 100 THEN
    RAISE EXCEPTION 'Os percentuais da Tabela de Rateio % somam % %% e não 100 %%.', p_id_tabela_rateio,
      replace(to_char(v_total, 'FM990.00'), '.', ',');
  END IF;
  DELETE FROM velmo_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
  SELECT nextval('velmo_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho, r.codigo_objeto_custo,
         CASE WHEN r.ultima THEN v_valor - r.antes ELSE r.parte END
    FROM (SELECT i.id_tabela_rateio_item, i.codigo_empenho, i.codigo_objeto_custo, round(v_valor * i.percentual / 100, 2) AS parte,
                 COALESCE(sum(round(v_valor * i.percentual / 100, 2)) OVER (ORDER BY i.id_tabela_rateio_item
                   ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS antes,
                 row_number() OVER (ORDER BY i.id_tabela_rateio_item DESC) = 1 AS ultima
            FROM velmo_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = p_id_tabela_rateio) r
   ORDER BY r.id_tabela_rateio_item;
END $$;
