-- The CT-e as the panel writes it for the fiscal kit: the columns of a freight bill on
-- velmo_fis.cte, its documents, service components, cargo quantities, insurance, previous
-- documents, complemented CT-e, toll vouchers, vehicles and drivers, and the view the TX2 main
-- block reads. Tables are created bare and their columns added one by one, so that another
-- migration adding columns to the same table does not collide.

CREATE TABLE IF NOT EXISTS velmo_fis.categoria_cte (
  id_categoria_cte numeric(12) PRIMARY KEY
);
ALTER TABLE velmo_fis.categoria_cte
  ADD COLUMN IF NOT EXISTS descricao        varchar(60),
  ADD COLUMN IF NOT EXISTS documento_manual numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_fis.cte
  ADD COLUMN IF NOT EXISTS codigo_empresa              numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS id_categoria_cte            numeric(12) REFERENCES velmo_fis.categoria_cte,
  ADD COLUMN IF NOT EXISTS numero_documento            numeric(9),
  ADD COLUMN IF NOT EXISTS serie                       varchar(3),
  ADD COLUMN IF NOT EXISTS especie                     varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_numerico             numeric(8),
  ADD COLUMN IF NOT EXISTS data_emissao                timestamp(0),
  ADD COLUMN IF NOT EXISTS cfop                        numeric(4),
  ADD COLUMN IF NOT EXISTS natureza_operacao           varchar(60),
  ADD COLUMN IF NOT EXISTS versao_modal                varchar(4),
  -- 0 normal, 1 complement of values, 2 cancellation of values, 3 substitute
  ADD COLUMN IF NOT EXISTS tipo_cte                    numeric(1) NOT NULL DEFAULT 0,
  -- 0 normal, 1 subcontracting, 2 redispatch, 3 intermediate redispatch, 4 multimodal
  ADD COLUMN IF NOT EXISTS tipo_servico                numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_emissao               numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS forma_pagamento             numeric(1),
  ADD COLUMN IF NOT EXISTS fechado                     numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS arquivo_tx2                 text,
  ADD COLUMN IF NOT EXISTS arquivo_cte                 text,
  ADD COLUMN IF NOT EXISTS cidade_envio                numeric(12),
  ADD COLUMN IF NOT EXISTS cidade_inicio               numeric(12),
  ADD COLUMN IF NOT EXISTS cidade_fim                  numeric(12),
  ADD COLUMN IF NOT EXISTS retira                      numeric(1) NOT NULL DEFAULT 1,
  -- the parties (velmo_ven.entidade) and the payer's role: 0 sender, 1 shipper, 2 receiver,
  -- 3 recipient, 4 another party (the payer entity)
  ADD COLUMN IF NOT EXISTS remetente_id_entidade       numeric(12),
  ADD COLUMN IF NOT EXISTS expedidor_id_entidade       numeric(12),
  ADD COLUMN IF NOT EXISTS recebedor_id_entidade       numeric(12),
  ADD COLUMN IF NOT EXISTS destinatario_id_entidade    numeric(12),
  ADD COLUMN IF NOT EXISTS tomador_id_entidade         numeric(12),
  ADD COLUMN IF NOT EXISTS tomador_papel               numeric(1),
  ADD COLUMN IF NOT EXISTS retirada_id_entidade        numeric(12),
  ADD COLUMN IF NOT EXISTS papel_emissor_doc_anterior  numeric(1),
  ADD COLUMN IF NOT EXISTS valor_prestacao_servico_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_receber               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_carga           numeric(15,2),
  ADD COLUMN IF NOT EXISTS produto_predominante        varchar(60),
  ADD COLUMN IF NOT EXISTS cst_icms                    varchar(2),
  ADD COLUMN IF NOT EXISTS reducao_base_icms           numeric(5,2),
  ADD COLUMN IF NOT EXISTS base_icms                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms               numeric(5,2),
  ADD COLUMN IF NOT EXISTS valor_icms                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_desonerado       numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_beneficio            varchar(10),
  ADD COLUMN IF NOT EXISTS observacao                  text,
  ADD COLUMN IF NOT EXISTS informacao_fisco            varchar(2000),
  ADD COLUMN IF NOT EXISTS rntrc                       varchar(8),
  ADD COLUMN IF NOT EXISTS data_prevista_entrega       date,
  ADD COLUMN IF NOT EXISTS lotacao                     numeric(1),
  ADD COLUMN IF NOT EXISTS ciot                        varchar(12),
  ADD COLUMN IF NOT EXISTS chave_cte_referenciado      varchar(44),
  ADD COLUMN IF NOT EXISTS chave_cte_complementado     varchar(44),
  ADD COLUMN IF NOT EXISTS chave_cte_substituido       varchar(44),
  ADD COLUMN IF NOT EXISTS chave_cte_anulacao          varchar(44),
  ADD COLUMN IF NOT EXISTS data_emissao_anulacao       date,
  ADD COLUMN IF NOT EXISTS tomador_alterado            numeric(1),
  ADD COLUMN IF NOT EXISTS contingencia_data           timestamp(0),
  ADD COLUMN IF NOT EXISTS contingencia_justificativa  varchar(256);

-- The company's responsible technician (the CSRT itself is a protected setting, never stored).
ALTER TABLE velmo_nfe.parametros
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico  varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico  varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico  varchar(14);

-- The documents the CT-e carries: NF-e (model 55), paper notes (01, 04), others (00, 10, 99).
CREATE TABLE IF NOT EXISTS velmo_fis.cte_documento (
  id_cte_documento numeric(12) PRIMARY KEY,
  id_cte           numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
ALTER TABLE velmo_fis.cte_documento
  ADD COLUMN IF NOT EXISTS modelo                varchar(2) NOT NULL DEFAULT '55',
  ADD COLUMN IF NOT EXISTS chave_acesso          varchar(44),
  ADD COLUMN IF NOT EXISTS serie                 varchar(3),
  ADD COLUMN IF NOT EXISTS numero                varchar(20),
  ADD COLUMN IF NOT EXISTS data_emissao          date,
  ADD COLUMN IF NOT EXISTS valor_base_icms       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_base_st         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_st              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_produtos        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_nota            numeric(15,2),
  ADD COLUMN IF NOT EXISTS cfop                  numeric(4),
  ADD COLUMN IF NOT EXISTS pin                   varchar(9),
  ADD COLUMN IF NOT EXISTS descricao_outros      varchar(100),
  ADD COLUMN IF NOT EXISTS data_prevista         date,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12),
  -- one of the company's own NF-e, whose key is read when the row has none
  ADD COLUMN IF NOT EXISTS id_nota_fiscal        numeric(12);
CREATE INDEX IF NOT EXISTS cte_documento_cte ON velmo_fis.cte_documento (id_cte);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_servico_componente (
  id_cte_servico_componente numeric(12) PRIMARY KEY,
  id_cte                    numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
ALTER TABLE velmo_fis.cte_servico_componente
  ADD COLUMN IF NOT EXISTS codigo_material varchar(20) REFERENCES velmo_mat.material,
  ADD COLUMN IF NOT EXISTS valor           numeric(15,2) NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS cte_servico_componente_cte ON velmo_fis.cte_servico_componente (id_cte);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_carga (
  id_cte_carga numeric(12) PRIMARY KEY,
  id_cte       numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
-- Unit codes of the layout: 00 M3, 01 KG, 02 TON, 03 UNIDADE, 04 LITROS, 05 MMBTU
ALTER TABLE velmo_fis.cte_carga
  ADD COLUMN IF NOT EXISTS codigo_unidade varchar(2) NOT NULL DEFAULT '01',
  ADD COLUMN IF NOT EXISTS tipo_medida    varchar(20),
  ADD COLUMN IF NOT EXISTS quantidade     numeric(15,4) NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS cte_carga_cte ON velmo_fis.cte_carga (id_cte);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_seguro (
  id_cte_seguro numeric(12) PRIMARY KEY,
  id_cte        numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
-- Responsible party: 0 sender, 1 shipper, 2 receiver, 3 recipient, 4 issuer, 5 payer
-- (the insurer, id_seguradora, and the endorsement's number, numero_averbacao, are the
-- endorsement's columns)
ALTER TABLE velmo_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS responsavel_seguro numeric(1) DEFAULT 4,
  ADD COLUMN IF NOT EXISTS apolice            varchar(20),
  ADD COLUMN IF NOT EXISTS valor_carga        numeric(15,2);
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON velmo_fis.cte_seguro (id_cte);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_docanterior (
  id_cte_docanterior numeric(12) PRIMARY KEY,
  id_cte             numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
ALTER TABLE velmo_fis.cte_docanterior
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
CREATE INDEX IF NOT EXISTS cte_docanterior_cte ON velmo_fis.cte_docanterior (id_cte);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_complemento (
  id_cte_complemento numeric(12) PRIMARY KEY,
  id_cte             numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
ALTER TABLE velmo_fis.cte_complemento
  ADD COLUMN IF NOT EXISTS chave_acesso varchar(44);
CREATE INDEX IF NOT EXISTS cte_complemento_cte ON velmo_fis.cte_complemento (id_cte);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_complemento_componente (
  id_cte_complemento_componente numeric(12) PRIMARY KEY,
  id_cte_complemento            numeric(12) NOT NULL REFERENCES velmo_fis.cte_complemento ON DELETE CASCADE
);
ALTER TABLE velmo_fis.cte_complemento_componente
  ADD COLUMN IF NOT EXISTS codigo_material varchar(20) REFERENCES velmo_mat.material,
  ADD COLUMN IF NOT EXISTS valor           numeric(15,2) NOT NULL DEFAULT 0;

CREATE TABLE IF NOT EXISTS velmo_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric(12) PRIMARY KEY,
  id_cte              numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
ALTER TABLE velmo_fis.cte_vale_pedagio
  ADD COLUMN IF NOT EXISTS cnpj_fornecedor varchar(14),
  ADD COLUMN IF NOT EXISTS numero_compra   varchar(20),
  ADD COLUMN IF NOT EXISTS cnpj_pagador    varchar(14);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_veiculo (
  id_cte_veiculo numeric(12) PRIMARY KEY,
  id_cte         numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
-- Property type P own, T third party's; the owner's type F or J
ALTER TABLE velmo_fis.cte_veiculo
  ADD COLUMN IF NOT EXISTS codigo_interno         varchar(10),
  ADD COLUMN IF NOT EXISTS renavam                varchar(11),
  ADD COLUMN IF NOT EXISTS placa                  varchar(7) NOT NULL,
  ADD COLUMN IF NOT EXISTS tara                   numeric(6),
  ADD COLUMN IF NOT EXISTS capacidade_kg          numeric(6),
  ADD COLUMN IF NOT EXISTS capacidade_m3          numeric(3),
  ADD COLUMN IF NOT EXISTS tipo_propriedade       varchar(1) NOT NULL DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS tipo_rodado            varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_carroceria        varchar(2),
  ADD COLUMN IF NOT EXISTS uf                     varchar(2),
  ADD COLUMN IF NOT EXISTS proprietario_tipo_pessoa varchar(1),
  ADD COLUMN IF NOT EXISTS proprietario_documento varchar(14),
  ADD COLUMN IF NOT EXISTS proprietario_rntrc     varchar(8),
  ADD COLUMN IF NOT EXISTS proprietario_nome      varchar(60),
  ADD COLUMN IF NOT EXISTS proprietario_ie        varchar(14),
  ADD COLUMN IF NOT EXISTS proprietario_uf        varchar(2),
  ADD COLUMN IF NOT EXISTS proprietario_tipo      numeric(1);
CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON velmo_fis.cte_veiculo (id_cte);

CREATE TABLE IF NOT EXISTS velmo_fis.cte_motorista (
  id_cte_motorista numeric(12) PRIMARY KEY,
  id_cte           numeric(12) NOT NULL REFERENCES velmo_fis.cte ON DELETE CASCADE
);
ALTER TABLE velmo_fis.cte_motorista
  ADD COLUMN IF NOT EXISTS nome varchar(60) NOT NULL,
  ADD COLUMN IF NOT EXISTS cpf  varchar(11);
CREATE INDEX IF NOT EXISTS cte_motorista_cte ON velmo_fis.cte_motorista (id_cte);

-- One row per CT-e with its issuer, parties (document, address and city of each) and places.
CREATE OR REPLACE VIEW velmo_fis.v_cte AS
  SELECT c.*, COALESCE(ef.fuso_horario, '-03:00') AS fuso,
         e.cgc AS emit_doc, e.inscricao_estadual AS emit_ie, e.razao_social AS emit_nome, e.nome_fantasia AS emit_fantasia,
         e.endereco AS emit_endereco, e.numero AS emit_numero, e.bairro AS emit_bairro, ce.codigo_municipio_ibge AS emit_ibge,
         ce.descricao AS emit_municipio, e.cep AS emit_cep, e.uf AS emit_uf, e.telefone AS emit_fone,
         e.regime_tributario AS emit_crt,
         cv.codigo_municipio_ibge AS envio_ibge, cv.descricao AS envio_municipio, cv.uf AS envio_uf,
         ci.codigo_municipio_ibge AS inicio_ibge, ci.descricao AS inicio_municipio, ci.uf AS inicio_uf,
         cf.codigo_municipio_ibge AS fim_ibge, cf.descricao AS fim_municipio, cf.uf AS fim_uf,
         rem.*, exp.*, rec.*, des.*, tom.*, ret.*
    FROM velmo_fis.cte c
    LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
    LEFT JOIN velmo_mat.estado ef ON ef.uf = e.uf
    LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade
    LEFT JOIN velmo_fin.cidade cv ON cv.id_cidade = COALESCE(c.cidade_envio, e.codigo_cidade)
    LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.cidade_inicio
    LEFT JOIN velmo_fin.cidade cf ON cf.id_cidade = c.cidade_fim
    LEFT JOIN LATERAL (
      SELECT regexp_replace(COALESCE(p.cpf_cnpj, p.cgc, ''), '[^0-9]', '', 'g') AS rem_doc, p.inscricao_estadual AS rem_ie,
             p.nome AS rem_nome, p.fantasia AS rem_fantasia, p.telefone AS rem_fone, p.endereco AS rem_endereco,
             p.numero AS rem_numero, p.bairro AS rem_bairro, pc.codigo_municipio_ibge AS rem_ibge,
             pc.descricao AS rem_municipio, p.cep AS rem_cep, COALESCE(p.uf, pc.uf) AS rem_uf, p.email AS rem_email
        FROM velmo_ven.entidade p LEFT JOIN velmo_fin.cidade pc ON pc.id_cidade = p.codigo_cidade
       WHERE p.id_entidade = c.remetente_id_entidade) rem ON true
    LEFT JOIN LATERAL (
      SELECT regexp_replace(COALESCE(p.cpf_cnpj, p.cgc, ''), '[^0-9]', '', 'g') AS exp_doc, p.inscricao_estadual AS exp_ie,
             p.nome AS exp_nome, p.telefone AS exp_fone, p.endereco AS exp_endereco, p.numero AS exp_numero,
             p.bairro AS exp_bairro, pc.codigo_municipio_ibge AS exp_ibge, pc.descricao AS exp_municipio, p.cep AS exp_cep,
             COALESCE(p.uf, pc.uf) AS exp_uf
        FROM velmo_ven.entidade p LEFT JOIN velmo_fin.cidade pc ON pc.id_cidade = p.codigo_cidade
       WHERE p.id_entidade = c.expedidor_id_entidade) exp ON true
    LEFT JOIN LATERAL (
      SELECT regexp_replace(COALESCE(p.cpf_cnpj, p.cgc, ''), '[^0-9]', '', 'g') AS rec_doc, p.inscricao_estadual AS rec_ie,
             p.nome AS rec_nome, p.telefone AS rec_fone, p.endereco AS rec_endereco, p.numero AS rec_numero,
             p.bairro AS rec_bairro, pc.codigo_municipio_ibge AS rec_ibge, pc.descricao AS rec_municipio, p.cep AS rec_cep,
             COALESCE(p.uf, pc.uf) AS rec_uf
        FROM velmo_ven.entidade p LEFT JOIN velmo_fin.cidade pc ON pc.id_cidade = p.codigo_cidade
       WHERE p.id_entidade = c.recebedor_id_entidade) rec ON true
    LEFT JOIN LATERAL (
      SELECT regexp_replace(COALESCE(p.cpf_cnpj, p.cgc, ''), '[^0-9]', '', 'g') AS des_doc, p.inscricao_estadual AS des_ie,
             p.nome AS des_nome, p.telefone AS des_fone, p.endereco AS des_endereco, p.numero AS des_numero,
             p.bairro AS des_bairro, pc.codigo_municipio_ibge AS des_ibge, pc.descricao AS des_municipio, p.cep AS des_cep,
             COALESCE(p.uf, pc.uf) AS des_uf, p.email AS des_email
        FROM velmo_ven.entidade p LEFT JOIN velmo_fin.cidade pc ON pc.id_cidade = p.codigo_cidade
       WHERE p.id_entidade = c.destinatario_id_entidade) des ON true
    LEFT JOIN LATERAL (
      SELECT regexp_replace(COALESCE(p.cpf_cnpj, p.cgc, ''), '[^0-9]', '', 'g') AS tom_doc, p.inscricao_estadual AS tom_ie,
             p.nome AS tom_nome, p.fantasia AS tom_fantasia, p.telefone AS tom_fone, p.endereco AS tom_endereco,
             p.numero AS tom_numero, p.bairro AS tom_bairro, pc.codigo_municipio_ibge AS tom_ibge,
             pc.descricao AS tom_municipio, p.cep AS tom_cep, COALESCE(p.uf, pc.uf) AS tom_uf, p.email AS tom_email
        FROM velmo_ven.entidade p LEFT JOIN velmo_fin.cidade pc ON pc.id_cidade = p.codigo_cidade
       WHERE p.id_entidade = c.tomador_id_entidade) tom ON true
    LEFT JOIN LATERAL (
      SELECT regexp_replace(COALESCE(p.cpf_cnpj, p.cgc, ''), '[^0-9]', '', 'g') AS ret_doc, p.nome AS ret_nome,
             p.endereco AS ret_endereco, p.numero AS ret_numero, p.bairro AS ret_bairro, pc.codigo_municipio_ibge AS ret_ibge,
             pc.descricao AS ret_municipio, COALESCE(p.uf, pc.uf) AS ret_uf
        FROM velmo_ven.entidade p LEFT JOIN velmo_fin.cidade pc ON pc.id_cidade = p.codigo_cidade
       WHERE p.id_entidade = c.retirada_id_entidade) ret ON true;
