-- The items of a purchase note from the purchase orders it delivers: one item per approved order
-- item still to receive, for what is left to receive at the order's unit value. An order item
-- already on the note is not generated again, so a second run adds nothing. The item goes to the
-- material's warehouse, else to the first of the note's company.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_item_entrada__gera_item_entrada(sequencial_nota numeric, ano numeric, ordem numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_compra, codigo_material,
         codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade, quantidade_und, valor_unitario, valor_unitario_item,
         valor_mercadoria, valor_total, valor_frete)
  SELECT nextval('velmo_mat.sq_item_entrada'), sequencial_nota, x.id_item_compra, x.codigo_material,
         COALESCE(x.codigo_almoxarifado, (SELECT min(a.codigo_almoxarifado) FROM velmo_mat.almoxarifado a
                                           JOIN velmo_mat.nota_entrada n ON n.codigo_empresa = a.codigo_empresa
                                          WHERE n.sequencial_nota_entrada = sequencial_nota)), x.unidade, x.unidade,
         x.saldo, x.saldo, x.valor_unitario, x.valor_unitario, round(x.saldo * x.valor_unitario, 2),
         round(x.saldo * x.valor_unitario, 2), x.frete
    FROM (SELECT ic.id_item_compra, ic.codigo_material, m.codigo_almoxarifado, COALESCE(ic.codigo_unidade_medida, m.unidade_medida) AS unidade,
                 ic.quantidade - COALESCE(ic.quantidade_recebida, 0) AS saldo, COALESCE(ic.valor_unitario, 0) AS valor_unitario,
                 ic.frete
            FROM velmo_mat.item_compra ic
            JOIN velmo_mat.material m ON m.codigo_material = ic.codigo_material
           WHERE ic.ano_ordem_compra = ano AND ic.numero_ordem_compra = ordem AND ic.aprovado = 1
             AND COALESCE(ic.quantidade_recebida, 0) < ic.quantidade
             AND NOT EXISTS (SELECT 1 FROM velmo_mat.item_entrada ie
                              WHERE ie.sequencial_nota_entrada = sequencial_nota AND ie.id_item_compra = ic.id_item_compra)
           ORDER BY ic.id_item_compra) x;
END $$;

-- The same for every order the note delivers.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_item_entrada__gera_item_entrada(sequencial_nota numeric)
LANGUAGE plpgsql AS $$
DECLARE
  o record;
BEGIN
  FOR o IN SELECT e.ano_ordem_compra, e.numero_ordem_compra FROM velmo_mat.ordem_compra_entregue e
            WHERE e.sequencial_nota_entrada = sequencial_nota
            ORDER BY e.ano_ordem_compra, e.numero_ordem_compra LOOP
    CALL velmo_mat.pkg_item_entrada__gera_item_entrada(sequencial_nota, o.ano_ordem_compra, o.numero_ordem_compra);
  END LOOP;
END $$;

-- The social-security retention of a service item from its bases and rates (null as 0): the
-- principal is the base at its rate, the additional the three special-retirement bases at
-- theirs, each rounded to cents. What subcontractors retained and what processes suspend is
-- taken off by the screen's totals, not here.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_item_entrada__calcular_impostos_previdencia(
  p_prev_base_calculo numeric, p_prev_aliquota numeric,
  p_prev_base_15_anos numeric, p_prev_aliquota_15_anos numeric,
  p_prev_base_20_anos numeric, p_prev_aliquota_20_anos numeric,
  p_prev_base_25_anos numeric, p_prev_aliquota_25_anos numeric,
  OUT p_valor_principal numeric, OUT p_valor_adicional numeric)
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  p_valor_principal := GREATEST(round(COALESCE(p_prev_base_calculo, 0) * COALESCE(p_prev_aliquota, 0) / 100, 2), 0);
  p_valor_adicional := GREATEST(round((COALESCE(p_prev_base_15_anos, 0) * COALESCE(p_prev_aliquota_15_anos, 0)
                                     + COALESCE(p_prev_base_20_anos, 0) * COALESCE(p_prev_aliquota_20_anos, 0)
                                     + COALESCE(p_prev_base_25_anos, 0) * COALESCE(p_prev_aliquota_25_anos, 0)) / 100, 2), 0);
END $$;

-- A purchase note item's cost-object lines follow a change of its shares of the note's discount
-- and expenses: what the item's value moved by (expenses up, discount down) is spread over its
-- lines in proportion to their values, each to the cent, the remainder on the line of highest key.
-- An item without lines, or whose lines add up to 0, keeps them as they are.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_item_entrada__atualizar_distribuicao_financ(p_sequencial_item_entrada numeric,
  p_old_desconto_nota numeric, p_old_despesas_acessorias numeric, p_new_desconto_nota numeric, p_new_despesas_acessorias numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_delta numeric := (COALESCE(p_new_despesas_acessorias, 0) - COALESCE(p_old_despesas_acessorias, 0))
                   - (COALESCE(p_new_desconto_nota, 0) - COALESCE(p_old_desconto_nota, 0));
BEGIN
  IF v_delta = 0 THEN
    RETURN;
  END IF;
  UPDATE velmo_mat.objeto_custo_item_entrada o
     SET valor = o.valor + CASE WHEN x.ordem = x.linhas THEN v_delta - (x.partes - x.parte) ELSE x.parte END
    FROM (SELECT y.*, sum(y.parte) OVER () AS partes
            FROM (SELECT c.id_objeto_custo_item_entrada,
                         round(v_delta * c.valor / NULLIF(sum(c.valor) OVER (), 0), 2) AS parte,
                         row_number() OVER (ORDER BY c.id_objeto_custo_item_entrada) AS ordem,
                         count(*) OVER () AS linhas, sum(c.valor) OVER () AS total
                    FROM velmo_mat.objeto_custo_item_entrada c
                    JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = c.sequencial_nota_entrada
                     AND i.codigo_material = c.codigo_material AND i.codigo_almoxarifado IS NOT DISTINCT FROM c.codigo_almoxarifado
                   WHERE i.sequencial_item_entrada = p_sequencial_item_entrada) y) x
   WHERE o.id_objeto_custo_item_entrada = x.id_objeto_custo_item_entrada AND x.total <> 0;
END $$;

-- The base of an item's rate differential by its DIFAL form: "U" (single base) the goods value,
-- "D" (double base) the goods without the origin state's ICMS grossed up by the internal rate. A
-- base released for typing is kept. An internal rate of 100 % or more has no double base.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota(
  p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_diferencial_aliquota numeric, p_aliquota_estado_origem numeric,
  p_aliquota_icms_interno numeric, p_libera_base_dif_aliquota numeric, p_base_diferencial_aliquota numeric)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  mercadoria numeric := COALESCE(p_valor_mercadoria, 0);
  origem numeric := COALESCE(p_aliquota_estado_origem, 0);
  interno numeric := COALESCE(p_aliquota_icms_interno, 0);
BEGIN
  IF COALESCE(p_libera_base_dif_aliquota, 0) = 1 THEN
    RETURN GREATEST(COALESCE(p_base_diferencial_aliquota, 0), 0);
  END IF;
  IF COALESCE(p_forma_calculo_difal, 'U') = 'D' THEN
    IF interno >= 100 THEN
      RAISE EXCEPTION 'Alíquota deve ser menor que 100%%.';
    END IF;
    RETURN GREATEST(round((mercadoria - mercadoria * origem / 100) / (1 - interno / 100), 2), 0);
  END IF;
  RETURN GREATEST(round(mercadoria, 2), 0);
END $$;

-- The value of the differential on that base: "U" the base times the rate difference, "D" the
-- internal ICMS of the base less the origin's ICMS of the goods; never below 0.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota(
  p_forma_calculo_difal varchar, p_valor_mercadoria numeric, p_base_diferencial_aliquota numeric, p_diferencial_aliquota numeric,
  p_aliquota_icms_interno numeric, p_aliquota_estado_origem numeric)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  mercadoria numeric := COALESCE(p_valor_mercadoria, 0);
  base numeric := COALESCE(p_base_diferencial_aliquota, 0);
  origem numeric := COALESCE(p_aliquota_estado_origem, 0);
  interno numeric := COALESCE(p_aliquota_icms_interno, 0);
BEGIN
  IF COALESCE(p_forma_calculo_difal, 'U') = 'D' THEN
    RETURN GREATEST(round(base * interno / 100 - mercadoria * origem / 100, 2), 0);
  END IF;
  RETURN GREATEST(round(base * (interno - origem) / 100, 2), 0);
END $$;

-- The items of a freight CT-e note (model "57") that carry a rate differential.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_item_entrada__calcula_difal_cte(p_sequencial_nota_entrada numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CAST(count(*) AS integer)
    FROM velmo_mat.nota_entrada n
    JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
   WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada AND n.codigo_modelo_documento = '57'
     AND (COALESCE(i.diferencial_aliquota, 0) > 0 OR COALESCE(i.valor_diferencial_aliquota, 0) > 0)
$$;
