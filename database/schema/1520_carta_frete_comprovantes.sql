-- The freight letter of a subcontracted CT-e: the carrier hired for the transport, the agreed
-- value and the deductions that give the balance to receive. One letter per CT-e.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_carta_frete;
CREATE TABLE IF NOT EXISTS velmo_fis.cte_carta_frete (
  sequencial_carta_frete      numeric(12) PRIMARY KEY,
  id_cte                      numeric(12) NOT NULL UNIQUE REFERENCES velmo_fis.cte,
  -- the subcontracted carrier; 1 when it is the company's own fleet (no letter then)
  subcontratado_id_entidade   numeric(12) REFERENCES velmo_ven.entidade,
  subcontratado_frota_propria numeric(1) NOT NULL DEFAULT 0 CHECK (subcontratado_frota_propria IN (0, 1)),
  subcontratado_adiantamento  numeric(15,2),
  registro_ciot               varchar(30),
  total_subcontratacao        numeric(15,2),
  valor_seguro                numeric(15,2),
  valor_pedagio               numeric(15,2),
  valor_inss                  numeric(15,2),
  valor_sistsenat             numeric(15,2),
  valor_irrf                  numeric(15,2),
  outros_descontos            numeric(15,2),
  valor_combinado             numeric(15,2),
  quantidade_entregue         numeric(15,3),
  percentual_tolerancia       numeric(7,3),
  tipo_tolerancia             varchar(1)   -- P percentage, V value
);

-- Every print of a letter that counts: the first, and the reprints that were not drafts.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_cte_carta_frete_emissao;
CREATE TABLE IF NOT EXISTS velmo_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric(12) PRIMARY KEY,
  sequencial_carta_frete     numeric(12) NOT NULL REFERENCES velmo_fis.cte_carta_frete,
  data_emissao               timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  usuario_emissao            varchar(30) NOT NULL DEFAULT upper(session_user)
);
CREATE INDEX IF NOT EXISTS cte_carta_frete_emissao_carta ON velmo_fis.cte_carta_frete_emissao (sequencial_carta_frete);

-- The users who may reprint a freight letter (database user names).
CREATE TABLE IF NOT EXISTS velmo_fis.parametros_usuario_2via (
  usuario varchar(30) PRIMARY KEY CHECK (usuario = upper(usuario))
);

-- Delivery receipts: the traceability of the meat sold printed after the receipts.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS imp_rastreab_comprov_entrega numeric(1) NOT NULL DEFAULT 0;

-- The receipts read each note's titles by its outgoing note.
CREATE INDEX IF NOT EXISTS titulo_receber_nota_saida ON velmo_fin.titulo_receber (sequencial_nota_saida);
