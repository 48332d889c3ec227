-- The order as the order screens hold it: the header columns the order list reads and writes,
-- the team and region rights of its list, the numbering-control and reserved-invoice-number
-- rows, and the small registers its joins name.

ALTER TABLE velmo_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_cota numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_redespacho numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_motivo_cancelamento numeric(12),
  ADD COLUMN IF NOT EXISTS comissao numeric(15,4),
  ADD COLUMN IF NOT EXISTS desconto_promocional numeric(15,4),
  ADD COLUMN IF NOT EXISTS desconto_concedido numeric(15,4),
  ADD COLUMN IF NOT EXISTS desconto_especial numeric(15,4),
  ADD COLUMN IF NOT EXISTS desconto_duplicata numeric(15,4),
  ADD COLUMN IF NOT EXISTS observacao varchar(4000),
  ADD COLUMN IF NOT EXISTS pedido_cliente varchar(15),
  ADD COLUMN IF NOT EXISTS valor numeric(15,4),
  ADD COLUMN IF NOT EXISTS data_aprovacao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_alteracao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS preferencia_faturamento varchar(1),
  ADD COLUMN IF NOT EXISTS mercado varchar(1),
  ADD COLUMN IF NOT EXISTS percentual_faturamento numeric(15,4),
  ADD COLUMN IF NOT EXISTS percentual_recebimento numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_natureza_remessa numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_fatura numeric(12),
  ADD COLUMN IF NOT EXISTS usuario_digitacao varchar(30),
  ADD COLUMN IF NOT EXISTS impresso varchar(1),
  ADD COLUMN IF NOT EXISTS forma_pedido varchar(20),
  ADD COLUMN IF NOT EXISTS hora_chegada varchar(8),
  ADD COLUMN IF NOT EXISTS data_agendamento timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_agendamento varchar(30),
  ADD COLUMN IF NOT EXISTS motivo_agendamento varchar(200),
  ADD COLUMN IF NOT EXISTS codigo_erro varchar(20),
  ADD COLUMN IF NOT EXISTS hora_inicial varchar(8),
  ADD COLUMN IF NOT EXISTS hora_final varchar(8),
  ADD COLUMN IF NOT EXISTS reimprimir_nota numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_origem numeric(12),
  ADD COLUMN IF NOT EXISTS data_impressao_nota timestamp(0),
  ADD COLUMN IF NOT EXISTS motivo_pendencia varchar(200),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_pedido_principal numeric(12),
  ADD COLUMN IF NOT EXISTS id_movimento_cheque numeric(12),
  ADD COLUMN IF NOT EXISTS formato_troca varchar(1),
  ADD COLUMN IF NOT EXISTS id_cheque_troca numeric(12),
  ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0),
  ADD COLUMN IF NOT EXISTS id_safra_cultura numeric(12),
  ADD COLUMN IF NOT EXISTS id_tipo_faturamento numeric(12),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(12),
  ADD COLUMN IF NOT EXISTS quantidade_itens numeric(15,4),
  ADD COLUMN IF NOT EXISTS entrega_imediata numeric(1),
  ADD COLUMN IF NOT EXISTS valor_negociado numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_empresa_transferencia numeric(5),
  ADD COLUMN IF NOT EXISTS percentual_frete numeric(15,4),
  ADD COLUMN IF NOT EXISTS margem_pedido numeric(15,4),
  ADD COLUMN IF NOT EXISTS usuario_alteracao varchar(30),
  ADD COLUMN IF NOT EXISTS id_contrato numeric(12),
  ADD COLUMN IF NOT EXISTS bk_usuario_aprovacao varchar(30),
  ADD COLUMN IF NOT EXISTS bk_usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS id_secao_comercial numeric(12),
  ADD COLUMN IF NOT EXISTS abatimento_titulo numeric(15,4),
  ADD COLUMN IF NOT EXISTS pedido_plataforma numeric(1),
  ADD COLUMN IF NOT EXISTS id_equipe_venda numeric(12),
  ADD COLUMN IF NOT EXISTS abatimento_titulo_devolucao numeric(15,4),
  ADD COLUMN IF NOT EXISTS numero_pedido_afv varchar(30),
  ADD COLUMN IF NOT EXISTS caixa_postal varchar(20),
  ADD COLUMN IF NOT EXISTS aceita_pedido_parcial numeric(1),
  ADD COLUMN IF NOT EXISTS valor_seguro numeric(15,4),
  ADD COLUMN IF NOT EXISTS sequencial_porto numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_antecipado numeric(12),
  ADD COLUMN IF NOT EXISTS origem varchar(2),
  ADD COLUMN IF NOT EXISTS destaca_frete_seguro_nota_exp numeric(1),
  ADD COLUMN IF NOT EXISTS condicao_desconto_valor numeric(15,4),
  ADD COLUMN IF NOT EXISTS condicao_desconto_acrescer varchar(1),
  ADD COLUMN IF NOT EXISTS data_embarque timestamp(0),
  ADD COLUMN IF NOT EXISTS nota_devolucao numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_empresa_destino numeric(5),
  ADD COLUMN IF NOT EXISTS data_destino timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_destino varchar(30),
  ADD COLUMN IF NOT EXISTS obs_cont varchar(60),
  ADD COLUMN IF NOT EXISTS serie_reservado_nota varchar(3),
  ADD COLUMN IF NOT EXISTS numero_reservado_nota numeric(12),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS quantidade_prevista numeric(15,4),
  ADD COLUMN IF NOT EXISTS cartao_situacao varchar(1),
  ADD COLUMN IF NOT EXISTS distribuicao_rede numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_empresa_movido numeric(5),
  ADD COLUMN IF NOT EXISTS situacao_movido varchar(1),
  ADD COLUMN IF NOT EXISTS observacao_corpo_nota varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_certificado varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_frete varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_pedido varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_nota_remessa varchar(4000);
ALTER TABLE velmo_ven.pedido
  ADD CONSTRAINT pedido_fechado CHECK (fechado IN (0, 1)),
  ADD CONSTRAINT pedido_situacao_sintegra CHECK (situacao_sintegra IN ('N', 'H', 'B', 'F'));

ALTER TABLE velmo_ven.item_pedido
  ADD COLUMN IF NOT EXISTS peso_medio_estoque numeric(15,4);
ALTER TABLE velmo_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_unidade_peso varchar(6),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);

-- Sales teams by number, as the order stores them; membership may show the whole team's orders.
ALTER TABLE velmo_ven.equipe_venda ADD COLUMN IF NOT EXISTS id_equipe_venda numeric(12) UNIQUE;
ALTER TABLE velmo_ven.equipe_venda_usuario
  ADD COLUMN IF NOT EXISTS visualiza_pedido_equipe numeric(1) NOT NULL DEFAULT 0 CHECK (visualiza_pedido_equipe IN (0, 1));

ALTER TABLE velmo_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_liberar_preco_venda numeric(1),
  ADD COLUMN IF NOT EXISTS visualiza_frete_pedido numeric(1);

ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS sq_pedido varchar(61),
  ADD COLUMN IF NOT EXISTS dias_maximo_entrega numeric(4),
  ADD COLUMN IF NOT EXISTS tipo_dias_maximo_entrega varchar(1) DEFAULT 'C' CHECK (tipo_dias_maximo_entrega IN ('C', 'U')),
  ADD COLUMN IF NOT EXISTS filtro_digitacao_pedido varchar(1),
  ADD COLUMN IF NOT EXISTS corte_automatico_pedido numeric(1),
  ADD COLUMN IF NOT EXISTS bloqueia_forma_expedicao numeric(1),
  ADD COLUMN IF NOT EXISTS modelo_impressao_pedido numeric(4),
  ADD COLUMN IF NOT EXISTS emitir_alerta_pedido_pendente numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS emitir_alert_pedido_dt_futura numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cancelar_aut_pedidos numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_cancelamento_pedido numeric(4),
  ADD COLUMN IF NOT EXISTS tabela_preco_descentralizada numeric(1),
  ADD COLUMN IF NOT EXISTS altera_comissao_item_pedido numeric(1),
  ADD COLUMN IF NOT EXISTS busca_especie_cobranca_venda numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca_padrao numeric(12),
  ADD COLUMN IF NOT EXISTS item_pedido_abaixo_tabela numeric(1),
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_corpo numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ped_exibir_obs_faturamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_estoque_reservado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS validar_duplicidade_pedido numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_producao_encomenda numeric(1);

ALTER TABLE velmo.config_velmo
  ADD COLUMN IF NOT EXISTS gerar_romaneio_pedido numeric(1),
  ADD COLUMN IF NOT EXISTS controla_numeracao_pedido numeric(1),
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric(12);

-- The representative's own cancellation days, before the company's.
CREATE TABLE velmo_ven.parametros_excecao_agente_can (
  codigo_empresa       numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_representante numeric(12) NOT NULL REFERENCES velmo_fin.representante,
  dias_cancelamento    numeric(4) NOT NULL CHECK (dias_cancelamento >= 0),
  PRIMARY KEY (codigo_empresa, codigo_representante)
);

-- Companies a user may work in.
CREATE TABLE velmo.empresas_permitidas (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  PRIMARY KEY (usuario, codigo_empresa)
);

CREATE TABLE velmo_fin.situacao_cliente (
  sequencial_situacao_cliente numeric(12) PRIMARY KEY,
  descricao                   varchar(60) NOT NULL
);

-- A return bulletin re-billed by an order.
CREATE TABLE velmo_ven.boletim_pedido_refaturado (
  id_boletim_ocorrencia_dev numeric(12) NOT NULL,
  sequencial_pedido         numeric(12) NOT NULL REFERENCES velmo_ven.pedido ON DELETE CASCADE,
  PRIMARY KEY (id_boletim_ocorrencia_dev, sequencial_pedido)
);

-- Items of a platform order distributed by the platform.
CREATE TABLE velmo_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido           numeric(12) NOT NULL REFERENCES velmo_ven.pedido ON DELETE CASCADE
);

-- Route-planner answers per order.
CREATE TABLE velmo_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric(12) PRIMARY KEY,
  id_retorno_roteirizador        numeric(12) NOT NULL,
  sequencial_pedido              numeric(12) NOT NULL,
  codigo_empresa                 numeric(5) NOT NULL
);

-- One row per order typed while numbering control is on.
CREATE SEQUENCE velmo_ven.sq_ocorrencia_pedido;
CREATE TABLE velmo_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   numeric(12) PRIMARY KEY,
  sequencial_pedido      numeric(12) NOT NULL,
  codigo_empresa         numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data_ult_alteracao     timestamp(0) NOT NULL,
  status_pedido          numeric(1) NOT NULL,
  usuario_ult_alt_pedido varchar(30) NOT NULL,
  status_faturamento     numeric(1) NOT NULL,
  data_pedido            timestamp(0) NOT NULL
);

-- Invoice numbers kept out of the sequence: voided ranges (reason "0" and others) and numbers
-- reserved for an order. Two orders never reserve one number of a series: the partial index
-- holds where the look-up before the insert cannot (two stations at once).
CREATE SEQUENCE velmo_mat.sq_inutilizacao_nfe;
CREATE TABLE velmo_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric(12) PRIMARY KEY,
  codigo_empresa      numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  serie               varchar(3) NOT NULL,
  numero_inicial      numeric(12) NOT NULL,
  numero_final        numeric(12) NOT NULL CHECK (numero_final >= numero_inicial),
  motivo              varchar(255) NOT NULL,
  usuario_criacao     varchar(30),
  data_criacao        timestamp(0),
  sequencial_pedido   numeric(12)
);
CREATE INDEX inutilizacao_nfe_pedido ON velmo_mat.inutilizacao_nfe (sequencial_pedido);
CREATE UNIQUE INDEX inutilizacao_nfe_reservada
  ON velmo_mat.inutilizacao_nfe (codigo_empresa, serie, numero_inicial) WHERE motivo <> '0';

-- Company holidays: no business day.
CREATE TABLE velmo_fin.feriado (
  codigo_empresa numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  data           date NOT NULL,
  PRIMARY KEY (codigo_empresa, data)
);

-- Columns of the registers the order list joins.
ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(18),
  ADD COLUMN IF NOT EXISTS cep      varchar(9),
  ADD COLUMN IF NOT EXISTS cidade   varchar(60),
  ADD COLUMN IF NOT EXISTS uf       varchar(2);
CREATE TABLE velmo_fin.indice (
  codigo_indice numeric(12) PRIMARY KEY,
  descricao     varchar(60) NOT NULL,
  cifra         varchar(5)
);
ALTER TABLE velmo_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS tipo_preco               varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_qtde_negociada      varchar(1),
  ADD COLUMN IF NOT EXISTS variacao_unidade_vendida numeric(1);
ALTER TABLE velmo_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valida_minimo_parcelas numeric(1),
  ADD COLUMN IF NOT EXISTS valor_minimo_parcela   numeric(15,2);
ALTER TABLE velmo_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS necessita_aprovacao           varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_cota_estoque          numeric(1),
  ADD COLUMN IF NOT EXISTS informar_qtde_aux_mov_estoque numeric(1);
ALTER TABLE velmo_fin.representante ADD COLUMN IF NOT EXISTS cgc_cpf varchar(18);
ALTER TABLE velmo_fin.regiao_venda ADD COLUMN IF NOT EXISTS sequencial_setor_venda numeric(12);
ALTER TABLE velmo_mat.nota_entrada ADD COLUMN IF NOT EXISTS serie varchar(3);
CREATE TABLE velmo_ven.secao_comercial (
  id_secao_comercial numeric(12) PRIMARY KEY,
  descricao          varchar(60) NOT NULL
);
CREATE TABLE velmo_ven.porto (
  sequencial_porto numeric(12) PRIMARY KEY,
  descricao        varchar(60) NOT NULL
);
