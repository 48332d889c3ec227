-- Marking a note printed and renumbering what carries its number. None of these commits: the
-- screen commits after each call, the print engine inside its own transaction.

-- The note's number followed by the old title number from its first "-" on.
CREATE OR REPLACE FUNCTION velmo_mat.numero_titulo_nota(p_nota numeric, p_numero varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CAST(p_nota AS text)
              || CASE WHEN velmo.pos(p_numero, '-') > 0
                      THEN substr(p_numero, CAST(velmo.pos(p_numero, '-') AS integer)) ELSE '' END AS varchar)
$$;

-- Renumbers the order's titles related to this note (or to no note); with p_so_normais the
-- advance titles keep their number.
CREATE OR REPLACE PROCEDURE velmo_mat.atualiza_titulo_nota(p_nota numeric, p_sequencial_pedido numeric,
                                                         p_sequencial_nota_saida numeric,
                                                         p_so_normais boolean DEFAULT false)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_fin.titulo_receber t
     SET numero_titulo = velmo_mat.numero_titulo_nota(p_nota, t.numero_titulo)
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                   FROM velmo_fin.relacionamento_titulo_receber r
                                  WHERE r.sequencial_pedido = p_sequencial_pedido
                                    AND (r.sequencial_nota_saida = p_sequencial_nota_saida
                                         OR r.sequencial_nota_saida IS NULL))
     AND (NOT p_so_normais OR t.titulo_adiantamento = 0)
     AND t.numero_titulo IS DISTINCT FROM velmo_mat.numero_titulo_nota(p_nota, t.numero_titulo);
END $$;

-- The older form: series "1", no species, advance titles untouched, no entity current account.
CREATE OR REPLACE PROCEDURE velmo_mat.atualiza_nota(p_nota numeric, p_sequencial_nota_saida numeric,
                                                  p_sequencial_pedido numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_mat.nota_saida
     SET situacao = 'I', serie = '1', nota_saida = p_nota
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE velmo_ven.pedido SET data_impressao_nota = velmo.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  CALL velmo_mat.atualiza_titulo_nota(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, true);
  -- The company's last number never moves back: a note given a lower number leaves it as it is.
  INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (p_empresa, p_nota)
  ON CONFLICT (codigo_empresa) DO UPDATE
    SET sequencia_nota = GREATEST(velmo_mat.nota_saida_sequencia.sequencia_nota, EXCLUDED.sequencia_nota);
END $$;

CREATE OR REPLACE PROCEDURE velmo_mat.atualiza_nota_c(p_serie varchar, p_especie varchar, p_nota numeric,
                                                    p_sequencial_nota_saida numeric,
                                                    p_sequencial_pedido numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_mat.nota_saida
     SET situacao = 'I', serie = p_serie, especie = p_especie, nota_saida = p_nota
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE velmo_ven.pedido SET data_impressao_nota = velmo.sysdate()
   WHERE sequencial_pedido = p_sequencial_pedido;
  CALL velmo_mat.atualiza_titulo_nota(p_nota, p_sequencial_pedido, p_sequencial_nota_saida, false);
  -- The company's last number never moves back: a note given a lower number leaves it as it is.
  INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (p_empresa, p_nota)
  ON CONFLICT (codigo_empresa) DO UPDATE
    SET sequencia_nota = GREATEST(velmo_mat.nota_saida_sequencia.sequencia_nota, EXCLUDED.sequencia_nota);
  UPDATE velmo_ven.conta_corrente_entidade
     SET documento = CAST(p_nota AS text)
   WHERE sequencial_nota_saida = p_sequencial_nota_saida
     AND documento IS DISTINCT FROM CAST(p_nota AS text);
END $$;

-- Frees the printed notes under selection key 0 for a new print: number + 1000, state "G",
-- one audit row, under the numbering locks of the notes' scopes. When a target number already exists in the note's company, species and
-- series nothing is written and the result is the first such number; else 0.
CREATE OR REPLACE FUNCTION velmo_mat.libera_notas_impressao() RETURNS numeric
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  v_colisao numeric;
  v_lista   text;
BEGIN
  -- Each freed note moves within its own numbering scope: those scopes queue, nothing else.
  PERFORM velmo_mat.trava_numeracao_nota(array_agg(e.codigo_empresa), array_agg(e.especie), array_agg(e.serie))
     FROM (SELECT DISTINCT n.codigo_empresa, n.especie, n.serie
             FROM velmo_mat.nota_saida n
            WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 0)) e;
  SELECT min(n.nota_saida + 1000) INTO v_colisao
    FROM velmo_mat.nota_saida n
   WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 0)
     AND EXISTS (SELECT 1 FROM velmo_mat.nota_saida o
                  WHERE o.codigo_empresa = n.codigo_empresa AND o.especie = n.especie
                    AND o.serie = n.serie AND o.nota_saida = n.nota_saida + 1000);
  IF v_colisao IS NOT NULL THEN
    RETURN v_colisao;
  END IF;
  WITH liberadas AS (
    UPDATE velmo_mat.nota_saida n
       SET nota_saida = n.nota_saida + 1000, situacao = 'G'
     WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 0)
    RETURNING n.nota_saida)
  SELECT string_agg(CAST(nota_saida - 1000 AS text) || ' -> ' || CAST(nota_saida AS text), ', '
                    ORDER BY nota_saida) INTO v_lista
    FROM liberadas;
  IF v_lista IS NOT NULL THEN
    INSERT INTO velmo.log_velmo (usuario, data, form, action, observacao)
    VALUES (upper(session_user), velmo.sysdate(), 'F_Nota_Faturada', 'update',
            '(Liberar Notas) - Notas: ' || v_lista);
  END IF;
  RETURN 0;
END $$;

-- A note printed with its stored number: state "I" and the series (the company's when it numbers
-- by its own series, else "1"), and the order's print date. The number and the titles stay.
CREATE OR REPLACE PROCEDURE velmo_mat.marca_nota_impressa_serie(p_sequencial_nota_saida numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_mat.nota_saida n
     SET situacao = 'I',
         serie = COALESCE((SELECT CASE WHEN p.controla_numeracao_nota <> 0 THEN p.serie ELSE '1' END
                             FROM velmo_ven.parametros p WHERE p.codigo_empresa = n.codigo_empresa), '1')
   WHERE n.sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE velmo_ven.pedido SET data_impressao_nota = velmo.sysdate()
   WHERE sequencial_pedido = (SELECT n.sequencial_pedido FROM velmo_mat.nota_saida n
                               WHERE n.sequencial_nota_saida = p_sequencial_nota_saida);
END $$;

-- A note printed with its stored number under the series its form checked: state "I" and that
-- series, and the order's print date. The number and the titles stay.
CREATE OR REPLACE PROCEDURE velmo_mat.marca_nota_impressa_com_serie(p_sequencial_nota_saida numeric, p_serie varchar)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_mat.nota_saida SET situacao = 'I', serie = p_serie
   WHERE sequencial_nota_saida = p_sequencial_nota_saida;
  UPDATE velmo_ven.pedido SET data_impressao_nota = velmo.sysdate()
   WHERE sequencial_pedido = (SELECT n.sequencial_pedido FROM velmo_mat.nota_saida n
                               WHERE n.sequencial_nota_saida = p_sequencial_nota_saida);
END $$;
