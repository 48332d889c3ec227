-- A purchase note's links to its payables and the receivables offset against it.

-- The receivables offset against a note, and the note's payable each offset belongs to (empty
-- until that payable exists). A row inserted with an empty key takes the next one.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_nota_entrada_compensacao START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_compensacao (
  id_nota_entrada_compensacao numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_nota_entrada_compensacao'),
  sequencial_nota_entrada     numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  sequencial_titulo_receber   numeric(12) NOT NULL,
  sequencial_titulo_pagar     numeric(12),
  id_transacao_liquidacao     numeric(12)
);
CREATE INDEX IF NOT EXISTS nota_entrada_compensacao_nota ON velmo_mat.nota_entrada_compensacao (sequencial_nota_entrada);
CREATE OR REPLACE FUNCTION velmo_mat.nota_entrada_compensacao_chave() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_nota_entrada_compensacao IS NULL THEN
    NEW.id_nota_entrada_compensacao := nextval('velmo_mat.sq_nota_entrada_compensacao');
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS nota_entrada_compensacao_chave ON velmo_mat.nota_entrada_compensacao;
CREATE TRIGGER nota_entrada_compensacao_chave BEFORE INSERT ON velmo_mat.nota_entrada_compensacao
  FOR EACH ROW EXECUTE FUNCTION velmo_mat.nota_entrada_compensacao_chave();

-- The purchase order an advance was paid for.
ALTER TABLE velmo_fin.adiantamento_fornecedor
  ADD COLUMN IF NOT EXISTS ano_ordem_compra    numeric(4),
  ADD COLUMN IF NOT EXISTS numero_ordem_compra numeric(12);

-- A title linked to a note (its sequencial_nota_entrada set) has one instalment row for that
-- note, written here and nowhere else: the part of the title the note takes. A note's own title
-- gives all of its value; an advance or contract title ("A", "T") what is still open of it, at
-- most what the note still has to cover. Let go of the note, the row goes; a note's own title
-- changed, its row follows. A second row for the same note and title replaces the first, so a
-- link is never counted twice.
CREATE OR REPLACE FUNCTION velmo_mat.vencimentos_nota_um_por_titulo() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.sequencial_nota_entrada IS NOT NULL THEN
    DELETE FROM velmo_mat.vencimentos_nota v
     WHERE v.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND v.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS vencimentos_nota_um_por_titulo ON velmo_mat.vencimentos_nota;
CREATE TRIGGER vencimentos_nota_um_por_titulo BEFORE INSERT ON velmo_mat.vencimentos_nota
  FOR EACH ROW EXECUTE FUNCTION velmo_mat.vencimentos_nota_um_por_titulo();

CREATE OR REPLACE FUNCTION velmo_fin.titulo_pagar_vinculo_nota() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_parte numeric;
BEGIN
  IF TG_OP = 'DELETE' THEN
    DELETE FROM velmo_mat.vencimentos_nota WHERE sequencial_titulo_pagar = OLD.id_titulo_pagar;
    RETURN OLD;
  END IF;
  IF TG_OP = 'UPDATE' AND OLD.sequencial_nota_entrada IS NOT NULL
     AND OLD.sequencial_nota_entrada IS DISTINCT FROM NEW.sequencial_nota_entrada THEN
    DELETE FROM velmo_mat.vencimentos_nota
     WHERE sequencial_nota_entrada = OLD.sequencial_nota_entrada AND sequencial_titulo_pagar = OLD.id_titulo_pagar;
  END IF;
  IF NEW.sequencial_nota_entrada IS NULL THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' OR OLD.sequencial_nota_entrada IS DISTINCT FROM NEW.sequencial_nota_entrada THEN
    IF COALESCE(NEW.origem, 'M') IN ('A', 'T') THEN
      SELECT GREATEST(LEAST(
               COALESCE(NEW.valor, 0) - (SELECT COALESCE(sum(v.valor_pago), 0) FROM velmo_mat.vencimentos_nota v
                                          WHERE v.sequencial_titulo_pagar = NEW.id_titulo_pagar),
               COALESCE(n.valor_total, 0) - (SELECT COALESCE(sum(v.valor_pago), 0) FROM velmo_mat.vencimentos_nota v
                                               JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = v.sequencial_titulo_pagar
                                              WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada
                                                AND t.sequencial_tributacao_entrada IS NULL)), 0)
        INTO v_parte FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
    ELSE
      v_parte := NEW.valor;
    END IF;
    INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada,
           codigo_fornecedor, data_vencimento, valor, valor_pago)
    VALUES (nextval('velmo_mat.sq_vencimentos_nota'), NEW.id_titulo_pagar, NEW.sequencial_nota_entrada, NEW.codigo_fornecedor,
            NEW.data_vencimento, NEW.valor, COALESCE(v_parte, 0));
  ELSIF COALESCE(NEW.origem, 'M') NOT IN ('A', 'T') THEN
    UPDATE velmo_mat.vencimentos_nota
       SET valor = NEW.valor, valor_pago = NEW.valor, data_vencimento = NEW.data_vencimento, codigo_fornecedor = NEW.codigo_fornecedor
     WHERE sequencial_nota_entrada = NEW.sequencial_nota_entrada AND sequencial_titulo_pagar = NEW.id_titulo_pagar
       AND (valor, valor_pago, data_vencimento, codigo_fornecedor)
           IS DISTINCT FROM (NEW.valor, NEW.valor, NEW.data_vencimento, NEW.codigo_fornecedor);
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS titulo_pagar_vinculo_nota ON velmo_fin.titulo_pagar;
CREATE TRIGGER titulo_pagar_vinculo_nota
  AFTER INSERT OR DELETE OR UPDATE OF sequencial_nota_entrada, valor, data_vencimento, codigo_fornecedor, origem ON velmo_fin.titulo_pagar
  FOR EACH ROW EXECUTE FUNCTION velmo_fin.titulo_pagar_vinculo_nota();
