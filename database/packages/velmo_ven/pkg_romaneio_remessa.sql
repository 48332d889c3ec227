-- The warehouse's return file of a load, the remittance by order and account and the
-- lot-formation links of export orders.

-- A quantity as the clerk reads it ("1.234,500" is written "1234,500").
CREATE OR REPLACE FUNCTION velmo_ven.remessa_numero(p_valor numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT translate(to_char(COALESCE(p_valor, 0), 'FM999999999990.000'), '.', ',')
$$;

-- One check of a load's return file; what it finds goes to romaneio_divergencia ('O' mandatory,
-- 'A' a warning). With p_valida_totais 0 it checks one line (p_linha, its length
-- p_quantidade_caracteres, order, product code, quantity, weight, bar code): the length the
-- warehouse's layout gives, the order on the load, the product on the order. With p_valida_totais 1
-- it checks one group of the file (an order and a product): p_quantidade_expedido and
-- p_quantidade_peso against what the order shipped of the product, p_quantidade_nota and
-- p_peso_nota (the product over all orders of the file) against what the load shipped of it; with
-- p_valida_total_geral 1 (the last group) also every product of the load the file lacks.
-- Raises nothing for what it records; commits nothing.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__valida_arquivo_remessa(
  p_sequencial_romaneio numeric, p_sequencial_pedido numeric, p_quantidade_caracteres numeric,
  p_codigo_produto varchar, p_quantidade numeric, p_peso numeric, p_codigo_barras varchar, p_linha numeric,
  p_quantidade_expedido numeric, p_quantidade_peso numeric, p_quantidade_nota numeric, p_peso_nota numeric,
  p_valida_totais numeric, p_valida_total_geral numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_tamanho numeric;
  v_quantidade numeric;
  v_peso numeric;
  r record;
BEGIN
  IF COALESCE(p_valida_totais, 0) = 0 THEN
    SELECT max(li.tamanho_linha) INTO v_tamanho
      FROM velmo_ven.romaneio ro
      JOIN velmo_ven.armazem_exportacao ae ON ae.id_armazem_exportacao = ro.id_armazem_exportacao
      JOIN velmo_ven.layout_imp_registro li ON li.id_layout_imp = ae.id_layout_integracao_ret_fat
     WHERE ro.sequencial_romaneio = p_sequencial_romaneio;
    IF v_tamanho IS NOT NULL AND p_quantidade_caracteres <> v_tamanho THEN
      INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
      VALUES (p_sequencial_romaneio, 'O', p_linha,
              'Linha ' || p_linha || ': possui ' || p_quantidade_caracteres || ' caracteres; o layout do armazém prevê '
              || v_tamanho || '.');
    END IF;
    IF p_sequencial_pedido IS NULL THEN
      INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
      VALUES (p_sequencial_romaneio, 'O', p_linha, 'Linha ' || p_linha || ': Pedido não informado.');
      RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM velmo_ven.pedido pe
                    WHERE pe.sequencial_pedido = p_sequencial_pedido AND pe.sequencial_romaneio = p_sequencial_romaneio) THEN
      INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
      VALUES (p_sequencial_romaneio, 'O', p_linha,
              'Linha ' || p_linha || ': o Pedido ' || p_sequencial_pedido || ' não pertence ao Romaneio '
              || p_sequencial_romaneio || '.');
      RETURN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido ip
                     JOIN velmo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
                    WHERE ip.sequencial_pedido = p_sequencial_pedido AND COALESCE(ip.cancelado, 0) = 0
                      AND CAST(pr.codigo_produto AS text) = p_codigo_produto) THEN
      INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
      VALUES (p_sequencial_romaneio, 'O', p_linha,
              'Linha ' || p_linha || ': o Produto ' || COALESCE(p_codigo_produto, '') || ' não consta no Pedido '
              || p_sequencial_pedido || '.');
    END IF;
    IF COALESCE(p_quantidade, 0) <= 0 THEN
      INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
      VALUES (p_sequencial_romaneio, 'A', p_linha, 'Linha ' || p_linha || ': quantidade não informada.');
    END IF;
    RETURN;
  END IF;

  -- One group: an order and a product of the file.
  SELECT COALESCE(sum(ip.quantidade_expedido), 0), COALESCE(sum(ip.quantidade_peso), 0)
    INTO v_quantidade, v_peso
    FROM velmo_ven.item_pedido ip
    JOIN velmo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
   WHERE ip.sequencial_pedido = p_sequencial_pedido AND COALESCE(ip.cancelado, 0) = 0
     AND CAST(pr.codigo_produto AS text) = p_codigo_produto;
  IF COALESCE(p_quantidade_expedido, 0) <> v_quantidade THEN
    INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
    VALUES (p_sequencial_romaneio, 'O', 0,
            'Pedido ' || p_sequencial_pedido || ', Produto ' || p_codigo_produto || ': quantidade recebida '
            || velmo_ven.remessa_numero(p_quantidade_expedido) || ' difere da expedida '
            || velmo_ven.remessa_numero(v_quantidade) || '.');
  END IF;
  IF COALESCE(p_quantidade_peso, 0) <> v_peso THEN
    INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
    VALUES (p_sequencial_romaneio, 'A', 0,
            'Pedido ' || p_sequencial_pedido || ', Produto ' || p_codigo_produto || ': peso recebido '
            || velmo_ven.remessa_numero(p_quantidade_peso) || ' difere do expedido '
            || velmo_ven.remessa_numero(v_peso) || '.');
  END IF;

  -- The product over all orders: recorded once per product.
  SELECT COALESCE(sum(ip.quantidade_expedido), 0), COALESCE(sum(ip.quantidade_peso), 0)
    INTO v_quantidade, v_peso
    FROM velmo_ven.item_pedido ip
    JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
    JOIN velmo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
   WHERE pe.sequencial_romaneio = p_sequencial_romaneio AND pe.situacao NOT IN ('C', 'R')
     AND COALESCE(ip.cancelado, 0) = 0 AND CAST(pr.codigo_produto AS text) = p_codigo_produto;
  IF COALESCE(p_quantidade_nota, 0) <> v_quantidade THEN
    INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
    SELECT p_sequencial_romaneio, 'O', 0, d.descricao
      FROM (SELECT 'Produto ' || p_codigo_produto || ': quantidade total recebida '
                   || velmo_ven.remessa_numero(p_quantidade_nota) || ' difere da expedida no romaneio '
                   || velmo_ven.remessa_numero(v_quantidade) || '.' descricao) d
     WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.romaneio_divergencia x
                        WHERE x.sequencial_romaneio = p_sequencial_romaneio AND x.descricao = d.descricao);
  END IF;

  IF COALESCE(p_valida_total_geral, 0) = 1 THEN
    FOR r IN
      SELECT DISTINCT ip.sequencial_pedido, pr.codigo_produto
        FROM velmo_ven.item_pedido ip
        JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
        JOIN velmo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
       WHERE pe.sequencial_romaneio = p_sequencial_romaneio AND pe.situacao NOT IN ('C', 'R')
         AND COALESCE(ip.cancelado, 0) = 0 AND COALESCE(ip.quantidade_expedido, 0) > 0
         AND NOT EXISTS (SELECT 1 FROM velmo_ven.temp_remessa_armazenagem t
                          WHERE t.sequencial_pedido = CAST(ip.sequencial_pedido AS text)
                            AND t.codigo_produto = CAST(pr.codigo_produto AS text))
       ORDER BY 1, 2
    LOOP
      INSERT INTO velmo_ven.romaneio_divergencia (sequencial_romaneio, tipo, linha, descricao)
      VALUES (p_sequencial_romaneio, 'O', 0,
              'Pedido ' || r.sequencial_pedido || ', Produto ' || r.codigo_produto || ': expedido e não recebido no arquivo.');
    END LOOP;
  END IF;
END $$;

-- Runs every check of the return file the session put into temp_remessa_armazenagem: each line
-- in line order, then each group of an order and a product in product and order, the last with
-- the general total. The load's earlier inconsistencies are replaced. Commits nothing.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__valida_remessa_armazenagem(p_sequencial_romaneio numeric)
LANGUAGE plpgsql AS $$
DECLARE
  l record;
  g record;
BEGIN
  DELETE FROM velmo_ven.romaneio_divergencia WHERE sequencial_romaneio = p_sequencial_romaneio;
  FOR l IN SELECT * FROM velmo_ven.temp_remessa_armazenagem ORDER BY linha LOOP
    CALL velmo_ven.pkg_romaneio__valida_arquivo_remessa(
      p_sequencial_romaneio, CAST(NULLIF(l.sequencial_pedido, '') AS numeric), l.quantidade_caracteres,
      l.codigo_produto, l.quantidade, l.peso, l.codigo_barras, l.linha, 0, 0, 0, 0, 0, 0);
  END LOOP;
  FOR g IN
    SELECT x.*, CASE WHEN x.numero = count(*) OVER () THEN 1 ELSE 0 END ultimo_registro
      FROM (SELECT t.codigo_produto, t.sequencial_pedido, sum(t.quantidade) quantidade, sum(t.peso) peso,
                   sum(sum(t.quantidade)) OVER (PARTITION BY t.codigo_produto) quantidade_total,
                   sum(sum(t.peso)) OVER (PARTITION BY t.codigo_produto) peso_total,
                   row_number() OVER (ORDER BY t.codigo_produto, t.sequencial_pedido) numero
              FROM velmo_ven.temp_remessa_armazenagem t
             WHERE NULLIF(t.sequencial_pedido, '') IS NOT NULL
             GROUP BY t.codigo_produto, t.sequencial_pedido) x
     ORDER BY x.numero
  LOOP
    CALL velmo_ven.pkg_romaneio__valida_arquivo_remessa(
      p_sequencial_romaneio, CAST(g.sequencial_pedido AS numeric), 0, g.codigo_produto, 0, 0, ' ', 0,
      g.quantidade, g.peso, g.quantidade_total, g.peso_total, 1, g.ultimo_registro);
  END LOOP;
END $$;

-- Applies a checked return file: its lines become what the warehouse received for the load.
-- Refused while the load has mandatory inconsistencies or no file. Commits nothing.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__importacao_remessa(p_sequencial_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM velmo_ven.romaneio r
                  WHERE r.sequencial_romaneio = p_sequencial_romaneio AND r.arquivo_importado IS NOT NULL) THEN
    RAISE EXCEPTION 'O Romaneio % não possui Arquivo de Retorno importado!', p_sequencial_romaneio;
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_ven.romaneio_divergencia d
              WHERE d.sequencial_romaneio = p_sequencial_romaneio AND d.tipo = 'O') THEN
    RAISE EXCEPTION 'O Arquivo possui inconsistências. Por favor, verifique! ';
  END IF;
  DELETE FROM velmo_ven.remessa_armazenagem WHERE sequencial_romaneio = p_sequencial_romaneio;
  INSERT INTO velmo_ven.remessa_armazenagem (sequencial_romaneio, sequencial_pedido, sequencial_produto, linha, quantidade,
                                             peso, unidade, codigo_barras, carga, linha_entrega)
  SELECT p_sequencial_romaneio, CAST(t.sequencial_pedido AS numeric),
         (SELECT min(pr.sequencial_produto) FROM velmo_ven.item_pedido ip
            JOIN velmo_ven.produto pr ON pr.sequencial_produto = ip.sequencial_produto
           WHERE ip.sequencial_pedido = CAST(t.sequencial_pedido AS numeric)
             AND CAST(pr.codigo_produto AS text) = t.codigo_produto),
         t.linha, t.quantidade, t.peso, t.unidade, t.codigo_barras, t.carga, t.linha_entrega
    FROM velmo_ven.temp_remessa_armazenagem t
   ORDER BY t.linha;
  DELETE FROM velmo_ven.temp_remessa_armazenagem;
END $$;

-- Undoes a load's return file: what it received, its inconsistencies and the stored file go.
-- The caller commits.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__desfazer_importacao_remessa(p_sequencial_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_ven.remessa_armazenagem WHERE sequencial_romaneio = p_sequencial_romaneio;
  DELETE FROM velmo_ven.romaneio_divergencia WHERE sequencial_romaneio = p_sequencial_romaneio;
  DELETE FROM velmo_ven.temp_remessa_armazenagem;
  UPDATE velmo_ven.romaneio SET arquivo_importado = NULL WHERE sequencial_romaneio = p_sequencial_romaneio;
END $$;

-- The remittance rows of a load: one per order that needs the buyer's sale-note key (not
-- cancelled or returned, category with exigir_chave_adiquirente_roman 1) and has none yet.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__preenche_nota_venda_adquirente(p_sequencial_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO velmo_ven.nota_venda_adquirente (id_nota_venda_adquirente, sequencial_romaneio, sequencial_pedido)
  SELECT nextval('velmo_ven.sq_nota_venda_adquirente'), p_sequencial_romaneio, pe.sequencial_pedido
    FROM velmo_ven.pedido pe
    JOIN velmo_ven.categoria_pedido ca ON ca.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
   WHERE pe.sequencial_romaneio = p_sequencial_romaneio AND pe.situacao NOT IN ('C', 'R')
     AND COALESCE(ca.exigir_chave_adiquirente_roman, 0) = 1
     AND NOT EXISTS (SELECT 1 FROM velmo_ven.nota_venda_adquirente n
                      WHERE n.sequencial_romaneio = p_sequencial_romaneio AND n.sequencial_pedido = pe.sequencial_pedido)
   ORDER BY pe.sequencial_pedido
  ON CONFLICT (sequencial_romaneio, sequencial_pedido) DO NOTHING;
END $$;

-- One lot-formation link of an export order item: the earlier links of the same outgoing note,
-- material and item give way to this one. Order and product follow from the item.
CREATE OR REPLACE PROCEDURE velmo_ven.pkg_romaneio__grava_item_pedido_exportacao(
  p_sequencial_item_pedido numeric, p_codigo_material varchar, p_quantidade_exportada numeric, p_numero_re varchar,
  p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM velmo_ven.item_pedido_exportacao
   WHERE sequencial_nota_saida = p_sequencial_nota_saida AND codigo_material = p_codigo_material
     AND sequencial_item_pedido = p_sequencial_item_pedido;
  INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto,
                                                sequencial_item_pedido, codigo_material, quantidade_exportada, numero_re,
                                                sequencial_nota_saida)
  SELECT nextval('velmo_ven.sq_item_pedido_expedir'), ip.sequencial_pedido, ip.sequencial_produto, ip.sequencial_item_pedido,
         p_codigo_material, p_quantidade_exportada, p_numero_re, p_sequencial_nota_saida
    FROM velmo_ven.item_pedido ip
   WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item do pedido % não localizado.', p_sequencial_item_pedido;
  END IF;
END $$;
