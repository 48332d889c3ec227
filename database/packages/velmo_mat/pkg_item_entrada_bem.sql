-- The fixed assets of a purchase item (routines of velmo_mat.pkg_item_entrada): its unit rows,
-- the removal of its assets and their creation, one asset per unit.

-- The next free asset code over all companies: 1 for an empty register, else the highest plus 1.
CREATE OR REPLACE FUNCTION velmo_fis.proximo_codigo_bem() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(max(CAST(codigo_bem AS numeric)), 0) + 1 FROM velmo_fis.bem WHERE codigo_bem ~ '^[0-9]+$'
$$;

-- One unit row per whole unit of the item: missing rows are added, rows beyond the quantity
-- (the last ones) removed; the serials and plates already typed stay.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_item_entrada__gera_item_entrada_bem(p_sequencial_item_entrada numeric, p_quantidade_new numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_unidades integer := CASE WHEN COALESCE(p_quantidade_new, 0) <= 0 THEN 0 ELSE GREATEST(1, floor(p_quantidade_new)) END;
  v_existentes integer;
BEGIN
  SELECT count(*) INTO v_existentes FROM velmo_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  IF v_existentes < v_unidades THEN
    INSERT INTO velmo_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada)
    SELECT nextval('velmo_mat.sq_item_entrada_bem'), p_sequencial_item_entrada FROM generate_series(1, v_unidades - v_existentes);
  ELSIF v_existentes > v_unidades THEN
    DELETE FROM velmo_mat.item_entrada_bem
     WHERE id_item_entrada_bem IN (SELECT id_item_entrada_bem FROM velmo_mat.item_entrada_bem
                                    WHERE sequencial_item_entrada = p_sequencial_item_entrada
                                    ORDER BY id_item_entrada_bem DESC LIMIT v_existentes - v_unidades);
  END IF;
END $$;

-- The item's assets removed; its unit rows, distribution and instalments keep no asset.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_item_entrada__excluir_bem(p_sequencial_item_entrada numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada;
END $$;

-- One asset per unit of the item, coded from the initial code on. The codes are taken under a
-- lock held until the caller's commit, so two sessions never take the same ones; a range that
-- reaches a code another item holds (or that a writer outside this routine took meanwhile) moves
-- to the next free code. The unit rows get their assets in order. Returns the initial code used.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_item_entrada__incluir_bem(
  p_sequencial_nota_entrada numeric, p_quantidade numeric, p_sequencial_item_entrada numeric, p_descricao_bem varchar,
  p_complemento_bem varchar, p_id_categoria_bem numeric, p_id_marca_bem numeric, p_id_modelo_bem numeric, p_valor_total numeric,
  p_valor_base_depreciacao_bem numeric, p_vida_util_bem numeric, p_taxa_depreciacao_bem numeric,
  p_valor_depreciacao_acumulada numeric, p_codigo_objeto_custo_bem varchar, p_id_local_bem varchar, p_responsavel_bem varchar,
  p_id_bem numeric, p_observacao_local_bem varchar, p_codigo_bem_inicial varchar, p_valor_base_ciap numeric, p_credita_pis numeric,
  p_aliquota_pis numeric, p_credita_cofins numeric, p_aliquota_cofins numeric, p_id_agregado varchar,
  p_numero_parcela_ciap_bem numeric, p_valor_original_ciap_bem numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_unidades integer := CASE WHEN COALESCE(p_quantidade, 0) <= 0 THEN 0 ELSE GREATEST(1, floor(p_quantidade)) END;
  v_inicial numeric;
  v_empresa numeric;
  v_tentativa integer := 0;
BEGIN
  IF v_unidades = 0 THEN
    RETURN NULL;
  END IF;
  PERFORM pg_advisory_xact_lock(hashtext('velmo_fis.bem.codigo_bem'));
  SELECT n.codigo_empresa INTO v_empresa FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = p_sequencial_nota_entrada;
  v_inicial := CASE WHEN trim(COALESCE(p_codigo_bem_inicial, '')) ~ '^[0-9]+$' THEN CAST(trim(p_codigo_bem_inicial) AS numeric) END;
  IF v_inicial IS NULL OR EXISTS (
       SELECT 1 FROM velmo_fis.bem b
        WHERE b.codigo_bem IN (SELECT CAST(v_inicial + g AS varchar) FROM generate_series(0, v_unidades - 1) g)
          AND COALESCE(b.sequencial_item_entrada, -1) <> p_sequencial_item_entrada) THEN
    v_inicial := velmo_fis.proximo_codigo_bem();
  END IF;
  LOOP
    BEGIN
      INSERT INTO velmo_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao, complemento, id_categoria,
             id_marca_bem, id_modelo_bem, valor_aquisicao, valor_base_depreciacao, valor_depreciacao_acumulada, vida_util,
             taxa_depreciacao, codigo_objeto_custo, id_local, responsavel, observacao_local, valor_base_ciap, credita_pis, aliquota_pis,
             credita_cofins, aliquota_cofins, numero_parcela_ciap, valor_original_ciap, id_agregado)
      SELECT nextval('velmo_fis.sq_bem'), CAST(v_inicial + g AS varchar), v_empresa, p_sequencial_item_entrada, p_descricao_bem,
             p_complemento_bem, p_id_categoria_bem, p_id_marca_bem, p_id_modelo_bem, p_valor_total, p_valor_base_depreciacao_bem,
             p_valor_depreciacao_acumulada, p_vida_util_bem, p_taxa_depreciacao_bem, CAST(NULLIF(trim(p_codigo_objeto_custo_bem), '') AS numeric),
             CAST(NULLIF(trim(p_id_local_bem), '') AS numeric), p_responsavel_bem, p_observacao_local_bem, p_valor_base_ciap, p_credita_pis,
             p_aliquota_pis, p_credita_cofins, p_aliquota_cofins, p_numero_parcela_ciap_bem, p_valor_original_ciap_bem,
             CAST(NULLIF(trim(p_id_agregado), '') AS numeric)
        FROM generate_series(0, v_unidades - 1) g;
      EXIT;
    EXCEPTION WHEN unique_violation THEN
      v_tentativa := v_tentativa + 1;
      IF v_tentativa > 5 THEN
        RAISE EXCEPTION 'Não foi possível reservar um código livre para o bem. Por favor, tente novamente.';
      END IF;
      v_inicial := velmo_fis.proximo_codigo_bem();
    END;
  END LOOP;
  UPDATE velmo_mat.item_entrada_bem e SET id_bem = b.id_bem
    FROM (SELECT id_item_entrada_bem, row_number() OVER (ORDER BY id_item_entrada_bem) AS n
            FROM velmo_mat.item_entrada_bem WHERE sequencial_item_entrada = p_sequencial_item_entrada) u,
         (SELECT id_bem, row_number() OVER (ORDER BY CAST(codigo_bem AS numeric)) AS n
            FROM velmo_fis.bem WHERE sequencial_item_entrada = p_sequencial_item_entrada) b
   WHERE e.id_item_entrada_bem = u.id_item_entrada_bem AND u.n = b.n;
  RETURN v_inicial;
END $$;

-- The item's CIAP credit in instalments numbered from 1: each of the given value (at four
-- places), the last taking what is left so that they add up to the credit. Earlier instalments
-- of the item are replaced.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(
  p_sequencial_item_entrada numeric, p_numero_parcelas numeric, p_valor_credito numeric, p_valor_parcela numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_parcela numeric := round(COALESCE(p_valor_parcela, 0), 4);
BEGIN
  IF COALESCE(p_numero_parcelas, 0) < 1 OR COALESCE(p_valor_credito, 0) <= 0 THEN
    RAISE EXCEPTION 'O número de parcelas e o valor do crédito do CIAP devem ser maiores que zero.';
  END IF;
  IF v_parcela <= 0 OR v_parcela * (p_numero_parcelas - 1) >= p_valor_credito THEN
    RAISE EXCEPTION 'A soma das parcelas do CIAP ultrapassa o valor do crédito. Por favor verifique!';
  END IF;
  DELETE FROM velmo_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = p_sequencial_item_entrada;
  INSERT INTO velmo_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor)
  SELECT nextval('velmo_mat.sq_item_entrada_bem_ciap'), p_sequencial_item_entrada, g,
         CASE WHEN g = p_numero_parcelas THEN round(p_valor_credito, 4) - v_parcela * (p_numero_parcelas - 1) ELSE v_parcela END
    FROM generate_series(1, CAST(p_numero_parcelas AS integer)) g;
END $$;
