-- What the e-document panels read and write of a manifest (MDF-e): its closing mark, emission
-- form, key, authorisation, cancellation, closing, contingency, stored XML and TX2, the trip it
-- belongs to and the figures of its list. The state letter stays in situacao.
ALTER TABLE velmo_fis.mdfe
  ADD COLUMN IF NOT EXISTS situacao_fechamento varchar(1),
  ADD COLUMN IF NOT EXISTS forma_emissao numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento varchar(2) DEFAULT '58',
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44),
  ADD COLUMN IF NOT EXISTS numero_protocolo varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_transmissao varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS xml_cancelamento text,
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS data_encerramento timestamp(0),
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento varchar(30),
  ADD COLUMN IF NOT EXISTS contingencia_data timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa varchar(255),
  ADD COLUMN IF NOT EXISTS arquivo_mdfe text,
  ADD COLUMN IF NOT EXISTS arquivo_tx2 text,
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(12) REFERENCES velmo_fis.cte_viagem,
  ADD COLUMN IF NOT EXISTS tipo_emitente numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS emitente_id_entidade numeric(12),
  ADD COLUMN IF NOT EXISTS emitente_cnpj varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_razao_social varchar(60),
  ADD COLUMN IF NOT EXISTS veiculo1_placa varchar(8),
  ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp numeric(15, 2),
  ADD COLUMN IF NOT EXISTS quantidade_cte numeric(6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_ct numeric(6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_nfe numeric(6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_nf numeric(6) DEFAULT 0;
CREATE INDEX IF NOT EXISTS mdfe_viagem ON velmo_fis.mdfe (id_cte_viagem);

ALTER TABLE velmo_fis.mdfe_documento ADD COLUMN IF NOT EXISTS destinatario_id_entidade numeric(12);

-- The drivers added to an authorised manifest.
CREATE SEQUENCE IF NOT EXISTS velmo_fis.sq_mdfe_motorista;
CREATE TABLE IF NOT EXISTS velmo_fis.mdfe_motorista (
  id_mdfe_motorista numeric(12) PRIMARY KEY,
  id_mdfe numeric(12) NOT NULL REFERENCES velmo_fis.mdfe (id_mdfe) ON DELETE CASCADE,
  id_entidade numeric(12),
  nome varchar(60),
  cpf varchar(14)
);
CREATE INDEX IF NOT EXISTS ix_mdfe_motorista_mdfe ON velmo_fis.mdfe_motorista (id_mdfe);

CREATE OR REPLACE FUNCTION velmo_fis.pkg_mdfe__descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizado'
                         WHEN 'C' THEN 'Cancelado' WHEN 'G' THEN 'Denegado' WHEN 'E' THEN 'Encerrado' END;
END $$;

CREATE OR REPLACE FUNCTION velmo_fis.pkg_mdfe__descricao_forma_emissao(p_forma numeric) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' END;
END $$;

CREATE OR REPLACE FUNCTION velmo_fis.pkg_mdfe__descricao_tipo_emitente(p_tipo numeric) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  RETURN CASE p_tipo WHEN 1 THEN 'Prestador de serviço de transporte' WHEN 2 THEN 'Transportador de carga própria'
                     WHEN 3 THEN 'Prestador de serviço de transporte (CT-e globalizado)' END;
END $$;

-- The manifest's technical notes, for model 58 in both environments.
INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia)
SELECT n.nota, n.versao, 0, '58', a.ambiente, n.vigencia
  FROM (VALUES ('2021.001', '1.01', TIMESTAMP '2021-07-05 00:00:00'),
               ('2021.002', '1.02', TIMESTAMP '2021-11-03 00:00:00'),
               ('2022.001', '1', TIMESTAMP '2022-09-05 00:00:00')) AS n(nota, versao, vigencia)
 CROSS JOIN (VALUES ('P'), ('H')) AS a(ambiente)
ON CONFLICT DO NOTHING;
