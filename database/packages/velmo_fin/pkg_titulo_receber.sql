-- Receivable titles of billed notes: their final numbers.

-- Notes whose titles take their final number: notes of the given orders not printed, of a
-- company issuing NF-e in production, of a category with fiscal value, not yet sent as NF-e text.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__notas_numerar(p_pedidos numeric[])
RETURNS TABLE (sequencial_nota_saida numeric, nota_saida numeric)
LANGUAGE sql STABLE AS $$
  SELECT n.sequencial_nota_saida, n.nota_saida
    FROM velmo_mat.nota_saida n
    JOIN velmo_ven.parametros pa ON pa.codigo_empresa = n.codigo_empresa
    LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido
   WHERE COALESCE(n.sq_pedido_remessa_conta_ordem, n.sequencial_pedido) = ANY (p_pedidos)
     AND COALESCE(n.situacao, ' ') <> 'I'
     AND pa.identificacao_ambiente_nfe = 1
     AND COALESCE(cp.gera_doc_sem_validade_fiscal, 0) = 0
     AND NOT EXISTS (SELECT 1 FROM velmo_mat.arquivo_texto_nfe a WHERE a.sequencial_nota_saida = n.sequencial_nota_saida)
$$;

-- The final number of a receivable title: the note number followed by the old number's part
-- from its first "-" on (nothing when it has none), after "ICMS Antecipado / " when the whole
-- title is the anticipated ICMS-ST.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__numero_titulo(p_nota numeric, p_numero varchar,
                                                                       p_valor numeric, p_valor_icmsst numeric)
RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE WHEN p_valor = p_valor_icmsst THEN 'ICMS Antecipado / ' ELSE '' END
              || CAST(p_nota AS text)
              || CASE WHEN velmo.pos(p_numero, '-') > 0
                      THEN substr(p_numero, CAST(velmo.pos(p_numero, '-') AS integer)) ELSE '' END AS varchar)
$$;

-- Renumbers the receivable titles of the notes of a load and its child loads. Titles already
-- numbered so are left untouched.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_romaneio(p_romaneio numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_fin.titulo_receber t
     SET numero_titulo = x.novo
    FROM (SELECT tr.sequencial_titulo_receber,
                 velmo_fin.pkg_titulo_receber__numero_titulo(nn.nota_saida, tr.numero_titulo, tr.valor,
                                                             tr.valor_icmsst_antecipado) novo
            FROM velmo_fin.pkg_titulo_receber__notas_numerar(ARRAY(
                   SELECT pe.sequencial_pedido FROM velmo_ven.pedido pe
                     JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = pe.sequencial_romaneio
                    WHERE COALESCE(r.sequencial_romaneio_mestre, r.sequencial_romaneio) = p_romaneio)) nn
            JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nn.sequencial_nota_saida
            JOIN velmo_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber) x
   WHERE t.sequencial_titulo_receber = x.sequencial_titulo_receber
     AND t.numero_titulo IS DISTINCT FROM x.novo;
END $$;

-- The same for the butcher notes of the load's own orders, each title by its own note, and
-- the payable titles of those notes: the old number's letters (no "-", trimmed), the note
-- number, and the old number's part from its first "-" on, or "-" and the title's place among
-- the note's payable titles when it has none.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_receber__atualiza_numero_titulo_marchant(p_romaneio numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_pedidos numeric[];
BEGIN
  v_pedidos := ARRAY(SELECT pe.sequencial_pedido FROM velmo_ven.pedido pe WHERE pe.sequencial_romaneio = p_romaneio);

  UPDATE velmo_fin.titulo_receber t
     SET numero_titulo = x.novo
    FROM (SELECT tr.sequencial_titulo_receber,
                 velmo_fin.pkg_titulo_receber__numero_titulo(nn.nota_saida, tr.numero_titulo, tr.valor,
                                                             tr.valor_icmsst_antecipado) novo
            FROM velmo_fin.pkg_titulo_receber__notas_numerar(v_pedidos) nn
            JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nn.sequencial_nota_saida
            JOIN velmo_fin.titulo_receber tr ON tr.sequencial_titulo_receber = rt.sequencial_titulo_receber) x
   WHERE t.sequencial_titulo_receber = x.sequencial_titulo_receber
     AND t.numero_titulo IS DISTINCT FROM x.novo;

  UPDATE velmo_fin.titulo_pagar t
     SET numero_titulo = x.novo
    FROM (SELECT tp.id_titulo_pagar,
                 CAST(trim(replace(COALESCE(velmo.so_caracter(tp.numero_titulo), ''), '-', ''))
                      || CAST(nn.nota_saida AS text)
                      || CASE WHEN velmo.pos(tp.numero_titulo, '-') > 0
                              THEN substr(tp.numero_titulo, CAST(velmo.pos(tp.numero_titulo, '-') AS integer))
                              ELSE '-' || row_number() OVER (PARTITION BY nn.sequencial_nota_saida
                                                             ORDER BY tp.id_titulo_pagar) END AS varchar) novo
            FROM velmo_fin.pkg_titulo_receber__notas_numerar(v_pedidos) nn
            JOIN velmo_fin.relacionamento_titulo_pagar rp ON rp.sequencial_nota_saida = nn.sequencial_nota_saida
            JOIN velmo_fin.titulo_pagar tp ON tp.id_titulo_pagar = rp.id_titulo_pagar) x
   WHERE t.id_titulo_pagar = x.id_titulo_pagar
     AND t.numero_titulo IS DISTINCT FROM x.novo;
END $$;

-- The slip number (nosso número) of a title. A title that has one keeps it. Otherwise the next
-- number of its bank (TIPO_NUMERACAO_BOLETO "B", also when empty) or of its account ("C": the
-- title's own account, else the bank's default one) is taken under the row lock of that bank or
-- account, so two sessions never draw the same number, and written on the title. A number past
-- the account's NOSSO_NUMERO_FIM is refused with the range text and nothing is written. The
-- caller commits.
CREATE OR REPLACE PROCEDURE velmo_fin.pkg_titulo_receber__geranossonumero(p_sequencial_titulo_receber numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo  record;
  v_tipo    varchar;
  v_conta   numeric;
  v_numero  numeric;
  v_fim     numeric;
  v_nome    varchar;
  v_banco   varchar;
BEGIN
  SELECT t.sequencial_titulo_receber, t.numero_titulo_banco, t.codigo_banco, t.sequencial_conta_corrente
    INTO v_titulo
    FROM velmo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
  END IF;
  -- "." stands for a number still to be taken.
  IF COALESCE(trim(v_titulo.numero_titulo_banco), '') NOT IN ('', '.') THEN
    RETURN;
  END IF;
  IF v_titulo.codigo_banco IS NULL THEN
    RAISE EXCEPTION 'O título % não está relacionado a nenhum banco!', p_sequencial_titulo_receber;
  END IF;

  SELECT COALESCE(NULLIF(trim(b.tipo_numeracao_boleto), ''), 'B'), COALESCE(v_titulo.sequencial_conta_corrente,
         b.sequencial_conta_corrente), b.nome
    INTO v_tipo, v_conta, v_banco
    FROM velmo_fin.banco b
   WHERE b.codigo_banco = v_titulo.codigo_banco
     FOR UPDATE;

  IF v_tipo = 'B' THEN
    UPDATE velmo_fin.banco SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE codigo_banco = v_titulo.codigo_banco
    RETURNING numero_boleto INTO v_numero;
  ELSE
    IF v_conta IS NULL THEN
      RAISE EXCEPTION 'Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!';
    END IF;
    UPDATE velmo_fin.conta_corrente SET numero_boleto = COALESCE(numero_boleto, 0) + 1
     WHERE sequencial_conta_corrente = v_conta
    RETURNING numero_boleto INTO v_numero;
  END IF;

  SELECT c.nosso_numero_fim, c.numero_conta || '-' || COALESCE(c.digito, '') || '(' || COALESCE(c.nome, '') || ')'
    INTO v_fim, v_nome
    FROM velmo_fin.conta_corrente c
   WHERE c.sequencial_conta_corrente = v_conta;
  IF v_fim IS NOT NULL AND v_numero > v_fim THEN
    RAISE EXCEPTION '%', 'A faixa de nosso-número '
      || CASE WHEN v_tipo = 'B' THEN 'acabou!' ELSE 'da conta corrente ' || v_nome || ' acabou!' END
      || E'\nNosso-Número: \n Atual  -> ' || v_numero || E'\n Limite -> ' || v_fim
      || E'\n\nEntre em contato com o Banco ' || COALESCE(v_banco, '') || ', para obter uma nova faixa.';
  END IF;

  UPDATE velmo_fin.titulo_receber SET numero_titulo_banco = CAST(v_numero AS varchar)
   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
END $$;

-- The money of a title at a date, from its own columns: the one rule that the package's amounts
-- and the title list's columns read.
--   liquidado: what was received (VALOR_RECEBIDO) once the title is settled on or before that day,
--              and the part received so far while it is open; 0 on a day before a later settlement;
--   aberto:    what is still owed, in the national currency (a title in another index converted by
--              the index's value at that date, to the cent): 0 once settled by that day; the whole
--              VALOR on a day before a later settlement; VALOR less what the receipts settled
--              (VALOR_BAIXADO, their gross amounts) while open;
--   multa, mora: past the due date and with something open, the fine (MULTA percent of the open
--              value) and the daily interest (MORA_DIARIA per whole day late), each to the cent;
--   atualizado: aberto with the fine and the interest;
--   cancelado: what a settlement of a type of kind "N" wrote off (whatever the date), else 0;
--   baixado:   the part of VALOR the receipts settled, on the days liquidado counts what was received.
-- Written as one SELECT so that a list reading it for each row has it inlined.
DROP FUNCTION IF EXISTS velmo_fin.pkg_titulo_receber__valores(numeric, numeric, timestamp, numeric, numeric, numeric, numeric,
                                                              timestamp, timestamp);
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valores(
    p_valor numeric, p_valor_recebido numeric, p_valor_baixado numeric, p_data_baixa timestamp, p_codigo_tipo_baixa numeric,
    p_codigo_indice numeric, p_multa numeric, p_mora_diaria numeric, p_data_vencimento timestamp, p_data timestamp)
RETURNS TABLE (liquidado numeric, aberto numeric, atualizado numeric, multa numeric, mora numeric, cancelado numeric,
               baixado numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN q.liquidado OR p_data_baixa IS NULL THEN COALESCE(p_valor_recebido, 0) ELSE 0 END,
         a.aberto, a.aberto + m.multa + m.mora, m.multa, m.mora,
         COALESCE((SELECT CASE WHEN tb.tipo = 'N' THEN COALESCE(p_valor_recebido, 0) ELSE 0 END
                     FROM velmo_fin.tipo_baixa tb WHERE tb.codigo_tipo_baixa = p_codigo_tipo_baixa), 0),
         CASE WHEN q.liquidado OR p_data_baixa IS NULL THEN COALESCE(p_valor_baixado, 0) ELSE 0 END
    FROM (SELECT p_data_baixa IS NOT NULL AND date_trunc('day', p_data_baixa) <= date_trunc('day', p_data) AS liquidado,
                 CAST(date_trunc('day', p_data) AS date) - CAST(date_trunc('day', p_data_vencimento) AS date) AS dias,
                 CASE WHEN p_codigo_indice IS NULL OR p_codigo_indice = 1 THEN 1
                      ELSE velmo_fin.valor_indice(p_codigo_indice, p_data) END AS cambio
          OFFSET 0) q
    CROSS JOIN LATERAL (SELECT CASE WHEN q.liquidado THEN 0
                                    WHEN p_data_baixa IS NOT NULL THEN round(COALESCE(p_valor, 0) * q.cambio, 2)
                                    ELSE round((COALESCE(p_valor, 0) - COALESCE(p_valor_baixado, 0)) * q.cambio, 2) END AS aberto) a
    CROSS JOIN LATERAL (SELECT CASE WHEN q.dias > 0 AND a.aberto > 0 THEN round(a.aberto * COALESCE(p_multa, 0) / 100, 2) ELSE 0 END AS multa,
                               CASE WHEN q.dias > 0 AND a.aberto > 0 THEN round(COALESCE(p_mora_diaria, 0) * q.dias, 2) ELSE 0 END AS mora) m
$$;

-- The same for a title by its key.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valores_titulo(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS TABLE (liquidado numeric, aberto numeric, atualizado numeric, multa numeric, mora numeric, cancelado numeric)
LANGUAGE sql STABLE AS $$
  SELECT v.liquidado, v.aberto, v.atualizado, v.multa, v.mora, v.cancelado
    FROM velmo_fin.titulo_receber t
    CROSS JOIN LATERAL velmo_fin.pkg_titulo_receber__valores(t.valor, t.valor_recebido, t.valor_baixado, t.data_baixa, t.codigo_tipo_baixa,
                         t.codigo_indice, t.multa, t.mora_diaria, t.data_vencimento, p_data) v
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- What is still owed on a title at a date (see pkg_titulo_receber__valores).
-- The wrappers of one title are PL/pgSQL so that their statement is planned once a session: a
-- SQL body with a FROM is never inlined and was planned again at every call.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT v.aberto FROM velmo_fin.pkg_titulo_receber__valores_titulo(p_sequencial_titulo_receber, p_data) v);
END $$;

-- The open value brought to a date: the fine and the daily interest added past the due date.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_atualizado(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT v.atualizado FROM velmo_fin.pkg_titulo_receber__valores_titulo(p_sequencial_titulo_receber, p_data) v);
END $$;

-- What was received on a title by a date (settled on or before that day), brought from the
-- title's own index into the index asked for (the title's own when null) by their values on
-- that date; while the title is open, the part received so far.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_liquidado(p_sequencial_titulo_receber numeric, p_data timestamp,
                                                                         p_codigo_indice numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (
  SELECT CASE WHEN v.liquidado = 0 OR p_codigo_indice IS NULL OR p_codigo_indice IS NOT DISTINCT FROM t.codigo_indice
                THEN v.liquidado
              ELSE round(v.liquidado * velmo_fin.valor_indice(t.codigo_indice, p_data)
                         / velmo_fin.valor_indice(p_codigo_indice, p_data), 2) END
    FROM velmo_fin.titulo_receber t
    CROSS JOIN LATERAL velmo_fin.pkg_titulo_receber__valores(t.valor, t.valor_recebido, t.valor_baixado, t.data_baixa, t.codigo_tipo_baixa,
                         t.codigo_indice, t.multa, t.mora_diaria, t.data_vencimento, p_data) v
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber);
END $$;

-- What of a title was written off by a cancellation: the amount settled by a settlement kind
-- of type "N"; 0 for every other title.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_cancelado(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  -- Read before the query: a volatile argument would keep the title's rule from being inlined.
  v_data timestamp := velmo.sysdate();
BEGIN
  RETURN COALESCE((SELECT v.cancelado FROM velmo_fin.pkg_titulo_receber__valores_titulo(p_sequencial_titulo_receber, v_data) v), 0);
END $$;

-- What is still owed on a title today (the server's date), in the national currency.
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT velmo_fin.pkg_titulo_receber__valor_aberto(p_sequencial_titulo_receber, CAST(date_trunc('day', velmo.sysdate()) AS timestamp))
$$;

-- The open value brought to today (fine and daily interest once past due).
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_atualizado(p_sequencial_titulo_receber numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT velmo_fin.pkg_titulo_receber__valor_atualizado(p_sequencial_titulo_receber, CAST(date_trunc('day', velmo.sysdate()) AS timestamp))
$$;

-- The fine on a title at a date (see pkg_titulo_receber__valores).
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_multa(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT v.multa FROM velmo_fin.pkg_titulo_receber__valores_titulo(p_sequencial_titulo_receber, p_data) v);
END $$;

-- The interest for late payment at a date (see pkg_titulo_receber__valores).
CREATE OR REPLACE FUNCTION velmo_fin.pkg_titulo_receber__valor_mora(p_sequencial_titulo_receber numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN (SELECT v.mora FROM velmo_fin.pkg_titulo_receber__valores_titulo(p_sequencial_titulo_receber, p_data) v);
END $$;
