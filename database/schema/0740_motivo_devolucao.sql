-- Reasons of goods returns and the sectors answerable for them. Only code, description, the
-- weight-loss and confirmation marks, the sector and the active mark are kept by the reasons'
-- screens; the other columns are read by the return processing.
CREATE TABLE IF NOT EXISTS velmo_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao numeric(12) PRIMARY KEY,
  descricao                     varchar(60) NOT NULL
);

CREATE SEQUENCE IF NOT EXISTS velmo_ven.sq_motivo_devolucao_venda;
CREATE TABLE IF NOT EXISTS velmo_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric(12) PRIMARY KEY,
  descricao                     varchar(100) NOT NULL,
  quebra_peso                   numeric(1) NOT NULL DEFAULT 0 CHECK (quebra_peso IN (0, 1)),
  confirmar_motivo              numeric(1) NOT NULL DEFAULT 1 CHECK (confirmar_motivo IN (0, 1)),
  id_setor_ocorrencia_devolucao numeric(12) REFERENCES velmo_ven.setor_ocorrencia_devolucao,
  ativo                         numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  gera_entrada_estoque          numeric(1),
  efetua_abatimento_titulo      numeric(1),
  codigo_baixa_devolucao        numeric(5),
  deduzir_cota_venda            numeric(1),
  gera_debito_comissao_agente   numeric(1),
  instrucao_cobranca_com_envio  numeric(5),
  instrucao_cobranca_sem_envio  numeric(5)
);
