-- Only the receipts settle a title that has them. The rule that follows the receipts writes the
-- four settled columns from the receipts' own triggers; any other write of them on such a title
-- (a screen saving back the title row it read before a settlement) leaves them as they are.
CREATE OR REPLACE FUNCTION velmo_fin.titulo_receber_baixa_dos_recebimentos() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  -- Depth 1: the title's update came from a statement of a client, not from a receipt's trigger.
  IF pg_trigger_depth() = 1
     AND (EXISTS (SELECT 1 FROM velmo_fin.recebimento_fatura r WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)
          OR EXISTS (SELECT 1 FROM velmo_fin.recebimento_titulo r WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)
          OR EXISTS (SELECT 1 FROM velmo_fin.recebimento_titulo_cheque r
                      WHERE r.sequencial_titulo_receber = OLD.sequencial_titulo_receber)) THEN
    NEW.valor_recebido := OLD.valor_recebido;
    NEW.data_baixa := OLD.data_baixa;
    NEW.codigo_tipo_baixa := OLD.codigo_tipo_baixa;
    NEW.usuario_baixa := OLD.usuario_baixa;
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_receber_baixa_dos_recebimentos ON velmo_fin.titulo_receber;
CREATE TRIGGER titulo_receber_baixa_dos_recebimentos
  BEFORE UPDATE OF valor_recebido, data_baixa, codigo_tipo_baixa, usuario_baixa ON velmo_fin.titulo_receber
  FOR EACH ROW EXECUTE FUNCTION velmo_fin.titulo_receber_baixa_dos_recebimentos();
