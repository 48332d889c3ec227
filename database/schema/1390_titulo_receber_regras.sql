-- What the receivable title's header checks and save rules read: the company's own index, the
-- cost-object requirement, the agent filter, active bank accounts and supplier advances.
ALTER TABLE velmo_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric(5);
ALTER TABLE velmo_fin.parametros
  ADD COLUMN IF NOT EXISTS obrigatorio_objeto_custo numeric(1) NOT NULL DEFAULT 0 CHECK (obrigatorio_objeto_custo IN (0, 1));
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS filtra_agente_titulo_receber numeric(1) NOT NULL DEFAULT 0 CHECK (filtra_agente_titulo_receber IN (0, 1));
-- "S": the account is offered and accepted.
ALTER TABLE velmo_fin.conta_corrente ADD COLUMN IF NOT EXISTS ativa varchar(1) NOT NULL DEFAULT 'S' CHECK (ativa IN ('S', 'N'));

-- An advance paid to a supplier through a payable title; receivable titles reimburse it.
CREATE TABLE IF NOT EXISTS velmo_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(12) PRIMARY KEY,
  data_criacao               timestamp(0) NOT NULL,
  valor_adiantamento         numeric(15,2) NOT NULL,
  sequencial_titulo_pagar    numeric(12)
);

-- The instalments of a payable title and what was paid on each.
CREATE TABLE IF NOT EXISTS velmo_mat.vencimentos_nota (
  sequencial_vencimento   numeric(12) PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  data_vencimento         timestamp(0),
  valor                   numeric(15,2),
  valor_pago              numeric(15,2)
);
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo_pagar ON velmo_mat.vencimentos_nota (sequencial_titulo_pagar);

-- The bank a collection species of bank slips collects through.
ALTER TABLE velmo_fin.especie_cobranca ADD COLUMN IF NOT EXISTS codigo_banco numeric(5) REFERENCES velmo_fin.banco;
