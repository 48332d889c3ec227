-- Brings the customer's credit history up to date: a new row with the position now.
-- p_atualizou is 1 when a row was written, 0 for a customer that does not exist.
CREATE OR REPLACE PROCEDURE velmo_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, p_empresa_local numeric,
                                                                  INOUT p_atualizou numeric DEFAULT NULL)
LANGUAGE plpgsql AS $$
BEGIN
  p_atualizou := 0;
  IF NOT EXISTS (SELECT 1 FROM velmo_fin.cliente c WHERE c.codigo_cliente = p_codigo_cliente) THEN
    RETURN;
  END IF;
  INSERT INTO velmo_ven.historico_limite_credito_rpl (id_historico_limite_credito_rpl, codigo_cliente,
         codigo_empresa_local, data_atualizacao, valor_limite_credito, valor_debito_financeiro,
         valor_debito_pedidos_pendentes, observacao_atualizacao, situacao_atualizacao)
  VALUES (nextval('velmo_ven.sq_historico_limite_credito_rpl'), p_codigo_cliente, p_empresa_local, velmo.sysdate(),
          velmo_fin.pkg_cliente__limite_credito(p_codigo_cliente), velmo_fin.pkg_cliente__valor_debito(p_codigo_cliente),
          velmo_fin.pkg_cliente__pedidos_pendentes(p_codigo_cliente, 0, 0), NULL, 1);
  p_atualizou := 1;
END $$;

-- The gross weight of a product shipped: the net weight plus the packaging of the boxes, or the
-- product's gross-to-net ratio when it has no packaging weight.
CREATE OR REPLACE FUNCTION velmo_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso numeric,
                                                        p_pecas numeric, p_caixas numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT round(CASE WHEN COALESCE(p.tara_producao, 0) > 0 THEN COALESCE(p_peso, 0) + COALESCE(p_caixas, 0) * p.tara_producao
                    WHEN COALESCE(p.peso_liquido, 0) > 0 THEN COALESCE(p_peso, 0) * COALESCE(p.peso_bruto, p.peso_liquido) / p.peso_liquido
                    ELSE COALESCE(p_peso, 0) END, 3)
    FROM velmo_ven.produto p WHERE p.sequencial_produto = p_sequencial_produto
$$;
