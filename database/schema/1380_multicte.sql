-- The transport-management integration of a load: one row per attempt to integrate it, the
-- order rows it keeps (protocols, NF-e token, the freight CT-e with its XML and PDF), the
-- company's API and branch at the service, and the texts of the service's states.
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_romaneio_multicte;
CREATE TABLE IF NOT EXISTS velmo_ven.romaneio_multicte (
  id_romaneio_multicte         numeric(12) PRIMARY KEY,
  sequencial_romaneio          numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  protocolo_integracao         numeric(12),
  situacao_carga_multicte      varchar(30),
  mdfe_numero                  numeric(12),
  mdfe_serie                   numeric(5),
  mdfe_chave_acesso            varchar(44),
  mdfe_data_emissao            timestamp(0),
  mdfe_situacao                varchar(1),
  mdfe_pdf                     bytea,
  data_cancelamento            timestamp(0),
  motivo_cancelamento          varchar(4000),
  motivo_rejeicao_cancelamento varchar(4000),
  situacao_cancelamento        varchar(1) CHECK (situacao_cancelamento IN ('E', 'R', 'C')),
  usuario_cancelamento         varchar(100)
);
CREATE INDEX IF NOT EXISTS romaneio_multicte_romaneio ON velmo_ven.romaneio_multicte (sequencial_romaneio);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_item_multicte;
ALTER TABLE velmo_ven.item_multicte
  ADD COLUMN IF NOT EXISTS sequencial_pedido          numeric(12) REFERENCES velmo_ven.pedido,
  ADD COLUMN IF NOT EXISTS protocolo_integracao       numeric(12),
  ADD COLUMN IF NOT EXISTS protocolo_integracao_carga numeric(12),
  ADD COLUMN IF NOT EXISTS token_nf                   varchar(200),
  ADD COLUMN IF NOT EXISTS cte_numero                 numeric(12),
  ADD COLUMN IF NOT EXISTS cte_serie                  numeric(5),
  ADD COLUMN IF NOT EXISTS cte_chave_acesso           varchar(44),
  ADD COLUMN IF NOT EXISTS cte_data_emissao           timestamp(0),
  ADD COLUMN IF NOT EXISTS cte_xml                    text,
  ADD COLUMN IF NOT EXISTS cte_pdf                    bytea,
  ADD COLUMN IF NOT EXISTS cte_log_erros              varchar(4000),
  ADD COLUMN IF NOT EXISTS cte_finalizado             numeric(1);
CREATE INDEX IF NOT EXISTS item_multicte_pedido ON velmo_ven.item_multicte (sequencial_pedido);
CREATE INDEX IF NOT EXISTS item_multicte_protocolo ON velmo_ven.item_multicte (protocolo_integracao);

-- The billing screen counts the CT-e of a load by the older column: it follows the CT-e's key.
CREATE OR REPLACE FUNCTION velmo_ven.item_multicte_chave() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  NEW.chave_acesso := NEW.cte_chave_acesso;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS item_multicte_chave ON velmo_ven.item_multicte;
CREATE TRIGGER item_multicte_chave BEFORE INSERT OR UPDATE OF cte_chave_acesso ON velmo_ven.item_multicte
  FOR EACH ROW EXECUTE FUNCTION velmo_ven.item_multicte_chave();

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS id_integracao_api_multi_cte   numeric(12) REFERENCES velmo_mat.integracao_api,
  ADD COLUMN IF NOT EXISTS codigo_filial_integ_multi_cte numeric(12);

-- The carrier as the service's issuing carrier.
ALTER TABLE velmo_ven.transportadora
  ADD COLUMN IF NOT EXISTS numero              varchar(20),
  ADD COLUMN IF NOT EXISTS rntrc               varchar(20),
  ADD COLUMN IF NOT EXISTS liberacao_pagamento numeric(1);

-- What the log row of a call keeps beside the rest.
ALTER TABLE velmo_mat.integracao_log
  ADD COLUMN IF NOT EXISTS campo1           varchar(200),
  ADD COLUMN IF NOT EXISTS data_criacao_log timestamp(0);

-- The texts of the service's load state, of the manifest's and of the CT-e's, by kind.
CREATE TABLE IF NOT EXISTS velmo_ven.multicte_situacao (
  tipo      varchar(5)   NOT NULL CHECK (tipo IN ('CARGA', 'MDFE', 'CTE')),
  codigo    varchar(30)  NOT NULL,
  descricao varchar(100) NOT NULL,
  PRIMARY KEY (tipo, codigo)
);
INSERT INTO velmo_ven.multicte_situacao (tipo, codigo, descricao) VALUES
  ('CARGA', 'NaLogistica', 'Na Logística'),
  ('CARGA', 'CalculoFrete', 'Cálculo de Frete'),
  ('CARGA', 'AgTransportador', 'Aguardando Transportador'),
  ('CARGA', 'AgNFe', 'Aguardando NFe'),
  ('CARGA', 'PendeciaDocumentos', 'Pendência de Documentos'),
  ('CARGA', 'AgImpressaoDocumentos', 'Aguardando Impressão dos Documentos'),
  ('CARGA', 'ProntoTransporte', 'Pronto para Transporte'),
  ('CARGA', 'EmTransporte', 'Em Transporte'),
  ('CARGA', 'LiberadoPagamento', 'Liberado para Pagamento'),
  ('CARGA', 'Encerrada', 'Encerrada'),
  ('CARGA', 'Cancelada', 'Cancelada'),
  ('CARGA', 'AgIntegracao', 'Aguardando Integração'),
  ('CARGA', 'EmTransbordo', 'Em Transbordo'),
  ('CARGA', 'Anulada', 'Anulada'),
  ('CARGA', 'Todas', 'Todas'),
  ('CARGA', 'PermiteCTeManual', 'Permite CTe Manual'),
  ('CARGA', 'Nova', 'Nova'),
  ('MDFE', 'D', 'Digitação'),
  ('MDFE', 'A', 'Autorizada'),
  ('MDFE', 'G', 'Denegada'),
  ('MDFE', 'C', 'Cancelada'),
  ('MDFE', 'E', 'Encerrada'),
  ('MDFE', 'P', 'Processamento'),
  ('CTE', 'A', 'Autorizada'),
  ('CTE', 'C', 'Cancelada'),
  ('CTE', 'G', 'Denegada'),
  ('CTE', 'D', 'Digitação'),
  ('CTE', 'P', 'Processamento'),
  ('CTE', 'R', 'Rejeitada'),
  ('CTE', 'T', 'Transmitida'),
  ('CTE', 'V', 'Validada'),
  ('CTE', 'I', 'Incompleta')
ON CONFLICT (tipo, codigo) DO NOTHING;
