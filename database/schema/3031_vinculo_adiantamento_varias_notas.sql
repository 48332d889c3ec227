-- An advance or contract title serves several notes: taken by another note, the earlier note
-- keeps its part; only let go of a note (no note at all) does that note's row go. The other
-- kinds of title belong to one note and move with it. The discount of a note's title by the
-- commercial agreement of its returns, when the company grants it.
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
     AND OLD.sequencial_nota_entrada IS DISTINCT FROM NEW.sequencial_nota_entrada
     AND (NEW.sequencial_nota_entrada IS NULL OR COALESCE(NEW.origem, 'M') NOT IN ('A', 'T')) THEN
    DELETE FROM velmo_mat.vencimentos_nota
     WHERE sequencial_nota_entrada = OLD.sequencial_nota_entrada AND sequencial_titulo_pagar = OLD.id_titulo_pagar;
  END IF;
  IF NEW.sequencial_nota_entrada IS NULL THEN
    RETURN NEW;
  END IF;
  IF TG_OP = 'INSERT' OR OLD.sequencial_nota_entrada IS DISTINCT FROM NEW.sequencial_nota_entrada THEN
    IF EXISTS (SELECT 1 FROM velmo_mat.vencimentos_nota v
                WHERE v.sequencial_nota_entrada = NEW.sequencial_nota_entrada AND v.sequencial_titulo_pagar = NEW.id_titulo_pagar) THEN
      RETURN NEW;
    END IF;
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

ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS gera_desc_tit_acordo_comercial numeric(1) NOT NULL DEFAULT 0 CHECK (gera_desc_tit_acordo_comercial IN (0, 1));

-- The payment forms of purchases (days after the note's issue) and the payment schedule of a
-- purchase order.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_forma_pagamento START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.forma_pagamento (
  id_forma_pagamento numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_forma_pagamento'),
  descricao          varchar(60) NOT NULL,
  dias               numeric(5) NOT NULL DEFAULT 0 CHECK (dias >= 0)
);
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_pagamento_compra START 1000;
CREATE TABLE IF NOT EXISTS velmo_mat.pagamento_compra (
  id_pagamento_compra numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_pagamento_compra'),
  id_ordem_compra     numeric(12) NOT NULL,
  codigo_fornecedor   numeric(12),
  id_forma_pagamento  numeric(12) NOT NULL REFERENCES velmo_mat.forma_pagamento,
  data_vencimento     timestamp(0),
  valor               numeric(15,2)
);
CREATE INDEX IF NOT EXISTS pagamento_compra_ordem ON velmo_mat.pagamento_compra (id_ordem_compra);
