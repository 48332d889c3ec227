-- Point-of-sale coupons issued as NFC-e (model 65), or as NF-e by the point of sale, through the
-- station's document server: its login and layouts per company, the station's contingency and
-- print settings, the sales series, and the coupon, item, receipt, payment-form, card-operator,
-- order-category and entity columns its TX2 reads.

ALTER TABLE velmo_pdv.parametros
  ADD COLUMN IF NOT EXISTS edoc_usuario              varchar(60),
  ADD COLUMN IF NOT EXISTS edoc_host                 varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_porta                varchar(10),
  ADD COLUMN IF NOT EXISTS edoc_grupo                varchar(60),
  ADD COLUMN IF NOT EXISTS edoc_senha                varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_serie_scan           varchar(5),
  ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia varchar(2000),
  ADD COLUMN IF NOT EXISTS edoc_delimitador          varchar(5),
  ADD COLUMN IF NOT EXISTS versao_xml_nfce           varchar(5),   -- layout of the coupons: 3.00, 3.10, 4.00
  ADD COLUMN IF NOT EXISTS versao_xml                varchar(5),   -- layout of the point of sale's NF-e
  ADD COLUMN IF NOT EXISTS impressoras_edoc          varchar(2000),
  ADD COLUMN IF NOT EXISTS cnpj_resp_tecnico         varchar(14),
  ADD COLUMN IF NOT EXISTS nome_resp_tecnico         varchar(60),
  ADD COLUMN IF NOT EXISTS email_resp_tecnico        varchar(60),
  ADD COLUMN IF NOT EXISTS fone_resp_tecnico         varchar(14);

ALTER TABLE velmo_pdv.pdv
  ADD COLUMN IF NOT EXISTS serie_nota                varchar(3),
  ADD COLUMN IF NOT EXISTS contingencia_forma        varchar(30),
  ADD COLUMN IF NOT EXISTS tipo_emissao_contingencia numeric(1),
  ADD COLUMN IF NOT EXISTS contingencia_motivo       varchar(255);

-- The sales parameters of the company: the series of the NF-e the point of sale issues.
CREATE TABLE IF NOT EXISTS velmo_pdv.parametros_venda (
  codigo_empresa numeric(5) PRIMARY KEY,
  serie_nfe      varchar(3)
);

-- The people and companies of the point of sale (card operators, customers).
CREATE TABLE IF NOT EXISTS velmo_pdv.entidade (
  id_entidade       numeric(12) PRIMARY KEY,
  cpf_cnpj          varchar(14),
  uf                varchar(2),
  contribuinte_icms numeric(1) NOT NULL DEFAULT 1 CHECK (contribuinte_icms IN (0, 1))
);

ALTER TABLE velmo_pdv.cliente
  ADD COLUMN IF NOT EXISTS id_entidade        numeric(12) REFERENCES velmo_pdv.entidade,
  ADD COLUMN IF NOT EXISTS tipo_pessoa        varchar(1),   -- F natural person, J company, E foreign
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS suframa            varchar(12);

ALTER TABLE velmo_pdv.propriedade_rural
  ADD COLUMN IF NOT EXISTS telefone varchar(20);

CREATE TABLE IF NOT EXISTS velmo_pdv.natureza_operacao (
  codigo_natureza_operacao varchar(4) PRIMARY KEY,
  descricao                varchar(100) NOT NULL
);

-- The order category of a sale; a sale made through a platform names its intermediary.
CREATE TABLE IF NOT EXISTS velmo_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric(12) PRIMARY KEY,
  descricao                   varchar(60) NOT NULL,
  utiliza_intermediador       numeric(1) CHECK (utiliza_intermediador IN (0, 1)),
  cnpj_intermediador          varchar(14),
  identificacao_perfil        varchar(60)
);

ALTER TABLE velmo_pdv.cupom
  ADD COLUMN IF NOT EXISTS tipo_nota                   varchar(4) NOT NULL DEFAULT 'NFCE' CHECK (tipo_nota IN ('NFCE', 'NFE')),
  ADD COLUMN IF NOT EXISTS codigo_modelo_documento     varchar(2),
  ADD COLUMN IF NOT EXISTS serie                       varchar(3),
  ADD COLUMN IF NOT EXISTS senha_chave_acesso          varchar(8),
  ADD COLUMN IF NOT EXISTS data_emissao                timestamp(0),
  ADD COLUMN IF NOT EXISTS inscricao_estadual          varchar(20),
  ADD COLUMN IF NOT EXISTS observacoes                 varchar(2000),
  ADD COLUMN IF NOT EXISTS email                       varchar(200),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric(12) REFERENCES velmo_pdv.categoria_pedido,
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz   varchar(60);

ALTER TABLE velmo_pdv.cupom_item
  ADD COLUMN IF NOT EXISTS codigo_barra                varchar(14),
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms       varchar(10),
  ADD COLUMN IF NOT EXISTS valor_bruto                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_base_calculo           numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_valor                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_reducao_base           numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_modalidade             numeric(2),
  ADD COLUMN IF NOT EXISTS icms_st_base_calculo        numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_st_valor               numeric(15,2),
  ADD COLUMN IF NOT EXISTS icms_st_margem_lucro        numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_beneficio numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi_cst                     varchar(2),
  ADD COLUMN IF NOT EXISTS ipi_base_calculo            numeric(15,2),
  ADD COLUMN IF NOT EXISTS ipi_aliquota                numeric(7,4),
  ADD COLUMN IF NOT EXISTS ipi_valor                   numeric(15,2);

-- The gross value of an item: quantity times unit value, as the point of sale stores it.
UPDATE velmo_pdv.cupom_item SET valor_bruto = round(quantidade * valor_unitario, 2) WHERE valor_bruto IS NULL;

ALTER TABLE velmo_pdv.forma_pagamento
  ADD COLUMN IF NOT EXISTS tipo_pagamento            numeric(1),   -- 3: card
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(60);

CREATE TABLE IF NOT EXISTS velmo_pdv.cartao_operadora (
  id_cartao_operadora numeric(12) PRIMARY KEY,
  descricao           varchar(60) NOT NULL,
  rede_cartao         varchar(30),
  id_entidade         numeric(12) REFERENCES velmo_pdv.entidade
);

ALTER TABLE velmo_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS id_cartao_operadora   numeric(12) REFERENCES velmo_pdv.cartao_operadora,
  ADD COLUMN IF NOT EXISTS rede_cartao           varchar(30),
  ADD COLUMN IF NOT EXISTS nome_administradora   varchar(60),
  ADD COLUMN IF NOT EXISTS protocolo_autorizacao varchar(128);

CREATE SEQUENCE IF NOT EXISTS velmo_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE IF NOT EXISTS velmo_pdv.sq_numero_lote_nfe;

-- The technical notes the coupon text consults beside those of the NF-e.
INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia)
SELECT n.nota, n.versao, 0, m.modelo, a.ambiente, CASE a.ambiente WHEN 'H' THEN n.homologacao ELSE n.producao END
  FROM (VALUES ('2020.006', '1.20', TIMESTAMP '2021-01-04 00:00:00', TIMESTAMP '2021-04-05 00:00:00'),
               ('2023.004', '1.11', TIMESTAMP '2024-02-01 00:00:00', TIMESTAMP '2025-09-01 00:00:00'))
       AS n(nota, versao, homologacao, producao)
 CROSS JOIN (VALUES ('55'), ('65')) AS m(modelo)
 CROSS JOIN (VALUES ('P'), ('H')) AS a(ambiente)
ON CONFLICT DO NOTHING;

-- The card brands of the payment part, matched in this order against the operator's description
-- (or the card administrator's name), first match wins; % stands for anything.
CREATE TABLE IF NOT EXISTS velmo_pdv.bandeira_cartao (
  ordem  numeric(3) PRIMARY KEY,
  padrao varchar(30) NOT NULL,
  codigo varchar(2) NOT NULL
);
INSERT INTO velmo_pdv.bandeira_cartao (ordem, padrao, codigo)
VALUES (1, 'VISA', '01'), (2, 'MASTERCARD', '02'), (3, 'AMERICAN%EXPRESS', '03'), (4, 'SOROCRED', '04'),
       (5, 'DINERS%CLUB', '05'), (6, 'ELO', '06'), (7, 'HIPERCARD', '07'), (8, 'AURA', '08'), (9, 'CABAL', '09'),
       (10, 'ALELO', '10'), (11, 'BANES CARD', '11'), (12, 'CALCARD', '12'), (13, 'CREDZ', '13'), (14, 'DISCOVER', '14'),
       (15, 'GOODCARD', '15'), (16, 'GREENCARD', '16'), (17, 'HIPER', '17'), (18, 'JCB', '18'), (19, 'MAIS', '19'),
       (20, 'MAXVAN', '20'), (21, 'POLICARD', '21'), (22, 'REDECOMPRAS', '22'), (23, 'SODEXO', '23'), (24, 'VALECARD', '24'),
       (25, 'VEROCHEQUE', '25'), (26, 'VR', '26'), (27, 'TICKET', '27')
ON CONFLICT (ordem) DO NOTHING;
