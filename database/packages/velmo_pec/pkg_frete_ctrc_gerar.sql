-- Freight bills generated from invoiced notes.

-- Rounds to `p_casas` digits after the point, an exact half to the even neighbour (the rule of
-- the bill's subtotal on the detail screen).
CREATE OR REPLACE FUNCTION velmo_pec.pkg_frete_ctrc__arredonda_par(p_valor numeric, p_casas integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN abs(p_valor * power(CAST(10 AS numeric), p_casas) - trunc(p_valor * power(CAST(10 AS numeric), p_casas))) = 0.5
                   AND mod(trunc(p_valor * power(CAST(10 AS numeric), p_casas)), 2) = 0
              THEN trunc(p_valor, p_casas)
              ELSE round(p_valor, p_casas) END
$$;

-- One pending bill ("P") for each outgoing note under key 1 of the session's selection table:
-- the note's company, numbered as a bill typed on the detail screen is (the company's next CT-e
-- number and CT-e series when it issues CT-e in production, else the highest number of its
-- numbering scope plus one and its freight category's series, "U" without one), dated today;
-- sender, price, cargo nature, payer, observation, carrier, freight weight (p_considerar_peso),
-- billed weight (p_peso_nota) and freight type (1 meat, 2 meal, 3 tallow) as given; the note's
-- customer entity as recipient, collected in the sender's city and delivered in the recipient's;
-- the load's vehicle; the note as the bill's transported note. The subtotal is the weight in
-- tonnes at p_valor_frete per tonne when a price is given, else p_valor_frete itself. A missing
-- sender, cargo nature or note list is refused, naming the argument, and nothing is written.
-- The caller commits.
CREATE OR REPLACE PROCEDURE velmo_pec.pkg_frete_ctrc__gerar_frete(
  p_sequencial_romaneio numeric, p_id_entidade_remetente numeric, p_id_preco_frete numeric,
  p_id_natureza_carga numeric, p_quem_paga numeric, p_observacao varchar, p_sequencial_transportadora numeric,
  p_considerar_peso numeric, p_valor_frete numeric, p_peso_nota numeric, p_tipo_frete numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa record;
  v_base numeric;
  v_serie varchar;
  v_escopo numeric;
  v_subtotal numeric;
  v_preco numeric := NULLIF(p_id_preco_frete, 0);
  v_transportadora numeric := NULLIF(p_sequencial_transportadora, 0);
BEGIN
  IF COALESCE(p_id_entidade_remetente, 0) = 0 THEN
    RAISE EXCEPTION 'Informe o remetente do frete (id_entidade_remetente).';
  END IF;
  IF COALESCE(p_id_natureza_carga, 0) = 0 THEN
    RAISE EXCEPTION 'Informe a natureza da carga do frete (id_natureza_carga).';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM velmo.clausula_in c JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = c.numero
                  WHERE c.chave = 1) THEN
    RAISE EXCEPTION 'Selecione as notas fiscais do frete (notas da chave 1).';
  END IF;
  v_subtotal := CASE WHEN v_preco IS NULL THEN COALESCE(p_valor_frete, 0)
                     ELSE velmo_pec.pkg_frete_ctrc__arredonda_par(
                            velmo_pec.pkg_frete_ctrc__arredonda_par(COALESCE(p_considerar_peso, 0) / 1000 * COALESCE(p_valor_frete, 0), 3), 2) END;

  FOR v_empresa IN
    SELECT DISTINCT ns.codigo_empresa, COALESCE(p.utiliza_cte, 0) utiliza_cte, COALESCE(p.identificacao_ambiente_cte, 2) ambiente,
           COALESCE(p.controla_ctrc_empresa, 0) controla, p.serie_cte, NULLIF(trim(cat.serie), '') serie_categoria
      FROM velmo.clausula_in c
      JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = c.numero
      LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = ns.codigo_empresa
      LEFT JOIN velmo_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = p.categoria_frete_saida
     WHERE c.chave = 1
     ORDER BY 1
  LOOP
    IF v_empresa.utiliza_cte = 1 AND v_empresa.ambiente = 1 THEN
      v_base := velmo_mat.gerar_numero_cte(v_empresa.codigo_empresa) - 1;
      v_serie := v_empresa.serie_cte;
    ELSE
      -- Two generations of one scope queue, so they never draw the same numbers.
      v_escopo := CASE WHEN v_empresa.controla = 1 THEN v_empresa.codigo_empresa ELSE 0 END;
      PERFORM pg_advisory_xact_lock(76020, CAST(v_escopo AS integer));
      SELECT COALESCE(max(f.numero_ctrc), 0) INTO v_base
        FROM velmo_pec.frete_ctrc f
       WHERE CASE WHEN v_empresa.controla = 1 THEN f.codigo_empresa = v_empresa.codigo_empresa
                  ELSE f.codigo_empresa NOT IN (SELECT pc.codigo_empresa FROM velmo_ven.parametros pc
                                                 WHERE pc.controla_ctrc_empresa = 1) END;
      v_serie := COALESCE(v_empresa.serie_categoria, 'U');
    END IF;

    WITH notas AS (
      SELECT ns.sequencial_nota_saida, ns.codigo_empresa, ns.nota_saida, ns.serie, ns.data_emissao, ns.valor_total,
             ns.id_nota_fiscal, cli.id_entidade destinatario,
             COALESCE(des.codigo_cidade, cli.codigo_cidade) cidade_entrega,
             row_number() OVER (ORDER BY ns.sequencial_nota_saida) n
        FROM velmo.clausula_in c
        JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = c.numero
        LEFT JOIN velmo_fin.cliente cli ON cli.codigo_cliente = ns.codigo_cliente
        LEFT JOIN velmo_ven.entidade des ON des.id_entidade = cli.id_entidade
       WHERE c.chave = 1 AND ns.codigo_empresa = v_empresa.codigo_empresa
    ), fretes AS (
      INSERT INTO velmo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno,
             situacao, situacao_cte, liberado, alterado, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem,
             nota_propria, propriedade_rural_remetente, propriedade_rural_destinatario, codigo_frete, tipo_preco,
             quempaga, id_preco_frete, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta,
             id_cidade_entrega, id_natureza_carga, transportadora, peso_frete, peso_fatura, total_fatura,
             unidade_medida, valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros, valor_total,
             base_calculo, aliquota, valor_icms, observacao, sequencial_nota_saida, nota_saida_transportada,
             serie_nf_transportada, emissao_nf_transportada, total_nf_transportada, modelo_nf_transportada,
             codigo_veiculo, placa, uf_placa, marca_veiculo, codigo_motorista)
      SELECT nextval('velmo_pec.sq_frete_ctrc'), n.codigo_empresa, v_base + n.n, v_serie,
             CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)), CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)),
             'P', 'D', 0, 0, 'N', 0, 'P', 'I', 1, 0, 0, 0, p_tipo_frete, p_quem_paga, v_preco, p_id_entidade_remetente,
             n.destinatario, COALESCE(rem.codigo_cidade, emp.codigo_cidade), n.cidade_entrega, p_id_natureza_carga,
             v_transportadora, p_considerar_peso, p_peso_nota, n.valor_total, 1, v_subtotal, 0, 0, 0, 0, v_subtotal,
             v_subtotal, 0, 0, NULLIF(p_observacao, ''), n.sequencial_nota_saida, n.nota_saida, n.serie,
             n.data_emissao, n.valor_total, CASE WHEN n.id_nota_fiscal IS NOT NULL THEN '55' ELSE '1A' END,
             r.codigo_veiculo, r.placa_veiculo, r.uf_placa, r.marca_veiculo, r.codigo_motorista
        FROM notas n
        JOIN velmo_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa
        LEFT JOIN velmo_ven.entidade rem ON rem.id_entidade = p_id_entidade_remetente
        LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p_sequencial_romaneio
       ORDER BY n.n
      RETURNING id_frete_ctrc, sequencial_nota_saida
    )
    INSERT INTO velmo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria,
           modelo_nf, serie, numero_documento, data_emissao, valor_produtos, valor_total_nf, chave_acesso_nfe)
    -- Each bill's note read again by its key: a join of the two row sets by the note would be
    -- one comparison per pair of notes.
    SELECT nextval('velmo_pec.sq_frete_ctrc_nota'), f.id_frete_ctrc, n.sequencial_nota_saida, 1,
           CASE WHEN n.id_nota_fiscal IS NOT NULL THEN '55' ELSE '1A' END, n.serie, n.nota_saida, n.data_emissao,
           n.valor_total, n.valor_total, nf.chave_acesso
      FROM fretes f
      JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = f.sequencial_nota_saida
      LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal;
  END LOOP;
END $$;
