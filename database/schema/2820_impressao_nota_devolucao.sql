-- What printing a customer return as an entry note reads and writes: the return's state and the
-- entry-note number it was printed under, the sale notes it refers to, the discount rates of those
-- notes, and the fiscal figures of the entry note, computed from its own taxation.

ALTER TABLE velmo_ven.devolucao_cliente
  ADD COLUMN IF NOT EXISTS situacao            varchar(1),
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric(12),
  ADD COLUMN IF NOT EXISTS observacao          varchar(4000),
  ADD COLUMN IF NOT EXISTS tipo_nota           varchar(2);

-- The sale notes a return refers to, one row each. The table takes the name the return's index
-- on its entry note had.
ALTER INDEX IF EXISTS velmo_ven.devolucao_cliente_nota RENAME TO devolucao_cliente_nota_entrada;
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_devolucao_cliente_nota;
CREATE TABLE IF NOT EXISTS velmo_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric(12) PRIMARY KEY,
  id_devolucao_cliente      numeric(12) NOT NULL REFERENCES velmo_ven.devolucao_cliente ON DELETE CASCADE,
  sequencial_nota_saida     numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  UNIQUE (id_devolucao_cliente, sequencial_nota_saida)
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_saida ON velmo_ven.devolucao_cliente_nota (sequencial_nota_saida);

ALTER TABLE velmo_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS id_devolucao_cliente_nota numeric(12)
    REFERENCES velmo_ven.devolucao_cliente_nota ON DELETE CASCADE;
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_nota ON velmo_ven.devolucao_cliente_item (id_devolucao_cliente_nota);

INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
SELECT nextval('velmo_ven.sq_devolucao_cliente_nota'), x.id_devolucao_cliente, x.sequencial_nota_saida
  FROM (SELECT DISTINCT i.id_devolucao_cliente, i.sequencial_nota_saida
          FROM velmo_ven.devolucao_cliente_item i
         WHERE i.sequencial_nota_saida IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM velmo_ven.devolucao_cliente_nota n
                            WHERE n.id_devolucao_cliente = i.id_devolucao_cliente
                              AND n.sequencial_nota_saida = i.sequencial_nota_saida)
         ORDER BY 1, 2) x;

UPDATE velmo_ven.devolucao_cliente_item i
   SET id_devolucao_cliente_nota = n.id_devolucao_cliente_nota
  FROM velmo_ven.devolucao_cliente_nota n
 WHERE i.id_devolucao_cliente_nota IS NULL
   AND n.id_devolucao_cliente = i.id_devolucao_cliente
   AND n.sequencial_nota_saida = i.sequencial_nota_saida;

-- An item written with its sale note only gets the return's row of that note, so the two ways of
-- naming the note never disagree.
CREATE OR REPLACE FUNCTION velmo_ven.devolucao_cliente_item_nota() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_devolucao_cliente_nota IS NULL AND NEW.sequencial_nota_saida IS NOT NULL THEN
    INSERT INTO velmo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
    VALUES (nextval('velmo_ven.sq_devolucao_cliente_nota'), NEW.id_devolucao_cliente, NEW.sequencial_nota_saida)
    ON CONFLICT (id_devolucao_cliente, sequencial_nota_saida) DO NOTHING;
    SELECT n.id_devolucao_cliente_nota INTO NEW.id_devolucao_cliente_nota
      FROM velmo_ven.devolucao_cliente_nota n
     WHERE n.id_devolucao_cliente = NEW.id_devolucao_cliente AND n.sequencial_nota_saida = NEW.sequencial_nota_saida;
  ELSIF NEW.id_devolucao_cliente_nota IS NOT NULL AND NEW.sequencial_nota_saida IS NULL THEN
    SELECT n.sequencial_nota_saida INTO NEW.sequencial_nota_saida
      FROM velmo_ven.devolucao_cliente_nota n WHERE n.id_devolucao_cliente_nota = NEW.id_devolucao_cliente_nota;
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS devolucao_cliente_item_nota ON velmo_ven.devolucao_cliente_item;
CREATE TRIGGER devolucao_cliente_item_nota BEFORE INSERT ON velmo_ven.devolucao_cliente_item
  FOR EACH ROW EXECUTE FUNCTION velmo_ven.devolucao_cliente_item_nota();

ALTER TABLE velmo_mat.nota_saida_desconto
  ADD COLUMN IF NOT EXISTS percentual numeric(7,2);

-- Marks a return printed under its entry-note number and sets the company's note sequence to it,
-- never lower than it stands. Only a return not yet printed or cancelled is written: a second
-- station closing the same return after the first committed writes nothing. Does not commit.
CREATE OR REPLACE PROCEDURE velmo_ven.fecha_impressao_devolucao(p_id numeric, p_nota numeric, p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_ven.devolucao_cliente
     SET situacao = 'I', numero_nota_entrada = p_nota
   WHERE id_devolucao_cliente = p_id AND COALESCE(situacao, ' ') NOT IN ('I', 'C');
  IF NOT FOUND THEN
    RETURN;
  END IF;
  INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (p_empresa, p_nota)
  ON CONFLICT (codigo_empresa) DO UPDATE
    SET sequencia_nota = GREATEST(velmo_mat.nota_saida_sequencia.sequencia_nota, EXCLUDED.sequencia_nota);
END $$;
