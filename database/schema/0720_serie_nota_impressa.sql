-- Whether the company numbers its notes by its own series: a note printed on a form that keeps
-- its stored number takes the company's series when it does, else series "1".
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric(1) NOT NULL DEFAULT 0;
