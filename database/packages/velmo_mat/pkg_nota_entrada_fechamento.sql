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
CREATE OR REPLACE FUNCTION velmo_mat.pkg_nota_entrada__ppl_divergencia_nota(sequencial_nota numeric)
RETURNS TABLE (sequencial_produto numeric, codigo_material varchar, quantidade_nota numeric, peso_recepcao numeric,
               diferenca numeric, diferenca_ajuste_manual numeric)
LANGUAGE sql STABLE AS $$
  WITH nota AS (
    SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.codigo_fornecedor,
           COALESCE(p.limite_quebra_peso, 0) AS limite
      FROM velmo_mat.nota_entrada n
      LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = n.codigo_empresa
     WHERE n.sequencial_nota_entrada = sequencial_nota),
  itens AS (
    SELECT pr.sequencial_produto, i.codigo_material, sum(COALESCE(i.quantidade, 0)) AS quantidade
      FROM nota JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = nota.sequencial_nota_entrada
      JOIN velmo_ven.produto pr ON pr.codigo_material = i.codigo_material
     GROUP BY pr.sequencial_produto, i.codigo_material),
  recebido AS (
    SELECT ir.sequencial_produto, sum(COALESCE(ir.peso, 0)) AS peso
      FROM nota JOIN velmo_ven.recepcao_produto r
        ON r.codigo_empresa = nota.codigo_empresa AND CAST(r.nota_entrada AS text) = CAST(nota.nota_entrada AS text)
       AND r.serie = nota.serie AND r.codigo_fornecedor IS NOT DISTINCT FROM nota.codigo_fornecedor
      JOIN velmo_ven.item_recepcao_produto ir ON ir.id_recepcao_produto = r.id_recepcao_produto
     GROUP BY ir.sequencial_produto)
  SELECT i.sequencial_produto, i.codigo_material, i.quantidade, COALESCE(r.peso, 0), i.quantidade - COALESCE(r.peso, 0),
         CASE WHEN abs(i.quantidade - COALESCE(r.peso, 0)) > i.quantidade * (SELECT limite FROM nota) / 100 THEN 1 ELSE 0 END
    FROM itens i LEFT JOIN recebido r ON r.sequencial_produto = i.sequencial_produto
   WHERE EXISTS (SELECT 1 FROM recebido)
   ORDER BY i.sequencial_produto
$$;
