-- What printing a hand-made outgoing note reads and writes: the lines' kind, service tax and
-- discounts, the note's own IPI, the configuration's choice of due date, and the closing of a
-- printed note with its titles renumbered.

ALTER TABLE velmo_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS tipo                varchar(2),
  ADD COLUMN IF NOT EXISTS iss                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_percentual numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconto_valor      numeric(15,2);

ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS valor_ipi numeric(15,2);

-- 'O': the titles print their original due date.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);

-- Marks a hand-made note printed (with p_grava_numero, also under p_nota), renumbers its titles
-- after the note and sets the company's note sequence to the note, never lower than it stands.
-- Only a note not yet printed is written. Does not commit.
CREATE OR REPLACE PROCEDURE velmo_mat.fecha_impressao_nota_avulsa(p_sequencial numeric, p_nota numeric,
                                                                 p_empresa numeric, p_grava_numero boolean)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE velmo_mat.nota_saida
     SET situacao = 'I', nota_saida = CASE WHEN p_grava_numero THEN p_nota ELSE nota_saida END
   WHERE sequencial_nota_saida = p_sequencial AND COALESCE(situacao, ' ') <> 'I';
  IF NOT FOUND THEN
    RETURN;
  END IF;
  UPDATE velmo_fin.titulo_receber t
     SET numero_titulo = velmo_mat.numero_titulo_nota(p_nota, t.numero_titulo)
   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber
                                           FROM velmo_fin.relacionamento_titulo_receber r
                                          WHERE r.sequencial_nota_saida = p_sequencial);
  INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (p_empresa, p_nota)
  ON CONFLICT (codigo_empresa) DO UPDATE
    SET sequencia_nota = GREATEST(velmo_mat.nota_saida_sequencia.sequencia_nota, EXCLUDED.sequencia_nota);
END $$;
