-- Where an NF-e item's indirect exports, drawback and fuel origin come from besides the note's own
-- rows: the export records of a hand-typed note's service item and of a billed note's order item,
-- the order's containers bought for indirect export, and the fuel origin of the product.

-- The export registration of a service item's export record; the drawback act of a service item
-- and of an order item.
ALTER TABLE velmo_mat.item_nota_exportacao ADD COLUMN IF NOT EXISTS numero_re varchar(30);
ALTER TABLE velmo_mat.item_nota_servico ADD COLUMN IF NOT EXISTS numero_drawback varchar(20);
ALTER TABLE velmo_ven.item_pedido ADD COLUMN IF NOT EXISTS numero_drawback varchar(20);

-- A container filled with goods bought for indirect export, and the purchase notes of those goods.
ALTER TABLE velmo_ven.container
  ADD COLUMN IF NOT EXISTS exportacao_indireta numeric(1) NOT NULL DEFAULT 0 CHECK (exportacao_indireta IN (0, 1));
CREATE TABLE IF NOT EXISTS velmo_ven.container_export_indireta (
  id_container_export_indireta numeric(12) PRIMARY KEY,
  id_container                 numeric(12) NOT NULL REFERENCES velmo_ven.container ON DELETE CASCADE,
  sequencial_nota_entrada      numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada,
  numero_re                    varchar(30)
);
CREATE INDEX IF NOT EXISTS container_export_indireta_container ON velmo_ven.container_export_indireta (id_container);

-- The origin of a fuel product: 0 national, 1 imported; the producer state's IBGE code and its share.
CREATE TABLE IF NOT EXISTS velmo_ven.produto_origem_combustivel (
  id_produto_origem_combustivel numeric(12) PRIMARY KEY,
  sequencial_produto            numeric(12) NOT NULL REFERENCES velmo_ven.produto ON DELETE CASCADE,
  indicador_exportacao          numeric(1) CHECK (indicador_exportacao IN (0, 1)),
  codigo_uf_produtor            numeric(2) NOT NULL CHECK (codigo_uf_produtor BETWEEN 11 AND 53),
  percentual_origem_uf          numeric(7,4) NOT NULL CHECK (percentual_origem_uf > 0 AND percentual_origem_uf <= 100)
);
CREATE INDEX IF NOT EXISTS produto_origem_combustivel_produto ON velmo_ven.produto_origem_combustivel (sequencial_produto);

-- The outgoing items of export notes (exit, category of sub-operation EXP, layout not 2.x) with
-- the category's link flags, the order and the item's quantity; origem M: a note typed by hand,
-- whose export records sit on its service items, else billed from the order. The containers are
-- the order's, for a return (finality 4) those of the order of the note it refers to by key that
-- sold the same product.
CREATE OR REPLACE VIEW velmo_nfe.vw_item_nota_exportacao AS
  SELECT nf.id_nota_fiscal, i.id_item_saida_produto AS id_item_nota, COALESCE(s.origem, 'A') AS origem, s.sequencial_nota_saida,
         COALESCE(s.sequencial_pedido, ip.sequencial_pedido) AS sequencial_pedido, i.sequencial_item_pedido,
         p.codigo_produto, COALESCE(cp.venda_exportacao_indireta, 0) AS venda_exportacao_indireta,
         COALESCE(cp.venda_exportacao_lote, 0) AS venda_exportacao_lote,
         CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE i.peso END AS quantidade,
         CASE WHEN nf.finalidade_emissao = 4 THEN
           (SELECT rs.sequencial_pedido
              FROM unnest(string_to_array(nf.chaves_referenciadas, ',')) AS k(chave)
              JOIN velmo_nfe.nota_fiscal rf ON rf.chave_acesso = trim(k.chave)
              JOIN velmo_mat.nota_saida rs ON rs.id_nota_fiscal = rf.id_nota_fiscal
             WHERE rs.sequencial_pedido IS NOT NULL
               AND EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto ri
                            WHERE ri.sequencial_nota_saida = rs.sequencial_nota_saida AND ri.sequencial_produto = i.sequencial_produto)
             ORDER BY rs.sequencial_nota_saida LIMIT 1)
         ELSE COALESCE(s.sequencial_pedido, ip.sequencial_pedido) END AS pedido_containers
    FROM velmo_nfe.nota_fiscal nf
    JOIN velmo_mat.nota_saida s ON s.id_nota_fiscal = nf.id_nota_fiscal
    JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = s.sequencial_nota_saida
    JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
    LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = COALESCE(s.sequencial_pedido, ip.sequencial_pedido)
    JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = COALESCE(s.sequencial_categoria_pedido, pe.sequencial_categoria_pedido)
    LEFT JOIN velmo_ven.parametros pv ON pv.codigo_empresa = nf.codigo_empresa
   WHERE nf.tipo_documento = 1 AND cp.sub_operacao = 'EXP' AND left(COALESCE(pv.versao_xml_nfe, ''), 1) <> '2';

-- One row per indirect export of an item, in the order the groups are written (source, then row).
-- A container's purchase notes share the item's quantity equally, truncated to 4 decimals, the
-- remainder on the first row, so that the rows add up to the item.
CREATE OR REPLACE VIEW velmo_nfe.vw_exportacao_indireta_item AS
  SELECT id_nota_fiscal, id_item_nota, nre_i53, chnfe_i54, qexport_i55, fonte, ordem FROM (
    SELECT e.id_nota_fiscal, e.id_item_nota, left(x.numero_re, 12) AS nre_i53, ne.chave_acesso AS chnfe_i54,
           to_char(x.quantidade_exportada, 'FM99999999990.0000') AS qexport_i55, 1 AS fonte, x.id_item_nota_exportacao AS ordem
      FROM velmo_nfe.vw_item_nota_exportacao e
      JOIN velmo_mat.item_nota_servico sv ON sv.sequencial_nota_saida = e.sequencial_nota_saida AND sv.codigo_produto = e.codigo_produto
      JOIN velmo_mat.item_nota_exportacao x ON x.sequencial_item_nota_servico = sv.sequencial_item_nota_servico
      JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
     WHERE e.origem = 'M' AND e.venda_exportacao_indireta = 1
    UNION ALL
    SELECT e.id_nota_fiscal, e.id_item_nota, left(x.numero_re, 12),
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

-- The drawback act an outgoing item is sold under: its service item's (hand-typed notes) or its
-- order item's.
CREATE OR REPLACE VIEW velmo_nfe.vw_drawback_item AS
  SELECT s.id_nota_fiscal, i.id_item_saida_produto AS id_item_nota,
         COALESCE((SELECT trim(sv.numero_drawback) FROM velmo_mat.item_nota_servico sv
                    WHERE sv.sequencial_nota_saida = s.sequencial_nota_saida AND sv.codigo_produto = p.codigo_produto
                      AND NULLIF(trim(sv.numero_drawback), '') IS NOT NULL
                    ORDER BY sv.sequencial_item_nota_servico LIMIT 1),
                  NULLIF(trim(ip.numero_drawback), '')) AS numero_drawnback
    FROM velmo_mat.nota_saida s
    JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = s.sequencial_nota_saida
    JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    LEFT JOIN velmo_ven.item_pedido ip ON ip.sequencial_item_pedido = i.sequencial_item_pedido
   WHERE s.id_nota_fiscal IS NOT NULL;
