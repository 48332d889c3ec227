-- The traceability export of sent loads: the company's service settings, the customers that take
-- part, the texts stored per load and per order, and the slaughter, boning and farm records the
-- origin of each shipped box is read from.
ALTER TABLE velmo_ven.parametros
  ADD COLUMN IF NOT EXISTS host_safe_trace          varchar(200),
  ADD COLUMN IF NOT EXISTS url_safe_trace           varchar(300),
  ADD COLUMN IF NOT EXISTS usuario_safe_trace       varchar(100),
  ADD COLUMN IF NOT EXISTS senha_safe_trace         varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_safe_trace  varchar(300),
  ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace numeric(12) REFERENCES velmo.auto_texto;
ALTER TABLE velmo_fin.cliente
  ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1) NOT NULL DEFAULT 0;

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_safetrace;
CREATE TABLE IF NOT EXISTS velmo_ven.safetrace (
  id_safetrace        numeric(12) PRIMARY KEY,
  sequencial_romaneio numeric(12) NOT NULL UNIQUE REFERENCES velmo_ven.romaneio,
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1) NOT NULL CHECK (situacao IN ('E', 'P')),
  data_envio          timestamp(0),
  usuario_envio       varchar(30),
  enviado_manual      numeric(1) NOT NULL DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_safetrace_pedido;
CREATE TABLE IF NOT EXISTS velmo_ven.safetrace_pedido (
  id_safetrace_pedido numeric(12) PRIMARY KEY,
  sequencial_pedido   numeric(12) NOT NULL REFERENCES velmo_ven.pedido,
  xml_remessa         text,
  data_geracao        timestamp(0),
  usuario_geracao     varchar(30),
  situacao            varchar(1) NOT NULL CHECK (situacao IN ('E', 'P')),
  enviado_manual      numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS safetrace_pedido_pedido ON velmo_ven.safetrace_pedido (sequencial_pedido);

-- The sites whose tables another site reads (the link's name; the connection is the installation's).
CREATE TABLE IF NOT EXISTS velmo.unidade (
  codigo_empresa numeric(5) PRIMARY KEY,
  dblink         varchar(60)
);

ALTER TABLE velmo_fis.empresa
  ADD COLUMN IF NOT EXISTS sif    varchar(10),
  ADD COLUMN IF NOT EXISTS cgc    varchar(18),
  ADD COLUMN IF NOT EXISTS uf     varchar(2),
  ADD COLUMN IF NOT EXISTS cidade varchar(60);
ALTER TABLE velmo_fin.cidade
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);
ALTER TABLE velmo_ven.entidade
  ADD COLUMN IF NOT EXISTS nome     varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj varchar(20);

CREATE TABLE IF NOT EXISTS velmo_pcp.familia (
  id_familia numeric(12) PRIMARY KEY,
  descricao  varchar(60) NOT NULL
);
ALTER TABLE velmo_pcp.tabela_pcp
  ADD COLUMN IF NOT EXISTS id_familia numeric(12) REFERENCES velmo_pcp.familia;
ALTER TABLE velmo_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0),
  ADD COLUMN IF NOT EXISTS sif        varchar(10);
ALTER TABLE velmo_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0),
  ADD COLUMN IF NOT EXISTS sif        varchar(10);
ALTER TABLE velmo_ven.consistencia_item_recepcao
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(12) REFERENCES velmo_ven.item_recepcao_produto,
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem    numeric(5);
ALTER TABLE velmo_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS id_tabela_pcp            numeric(12) REFERENCES velmo_pcp.tabela_pcp,
  ADD COLUMN IF NOT EXISTS data_abate               timestamp(0),
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto numeric(12) REFERENCES velmo_ven.item_recepcao_produto;
CREATE INDEX IF NOT EXISTS lote_entrada_tabela_pcp ON velmo_pcp.lote_entrada (id_tabela_pcp);
ALTER TABLE velmo_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS peso numeric(15,3);

ALTER TABLE velmo_pec.ordem_compra_gado
  ADD COLUMN IF NOT EXISTS id_propriedade_rural     numeric(12) REFERENCES velmo_pec.propriedade_rural,
  ADD COLUMN IF NOT EXISTS id_entidade_proprietario numeric(12) REFERENCES velmo_ven.entidade;
ALTER TABLE velmo_pec.propriedade_rural
  ADD COLUMN IF NOT EXISTS nirf       varchar(20),
  ADD COLUMN IF NOT EXISTS numero_car varchar(60);
CREATE TABLE IF NOT EXISTS velmo_pec.lote_abate (
  id_lote_abate        numeric(12) PRIMARY KEY,
  data                 timestamp(0) NOT NULL,
  sequencia            varchar(20),
  id_ordem_compra_gado numeric(12) REFERENCES velmo_pec.ordem_compra_gado
);
CREATE TABLE IF NOT EXISTS velmo_pec.registro_abate (
  id_registro_abate numeric(12) PRIMARY KEY,
  id_lote_abate     numeric(12) NOT NULL REFERENCES velmo_pec.lote_abate,
  codigo_empresa    numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  sequencia_abate   varchar(20),
  sexo              varchar(1),
  numero_dentes     numeric(2)
);
CREATE TABLE IF NOT EXISTS velmo_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric(12) PRIMARY KEY,
  descricao            varchar(60) NOT NULL
);
CREATE TABLE IF NOT EXISTS velmo_pec.carcaca_pesagem (
  id_carcaca_pesagem   numeric(12) PRIMARY KEY,
  id_registro_abate    numeric(12) NOT NULL REFERENCES velmo_pec.registro_abate,
  id_qualidade_carcaca numeric(12) REFERENCES velmo_pec.qualidade_carcaca,
  peso1                numeric(15,3),
  peso2                numeric(15,3)
);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_registro ON velmo_pec.carcaca_pesagem (id_registro_abate);
-- A carcass quarter: the batch it became and the animal it came from.
CREATE TABLE IF NOT EXISTS velmo_pcp.quarteio (
  id_quarteio       numeric(12) PRIMARY KEY,
  id_lote_entrada   numeric(12) NOT NULL REFERENCES velmo_pcp.lote_entrada,
  id_registro_abate numeric(12),
  banda             numeric(1)
);
CREATE INDEX IF NOT EXISTS quarteio_lote ON velmo_pcp.quarteio (id_lote_entrada);
ALTER TABLE velmo_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_lote_entrada   numeric(12) REFERENCES velmo_pcp.lote_entrada,
  ADD COLUMN IF NOT EXISTS id_registro_abate numeric(12),
  ADD COLUMN IF NOT EXISTS data_movimento    timestamp(0);
CREATE INDEX IF NOT EXISTS pesagem_desossa_lote ON velmo_pec.pesagem_desossa (id_lote_entrada);
CREATE TABLE IF NOT EXISTS velmo_pec.gta (
  id_gta              numeric(12) PRIMARY KEY,
  id_recebimento_gado numeric(12) NOT NULL REFERENCES velmo_pec.recebimento_gado,
  numero_gta          varchar(20) NOT NULL
);
CREATE TABLE IF NOT EXISTS velmo_pec.item_recebimento_gado (
  id_item_recebimento_gado numeric(12) PRIMARY KEY,
  id_recebimento_gado      numeric(12) NOT NULL REFERENCES velmo_pec.recebimento_gado,
  id_especie_gado          numeric(12) REFERENCES velmo_pec.especie_gado
);
