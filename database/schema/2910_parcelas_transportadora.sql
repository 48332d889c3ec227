-- A carrier's instalment rules: the share and the days after the note's entry of each instalment
-- of a freight note's payables, under the rule set the carrier names, and whether its first
-- instalment comes approved.
ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_transp_parametros_regras numeric(12),
  ADD COLUMN IF NOT EXISTS criterio_aprovacao_parcelas varchar(1) CHECK (criterio_aprovacao_parcelas IN ('S', 'T'));

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_transp_parametros_parcelas START 1000;
CREATE TABLE IF NOT EXISTS velmo_ven.transp_parametros_parcelas (
  id_transp_parametros_parcelas numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_transp_parametros_parcelas'),
  id_transp_parametros_regras   numeric(12) NOT NULL,
  numero                        numeric(3) NOT NULL CHECK (numero > 0),
  percentual                    numeric(7,4) NOT NULL CHECK (percentual >= 0 AND percentual <= 100),
  dias_vencimento               numeric(5) NOT NULL DEFAULT 0 CHECK (dias_vencimento >= 0),
  UNIQUE (id_transp_parametros_regras, numero)
);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS utiliza_fechamento_fin_frete numeric(1) NOT NULL DEFAULT 0 CHECK (utiliza_fechamento_fin_frete IN (0, 1));

-- The prefix of the numbers of a note's generated titles.
ALTER TABLE velmo_mat.parametro_materiais
  ADD COLUMN IF NOT EXISTS complemento_titulo varchar(10);

-- A note's instalment row names the supplier whose title it is.
ALTER TABLE velmo_mat.vencimentos_nota
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(12);
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_vencimentos_nota START 100000;
