-- What is still open on a receivable title is its value less what its receipts settled (their
-- gross amounts, the same amounts that decide whether it is settled), not less the money that
-- came in: a receipt of 1.000,00 with a discount of 50,00 brings in 950,00 and settles 1.000,00.
-- VALOR_BAIXADO holds that settled part, kept by the rule that follows the receipts; a title
-- without receipts (one written settled, or a copy) settles what it says it received.
ALTER TABLE velmo_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor_baixado numeric(15,2) NOT NULL DEFAULT 0;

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
    SELECT k.titulo, a.recebido, a.baixado,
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
    SELECT s.titulo, s.recebido, s.baixado,
           CASE WHEN s.liquidado THEN s.data_recebimento END AS data_baixa,
           CASE WHEN s.liquidado THEN s.codigo_tipo_baixa END AS codigo_tipo_baixa,
           CASE WHEN s.liquidado THEN s.usuario END AS usuario_baixa
      FROM s)
  UPDATE velmo_fin.titulo_receber t
     SET valor_recebido = n.recebido, valor_baixado = n.baixado, data_baixa = n.data_baixa,
         codigo_tipo_baixa = n.codigo_tipo_baixa, usuario_baixa = n.usuario_baixa
    FROM n
   WHERE t.sequencial_titulo_receber = n.titulo
     AND (t.valor_recebido, t.valor_baixado, t.data_baixa, t.codigo_tipo_baixa, t.usuario_baixa)
         IS DISTINCT FROM (n.recebido, n.baixado, n.data_baixa, n.codigo_tipo_baixa, n.usuario_baixa)
$$;

-- A client's write of the settled columns: on a title with receipts they stay what the receipts
-- say; on a title without any, the settled part follows what the row says it received.
CREATE OR REPLACE FUNCTION velmo_fin.titulo_receber_baixa_dos_recebimentos() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  -- Depth 1: the title's update came from a statement of a client, not from a receipt's trigger.
  IF pg_trigger_depth() = 1 THEN
    IF EXISTS (SELECT 1 FROM velmo_fin.recebimento_fatura r WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)
       OR EXISTS (SELECT 1 FROM velmo_fin.recebimento_titulo r WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)
       OR EXISTS (SELECT 1 FROM velmo_fin.recebimento_titulo_cheque r
                   WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber) THEN
      NEW.valor_recebido := OLD.valor_recebido;
      NEW.valor_baixado := OLD.valor_baixado;
      NEW.data_baixa := OLD.data_baixa;
      NEW.codigo_tipo_baixa := OLD.codigo_tipo_baixa;
      NEW.usuario_baixa := OLD.usuario_baixa;
    ELSE
      NEW.valor_baixado := COALESCE(NEW.valor_recebido, 0);
    END IF;
  END IF;
  RETURN NEW;
END $$;

-- A new title has no receipts yet: it settles what it says it received.
CREATE OR REPLACE FUNCTION velmo_fin.titulo_receber_baixado_inicial() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  NEW.valor_baixado := COALESCE(NEW.valor_recebido, 0);
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_receber_baixado_inicial ON velmo_fin.titulo_receber;
CREATE TRIGGER titulo_receber_baixado_inicial
  BEFORE INSERT ON velmo_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION velmo_fin.titulo_receber_baixado_inicial();

CREATE OR REPLACE VIEW velmo_fin.v_titulo_receber_aberto AS
  SELECT t.codigo_empresa, t.codigo_empresa_local, t.sequencial_titulo_receber, t.codigo_especie, t.numero_titulo,
         CAST(substr(COALESCE(c.razao_social, t.numero_titulo), 1, 40) AS varchar(40)) AS descricao,
         t.data_emissao, t.data_vencimento, t.valor, t.valor_recebido,
         COALESCE(t.valor, 0) - t.valor_baixado AS valor_aberto,
         GREATEST(CAST(date_trunc('day', velmo.sysdate()) AS date) - CAST(t.data_vencimento AS date), 0) AS dias_atraso,
         t.data_desconto, t.desconto, t.abatimento,
         -- A title stores no surcharge or discount of its own before it is settled.
         CAST(0 AS numeric(15,2)) AS acrescimo1, CAST(0 AS numeric(15,2)) AS desconto1,
         t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca
    FROM velmo_fin.titulo_receber t
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.data_baixa IS NULL
     AND COALESCE(t.valor, 0) - t.valor_baixado > 0;

-- Every title takes the rule now (the guard is off meanwhile, as it would keep these rows as
-- they are): those without receipts settle what they received.
DROP TRIGGER IF EXISTS titulo_receber_baixa_dos_recebimentos ON velmo_fin.titulo_receber;
UPDATE velmo_fin.titulo_receber t SET valor_baixado = COALESCE(t.valor_recebido, 0)
 WHERE t.valor_baixado IS DISTINCT FROM COALESCE(t.valor_recebido, 0);
SELECT velmo_fin.titulo_receber_atualiza_baixa(ARRAY(
  SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_fatura
  UNION SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_titulo
  UNION SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_titulo_cheque));
DROP TRIGGER IF EXISTS titulo_receber_baixa_dos_recebimentos ON velmo_fin.titulo_receber;
CREATE TRIGGER titulo_receber_baixa_dos_recebimentos
  BEFORE UPDATE OF valor_recebido, valor_baixado, data_baixa, codigo_tipo_baixa, usuario_baixa ON velmo_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION velmo_fin.titulo_receber_baixa_dos_recebimentos();
