-- A receivable title is settled when its receipts cover it, not as soon as it has one: a clerk
-- who lowers the gross amount of a settlement line settles part of the title, and the title
-- stays open on the rest for the next receipt.
--
-- Each receipt takes its gross amount off the title (with "Líquido" chosen the line dialog
-- derives the gross from the net, so it is the part of the title the receipt pays whatever the
-- surcharges and discounts); a receipt without a gross amount takes its net less surcharges plus
-- discounts. The title is settled when those amounts reach its value, or by a receipt of nothing
-- at all (an integral return writes off what is left with every amount 0). VALOR_RECEBIDO is the
-- net amounts received, also while the title is still open; DATA_BAIXA, CODIGO_TIPO_BAIXA and
-- USUARIO_BAIXA are those of the latest receipt once the title is settled, empty while it is open.
CREATE OR REPLACE FUNCTION velmo_fin.titulo_receber_atualiza_baixa(p_titulos numeric[]) RETURNS void
LANGUAGE sql AS $$
  WITH r AS (
    SELECT f.sequencial_titulo_receber, f.valor_bruto, f.valor_liquido, f.acrescimo1, f.acrescimo2, f.desconto1, f.desconto2,
           f.data_recebimento, f.codigo_tipo_baixa, f.usuario, f.data_criacao, f.sequencial_recebimento_fatura AS chave
      FROM velmo_fin.recebimento_fatura f WHERE f.sequencial_titulo_receber = ANY (p_titulos)
    UNION ALL
    SELECT b.sequencial_titulo_receber, b.valor_bruto, b.valor_liquido, b.acrescimo1, b.acrescimo2, b.desconto1, b.desconto2,
           b.data_recebimento, b.codigo_tipo_baixa, b.usuario, b.data_criacao, b.sequencial_recebimento_titulo
      FROM velmo_fin.recebimento_titulo b WHERE b.sequencial_titulo_receber = ANY (p_titulos)
    UNION ALL
    SELECT c.sequencial_titulo_receber, c.valor_bruto, c.valor_liquido, c.acrescimo1, c.acrescimo2, c.desconto1, c.desconto2,
           c.data_recebimento, c.codigo_tipo_baixa, c.usuario, c.data_criacao, c.sequencial_recebimento_cheque
      FROM velmo_fin.recebimento_titulo_cheque c WHERE c.sequencial_titulo_receber = ANY (p_titulos)),
  p AS (
    SELECT r.*, COALESCE(r.valor_bruto, COALESCE(r.valor_liquido, 0) - COALESCE(r.acrescimo1, 0) - COALESCE(r.acrescimo2, 0)
                                        + COALESCE(r.desconto1, 0) + COALESCE(r.desconto2, 0)) AS baixado
      FROM r),
  s AS (
    SELECT k.titulo, a.recebido,
           a.quantos > 0 AND (a.baixado >= COALESCE(t.valor, 0) OR a.nada) AS liquidado,
           u.data_recebimento, u.codigo_tipo_baixa, u.usuario
      FROM (SELECT DISTINCT x AS titulo FROM unnest(p_titulos) x WHERE x IS NOT NULL) k
      JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = k.titulo
      CROSS JOIN LATERAL (SELECT count(*) AS quantos, COALESCE(SUM(COALESCE(p.valor_liquido, 0)), 0) AS recebido,
                                 COALESCE(SUM(p.baixado), 0) AS baixado,
                                 COALESCE(bool_or(COALESCE(p.valor_bruto, 0) = 0 AND COALESCE(p.valor_liquido, 0) = 0), false) AS nada
                            FROM p WHERE p.sequencial_titulo_receber = k.titulo) a
      LEFT JOIN LATERAL (SELECT p.data_recebimento, p.codigo_tipo_baixa, p.usuario FROM p
                          WHERE p.sequencial_titulo_receber = k.titulo
                          ORDER BY p.data_recebimento DESC, p.data_criacao DESC NULLS LAST, p.chave DESC
                          LIMIT 1) u ON TRUE),
  n AS (
    SELECT s.titulo, s.recebido,
           CASE WHEN s.liquidado THEN s.data_recebimento END AS data_baixa,
           CASE WHEN s.liquidado THEN s.codigo_tipo_baixa END AS codigo_tipo_baixa,
           CASE WHEN s.liquidado THEN s.usuario END AS usuario_baixa
      FROM s)
  UPDATE velmo_fin.titulo_receber t
     SET valor_recebido = n.recebido, data_baixa = n.data_baixa, codigo_tipo_baixa = n.codigo_tipo_baixa,
         usuario_baixa = n.usuario_baixa
    FROM n
   WHERE t.sequencial_titulo_receber = n.titulo
     AND (t.valor_recebido, t.data_baixa, t.codigo_tipo_baixa, t.usuario_baixa)
         IS DISTINCT FROM (n.recebido, n.data_baixa, n.codigo_tipo_baixa, n.usuario_baixa)
$$;

-- Titles already holding receipts take the rule now.
SELECT velmo_fin.titulo_receber_atualiza_baixa(ARRAY(
  SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_fatura
  UNION SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_titulo
  UNION SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_titulo_cheque));
