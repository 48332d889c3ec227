-- The routines the closing and reopening of a purchase note call. The writes are copies the
-- replication must not send back: each switches the mode for its own transaction only, so an
-- error or a rollback can never leave the session in it.

-- The purchase console's occurrences of the note that were resolved item by item but not yet
-- approved, by their kind's description (one line, ", " between them); "NENHUMA" without one.
CREATE OR REPLACE FUNCTION velmo_mat.pkg_nota_entrada_ocorr_item__verifica_ocorrencia_pendente(sequencial_nota numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT COALESCE(string_agg(DISTINCT COALESCE(c.descricao, 'Ocorrência ' || o.id_nota_entrada_ocorrencia), ', '), 'NENHUMA')
    FROM velmo_mat.nota_entrada_ocorrencia o
    LEFT JOIN velmo_mat.ocorrencias_compras c ON c.id_ocorrencia_compra = o.id_ocorrencia_compra
   WHERE o.sequencial_nota_entrada = sequencial_nota
     AND o.data_aprovacao IS NULL
     AND EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_ocorr_item i WHERE i.id_nota_entrada_ocorrencia = o.id_nota_entrada_ocorrencia)
     AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada_ocorr_item i
                      WHERE i.id_nota_entrada_ocorrencia = o.id_nota_entrada_ocorrencia AND i.situacao <> 'A')
$$;

-- The origin note's "note against physical" occurrences that ask for a complementary note are
-- settled by this complementary note.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada__vincular_ocorrencia(p_sequencial_nota_complemento numeric,
                                                                           p_sequencial_nota_vinculada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  anterior text := COALESCE(current_setting('velmo.modo_replicacao', true), '0');
BEGIN
  PERFORM set_config('velmo.modo_replicacao', '1', true);
  UPDATE velmo_mat.nota_entrada_ocorrencia o
     SET sequencial_nota_complemento = p_sequencial_nota_complemento
   WHERE o.sequencial_nota_entrada = p_sequencial_nota_vinculada
     AND o.sequencial_nota_complemento IS DISTINCT FROM p_sequencial_nota_complemento
     AND EXISTS (SELECT 1 FROM velmo_mat.ocorrencias_compras c
                  WHERE c.id_ocorrencia_compra = o.id_ocorrencia_compra AND c.tipo_divergencia = 'NF' AND c.tipo_operacao = 'C');
  PERFORM set_config('velmo.modo_replicacao', anterior, true);
END $$;

-- Every occurrence settled by this note is free again.
CREATE OR REPLACE PROCEDURE velmo_mat.pkg_nota_entrada__desvincular_ocorrencia(p_sequencial_nota_entrada numeric)
LANGUAGE plpgsql AS $$
DECLARE
  anterior text := COALESCE(current_setting('velmo.modo_replicacao', true), '0');
BEGIN
  PERFORM set_config('velmo.modo_replicacao', '1', true);
  UPDATE velmo_mat.nota_entrada_ocorrencia SET sequencial_nota_complemento = NULL
   WHERE sequencial_nota_complemento = p_sequencial_nota_entrada;
  PERFORM set_config('velmo.modo_replicacao', anterior, true);
END $$;

-- The note's products against what the physical reception of its number, series and supplier
-- weighed: the note's quantity, the received weight, their difference, and 1 in
-- DIFERENCA_AJUSTE_MANUAL when the difference is beyond the company's weight-loss limit (percent
-- of the note's quantity), so that only a clerk's adjustment settles it.
-- Every row the note's conference compares, by source, with the product it is about, the note's
-- material it belongs to (`material_nota`, the components' parent) and the product's own
-- material: the physical receptions of products (by number, series and supplier) and of
-- materials, the re-billed orders of the note's bulletins that skip the reception, the received
-- lots of the bulletins' returns, the closed complement notes, the issued return notes and the
-- stock adjustments.
DROP FUNCTION IF EXISTS velmo_mat.pkg_nota_entrada__ppl_fontes_conferencia(numeric);
CREATE FUNCTION velmo_mat.pkg_nota_entrada__ppl_fontes_conferencia(p_sequencial_nota numeric)
RETURNS TABLE (fonte varchar, sequencial_produto numeric, codigo_material varchar, material_nota varchar, unidade varchar,
               quantidade numeric, peso numeric)
LANGUAGE sql STABLE AS $$
  WITH nota AS (
    SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.codigo_fornecedor, n.codigo_cliente,
           COALESCE(ce.devolucao, 0) AS devolucao
      FROM velmo_mat.nota_entrada n
      LEFT JOIN velmo_mat.categoria_nota_entrada ce ON ce.id_categoria_nota_entrada = n.id_categoria_nota_entrada
     WHERE n.sequencial_nota_entrada = p_sequencial_nota),
  boletins AS (
    SELECT b.* FROM nota JOIN velmo_ven.boletim_ocorrencia_dev b ON b.sequencial_nota_entrada = nota.sequencial_nota_entrada),
  linhas AS (
    SELECT 'recepcao' AS fonte, ir.sequencial_produto, NULL::varchar AS codigo_material, ir.quantidade, COALESCE(ir.peso, 0) AS peso
      FROM nota JOIN velmo_ven.recepcao_produto r
        ON r.codigo_empresa = nota.codigo_empresa AND CAST(r.nota_entrada AS text) = CAST(nota.nota_entrada AS text)
       AND r.serie = nota.serie AND r.codigo_fornecedor IS NOT DISTINCT FROM nota.codigo_fornecedor
      JOIN velmo_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
    UNION ALL
    SELECT 'recepcao_material', NULL, im.codigo_material, im.quantidade, COALESCE(im.peso, 0)
      FROM nota JOIN velmo_ven.recepcao_produto r
        ON r.codigo_empresa = nota.codigo_empresa AND CAST(r.nota_entrada AS text) = CAST(nota.nota_entrada AS text)
       AND r.serie = nota.serie
      JOIN velmo_ven.item_recepcao_material im ON im.id_recepcao_produto = r.id_recepcao_produto
    UNION ALL
    SELECT 'refaturamento', ip.sequencial_produto, NULL, COALESCE(NULLIF(ip.quantidade_expedido, 0), 1),
           CASE WHEN ip.tipo_unidade_medida = 'P' THEN COALESCE(ip.quantidade, 0)
                WHEN upper(COALESCE(pr.codigo_unidade_peso, pr.codigo_unidade_medida, '')) = 'KG'
                  THEN COALESCE(pr.peso_liquido, 0) * COALESCE(ip.quantidade, 0)
                ELSE COALESCE(pr.peso_liquido, 0) * COALESCE(ip.quantidade, 0) / NULLIF(pr.quantidade_embalagem, 0) END
      FROM boletins b
      JOIN velmo_ven.boletim_pedido_refaturado bp ON bp.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
      JOIN velmo_ven.item_pedido ip ON ip.sequencial_pedido = bp.sequencial_pedido
      LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
     WHERE b.refaturamento = 1 AND COALESCE(b.gera_recepcao_fisica, 0) = 0
    UNION ALL
    SELECT 'lote_devolucao', bi.sequencial_produto, NULL, il.quantidade, COALESCE(il.peso, 0)
      FROM boletins b
      JOIN velmo_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
      JOIN velmo_ven.item_lote_devolucao il ON il.id_boletim_ocorrencia_dev_item = bi.id_boletim_ocorrencia_dev_item
    UNION ALL
    SELECT 'complemento', NULL, ic.codigo_material, COALESCE(ic.quantidade_caixa, 0), COALESCE(ic.quantidade, 0)
      FROM nota JOIN velmo_mat.nota_entrada c
        ON c.numero_complemento = nota.nota_entrada AND c.serie_complemento = nota.serie AND c.situacao = 'F'
       AND c.sequencial_nota_entrada <> nota.sequencial_nota_entrada
       AND CASE WHEN nota.devolucao = 0 THEN c.codigo_fornecedor IS NOT DISTINCT FROM nota.codigo_fornecedor
                ELSE c.codigo_cliente IS NOT DISTINCT FROM nota.codigo_cliente END
      JOIN velmo_mat.item_entrada ic ON ic.sequencial_nota_entrada = c.sequencial_nota_entrada
    UNION ALL
    SELECT 'devolucao', NULL, id.codigo_material, COALESCE(id.quantidade_caixa_digitada, 0), COALESCE(id.quantidade_digitada, 0)
      FROM nota JOIN velmo_mat.entrada_nota_devolucao e ON e.sequencial_nota_entrada = nota.sequencial_nota_entrada
      JOIN velmo_mat.nota_devolucao d ON d.id_nota_devolucao = e.id_nota_devolucao
      JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = d.sequencial_nota_saida AND s.situacao = 'I'
      JOIN velmo_mat.item_nota_devolucao id ON id.id_nota_devolucao = d.id_nota_devolucao
    UNION ALL
    SELECT CASE a.operacao WHEN 'E' THEN 'ajuste_entrada' ELSE 'ajuste_saida' END, NULL,
           COALESCE(a.codigo_material, (SELECT i.codigo_material FROM velmo_mat.item_entrada i
                                         WHERE i.sequencial_item_entrada = a.sequencial_item_entrada)),
           COALESCE(a.quantidade, 0), 0
      FROM nota JOIN velmo_mat.conta_corrente_estoque_ajuste a ON a.sequencial_nota_entrada = nota.sequencial_nota_entrada
     WHERE a.operacao IN ('E', 'S')),
  -- A row named by its material takes the material's (first) product.
  produtos AS (
    SELECT l.fonte, COALESCE(l.sequencial_produto, pm.sequencial_produto) AS sequencial_produto,
           COALESCE(pp.codigo_material, l.codigo_material) AS codigo_material, l.quantidade, l.peso
      FROM linhas l
      LEFT JOIN LATERAL (SELECT x.sequencial_produto FROM velmo_ven.produto x WHERE x.codigo_material = l.codigo_material
                          ORDER BY x.sequencial_produto LIMIT 1) pm ON l.sequencial_produto IS NULL
      LEFT JOIN velmo_ven.produto pp ON pp.sequencial_produto = l.sequencial_produto),
  materiais_nota AS (
    SELECT DISTINCT i.codigo_material FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = p_sequencial_nota),
  -- The note's material a row belongs to: the highest among the composed products that have the
  -- row's product as a component or are that product, and that are items of the note.
  pais AS (
    SELECT c.sequencial_produto_filho AS sequencial_produto, max(pc.codigo_material) AS codigo_material
      FROM velmo_ven.composicao c
      JOIN velmo_ven.produto pc ON pc.sequencial_produto = c.sequencial_produto
      JOIN materiais_nota mn ON mn.codigo_material = pc.codigo_material
     WHERE c.sequencial_produto_filho IN (SELECT p.sequencial_produto FROM produtos p)
     GROUP BY c.sequencial_produto_filho),
  composicoes AS (
    SELECT c.sequencial_produto, sum(c.quantidade) AS quantidade FROM velmo_ven.composicao c
     WHERE c.sequencial_produto IN (SELECT p.sequencial_produto FROM produtos p) GROUP BY c.sequencial_produto)
  SELECT p.fonte, p.sequencial_produto, p.codigo_material,
         CAST(NULLIF(GREATEST(COALESCE(pa.codigo_material, ''),
                              CASE WHEN mn.codigo_material IS NOT NULL THEN p.codigo_material ELSE '' END), '') AS varchar),
         pr.unidade_medida,
         -- A received line counts the components of a product received by its composition, one for
         -- a product whose shipped quantity is not counted, else its quantity (one without it).
         CASE WHEN p.fonte NOT IN ('recepcao', 'recepcao_material', 'lote_devolucao') THEN p.quantidade
              WHEN COALESCE(pr.romaneio_composicao, 0) = 1 THEN COALESCE(co.quantidade, 0)
              WHEN COALESCE(pr.apuracao_quantidade_expedida, 0) = 0 THEN 1
              ELSE COALESCE(NULLIF(p.quantidade, 0), 1) END,
         p.peso
    FROM produtos p
    LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = p.sequencial_produto
    LEFT JOIN pais pa ON pa.sequencial_produto = p.sequencial_produto
    LEFT JOIN materiais_nota mn ON mn.codigo_material = p.codigo_material
    LEFT JOIN composicoes co ON co.sequencial_produto = p.sequencial_produto
$$;

-- The note's products against everything its conference compares: the note's boxes and
-- quantity, what the physical receptions counted and weighed (of products, of materials and of
-- the bulletins' returned lots), the re-billed bulletin orders, the stock adjustments, the closed
-- complement notes and the issued return notes. DIFERENCA is the note's quantity less the
-- received weight, and DIFERENCA_AJUSTE_MANUAL 1 when it is beyond the company's weight-loss
-- limit (percent of the note's quantity), so that only a clerk's adjustment settles it (the
-- closing reads both). A note with nothing received lists nothing.
DROP FUNCTION IF EXISTS velmo_mat.pkg_nota_entrada__ppl_divergencia_nota(numeric);
CREATE FUNCTION velmo_mat.pkg_nota_entrada__ppl_divergencia_nota(sequencial_nota numeric)
RETURNS TABLE (sequencial_produto numeric, codigo_material varchar, quantidade_nota numeric, peso_recepcao numeric,
               diferenca numeric, diferenca_ajuste_manual numeric,
               unidade varchar, tolerancia numeric, qtde_nota numeric, peso_nota numeric, qtde_recepcao numeric,
               qtde_refaturamento numeric, peso_refaturamento numeric, ajuste_entrada_pc numeric, ajuste_entrada numeric,
               ajuste_saida_pc numeric, ajuste_saida numeric, quantidade_saida numeric, peso_saida numeric,
               qtde_nf_complemento numeric, peso_nf_complemento numeric, qtde_nf_devolucao numeric, peso_nf_devolucao numeric,
               diferenca_qtde numeric, diferenca_peso numeric, desconsiderar varchar)
LANGUAGE sql STABLE AS $$
  WITH nota AS (
    SELECT n.sequencial_nota_entrada, COALESCE(p.limite_quebra_peso, 0) AS limite
      FROM velmo_mat.nota_entrada n
      LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_entrada = sequencial_nota),
  itens AS (
    SELECT pr.sequencial_produto, i.codigo_material, max(pr.unidade_medida) AS unidade,
           sum(COALESCE(i.quantidade, 0)) AS quantidade, sum(COALESCE(i.quantidade_caixa, 0)) AS caixas
      FROM nota JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = nota.sequencial_nota_entrada
      JOIN velmo_ven.produto pr ON pr.codigo_material = i.codigo_material
     GROUP BY pr.sequencial_produto, i.codigo_material),
  fontes AS (SELECT * FROM velmo_mat.pkg_nota_entrada__ppl_fontes_conferencia(sequencial_nota)),
  -- A product's reception counts on the note's item of that product, every other row on the
  -- item of its own material; a component's rows show under its composed product (the
  -- components' list), not on the composed product's row.
  somas AS (
    SELECT CASE WHEN f.fonte = 'recepcao' THEN f.sequencial_produto END AS produto,
           CASE WHEN f.fonte <> 'recepcao' THEN f.codigo_material END AS material,
           sum(f.quantidade) FILTER (WHERE f.fonte IN ('recepcao', 'recepcao_material', 'lote_devolucao')) AS qtde_recepcao,
           sum(f.peso) FILTER (WHERE f.fonte IN ('recepcao', 'recepcao_material', 'lote_devolucao')) AS peso_recepcao,
           sum(f.quantidade) FILTER (WHERE f.fonte = 'refaturamento') AS qtde_refaturamento,
           sum(f.peso) FILTER (WHERE f.fonte = 'refaturamento') AS peso_refaturamento,
           sum(f.quantidade) FILTER (WHERE f.fonte = 'ajuste_entrada') AS ajuste_entrada,
           sum(f.quantidade) FILTER (WHERE f.fonte = 'ajuste_saida') AS ajuste_saida,
           sum(f.quantidade) FILTER (WHERE f.fonte = 'complemento') AS qtde_complemento,
           sum(f.peso) FILTER (WHERE f.fonte = 'complemento') AS peso_complemento,
           sum(f.quantidade) FILTER (WHERE f.fonte = 'devolucao') AS qtde_devolucao,
           sum(f.peso) FILTER (WHERE f.fonte = 'devolucao') AS peso_devolucao
      FROM fontes f GROUP BY 1, 2),
  linhas AS (
    SELECT i.sequencial_produto, i.codigo_material, i.unidade, i.quantidade, i.caixas,
           COALESCE(sp.peso_recepcao, 0) + COALESCE(sm.peso_recepcao, 0) AS peso_recepcao, COALESCE(sp.qtde_recepcao, 0) + COALESCE(sm.qtde_recepcao, 0) AS qtde_recepcao,
           COALESCE(sp.qtde_refaturamento, 0) + COALESCE(sm.qtde_refaturamento, 0) AS qtde_refaturamento, COALESCE(sp.peso_refaturamento, 0) + COALESCE(sm.peso_refaturamento, 0) AS peso_refaturamento,
           COALESCE(sp.ajuste_entrada, 0) + COALESCE(sm.ajuste_entrada, 0) AS ajuste_entrada, COALESCE(sp.ajuste_saida, 0) + COALESCE(sm.ajuste_saida, 0) AS ajuste_saida,
           COALESCE(sp.qtde_complemento, 0) + COALESCE(sm.qtde_complemento, 0) AS qtde_complemento, COALESCE(sp.peso_complemento, 0) + COALESCE(sm.peso_complemento, 0) AS peso_complemento,
           COALESCE(sp.qtde_devolucao, 0) + COALESCE(sm.qtde_devolucao, 0) AS qtde_devolucao, COALESCE(sp.peso_devolucao, 0) + COALESCE(sm.peso_devolucao, 0) AS peso_devolucao,
           upper(COALESCE(i.unidade, '')) = 'KG' AS em_kg
      FROM itens i LEFT JOIN somas sp ON sp.produto = i.sequencial_produto
      LEFT JOIN somas sm ON sm.material = i.codigo_material)
  SELECT l.sequencial_produto, l.codigo_material, l.quantidade, l.peso_recepcao, l.quantidade - l.peso_recepcao,
         CASE WHEN abs(l.quantidade - l.peso_recepcao) > l.quantidade * (SELECT limite FROM nota) / 100 THEN 1 ELSE 0 END,
         l.unidade, (SELECT limite FROM nota), l.caixas, l.quantidade, l.qtde_recepcao, l.qtde_refaturamento, l.peso_refaturamento,
         l.ajuste_entrada, CASE WHEN l.em_kg THEN l.ajuste_entrada ELSE 0 END,
         l.ajuste_saida, CASE WHEN l.em_kg THEN l.ajuste_saida ELSE 0 END, 0, 0,
         l.qtde_complemento, l.peso_complemento, l.qtde_devolucao, l.peso_devolucao,
         -- What arrived or was billed again (less what went into stock, plus what left it) against
         -- what was billed, complemented and not returned.
         l.qtde_recepcao + l.qtde_refaturamento - l.ajuste_entrada + l.ajuste_saida - (l.caixas + l.qtde_complemento - l.qtde_devolucao),
         l.peso_recepcao + l.peso_refaturamento - CASE WHEN l.em_kg THEN l.ajuste_entrada - l.ajuste_saida ELSE 0 END
           - (l.quantidade + l.peso_complemento - l.peso_devolucao),
         '0'
    FROM linhas l
   WHERE EXISTS (SELECT 1 FROM fontes f WHERE f.fonte IN ('recepcao', 'recepcao_material', 'lote_devolucao', 'refaturamento'))
   ORDER BY l.sequencial_produto
$$;

-- The components the note's composed products were received, re-billed, complemented, returned
-- and adjusted as, under the composed product's material (the product text indented); for a
-- company with the divergence console also the unnamed lines its closed physical conferences of
-- the note's delivered purchase orders counted.
DROP FUNCTION IF EXISTS velmo_mat.pkg_nota_entrada__ppl_divergencia_componentes(numeric);
CREATE FUNCTION velmo_mat.pkg_nota_entrada__ppl_divergencia_componentes(p_sequencial_nota numeric)
RETURNS TABLE (produto varchar, descricao_produto varchar, unidade varchar, codigo_material_pai varchar, codigo_material varchar,
               peso_nota numeric, qtde_nota numeric, peso_recepcao numeric, qtde_recepcao numeric,
               peso_refaturamento numeric, qtde_refaturamento numeric, peso_complemento numeric, qtde_complemento numeric,
               peso_devolucao numeric, qtde_devolucao numeric, qtde_ajuste_entrada numeric, qtde_ajuste_saida numeric)
LANGUAGE sql STABLE AS $$
  WITH linhas AS (
    SELECT f.fonte, CAST(f.codigo_material || ' - ' || COALESCE(m.descricao, '') AS varchar) AS produto,
           CAST(m.descricao AS varchar) AS descricao, f.unidade, f.material_nota, f.codigo_material, f.quantidade,
           CASE WHEN upper(COALESCE(f.unidade, '')) = 'KG' THEN f.peso ELSE 0 END AS peso
      FROM velmo_mat.pkg_nota_entrada__ppl_fontes_conferencia(p_sequencial_nota) f
      LEFT JOIN velmo_mat.material m ON m.codigo_material = f.codigo_material
     WHERE f.material_nota IS NOT NULL AND f.material_nota IS DISTINCT FROM f.codigo_material)
  SELECT CAST('    ' || produto AS varchar), descricao, unidade, material_nota, codigo_material, 0, 0,
         COALESCE(sum(peso) FILTER (WHERE fonte IN ('recepcao', 'recepcao_material', 'lote_devolucao')), 0),
         COALESCE(sum(quantidade) FILTER (WHERE fonte IN ('recepcao', 'recepcao_material', 'lote_devolucao')), 0),
         COALESCE(sum(peso) FILTER (WHERE fonte = 'refaturamento'), 0), COALESCE(sum(quantidade) FILTER (WHERE fonte = 'refaturamento'), 0),
         COALESCE(sum(peso) FILTER (WHERE fonte = 'complemento'), 0), COALESCE(sum(quantidade) FILTER (WHERE fonte = 'complemento'), 0),
         COALESCE(sum(peso) FILTER (WHERE fonte = 'devolucao'), 0), COALESCE(sum(quantidade) FILTER (WHERE fonte = 'devolucao'), 0),
         COALESCE(sum(quantidade) FILTER (WHERE fonte = 'ajuste_entrada'), 0), COALESCE(sum(quantidade) FILTER (WHERE fonte = 'ajuste_saida'), 0)
    FROM linhas
   GROUP BY produto, descricao, unidade, material_nota, codigo_material
  UNION
  SELECT CAST(i.nome_material AS varchar), CAST(i.nome_material AS varchar), CAST(i.unidade_medida AS varchar), NULL, NULL, 0, 0, 0,
         sum(i.quantidade_conferida), 0, 0, 0, 0, 0, 0, 0, 0
    FROM velmo_mat.nota_entrada n
    JOIN velmo_mat.nota_entrada_parametros np ON np.codigo_empresa = n.codigo_empresa AND np.utiliza_console_divergencia = 1
    JOIN velmo_mat.conferencia_fisica_oc c
      ON c.codigo_fornecedor = n.codigo_fornecedor AND c.serie = n.serie AND c.nota = n.nota_entrada
     AND c.usuario_fechamento IS NOT NULL AND c.data_fechamento IS NOT NULL
    JOIN velmo_mat.item_conferencia_fisica_oc i ON i.id_conferencia_fisica_oc = c.id_conferencia_fisica_oc
   WHERE n.sequencial_nota_entrada = p_sequencial_nota AND i.codigo_material IS NULL AND i.quantidade_conferida > 0
     AND EXISTS (SELECT 1 FROM velmo_mat.v_ordem_compra_entregue v
                  WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada AND v.codigo_empresa = n.codigo_empresa
                    AND v.numero_ordem_compra = c.numero_ordem_compra AND v.ano_ordem_compra = c.ano_ordem_compra)
   GROUP BY i.nome_material, i.unidade_medida
   ORDER BY 4, 2
$$;
