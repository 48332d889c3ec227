-- A receivable title's settled columns (VALOR_RECEBIDO, DATA_BAIXA, CODIGO_TIPO_BAIXA,
-- USUARIO_BAIXA) follow its receipts: the direct and conversion receipts (RECEBIMENTO_FATURA),
-- the bank receipts (RECEBIMENTO_TITULO) and the cheque receipts (RECEBIMENTO_TITULO_CHEQUE).
-- Whatever writes or removes a receipt settles or reopens its title through these triggers;
-- nothing else writes those four columns for a settlement. A title already settled takes no
-- new receipt, and two stations settling one title at once meet on the title's row lock: the
-- second waits for the first and is then refused.

-- The open titles are the titles not settled (a settlement with a discount or an integral
-- return leaves VALOR above VALOR_RECEBIDO and still settles the title).
CREATE OR REPLACE VIEW velmo_fin.v_titulo_receber_aberto AS
  SELECT t.codigo_empresa, t.codigo_empresa_local, t.sequencial_titulo_receber, t.codigo_especie, t.numero_titulo,
         CAST(substr(COALESCE(c.razao_social, t.numero_titulo), 1, 40) AS varchar(40)) AS descricao,
         t.data_emissao, t.data_vencimento, t.valor, t.valor_recebido,
         COALESCE(t.valor, 0) - COALESCE(t.valor_recebido, 0) AS valor_aberto,
         GREATEST(CAST(date_trunc('day', velmo.sysdate()) AS date) - CAST(t.data_vencimento AS date), 0) AS dias_atraso,
         t.data_desconto, t.desconto, t.abatimento,
         -- A title stores no surcharge or discount of its own before it is settled.
         CAST(0 AS numeric(15,2)) AS acrescimo1, CAST(0 AS numeric(15,2)) AS desconto1,
         t.codigo_cliente, t.codigo_representante, t.id_especie_cobranca
    FROM velmo_fin.titulo_receber t
    LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.data_baixa IS NULL
     AND COALESCE(t.valor, 0) - COALESCE(t.valor_recebido, 0) > 0;

-- Brings the settled columns of the given titles to what their receipts say: the net amounts
-- received added up, and the date, type and user of the latest receipt; a title left without
-- receipts is open again (VALOR_RECEBIDO 0, the other three empty). Rows already right are not
-- written.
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
  s AS (
    SELECT k.titulo,
           COALESCE((SELECT SUM(COALESCE(r.valor_liquido, 0)) FROM r WHERE r.sequencial_titulo_receber = k.titulo), 0) AS recebido,
           u.data_recebimento, u.codigo_tipo_baixa, u.usuario
      FROM (SELECT DISTINCT x AS titulo FROM unnest(p_titulos) x WHERE x IS NOT NULL) k
      LEFT JOIN LATERAL (SELECT r.data_recebimento, r.codigo_tipo_baixa, r.usuario FROM r
                          WHERE r.sequencial_titulo_receber = k.titulo
                          ORDER BY r.data_recebimento DESC, r.data_criacao DESC NULLS LAST, r.chave DESC
                          LIMIT 1) u ON TRUE)
  UPDATE velmo_fin.titulo_receber t
     SET valor_recebido = s.recebido, data_baixa = s.data_recebimento, codigo_tipo_baixa = s.codigo_tipo_baixa,
         usuario_baixa = s.usuario
    FROM s
   WHERE t.sequencial_titulo_receber = s.titulo
     AND (t.valor_recebido, t.data_baixa, t.codigo_tipo_baixa, t.usuario_baixa)
         IS DISTINCT FROM (s.recebido, s.data_recebimento, s.codigo_tipo_baixa, s.usuario)
$$;

-- Before a receipt is written: its title's row is locked until the end of the transaction, and
-- a title already settled is refused. The receipt names the session's user when it names none.
CREATE OR REPLACE FUNCTION velmo_fin.recebimento_trava_titulo() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v record;
BEGIN
  SELECT t.numero_titulo, t.data_baixa INTO v
    FROM velmo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = NEW.sequencial_titulo_receber
     FOR UPDATE;
  IF FOUND AND v.data_baixa IS NOT NULL THEN
    RAISE EXCEPTION 'O título % já está liquidado! Atualize a consulta dos títulos pendentes.',
      COALESCE(v.numero_titulo, CAST(NEW.sequencial_titulo_receber AS text));
  END IF;
  NEW.usuario := COALESCE(NEW.usuario, CAST(upper(session_user) AS varchar(30)));
  RETURN NEW;
END $$;

-- After a statement that wrote or removed receipts: their titles follow them.
CREATE OR REPLACE FUNCTION velmo_fin.recebimento_atualiza_titulos() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF TG_OP IN ('INSERT', 'UPDATE') THEN
    PERFORM velmo_fin.titulo_receber_atualiza_baixa(ARRAY(SELECT n.sequencial_titulo_receber FROM novos n));
  END IF;
  IF TG_OP IN ('UPDATE', 'DELETE') THEN
    PERFORM velmo_fin.titulo_receber_atualiza_baixa(ARRAY(SELECT o.sequencial_titulo_receber FROM velhos o));
  END IF;
  RETURN NULL;
END $$;

DO $$
DECLARE
  v_tabela text;
BEGIN
  FOREACH v_tabela IN ARRAY ARRAY['recebimento_fatura', 'recebimento_titulo', 'recebimento_titulo_cheque'] LOOP
    EXECUTE format('DROP TRIGGER IF EXISTS %1$s_trava_titulo ON velmo_fin.%1$s', v_tabela);
    EXECUTE format('CREATE TRIGGER %1$s_trava_titulo BEFORE INSERT ON velmo_fin.%1$s '
                   'FOR EACH ROW EXECUTE FUNCTION velmo_fin.recebimento_trava_titulo()', v_tabela);
    EXECUTE format('DROP TRIGGER IF EXISTS %1$s_liquida_ins ON velmo_fin.%1$s', v_tabela);
    EXECUTE format('CREATE TRIGGER %1$s_liquida_ins AFTER INSERT ON velmo_fin.%1$s REFERENCING NEW TABLE AS novos '
                   'FOR EACH STATEMENT EXECUTE FUNCTION velmo_fin.recebimento_atualiza_titulos()', v_tabela);
    EXECUTE format('DROP TRIGGER IF EXISTS %1$s_liquida_upd ON velmo_fin.%1$s', v_tabela);
    EXECUTE format('CREATE TRIGGER %1$s_liquida_upd AFTER UPDATE ON velmo_fin.%1$s '
                   'REFERENCING OLD TABLE AS velhos NEW TABLE AS novos '
                   'FOR EACH STATEMENT EXECUTE FUNCTION velmo_fin.recebimento_atualiza_titulos()', v_tabela);
    EXECUTE format('DROP TRIGGER IF EXISTS %1$s_liquida_del ON velmo_fin.%1$s', v_tabela);
    EXECUTE format('CREATE TRIGGER %1$s_liquida_del AFTER DELETE ON velmo_fin.%1$s REFERENCING OLD TABLE AS velhos '
                   'FOR EACH STATEMENT EXECUTE FUNCTION velmo_fin.recebimento_atualiza_titulos()', v_tabela);
  END LOOP;
END $$;

-- Removing the items of a conversion that settled its origin titles (they carry a receipt of a
-- conversion type) undoes it: the origin titles' conversion receipts go, so they are open again,
-- and the new titles the conversion created go too, so the debt is not counted twice. A new title
-- already settled or with a slip blocks the removal. A conversion that settled nothing (the
-- complementary and substitute titles of the detail screen) is left to its own routines.
CREATE OR REPLACE FUNCTION velmo_fin.item_conversao_desfaz() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_conversoes numeric[];
  v_origens    numeric[];
  v_destinos   numeric[];
  v_numero     varchar;
BEGIN
  v_conversoes := ARRAY(
    SELECT DISTINCT o.sequencial_conversao FROM velhos o
     WHERE o.sequencial_titulo_origem IS NOT NULL
       AND EXISTS (SELECT 1 FROM velmo_fin.recebimento_fatura rf
                     JOIN velmo_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = rf.codigo_tipo_baixa AND tb.tipo = 'V'
                    WHERE rf.sequencial_titulo_receber = o.sequencial_titulo_origem));
  IF cardinality(v_conversoes) = 0 THEN
    RETURN NULL;
  END IF;
  v_origens := ARRAY(SELECT DISTINCT o.sequencial_titulo_origem FROM velhos o
                      WHERE o.sequencial_conversao = ANY (v_conversoes) AND o.sequencial_titulo_origem IS NOT NULL);
  v_destinos := ARRAY(SELECT DISTINCT o.sequencial_titulo_destino FROM velhos o
                       WHERE o.sequencial_conversao = ANY (v_conversoes) AND o.sequencial_titulo_destino IS NOT NULL
                         AND NOT EXISTS (SELECT 1 FROM velmo_fin.item_conversao_receber i
                                          WHERE i.sequencial_titulo_destino = o.sequencial_titulo_destino));

  SELECT t.numero_titulo INTO v_numero FROM velmo_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = ANY (v_destinos) AND t.data_baixa IS NOT NULL
   ORDER BY t.numero_titulo LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'O título % gerado pela conversão já foi liquidado! Cancele antes a sua baixa.', v_numero;
  END IF;
  IF EXISTS (SELECT 1 FROM velmo_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = ANY (v_destinos)) THEN
    RAISE EXCEPTION 'Operação não permitida o boleto já foi impresso!';
  END IF;

  DELETE FROM velmo_fin.recebimento_fatura rf
   USING velmo_fin.tipo_baixa tb
   WHERE tb.codigo_tipo_baixa = rf.codigo_tipo_baixa AND tb.tipo = 'V'
     AND rf.sequencial_titulo_receber = ANY (v_origens);
  DELETE FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber = ANY (v_destinos);
  DELETE FROM velmo_fin.link_recebimento_nota WHERE sequencial_titulo_receber = ANY (v_destinos);
  DELETE FROM velmo_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (v_destinos);
  RETURN NULL;
END $$;
DROP TRIGGER IF EXISTS item_conversao_desfaz ON velmo_fin.item_conversao_receber;
CREATE TRIGGER item_conversao_desfaz AFTER DELETE ON velmo_fin.item_conversao_receber REFERENCING OLD TABLE AS velhos
  FOR EACH STATEMENT EXECUTE FUNCTION velmo_fin.item_conversao_desfaz();

-- Titles settled before these triggers existed take their receipts' values now.
SELECT velmo_fin.titulo_receber_atualiza_baixa(ARRAY(
  SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_fatura
  UNION SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_titulo
  UNION SELECT sequencial_titulo_receber FROM velmo_fin.recebimento_titulo_cheque));
