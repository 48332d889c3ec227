-- The sales quota of a product still free: the quotas of the company for the product, region,
-- sector and campaign valid on the day (a quota without region, sector or campaign counts for
-- every one), less the units of the company's orders of that region emitted within the quota's
-- days. Null when the product has no quota.
CREATE OR REPLACE FUNCTION velmo_ven.pkg_disponibilidade_produto__estoque_disponivel_cota(
  p_codigo_empresa numeric, p_sequencial_produto numeric, p_sequencial_regiao_venda numeric,
  p_sequencial_setor_venda numeric, p_data timestamp, p_id_campanha_fifo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT SUM(c.quantidade - COALESCE((
           SELECT SUM(i.quantidade) FROM velmo_ven.item_pedido i JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = i.sequencial_pedido
            WHERE i.sequencial_produto = c.sequencial_produto AND pe.codigo_empresa = c.codigo_empresa
              AND pe.situacao <> 'C' AND COALESCE(i.rotulo, ' ') <> 'CANCELADO'
              AND (c.sequencial_regiao_venda IS NULL OR pe.sequencial_regiao_venda = c.sequencial_regiao_venda)
              AND pe.data_emissao BETWEEN c.data_inicial AND c.data_final), 0))
    FROM velmo_ven.cota_produto c
   WHERE c.codigo_empresa = p_codigo_empresa AND c.sequencial_produto = p_sequencial_produto
     AND (c.sequencial_regiao_venda IS NULL OR c.sequencial_regiao_venda = p_sequencial_regiao_venda)
     AND (c.sequencial_setor_venda IS NULL OR c.sequencial_setor_venda = p_sequencial_setor_venda)
     AND (c.id_campanha_fifo IS NULL OR c.id_campanha_fifo = COALESCE(p_id_campanha_fifo, 0))
     AND date_trunc('day', p_data) BETWEEN c.data_inicial AND c.data_final
$$;
