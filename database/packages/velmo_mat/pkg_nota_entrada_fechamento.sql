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
    SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.codigo_fornecedor,
           COALESCE(p.limite_quebra_peso, 0) AS limite
      FROM velmo_mat.nota_entrada n
      LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_entrada = sequencial_nota),
  itens AS (
    SELECT pr.sequencial_produto, i.codigo_material, max(pr.unidade_medida) AS unidade,
           sum(COALESCE(i.quantidade, 0)) AS quantidade, sum(COALESCE(i.quantidade_caixa, 0)) AS caixas
      FROM nota JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = nota.sequencial_nota_entrada
      JOIN velmo_ven.produto pr ON pr.codigo_material = i.codigo_material
     GROUP BY pr.sequencial_produto, i.codigo_material),
  -- A line counts its pieces only for a product whose shipped quantity is counted, else as one.
  recebido AS (
    SELECT ir.sequencial_produto, sum(COALESCE(ir.peso, 0)) AS peso,
           sum(CASE WHEN COALESCE(pr.apuracao_quantidade_expedida, 0) = 0 THEN 1
                    ELSE COALESCE(NULLIF(ir.quantidade, 0), 1) END) AS quantidade
      FROM nota JOIN velmo_ven.recepcao_produto r
        ON r.codigo_empresa = nota.codigo_empresa AND CAST(r.nota_entrada AS text) = CAST(nota.nota_entrada AS text)
       AND r.serie = nota.serie AND r.codigo_fornecedor IS NOT DISTINCT FROM nota.codigo_fornecedor
      JOIN velmo_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
      LEFT JOIN velmo_ven.produto pr ON pr.sequencial_produto = ir.sequencial_produto
     GROUP BY ir.sequencial_produto),
  ajustes AS (
    SELECT a.codigo_material, sum(a.quantidade) FILTER (WHERE a.operacao = 'E') AS entrada,
           sum(a.quantidade) FILTER (WHERE a.operacao = 'S') AS saida
      FROM nota JOIN velmo_mat.conta_corrente_estoque_ajuste a ON a.sequencial_nota_entrada = nota.sequencial_nota_entrada
     GROUP BY a.codigo_material),
  -- The closed complement notes of this one, from its own supplier.
  complementos AS (
    SELECT ic.codigo_material, sum(COALESCE(ic.quantidade_caixa, 0)) AS caixas, sum(COALESCE(ic.quantidade, 0)) AS peso
      FROM nota JOIN velmo_mat.nota_entrada c
        ON c.numero_complemento = nota.nota_entrada AND c.serie_complemento = nota.serie
       AND c.codigo_fornecedor IS NOT DISTINCT FROM nota.codigo_fornecedor AND c.situacao = 'F'
       AND c.sequencial_nota_entrada <> nota.sequencial_nota_entrada
      JOIN velmo_mat.item_entrada ic ON ic.sequencial_nota_entrada = c.sequencial_nota_entrada
     GROUP BY ic.codigo_material),
  linhas AS (
    SELECT i.sequencial_produto, i.codigo_material, i.unidade, i.quantidade, i.caixas,
           COALESCE(r.peso, 0) AS peso_recepcao, COALESCE(r.quantidade, 0) AS qtde_recepcao,
           COALESCE(a.entrada, 0) AS ajuste_entrada, COALESCE(a.saida, 0) AS ajuste_saida,
           COALESCE(c.caixas, 0) AS qtde_complemento, COALESCE(c.peso, 0) AS peso_complemento,
           upper(COALESCE(i.unidade, '')) = 'KG' AS em_kg
      FROM itens i LEFT JOIN recebido r ON r.sequencial_produto = i.sequencial_produto
      LEFT JOIN ajustes a ON a.codigo_material = i.codigo_material
      LEFT JOIN complementos c ON c.codigo_material = i.codigo_material)
  SELECT l.sequencial_produto, l.codigo_material, l.quantidade, l.peso_recepcao, l.quantidade - l.peso_recepcao,
         CASE WHEN abs(l.quantidade - l.peso_recepcao) > l.quantidade * (SELECT limite FROM nota) / 100 THEN 1 ELSE 0 END,
         l.unidade, (SELECT limite FROM nota), l.caixas, l.quantidade, l.qtde_recepcao, 0, 0,
         l.ajuste_entrada, CASE WHEN l.em_kg THEN l.ajuste_entrada ELSE 0 END,
         l.ajuste_saida, CASE WHEN l.em_kg THEN l.ajuste_saida ELSE 0 END, 0, 0,
         l.qtde_complemento, l.peso_complemento, 0, 0,
         -- What arrived (less what went into stock, plus what left it) against what was billed.
         l.qtde_recepcao - l.ajuste_entrada + l.ajuste_saida - (l.caixas + l.qtde_complemento),
         l.peso_recepcao - CASE WHEN l.em_kg THEN l.ajuste_entrada - l.ajuste_saida ELSE 0 END - (l.quantidade + l.peso_complemento),
         '0'
    FROM linhas l
   WHERE EXISTS (SELECT 1 FROM recebido)
   ORDER BY l.sequencial_produto
$$;
