-- The billing workspace: loads, orders and their items, the sales parameters of each company,
-- customers, carriers, outgoing notes and their electronic documents, redeliveries, CT-e and
-- MDF-e, and what the load list shows beside them. Tables that the helper routines already
-- created get the columns of the billing workspace added here.

-- Configuration columns that the billing screen reads when it opens.
ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS calculo_faturamento        varchar(10),
  ADD COLUMN IF NOT EXISTS calculo_mora               varchar(10),
  ADD COLUMN IF NOT EXISTS forma_faturamento          varchar(1) CHECK (forma_faturamento IN ('P', 'R')),
  ADD COLUMN IF NOT EXISTS utiliza_liberacao_romaneio numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_pedido_balcao      numeric(1);

-- Countries and companies.
CREATE TABLE velmo_fis.pais (
  id_pais     numeric(12) PRIMARY KEY,
  nome        varchar(60) NOT NULL,
  codigo_pais numeric(5)           -- the code the company selector carries (55 Brazil)
);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc     varchar(18),
  ADD COLUMN IF NOT EXISTS uf      varchar(2),
  ADD COLUMN IF NOT EXISTS cep     varchar(9),
  ADD COLUMN IF NOT EXISTS id_pais numeric(12) REFERENCES velmo_fis.pais;

-- Cities, sales regions, customers and their collection kinds.
CREATE SEQUENCE velmo_fin.sq_cidade;
CREATE TABLE velmo_fin.cidade (
  id_cidade              numeric(12) PRIMARY KEY,
  descricao              varchar(60) NOT NULL,
  uf                     varchar(2) NOT NULL,
  codigo_municipio_ibge  numeric(7)
);

CREATE TABLE velmo_fin.regiao_venda (
  sequencial_regiao_venda numeric(12) PRIMARY KEY,
  descricao               varchar(60) NOT NULL
);

CREATE TABLE velmo_fin.especie_cobranca (
  id_especie_cobranca numeric(12) PRIMARY KEY,
  descricao           varchar(60) NOT NULL,
  tipo                varchar(2)   -- CO bank slip, CA duplicate
);

ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS codigo_entidade numeric(12),
  ADD COLUMN IF NOT EXISTS nome            varchar(100),
  ADD COLUMN IF NOT EXISTS fantasia        varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_entidade   varchar(1);   -- E: foreign

CREATE OR REPLACE VIEW velmo_ven.v_entidade AS
  SELECT id_entidade, codigo_entidade, nome, fantasia, ativa, ignorar_consulta_sefaz, tipo_entidade
    FROM velmo_ven.entidade;

ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc                          varchar(18),
  ADD COLUMN IF NOT EXISTS cgc_matriz                   varchar(18),
  ADD COLUMN IF NOT EXISTS tipo_pessoa                  varchar(1) CHECK (tipo_pessoa IN ('J', 'F')),
  ADD COLUMN IF NOT EXISTS razao_social                 varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantazia                varchar(100),
  ADD COLUMN IF NOT EXISTS inscricao_estadual           varchar(20),
  ADD COLUMN IF NOT EXISTS id_entidade                  numeric(12) REFERENCES velmo_ven.entidade,
  ADD COLUMN IF NOT EXISTS id_arquivo_faturamento       numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_situacao_cliente  numeric(12),
  ADD COLUMN IF NOT EXISTS limite_pedido                numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_limite_pedido           varchar(1) CHECK (tipo_limite_pedido IN ('P', 'D')),
  ADD COLUMN IF NOT EXISTS ignorar_limite_credito_matriz numeric(1),
  ADD COLUMN IF NOT EXISTS bloqueio_limite_cliente      numeric(1),
  ADD COLUMN IF NOT EXISTS endereco                     varchar(100),
  ADD COLUMN IF NOT EXISTS numero                       varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                       varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_cidade                numeric(12) REFERENCES velmo_fin.cidade,
  ADD COLUMN IF NOT EXISTS cep                          varchar(9);

-- Sales agents and their commission kinds; composition R marks a butcher agent.
CREATE TABLE velmo_fin.tipo_comissao (
  id_tipo_comissao numeric(12) PRIMARY KEY,
  descricao        varchar(60) NOT NULL,
  composicao       varchar(1) CHECK (composicao IN ('S', 'O', 'R', 'M'))
);

CREATE TABLE velmo_fin.representante (
  codigo_representante numeric(12) PRIMARY KEY,
  razao_social         varchar(100) NOT NULL,
  id_entidade          numeric(12) REFERENCES velmo_ven.entidade,
  id_tipo_comissao     numeric(12) REFERENCES velmo_fin.tipo_comissao
);

CREATE TABLE velmo_fin.cliente_representante (
  codigo_cliente       numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  codigo_representante numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  PRIMARY KEY (codigo_cliente, codigo_representante)
);

-- Sales parameters of each company.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS distribuicao_marchant          varchar(1),   -- A by quantity, M by weight
  ADD COLUMN IF NOT EXISTS conferir_pesagem               numeric(1),
  ADD COLUMN IF NOT EXISTS fechamento_expedicao           numeric(1),
  ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto     numeric(1),
  ADD COLUMN IF NOT EXISTS fechamento_frete_faturamento   numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_frete_automatico       numeric(1),
  ADD COLUMN IF NOT EXISTS peso_maximo_balancao           numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_minimo_balancao           numeric(15,3),
  ADD COLUMN IF NOT EXISTS solicita_placa_expedicao       numeric(1),
  ADD COLUMN IF NOT EXISTS pesquisa_automatica_romaneio   numeric(1),
  ADD COLUMN IF NOT EXISTS incluir_linha_digitavel_danfe  numeric(1),
  ADD COLUMN IF NOT EXISTS ativar_controle_dt_faturamento numeric(1),
  ADD COLUMN IF NOT EXISTS data_inicio_controle_fat       timestamp(0),
  ADD COLUMN IF NOT EXISTS expedicao_manual_simplificada  numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_nome_cliente              varchar(1),   -- R corporate name, else trade name
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                 varchar(5),
  ADD COLUMN IF NOT EXISTS validar_tipo_frete_romaneio    numeric(1),
  ADD COLUMN IF NOT EXISTS hora_saida_faturamento         numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_carga                     varchar(2),
  ADD COLUMN IF NOT EXISTS seq_produto_predominante       numeric(12) REFERENCES velmo_ven.produto,
  ADD COLUMN IF NOT EXISTS preencher_cep_automaticamente  numeric(1),
  ADD COLUMN IF NOT EXISTS ativar_integracao_multi_cte    numeric(1),
  ADD COLUMN IF NOT EXISTS consiste_exped_peso_liquido    numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem   numeric(1),
  ADD COLUMN IF NOT EXISTS layout_integracao              varchar(1) CHECK (layout_integracao IN ('P', 'T', 'R', 'X', 'A')),
  ADD COLUMN IF NOT EXISTS id_api_carga_pathfind          numeric(12),
  ADD COLUMN IF NOT EXISTS id_api_carga_trafegus          numeric(12),
  ADD COLUMN IF NOT EXISTS id_api_ravex                   numeric(12),
  ADD COLUMN IF NOT EXISTS id_empresa_ravex               varchar(60),
  ADD COLUMN IF NOT EXISTS id_embarcador_ravex            varchar(60),
  ADD COLUMN IF NOT EXISTS frete_padrao                   numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_ordem_entrega          numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_ordem_carregamento     numeric(1),
  ADD COLUMN IF NOT EXISTS valida_cliente_dev_romaneio    numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_nfe                    numeric(1),
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe     numeric(1),
  ADD COLUMN IF NOT EXISTS serie                          varchar(3),
  ADD COLUMN IF NOT EXISTS especie                        varchar(5),
  ADD COLUMN IF NOT EXISTS consulta_sintegra              numeric(1),
  ADD COLUMN IF NOT EXISTS consulta_sintegra_marchant     numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_frete_pedido           numeric(1),
  ADD COLUMN IF NOT EXISTS importa_pesos_pedido           numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_controle_csn           numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal            numeric(1),
  ADD COLUMN IF NOT EXISTS retencao_icms_frete            numeric(1),
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_aliquota   numeric(7,4),
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_cfop       varchar(5),
  ADD COLUMN IF NOT EXISTS inf_numero_lote_produto        numeric(1),
  ADD COLUMN IF NOT EXISTS validar_frete_prev_realizado   numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_limite_credito_rpl     numeric(1),
  ADD COLUMN IF NOT EXISTS ativar_controle_pallet         numeric(1),
  ADD COLUMN IF NOT EXISTS layout_exportacao_dados        varchar(10);

-- Products and order categories.
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto                numeric(12),
  ADD COLUMN IF NOT EXISTS descricao                     varchar(120),
  ADD COLUMN IF NOT EXISTS peso_bruto                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS tipo_classificacao            varchar(3),   -- CCO bone-in meat, CSO boxes for pallets
  ADD COLUMN IF NOT EXISTS natureza                      varchar(1),
  ADD COLUMN IF NOT EXISTS romaneio_composicao           numeric(1),
  ADD COLUMN IF NOT EXISTS inf_peso_bruto_fecha_romaneio numeric(1),
  ADD COLUMN IF NOT EXISTS embalagem_individual          numeric(1),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem          numeric(15,3),
  ADD COLUMN IF NOT EXISTS tara_producao                 numeric(15,3);

ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao                      varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric(12),
  ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal   numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS consulta_sit_cliente_sefaz     numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gerar_nota_remessa             numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obriga_conferencia_pesagem     numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie                          varchar(3),
  ADD COLUMN IF NOT EXISTS especie                        varchar(5),
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta      numeric(1),
  ADD COLUMN IF NOT EXISTS venda_exportacao_lote          numeric(1),
  ADD COLUMN IF NOT EXISTS tolerancia                     numeric(7,3),
  ADD COLUMN IF NOT EXISTS bloqueio_por_limite            numeric(1),
  ADD COLUMN IF NOT EXISTS exigir_chave_adiquirente_roman numeric(1),
  ADD COLUMN IF NOT EXISTS operacao                       varchar(1);

-- Carriers, export warehouses, delivery sectors.
CREATE TABLE velmo_ven.transportadora (
  sequencial_transportadora     numeric(12) PRIMARY KEY,
  razao_social                  varchar(100) NOT NULL,
  cgc                           varchar(18),
  id_entidade                   numeric(12) REFERENCES velmo_ven.entidade,
  gerar_conhecimento_transporte numeric(1) NOT NULL DEFAULT 0,
  mdfe_gerar                    numeric(1) NOT NULL DEFAULT 0,
  gera_mdfe_automatico          numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE velmo_ven.armazem_exportacao (
  id_armazem_exportacao        numeric(12) PRIMARY KEY,
  id_entidade                  numeric(12) REFERENCES velmo_ven.entidade,
  id_layout_integracao_ret_fat numeric(12)
);

CREATE TABLE velmo_ven.setor_entrega (
  id_setor_entrega     numeric(12) PRIMARY KEY,
  codigo_setor_entrega numeric(12) NOT NULL UNIQUE,
  descricao            varchar(60) NOT NULL,
  distancia_km         numeric(15,3)
);

-- Fleet: fleet types and vehicles.
CREATE TABLE velmo_fro.tipo_frota (
  codigo_tipo                numeric(12) PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  capacidade_kg              numeric(15,3),
  peso_maximo_frota_balancao numeric(15,3),
  peso_minimo_frota_balancao numeric(15,3)
);

CREATE TABLE velmo_fro.equipamento (
  codigo_equipamento   numeric(12) PRIMARY KEY,
  codigo_tipo          numeric(12) REFERENCES velmo_fro.tipo_frota,
  numero_placa         varchar(8),
  placa_carreta        varchar(8),
  capacidade_carga     numeric(15,3),
  ativo_inativo        varchar(1) NOT NULL DEFAULT 'A' CHECK (ativo_inativo IN ('A', 'I')),
  condicao_equipamento varchar(1)   -- P own fleet, else third party
);

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS id_entidade numeric(12) REFERENCES velmo_ven.entidade,
  ADD COLUMN IF NOT EXISTS cpf         varchar(14),
  ADD COLUMN IF NOT EXISTS alterar_pedidos numeric(1);

-- Weighings: the columns the load list shows.
ALTER TABLE velmo_pec.pesagem
  ADD COLUMN IF NOT EXISTS placa                  varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa               varchar(2),
  ADD COLUMN IF NOT EXISTS data_tara              timestamp(0),
  ADD COLUMN IF NOT EXISTS observacao             varchar(1000),
  ADD COLUMN IF NOT EXISTS peso_bruto             numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_peso_bruto        timestamp(0),
  ADD COLUMN IF NOT EXISTS peso_liquido           numeric(15,3),
  ADD COLUMN IF NOT EXISTS pesagem_local_embarque numeric(1);

-- Entry notes that a load of an export warehouse returns with.
ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS nota_entrada   numeric(12),
  ADD COLUMN IF NOT EXISTS data_emissao   timestamp(0);

-- Loads. A child load names its master in sequencial_romaneio_mestre; its orders count into
-- the master's statistics.
CREATE SEQUENCE velmo_ven.sq_romaneio;
ALTER TABLE velmo_ven.romaneio
  ADD COLUMN IF NOT EXISTS data                          timestamp(0) NOT NULL DEFAULT velmo.sysdate(),
  ADD COLUMN IF NOT EXISTS data_saida                    timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1) NOT NULL DEFAULT 'A',   -- C cancelled
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda       numeric(12) REFERENCES velmo_fin.regiao_venda,
  ADD COLUMN IF NOT EXISTS usuario_visto                 varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete       numeric(1),   -- NF-e freight modality; 9 no freight
  ADD COLUMN IF NOT EXISTS frete                         varchar(1),
  ADD COLUMN IF NOT EXISTS expedido                      numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacoes                   varchar(4000),
  ADD COLUMN IF NOT EXISTS transbordo_carga              numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo    numeric(1),
  ADD COLUMN IF NOT EXISTS local_expedicao               varchar(1),
  ADD COLUMN IF NOT EXISTS distribuir                    varchar(1),
  ADD COLUMN IF NOT EXISTS exportacao                    numeric(1),
  ADD COLUMN IF NOT EXISTS horario_saida                 varchar(8),
  ADD COLUMN IF NOT EXISTS horario_saida_remessa         varchar(8),
  ADD COLUMN IF NOT EXISTS diferenca_peso                numeric(15,3),
  ADD COLUMN IF NOT EXISTS usuario_liberacao_peso        varchar(30),
  ADD COLUMN IF NOT EXISTS data_liberacao_peso           timestamp(0),
  ADD COLUMN IF NOT EXISTS justificativa_liberacao_peso  varchar(1000),
  ADD COLUMN IF NOT EXISTS data_liberacao_faturamento    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_liberacao_faturamento varchar(30),
  ADD COLUMN IF NOT EXISTS status_monitoramento          varchar(2),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex           varchar(60),
  ADD COLUMN IF NOT EXISTS id_viagem_monitoramento       varchar(60),
  ADD COLUMN IF NOT EXISTS polyline_roteirizador         text,
  ADD COLUMN IF NOT EXISTS km_total_viagem_roteirizacao  numeric(15,3),
  ADD COLUMN IF NOT EXISTS km_inicial                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS km_final                      numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_frete                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_frete_tabela            numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_fechamento_frete         timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fechamento_frete      varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_alteracao_frete varchar(1000),
  ADD COLUMN IF NOT EXISTS valor_pedagio                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_descarga                numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesa_adicional_frete       numeric(15,2),
  ADD COLUMN IF NOT EXISTS pagar_entrega                 numeric(1),
  ADD COLUMN IF NOT EXISTS pagar_descarga                numeric(1),
  ADD COLUMN IF NOT EXISTS id_armazem_exportacao         numeric(12) REFERENCES velmo_ven.armazem_exportacao,
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric(12) REFERENCES velmo_mat.nota_entrada,
  ADD COLUMN IF NOT EXISTS arquivo_importado             bytea,
  ADD COLUMN IF NOT EXISTS data_fechamento_remessa       timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_fechamento_remessa    varchar(30),
  ADD COLUMN IF NOT EXISTS placa_veiculo                 varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa                      varchar(2),
  ADD COLUMN IF NOT EXISTS numero_lacre                  varchar(60),
  ADD COLUMN IF NOT EXISTS horario_lacre                 varchar(8),
  ADD COLUMN IF NOT EXISTS numero_certificado            varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric(12) REFERENCES velmo_ven.transportadora,
  ADD COLUMN IF NOT EXISTS quantidade_gancho             numeric(10),
  ADD COLUMN IF NOT EXISTS quantidade_gancheira          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_veiculo                numeric(12) REFERENCES velmo_fro.equipamento,
  ADD COLUMN IF NOT EXISTS codigo_motorista              numeric(12) REFERENCES velmo_rh.funcionario,
  ADD COLUMN IF NOT EXISTS codigo_entregador             numeric(12) REFERENCES velmo_rh.funcionario,
  ADD COLUMN IF NOT EXISTS codigo_entregador2            numeric(12) REFERENCES velmo_rh.funcionario,
  ADD COLUMN IF NOT EXISTS nome_motorista                varchar(100),
  ADD COLUMN IF NOT EXISTS numero_container              varchar(30),
  ADD COLUMN IF NOT EXISTS numero_lacre_agencia          varchar(60),
  ADD COLUMN IF NOT EXISTS placa_carreta                 varchar(8),
  ADD COLUMN IF NOT EXISTS placa_carreta2                varchar(8),
  ADD COLUMN IF NOT EXISTS carregamento                  varchar(60),
  ADD COLUMN IF NOT EXISTS id_setor_entrega              numeric(12) REFERENCES velmo_ven.setor_entrega,
  ADD COLUMN IF NOT EXISTS quantidade_pallet             numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_pedido                 numeric(12),
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero            varchar(20),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito            varchar(2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie             varchar(5),
  ADD COLUMN IF NOT EXISTS lacre_navio                   varchar(60),
  ADD COLUMN IF NOT EXISTS lacre_inspecao                varchar(60),
  ADD COLUMN IF NOT EXISTS sq_produto_predominante       numeric(12) REFERENCES velmo_ven.produto,
  ADD COLUMN IF NOT EXISTS tipo_carga                    varchar(2),
  ADD COLUMN IF NOT EXISTS cep_inicial                   varchar(9),
  ADD COLUMN IF NOT EXISTS cep_final                     varchar(9),
  ADD COLUMN IF NOT EXISTS id_tipo_operacao_transp       numeric(12);
CREATE INDEX romaneio_empresa_data ON velmo_ven.romaneio (codigo_empresa, data);
CREATE INDEX romaneio_data ON velmo_ven.romaneio (data);
CREATE INDEX romaneio_mestre ON velmo_ven.romaneio (sequencial_romaneio_mestre);

-- Orders and their items.
CREATE SEQUENCE velmo_ven.sq_pedido;
CREATE TABLE velmo_ven.pedido (
  sequencial_pedido             numeric(12) PRIMARY KEY,
  numero_pedido                 numeric(12),
  codigo_empresa                numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_cliente                numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  codigo_cliente_remessa        numeric(12) REFERENCES velmo_fin.cliente,
  codigo_representante          numeric(12) REFERENCES velmo_fin.representante,
  sequencial_categoria_pedido   numeric(12) REFERENCES velmo_ven.categoria_pedido,
  id_especie_cobranca           numeric(12) REFERENCES velmo_fin.especie_cobranca,
  sequencial_regiao_venda       numeric(12) REFERENCES velmo_fin.regiao_venda,
  situacao                      varchar(2) NOT NULL DEFAULT 'A'
                                CHECK (situacao IN ('A', 'E', 'F', 'C', 'CA', 'P', 'R')),
  expedido                      numeric(1) NOT NULL DEFAULT 0,
  fechado                       numeric(1),
  sequencial_romaneio           numeric(12) REFERENCES velmo_ven.romaneio,
  sequencial_romaneio_anterior  numeric(12) REFERENCES velmo_ven.romaneio,
  ordem_carregamento            numeric(5),
  usuario_inclusao_romaneio     varchar(30),
  data_inclusao_romaneio        timestamp(0),
  codigo_modalidade_frete       numeric(1),
  tipo_frete                    varchar(1),
  data_emissao                  timestamp(0),
  data_entrega                  timestamp(0),
  data_chegada                  timestamp(0),
  data_faturamento              timestamp(0),
  reentrega                     numeric(1) NOT NULL DEFAULT 0,
  despesa_adicional             numeric(15,2),
  observacao_nota               varchar(4000),
  situacao_sefaz_faturamento    varchar(1) CHECK (situacao_sefaz_faturamento IN ('H', 'B', 'N')),
  situacao_sefaz_expedicao      varchar(1) CHECK (situacao_sefaz_expedicao IN ('H', 'B', 'N')),
  situacao_sefaz_remessa        varchar(1) CHECK (situacao_sefaz_remessa IN ('H', 'B', 'N')),
  situacao_sintegra             varchar(1),
  situacao_producao             varchar(1),
  local_expedicao               varchar(1),
  valor_frete                   numeric(15,2),
  valor_frete_pagar             numeric(15,2),
  rateio_frete                  numeric(15,2),
  cobrar_frete_venda            numeric(1),
  frete_valor_servico_retencao  numeric(15,2),
  frete_base_icms_retencao      numeric(15,2),
  frete_aliquota_icms_retencao  numeric(7,4),
  frete_valor_icms_retencao     numeric(15,2),
  frete_cfop_retencao           varchar(5),
  quantidade_pallet             numeric(10),
  id_integracao_ravex           varchar(60),
  id_entrega_monitoramento      varchar(60)
);
CREATE INDEX pedido_romaneio ON velmo_ven.pedido (sequencial_romaneio);
CREATE INDEX pedido_cliente ON velmo_ven.pedido (codigo_cliente);

CREATE SEQUENCE velmo_ven.sq_item_pedido;
CREATE TABLE velmo_ven.item_pedido (
  sequencial_item_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido      numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  sequencial_produto     numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  quantidade             numeric(15,3),
  quantidade_original    numeric(15,3),
  quantidade_expedido    numeric(15,3),
  quantidade_peso        numeric(15,3),
  quantidade_peso_bruto  numeric(15,3),
  quantidade_faturar     numeric(15,3),
  expedido               numeric(1) NOT NULL DEFAULT 0,
  modo_embarque          varchar(1) CHECK (modo_embarque IN ('B', 'L')),
  tipo_unidade_medida    varchar(1) CHECK (tipo_unidade_medida IN ('U', 'P', 'L')),
  valor_unitario         numeric(15,4),
  desconto               numeric(15,2),
  numero_lote_produto    varchar(30),
  cancelado              numeric(1),
  rotulo                 varchar(60)
);
CREATE INDEX item_pedido_pedido ON velmo_ven.item_pedido (sequencial_pedido);

-- Redeliveries: an order billed again on a redelivery load.
CREATE TABLE velmo_ven.controle_pedido_entregas (
  id_controle_pedido_entregas numeric(12) PRIMARY KEY,
  sequencial_pedido           numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  sequencial_romaneio         numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  situacao                    varchar(1)
);
CREATE INDEX controle_pedido_entregas_pedido ON velmo_ven.controle_pedido_entregas (sequencial_pedido, sequencial_romaneio);

-- CT-e of a load sent through the multi-CT-e integration.
CREATE TABLE velmo_ven.item_multicte (
  id_item_multicte    numeric(12) PRIMARY KEY,
  sequencial_romaneio numeric(12) NOT NULL REFERENCES velmo_ven.romaneio,
  chave_acesso        varchar(44),
  cte_situacao        varchar(1),
  integrado           numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX item_multicte_romaneio ON velmo_ven.item_multicte (sequencial_romaneio);

-- Butcher distributions of an agent's order among the agent's customers.
CREATE SEQUENCE velmo_ven.sq_distribuicao_marchant;
CREATE TABLE velmo_ven.distribuicao_marchant (
  id_distribuicao_marchant       numeric(12) PRIMARY KEY,
  codigo_cliente                 numeric(12) NOT NULL REFERENCES velmo_fin.cliente,
  sequencial_pedido              numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  sequencial_condicao_pagamento  numeric(12),
  id_especie_cobranca            numeric(12) REFERENCES velmo_fin.especie_cobranca
);
CREATE INDEX distribuicao_marchant_pedido ON velmo_ven.distribuicao_marchant (sequencial_pedido);

CREATE SEQUENCE velmo_ven.sq_distribuicao_marchant_item;
CREATE TABLE velmo_ven.distribuicao_marchant_item (
  id_distribuicao_marchant_item numeric(12) PRIMARY KEY,
  id_distribuicao_marchant      numeric(12) NOT NULL REFERENCES velmo_ven.distribuicao_marchant ON DELETE CASCADE,
  sequencial_produto            numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  quantidade                    numeric(15,3),
  valor_unitario                numeric(15,4),
  peso_marchant                 numeric(15,3)
);
CREATE INDEX distribuicao_marchant_item_dist ON velmo_ven.distribuicao_marchant_item (id_distribuicao_marchant);

-- Electronic documents of the notes.
ALTER TABLE velmo_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS codigo_empresa   numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS chave_acesso     varchar(44),
  ADD COLUMN IF NOT EXISTS numero_documento numeric(12),
  ADD COLUMN IF NOT EXISTS especie          varchar(5),
  ADD COLUMN IF NOT EXISTS serie            varchar(3),
  ADD COLUMN IF NOT EXISTS nome_dest        varchar(100),
  ADD COLUMN IF NOT EXISTS data_emissao     timestamp(0),
  ADD COLUMN IF NOT EXISTS arquivo_nfe      text;
ALTER TABLE velmo_nfe.nota_fiscal
  ADD CONSTRAINT nota_fiscal_situacao CHECK (situacao IN ('D', 'P', 'A', 'G', 'C'));

-- Outgoing notes. A note belongs to the order in sq_pedido_remessa_conta_ordem when that is set,
-- else to sequencial_pedido. Origin M: a hand-made note.
CREATE SEQUENCE velmo_mat.sq_nota_saida;
ALTER TABLE velmo_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida                    numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric(5) REFERENCES velmo_fis.empresa,
  ADD COLUMN IF NOT EXISTS sequencial_pedido             numeric(12) REFERENCES velmo_ven.pedido,
  ADD COLUMN IF NOT EXISTS sq_pedido_remessa_conta_ordem numeric(12) REFERENCES velmo_ven.pedido,
  ADD COLUMN IF NOT EXISTS sequencial_pedido_remessa     numeric(12) REFERENCES velmo_ven.pedido,
  ADD COLUMN IF NOT EXISTS sequencial_pedido_faturado    numeric(12) REFERENCES velmo_ven.pedido,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric(12) REFERENCES velmo_ven.romaneio,
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric(12) REFERENCES velmo_fin.cliente,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric(12) REFERENCES velmo_ven.transportadora,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido   numeric(12) REFERENCES velmo_ven.categoria_pedido,
  ADD COLUMN IF NOT EXISTS especie                       varchar(5),
  ADD COLUMN IF NOT EXISTS serie                         varchar(3),
  ADD COLUMN IF NOT EXISTS data_saida                    timestamp(0),
  ADD COLUMN IF NOT EXISTS data_emissao                  timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS peso_bruto                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric(15,3),
  ADD COLUMN IF NOT EXISTS volumes                       numeric(10),
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1),   -- G generated, I printed, C cancelled, R ...
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),   -- A automatic, M hand-made
  ADD COLUMN IF NOT EXISTS tipo_frete                    varchar(1),
  ADD COLUMN IF NOT EXISTS frete                         varchar(1),
  ADD COLUMN IF NOT EXISTS id_integracao_monitoramento   varchar(60);
CREATE INDEX nota_saida_pedido ON velmo_mat.nota_saida ((COALESCE(sq_pedido_remessa_conta_ordem, sequencial_pedido)));
CREATE INDEX nota_saida_romaneio ON velmo_mat.nota_saida (sequencial_romaneio);
CREATE INDEX nota_saida_empresa_saida ON velmo_mat.nota_saida (codigo_empresa, data_saida);

CREATE TABLE velmo_mat.nota_devolucao (
  id_nota_devolucao     numeric(12) PRIMARY KEY,
  sequencial_nota_saida numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida,
  data                  timestamp(0)
);
CREATE INDEX nota_devolucao_nota ON velmo_mat.nota_devolucao (sequencial_nota_saida);

CREATE SEQUENCE velmo_ven.sq_item_saida_produto;
CREATE TABLE velmo_ven.item_saida_produto (
  id_item_saida_produto       numeric(12) PRIMARY KEY,
  sequencial_nota_saida       numeric(12) NOT NULL REFERENCES velmo_mat.nota_saida ON DELETE CASCADE,
  sequencial_produto          numeric(12) NOT NULL REFERENCES velmo_ven.produto,
  quantidade                  numeric(15,3),
  peso                        numeric(15,3),
  valor_unitario              numeric(15,4),
  valor_unitario_pauta        numeric(15,4),
  desconto                    numeric(15,2),
  tipo_unidade_medida         varchar(1),
  sequencial_conta_corrente   numeric(12),
  codigo_situacao_tributaria  varchar(4) DEFAULT '040',
  codigo_natureza_operacao    numeric(10),
  id_integracao_monitoramento varchar(60)
);
CREATE INDEX item_saida_produto_nota ON velmo_ven.item_saida_produto (sequencial_nota_saida);

-- Billing-date control per company and date (written by the opening and closing routines).
CREATE TABLE velmo_fis.controle_data_faturamento (
  id_controle_data_faturamento numeric(12) PRIMARY KEY,
  codigo_empresa               numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data_faturamento             timestamp(0) NOT NULL,
  usuario_abertura             varchar(30),
  data_abertura                timestamp(0),
  usuario_fechamento           varchar(30),
  data_fechamento              timestamp(0),
  situacao                     varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'A', 'F')),
  UNIQUE (codigo_empresa, data_faturamento)
);

-- CT-e of the notes: a trip of a CT-e carries notes.
CREATE TABLE velmo_fis.cte_viagem (
  id_cte_viagem  numeric(12) PRIMARY KEY,
  codigo_empresa numeric(5) REFERENCES velmo_fis.empresa
);

CREATE TABLE velmo_fis.cte (
  id_cte        numeric(12) PRIMARY KEY,
  id_cte_viagem numeric(12) NOT NULL REFERENCES velmo_fis.cte_viagem,
  chave_acesso  varchar(44),
  situacao      varchar(1)   -- A authorised
);
CREATE INDEX cte_viagem_cte ON velmo_fis.cte (id_cte_viagem);

CREATE TABLE velmo_fis.cte_viagem_pedido (
  id_cte_viagem_pedido  numeric(12) PRIMARY KEY,
  id_cte_viagem         numeric(12) NOT NULL REFERENCES velmo_fis.cte_viagem,
  sequencial_pedido     numeric(12) REFERENCES velmo_ven.pedido,
  sequencial_nota_saida numeric(12) REFERENCES velmo_mat.nota_saida
);
CREATE INDEX cte_viagem_pedido_nota ON velmo_fis.cte_viagem_pedido (sequencial_nota_saida);

-- Manifests (MDF-e) of the loads; the screens read them through the view.
CREATE TABLE velmo_fis.mdfe (
  id_mdfe             numeric(12) PRIMARY KEY,
  codigo_empresa      numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  sequencial_romaneio numeric(12) REFERENCES velmo_ven.romaneio,
  numero_mdfe         numeric(12),
  serie               varchar(3),
  data_emissao        timestamp(0),
  situacao            varchar(1) CHECK (situacao IN ('D', 'P', 'A', 'G', 'C', 'E'))
);
CREATE INDEX mdfe_romaneio ON velmo_fis.mdfe (sequencial_romaneio);

CREATE VIEW velmo_fis.v_mdfe AS
  SELECT id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, data_emissao, situacao
    FROM velmo_fis.mdfe;
