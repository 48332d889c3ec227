-- The purchase-note record and its item record as the note-detail screen reads and writes them,
-- the company's purchase-note parameters and the composed-item rows. Every statement can run
-- again on a migrated database and changes nothing then.
--
-- Header fields the screen reads under its own names from columns that already exist:
--   CHAVE_ACESSO_NFE = chave_acesso, DESCONTOS = desconto_valor, FRETE = valor_frete,
--   SEQUENCIAL_CATEGORIA_ENTRADA = id_categoria_nota_entrada.
-- Item fields read under their names from the columns the NF-e text of an entry note already
-- writes (one value each, so the two never disagree):
--   ICMS = aliquota_icms, BASE_CALCULO_ICMS = base_icms, VALOR_ICMS_NFE = valor_icms,
--   REDUCAO_ICMS = reducao_base_icms, MODALIDADE_ICMS = modalidade_base_icms,
--   BASE_CALCULO_ICMS_ST = base_icms_st, MODALIDADE_ICMS_ST = modalidade_base_st,
--   IPI = aliquota_ipi, SITUACAO_TRIBUTARIA_IPI = situacao_ipi, BASE_CALCULO_IPI = base_ipi,
--   SITUACAO_TRIBUTARIA_PIS = situacao_pis, BASE_CALCULO_PIS = base_pis,
--   ALIQUOTA_PERCENTUAL_PIS = percentual_pis, VALOR_PIS_NFE = valor_pis,
--   SITUACAO_TRIBUTARIA_COFINS = situacao_cofins, BASE_CALCULO_COFINS = base_cofins,
--   ALIQUOTA_PERCENTUAL_COFINS = percentual_cofins, VALOR_COFINS_NFE = valor_cofins.

ALTER TABLE velmo_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empenho               numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo          numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_funcionario           numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_grupo_tensao          numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_tipo_ligacao          numeric(5),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte     numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_modelo_documento      varchar(3),
  ADD COLUMN IF NOT EXISTS data_baixa_divergencia       timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_baixa_divergencia    varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_baixa_divergen varchar(4000),
  ADD COLUMN IF NOT EXISTS situacao_anterior            varchar(1),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal          varchar(1),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_agente     numeric(12),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade   numeric(12),
  ADD COLUMN IF NOT EXISTS id_recepcao_produto          numeric(12),
  ADD COLUMN IF NOT EXISTS importacao_quorvane_api      numeric(1),
  ADD COLUMN IF NOT EXISTS importada                    numeric(1),
  ADD COLUMN IF NOT EXISTS serie_complemento            varchar(3),
  ADD COLUMN IF NOT EXISTS numero_complemento           numeric(12),
  ADD COLUMN IF NOT EXISTS numero_titulo                varchar(30),
  ADD COLUMN IF NOT EXISTS id_contrato                  numeric(12),
  ADD COLUMN IF NOT EXISTS vencimento_parcela           timestamp(0),
  ADD COLUMN IF NOT EXISTS placa_veiculo                varchar(8),
  ADD COLUMN IF NOT EXISTS uf_placa                     varchar(2),
  ADD COLUMN IF NOT EXISTS uf_destino                   varchar(2),
  ADD COLUMN IF NOT EXISTS origem_frete                 numeric(12),
  ADD COLUMN IF NOT EXISTS destino_frete                numeric(12),
  ADD COLUMN IF NOT EXISTS rateio_manual                numeric(1),
  ADD COLUMN IF NOT EXISTS regra_financeira_devolucao   varchar(1),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev    numeric(12),
  ADD COLUMN IF NOT EXISTS substituicao_icms            numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_documentos_relacionados varchar(2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ressarcimento          numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_servico                numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoreten                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten               numeric(15,2),
  ADD COLUMN IF NOT EXISTS conferida                    varchar(1),
  ADD COLUMN IF NOT EXISTS senha                        numeric(12),
  ADD COLUMN IF NOT EXISTS transferencia                numeric(1),
  ADD COLUMN IF NOT EXISTS voucher                      numeric(1),
  ADD COLUMN IF NOT EXISTS voucher_utilizado            numeric(1),
  ADD COLUMN IF NOT EXISTS numero_timbrado              varchar(20),
  ADD COLUMN IF NOT EXISTS id_controle_timbrado         numeric(12),
  ADD COLUMN IF NOT EXISTS data_validade                timestamp(0);

-- The eight states; a note written without one (a freight bill's note) keeps none.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'nota_entrada_situacao_check') THEN
    ALTER TABLE velmo_mat.nota_entrada ADD CONSTRAINT nota_entrada_situacao_check
      CHECK (situacao IS NULL OR situacao IN ('A', 'D', 'V', 'O', 'L', 'F', 'C', 'R'));
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'nota_entrada_codigo_funcionario_fkey') THEN
    ALTER TABLE velmo_mat.nota_entrada ADD CONSTRAINT nota_entrada_codigo_funcionario_fkey
      FOREIGN KEY (codigo_funcionario) REFERENCES velmo_rh.funcionario (codigo_funcionario);
  END IF;
END $$;
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_situacao ON velmo_mat.nota_entrada (codigo_empresa, situacao);

-- The entry category's switches the header checks read, and who may use a restricted category.
ALTER TABLE velmo_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS ativa                     numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS utiliza_permissao_usuario numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS devolucao                 numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS frete                     numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_nota_devolucao    numeric(1) NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS velmo_mat.categoria_entrada_usuario (
  id_categoria_nota_entrada numeric(12) NOT NULL REFERENCES velmo_mat.categoria_nota_entrada,
  username                  varchar(30) NOT NULL,
  PRIMARY KEY (id_categoria_nota_entrada, username)
);

-- A company's purchase-note parameters.
CREATE TABLE IF NOT EXISTS velmo_mat.nota_entrada_parametros (
  codigo_empresa               numeric(5) PRIMARY KEY REFERENCES velmo_fis.empresa,
  mascara_numero_documento     varchar(30),
  permite_varias_ordens_compra numeric(1) NOT NULL DEFAULT 0,
  utiliza_console_divergencia  numeric(1) NOT NULL DEFAULT 0,
  consulta_chave_acesso_sefaz  numeric(1) NOT NULL DEFAULT 0
);

-- The purchase orders a note delivers (the rows the note's save counts).
CREATE TABLE IF NOT EXISTS velmo_mat.ordem_compra_entregue (
  id_ordem_compra_entregue numeric(12) PRIMARY KEY,
  sequencial_nota_entrada  numeric(12) NOT NULL REFERENCES velmo_mat.nota_entrada ON DELETE CASCADE,
  id_ordem_compra          numeric(12) NOT NULL,
  data_emissao             timestamp(0)
);
CREATE INDEX IF NOT EXISTS ordem_compra_entregue_nota ON velmo_mat.ordem_compra_entregue (sequencial_nota_entrada);
CREATE OR REPLACE VIEW velmo_mat.v_ordem_compra_entregue AS
  SELECT id_ordem_compra_entregue, sequencial_nota_entrada, id_ordem_compra, data_emissao FROM velmo_mat.ordem_compra_entregue;

-- The item record.
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_item_entrada START 1000;
ALTER TABLE velmo_mat.item_entrada
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado            numeric(5) REFERENCES velmo_mat.almoxarifado,
  ADD COLUMN IF NOT EXISTS sequencial_material            numeric(12),
  ADD COLUMN IF NOT EXISTS utilizacao                     varchar(1),
  ADD COLUMN IF NOT EXISTS aliquota_icms_nfe              numeric(7,4),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe               numeric(7,4),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms       varchar(4),
  ADD COLUMN IF NOT EXISTS quantidade_conferida           numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_conversao           numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_und                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_caixa               numeric(15,2),
  ADD COLUMN IF NOT EXISTS quantidade_auxiliar            numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade_entrada                varchar(6),
  ADD COLUMN IF NOT EXISTS percentual_desconto            numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_acrescimo           numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_acrescimo                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_mercadoria               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_unitario_item            numeric(22,7),
  ADD COLUMN IF NOT EXISTS percentual_desconto_item       numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desconto_item            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_frete                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_ipi_nfe                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS aplicacao_direta               numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms                   numeric(1),
  ADD COLUMN IF NOT EXISTS credita_ipi                    numeric(1),
  ADD COLUMN IF NOT EXISTS credita_pis                    numeric(1),
  ADD COLUMN IF NOT EXISTS credita_cofins                 numeric(1),
  ADD COLUMN IF NOT EXISTS credita_icms_st                numeric(1),
  ADD COLUMN IF NOT EXISTS credita_diferencial_aliquota   numeric(1),
  ADD COLUMN IF NOT EXISTS nao_considera_desconto         numeric(1),
  ADD COLUMN IF NOT EXISTS tributacao_alterada_manual     numeric(1),
  ADD COLUMN IF NOT EXISTS operacao_st_dief               varchar(10),
  ADD COLUMN IF NOT EXISTS ncm                            varchar(10),
  -- Fixed asset and CIAP.
  ADD COLUMN IF NOT EXISTS id_bem                         numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_bem_inicial             numeric(12),
  ADD COLUMN IF NOT EXISTS descricao_bem                  varchar(200),
  ADD COLUMN IF NOT EXISTS complemento_bem                varchar(4000),
  ADD COLUMN IF NOT EXISTS id_categoria_bem               numeric(12),
  ADD COLUMN IF NOT EXISTS id_marca_bem                   numeric(12),
  ADD COLUMN IF NOT EXISTS id_modelo_bem                  numeric(12),
  ADD COLUMN IF NOT EXISTS numero_serie_bem               varchar(60),
  ADD COLUMN IF NOT EXISTS numero_placa_registro          varchar(20),
  ADD COLUMN IF NOT EXISTS valor_base_depreciacao_bem     numeric(15,2),
  ADD COLUMN IF NOT EXISTS vida_util_bem                  numeric(5),
  ADD COLUMN IF NOT EXISTS taxa_depreciacao_bem           numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_depreciacao_acumulada    numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem        numeric(12),
  ADD COLUMN IF NOT EXISTS id_local_bem                   numeric(12),
  ADD COLUMN IF NOT EXISTS responsavel_bem                varchar(100),
  ADD COLUMN IF NOT EXISTS observacao_local_bem           varchar(4000),
  ADD COLUMN IF NOT EXISTS id_agregado                    numeric(12),
  ADD COLUMN IF NOT EXISTS gerar_ciap_bem                 numeric(1),
  ADD COLUMN IF NOT EXISTS valor_base_ciap_bem            numeric(15,3),
  ADD COLUMN IF NOT EXISTS numero_parcela_ciap_bem        numeric(3),
  ADD COLUMN IF NOT EXISTS valor_original_ciap_bem        numeric(15,2),
  -- ICMS, ST, DIFAL, single-phase ICMS.
  ADD COLUMN IF NOT EXISTS aliquota_reducao_icms_st       numeric(9,4),
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido         varchar(2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido        numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido    numeric(9,4),
  ADD COLUMN IF NOT EXISTS destaca_ipi_base_calculo_icms  numeric(1),
  ADD COLUMN IF NOT EXISTS diferencial_aliquota           numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_diferencial_aliquota      numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_diferencial_aliquota     numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_base_dif_aliquota       numeric(1),
  ADD COLUMN IF NOT EXISTS aliquota_icms_interno          numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_estado_origem         numeric(9,4),
  ADD COLUMN IF NOT EXISTS icms_diferido                  numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_destacado_nfe       numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao           numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao              numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_valor_desoneracao       numeric(1),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms        numeric(2),
  ADD COLUMN IF NOT EXISTS cod_ajuste_icms_desonerado     varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_obs_livros             numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_icms      numeric(9,4),
  ADD COLUMN IF NOT EXISTS imprime_obs_valor_icms         numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_base_calculo_icms  numeric(15,2),
  ADD COLUMN IF NOT EXISTS imprime_obs_cst_icms_nota      varchar(4),
  ADD COLUMN IF NOT EXISTS imprime_obs_aliquota_reducao   numeric(9,4),
  ADD COLUMN IF NOT EXISTS iva_inciso                     varchar(10),
  ADD COLUMN IF NOT EXISTS iva_caixa                      varchar(10),
  ADD COLUMN IF NOT EXISTS difal_base_icms_destino        numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_icms_destino    numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_destino       numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_reducao_destino numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_partilha      numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_percentual_pobreza       numeric(9,4),
  ADD COLUMN IF NOT EXISTS difal_valor_combate_pobreza    numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_valor_icms_inicio        numeric(15,2),
  ADD COLUMN IF NOT EXISTS difal_aliquota_interestadual   numeric(9,4),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal            varchar(1),
  ADD COLUMN IF NOT EXISTS qbcmonoreten                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS libera_qbcmonoreten            numeric(1),
  ADD COLUMN IF NOT EXISTS adremicmsreten                 numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoreten                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_vicmsmonoreten          numeric(1),
  ADD COLUMN IF NOT EXISTS motredadrem                    numeric(1),
  ADD COLUMN IF NOT EXISTS vicmsmonoop                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS vicmsmonodif                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS qbcmonoret                     numeric(15,4),
  ADD COLUMN IF NOT EXISTS libera_qbcmonoret              numeric(1),
  ADD COLUMN IF NOT EXISTS adremicmsret                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS vicmsmonoret                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_vicmsmonoret            numeric(1),
  ADD COLUMN IF NOT EXISTS percentual_destino             numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_indice_mistura      numeric(9,4),
  -- IPI, PIS/COFINS, ISS and the released values.
  ADD COLUMN IF NOT EXISTS aliquota_pis                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_cofins                numeric(9,4),
  ADD COLUMN IF NOT EXISTS codigo_tipo_credito            varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_base_credito            varchar(3),
  ADD COLUMN IF NOT EXISTS credito_presumido_pis_cofins   numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_iss                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_iss                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_iss               numeric(15,2),
  ADD COLUMN IF NOT EXISTS liberado_valor_icms_nfe        numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_ipi_nfe         numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_pis_nfe         numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_cofins_nfe      numeric(1),
  ADD COLUMN IF NOT EXISTS liberado_valor_iss             numeric(1),
  -- Import.
  ADD COLUMN IF NOT EXISTS numero_di                      varchar(20),
  ADD COLUMN IF NOT EXISTS data_registro_di               timestamp(0),
  ADD COLUMN IF NOT EXISTS tipo_di                        numeric(1),
  ADD COLUMN IF NOT EXISTS id_entidade_exportador         numeric(12),
  ADD COLUMN IF NOT EXISTS numero_acdraw                  varchar(20),
  ADD COLUMN IF NOT EXISTS local_desembaraco              varchar(60),
  ADD COLUMN IF NOT EXISTS uf_desembaraco                 varchar(2),
  ADD COLUMN IF NOT EXISTS data_desembaraco               timestamp(0),
  ADD COLUMN IF NOT EXISTS base_calculo_importacao        numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_aduaneiras            numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao       numeric(15,2),
  ADD COLUMN IF NOT EXISTS iof                            numeric(15,2),
  ADD COLUMN IF NOT EXISTS tpvia_transporte_intermediario numeric(2),
  ADD COLUMN IF NOT EXISTS import_valor_adicional_renov   numeric(15,2),
  ADD COLUMN IF NOT EXISTS import_tipo_intermediador      numeric(1),
  ADD COLUMN IF NOT EXISTS import_id_entidade_inter       numeric(12),
  -- Social-security retention.
  ADD COLUMN IF NOT EXISTS prev_possui_contribuicao       numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_imposto            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_tipo_servico            numeric(9),
  ADD COLUMN IF NOT EXISTS prev_base_calculo              numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota                  numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_subcontratado    numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_15_anos              numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_20_anos              numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_base_25_anos              numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_aliquota_15_anos          numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_20_anos          numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_aliquota_25_anos          numeric(9,4),
  ADD COLUMN IF NOT EXISTS prev_retencao_principal        numeric(15,2),
  ADD COLUMN IF NOT EXISTS prev_retencao_adicional        numeric(15,2),
  ADD COLUMN IF NOT EXISTS libera_retencao_principal      numeric(1),
  ADD COLUMN IF NOT EXISTS libera_retencao_adicional      numeric(1),
  -- The outgoing remittance note and the entry-tax rules applied.
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida          numeric(12),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_icms      numeric(12),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_ipi       numeric(12),
  ADD COLUMN IF NOT EXISTS id_parametro_imp_ent_piscofins numeric(12);
DO $$
BEGIN
  -- A note's items go with it.
  IF EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'item_entrada_sequencial_nota_entrada_fkey' AND confdeltype <> 'c') THEN
    ALTER TABLE velmo_mat.item_entrada DROP CONSTRAINT item_entrada_sequencial_nota_entrada_fkey;
    ALTER TABLE velmo_mat.item_entrada ADD CONSTRAINT item_entrada_sequencial_nota_entrada_fkey
      FOREIGN KEY (sequencial_nota_entrada) REFERENCES velmo_mat.nota_entrada (sequencial_nota_entrada) ON DELETE CASCADE;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'item_entrada_sequencial_nota_saida_fkey') THEN
    ALTER TABLE velmo_mat.item_entrada ADD CONSTRAINT item_entrada_sequencial_nota_saida_fkey
      FOREIGN KEY (sequencial_nota_saida) REFERENCES velmo_mat.nota_saida (sequencial_nota_saida);
  END IF;
END $$;
-- Keys written before the sequence existed stay below its values.
SELECT setval('velmo_mat.sq_item_entrada', CAST(x.m + 1 AS bigint), false)
  FROM (SELECT max(sequencial_item_entrada) m FROM velmo_mat.item_entrada) x
 WHERE x.m >= (SELECT last_value FROM velmo_mat.sq_item_entrada);

-- Where a composed item's stock moves: one account per material, warehouse and company.
CREATE TABLE IF NOT EXISTS velmo_mat.conta_corrente_estoque (
  id_conta_corrente_estoque numeric(12) PRIMARY KEY,
  codigo_empresa            numeric(5) NOT NULL REFERENCES velmo_fis.empresa,
  codigo_material           varchar(20) NOT NULL REFERENCES velmo_mat.material,
  codigo_almoxarifado       numeric(5) NOT NULL REFERENCES velmo_mat.almoxarifado
);

-- The components an item of a note was split into: each of a material (with its product),
-- moved on its stock account.
CREATE TABLE IF NOT EXISTS velmo_mat.item_entrada_composto (
  id_item_entrada_composto  numeric(12) PRIMARY KEY,
  sequencial_item_entrada   numeric(12) NOT NULL REFERENCES velmo_mat.item_entrada ON DELETE CASCADE,
  codigo_material           varchar(20) NOT NULL REFERENCES velmo_mat.material,
  id_composicao             numeric(12),
  id_conta_corrente_estoque numeric(12) NOT NULL REFERENCES velmo_mat.conta_corrente_estoque,
  quantidade                numeric(15,4) NOT NULL DEFAULT 0,
  peso                      numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_entrada_composto_item ON velmo_mat.item_entrada_composto (sequencial_item_entrada);
CREATE SEQUENCE IF NOT EXISTS velmo_mat.sq_item_entrada_composto;


-- The note's password (its pickup code) is no reading for the list filter.
INSERT INTO velmo.coluna_secreta (esquema, tabela, coluna, o_que)
VALUES ('velmo_mat', 'nota_entrada', 'senha', 'senha da nota de entrada')
ON CONFLICT (esquema, tabela, coluna) DO NOTHING;
CALL velmo.concede_leitura_do_filtro();
