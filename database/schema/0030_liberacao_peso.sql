-- The release of a load whose truck weighing diverges from the shipped weight: the employee's
-- right to release it, the superiors who are told by e-mail, their addresses, and the company's
-- mail account the e-mail goes out from.

-- Rights of an employee (1 = allowed).
ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS libera_carregamento_divergente numeric(1),
  ADD COLUMN IF NOT EXISTS encerrar_item_expedicao        numeric(1),
  ADD COLUMN IF NOT EXISTS liberar_expedicao              numeric(1);

-- Who answers to whom: codigo_funcionario is the superior of codigo_subordinado.
CREATE TABLE IF NOT EXISTS velmo_rh.funcionario_subordinado (
  codigo_funcionario numeric(12) NOT NULL REFERENCES velmo_rh.funcionario,
  codigo_subordinado numeric(12) NOT NULL REFERENCES velmo_rh.funcionario,
  PRIMARY KEY (codigo_funcionario, codigo_subordinado),
  CHECK (codigo_funcionario <> codigo_subordinado)
);
CREATE INDEX IF NOT EXISTS funcionario_subordinado_sub ON velmo_rh.funcionario_subordinado (codigo_subordinado);

-- E-mail addresses of an entity by kind (PE: personal).
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_entidade_email;
CREATE TABLE IF NOT EXISTS velmo_ven.entidade_email (
  id_entidade_email numeric(12) PRIMARY KEY,
  id_entidade       numeric(12) NOT NULL REFERENCES velmo_ven.entidade,
  tipo_mail         varchar(2) NOT NULL,
  email             varchar(200) NOT NULL
);
CREATE INDEX IF NOT EXISTS entidade_email_entidade ON velmo_ven.entidade_email (id_entidade, tipo_mail);

-- The company's mail account for billing messages.
ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS smtp                          varchar(100),
  ADD COLUMN IF NOT EXISTS pop3                          numeric(5),
  ADD COLUMN IF NOT EXISTS mail_faturamento_saida        varchar(200),
  ADD COLUMN IF NOT EXISTS senha_faturamento             varchar(100),
  ADD COLUMN IF NOT EXISTS porta                         numeric(5),
  ADD COLUMN IF NOT EXISTS possui_conexao_segura_ssl     numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_autenticacao_servidor numeric(1),
  ADD COLUMN IF NOT EXISTS gravar_senha_autenticacao     numeric(1);

-- The justification screen takes up to 1020 characters; the column holds all of them.
ALTER TABLE velmo_ven.romaneio
  ALTER COLUMN justificativa_liberacao_peso TYPE varchar(1020);
