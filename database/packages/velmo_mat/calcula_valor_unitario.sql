-- The cost of one purchase note item for the note discount, products value and expenses given:
-- goods and IPI, less the credited IPI, ICMS, PIS and COFINS, less the item's share of the
-- discount, plus its share of the expenses, its freight, the ICMS ST it adds and its rate
-- difference; each part to the cent.
CREATE OR REPLACE FUNCTION velmo_mat.calcula_custo_item_entrada(i velmo_mat.item_entrada, p_desconto_nota numeric,
  p_total_produtos numeric, p_despesas_nota numeric)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_mercadoria numeric := round(COALESCE(i.valor_mercadoria, 0), 2);
  v_percentual numeric := CASE WHEN COALESCE(p_total_produtos, 0) <> 0 THEN COALESCE(i.valor_mercadoria, 0) * 100 / p_total_produtos
                               ELSE 0 END;
  v_desconto numeric := round(COALESCE(p_desconto_nota, 0) * v_percentual / 100, 2);
  v_despesas numeric := round(COALESCE(p_despesas_nota, 0) * v_percentual / 100, 2);
  v_liquido numeric := v_mercadoria - v_desconto;
  v_base numeric := round(v_liquido - v_liquido * round(COALESCE(i.reducao_base_icms, 0), 2) / 100, 2);
  v_creditos numeric := 0;
  v_st numeric := 0;
BEGIN
  IF i.credita_ipi = 1 THEN
    v_creditos := v_creditos + round(COALESCE(i.aliquota_ipi, 0) * COALESCE(i.valor_mercadoria, 0) / 100, 2);
  END IF;
  IF i.credita_icms = 1 THEN
    v_creditos := v_creditos + CASE WHEN v_base <> 0 THEN round(round(COALESCE(i.aliquota_icms, 0), 2) * v_base / 100, 2)
                                    ELSE round(v_liquido * round(COALESCE(i.aliquota_icms, 0), 2) / 100, 2) END;
  END IF;
  IF i.credita_pis = 1 THEN
    v_creditos := v_creditos + round(COALESCE(i.valor_pis, 0), 2);
  END IF;
  IF i.credita_cofins = 1 THEN
    v_creditos := v_creditos + round(COALESCE(i.valor_cofins, 0), 2);
  END IF;
  IF i.credita_icms_st = 1 THEN
    v_st := round(COALESCE(i.valor_icms_st, 0), 2);
    IF COALESCE(i.valor_icms_st_retido, 0) > 0 AND COALESCE(i.valor_icms_st, 0) = 0 THEN
      v_st := v_st + round(i.valor_icms_st_retido, 2);
    END IF;
  END IF;
  RETURN round(v_mercadoria + round(COALESCE(i.valor_ipi, 0), 2) - v_creditos - v_desconto + v_despesas
               + round(COALESCE(i.valor_frete, 0), 2) + v_st + round(COALESCE(i.valor_diferencial_aliquota, 0), 2), 2);
END $$;

-- The total cost of a purchase note's items of a material (of the one item when
-- p_sequencial_item_entrada is given) for the note discount and products value given, the note's
-- expenses as stored. The caller divides it by the quantity.
CREATE OR REPLACE FUNCTION velmo_mat.calcula_valor_unitario(p_sequencial_nota_entrada numeric, p_codigo_material varchar,
  p_desconto_nota numeric, p_total_produtos numeric, p_sequencial_item_entrada numeric DEFAULT NULL)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_despesas numeric := (SELECT n.despesas_acessorias FROM velmo_mat.nota_entrada n
                          WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada);
BEGIN
  IF p_sequencial_item_entrada IS NOT NULL THEN
    RETURN (SELECT velmo_mat.calcula_custo_item_entrada(i, p_desconto_nota, p_total_produtos, v_despesas)
              FROM velmo_mat.item_entrada i
             WHERE i.sequencial_item_entrada = p_sequencial_item_entrada AND i.sequencial_nota_entrada = p_sequencial_nota_entrada
               AND i.codigo_material = p_codigo_material);
  END IF;
  RETURN (SELECT sum(velmo_mat.calcula_custo_item_entrada(i, p_desconto_nota, p_total_produtos, v_despesas))
            FROM velmo_mat.item_entrada i
           WHERE i.sequencial_nota_entrada = p_sequencial_nota_entrada AND i.codigo_material = p_codigo_material);
END $$;
