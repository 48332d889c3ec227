-- Road freight bills (CTRC): the bill with its parties, cities, cargo, values, vehicle and
-- transported note; the cargo natures, freight prices, rural properties, carrier trips and the
-- CFOP of a freight by state pair it names; the company's freight parameters and the vehicle's
-- carrier registration (RNTRC).

CREATE SEQUENCE IF NOT EXISTS velmo_pec.sq_frete_ctrc START 1000;

CREATE TABLE IF NOT EXISTS velmo_pec.natureza_carga (
  id_natureza_carga     numeric(12) PRIMARY KEY,
  descricao             varchar(60) NOT NULL,
  situacao              varchar(1) NOT NULL DEFAULT 'A',   -- "I" inactive
  inclui_titulo_pagar   numeric(1) NOT NULL DEFAULT 0,
  codigo_empenho_pagar  numeric(12),
  codigo_empenho_receber numeric(12),
  objeto_custo_pagar    numeric(12),
  objeto_custo_receber  numeric(12)
);

CREATE TABLE IF NOT EXISTS velmo_pec.preco_frete (
  id_preco_frete     numeric(12) PRIMARY KEY,
  codigo_empresa     numeric(4) NOT NULL REFERENCES velmo_fis.empresa,
  complemento_cidade varchar(100),
  tipo_frete         numeric(1) NOT NULL CHECK (tipo_frete IN (1, 2, 3)),  -- 1 meat, 2 meal, 3 tallow
  valor_frete        numeric(15,4) NOT NULL DEFAULT 0,
  valor_pedagio      numeric(15,2) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS velmo_pec.propriedade_rural (
  id_propriedade_rural numeric(12) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  cep                  varchar(9),
  endereco             varchar(100),
  numero               varchar(10),
  id_entidade          numeric(12) REFERENCES velmo_ven.entidade,   -- the owner
  inscricao_produtor   varchar(20),
  cnpj_propriedade     varchar(20)
);

CREATE TABLE IF NOT EXISTS velmo_ven.viagem_transportadora (
  id_viagem_transportadora  numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(4) REFERENCES velmo_fis.empresa,
  data_viagem               timestamp(0),
  sequencial_transportadora numeric(12) REFERENCES velmo_ven.transportadora,
  codigo_motorista          numeric(12) REFERENCES velmo_rh.funcionario,
  placa_veiculo             varchar(10)
);

-- The CFOP of a freight from one state to another.
CREATE TABLE IF NOT EXISTS velmo_ven.natureza_operacao_frete (
  uf_origem                varchar(2) NOT NULL,
  uf_destino               varchar(2) NOT NULL,
  codigo_natureza_operacao numeric(10) NOT NULL,
  PRIMARY KEY (uf_origem, uf_destino)
);

ALTER TABLE velmo_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS operacao varchar(1),   -- "S" outgoing, "E" incoming
  ADD COLUMN IF NOT EXISTS nome     varchar(100);

ALTER TABLE velmo_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric(2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS descricao           varchar(100);

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS registro_70 numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE velmo_fro.equipamento
  ADD COLUMN IF NOT EXISTS rntrc varchar(20);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS fornecedor_titulo_frete    numeric(12),
  ADD COLUMN IF NOT EXISTS observacao_ctrc            varchar(500),
  ADD COLUMN IF NOT EXISTS icms_pago_tomador          numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie_nota_frete         varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nota_frete           varchar(5),
  ADD COLUMN IF NOT EXISTS controla_ctrc_empresa      numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_cte                numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_cte numeric(1) NOT NULL DEFAULT 2,  -- 1 production
  ADD COLUMN IF NOT EXISTS serie_cte                  varchar(5),
  ADD COLUMN IF NOT EXISTS categoria_frete_saida      numeric(12) REFERENCES velmo_ven.categoria_pedido;

-- The bill. Its transported note is optional; a bill without sender, recipient, cargo nature or
-- cities may exist while it is being typed, but the list does not show it.
ALTER TABLE velmo_pec.frete_ctrc ALTER COLUMN sequencial_nota_saida DROP NOT NULL;
ALTER TABLE velmo_pec.frete_ctrc
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(4) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS empresa_origem_frete           numeric(4),
  ADD COLUMN IF NOT EXISTS serie                          varchar(5),
  ADD COLUMN IF NOT EXISTS data_emissao                   timestamp(0),
  ADD COLUMN IF NOT EXISTS data_retorno                   timestamp(0),
  ADD COLUMN IF NOT EXISTS data_previsao_entrega          timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao                       varchar(1) NOT NULL DEFAULT 'P'
                                                          CHECK (situacao IN ('P', 'I', 'C')),
  ADD COLUMN IF NOT EXISTS situacao_cte                   varchar(1) DEFAULT 'D',
  ADD COLUMN IF NOT EXISTS liberado                       numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS alterado                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_conhecimento              varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS tipo_servico                   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1) DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS tipo_preco                     numeric(1),
  ADD COLUMN IF NOT EXISTS quempaga                       numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_viagem                    varchar(1) DEFAULT 'I',
  ADD COLUMN IF NOT EXISTS codigo_frete                   numeric(12) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_preco_frete                 numeric(12) REFERENCES velmo_pec.preco_frete,
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao       numeric(10),
  ADD COLUMN IF NOT EXISTS situacao_tributacao_icms       numeric(3),
  ADD COLUMN IF NOT EXISTS aliquota_reducao               numeric(7,4),
  ADD COLUMN IF NOT EXISTS id_entidade_remetente          numeric(12),
  ADD COLUMN IF NOT EXISTS id_entidade_destinatario       numeric(12),
  ADD COLUMN IF NOT EXISTS id_entidade_consignatario      numeric(12),
  ADD COLUMN IF NOT EXISTS propriedade_rural_remetente    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS propriedade_rural_destinatario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_propriedade_remetente       numeric(12) REFERENCES velmo_pec.propriedade_rural,
  ADD COLUMN IF NOT EXISTS id_propriedade_destinatario    numeric(12) REFERENCES velmo_pec.propriedade_rural,
  ADD COLUMN IF NOT EXISTS endereco_destinatario          varchar(100),
  ADD COLUMN IF NOT EXISTS cidade_destinatario            varchar(60),
  ADD COLUMN IF NOT EXISTS uf_destinatario                varchar(2),
  ADD COLUMN IF NOT EXISTS endereco_consignatario         varchar(100),
  ADD COLUMN IF NOT EXISTS cidade_consignatario           varchar(60),
  ADD COLUMN IF NOT EXISTS uf_consignatario               varchar(2),
  ADD COLUMN IF NOT EXISTS id_cidade_coleta               numeric(12),
  ADD COLUMN IF NOT EXISTS id_cidade_entrega              numeric(12),
  ADD COLUMN IF NOT EXISTS id_natureza_carga              numeric(12),
  ADD COLUMN IF NOT EXISTS qtde_volumes                   numeric(10),
  ADD COLUMN IF NOT EXISTS especie                        varchar(30),
  ADD COLUMN IF NOT EXISTS peso_fatura                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS m3_litros                      numeric(15,3),
  ADD COLUMN IF NOT EXISTS total_fatura                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS unidade_medida                 numeric(1) CHECK (unidade_medida BETWEEN 0 AND 4),
  ADD COLUMN IF NOT EXISTS peso_frete                     numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_subtotal                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_sec_cat                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_despesas                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_pedagio                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_outros                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_total                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS base_calculo                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota                       numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_icms                     numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS marca_veiculo                  varchar(30),
  ADD COLUMN IF NOT EXISTS placa                          varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta                  varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                       varchar(2),
  ADD COLUMN IF NOT EXISTS id_cidade_placa                numeric(12) REFERENCES velmo_fin.cidade,
  ADD COLUMN IF NOT EXISTS codigo_veiculo                 numeric(12),
  ADD COLUMN IF NOT EXISTS transportadora                 numeric(12) REFERENCES velmo_ven.transportadora,
  ADD COLUMN IF NOT EXISTS codigo_motorista               numeric(12) REFERENCES velmo_rh.funcionario,
  ADD COLUMN IF NOT EXISTS id_viagem_transportadora       numeric(12) REFERENCES velmo_ven.viagem_transportadora,
  ADD COLUMN IF NOT EXISTS nota_saida_transportada        numeric(12),
  ADD COLUMN IF NOT EXISTS serie_nf_transportada          varchar(5),
  ADD COLUMN IF NOT EXISTS emissao_nf_transportada        timestamp(0),
  ADD COLUMN IF NOT EXISTS total_nf_transportada          numeric(15,2),
  ADD COLUMN IF NOT EXISTS modelo_nf_transportada         varchar(2),
  ADD COLUMN IF NOT EXISTS nota_propria                   numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS numero_rntrc                   varchar(20),
  ADD COLUMN IF NOT EXISTS seguradora                     varchar(60),
  ADD COLUMN IF NOT EXISTS numero_apolice                 varchar(30),
  ADD COLUMN IF NOT EXISTS averbacao                      varchar(40),
  ADD COLUMN IF NOT EXISTS responsavel_seguro             numeric(1) CHECK (responsavel_seguro BETWEEN 0 AND 5),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(2000),
  ADD COLUMN IF NOT EXISTS data_inclusao                  timestamp(0) DEFAULT velmo.sysdate(),
  ADD COLUMN IF NOT EXISTS usuario_inclusao               varchar(30) DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS usuario_alteracao              varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida_frete    numeric(12);

CREATE INDEX IF NOT EXISTS frete_ctrc_empresa_emissao ON velmo_pec.frete_ctrc (codigo_empresa, data_emissao);

-- The driver's licence, shown with the bill's driver.
ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS cnh varchar(20);
