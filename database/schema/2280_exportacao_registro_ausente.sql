-- A hand-typed note's export record names either the purchase note (indirect export) or the
-- lot-formation exit note (batch shipment), like an order item's.
ALTER TABLE velmo_mat.item_nota_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12) REFERENCES velmo_mat.nota_saida,
  ALTER COLUMN sequencial_nota_entrada DROP NOT NULL;
ALTER TABLE velmo_mat.item_nota_exportacao DROP CONSTRAINT IF EXISTS item_nota_exportacao_nota_ligada;
ALTER TABLE velmo_mat.item_nota_exportacao ADD CONSTRAINT item_nota_exportacao_nota_ligada
  CHECK (sequencial_nota_entrada IS NOT NULL OR sequencial_nota_saida IS NOT NULL);

-- One row per indirect export of an item, in the order the groups are written (source, then row).
-- A record without its registration sends twelve zeros, whatever its source: the group cannot go
-- without one.
-- A container's purchase notes share the item's quantity equally, truncated to 4 decimals, the
-- remainder on the first row, so that the rows add up to the item.
CREATE OR REPLACE VIEW velmo_nfe.vw_exportacao_indireta_item AS
  SELECT id_nota_fiscal, id_item_nota, nre_i53, chnfe_i54, qexport_i55, fonte, ordem FROM (
    SELECT e.id_nota_fiscal, e.id_item_nota, COALESCE(NULLIF(trim(left(x.numero_re, 12)), ''), '000000000000') AS nre_i53,
           CASE WHEN e.venda_exportacao_indireta = 1 AND x.sequencial_nota_entrada IS NOT NULL THEN ne.chave_acesso ELSE lf.chave_acesso END AS chnfe_i54,
           to_char(x.quantidade_exportada, 'FM99999999990.0000') AS qexport_i55, 1 AS fonte, x.id_item_nota_exportacao AS ordem
      FROM velmo_nfe.vw_item_nota_exportacao e
      JOIN velmo_mat.item_nota_servico sv ON sv.sequencial_nota_saida = e.sequencial_nota_saida AND sv.codigo_produto = e.codigo_produto
      JOIN velmo_mat.item_nota_exportacao x ON x.sequencial_item_nota_servico = sv.sequencial_item_nota_servico
      LEFT JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
      LEFT JOIN velmo_mat.nota_saida ls ON ls.sequencial_nota_saida = x.sequencial_nota_saida
      LEFT JOIN velmo_nfe.nota_fiscal lf ON lf.id_nota_fiscal = ls.id_nota_fiscal
     WHERE e.origem = 'M'
       AND ((e.venda_exportacao_indireta = 1 AND x.sequencial_nota_entrada IS NOT NULL)
            OR (e.venda_exportacao_lote = 1 AND x.sequencial_nota_saida IS NOT NULL))
    UNION ALL
    SELECT e.id_nota_fiscal, e.id_item_nota, COALESCE(NULLIF(trim(left(x.numero_re, 12)), ''), '000000000000'),
           CASE WHEN e.venda_exportacao_indireta = 1 AND x.sequencial_nota_entrada IS NOT NULL THEN ne.chave_acesso ELSE lf.chave_acesso END,
           to_char(x.quantidade_exportada, 'FM99999999990.0000'), 2, x.id_item_pedido_exportacao
      FROM velmo_nfe.vw_item_nota_exportacao e
      JOIN velmo_ven.item_pedido_exportacao x ON x.sequencial_item_pedido = e.sequencial_item_pedido
      LEFT JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
      LEFT JOIN velmo_mat.nota_saida ls ON ls.sequencial_nota_saida = x.sequencial_nota_saida
      LEFT JOIN velmo_nfe.nota_fiscal lf ON lf.id_nota_fiscal = ls.id_nota_fiscal
     WHERE e.origem <> 'M'
       AND ((e.venda_exportacao_indireta = 1 AND x.sequencial_nota_entrada IS NOT NULL)
            OR (e.venda_exportacao_lote = 1 AND x.sequencial_nota_saida IS NOT NULL))
    UNION ALL
    SELECT c.id_nota_fiscal, c.id_item_nota, c.nre, c.chave,
           to_char(c.parte + CASE WHEN c.posicao = 1 THEN c.quantidade - c.parte * c.linhas ELSE 0 END, 'FM99999999990.0000'),
           3, c.id_container_export_indireta
      FROM (SELECT e.id_nota_fiscal, e.id_item_nota, lpad(COALESCE(ci.numero_re, ''), 12, '0') AS nre, ne.chave_acesso AS chave,
                   COALESCE(e.quantidade, 0) AS quantidade, ci.id_container_export_indireta,
                   trunc(COALESCE(e.quantidade, 0) / count(*) OVER w, 4) AS parte, count(*) OVER w AS linhas,
                   row_number() OVER (PARTITION BY e.id_nota_fiscal, e.id_item_nota ORDER BY ci.id_container, ci.id_container_export_indireta) AS posicao
              FROM velmo_nfe.vw_item_nota_exportacao e
              JOIN velmo_ven.container ct ON ct.sequencial_pedido = e.pedido_containers AND ct.exportacao_indireta = 1
              JOIN velmo_ven.container_export_indireta ci ON ci.id_container = ct.id_container
              JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = ci.sequencial_nota_entrada
            WINDOW w AS (PARTITION BY e.id_nota_fiscal, e.id_item_nota)) c
  ) r;

