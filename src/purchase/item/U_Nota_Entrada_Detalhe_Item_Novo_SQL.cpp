/*
 * Holds the SQL texts behind the editing of an incoming invoice item: storing the row, its
 * validity lots and its cost-object lines, the lookups for material, unit, storage and remittance
 * note, and the tax facts of its codes. Nothing runs here; callers bind the named placeholders,
 * and those with the OLD_ prefix carry the key of the row as it was read. Cost recalculation goes
 * through three statements: the note's header is read, then its items, and the results go back in
 * one bulk update. The catalog entries list statements under NotaEntradaItem. The syntax is
 * PostgreSQL's, and the PRG tag is a plain SQL comment that does not change a result.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The item row as the screen edits it: every stored column from the field the screen shows it
// under (the tax fields under their screen names, the release flags with the suffix 1; the rates
// of the NF-e text and the ICMS situation follow the item's own).
const char Upd_Item_Entrada_Modify_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_mat.item_entrada SET "
    "sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, valor_total = :VALOR_TOTAL, desconto_nota = :DESCONTO_NOTA, "
    "despesas_acessorias = :DESPESAS_ACESSORIAS, codigo_material = :CODIGO_MATERIAL, quantidade = :QUANTIDADE, "
    "valor_icms_st_retido = :VALOR_ICMS_ST_RETIDO, base_calculo_icms_st_retido = :BASE_CALCULO_ICMS_ST_RETIDO, codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO, "
    "codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA, detalhes = :DETALHES, valor_unitario = :VALOR_UNITARIO, "
    "codigo_situacao_tributaria = :CODIGO_SITUACAO_TRIBUTARIA, modalidade_base_icms = :MODALIDADE_ICMS, base_icms = :BASE_CALCULO_ICMS, "
    "aliquota_icms = :ICMS, valor_icms = :VALOR_ICMS_NFE, reducao_base_icms = :REDUCAO_ICMS, "
    "modalidade_base_st = :MODALIDADE_ICMS_ST, base_icms_st = :BASE_CALCULO_ICMS_ST, aliquota_icms_st = :ALIQUOTA_ICMS_ST, "
    "valor_icms_st = :VALOR_ICMS_ST, situacao_ipi = :SITUACAO_TRIBUTARIA_IPI, base_ipi = :BASE_CALCULO_IPI, "
    "aliquota_ipi = :IPI, valor_ipi = :VALOR_IPI, situacao_pis = :SITUACAO_TRIBUTARIA_PIS, "
    "base_pis = :BASE_CALCULO_PIS, percentual_pis = :ALIQUOTA_PERCENTUAL_PIS, valor_pis = :VALOR_PIS_NFE, "
    "situacao_cofins = :SITUACAO_TRIBUTARIA_COFINS, base_cofins = :BASE_CALCULO_COFINS, percentual_cofins = :ALIQUOTA_PERCENTUAL_COFINS, "
    "valor_cofins = :VALOR_COFINS_NFE, precoce = :PRECOCE, codigo_almoxarifado = :CODIGO_ALMOXARIFADO, "
    "sequencial_material = :SEQUENCIAL_MATERIAL, utilizacao = :UTILIZACAO, aliquota_icms_nfe = :ICMS, "
    "aliquota_ipi_nfe = :IPI, situacao_tributaria_icms = :CODIGO_SITUACAO_TRIBUTARIA, quantidade_conferida = :QUANTIDADE_CONFERIDA, "
    "quantidade_conversao = :QUANTIDADE_CONVERSAO, quantidade_und = :QUANTIDADE_UND, quantidade_caixa = :QUANTIDADE_CAIXA, "
    "quantidade_auxiliar = :QUANTIDADE_AUXILIAR, unidade_entrada = :UNIDADE_ENTRADA, percentual_desconto = :PERCENTUAL_DESCONTO, "
    "percentual_acrescimo = :PERCENTUAL_ACRESCIMO, valor_desconto = :VALOR_DESCONTO, valor_acrescimo = :VALOR_ACRESCIMO, "
    "valor_mercadoria = :VALOR_MERCADORIA, valor_unitario_item = :VALOR_UNITARIO_ITEM, percentual_desconto_item = :PERCENTUAL_DESCONTO_ITEM, "
    "valor_desconto_item = :VALOR_DESCONTO_ITEM, valor_frete = :VALOR_FRETE, valor_ipi_nfe = :VALOR_IPI_NFE, "
    "aplicacao_direta = :APLICACAO_DIRETA, credita_icms = :CREDITA_ICMS, credita_ipi = :CREDITA_IPI, "
    "credita_pis = :CREDITA_PIS, credita_cofins = :CREDITA_COFINS, credita_icms_st = :CREDITA_ICMS_ST, "
    "credita_diferencial_aliquota = :CREDITA_DIFERENCIAL_ALIQUOTA, nao_considera_desconto = :NAO_CONSIDERA_DESCONTO, tributacao_alterada_manual = :TRIBUTACAO_ALTERADA_MANUAL, "
    "operacao_st_dief = :OPERACAO_ST_DIEF, ncm = :NCM, id_bem = :ID_BEM, "
    "codigo_bem_inicial = :CODIGO_BEM_INICIAL, descricao_bem = :DESCRICAO_BEM, complemento_bem = :COMPLEMENTO_BEM, "
    "id_categoria_bem = :ID_CATEGORIA_BEM, id_marca_bem = :ID_MARCA_BEM, id_modelo_bem = :ID_MODELO_BEM, "
    "numero_serie_bem = :NUMERO_SERIE_BEM, numero_placa_registro = :NUMERO_PLACA_REGISTRO, valor_base_depreciacao_bem = :VALOR_BASE_DEPRECIACAO_BEM, "
    "vida_util_bem = :VIDA_UTIL_BEM, taxa_depreciacao_bem = :TAXA_DEPRECIACAO_BEM, valor_depreciacao_acumulada = :VALOR_DEPRECIACAO_ACUMULADA, "
    "codigo_objeto_custo_bem = :CODIGO_OBJETO_CUSTO_BEM, id_local_bem = :ID_LOCAL_BEM, responsavel_bem = :RESPONSAVEL_BEM, "
    "observacao_local_bem = :OBSERVACAO_LOCAL_BEM, id_agregado = :ID_AGREGADO, gerar_ciap_bem = :GERAR_CIAP_BEM, "
    "valor_base_ciap_bem = :VALOR_BASE_CIAP_BEM, numero_parcela_ciap_bem = :NUMERO_PARCELA_CIAP_BEM, valor_original_ciap_bem = :VALOR_ORIGINAL_CIAP_BEM, "
    "aliquota_reducao_icms_st = :ALIQUOTA_REDUCAO_ICMS_ST, formato_icms_st_retido = :FORMATO_ICMS_ST_RETIDO, aliquota_icms_st_retido = :ALIQUOTA_ICMS_ST_RETIDO, "
    "aliquota_red_icms_st_retido = :ALIQUOTA_RED_ICMS_ST_RETIDO, destaca_ipi_base_calculo_icms = :DESTACA_IPI_BASE_CALCULO_ICMS, diferencial_aliquota = :DIFERENCIAL_ALIQUOTA, "
    "base_diferencial_aliquota = :BASE_DIFERENCIAL_ALIQUOTA, valor_diferencial_aliquota = :VALOR_DIFERENCIAL_ALIQUOTA, libera_base_dif_aliquota = :LIBERA_BASE_DIF_ALIQUOTA, "
    "aliquota_icms_interno = :ALIQUOTA_ICMS_INTERNO, aliquota_estado_origem = :ALIQUOTA_ESTADO_ORIGEM, icms_diferido = :ICMS_DIFERIDO, "
    "valor_icms_destacado_nfe = :VALOR_ICMS_DESTACADO_NFE, aliquota_desoneracao = :ALIQUOTA_DESONERACAO, valor_desoneracao = :VALOR_DESONERACAO, "
    "libera_valor_desoneracao = :LIBERA_VALOR_DESONERACAO1, motivo_desoneracao_icms = :MOTIVO_DESONERACAO_ICMS, cod_ajuste_icms_desonerado = :COD_AJUSTE_ICMS_DESONERADO, "
    "imprime_obs_livros = :IMPRIME_OBS_LIVROS, imprime_obs_aliquota_icms = :IMPRIME_OBS_ALIQUOTA_ICMS, imprime_obs_valor_icms = :IMPRIME_OBS_VALOR_ICMS, "
    "imprime_obs_base_calculo_icms = :IMPRIME_OBS_BASE_CALCULO_ICMS, imprime_obs_cst_icms_nota = :IMPRIME_OBS_CST_ICMS_NOTA, imprime_obs_aliquota_reducao = :IMPRIME_OBS_ALIQUOTA_REDUCAO, "
    "iva_inciso = :IVA_INCISO, iva_caixa = :IVA_CAIXA, difal_base_icms_destino = :DIFAL_BASE_ICMS_DESTINO, "
    "difal_aliquota_icms_destino = :DIFAL_ALIQUOTA_ICMS_DESTINO, difal_valor_icms_destino = :DIFAL_VALOR_ICMS_DESTINO, difal_aliquota_reducao_destino = :DIFAL_ALIQUOTA_REDUCAO_DESTINO, "
    "difal_percentual_partilha = :DIFAL_PERCENTUAL_PARTILHA, difal_percentual_pobreza = :DIFAL_PERCENTUAL_POBREZA, difal_valor_combate_pobreza = :DIFAL_VALOR_COMBATE_POBREZA, "
    "difal_valor_icms_inicio = :DIFAL_VALOR_ICMS_INICIO, difal_aliquota_interestadual = :DIFAL_ALIQUOTA_INTERESTADUAL, forma_calculo_difal = :FORMA_CALCULO_DIFAL, "
    "qbcmonoreten = :QBCMONORETEN, libera_qbcmonoreten = :LIBERA_QBCMONORETEN, adremicmsreten = :ADREMICMSRETEN, "
    "vicmsmonoreten = :VICMSMONORETEN, libera_vicmsmonoreten = :LIBERA_VICMSMONORETEN, motredadrem = :MOTREDADREM, "
    "vicmsmonoop = :VICMSMONOOP, vicmsmonodif = :VICMSMONODIF, qbcmonoret = :QBCMONORET, "
    "libera_qbcmonoret = :LIBERA_QBCMONORET, adremicmsret = :ADREMICMSRET, vicmsmonoret = :VICMSMONORET, "
    "libera_vicmsmonoret = :LIBERA_VICMSMONORET, percentual_destino = :PERCENTUAL_DESTINO, percentual_indice_mistura = :PERCENTUAL_INDICE_MISTURA, "
    "id_classificacao_fiscal = :ID_CLASSIFICACAO_FISCAL, codigo_ncm = :CODIGO_NCM, codigo_produto_anp = :CODIGO_PRODUTO_ANP, "
    "codigo_material_fornecedor = :CODIGO_MATERIAL_FORNECEDOR, "
    "aliquota_pis = :ALIQUOTA_PIS, aliquota_cofins = :ALIQUOTA_COFINS, codigo_tipo_credito = :CODIGO_TIPO_CREDITO, "
    "codigo_base_credito = :CODIGO_BASE_CREDITO, credito_presumido_pis_cofins = :CREDITO_PRESUMIDO_PIS_COFINS, valor_iss = :VALOR_ISS, "
    "aliquota_iss = :ALIQUOTA_ISS, base_calculo_iss = :BASE_CALCULO_ISS, liberado_valor_icms_nfe = :LIBERADO_VALOR_ICMS_NFE1, "
    "liberado_valor_ipi_nfe = :LIBERADO_VALOR_IPI_NFE1, liberado_valor_pis_nfe = :LIBERADO_VALOR_PIS_NFE1, liberado_valor_cofins_nfe = :LIBERADO_VALOR_COFINS_NFE1, "
    "liberado_valor_iss = :LIBERADO_VALOR_ISS1, numero_di = :NUMERO_DI, data_registro_di = :DATA_REGISTRO_DI, "
    "tipo_di = :TIPO_DI, id_entidade_exportador = :ID_ENTIDADE_EXPORTADOR, numero_acdraw = :NUMERO_ACDRAW, "
    "local_desembaraco = :LOCAL_DESEMBARACO, uf_desembaraco = :UF_DESEMBARACO, data_desembaraco = :DATA_DESEMBARACO, "
    "base_calculo_importacao = :BASE_CALCULO_IMPORTACAO, despesas_aduaneiras = :DESPESAS_ADUANEIRAS, valor_imposto_importacao = :VALOR_IMPOSTO_IMPORTACAO, "
    "iof = :IOF, tpvia_transporte_intermediario = :TPVIA_TRANSPORTE_INTERMEDIARIO, import_valor_adicional_renov = :IMPORT_VALOR_ADICIONAL_RENOV, "
    "import_tipo_intermediador = :IMPORT_TIPO_INTERMEDIADOR, import_id_entidade_inter = :IMPORT_ID_ENTIDADE_INTER, prev_possui_contribuicao = :PREV_POSSUI_CONTRIBUICAO, "
    "codigo_tipo_imposto = :CODIGO_TIPO_IMPOSTO, codigo_tipo_servico = :CODIGO_TIPO_SERVICO, prev_base_calculo = :PREV_BASE_CALCULO, "
    "prev_aliquota = :PREV_ALIQUOTA, prev_retencao_subcontratado = :PREV_RETENCAO_SUBCONTRATADO, prev_base_15_anos = :PREV_BASE_15_ANOS, "
    "prev_base_20_anos = :PREV_BASE_20_ANOS, prev_base_25_anos = :PREV_BASE_25_ANOS, prev_aliquota_15_anos = :PREV_ALIQUOTA_15_ANOS, "
    "prev_aliquota_20_anos = :PREV_ALIQUOTA_20_ANOS, prev_aliquota_25_anos = :PREV_ALIQUOTA_25_ANOS, prev_retencao_principal = :PREV_RETENCAO_PRINCIPAL, "
    "prev_retencao_adicional = :PREV_RETENCAO_ADICIONAL, libera_retencao_principal = :LIBERA_RETENCAO_PRINCIPAL, libera_retencao_adicional = :LIBERA_RETENCAO_ADICIONAL, "
    "sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA, id_parametro_imp_ent_icms = :ID_PARAMETRO_IMP_ENT_ICMS, id_parametro_imp_ent_ipi = :ID_PARAMETRO_IMP_ENT_IPI, "
    "id_parametro_imp_ent_piscofins = :ID_PARAMETRO_IMP_ENT_PISCOFINS, utiliza_lote_validade = :UTILIZA_LOTE_VALIDADE, "
    "possui_excecao_base_pis_cofins = COALESCE(CAST(:POSSUI_EXCECAO_BASE_PIS_COFINS AS numeric), 0), deduz_icms_base_pis = COALESCE(CAST(:DEDUZ_ICMS_BASE_PIS AS numeric), 0), deduz_icms_base_cofins = COALESCE(CAST(:DEDUZ_ICMS_BASE_COFINS AS numeric), 0), deduz_fecp_base_pis = COALESCE(CAST(:DEDUZ_FECP_BASE_PIS AS numeric), 0), deduz_fecp_base_cofins = COALESCE(CAST(:DEDUZ_FECP_BASE_COFINS AS numeric), 0) "
    "WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA";

// Columns and values pair up by position, so a column added in one list needs its placeholder at
// the same place in the other, and an assignment in the UPDATE above if edits are to reach it. For
// example aliquota_icms is the 17th column and takes the 17th value, :ICMS, while
// aliquota_icms_nfe is the 40th and takes :ICMS again. The key :SEQUENCIAL_ITEM_ENTRADA comes from
// the caller and nothing is returned. The last five flags are stored as 0 when bound null; their
// CAST gives the placeholder a type even when it carries no value.
const char Upd_Item_Entrada_Insert_SQL[] =
    "INSERT /*PRG #1757*/ INTO velmo_mat.item_entrada ("
    "sequencial_item_entrada, sequencial_nota_entrada, valor_total, desconto_nota, despesas_acessorias, codigo_material, "
    "quantidade, valor_icms_st_retido, base_calculo_icms_st_retido, codigo_natureza_operacao, codigo_unidade_medida, detalhes, "
    "valor_unitario, codigo_situacao_tributaria, modalidade_base_icms, base_icms, aliquota_icms, valor_icms, "
    "reducao_base_icms, modalidade_base_st, base_icms_st, aliquota_icms_st, valor_icms_st, situacao_ipi, "
    "base_ipi, aliquota_ipi, valor_ipi, situacao_pis, base_pis, percentual_pis, "
    "valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins, precoce, "
    "codigo_almoxarifado, sequencial_material, utilizacao, aliquota_icms_nfe, aliquota_ipi_nfe, situacao_tributaria_icms, "
    "quantidade_conferida, quantidade_conversao, quantidade_und, quantidade_caixa, quantidade_auxiliar, unidade_entrada, "
    "percentual_desconto, percentual_acrescimo, valor_desconto, valor_acrescimo, valor_mercadoria, valor_unitario_item, "
    "percentual_desconto_item, valor_desconto_item, valor_frete, valor_ipi_nfe, aplicacao_direta, credita_icms, "
    "credita_ipi, credita_pis, credita_cofins, credita_icms_st, credita_diferencial_aliquota, nao_considera_desconto, "
    "tributacao_alterada_manual, operacao_st_dief, ncm, id_bem, codigo_bem_inicial, descricao_bem, "
    "complemento_bem, id_categoria_bem, id_marca_bem, id_modelo_bem, numero_serie_bem, numero_placa_registro, "
    "valor_base_depreciacao_bem, vida_util_bem, taxa_depreciacao_bem, valor_depreciacao_acumulada, codigo_objeto_custo_bem, id_local_bem, "
    "responsavel_bem, observacao_local_bem, id_agregado, gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem, "
    "valor_original_ciap_bem, aliquota_reducao_icms_st, formato_icms_st_retido, aliquota_icms_st_retido, aliquota_red_icms_st_retido, destaca_ipi_base_calculo_icms, "
    "diferencial_aliquota, base_diferencial_aliquota, valor_diferencial_aliquota, libera_base_dif_aliquota, aliquota_icms_interno, aliquota_estado_origem, "
    "icms_diferido, valor_icms_destacado_nfe, aliquota_desoneracao, valor_desoneracao, libera_valor_desoneracao, motivo_desoneracao_icms, "
    "cod_ajuste_icms_desonerado, imprime_obs_livros, imprime_obs_aliquota_icms, imprime_obs_valor_icms, imprime_obs_base_calculo_icms, imprime_obs_cst_icms_nota, "
    "imprime_obs_aliquota_reducao, iva_inciso, iva_caixa, difal_base_icms_destino, difal_aliquota_icms_destino, difal_valor_icms_destino, "
    "difal_aliquota_reducao_destino, difal_percentual_partilha, difal_percentual_pobreza, difal_valor_combate_pobreza, difal_valor_icms_inicio, difal_aliquota_interestadual, "
    "forma_calculo_difal, qbcmonoreten, libera_qbcmonoreten, adremicmsreten, vicmsmonoreten, libera_vicmsmonoreten, "
    "motredadrem, vicmsmonoop, vicmsmonodif, qbcmonoret, libera_qbcmonoret, adremicmsret, "
    "vicmsmonoret, libera_vicmsmonoret, percentual_destino, percentual_indice_mistura, id_classificacao_fiscal, codigo_ncm, "
    "codigo_produto_anp, codigo_material_fornecedor, aliquota_pis, aliquota_cofins, "
    "codigo_tipo_credito, codigo_base_credito, credito_presumido_pis_cofins, valor_iss, aliquota_iss, base_calculo_iss, "
    "liberado_valor_icms_nfe, liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, liberado_valor_iss, numero_di, "
    "data_registro_di, tipo_di, id_entidade_exportador, numero_acdraw, local_desembaraco, uf_desembaraco, "
    "data_desembaraco, base_calculo_importacao, despesas_aduaneiras, valor_imposto_importacao, iof, tpvia_transporte_intermediario, "
    "import_valor_adicional_renov, import_tipo_intermediador, import_id_entidade_inter, prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico, "
    "prev_base_calculo, prev_aliquota, prev_retencao_subcontratado, prev_base_15_anos, prev_base_20_anos, prev_base_25_anos, "
    "prev_aliquota_15_anos, prev_aliquota_20_anos, prev_aliquota_25_anos, prev_retencao_principal, prev_retencao_adicional, libera_retencao_principal, "
    "libera_retencao_adicional, sequencial_nota_saida, id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins, "
    "utiliza_lote_validade, possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins) VALUES ("
    ":SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :VALOR_TOTAL, :DESCONTO_NOTA, :DESPESAS_ACESSORIAS, :CODIGO_MATERIAL, "
    ":QUANTIDADE, :VALOR_ICMS_ST_RETIDO, :BASE_CALCULO_ICMS_ST_RETIDO, :CODIGO_NATUREZA_OPERACAO, :CODIGO_UNIDADE_MEDIDA, :DETALHES, "
    ":VALOR_UNITARIO, :CODIGO_SITUACAO_TRIBUTARIA, :MODALIDADE_ICMS, :BASE_CALCULO_ICMS, :ICMS, :VALOR_ICMS_NFE, "
    ":REDUCAO_ICMS, :MODALIDADE_ICMS_ST, :BASE_CALCULO_ICMS_ST, :ALIQUOTA_ICMS_ST, :VALOR_ICMS_ST, :SITUACAO_TRIBUTARIA_IPI, "
    ":BASE_CALCULO_IPI, :IPI, :VALOR_IPI, :SITUACAO_TRIBUTARIA_PIS, :BASE_CALCULO_PIS, :ALIQUOTA_PERCENTUAL_PIS, "
    ":VALOR_PIS_NFE, :SITUACAO_TRIBUTARIA_COFINS, :BASE_CALCULO_COFINS, :ALIQUOTA_PERCENTUAL_COFINS, :VALOR_COFINS_NFE, :PRECOCE, "
    ":CODIGO_ALMOXARIFADO, :SEQUENCIAL_MATERIAL, :UTILIZACAO, :ICMS, :IPI, :CODIGO_SITUACAO_TRIBUTARIA, "
    ":QUANTIDADE_CONFERIDA, :QUANTIDADE_CONVERSAO, :QUANTIDADE_UND, :QUANTIDADE_CAIXA, :QUANTIDADE_AUXILIAR, :UNIDADE_ENTRADA, "
    ":PERCENTUAL_DESCONTO, :PERCENTUAL_ACRESCIMO, :VALOR_DESCONTO, :VALOR_ACRESCIMO, :VALOR_MERCADORIA, :VALOR_UNITARIO_ITEM, "
    ":PERCENTUAL_DESCONTO_ITEM, :VALOR_DESCONTO_ITEM, :VALOR_FRETE, :VALOR_IPI_NFE, :APLICACAO_DIRETA, :CREDITA_ICMS, "
    ":CREDITA_IPI, :CREDITA_PIS, :CREDITA_COFINS, :CREDITA_ICMS_ST, :CREDITA_DIFERENCIAL_ALIQUOTA, :NAO_CONSIDERA_DESCONTO, "
    ":TRIBUTACAO_ALTERADA_MANUAL, :OPERACAO_ST_DIEF, :NCM, :ID_BEM, :CODIGO_BEM_INICIAL, :DESCRICAO_BEM, "
    ":COMPLEMENTO_BEM, :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :NUMERO_SERIE_BEM, :NUMERO_PLACA_REGISTRO, "
    ":VALOR_BASE_DEPRECIACAO_BEM, :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM, :VALOR_DEPRECIACAO_ACUMULADA, :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, "
    ":RESPONSAVEL_BEM, :OBSERVACAO_LOCAL_BEM, :ID_AGREGADO, :GERAR_CIAP_BEM, :VALOR_BASE_CIAP_BEM, :NUMERO_PARCELA_CIAP_BEM, "
    ":VALOR_ORIGINAL_CIAP_BEM, :ALIQUOTA_REDUCAO_ICMS_ST, :FORMATO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO, :ALIQUOTA_RED_ICMS_ST_RETIDO, :DESTACA_IPI_BASE_CALCULO_ICMS, "
    ":DIFERENCIAL_ALIQUOTA, :BASE_DIFERENCIAL_ALIQUOTA, :VALOR_DIFERENCIAL_ALIQUOTA, :LIBERA_BASE_DIF_ALIQUOTA, :ALIQUOTA_ICMS_INTERNO, :ALIQUOTA_ESTADO_ORIGEM, "
    ":ICMS_DIFERIDO, :VALOR_ICMS_DESTACADO_NFE, :ALIQUOTA_DESONERACAO, :VALOR_DESONERACAO, :LIBERA_VALOR_DESONERACAO1, :MOTIVO_DESONERACAO_ICMS, "
    ":COD_AJUSTE_ICMS_DESONERADO, :IMPRIME_OBS_LIVROS, :IMPRIME_OBS_ALIQUOTA_ICMS, :IMPRIME_OBS_VALOR_ICMS, :IMPRIME_OBS_BASE_CALCULO_ICMS, :IMPRIME_OBS_CST_ICMS_NOTA, "
    ":IMPRIME_OBS_ALIQUOTA_REDUCAO, :IVA_INCISO, :IVA_CAIXA, :DIFAL_BASE_ICMS_DESTINO, :DIFAL_ALIQUOTA_ICMS_DESTINO, :DIFAL_VALOR_ICMS_DESTINO, "
    ":DIFAL_ALIQUOTA_REDUCAO_DESTINO, :DIFAL_PERCENTUAL_PARTILHA, :DIFAL_PERCENTUAL_POBREZA, :DIFAL_VALOR_COMBATE_POBREZA, :DIFAL_VALOR_ICMS_INICIO, :DIFAL_ALIQUOTA_INTERESTADUAL, "
    ":FORMA_CALCULO_DIFAL, :QBCMONORETEN, :LIBERA_QBCMONORETEN, :ADREMICMSRETEN, :VICMSMONORETEN, :LIBERA_VICMSMONORETEN, "
    ":MOTREDADREM, :VICMSMONOOP, :VICMSMONODIF, :QBCMONORET, :LIBERA_QBCMONORET, :ADREMICMSRET, "
    ":VICMSMONORET, :LIBERA_VICMSMONORET, :PERCENTUAL_DESTINO, :PERCENTUAL_INDICE_MISTURA, :ID_CLASSIFICACAO_FISCAL, :CODIGO_NCM, "
    ":CODIGO_PRODUTO_ANP, :CODIGO_MATERIAL_FORNECEDOR, :ALIQUOTA_PIS, :ALIQUOTA_COFINS, "
    ":CODIGO_TIPO_CREDITO, :CODIGO_BASE_CREDITO, :CREDITO_PRESUMIDO_PIS_COFINS, :VALOR_ISS, :ALIQUOTA_ISS, :BASE_CALCULO_ISS, "
    ":LIBERADO_VALOR_ICMS_NFE1, :LIBERADO_VALOR_IPI_NFE1, :LIBERADO_VALOR_PIS_NFE1, :LIBERADO_VALOR_COFINS_NFE1, :LIBERADO_VALOR_ISS1, :NUMERO_DI, "
    ":DATA_REGISTRO_DI, :TIPO_DI, :ID_ENTIDADE_EXPORTADOR, :NUMERO_ACDRAW, :LOCAL_DESEMBARACO, :UF_DESEMBARACO, "
    ":DATA_DESEMBARACO, :BASE_CALCULO_IMPORTACAO, :DESPESAS_ADUANEIRAS, :VALOR_IMPOSTO_IMPORTACAO, :IOF, :TPVIA_TRANSPORTE_INTERMEDIARIO, "
    ":IMPORT_VALOR_ADICIONAL_RENOV, :IMPORT_TIPO_INTERMEDIADOR, :IMPORT_ID_ENTIDADE_INTER, :PREV_POSSUI_CONTRIBUICAO, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_SERVICO, "
    ":PREV_BASE_CALCULO, :PREV_ALIQUOTA, :PREV_RETENCAO_SUBCONTRATADO, :PREV_BASE_15_ANOS, :PREV_BASE_20_ANOS, :PREV_BASE_25_ANOS, "
    ":PREV_ALIQUOTA_15_ANOS, :PREV_ALIQUOTA_20_ANOS, :PREV_ALIQUOTA_25_ANOS, :PREV_RETENCAO_PRINCIPAL, :PREV_RETENCAO_ADICIONAL, :LIBERA_RETENCAO_PRINCIPAL, "
    ":LIBERA_RETENCAO_ADICIONAL, :SEQUENCIAL_NOTA_SAIDA, :ID_PARAMETRO_IMP_ENT_ICMS, :ID_PARAMETRO_IMP_ENT_IPI, :ID_PARAMETRO_IMP_ENT_PISCOFINS, "
    ":UTILIZA_LOTE_VALIDADE, COALESCE(CAST(:POSSUI_EXCECAO_BASE_PIS_COFINS AS numeric), 0), COALESCE(CAST(:DEDUZ_ICMS_BASE_PIS AS numeric), 0), COALESCE(CAST(:DEDUZ_ICMS_BASE_COFINS AS numeric), 0), COALESCE(CAST(:DEDUZ_FECP_BASE_PIS AS numeric), 0), COALESCE(CAST(:DEDUZ_FECP_BASE_COFINS AS numeric), 0))";

// Removes the item by the key it was read with, the same OLD_ key the UPDATE uses. The UPDATE does
// not assign sequencial_item_entrada, so an edit cannot renumber the item and this key stays good
// after it. The statement names the item row alone; lots and cost-object lines have their own
// statements.
const char Upd_Item_Entrada_Delete_SQL[] =
    "DELETE /*PRG #1757*/ FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA";

// The purchase units of the material: its conversions, by unit code.
const char Q_Unidade_SQL[] =
    "SELECT /*PRG #1757*/ u.unidade_medida AS codigo_unidade_medida, u.descricao, c.fator "
    "FROM velmo_mat.unidade_medida u JOIN velmo_mat.conversao_unidade c ON c.unidade_medida_conversao = u.unidade_medida "
    "WHERE c.codigo_material = :MATERIAL ORDER BY u.unidade_medida";

// The note's entry category, its flags null as 0.
const char Q_Categoria_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(c.controle_patrimonial, 0) AS controle_patrimonial, c.operacao_controle_patrimonial, "
    "COALESCE(c.solicitar_boletim_ocorrencia, 0) AS solicitar_boletim_ocorrencia, COALESCE(c.nota_complemento, 0) AS nota_complemento, "
    "COALESCE(c.importacao, 0) AS importacao, COALESCE(c.nota_transferencia_icms, 0) AS nota_transferencia_icms, "
    "COALESCE(c.possui_regime_especial, 0) AS possui_regime_especial "
    "FROM velmo_mat.categoria_nota_entrada c WHERE c.id_categoria_nota_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA";

// What an interim store of a new item left, when the clerk then drops it: its cost-object lines
// (those stored before lines were keyed by item, unless another item of the note has the same
// material and warehouse) and the row.
const char ExcluiObjetoCustoItemProvisorio_SQL[] =
    "DELETE /*PRG #1757*/ FROM velmo_mat.objeto_custo_item_entrada o USING velmo_mat.item_entrada i "
    "WHERE i.sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA AND (o.sequencial_item_entrada = i.sequencial_item_entrada "
    "OR (o.sequencial_item_entrada IS NULL AND o.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "AND o.codigo_material = i.codigo_material AND o.codigo_almoxarifado = i.codigo_almoxarifado "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.item_entrada x WHERE x.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "AND x.codigo_material = i.codigo_material AND x.codigo_almoxarifado = i.codigo_almoxarifado "
    "AND x.sequencial_item_entrada <> i.sequencial_item_entrada)))";

// Run this after ExcluiObjetoCustoItemProvisorio_SQL. That statement finds the note, material and
// warehouse of the older lines by joining to the item row, so once the row is gone it matches
// nothing and the lines stay behind. The key here is the current one, not an OLD_ value, because
// the row was stored during the same edit.
const char ExcluiItemProvisorio_SQL[] =
    "DELETE /*PRG #1757*/ FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA";

// The credit defaults of the note's entry category for IPI and ICMS. A null flag reads as 0, but
// an unknown or null category gives no row at all, so the caller has to tell an empty result from
// a row of zeros.
const char Q_CreditoCategoria_SQL[] =
    " select /*PRG #1757*/ COALESCE(credita_ipi, 0) AS credita_ipi, COALESCE(credita_icms, 0) AS credita_icms "
    "   from velmo_mat.categoria_nota_entrada c"
    "  where c.id_categoria_nota_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA ";

// The category's cost-object flag, with null as 0. The expression has no alias, so read it by
// position rather than by a column name. Its placeholder is :CATEGORIA_ENTRADA, while the
// neighbouring category queries use :SEQUENCIAL_CATEGORIA_ENTRADA.
const char Q_ObjetoCustoCategoria_SQL[] =
    "Select /*PRG #1757*/ COALESCE(objeto_custo_item_nota_entrada, 0) from velmo_mat.categoria_nota_entrada c"
    " where c.id_categoria_nota_entrada = :CATEGORIA_ENTRADA";

// Unlike the flags of the neighbouring category queries, this one is returned as stored, without a
// COALESCE. A null therefore reaches the caller, who has three cases to handle: a value, a null,
// and no row for an unknown category.
const char Q_UtilizaQuantidadeCaixa_SQL[] =
    " select /*PRG #1757*/ utiliza_quantidade_caixa from velmo_mat.categoria_nota_entrada "
    "  where id_categoria_nota_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA   ";

// Unquoted names fold to lower case in PostgreSQL, so VELMO_MAT.MATERIAL here is the same table as
// velmo_mat.material elsewhere, and the result column is tipo_material. A code that is not
// registered gives no row.
const char Q_TipoMaterial_SQL[] =
    "SELECT /*PRG #1757*/ TIPO_MATERIAL FROM VELMO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL ";

// Reads the CIAP instalment count as the table holds it, which may differ from the value being
// edited until Upd_Item_Entrada_Modify_SQL has run. An item not yet stored gives no row, and a
// stored item without a count gives a row with null.
const char Q_NumeroParcelaCiap_SQL[] =
    "select /*PRG #1757*/ numero_parcela_ciap_bem from velmo_mat.item_entrada where sequencial_item_entrada = :ITEM_ENTRADA";

// A material can have several products; the one with the lowest sequencial_produto stands for it.
// If products 12 and 30 share the material, the answer is 12 each time, whereas LIMIT 1 without
// the ORDER BY could return either. The same choice is made for the mixture index and in the
// material lookups, so keep the order alike. A material without a product gives no row.
const char Q_ProdutoDoMaterial_SQL[] =
    "SELECT /*PRG #1757*/ p.sequencial_produto FROM velmo_ven.produto p WHERE p.codigo_material = :CODIGO_MATERIAL "
    "ORDER BY p.sequencial_produto LIMIT 1";

// Tells whether the category is a return, with null as 0. The value has the meaning that
// :DEVOLUCAO has in the two queries below: 0 makes the supplier the note's party, and any other
// value makes it the client. The expression has no alias, so read it by position.
const char Q_DevolucaoCategoria_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(c.devolucao, 0) FROM velmo_mat.categoria_nota_entrada c "
    "WHERE c.id_categoria_nota_entrada = :SEQUENCIAL_CATEGORIA_ENTRADA";

// The note that complements the given one: its number and series name the given note, its party
// is the given one (the client on a return).
const char Q_NF_Complementar_SQL[] =
    "SELECT /*PRG #1757*/ n2.sequencial_nota_entrada, n2.codigo_empresa, n2.nota_entrada, n2.serie, n2.codigo_fornecedor, n2.codigo_cliente, "
    "CASE WHEN COALESCE(c2.devolucao, 0) = 0 THEN n2.codigo_fornecedor ELSE n2.codigo_cliente END AS cod_cli_for, "
    "COALESCE(c2.devolucao, 0) AS devolucao "
    "FROM velmo_mat.nota_entrada n1 "
    "JOIN velmo_mat.nota_entrada n2 ON CAST(n2.nota_complemento AS varchar) = CAST(n1.nota_entrada AS varchar) "
    "AND n2.serie_complemento = n1.serie "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c2 ON c2.id_categoria_nota_entrada = n2.id_categoria_nota_entrada "
    "WHERE n1.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA AND n1.codigo_empresa = :EMPRESA "
    "AND CAST(:CLI_FOR AS numeric) = CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN n2.codigo_fornecedor ELSE n2.codigo_cliente END "
    "ORDER BY n2.sequencial_nota_entrada LIMIT 1";

// The note the given one complements.
const char Q_NF_Origem_SQL[] =
    "SELECT /*PRG #1757*/ n1.sequencial_nota_entrada, n1.codigo_empresa, n1.nota_entrada, n1.serie, "
    "CASE WHEN COALESCE(c1.devolucao, 0) = 0 THEN n1.codigo_fornecedor ELSE n1.codigo_cliente END AS cod_cli_for, "
    "COALESCE(c1.devolucao, 0) AS devolucao "
    "FROM velmo_mat.nota_entrada n2 "
    "JOIN velmo_mat.nota_entrada n1 ON CAST(n1.nota_entrada AS varchar) = CAST(n2.nota_complemento AS varchar) "
    "AND n1.serie = n2.serie_complemento "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c1 ON c1.id_categoria_nota_entrada = n1.id_categoria_nota_entrada "
    "WHERE n2.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA AND n2.codigo_empresa = :EMPRESA "
    "AND CAST(:CLI_FOR AS numeric) = CASE WHEN CAST(:DEVOLUCAO AS numeric) = 0 THEN n1.codigo_fornecedor ELSE n1.codigo_cliente END "
    "ORDER BY n1.sequencial_nota_entrada LIMIT 1";

// The stored rows of one note for one material, with the note's totals.
const char Q_NF_Item_SQL[] =
    "SELECT /*PRG #1757*/ ie.*, ie.aliquota_icms AS icms, ie.reducao_base_icms AS reducao_icms, ie.aliquota_ipi AS ipi, "
    "ie.valor_pis AS valor_pis_nfe, ie.valor_cofins AS valor_cofins_nfe, n.codigo_indice, n.data_emissao, n.codigo_empresa, "
    "n.total_produtos AS total_produtos_nota, n.desconto_valor AS descontos_nota, n.despesas_acessorias AS despesas_acessorias_nota, "
    "n.valor_frete AS frete_nota "
    "FROM velmo_mat.item_entrada ie JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = ie.sequencial_nota_entrada "
    "WHERE ie.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA AND ie.codigo_material = :CODIGO_MATERIAL "
    "ORDER BY ie.sequencial_item_entrada LIMIT 1";

// A stored note's header with what its items' cost and DIFAL form read.
const char Q_CabecalhoCustoNota_SQL[] =
    "SELECT /*PRG #1757*/ n.sequencial_nota_entrada, n.codigo_empresa, n.id_categoria_nota_entrada AS sequencial_categoria_entrada, "
    "n.codigo_fornecedor, n.codigo_cliente, n.data_entrada, n.total_produtos, n.desconto_valor AS descontos, n.despesas_acessorias, "
    "n.valor_frete AS frete, CASE WHEN f.cgc IS NULL THEN c.uf ELSE fe.uf END AS uf_cliente_fornecedor, e.uf AS uf_empresa "
    "FROM velmo_mat.nota_entrada n "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN velmo_ven.entidade fe ON fe.id_entidade = f.id_entidade "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA";

// Every stored row of a note with the columns its cost and DIFAL read, under the item screen's names.
const char Q_ItensCustoNota_SQL[] =
    "SELECT /*PRG #1757*/ ie.sequencial_item_entrada, ie.codigo_material, ie.id_classificacao_fiscal, ie.codigo_natureza_operacao, "
    "ie.codigo_situacao_tributaria, ie.valor_mercadoria, ie.valor_desconto_item, ie.valor_frete, ie.quantidade_und, ie.valor_unitario, "
    "ie.credita_ipi, ie.aliquota_ipi AS ipi, ie.valor_ipi, ie.credita_icms, ie.aliquota_icms AS icms, ie.reducao_base_icms AS reducao_icms, "
    "ie.base_icms AS base_calculo_icms, ie.credita_pis, ie.valor_pis AS valor_pis_nfe, ie.credita_cofins, ie.valor_cofins AS valor_cofins_nfe, "
    "ie.credita_icms_st, ie.valor_icms_st, ie.valor_icms_st_retido, ie.forma_calculo_difal, ie.diferencial_aliquota, "
    "ie.aliquota_estado_origem, ie.aliquota_icms_interno, ie.base_diferencial_aliquota, ie.valor_diferencial_aliquota, "
    "n.codigo_empresa, n.total_produtos AS total_produtos_nota, n.desconto_valor AS descontos_nota, "
    "n.despesas_acessorias AS despesas_acessorias_nota, n.valor_frete AS frete_nota "
    "FROM velmo_mat.item_entrada ie JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = ie.sequencial_nota_entrada "
    "WHERE ie.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA ORDER BY ie.sequencial_item_entrada";

// The rows' unit cost and DIFAL, all in one statement; an asset category's rows take their
// depreciation base from the new cost (the unit less the CIAP base) when it has none or the cost moved.
const char Q_GravaCustoItensNota_SQL[] =
    "UPDATE /*PRG #1757*/ velmo_mat.item_entrada i SET valor_unitario = v.unitario, forma_calculo_difal = v.forma, "
    "base_diferencial_aliquota = v.base, valor_diferencial_aliquota = v.valor, "
    "valor_base_depreciacao_bem = CASE WHEN COALESCE(c.controle_patrimonial, 0) = 1 AND v.unitario > 0 "
    "AND (COALESCE(i.valor_base_depreciacao_bem, 0) = 0 OR i.valor_unitario IS DISTINCT FROM v.unitario) "
    "THEN round(v.unitario - COALESCE(i.valor_base_ciap_bem, 0), 2) ELSE i.valor_base_depreciacao_bem END "
    "FROM unnest(CAST(:ITENS AS numeric[]), CAST(:UNITARIOS AS numeric[]), CAST(:FORMAS AS varchar[]), CAST(:BASES AS numeric[]), "
    "CAST(:VALORES AS numeric[])) AS v (item, unitario, forma, base, valor) "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) "
    "LEFT JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "WHERE i.sequencial_item_entrada = v.item AND i.sequencial_nota_entrada = n.sequencial_nota_entrada";

// Sums the item discounts of a note, leaving out the item being edited so that its screen value
// can be added without counting it twice. With item 10 at 5.00 and item 11 at 3.00, passing 11
// gives 5.00 and passing 0 gives 8.00. Pass 0 and not null for an item without a key: both
// comparisons with null are unknown and would drop all the rows. The COALESCE covers single rows;
// when no row is left, SUM still gives null.
const char Q_DescontoItensNota_SQL[] =
    "SELECT /*PRG #1757*/ SUM(coalesce(i.valor_desconto_item,0)) desconto FROM velmo_mat.item_entrada i "
    "WHERE i.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA "
    "and ((i.sequencial_item_entrada <> :SEQUENCIAL_ITEM_ENTRADA) OR (CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) = 0))";

// The item's own lots (those not linked to it by a transfer), then the lots a transfer linked to
// it with the transfer's quantity; each with its product and unit.
#define LOTE_COLUNAS(Q) \
    "l.id_lote_validade, l.sequencial_item_entrada, l.sequencial_produto, " Q " AS quantidade, l.data_validade, " \
    "l.numero_lote_fabrica, l.documento, l.referencia, l.referencia2, p.codigo_produto, p.descricao, " \
    "u.descricao AS descricao_unidade_medida "
// The joins that the column macro above relies on for its aliases p and u. The lot table has to be
// in the FROM clause already under the alias l. Both are left joins, so a lot without a product or
// unit is still listed, with empty descriptions. The unit comes from the product, not from the
// item. The trailing spaces matter because adjacent literals are glued together with nothing
// between them.
#define LOTE_JUNCOES \
    "LEFT JOIN velmo_ven.produto p ON p.sequencial_produto = l.sequencial_produto " \
    "LEFT JOIN velmo_mat.unidade_medida u ON u.unidade_medida = p.unidade_medida "
// A lot of the item that also has a transfer row to the same item is dropped from the first half
// and comes from the second, so it is listed with the transferred quantity and not twice. If lot 7
// of item 10 holds 50 and a transfer row links it to item 10 with 30, the result is one line of
// 30. In the second half sequencial_item_entrada is still the lot's own item, which may differ
// from the one asked for. ORDER BY 1 sorts the whole union by lot id.
const char Q_LoteValidade_SQL[] =
    "SELECT /*PRG #1757*/ " LOTE_COLUNAS("l.quantidade") "FROM velmo_mat.lote_validade l " LOTE_JUNCOES
    "WHERE l.sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.lote_validade_transferencia t WHERE t.id_lote_validade = l.id_lote_validade "
    "AND t.sequencial_item_entrada = l.sequencial_item_entrada) "
    "UNION ALL "
    "SELECT " LOTE_COLUNAS("t.quantidade") "FROM velmo_mat.lote_validade_transferencia t "
    "JOIN velmo_mat.lote_validade l ON l.id_lote_validade = t.id_lote_validade " LOTE_JUNCOES
    "WHERE t.sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA "
    "ORDER BY 1";

// The same rows' quantities in the material's unit, summed.
const char Q_TotalLote_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(SUM(velmo_ven.pkg_conta_corrente_produto__quantidade_convertida(x.sequencial_produto, x.quantidade)), 0) "
    "AS total_lote FROM ("
    "SELECT l.sequencial_produto, l.quantidade FROM velmo_mat.lote_validade l WHERE l.sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.lote_validade_transferencia t WHERE t.id_lote_validade = l.id_lote_validade "
    "AND t.sequencial_item_entrada = l.sequencial_item_entrada) "
    "UNION ALL "
    "SELECT l.sequencial_produto, t.quantidade FROM velmo_mat.lote_validade_transferencia t "
    "JOIN velmo_mat.lote_validade l ON l.id_lote_validade = t.id_lote_validade WHERE t.sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA"
    ") x";

// Rewrites the editable columns of a lot, found by the key it was read with. The owning item is
// not among the assigned columns, so a lot cannot be moved to another item this way. Each
// placeholder must be bound, since a null overwrites the stored value. The quantity goes to the
// lot itself, while a transferred lot shows the quantity of its transfer row, which this statement
// does not touch.
const char Upd_LoteValidade_Modify_SQL[] =
    "UPDATE /*PRG #1757*/ VELMO_MAT.LOTE_VALIDADE SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE, "
    "DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO, "
    "REFERENCIA = :REFERENCIA, REFERENCIA2 = :REFERENCIA2 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";
// A note received from the reception: only the validity of its lots may change.
const char Upd_LoteValidade_ModifyValidade_SQL[] =
    "UPDATE /*PRG #1757*/ VELMO_MAT.LOTE_VALIDADE SET DATA_VALIDADE = :DATA_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";
// The caller supplies both the new lot id and the id of the item that owns it; the statement
// neither generates nor returns a key. Get the item's key first, because SEQUENCIAL_ITEM_ENTRADA
// is what the lot list and the lot total search by.
const char Upd_LoteValidade_Insert_SQL[] =
    "INSERT /*PRG #1757*/ INTO VELMO_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE, "
    "DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2) VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, "
    ":SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE, :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA, :REFERENCIA2)";
// Deletes the lot record itself and does not name lote_validade_transferencia. This matters for
// lots listed through a transfer: the id shown is that of the shared lot, not of the link between
// the lot and the item.
const char Upd_LoteValidade_Delete_SQL[] =
    "DELETE /*PRG #1757*/ FROM VELMO_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE";

// The item's distribution lines (those keyed by the item; lines stored before they were keyed,
// by its note, material and warehouse), with the descriptions of commitment, cost object, asset
// and service order. A line whose commitment is missing is listed too, so it can be removed.
const char Q_Objeto_Custo_Empenho_SQL[] =
    "SELECT /*PRG #1757*/ v.*, substr(v.desc_ordem_servico_t, 1, 255) AS desc_ordem_servico FROM ("
    "SELECT o.id_objeto_custo_item_entrada, o.sequencial_nota_entrada, o.codigo_material, o.codigo_almoxarifado, "
    "o.sequencial_item_entrada, o.codigo_empenho, o.codigo_objeto_custo, o.valor, o.id_bem, o.quantidade_combustivel, o.km_atual, "
    "o.num_os_manutencao_industrial, o.quantidade_os_manutencao, o.num_os_frotas, "
    "CASE WHEN e.codigo_empenho IS NULL THEN 'Empenho inválido' ELSE e.descricao END AS descricao_empenho, "
    "oc.descricao AS descricao_objeto_custo, b.descricao AS descricao_bem, b.codigo_bem, "
    "COALESCE(o.num_os_frotas, o.num_os_manutencao_industrial) AS num_os_servico, "
    "COALESCE(to_char(osf.data_abertura, 'DD/MM/YYYY'), osm.descricao_ordem_servico) AS desc_ordem_servico_t "
    "FROM velmo_mat.objeto_custo_item_entrada o LEFT JOIN velmo_ger.empenho e ON e.codigo_empenho = o.codigo_empenho "
    "LEFT JOIN velmo_ger.objeto_custo oc ON oc.codigo_objeto_custo = o.codigo_objeto_custo "
    "LEFT JOIN velmo_fis.bem b ON b.id_bem = o.id_bem "
    "LEFT JOIN velmo_fro.ordem_servico osf ON osf.sequencial_ordem_servico = o.num_os_frotas "
    "LEFT JOIN velmo_man.ordem_servico osm ON osm.sequencial_ordem_servico = o.num_os_manutencao_industrial "
    "WHERE o.sequencial_item_entrada = CAST(:ITEM_ENTRADA AS numeric) OR (o.sequencial_item_entrada IS NULL "
    "AND o.codigo_material = CAST(:MATERIAL AS varchar) AND o.codigo_almoxarifado = CAST(:ALMOXARIFADO AS numeric) "
    "AND o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))) v ORDER BY v.id_objeto_custo_item_entrada";

// The depreciation rate and useful life of an asset category, the two defaults behind
// taxa_depreciacao_bem and vida_util_bem on the item. Either may be null, as neither is defaulted
// here. This is the asset category in velmo_fis, not the entry category of the note, so the two
// ids must not be mixed up. The placeholder is spelled in lower case, unlike the others.
const char Q_TaxaDepreciacaoCategoria_SQL[] =
    "select /*PRG #1757*/ taxa_depreciacao, vida_util from velmo_fis.categoria "
    " where id_categoria = :id_categoria ";

// The material exit.
const char Q_ExisteMaterial_SQL[] = "SELECT /*PRG #1757*/ 1 FROM VELMO_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL";
// Returns the material's status code as stored. The lookups below show 'B' as Bloqueado and
// anything else, null included, as Desbloqueado, so a check on this value should use the same test
// to agree with what the clerk sees. An unknown code gives no row, which is not the same as an
// unblocked material.
const char Q_SituacaoMaterial_SQL[] = "SELECT /*PRG #1757*/ situacao FROM velmo_mat.material WHERE codigo_material = :CODIGO_MATERIAL";
// The note's counterpart: its supplier, or its client when it has none.
const char Q_EntidadeNota_SQL[] =
    "SELECT /*PRG #1757*/ e.id_entidade FROM velmo_ven.entidade e "
    "LEFT JOIN velmo_mat.fornecedor f ON f.id_entidade = e.id_entidade LEFT JOIN velmo_fin.cliente c ON c.id_entidade = e.id_entidade "
    "WHERE (COALESCE(CAST(:CODIGO_FORNECEDOR AS numeric), 0) <> 0 AND f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)) "
    "OR (COALESCE(CAST(:CODIGO_FORNECEDOR AS numeric), 0) = 0 AND c.codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric)) "
    "ORDER BY e.id_entidade LIMIT 1";

// The registry data an item takes from its material; the product's export and billing names of
// the note's occurrence-bulletin items of the material.
const char Q_DadosMaterial_SQL[] =
    "SELECT /*PRG #1757*/ m.descricao AS nome, m.unidade_medida AS codigo_unidade_medida, u.descricao AS desc_unidade, "
    "COALESCE(m.destaca_ipi_base_calculo_icms, 0) AS destaca_ipi_base_calculo_icms, m.codigo_classificacao_fiscal AS id_classificacao_fiscal, "
    "m.codigo_produto_anp, cf.codigo_ncm, velmo.so_numero(cf.codigo_ncm) AS ncm, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.composicao c JOIN velmo_ven.produto p ON p.sequencial_produto = c.sequencial_produto "
    "WHERE p.codigo_material = m.codigo_material) THEN 1 ELSE 0 END AS possui_composicao, "
    "(SELECT p.descricao_exportacao FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "JOIN velmo_ven.produto p ON p.sequencial_produto = bi.sequencial_produto "
    "WHERE b.sequencial_nota_entrada = CAST(:V_SEQ_NOTA_ENTRADA AS numeric) AND p.codigo_material = m.codigo_material "
    "AND EXISTS (SELECT 1 FROM velmo_ven.container_produto cp WHERE cp.sequencial_produto = p.sequencial_produto) "
    "ORDER BY bi.id_boletim_ocorrencia_dev_item LIMIT 1) AS desc_exportacao, "
    "(SELECT p.descricao_faturamento FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "JOIN velmo_ven.produto p ON p.sequencial_produto = bi.sequencial_produto "
    "WHERE b.sequencial_nota_entrada = CAST(:V_SEQ_NOTA_ENTRADA AS numeric) AND p.codigo_material = m.codigo_material "
    "ORDER BY bi.id_boletim_ocorrencia_dev_item LIMIT 1) AS descricao_faturamento, "
    "COALESCE((SELECT p.indice_mistura FROM velmo_ven.produto p WHERE p.codigo_material = m.codigo_material "
    "ORDER BY p.sequencial_produto LIMIT 1), 0) AS indice_mistura, "
    "m.codigo_almoxarifado, m.utiliza_lote_validade, m.tipo_material, COALESCE(m.aplicacao_direta, 0) AS aplicacao_direta "
    "FROM velmo_mat.material m LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "LEFT JOIN velmo_mat.unidade_medida u ON u.unidade_medida = m.unidade_medida "
    "WHERE m.codigo_material = CAST(:CODIGO_MATERIAL AS varchar)";
// Leaves the choice of purchase unit to a database function that takes the note and the material.
// With no FROM clause the SELECT gives one row even when the function returns null, so test the
// value and not the row count. The casts give the placeholders types, which PostgreSQL needs to
// pick the function when a value is bound without one.
const char Q_UnidadeCompra_SQL[] =
    "SELECT /*PRG #1757*/ velmo_mat.f_unidade_compra(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:CODIGO_MATERIAL AS varchar))";
// The material's own storage when it is one of the company's.
// A new item's storage: the material's own when it is one of the company's, else the lowest of
// its active stock records in the company's locations or in those of no company, else its own.
const char Q_AlmoxarifadoMaterial_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE((SELECT a.codigo_almoxarifado FROM velmo_mat.v_almoxarifado a "
    "WHERE a.codigo_almoxarifado = m.codigo_almoxarifado AND a.codigo_empresa = CAST(:EMPRESA AS numeric)), "
    "(SELECT min(e.codigo_almoxarifado) FROM velmo_mat.estoque e JOIN velmo_mat.v_almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado "
    "WHERE e.codigo_material = m.codigo_material AND e.ativo = 1 AND (a.codigo_empresa = CAST(:EMPRESA AS numeric) OR a.codigo_empresa IS NULL)), "
    "m.codigo_almoxarifado) FROM velmo_mat.material m "
    "WHERE m.codigo_material = CAST(:CODIGO_MATERIAL AS varchar)";
// The storage locations of the company where the material has an active stock record.
const char PesquisaAlmoxarifado_SQL[] =
    "SELECT /*PRG #1757*/ A.DESCRICAO \"Nome\", A.CODIGO_ALMOXARIFADO \"Código\" FROM VELMO_MAT.V_ALMOXARIFADO A "
    "JOIN VELMO_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO "
    "WHERE A.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) AND E.ATIVO = 1 AND E.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS varchar) "
    "ORDER BY A.CODIGO_ALMOXARIFADO";
// The storage each material of the note's physical reception was received in.
const char Q_ValidaNotaAlmoxarifado_SQL[] =
    "SELECT /*PRG #1757*/ IRP.CODIGO_ALMOXARIFADO AS ALMOXARIFADO_RECEPCAO, A.DESCRICAO AS NOME_ALMOXARIFADO, P.CODIGO_MATERIAL, "
    "RP.NOTA_ENTRADA, RP.SERIE, NE.DATA_EMISSAO FROM VELMO_VEN.RECEPCAO_PRODUTO RP "
    "JOIN VELMO_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO "
    "LEFT JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IRP.SEQUENCIAL_PRODUTO "
    "LEFT JOIN VELMO_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = IRP.CODIGO_ALMOXARIFADO "
    "LEFT JOIN VELMO_MAT.NOTA_ENTRADA NE ON NE.CODIGO_EMPRESA = RP.CODIGO_EMPRESA AND NE.NOTA_ENTRADA = RP.NOTA_ENTRADA "
    "AND NE.SERIE = RP.SERIE AND NE.CODIGO_FORNECEDOR = RP.CODIGO_FORNECEDOR "
    "WHERE RP.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric) AND RP.NOTA_ENTRADA = CAST(:NOTA_ENTRADA AS numeric) "
    "AND RP.SERIE = CAST(:SERIE AS varchar) AND RP.CODIGO_FORNECEDOR = CAST(:ENTIDADE AS numeric) "
    "ORDER BY IRP.ID_ITEM_RECEPCAO_PRODUTO";
// The factor between a purchase unit and the material's unit, worked out by a database function
// and read as fator_conversao. As with the purchase unit above, there is one row in any case and a
// missing factor would show as a null value. The caller should check for null before multiplying
// or dividing by it.
const char Q_FatorConversaoCompra_SQL[] =
    "SELECT /*PRG #1757*/ velmo_mat.f_fator_conversao_compra(CAST(:COD_MATERIAL AS varchar), CAST(:UNIDADE AS varchar)) AS fator_conversao";
// The material of a supplier's own code.
const char Q_MaterialFornecedor_SQL[] =
    "SELECT /*PRG #1757*/ M.DESCRICAO AS NOME, M.CODIGO_MATERIAL, M.UNIDADE_MEDIDA AS CODIGO_UNIDADE_MEDIDA, U.DESCRICAO AS DESC_UNIDADE, "
    "M.CODIGO_ALMOXARIFADO FROM VELMO_MAT.MATERIAL M "
    "JOIN VELMO_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL "
    "LEFT JOIN VELMO_MAT.UNIDADE_MEDIDA U ON U.UNIDADE_MEDIDA = M.UNIDADE_MEDIDA "
    "WHERE MF.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric) AND MF.CODIGO_MATERIAL_FORNECEDOR = CAST(:CODIGO AS varchar)";
// The storage-remittance note of the note's supplier for the item's material, by its number.
const char Q_NotaRemessa_SQL[] =
    "SELECT /*PRG #1757*/ NS.SEQUENCIAL_NOTA_SAIDA FROM VELMO_MAT.NOTA_SAIDA NS "
    "JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO "
    "JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE "
    "JOIN VELMO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE "
    "WHERE NS.SITUACAO = 'I' AND COALESCE(CP.REMESSA_ARMAZENAGEM, 0) = 1 AND F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "AND NS.NOTA_SAIDA = CAST(:NOTA_SAIDA AS numeric) AND EXISTS (SELECT 1 FROM VELMO_VEN.ITEM_SAIDA_PRODUTO I "
    "JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    "WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS varchar)) "
    "ORDER BY NS.DATA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA LIMIT 1";
// Reads the direct-application flag and the material type together. A null flag counts as 0, the
// type may still be null, and an unknown code gives no row. Q_DadosMaterial_SQL returns the same
// two values with the same default, so a change to the default belongs in both.
const char Q_AplicacaoDiretaMaterial_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(APLICACAO_DIRETA, 0) AS APLICACAO_DIRETA, TIPO_MATERIAL FROM VELMO_MAT.MATERIAL "
    "WHERE CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS varchar)";
// An existence test: one row means that the note has a delivered purchase order with an approved
// line for the material, and no row means it has none. An order is identified by year and number
// together, so both belong in the join; number 15 of one year is not number 15 of the next. LIMIT
// 1 stops at the first match, however many lines fit.
const char Q_ExisteOrdemCompraEntregue_SQL[] =
    "SELECT /*PRG #1757*/ 1 EXISTE FROM VELMO_MAT.V_ORDEM_COMPRA_ENTREGUE OCE "
    "JOIN VELMO_MAT.ITEM_COMPRA IC ON IC.ANO_ORDEM_COMPRA = OCE.ANO_ORDEM_COMPRA AND IC.NUMERO_ORDEM_COMPRA = OCE.NUMERO_ORDEM_COMPRA "
    "WHERE IC.APROVADO = 1 AND IC.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS varchar) "
    "AND OCE.SEQUENCIAL_NOTA_ENTRADA = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) LIMIT 1";
// Tells whether the material is fuel by the fleet parameters of the company. The parameter row is
// joined by company alone, and the WHERE clause then requires both group and family to match. A
// company without a parameter row, or with a null group or family, gives no row, so its materials
// do not count as fuel.
const char Q_MaterialFamiliaCombustivel_SQL[] =
    "SELECT /*PRG #1757*/ 1 FROM VELMO_MAT.MATERIAL M JOIN VELMO_FRO.PARAMETRO_EMPRESA P ON P.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric) "
    "WHERE M.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS varchar) AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL "
    "AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL";

// The material lookups: with the supplier's own codes (the supplier's and the materials no
// supplier names), or without; a note of occurrence bulletins lists only the bulletins' materials.
#define BOLETIM_MATERIAL                                                                                     \
    "AND (CAST(:BOLETIM AS numeric) = 0 OR EXISTS (SELECT 1 FROM velmo_ven.boletim_ocorrencia_dev_item bi " \
    "JOIN velmo_ven.produto pb ON pb.sequencial_produto = bi.sequencial_produto WHERE pb.codigo_material = m.codigo_material)) "
// The left join with the test on null keeps a material that has a code of this supplier or no
// supplier code at all; one that has codes of other suppliers alone is left out. A material with
// two codes of the supplier appears twice, once per code. The lateral subquery takes one product
// for each material, so several products do not multiply the lines. The bulletin filter is off
// when :BOLETIM is 0 and otherwise wants the material in some bulletin item, without looking at
// the note. The quoted aliases are case-sensitive.
const char PesquisaMaterialFornecedor_SQL[] =
    "SELECT /*PRG #1757*/ m.descricao AS \"Nome\", m.codigo_material AS \"Código\", mf.codigo_material_fornecedor AS \"Código Fornecedor\", "
    "p.codigo_produto AS \"Código Produto\", CASE m.situacao WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END AS \"Situação\" "
    "FROM velmo_mat.material m LEFT JOIN velmo_mat.material_fornecedor mf ON mf.codigo_material = m.codigo_material "
    "LEFT JOIN LATERAL (SELECT pr.codigo_produto FROM velmo_ven.produto pr WHERE pr.codigo_material = m.codigo_material "
    "ORDER BY pr.sequencial_produto LIMIT 1) p ON true "
    "WHERE (mf.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric) OR mf.codigo_fornecedor IS NULL) " BOLETIM_MATERIAL;
// The same list without the supplier's codes, so each material appears once. WHERE 1 = 1 is there
// because the shared filter starts with AND and needs a condition before it. The filter also
// refers to the material as m, so that alias has to stay. Bind :BOLETIM as a number: with null the
// first test is unknown, and the list shrinks to the bulletins' materials.
const char PesquisaMaterial_SQL[] =
    "SELECT /*PRG #1757*/ m.descricao AS \"Nome\", m.codigo_material AS \"Código\", p.codigo_produto AS \"Código Produto\", "
    "CASE m.situacao WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END AS \"Situação\" FROM velmo_mat.material m "
    "LEFT JOIN LATERAL (SELECT pr.codigo_produto FROM velmo_ven.produto pr WHERE pr.codigo_material = m.codigo_material "
    "ORDER BY pr.sequencial_produto LIMIT 1) p ON true WHERE 1 = 1 " BOLETIM_MATERIAL;
#undef BOLETIM_MATERIAL
// The storage-remittance notes of the note's supplier with the item's material.
const char PesquisaNotaRemessa_SQL[] =
    "SELECT /*PRG #1757*/ DISTINCT NS.NOTA_SAIDA AS \"Nota Saída\", NS.DATA_SAIDA AS \"Data Saída\" FROM VELMO_MAT.NOTA_SAIDA NS "
    "JOIN VELMO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO "
    "JOIN VELMO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE JOIN VELMO_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE "
    "JOIN VELMO_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA "
    "JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
    "WHERE NS.SITUACAO = 'I' AND COALESCE(CP.REMESSA_ARMAZENAGEM, 0) = 1 AND F.CODIGO_FORNECEDOR = CAST(:CODIGO_FORNECEDOR AS numeric) "
    "AND P.CODIGO_MATERIAL = CAST(:CODIGO_MATERIAL AS varchar) ORDER BY NS.DATA_SAIDA";

// The entries come after the arrays they name, and a new statement is added in the same way, array
// first and then its entry. A const array at namespace scope has internal linkage unless an extern
// declaration comes before it, so a statement used from another source needs one in the included
// header.
VELMO_SQL_CATALOG(NotaEntradaItem, PesquisaMaterialFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, PesquisaMaterial_SQL);
// DISTINCT is needed because the join to the note's items repeats a note once per matching line.
// It works on number and date together, so two notes that agree in both show as one. The result
// carries the number and not the key; Q_NotaRemessa_SQL turns the chosen number into
// sequencial_nota_saida and repeats the same conditions, so both must change together or the clerk
// could pick a note that is then not found.
VELMO_SQL_CATALOG(NotaEntradaItem, PesquisaNotaRemessa_SQL);
// The automatic cost discount of the note's company for a new item of the material.
const char Q_DescontoAutomaticoCusto_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE((SELECT p.substituicao_pis_cofins FROM velmo_ven.produto p JOIN velmo_mat.material m "
    "ON m.codigo_material = p.codigo_material AND m.unidade_medida = p.unidade_medida WHERE p.codigo_material = CAST(:CODIGO_MATERIAL AS varchar) "
    "ORDER BY p.sequencial_produto LIMIT 1), 0) AS substituicao_pis_cofins, COALESCE(pm.desconto_automatico_custo, 0) AS desconto_automatico_custo, "
    "pm.percentual_desconto_custo FROM velmo_mat.parametro_materiais pm WHERE pm.codigo_empresa = CAST(:EMPRESA AS numeric)";
// The IVA parameters of a material, all of them filled.
const char Q_IvaMaterial_SQL[] =
    "SELECT /*PRG #1757*/ iva_codigo_cfop, iva_rubro, iva_inciso, iva_caixa, iva_aliquota FROM velmo_mat.material "
    "WHERE codigo_material = CAST(:CODIGO_MATERIAL AS varchar) AND iva_codigo_cfop IS NOT NULL AND iva_rubro IS NOT NULL "
    "AND iva_inciso IS NOT NULL AND iva_caixa IS NOT NULL AND iva_aliquota IS NOT NULL";

// Starts from the company's parameter row, so a company without one gives no row, while a material
// without a fitting product still gives one, with substituicao_pis_cofins as 0. The product must
// have the same unit as the material, and among several the lowest sequencial_produto is used. The
// percentage is not defaulted and can be null even when the automatic discount is on.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_DescontoAutomaticoCusto_SQL);
// The parameters are all or nothing: if one of the five is null there is no row, and the caller
// cannot tell that from an unknown material. In return, a row can be used without testing its
// columns for null.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_IvaMaterial_SQL);
// The export name and the billing name both come from the first bulletin item of the note with a
// product of this material, but the export name also requires the product to be in a container.
// The two can thus come from different products, or the export name can be null while the billing
// name is filled. Without a note both are null. The mixture index does not depend on bulletins: it
// is that of the material's lowest product, or 0. The classification and unit are left joins, so a
// material lacking them still gives its row.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_DadosMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_UnidadeCompra_SQL);
// COALESCE tries three sources in order. Say the material names storage 5, which belongs to
// company 2, and the note is of company 1. The first lookup finds nothing; if active stock exists
// in storages 8 and 9 of company 1, the second gives 8; without such stock the third gives 5 after
// all. The result may therefore be a storage of another company, or null when the material names
// none.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_AlmoxarifadoMaterial_SQL);
// Narrower than the automatic choice in Q_AlmoxarifadoMaterial_SQL: a location without a company
// is left out here, as is the material's own storage when it has no active stock record. A default
// filled in by that query may therefore be absent from this list.
VELMO_SQL_CATALOG(NotaEntradaItem, PesquisaAlmoxarifado_SQL);
// Gives one row per reception line, so a material received in two storages appears twice and a
// check has to accept either. The reception is found by company, number, series and supplier;
// :ENTIDADE is compared with codigo_fornecedor, so it takes a supplier code and not an
// id_entidade. The joins to product, storage and note are left joins, which leaves the material,
// the storage name or the issue date null where there is no match.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_ValidaNotaAlmoxarifado_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_FatorConversaoCompra_SQL);
// The supplier belongs to the key, since two suppliers may use the same code for different
// materials. There is no LIMIT, so if one supplier's code is registered for several materials each
// of them comes back, in no fixed order. The storage returned is the material's own, without the
// company check that Q_AlmoxarifadoMaterial_SQL makes.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_MaterialFornecedor_SQL);
// The remittance is an outgoing note, addressed to a client, while the item's note has a supplier;
// the two meet through the shared id_entidade. A supplier whose entity is not registered as a
// client as well has no match. If several notes carry the number, the earliest by exit date is
// taken, then the one with the lowest key. EXISTS tests for the material without repeating the
// note for each line.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_NotaRemessa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_AplicacaoDiretaMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_ExisteOrdemCompraEntregue_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_MaterialFamiliaCombustivel_SQL);
// An existence test: a row holding 1 means that the code is registered, and no row means it is
// not. It ignores the status, so a blocked material passes; the status comes from the next
// statement.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_ExisteMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_SituacaoMaterial_SQL);
// A supplier code of null or 0 counts as none, and the client decides only then. With a supplier
// code given, the client is ignored even if the supplier is not found, in which case there is no
// row. Both tables are left joined because an entity may be a supplier, a client or both, and
// ORDER BY with LIMIT 1 settles it when several rows fit.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_EntidadeNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_LoteValidade_SQL);
// Repeats the two halves and the NOT EXISTS test of Q_LoteValidade_SQL. A change to which lots
// belong to an item has to be made in both, or the total no longer agrees with the lines listed.
// Each quantity is converted before the sum because the products of a material can have different
// units. An item without lots gives 0 and not null, which allows a direct comparison with the
// item's quantity.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_TotalLote_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Upd_LoteValidade_Modify_SQL);
// Takes the place of the full update for such notes. Leaving the other columns out of the SET list
// means that whatever was typed in them is not stored, so product, quantity and lot number stay as
// received.
VELMO_SQL_CATALOG(NotaEntradaItem, Upd_LoteValidade_ModifyValidade_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Upd_LoteValidade_Insert_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Upd_LoteValidade_Delete_SQL);
// The fleet order takes precedence over the industrial maintenance order: num_os_servico is the
// first of the two that is not null. The description follows the same order, with the opening date
// for a fleet order and the order's text for a maintenance one, cut to 255 characters in the outer
// SELECT. AND binds tighter than OR, so the match on note, material and warehouse applies just to
// lines without an item key. Two items with the same note, material and warehouse would both list
// those lines.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_Objeto_Custo_Empenho_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_TaxaDepreciacaoCategoria_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_DevolucaoCategoria_SQL);
// Here n1 is the given note and n2 the one that points to it through nota_complemento and
// serie_complemento. Both numbers are cast to text so that they compare whatever their column
// types. :DEVOLUCAO chooses which party column of n2 is compared with :CLI_FOR, whereas
// cod_cli_for in the result follows the category of the note found. A null :DEVOLUCAO is not equal
// to 0 and so compares the client. With several complements the one with the lowest key is taken.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_NF_Complementar_SQL);
// The same link walked the other way: n2 is now the given complement and n1 the note whose number
// and series it names. Number and series alone may fit notes of several suppliers, which is why
// the party is compared too. The aliases keep their meaning from Q_NF_Complementar_SQL, n1 for the
// original and n2 for the complement, so a change to the join condition should be made in both.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_NF_Origem_SQL);
// LIMIT 1 returns one row, the item with the lowest key, even if the material occurs several times
// in the note. ie.* brings the columns under their stored names, and the aliases add some of them
// again under the names the screen uses, such as icms for aliquota_icms. The note's own charges
// and freight get the suffix _nota, since the item has columns of the same names and would hide
// them or be hidden.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_NF_Item_SQL);
// The state of the other party depends on the supplier's cgc: if it is filled, the state comes
// from the supplier's entity, otherwise from the client. That covers a note without a supplier,
// whose left join leaves cgc null, and also a supplier registered without one. Either state can be
// null, so a comparison between uf_cliente_fornecedor and uf_empresa has to allow for that.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_CabecalhoCustoNota_SQL);
// The second step of the cost recalculation, between the header and the bulk update. The aliases
// let one calculation serve both stored rows and the screen's row, so a renamed alias breaks the
// reading of one of them. The note's totals repeat on each row for sharing out discount, charges
// and freight. Values come as stored, with nulls kept.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_ItensCustoNota_SQL);
// The five arrays are read side by side, so position n of each belongs to the same item; unnest
// pads a shorter array with null, and that null would be stored. List an item once, because
// PostgreSQL applies just one of several matches and does not say which. Columns of i on the right
// of SET are the values before the update, which is how a moved cost is noticed. A new cost of 100
// with a CIAP base of 18 gives a depreciation base of 82.00. The last condition keeps items of
// other notes untouched.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_GravaCustoItensNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_DescontoItensNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_CreditoCategoria_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_ObjetoCustoCategoria_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_UtilizaQuantidadeCaixa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_TipoMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_NumeroParcelaCiap_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_ProdutoDoMaterial_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Upd_Item_Entrada_Modify_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Upd_Item_Entrada_Insert_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Upd_Item_Entrada_Delete_SQL);
// The inner join lists units that have a conversion row for the material. The material's own unit
// is therefore missing unless it has such a row too, and a material without conversions gives an
// empty list. The factor is returned as stored and may differ between materials for the same unit.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_Unidade_SQL);
// operacao_controle_patrimonial is the one column returned without a default, because it is a code
// that goes with the asset flag and not a flag itself. A note without a category gives no row, so
// the zeros do not cover that case.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_Categoria_SQL);
// Lines keyed by the item go in any case. Lines without a key go only if the item is the sole
// candidate: with items 20 and 21 of the same note, material and warehouse, dropping 21 leaves the
// unkeyed lines, as they may belong to 20. Both deletions belong in one transaction, this one
// first, so that a failure in between does not leave an item without its lines.
VELMO_SQL_CATALOG(NotaEntradaItem, ExcluiObjetoCustoItemProvisorio_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, ExcluiItemProvisorio_SQL);

}  // namespace purchase::item

namespace purchase::item {
// The tax facts of the item's three CSTs and of its CFOP (a code without a row gives none).
const char Q_TipoTributacaoIcms_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(codigo_tipo_tributacao, 0) AS tipo_tributacao_icms, COALESCE(substituicao_tributaria, 0) AS substituicao_tributaria, "
    "COALESCE(codigo_tipo_reducao, 0) AS tipo_reducao_icms, COALESCE(diferimento, 0) AS diferimento "
    "FROM velmo_fis.situacao_tributaria WHERE codigo_situacao_tributaria = CAST(:SITUACAO_ICMS AS varchar)";
// The text to show for the ICMS situation, with its taxation type as a string. Unlike
// tipo_tributacao_icms in the query above, the type is not defaulted: a null stays null here where
// the other gives 0. The code is compared as text, so leading zeros count and "00" is not "0".
const char Q_SituacaoTributariaIcms_SQL[] =
    "SELECT /*PRG #1757*/ descricao, CAST(codigo_tipo_tributacao AS varchar) AS codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria "
    "WHERE codigo_situacao_tributaria = CAST(:SITUACAO_ICMS AS varchar)";
// The description shown beside the IPI situation code. The code is text here too, so it has to be
// passed with its leading zeros. A code that is not registered gives no row, and the caller then
// has no description to show.
const char Q_DescricaoSituacaoIpi_SQL[] =
    "SELECT /*PRG #1757*/ descricao FROM velmo_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = CAST(:SITUACAO_IPI AS varchar)";
// The taxation type of the IPI situation, with null as 0. A 0 can thus mean a registered code
// without a type, while an unknown code gives no row; a calculation that starts from 0 treats the
// two alike, but a validation should not.
const char Q_TipoTributacaoIpi_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(codigo_tipo_tributacao, 0) AS tipo_tributacao_ipi FROM velmo_fis.situacao_tributaria_ipi "
    "WHERE codigo_situacao_ipi = CAST(:SITUACAO_IPI AS varchar)";
// PIS and COFINS share one situation table, so the same statement serves both: run it once with
// the item's PIS code and once with its COFINS code, as the two may differ. Along with the
// taxation type it returns incide_custo_medio, whether the tax counts in the average cost, with
// null as 0.
const char Q_TipoTributacaoPisCofins_SQL[] =
    "SELECT /*PRG #1757*/ COALESCE(codigo_tipo_tributacao, 0) AS codigo_tipo_tributacao, COALESCE(incide_custo_medio, 0) AS incide_custo_medio "
    "FROM velmo_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = CAST(:SITUACAO_PIS_COFINS AS varchar)";
// An operation code can have several rows, and those with operacao 'E' come first; another
// operation is used when there is no 'E' row. Within the same rank the lowest tipo_natureza wins.
// From the rows S/1, E/3 and E/2 the result is E/2: the CASE puts both E rows ahead of S, and 2
// sorts before 3. The name returned is that of the same row.
const char Q_TipoNaturezaCfop_SQL[] =
    "SELECT /*PRG #1757*/ tipo_natureza, nome FROM velmo_mat.natureza_operacao WHERE codigo_natureza_operacao = CAST(:CFOP AS numeric) "
    "ORDER BY CASE WHEN operacao = 'E' THEN 0 ELSE 1 END, tipo_natureza LIMIT 1";
// The four values of the ICMS situation are defaulted to 0 one by one, so a row can be used in
// calculations without null tests. The absence of a row still has to be checked first, since it
// means that the code is not registered and not that the item is untaxed.
VELMO_SQL_CATALOG(NotaEntradaItem, Q_TipoTributacaoIcms_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_TipoTributacaoIpi_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_TipoTributacaoPisCofins_SQL);
VELMO_SQL_CATALOG(NotaEntradaItem, Q_TipoNaturezaCfop_SQL);
}  // namespace purchase::item
