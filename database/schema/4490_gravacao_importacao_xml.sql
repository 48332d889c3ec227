-- What the second-generation supplier-XML import writes into a purchase note's header besides the
-- columns the note screen already keeps, the password sequence of imported notes, and one live note
-- per access key and company (a document imported twice would be booked and paid twice).
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS base_icms                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms                 numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS isentos_icms                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_icms                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_ipi                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                  numeric(7,4),
  ADD COLUMN IF NOT EXISTS isentos_ipi                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS outras_ipi                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_transferido             numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario                       varchar(30),
  ADD COLUMN IF NOT EXISTS data_livro                    timestamp(0),
  ADD COLUMN IF NOT EXISTS uf                            varchar(2),
  ADD COLUMN IF NOT EXISTS complemento                   numeric(1),
  ADD COLUMN IF NOT EXISTS impressao_base_icms           numeric(1),
  ADD COLUMN IF NOT EXISTS necessita_ajuste_manual       numeric(1),
  ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica        numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric(12);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_senha_nota START 1;

CREATE UNIQUE INDEX IF NOT EXISTS nota_entrada_chave_acesso_unica ON velmo_mat.nota_entrada (codigo_empresa, chave_acesso)
  WHERE chave_acesso IS NOT NULL AND COALESCE(situacao, 'A') <> 'C';
