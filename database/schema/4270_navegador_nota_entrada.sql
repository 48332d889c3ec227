-- The purchase-note list: the reception flow of the sales parameters and the transfers an
-- entry brought in.
ALTER TABLE velmo_ven.parametros ADD COLUMN IF NOT EXISTS fluxo_entrada varchar(2);

CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_entrada_transferencia;
CREATE TABLE IF NOT EXISTS velmo_mat.entrada_transferencia (
  id_entrada_transferencia numeric(12) PRIMARY KEY DEFAULT nextval('velmo_mat.sq_entrada_transferencia'),
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  sequencial_nota_saida    numeric(12)
);
CREATE INDEX IF NOT EXISTS entrada_transferencia_nota ON velmo_mat.entrada_transferencia (sequencial_nota_entrada);

-- Who issued an e-document: 0 the company itself.
ALTER TABLE velmo_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS emitente numeric(1);

-- The complementary freight CT-e the transport-management integration brings, beside its items.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_multicte_complementar;
CREATE TABLE IF NOT EXISTS velmo_ven.multicte_complementar (
  id_multicte_complementar numeric(12) PRIMARY KEY DEFAULT nextval('velmo_ven.sq_multicte_complementar'),
  integrado                numeric(1) NOT NULL DEFAULT 0,
  protocolo_integracao     numeric(12),
  cte_numero               numeric(12),
  cte_serie                numeric(5),
  cte_chave_acesso         varchar(44),
  cte_data_emissao         timestamp(0),
  cte_situacao             varchar(1),
  cte_xml                  text,
  cte_log_erros            text,
  cte_finalizado           numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS multicte_complementar_chave ON velmo_ven.multicte_complementar (cte_chave_acesso);
