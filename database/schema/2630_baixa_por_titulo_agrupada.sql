-- The settled columns of many titles at once (a conversion of a thousand origin titles, a batch
-- of bank receipts) in one pass over their receipts: the amounts added up by title and the
-- latest receipt of each title taken once, instead of a scan of every receipt for each title.
-- Same result as before: the net amounts received added up, and the date, type and user of the
-- latest receipt; a title left without receipts is open again; rows already right are not written.
CREATE OR REPLACE FUNCTION velmo_fin.titulo_receber_atualiza_baixa(p_titulos numeric[]) RETURNS void
LANGUAGE sql AS $$
  WITH r AS (
    SELECT f.sequencial_titulo_receber, f.valor_liquido, f.data_recebimento, f.codigo_tipo_baixa, f.usuario, f.data_criacao,
           f.sequencial_recebimento_fatura AS chave
      FROM velmo_fin.recebimento_fatura f WHERE f.sequencial_titulo_receber = ANY (p_titulos)
    UNION ALL
    SELECT b.sequencial_titulo_receber, b.valor_liquido, b.data_recebimento, b.codigo_tipo_baixa, b.usuario, b.data_criacao,
           b.sequencial_recebimento_titulo
      FROM velmo_fin.recebimento_titulo b WHERE b.sequencial_titulo_receber = ANY (p_titulos)
    UNION ALL
    SELECT c.sequencial_titulo_receber, c.valor_liquido, c.data_recebimento, c.codigo_tipo_baixa, c.usuario, c.data_criacao,
           c.sequencial_recebimento_cheque
      FROM velmo_fin.recebimento_titulo_cheque c WHERE c.sequencial_titulo_receber = ANY (p_titulos)),
  soma AS (
    SELECT r.sequencial_titulo_receber AS titulo, SUM(COALESCE(r.valor_liquido, 0)) AS recebido
      FROM r GROUP BY r.sequencial_titulo_receber),
  ultimo AS (
    SELECT DISTINCT ON (r.sequencial_titulo_receber) r.sequencial_titulo_receber AS titulo, r.data_recebimento,
           r.codigo_tipo_baixa, r.usuario
      FROM r
     ORDER BY r.sequencial_titulo_receber, r.data_recebimento DESC, r.data_criacao DESC NULLS LAST, r.chave DESC),
  s AS (
    SELECT k.titulo, COALESCE(soma.recebido, 0) AS recebido, u.data_recebimento, u.codigo_tipo_baixa, u.usuario
      FROM (SELECT DISTINCT x AS titulo FROM unnest(p_titulos) x WHERE x IS NOT NULL) k
      LEFT JOIN soma ON soma.titulo = k.titulo
      LEFT JOIN ultimo u ON u.titulo = k.titulo)
  UPDATE velmo_fin.titulo_receber t
     SET valor_recebido = s.recebido, data_baixa = s.data_recebimento, codigo_tipo_baixa = s.codigo_tipo_baixa,
         usuario_baixa = s.usuario
    FROM s
   WHERE t.sequencial_titulo_receber = s.titulo
     AND (t.valor_recebido, t.data_baixa, t.codigo_tipo_baixa, t.usuario_baixa)
         IS DISTINCT FROM (s.recebido, s.data_recebimento, s.codigo_tipo_baixa, s.usuario)
$$;
