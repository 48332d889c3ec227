/*
 * Holds the SQL that reads one CT-e and shapes it into TX2 fields, together with the update that
 * stores the finished text. The queries are bound by :id_cte, except the components of a
 * complement, which take :id_cte_complemento from the last column of the complement query. The
 * main query and the ICMS check are joined from the same base and column lists, so both render
 * those tags identically. Many of the group queries filter on type, service or layout themselves,
 * so a group that does not apply comes back with no rows. Queries that can return several rows
 * sort by row key, which keeps the order of the text stable.
 */
#pragma once
// The datasets of the CT-e TX2 writer. Each column alias is a TX2 name of the kit's CT-e layout:
// the published tag, an underscore and the layout's field number; the database reports it in
// upper case. Values are rendered here as the layout wants them (point decimals, "YYYY-MM-DD"),
// and the last column of every dataset is its row key, which writes no line.
#include "platform/db/SqlConcat.h"

namespace edoc {

// The CT-e and its company's parameters, the rows both the tags and the check read.
inline constexpr char kTagsCTeBase[] = R"SQL(
WITH b AS (
  SELECT v.*, COALESCE(p.identificacao_ambiente_nfe, 2) AS tp_amb, COALESCE(p.envia_hash_resp_tecnico, 0) AS envia_hash,
         p.id_csrt_resp_tecnico, p.cnpj_resp_tecnico, p.nome_resp_tecnico, p.email_resp_tecnico, p.fone_resp_tecnico,
         CASE v.tomador_papel WHEN 0 THEN v.rem_ie WHEN 1 THEN v.exp_ie WHEN 2 THEN v.rec_ie WHEN 3 THEN v.des_ie ELSE v.tom_ie END AS pag_ie,
         COALESCE(NULLIF(trim(CASE v.tomador_papel WHEN 0 THEN v.rem_ie WHEN 1 THEN v.exp_ie WHEN 2 THEN v.rec_ie
                                                   WHEN 3 THEN v.des_ie ELSE v.tom_ie END), ''), 'ISENTO') <> 'ISENTO' AS pag_contribuinte,
         CASE WHEN v.emit_crt = 1 THEN 'SN'
              WHEN v.cst_icms IN ('00', '20', '60') THEN v.cst_icms
              WHEN v.cst_icms IN ('40', '41', '51') THEN '45'
              WHEN v.cst_icms = '90' AND v.inicio_uf = v.emit_uf THEN '90'
              WHEN v.cst_icms = '90' THEN 'OU' END AS grupo_icms
    FROM velmo_fis.v_cte v
    LEFT JOIN velmo_nfe.parametros p ON p.codigo_empresa = v.codigo_empresa
   WHERE v.id_cte = :id_cte
)
)SQL";
// The ICMS columns of the normal (00), reduced-base (20) and retained (60) groups, as both the
// tags and the check before a send write them.
inline constexpr char kColunasICMS00e20[] = R"SQL(
       CASE WHEN grupo_icms = '00' THEN '00' END AS cst_609,
       CASE WHEN grupo_icms = '00' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBC_610,
       CASE WHEN grupo_icms = '00' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMS_611,
       CASE WHEN grupo_icms = '00' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMS_612,
       CASE WHEN grupo_icms = '20' THEN '20' END AS cst_613,
       CASE WHEN grupo_icms = '20' THEN CAST(CAST(COALESCE(reducao_base_icms, 0) AS numeric(15,2)) AS varchar) END AS pRedBC_614,
       CASE WHEN grupo_icms = '20' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBC_615,
       CASE WHEN grupo_icms = '20' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMS_616,
       CASE WHEN grupo_icms = '20' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMS_617)SQL";
// The list is kept apart from the 00 and 20 columns because the main query places the relief,
// benefit and '45' columns between the two. It neither starts nor ends with a comma, so whoever
// joins it must supply the separators. Here the value comes before the rate, the reverse of the 00
// and 20 lists. With grupo_icms '60', base 1000, rate 12 and value 120 the columns give '60',
// '1000.00', '120.00' and '12.00'; for any other group all four are NULL.
inline constexpr char kColunasICMS60[] = R"SQL(
       CASE WHEN grupo_icms = '60' THEN '60' END AS cst_619,
       CASE WHEN grupo_icms = '60' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBCSTRet_620,
       CASE WHEN grupo_icms = '60' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMSSTRet_621,
       CASE WHEN grupo_icms = '60' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMSSTRet_622)SQL";

// The main block: one row of the CT-e with its company's e-document parameters, in three
// branches by the CT-e's modal layout (older, "3.00", "4.00"). The ICMS relief and benefit go
// only to 4.00: the published 3.00 layout has no such fields.
inline constexpr auto kTagsCTe = platform::db::ConcatSql(kTagsCTeBase, R"SQL(SELECT
       '2.00' AS versao_2,
       'CTe' || COALESCE(chave_acesso, '') AS id_3,
       substr(chave_acesso, 1, 2) AS cUF_5,
       substr(chave_acesso, 36, 8) AS cCT_6,
       CAST(cfop AS varchar) AS CFOP_7,
       natureza_operacao AS natOp_8,
       CAST(forma_pagamento AS varchar) AS forpag_9,
       '57' AS mod_10,
       CAST(CAST(COALESCE(NULLIF(serie, ''), '1') AS integer) AS varchar) AS serie_11,
       CAST(numero_documento AS varchar) AS nCT_12,
       to_char(data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') AS dhEmi_13,
       '1' AS tpImp_14,
       CAST(forma_emissao AS varchar) AS tpEmis_15,
       right(chave_acesso, 1) AS cDV_16,
       CAST(tp_amb AS varchar) AS tpAmb_17,
       CAST(tipo_cte AS varchar) AS tpCTE_18,
       CAST(NULL AS varchar) AS chCTE_1414,
       '0' AS procEmi_19,
       'VELMO 1.0' AS verProc_20,
       chave_cte_referenciado AS RefCTE_21,
       CAST(envio_ibge AS varchar) AS cMunEnv_672,
       envio_municipio AS xMunEnv_673,
       envio_uf AS UFEnv_674,
       '01' AS modal_25,
       CAST(tipo_servico AS varchar) AS tpServ_26,
       CAST(inicio_ibge AS varchar) AS cMunIni_27,
       inicio_municipio AS xMunIni_28,
       inicio_uf AS UFini_29,
       CAST(fim_ibge AS varchar) AS cMunFim_30,
       fim_municipio AS xMunFim_31,
       fim_uf AS UFFim_32,
       CAST(retira AS varchar) AS retira_33,
       CAST(NULL AS varchar) AS indIEToma_1406,
       CASE WHEN tomador_papel BETWEEN 0 AND 3 THEN CAST(tomador_papel AS varchar) END AS toma_36,
       CASE WHEN tomador_papel = 4 THEN '4' END AS toma_38,
       CASE WHEN tomador_papel = 4 THEN CASE WHEN length(tom_doc) = 14 THEN tom_doc END END AS cnpj_39,
       CASE WHEN tomador_papel = 4 THEN CASE WHEN length(tom_doc) = 11 THEN tom_doc END END AS cpf_40,
       CASE WHEN tomador_papel = 4 THEN NULLIF(trim(tom_ie), '') END AS IE_41,
       CASE WHEN tomador_papel = 4 THEN tom_nome END AS xNome_42,
       CASE WHEN tomador_papel = 4 THEN tom_fantasia END AS xFant_43,
       CASE WHEN tomador_papel = 4 THEN NULLIF(regexp_replace(tom_fone, '[^0-9]', '', 'g'), '') END AS fone_44,
       CASE WHEN tomador_papel = 4 THEN tom_endereco END AS xlgr_46,
       CASE WHEN tomador_papel = 4 THEN COALESCE(NULLIF(trim(tom_numero), ''), 'S/N') END AS nro_47,
       CAST(NULL AS varchar) AS xcpl_48,
       CASE WHEN tomador_papel = 4 THEN tom_bairro END AS xBairro_49,
       CASE WHEN tomador_papel = 4 THEN CAST(tom_ibge AS varchar) END AS cMun_50,
       CASE WHEN tomador_papel = 4 THEN tom_municipio END AS xMun_51,
       CASE WHEN tomador_papel = 4 THEN NULLIF(regexp_replace(tom_cep, '[^0-9]', '', 'g'), '') END AS cep_52,
       CASE WHEN tomador_papel = 4 THEN tom_uf END AS uf_53,
       CASE WHEN tomador_papel = 4 THEN '1058' END AS cPais_54,
       CASE WHEN tomador_papel = 4 THEN 'BRASIL' END AS xPais_55,
       CASE WHEN tomador_papel = 4 THEN tom_email END AS Email_601,
       CASE WHEN forma_emissao <> 1 THEN to_char(contingencia_data, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso END AS dhCont_602,
       CASE WHEN forma_emissao <> 1 THEN contingencia_justificativa END AS xJust_603,
       observacao AS xObs_87,
       NULLIF(regexp_replace(emit_doc, '[^0-9]', '', 'g'), '') AS cnpj_95,
       NULLIF(regexp_replace(emit_ie, '[^0-9]', '', 'g'), '') AS ie_96,
       CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE emit_nome END AS xNome_97,
       emit_fantasia AS xFant_98,
       emit_endereco AS xLgr_100,
       COALESCE(NULLIF(trim(emit_numero), ''), 'S/N') AS nro_101,
       CAST(NULL AS varchar) AS xCpl_102,
       emit_bairro AS xBairro_103,
       CAST(emit_ibge AS varchar) AS cMun_104,
       emit_municipio AS xMun_105,
       NULLIF(regexp_replace(emit_cep, '[^0-9]', '', 'g'), '') AS cep_106,
       emit_uf AS uf_107,
       NULLIF(regexp_replace(emit_fone, '[^0-9]', '', 'g'), '') AS fone_110,
       CAST(NULL AS varchar) AS CRT_1573,
       CASE WHEN length(rem_doc) = 14 THEN rem_doc END AS cnpj_112,
       CASE WHEN length(rem_doc) = 11 THEN rem_doc END AS cpf_113,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(trim(rem_ie), '') END AS ie_114,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE rem_nome END END AS xNome_115,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_fantasia END AS xFant_116,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rem_fone, '[^0-9]', '', 'g'), '') END AS fone_117,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_endereco END AS xLgr_119,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(rem_numero), ''), 'S/N') END AS nro_120,
       CAST(NULL AS varchar) AS xCpl_121,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_bairro END AS xBairro_122,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN CAST(rem_ibge AS varchar) END AS cMun_123,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_municipio END AS xMun_124,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rem_cep, '[^0-9]', '', 'g'), '') END AS cep_125,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_uf END AS uf_126,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN '1058' END AS cPais_127,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_128,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_email END AS email_604,
       CASE WHEN length(exp_doc) = 14 THEN exp_doc END AS cnpj_165,
       CASE WHEN length(exp_doc) = 11 THEN exp_doc END AS cpf_166,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(trim(exp_ie), '') END AS ie_167,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE exp_nome END END AS xNome_168,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(exp_fone, '[^0-9]', '', 'g'), '') END AS fone_169,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_endereco END AS xLgr_171,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(exp_numero), ''), 'S/N') END AS nro_172,
       CAST(NULL AS varchar) AS xCpl_173,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_bairro END AS xBairro_174,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN CAST(exp_ibge AS varchar) END AS cMun_175,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_municipio END AS xMun_176,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(exp_cep, '[^0-9]', '', 'g'), '') END AS CEP_177,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_uf END AS UF_178,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN '1058' END AS cpais_179,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_180,
       CASE WHEN length(rec_doc) = 14 THEN rec_doc END AS cnpj_182,
       CASE WHEN length(rec_doc) = 11 THEN rec_doc END AS cpf_183,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(trim(rec_ie), '') END AS ie_184,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE rec_nome END END AS xNome_185,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rec_fone, '[^0-9]', '', 'g'), '') END AS fone_186,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_endereco END AS xLgr_188,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(rec_numero), ''), 'S/N') END AS nro_189,
       CAST(NULL AS varchar) AS xCpl_190,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_bairro END AS xBairro_191,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN CAST(rec_ibge AS varchar) END AS cMun_192,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_municipio END AS xMun_193,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rec_cep, '[^0-9]', '', 'g'), '') END AS CEP_194,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_uf END AS UF_195,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN '1058' END AS cpais_196,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_197,
       CASE WHEN length(des_doc) = 14 THEN des_doc END AS cnpj_199,
       CASE WHEN length(des_doc) = 11 THEN des_doc END AS cpf_200,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(trim(des_ie), '') END AS ie_201,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE des_nome END END AS xNome_202,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(des_fone, '[^0-9]', '', 'g'), '') END AS fone_203,
       CAST(NULL AS varchar) AS isuf_204,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_endereco END AS xLgr_206,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(des_numero), ''), 'S/N') END AS nro_207,
       CAST(NULL AS varchar) AS xCpl_208,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_bairro END AS xBairro_209,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN CAST(des_ibge AS varchar) END AS cMun_210,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_municipio END AS xMun_211,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(des_cep, '[^0-9]', '', 'g'), '') END AS cep_212,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_uf END AS uf_213,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN '1058' END AS cPais_214,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_215,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_email END AS email_608,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN ret_doc END AS cnpj_217,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN ret_nome END AS xNome_219,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN ret_endereco END AS xLgr_220,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN ret_numero END AS nro_221,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN ret_bairro END AS xBairro_223,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN CAST(ret_ibge AS varchar) END AS cMun_224,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN ret_municipio END AS xMun_225,
       CASE WHEN retirada_id_entidade IS NOT NULL THEN ret_uf END AS uf_226,
       CAST(CAST(COALESCE(valor_prestacao_servico_total, 0) AS numeric(15,2)) AS varchar) AS vTPrest_228,
       CAST(CAST(COALESCE(valor_receber, valor_prestacao_servico_total, 0) AS numeric(15,2)) AS varchar) AS vRec_229,
)SQL", kColunasICMS00e20, R"SQL(,
       CAST(NULL AS varchar) AS vICMSDeson_522,
       CAST(NULL AS varchar) AS cBenef_523,
       CASE WHEN grupo_icms = '45' THEN cst_icms END AS cst_618,
       CAST(NULL AS varchar) AS vICMSDeson_524,
       CAST(NULL AS varchar) AS cBenef_525,
)SQL", kColunasICMS60, R"SQL(,
       CAST(NULL AS varchar) AS vICMSDeson_526,
       CAST(NULL AS varchar) AS cBenef_527,
       CASE WHEN grupo_icms = '90' THEN '90' END AS cst_624,
       CASE WHEN grupo_icms = '90' AND reducao_base_icms > 0 THEN CAST(CAST(reducao_base_icms AS numeric(15,2)) AS varchar) END AS pRedBC_625,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBC_626,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMS_627,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMS_628,
       CAST(NULL AS varchar) AS vICMSDeson_528,
       CAST(NULL AS varchar) AS cBenef_529,
       CASE WHEN grupo_icms = 'OU' THEN '90' END AS cst_630,
       CASE WHEN grupo_icms = 'OU' AND reducao_base_icms > 0 THEN CAST(CAST(reducao_base_icms AS numeric(15,2)) AS varchar) END AS pRedBCOutraUF_631,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBCOutraUF_632,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMSOutraUF_633,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMSOutraUF_634,
       CAST(NULL AS varchar) AS vICMSDeson_530,
       CAST(NULL AS varchar) AS cBenef_531,
       CASE WHEN grupo_icms = 'SN' THEN '1' END AS indSN_635,
       informacao_fisco AS infAdFisco_267,
       CASE WHEN tipo_cte <> 1 THEN CAST(CAST(COALESCE(valor_total_carga, 0) AS numeric(15,2)) AS varchar) END AS vCarga_671,
       CASE WHEN tipo_cte <> 1 THEN produto_predominante END AS proPred_271,
       CASE WHEN tipo_cte <> 1 THEN versao_modal END AS versaoModal_636,
       CAST(NULL AS varchar) AS nfat_637,
       CAST(NULL AS varchar) AS vOrig_638,
       CAST(NULL AS varchar) AS vDesc_639,
       CAST(NULL AS varchar) AS vLiq_640,
       CASE WHEN tipo_cte = 3 THEN chave_cte_substituido END AS chcte_452,
       CAST(NULL AS varchar) AS indAlteraToma_1412,
       CAST(NULL AS varchar) AS refNFe_454,
       CASE WHEN tipo_cte = 3 AND pag_contribuinte THEN chave_cte_referenciado END AS refCTe_463,
       CAST(NULL AS varchar) AS cnpj_456,
       CAST(NULL AS varchar) AS mod_457,
       CAST(NULL AS varchar) AS serie_458,
       CAST(NULL AS varchar) AS nro_460,
       CAST(NULL AS varchar) AS valor_461,
       CAST(NULL AS varchar) AS dEmi_462,
       CASE WHEN tipo_cte = 3 AND NOT pag_contribuinte THEN chave_cte_anulacao END AS refCTeAnu_465,
       CASE WHEN tipo_cte = 2 THEN chave_cte_anulacao END AS chCTe_509,
       CASE WHEN tipo_cte = 2 THEN to_char(data_emissao_anulacao, 'YYYY-MM-DD') END AS dEmi_510,
       CASE WHEN tipo_cte <> 1 THEN rntrc END AS rntrc_305,
       CASE WHEN tipo_cte IN (0, 3) THEN to_char(data_prevista_entrega, 'YYYY-MM-DD') END AS dPrev_306,
       CASE WHEN tipo_cte IN (0, 3) THEN CAST(lotacao AS varchar) END AS lota_307,
       ciot AS CIOT_1001,
       CAST(NULL AS varchar) AS xNome_354,
       CAST(NULL AS varchar) AS cpf_355,
       chave_cte_complementado AS chave_467,
       CAST(NULL AS varchar) AS vBCUFFim_676,
       CAST(NULL AS varchar) AS pICMSUFFim_677,
       CAST(NULL AS varchar) AS pICMSInter_678,
       CAST(NULL AS varchar) AS pICMSInterPart_679,
       CAST(NULL AS varchar) AS vICMSUFFim_680,
       CAST(NULL AS varchar) AS vICMSUFIni_681,
       CAST(NULL AS varchar) AS pFCPUFFim_682,
       CAST(NULL AS varchar) AS vFCPUFFim_683,
       NULLIF(regexp_replace(cnpj_resp_tecnico, '[^0-9]', '', 'g'), '') AS CNPJ_471,
       nome_resp_tecnico AS xContato_472,
       email_resp_tecnico AS email_473,
       NULLIF(regexp_replace(fone_resp_tecnico, '[^0-9]', '', 'g'), '') AS fone_474,
       CASE WHEN envia_hash = 1 AND id_csrt_resp_tecnico IS NOT NULL AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL THEN lpad(CAST(id_csrt_resp_tecnico AS varchar), 3, '0') END AS idCSRT_475,
       CASE WHEN envia_hash = 1 AND id_csrt_resp_tecnico IS NOT NULL AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL THEN CAST(:hashCSRT AS varchar) END AS hashCSRT_476,
       id_cte AS ID_CTE
  FROM b WHERE COALESCE(versao_modal, '') NOT IN ('3.00', '4.00')
UNION ALL
SELECT
       versao_modal AS versao_2,
       'CTe' || COALESCE(chave_acesso, '') AS id_3,
       substr(chave_acesso, 1, 2) AS cUF_5,
       substr(chave_acesso, 36, 8) AS cCT_6,
       CAST(cfop AS varchar) AS CFOP_7,
       natureza_operacao AS natOp_8,
       CAST(NULL AS varchar) AS forpag_9,
       '57' AS mod_10,
       CAST(CAST(COALESCE(NULLIF(serie, ''), '1') AS integer) AS varchar) AS serie_11,
       CAST(numero_documento AS varchar) AS nCT_12,
       to_char(data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso AS dhEmi_13,
       '1' AS tpImp_14,
       CAST(forma_emissao AS varchar) AS tpEmis_15,
       right(chave_acesso, 1) AS cDV_16,
       CAST(tp_amb AS varchar) AS tpAmb_17,
       CAST(tipo_cte AS varchar) AS tpCTE_18,
       CASE WHEN tipo_cte = 1 THEN NULLIF(chave_cte_complementado, '') END AS chCTE_1414,
       '0' AS procEmi_19,
       'VELMO 1.0' AS verProc_20,
       CAST(NULL AS varchar) AS RefCTE_21,
       CAST(envio_ibge AS varchar) AS cMunEnv_672,
       envio_municipio AS xMunEnv_673,
       envio_uf AS UFEnv_674,
       '01' AS modal_25,
       CAST(tipo_servico AS varchar) AS tpServ_26,
       CAST(inicio_ibge AS varchar) AS cMunIni_27,
       inicio_municipio AS xMunIni_28,
       inicio_uf AS UFini_29,
       CAST(fim_ibge AS varchar) AS cMunFim_30,
       fim_municipio AS xMunFim_31,
       fim_uf AS UFFim_32,
       CAST(retira AS varchar) AS retira_33,
       CASE WHEN NULLIF(trim(pag_ie), '') IS NULL THEN '9' WHEN upper(trim(pag_ie)) = 'ISENTO' THEN '2' ELSE '1' END AS indIEToma_1406,
       CASE WHEN tomador_papel BETWEEN 0 AND 3 THEN CAST(tomador_papel AS varchar) END AS toma_36,
       CASE WHEN tomador_papel = 4 THEN '4' END AS toma_38,
       CASE WHEN tomador_papel = 4 THEN CASE WHEN length(tom_doc) = 14 THEN tom_doc END END AS cnpj_39,
       CASE WHEN tomador_papel = 4 THEN CASE WHEN length(tom_doc) = 11 THEN tom_doc END END AS cpf_40,
       CASE WHEN tomador_papel = 4 THEN NULLIF(trim(tom_ie), '') END AS IE_41,
       CASE WHEN tomador_papel = 4 THEN tom_nome END AS xNome_42,
       CASE WHEN tomador_papel = 4 THEN tom_fantasia END AS xFant_43,
       CASE WHEN tomador_papel = 4 THEN NULLIF(regexp_replace(tom_fone, '[^0-9]', '', 'g'), '') END AS fone_44,
       CASE WHEN tomador_papel = 4 THEN tom_endereco END AS xlgr_46,
       CASE WHEN tomador_papel = 4 THEN COALESCE(NULLIF(trim(tom_numero), ''), 'S/N') END AS nro_47,
       CAST(NULL AS varchar) AS xcpl_48,
       CASE WHEN tomador_papel = 4 THEN tom_bairro END AS xBairro_49,
       CASE WHEN tomador_papel = 4 THEN CAST(tom_ibge AS varchar) END AS cMun_50,
       CASE WHEN tomador_papel = 4 THEN tom_municipio END AS xMun_51,
       CASE WHEN tomador_papel = 4 THEN NULLIF(regexp_replace(tom_cep, '[^0-9]', '', 'g'), '') END AS cep_52,
       CASE WHEN tomador_papel = 4 THEN tom_uf END AS uf_53,
       CASE WHEN tomador_papel = 4 THEN '1058' END AS cPais_54,
       CASE WHEN tomador_papel = 4 THEN 'BRASIL' END AS xPais_55,
       CASE WHEN tomador_papel = 4 THEN tom_email END AS Email_601,
       CASE WHEN forma_emissao <> 1 THEN to_char(contingencia_data, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso END AS dhCont_602,
       CASE WHEN forma_emissao <> 1 THEN contingencia_justificativa END AS xJust_603,
       observacao AS xObs_87,
       NULLIF(regexp_replace(emit_doc, '[^0-9]', '', 'g'), '') AS cnpj_95,
       NULLIF(regexp_replace(emit_ie, '[^0-9]', '', 'g'), '') AS ie_96,
       CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE emit_nome END AS xNome_97,
       emit_fantasia AS xFant_98,
       emit_endereco AS xLgr_100,
       COALESCE(NULLIF(trim(emit_numero), ''), 'S/N') AS nro_101,
       CAST(NULL AS varchar) AS xCpl_102,
       emit_bairro AS xBairro_103,
       CAST(emit_ibge AS varchar) AS cMun_104,
       emit_municipio AS xMun_105,
       NULLIF(regexp_replace(emit_cep, '[^0-9]', '', 'g'), '') AS cep_106,
       emit_uf AS uf_107,
       NULLIF(regexp_replace(emit_fone, '[^0-9]', '', 'g'), '') AS fone_110,
       CAST(NULL AS varchar) AS CRT_1573,
       CASE WHEN length(rem_doc) = 14 THEN rem_doc END AS cnpj_112,
       CASE WHEN length(rem_doc) = 11 THEN rem_doc END AS cpf_113,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(trim(rem_ie), '') END AS ie_114,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE rem_nome END END AS xNome_115,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_fantasia END AS xFant_116,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rem_fone, '[^0-9]', '', 'g'), '') END AS fone_117,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_endereco END AS xLgr_119,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(rem_numero), ''), 'S/N') END AS nro_120,
       CAST(NULL AS varchar) AS xCpl_121,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_bairro END AS xBairro_122,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN CAST(rem_ibge AS varchar) END AS cMun_123,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_municipio END AS xMun_124,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rem_cep, '[^0-9]', '', 'g'), '') END AS cep_125,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_uf END AS uf_126,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN '1058' END AS cPais_127,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_128,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_email END AS email_604,
       CASE WHEN length(exp_doc) = 14 THEN exp_doc END AS cnpj_165,
       CASE WHEN length(exp_doc) = 11 THEN exp_doc END AS cpf_166,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(trim(exp_ie), '') END AS ie_167,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE exp_nome END END AS xNome_168,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(exp_fone, '[^0-9]', '', 'g'), '') END AS fone_169,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_endereco END AS xLgr_171,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(exp_numero), ''), 'S/N') END AS nro_172,
       CAST(NULL AS varchar) AS xCpl_173,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_bairro END AS xBairro_174,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN CAST(exp_ibge AS varchar) END AS cMun_175,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_municipio END AS xMun_176,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(exp_cep, '[^0-9]', '', 'g'), '') END AS CEP_177,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_uf END AS UF_178,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN '1058' END AS cpais_179,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_180,
       CASE WHEN length(rec_doc) = 14 THEN rec_doc END AS cnpj_182,
       CASE WHEN length(rec_doc) = 11 THEN rec_doc END AS cpf_183,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(trim(rec_ie), '') END AS ie_184,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE rec_nome END END AS xNome_185,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rec_fone, '[^0-9]', '', 'g'), '') END AS fone_186,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_endereco END AS xLgr_188,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(rec_numero), ''), 'S/N') END AS nro_189,
       CAST(NULL AS varchar) AS xCpl_190,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_bairro END AS xBairro_191,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN CAST(rec_ibge AS varchar) END AS cMun_192,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_municipio END AS xMun_193,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rec_cep, '[^0-9]', '', 'g'), '') END AS CEP_194,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_uf END AS UF_195,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN '1058' END AS cpais_196,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_197,
       CASE WHEN length(des_doc) = 14 THEN des_doc END AS cnpj_199,
       CASE WHEN length(des_doc) = 11 THEN des_doc END AS cpf_200,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(trim(des_ie), '') END AS ie_201,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN CASE WHEN tp_amb <> 1 THEN 'CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE des_nome END END AS xNome_202,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(des_fone, '[^0-9]', '', 'g'), '') END AS fone_203,
       CAST(NULL AS varchar) AS isuf_204,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_endereco END AS xLgr_206,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(des_numero), ''), 'S/N') END AS nro_207,
       CAST(NULL AS varchar) AS xCpl_208,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_bairro END AS xBairro_209,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN CAST(des_ibge AS varchar) END AS cMun_210,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_municipio END AS xMun_211,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(des_cep, '[^0-9]', '', 'g'), '') END AS cep_212,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_uf END AS uf_213,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN '1058' END AS cPais_214,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_215,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_email END AS email_608,
       CAST(NULL AS varchar) AS cnpj_217,
       CAST(NULL AS varchar) AS xNome_219,
       CAST(NULL AS varchar) AS xLgr_220,
       CAST(NULL AS varchar) AS nro_221,
       CAST(NULL AS varchar) AS xBairro_223,
       CAST(NULL AS varchar) AS cMun_224,
       CAST(NULL AS varchar) AS xMun_225,
       CAST(NULL AS varchar) AS uf_226,
       CAST(CAST(COALESCE(valor_prestacao_servico_total, 0) AS numeric(15,2)) AS varchar) AS vTPrest_228,
       CAST(CAST(COALESCE(valor_receber, valor_prestacao_servico_total, 0) AS numeric(15,2)) AS varchar) AS vRec_229,
)SQL", kColunasICMS00e20, R"SQL(,
       CAST(NULL AS varchar) AS vICMSDeson_522,
       CAST(NULL AS varchar) AS cBenef_523,
       CASE WHEN grupo_icms = '45' THEN cst_icms END AS cst_618,
       CAST(NULL AS varchar) AS vICMSDeson_524,
       CAST(NULL AS varchar) AS cBenef_525,
)SQL", kColunasICMS60, R"SQL(,
       CAST(NULL AS varchar) AS vICMSDeson_526,
       CAST(NULL AS varchar) AS cBenef_527,
       CASE WHEN grupo_icms = '90' THEN '90' END AS cst_624,
       CASE WHEN grupo_icms = '90' AND reducao_base_icms > 0 THEN CAST(CAST(reducao_base_icms AS numeric(15,2)) AS varchar) END AS pRedBC_625,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBC_626,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMS_627,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMS_628,
       CAST(NULL AS varchar) AS vICMSDeson_528,
       CAST(NULL AS varchar) AS cBenef_529,
       CASE WHEN grupo_icms = 'OU' THEN '90' END AS cst_630,
       CASE WHEN grupo_icms = 'OU' AND reducao_base_icms > 0 THEN CAST(CAST(reducao_base_icms AS numeric(15,2)) AS varchar) END AS pRedBCOutraUF_631,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBCOutraUF_632,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMSOutraUF_633,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMSOutraUF_634,
       CAST(NULL AS varchar) AS vICMSDeson_530,
       CAST(NULL AS varchar) AS cBenef_531,
       CASE WHEN grupo_icms = 'SN' THEN '1' END AS indSN_635,
       informacao_fisco AS infAdFisco_267,
       CASE WHEN tipo_cte <> 1 THEN CAST(CAST(COALESCE(valor_total_carga, 0) AS numeric(15,2)) AS varchar) END AS vCarga_671,
       CASE WHEN tipo_cte <> 1 THEN produto_predominante END AS proPred_271,
       CASE WHEN tipo_cte <> 1 THEN versao_modal END AS versaoModal_636,
       CAST(NULL AS varchar) AS nfat_637,
       CAST(NULL AS varchar) AS vOrig_638,
       CAST(NULL AS varchar) AS vDesc_639,
       CAST(NULL AS varchar) AS vLiq_640,
       CASE WHEN tipo_cte = 3 THEN chave_cte_substituido END AS chcte_452,
       CAST(NULL AS varchar) AS indAlteraToma_1412,
       CAST(NULL AS varchar) AS refNFe_454,
       CASE WHEN tipo_cte = 3 AND pag_contribuinte THEN chave_cte_referenciado END AS refCTe_463,
       CAST(NULL AS varchar) AS cnpj_456,
       CAST(NULL AS varchar) AS mod_457,
       CAST(NULL AS varchar) AS serie_458,
       CAST(NULL AS varchar) AS nro_460,
       CAST(NULL AS varchar) AS valor_461,
       CAST(NULL AS varchar) AS dEmi_462,
       CAST(NULL AS varchar) AS refCTeAnu_465,
       CASE WHEN tipo_cte = 2 THEN chave_cte_anulacao END AS chCTe_509,
       CASE WHEN tipo_cte = 2 THEN to_char(data_emissao_anulacao, 'YYYY-MM-DD') END AS dEmi_510,
       CASE WHEN tipo_cte <> 1 THEN rntrc END AS rntrc_305,
       CAST(NULL AS varchar) AS dPrev_306,
       CAST(NULL AS varchar) AS lota_307,
       CAST(NULL AS varchar) AS CIOT_1001,
       CAST(NULL AS varchar) AS xNome_354,
       CAST(NULL AS varchar) AS cpf_355,
       CAST(NULL AS varchar) AS chave_467,
       CAST(NULL AS varchar) AS vBCUFFim_676,
       CAST(NULL AS varchar) AS pICMSUFFim_677,
       CAST(NULL AS varchar) AS pICMSInter_678,
       CAST(NULL AS varchar) AS pICMSInterPart_679,
       CAST(NULL AS varchar) AS vICMSUFFim_680,
       CAST(NULL AS varchar) AS vICMSUFIni_681,
       CAST(NULL AS varchar) AS pFCPUFFim_682,
       CAST(NULL AS varchar) AS vFCPUFFim_683,
       NULLIF(regexp_replace(cnpj_resp_tecnico, '[^0-9]', '', 'g'), '') AS CNPJ_471,
       nome_resp_tecnico AS xContato_472,
       email_resp_tecnico AS email_473,
       NULLIF(regexp_replace(fone_resp_tecnico, '[^0-9]', '', 'g'), '') AS fone_474,
       CASE WHEN envia_hash = 1 AND id_csrt_resp_tecnico IS NOT NULL AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL THEN lpad(CAST(id_csrt_resp_tecnico AS varchar), 3, '0') END AS idCSRT_475,
       CASE WHEN envia_hash = 1 AND id_csrt_resp_tecnico IS NOT NULL AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL THEN CAST(:hashCSRT AS varchar) END AS hashCSRT_476,
       id_cte AS ID_CTE
  FROM b WHERE versao_modal = '3.00'
UNION ALL
SELECT
       versao_modal AS versao_2,
       'CTe' || COALESCE(chave_acesso, '') AS id_3,
       substr(chave_acesso, 1, 2) AS cUF_5,
       substr(chave_acesso, 36, 8) AS cCT_6,
       CAST(cfop AS varchar) AS CFOP_7,
       natureza_operacao AS natOp_8,
       CAST(NULL AS varchar) AS forpag_9,
       '57' AS mod_10,
       CAST(CAST(COALESCE(NULLIF(serie, ''), '1') AS integer) AS varchar) AS serie_11,
       CAST(numero_documento AS varchar) AS nCT_12,
       to_char(data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso AS dhEmi_13,
       '1' AS tpImp_14,
       CAST(forma_emissao AS varchar) AS tpEmis_15,
       right(chave_acesso, 1) AS cDV_16,
       CAST(tp_amb AS varchar) AS tpAmb_17,
       CAST(tipo_cte AS varchar) AS tpCTE_18,
       CAST(NULL AS varchar) AS chCTE_1414,
       '0' AS procEmi_19,
       'VELMO 1.0' AS verProc_20,
       CAST(NULL AS varchar) AS RefCTE_21,
       CAST(envio_ibge AS varchar) AS cMunEnv_672,
       envio_municipio AS xMunEnv_673,
       envio_uf AS UFEnv_674,
       '01' AS modal_25,
       CAST(tipo_servico AS varchar) AS tpServ_26,
       CAST(inicio_ibge AS varchar) AS cMunIni_27,
       inicio_municipio AS xMunIni_28,
       inicio_uf AS UFini_29,
       CAST(fim_ibge AS varchar) AS cMunFim_30,
       fim_municipio AS xMunFim_31,
       fim_uf AS UFFim_32,
       CAST(retira AS varchar) AS retira_33,
       CASE WHEN NULLIF(trim(pag_ie), '') IS NULL THEN '9' WHEN upper(trim(pag_ie)) = 'ISENTO' THEN '2' ELSE '1' END AS indIEToma_1406,
       CASE WHEN tomador_papel BETWEEN 0 AND 3 THEN CAST(tomador_papel AS varchar) END AS toma_36,
       CASE WHEN tomador_papel = 4 THEN '4' END AS toma_38,
       CASE WHEN tomador_papel = 4 THEN CASE WHEN length(tom_doc) = 14 THEN tom_doc END END AS cnpj_39,
       CASE WHEN tomador_papel = 4 THEN CASE WHEN length(tom_doc) = 11 THEN tom_doc END END AS cpf_40,
       CASE WHEN tomador_papel = 4 THEN NULLIF(trim(tom_ie), '') END AS IE_41,
       CASE WHEN tomador_papel = 4 THEN tom_nome END AS xNome_42,
       CASE WHEN tomador_papel = 4 THEN tom_fantasia END AS xFant_43,
       CASE WHEN tomador_papel = 4 THEN NULLIF(regexp_replace(tom_fone, '[^0-9]', '', 'g'), '') END AS fone_44,
       CASE WHEN tomador_papel = 4 THEN tom_endereco END AS xlgr_46,
       CASE WHEN tomador_papel = 4 THEN COALESCE(NULLIF(trim(tom_numero), ''), 'S/N') END AS nro_47,
       CAST(NULL AS varchar) AS xcpl_48,
       CASE WHEN tomador_papel = 4 THEN tom_bairro END AS xBairro_49,
       CASE WHEN tomador_papel = 4 THEN CAST(tom_ibge AS varchar) END AS cMun_50,
       CASE WHEN tomador_papel = 4 THEN tom_municipio END AS xMun_51,
       CASE WHEN tomador_papel = 4 THEN NULLIF(regexp_replace(tom_cep, '[^0-9]', '', 'g'), '') END AS cep_52,
       CASE WHEN tomador_papel = 4 THEN tom_uf END AS uf_53,
       CASE WHEN tomador_papel = 4 THEN '1058' END AS cPais_54,
       CASE WHEN tomador_papel = 4 THEN 'BRASIL' END AS xPais_55,
       CASE WHEN tomador_papel = 4 THEN tom_email END AS Email_601,
       CASE WHEN forma_emissao <> 1 THEN to_char(contingencia_data, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso END AS dhCont_602,
       CASE WHEN forma_emissao <> 1 THEN contingencia_justificativa END AS xJust_603,
       observacao AS xObs_87,
       NULLIF(regexp_replace(emit_doc, '[^0-9]', '', 'g'), '') AS cnpj_95,
       NULLIF(regexp_replace(emit_ie, '[^0-9]', '', 'g'), '') AS ie_96,
       emit_nome AS xNome_97,
       emit_fantasia AS xFant_98,
       emit_endereco AS xLgr_100,
       COALESCE(NULLIF(trim(emit_numero), ''), 'S/N') AS nro_101,
       CAST(NULL AS varchar) AS xCpl_102,
       emit_bairro AS xBairro_103,
       CAST(emit_ibge AS varchar) AS cMun_104,
       emit_municipio AS xMun_105,
       NULLIF(regexp_replace(emit_cep, '[^0-9]', '', 'g'), '') AS cep_106,
       emit_uf AS uf_107,
       NULLIF(regexp_replace(emit_fone, '[^0-9]', '', 'g'), '') AS fone_110,
       CAST(COALESCE(emit_crt, 3) AS varchar) AS CRT_1573,
       CASE WHEN length(rem_doc) = 14 THEN rem_doc END AS cnpj_112,
       CASE WHEN length(rem_doc) = 11 THEN rem_doc END AS cpf_113,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(trim(rem_ie), '') END AS ie_114,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_nome END AS xNome_115,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_fantasia END AS xFant_116,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rem_fone, '[^0-9]', '', 'g'), '') END AS fone_117,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_endereco END AS xLgr_119,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(rem_numero), ''), 'S/N') END AS nro_120,
       CAST(NULL AS varchar) AS xCpl_121,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_bairro END AS xBairro_122,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN CAST(rem_ibge AS varchar) END AS cMun_123,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_municipio END AS xMun_124,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rem_cep, '[^0-9]', '', 'g'), '') END AS cep_125,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_uf END AS uf_126,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN '1058' END AS cPais_127,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_128,
       CASE WHEN NULLIF(rem_doc, '') IS NOT NULL THEN rem_email END AS email_604,
       CASE WHEN length(exp_doc) = 14 THEN exp_doc END AS cnpj_165,
       CASE WHEN length(exp_doc) = 11 THEN exp_doc END AS cpf_166,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(trim(exp_ie), '') END AS ie_167,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_nome END AS xNome_168,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(exp_fone, '[^0-9]', '', 'g'), '') END AS fone_169,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_endereco END AS xLgr_171,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(exp_numero), ''), 'S/N') END AS nro_172,
       CAST(NULL AS varchar) AS xCpl_173,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_bairro END AS xBairro_174,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN CAST(exp_ibge AS varchar) END AS cMun_175,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_municipio END AS xMun_176,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(exp_cep, '[^0-9]', '', 'g'), '') END AS CEP_177,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN exp_uf END AS UF_178,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN '1058' END AS cpais_179,
       CASE WHEN NULLIF(exp_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_180,
       CASE WHEN length(rec_doc) = 14 THEN rec_doc END AS cnpj_182,
       CASE WHEN length(rec_doc) = 11 THEN rec_doc END AS cpf_183,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(trim(rec_ie), '') END AS ie_184,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_nome END AS xNome_185,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rec_fone, '[^0-9]', '', 'g'), '') END AS fone_186,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_endereco END AS xLgr_188,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(rec_numero), ''), 'S/N') END AS nro_189,
       CAST(NULL AS varchar) AS xCpl_190,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_bairro END AS xBairro_191,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN CAST(rec_ibge AS varchar) END AS cMun_192,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_municipio END AS xMun_193,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(rec_cep, '[^0-9]', '', 'g'), '') END AS CEP_194,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN rec_uf END AS UF_195,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN '1058' END AS cpais_196,
       CASE WHEN NULLIF(rec_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_197,
       CASE WHEN length(des_doc) = 14 THEN des_doc END AS cnpj_199,
       CASE WHEN length(des_doc) = 11 THEN des_doc END AS cpf_200,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(trim(des_ie), '') END AS ie_201,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_nome END AS xNome_202,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(des_fone, '[^0-9]', '', 'g'), '') END AS fone_203,
       CAST(NULL AS varchar) AS isuf_204,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_endereco END AS xLgr_206,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN COALESCE(NULLIF(trim(des_numero), ''), 'S/N') END AS nro_207,
       CAST(NULL AS varchar) AS xCpl_208,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_bairro END AS xBairro_209,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN CAST(des_ibge AS varchar) END AS cMun_210,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_municipio END AS xMun_211,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN NULLIF(regexp_replace(des_cep, '[^0-9]', '', 'g'), '') END AS cep_212,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_uf END AS uf_213,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN '1058' END AS cPais_214,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN 'BRASIL' END AS xPais_215,
       CASE WHEN NULLIF(des_doc, '') IS NOT NULL THEN des_email END AS email_608,
       CAST(NULL AS varchar) AS cnpj_217,
       CAST(NULL AS varchar) AS xNome_219,
       CAST(NULL AS varchar) AS xLgr_220,
       CAST(NULL AS varchar) AS nro_221,
       CAST(NULL AS varchar) AS xBairro_223,
       CAST(NULL AS varchar) AS cMun_224,
       CAST(NULL AS varchar) AS xMun_225,
       CAST(NULL AS varchar) AS uf_226,
       CAST(CAST(COALESCE(valor_prestacao_servico_total, 0) AS numeric(15,2)) AS varchar) AS vTPrest_228,
       CAST(CAST(COALESCE(valor_receber, valor_prestacao_servico_total, 0) AS numeric(15,2)) AS varchar) AS vRec_229,
)SQL", kColunasICMS00e20, R"SQL(,
       CASE WHEN grupo_icms = '20' THEN CAST(CAST(valor_icms_desonerado AS numeric(15,2)) AS varchar) END AS vICMSDeson_522,
       CASE WHEN grupo_icms = '20' THEN codigo_beneficio END AS cBenef_523,
       CASE WHEN grupo_icms = '45' THEN cst_icms END AS cst_618,
       CASE WHEN grupo_icms = '45' THEN CAST(CAST(valor_icms_desonerado AS numeric(15,2)) AS varchar) END AS vICMSDeson_524,
       CASE WHEN grupo_icms = '45' THEN codigo_beneficio END AS cBenef_525,
)SQL", kColunasICMS60, R"SQL(,
       CASE WHEN grupo_icms = '60' THEN CAST(CAST(valor_icms_desonerado AS numeric(15,2)) AS varchar) END AS vICMSDeson_526,
       CASE WHEN grupo_icms = '60' THEN codigo_beneficio END AS cBenef_527,
       CASE WHEN grupo_icms = '90' THEN '90' END AS cst_624,
       CASE WHEN grupo_icms = '90' AND reducao_base_icms > 0 THEN CAST(CAST(reducao_base_icms AS numeric(15,2)) AS varchar) END AS pRedBC_625,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBC_626,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMS_627,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMS_628,
       CASE WHEN grupo_icms = '90' THEN CAST(CAST(valor_icms_desonerado AS numeric(15,2)) AS varchar) END AS vICMSDeson_528,
       CASE WHEN grupo_icms = '90' THEN codigo_beneficio END AS cBenef_529,
       CASE WHEN grupo_icms = 'OU' THEN '90' END AS cst_630,
       CASE WHEN grupo_icms = 'OU' AND reducao_base_icms > 0 THEN CAST(CAST(reducao_base_icms AS numeric(15,2)) AS varchar) END AS pRedBCOutraUF_631,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBCOutraUF_632,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(aliquota_icms, 0) AS numeric(15,2)) AS varchar) END AS pICMSOutraUF_633,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(COALESCE(valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMSOutraUF_634,
       CASE WHEN grupo_icms = 'OU' THEN CAST(CAST(valor_icms_desonerado AS numeric(15,2)) AS varchar) END AS vICMSDeson_530,
       CASE WHEN grupo_icms = 'OU' THEN codigo_beneficio END AS cBenef_531,
       CASE WHEN grupo_icms = 'SN' THEN '1' END AS indSN_635,
       informacao_fisco AS infAdFisco_267,
       CASE WHEN tipo_cte <> 1 THEN CAST(CAST(COALESCE(valor_total_carga, 0) AS numeric(15,2)) AS varchar) END AS vCarga_671,
       CASE WHEN tipo_cte <> 1 THEN produto_predominante END AS proPred_271,
       CASE WHEN tipo_cte <> 1 THEN versao_modal END AS versaoModal_636,
       CAST(NULL AS varchar) AS nfat_637,
       CAST(NULL AS varchar) AS vOrig_638,
       CAST(NULL AS varchar) AS vDesc_639,
       CAST(NULL AS varchar) AS vLiq_640,
       CASE WHEN tipo_cte = 3 THEN chave_cte_substituido END AS chcte_452,
       CASE WHEN tipo_cte = 3 AND tomador_alterado = 1 THEN '1' END AS indAlteraToma_1412,
       CAST(NULL AS varchar) AS refNFe_454,
       CAST(NULL AS varchar) AS refCTe_463,
       CAST(NULL AS varchar) AS cnpj_456,
       CAST(NULL AS varchar) AS mod_457,
       CAST(NULL AS varchar) AS serie_458,
       CAST(NULL AS varchar) AS nro_460,
       CAST(NULL AS varchar) AS valor_461,
       CAST(NULL AS varchar) AS dEmi_462,
       CAST(NULL AS varchar) AS refCTeAnu_465,
       CAST(NULL AS varchar) AS chCTe_509,
       CAST(NULL AS varchar) AS dEmi_510,
       CASE WHEN tipo_cte <> 1 THEN rntrc END AS rntrc_305,
       CAST(NULL AS varchar) AS dPrev_306,
       CAST(NULL AS varchar) AS lota_307,
       CAST(NULL AS varchar) AS CIOT_1001,
       CAST(NULL AS varchar) AS xNome_354,
       CAST(NULL AS varchar) AS cpf_355,
       CAST(NULL AS varchar) AS chave_467,
       CAST(NULL AS varchar) AS vBCUFFim_676,
       CAST(NULL AS varchar) AS pICMSUFFim_677,
       CAST(NULL AS varchar) AS pICMSInter_678,
       CAST(NULL AS varchar) AS pICMSInterPart_679,
       CAST(NULL AS varchar) AS vICMSUFFim_680,
       CAST(NULL AS varchar) AS vICMSUFIni_681,
       CAST(NULL AS varchar) AS pFCPUFFim_682,
       CAST(NULL AS varchar) AS vFCPUFFim_683,
       NULLIF(regexp_replace(cnpj_resp_tecnico, '[^0-9]', '', 'g'), '') AS CNPJ_471,
       nome_resp_tecnico AS xContato_472,
       email_resp_tecnico AS email_473,
       NULLIF(regexp_replace(fone_resp_tecnico, '[^0-9]', '', 'g'), '') AS fone_474,
       CASE WHEN envia_hash = 1 AND id_csrt_resp_tecnico IS NOT NULL AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL THEN lpad(CAST(id_csrt_resp_tecnico AS varchar), 3, '0') END AS idCSRT_475,
       CASE WHEN envia_hash = 1 AND id_csrt_resp_tecnico IS NOT NULL AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL THEN CAST(:hashCSRT AS varchar) END AS hashCSRT_476,
       id_cte AS ID_CTE
  FROM b WHERE versao_modal = '4.00'
)SQL");
// The three branches exclude one another, so a CT-e gives at most one row: a NULL or unknown
// versao_modal falls to the first branch through its COALESCE. UNION ALL pairs columns by position
// and takes the names from the first branch, so the typed NULLs hold the place of fields that a
// layout does not fill. A column added, removed or moved in one branch needs the same change in
// the other two, or values would land under the wrong tag. The pointer refers to kTagsCTe's own
// storage, which as a namespace-scope constant lives as long as the program.
inline constexpr const char* Q_TagsCTe_SQL = kTagsCTe.data();
// The ICMS tags alone, as the tags write them, for the check before a send.
inline constexpr auto kTagsCTeICMS = platform::db::ConcatSql(kTagsCTeBase, R"SQL(SELECT
)SQL", kColunasICMS00e20, ",\n", kColunasICMS60, R"SQL(
  FROM b
)SQL");
// Returns one row with thirteen columns and needs only :id_cte, not the hash parameter. It has no
// layout filter, since these columns are the same in all three branches of the main query. Unlike
// the group datasets it does not end in a row key: its last column is pICMSSTRet_622, a real
// value. For the groups '45', '90', 'OU' and 'SN' all thirteen are NULL, so an empty row here does
// not mean that the CT-e was not found; that case returns no row. The ",\n" between the lists is
// the comma that neither of them carries.
inline constexpr const char* Q_TagsCTeICMS_SQL = kTagsCTeICMS.data();

// NF-e (model 55: the key) and paper notes (the note's fields), in the order of the rows.
inline constexpr char Q_TagsCTeInfNFe_SQL[] = R"SQL(
SELECT CASE WHEN d.modelo <> '55' THEN lpad(d.modelo, 2, '0') END AS mod_605,
       CASE WHEN d.modelo <> '55' THEN COALESCE(NULLIF(d.serie, ''), '0') END AS serie_132,
       CASE WHEN d.modelo <> '55' THEN d.numero END AS nDoc_133,
       CASE WHEN d.modelo <> '55' THEN to_char(d.data_emissao, 'YYYY-MM-DD') END AS dEmi_134,
       CASE WHEN d.modelo <> '55' THEN CAST(CAST(COALESCE(d.valor_base_icms, 0) AS numeric(15,2)) AS varchar) END AS vBC_135,
       CASE WHEN d.modelo <> '55' THEN CAST(CAST(COALESCE(d.valor_icms, 0) AS numeric(15,2)) AS varchar) END AS vICMS_136,
       CASE WHEN d.modelo <> '55' THEN CAST(CAST(COALESCE(d.valor_base_st, 0) AS numeric(15,2)) AS varchar) END AS vBCST_137,
       CASE WHEN d.modelo <> '55' THEN CAST(CAST(COALESCE(d.valor_st, 0) AS numeric(15,2)) AS varchar) END AS vST_138,
       CASE WHEN d.modelo <> '55' THEN CAST(CAST(COALESCE(d.valor_produtos, 0) AS numeric(15,2)) AS varchar) END AS vProd_139,
       CASE WHEN d.modelo <> '55' THEN CAST(CAST(COALESCE(d.valor_nota, 0) AS numeric(15,2)) AS varchar) END AS vNF_140,
       CASE WHEN d.modelo <> '55' THEN CAST(d.cfop AS varchar) END AS nCFOP_141,
       CAST(NULL AS varchar) AS cnpj_145, CAST(NULL AS varchar) AS xNome_147, CAST(NULL AS varchar) AS xLgr_148,
       CAST(NULL AS varchar) AS nro_149, CAST(NULL AS varchar) AS xBairro_151, CAST(NULL AS varchar) AS cMun_152,
       CAST(NULL AS varchar) AS xMun_153, CAST(NULL AS varchar) AS uf_154,
       CASE WHEN d.modelo = '55' THEN COALESCE(NULLIF(d.chave_acesso, ''), nf.chave_acesso) END AS chave_156,
       NULLIF(trim(d.pin), '') AS pin_157,
       d.id_cte_documento
  FROM velmo_fis.cte_documento d
  LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal
 WHERE d.id_cte = :id_cte AND lpad(d.modelo, 2, '0') IN ('55', '01', '04')
 ORDER BY d.id_cte_documento
)SQL";

// Other documents (models 0, 10, 99), for CT-e that are not complements and not of the
// intermediate-redispatch or multimodal services.
inline constexpr char Q_TagsCTeInfOutros_SQL[] = R"SQL(
SELECT lpad(d.modelo, 2, '0') AS tpDoc_159, d.descricao_outros AS descOutros_160, d.numero AS nDoc_161,
       to_char(d.data_emissao, 'YYYY-MM-DD') AS dEmi_162,
       CAST(CAST(d.valor_nota AS numeric(15,2)) AS varchar) AS vDocFisc_163,
       to_char(d.data_prevista, 'YYYY-MM-DD') AS dPrev_801,
       d.id_cte_documento
  FROM velmo_fis.cte_documento d
  JOIN velmo_fis.cte c ON c.id_cte = d.id_cte
 WHERE d.id_cte = :id_cte AND lpad(d.modelo, 2, '0') IN ('00', '10', '99')
   AND c.tipo_cte <> 1 AND c.tipo_servico NOT IN (3, 4)
 ORDER BY d.id_cte_documento
)SQL";

// The components of the service price, named after their material.
inline constexpr char Q_TagsCTeCompPrest_SQL[] = R"SQL(
SELECT left(COALESCE(NULLIF(trim(m.descricao), ''), s.codigo_material), 15) AS xNome_231,
       CAST(CAST(s.valor AS numeric(15,2)) AS varchar) AS vComp_232,
       s.id_cte_servico_componente
  FROM velmo_fis.cte_servico_componente s
  JOIN velmo_fis.cte c ON c.id_cte = s.id_cte
  LEFT JOIN velmo_mat.material m ON m.codigo_material = s.codigo_material
 WHERE s.id_cte = :id_cte AND c.tipo_cte <> 1
 ORDER BY s.id_cte_servico_componente
)SQL";

// Cargo quantities, for types 0 and 3 in every layout, since there is no filter on versao_modal. A
// measure name typed on the row wins; a blank one is replaced by a name chosen from the unit code,
// and codes outside the three listed, NULL included, become 'PESO BRUTO'. Quantities carry four
// decimals, unlike the two of the money fields. Unit '01' with a blank measure and a quantity of
// 1500.5 gives '01', 'PESO BRUTO' and '1500.5000'; unit '03' gives 'UNIDADE'. A NULL quantity
// stays NULL and does not become zero.
inline constexpr char Q_TagsCTeCarga_SQL[] = R"SQL(
SELECT g.codigo_unidade AS cUnid_274,
       COALESCE(NULLIF(trim(g.tipo_medida), ''),
                CASE g.codigo_unidade WHEN '00' THEN 'VOLUME' WHEN '03' THEN 'UNIDADE' WHEN '04' THEN 'LITRAGEM' ELSE 'PESO BRUTO' END) AS tpMed_275,
       CAST(CAST(g.quantidade AS numeric(15,4)) AS varchar) AS qCarga_276,
       g.id_cte_carga
  FROM velmo_fis.cte_carga g
  JOIN velmo_fis.cte c ON c.id_cte = g.id_cte
 WHERE g.id_cte = :id_cte AND c.tipo_cte IN (0, 3)
 ORDER BY g.id_cte_carga
)SQL";

// Insurance: a group of the layouts before 3.00 only.
inline constexpr char Q_TagsCTeSeguro_SQL[] = R"SQL(
SELECT CAST(s.responsavel_seguro AS varchar) AS respSeg_299, SUBSTR(g.nome, 1, 30) AS xSeg_300, s.apolice AS nApol_301,
       CASE WHEN c.tipo_cte = 0 THEN s.numero_averbacao END AS nAver_302,
       CAST(CAST(NULLIF(s.valor_carga, 0) AS numeric(15,2)) AS varchar) AS vCarga_675,
       s.id_cte_seguro
  FROM velmo_fis.cte_seguro s
  JOIN velmo_fis.cte c ON c.id_cte = s.id_cte
  LEFT JOIN velmo_fis.seguradora g ON g.id_seguradora = s.id_seguradora
 WHERE s.id_cte = :id_cte AND c.tipo_cte IN (0, 3) AND COALESCE(c.versao_modal, '') NOT IN ('3.00', '4.00')
 ORDER BY s.id_cte_seguro
)SQL";

// The issuer of the previous documents: the party of the CT-e's issuer role (0 sender,
// 1 shipper, 2 receiver, 3 recipient, 4 payer).
inline constexpr char Q_CTeDocAnteeriorEmissor_SQL[] = R"SQL(
SELECT CASE v.papel_emissor_doc_anterior WHEN 0 THEN v.rem_doc WHEN 1 THEN v.exp_doc WHEN 2 THEN v.rec_doc
                                          WHEN 3 THEN v.des_doc ELSE v.tom_doc END AS CNPJ_284,
       NULLIF(trim(CASE v.papel_emissor_doc_anterior WHEN 0 THEN v.rem_ie WHEN 1 THEN v.exp_ie WHEN 2 THEN v.rec_ie
                                                     WHEN 3 THEN v.des_ie ELSE v.tom_ie END), '') AS IE_286,
       CASE v.papel_emissor_doc_anterior WHEN 0 THEN v.rem_uf WHEN 1 THEN v.exp_uf WHEN 2 THEN v.rec_uf
                                          WHEN 3 THEN v.des_uf ELSE v.tom_uf END AS UF_287,
       CASE v.papel_emissor_doc_anterior WHEN 0 THEN v.rem_nome WHEN 1 THEN v.exp_nome WHEN 2 THEN v.rec_nome
                                          WHEN 3 THEN v.des_nome ELSE v.tom_nome END AS xNome_288,
       v.id_cte
  FROM velmo_fis.v_cte v
 WHERE v.id_cte = :id_cte AND v.papel_emissor_doc_anterior BETWEEN 0 AND 4
   AND v.tipo_servico NOT IN (3, 4) AND v.tipo_cte <> 1
)SQL";

// The keys of the previous documents, to be used along with the issuer row of
// Q_CTeDocAnteeriorEmissor_SQL. This query has no condition on type or service: for a complement,
// or for services 3 and 4, the issuer query returns nothing while this one still lists whatever
// keys are stored. Its result alone therefore does not tell whether the group applies. The
// multimodal query reads the same table, so for a CT-e of service 4 with two stored keys both
// queries return those two, under different tag names.
inline constexpr char Q_CteDocAnterior_SQL[] = R"SQL(
SELECT a.chave_acesso AS chCTe_1410, a.id_cte_docanterior
  FROM velmo_fis.cte_docanterior a
 WHERE a.id_cte = :id_cte
 ORDER BY a.id_cte_docanterior
)SQL";

// The CT-e a multimodal service (type 4) is tied to.
inline constexpr char Q_TagsCTeDocMultimodal_SQL[] = R"SQL(
SELECT a.chave_acesso AS ChCTeMultimodal_1415, a.id_cte_docanterior
  FROM velmo_fis.cte_docanterior a
  JOIN velmo_fis.cte c ON c.id_cte = a.id_cte
 WHERE a.id_cte = :id_cte AND c.tipo_servico = 4
 ORDER BY a.id_cte_docanterior
)SQL";

// A complement of values (type 1): its complement rows, then, from the layout 4 on, one row with
// the complemented key, which has no components.
inline constexpr char Q_TagsCTeComplemento_SQL[] = R"SQL(
SELECT chave_467, chCTE_1414, id_cte_complemento FROM (
  SELECT k.chave_acesso AS chave_467, CAST(NULL AS varchar) AS chCTE_1414, k.id_cte_complemento, 0 AS ordem
    FROM velmo_fis.cte_complemento k
    JOIN velmo_fis.cte c ON c.id_cte = k.id_cte
   WHERE k.id_cte = :id_cte AND c.tipo_cte = 1
  UNION ALL
  SELECT CAST(NULL AS varchar), c.chave_cte_complementado, 0, 1
    FROM velmo_fis.cte c
   WHERE c.id_cte = :id_cte AND c.tipo_cte = 1 AND COALESCE(c.versao_modal, '') >= '4'
     AND NULLIF(c.chave_cte_complementado, '') IS NOT NULL) r
 ORDER BY ordem, id_cte_complemento
)SQL";

// The components of one complement row: the layouts 3.00 and 4.00 carry none.
inline constexpr char Q_TagsCTeComplementoCompPrest_SQL[] = R"SQL(
SELECT left(COALESCE(NULLIF(trim(m.descricao), ''), k.codigo_material), 15) AS xNome_471,
       CAST(CAST(k.valor AS numeric(15,2)) AS varchar) AS vComp_472,
       k.id_cte_complemento_componente
  FROM velmo_fis.cte_complemento_componente k
  JOIN velmo_fis.cte_complemento p ON p.id_cte_complemento = k.id_cte_complemento
  JOIN velmo_fis.cte c ON c.id_cte = p.id_cte
  LEFT JOIN velmo_mat.material m ON m.codigo_material = k.codigo_material
 WHERE k.id_cte_complemento = :id_cte_complemento AND COALESCE(c.versao_modal, '') NOT IN ('3.00', '4.00')
 ORDER BY k.id_cte_complemento_componente
)SQL";

// Toll vouchers: a group of the layouts before 3.00 only.
inline constexpr char Q_TagsCTeValePedagio_SQL[] = R"SQL(
SELECT lpad(regexp_replace(COALESCE(p.cnpj_fornecedor, ''), '[^0-9]', '', 'g'), 14, '0') AS CNPJForn_1002,
       p.numero_compra AS nCompra_1003,
       lpad(regexp_replace(COALESCE(p.cnpj_pagador, ''), '[^0-9]', '', 'g'), 14, '0') AS CNPJPg_1004,
       p.id_cte_vale_pedagio
  FROM velmo_fis.cte_vale_pedagio p
  JOIN velmo_fis.cte c ON c.id_cte = p.id_cte
 WHERE p.id_cte = :id_cte AND c.tipo_cte IN (0, 3) AND COALESCE(c.versao_modal, '') NOT IN ('3.00', '4.00')
 ORDER BY p.id_cte_vale_pedagio
)SQL";

// Vehicles: a vehicle group before the layout 3.00, a free observation "PLACA" from it on.
inline constexpr char Q_TagsCTeVeiculos_SQL[] = R"SQL(
SELECT CASE WHEN a THEN cInt END AS cInt_332, CASE WHEN a THEN renavam END AS renavam_333, CASE WHEN a THEN placa END AS placa_334,
       CASE WHEN a THEN tara END AS tara_335, CASE WHEN a THEN capKG END AS capKG_336, CASE WHEN a THEN capM3 END AS capM3_337,
       CASE WHEN a THEN tpProp END AS tpProp_338, CASE WHEN a THEN tpVeic END AS tpVeic_339, CASE WHEN a THEN tpRod END AS tpRod_340,
       CASE WHEN a THEN tpCar END AS tpCar_341, CASE WHEN a THEN uf END AS uf_342,
       CASE WHEN a AND terceiro AND tipo_pessoa = 'F' THEN lpad(doc, 11, '0') END AS CPF_344,
       CASE WHEN a AND terceiro AND tipo_pessoa = 'J' THEN lpad(doc, 14, '0') END AS CNPJ_345,
       CASE WHEN a AND terceiro THEN rntrc END AS RNTRC_346, CASE WHEN a AND terceiro THEN nome END AS xNome_347,
       CASE WHEN a AND terceiro THEN ie END AS IE_348, CASE WHEN a AND terceiro THEN ufp END AS UF_349,
       CASE WHEN a AND terceiro THEN tpPropP END AS tpProp_350,
       CASE WHEN NOT a THEN 'PLACA' END AS xCampo_89, CASE WHEN NOT a THEN placa END AS xTexto_90,
       id_cte_veiculo
  FROM (SELECT COALESCE(c.versao_modal, '') NOT IN ('3.00', '4.00') AS a, v.tipo_propriedade = 'T' AS terceiro,
               v.codigo_interno AS cInt, lpad(COALESCE(v.renavam, ''), 9, '0') AS renavam, v.placa,
               CAST(v.tara AS varchar) AS tara, CAST(v.capacidade_kg AS varchar) AS capKG,
               CAST(COALESCE(v.capacidade_m3, 0) AS varchar) AS capM3, v.tipo_propriedade AS tpProp,
               CASE WHEN v.tipo_rodado = '00' THEN '1' ELSE '0' END AS tpVeic, v.tipo_rodado AS tpRod,
               COALESCE(v.tipo_carroceria, '00') AS tpCar, v.uf, v.proprietario_tipo_pessoa AS tipo_pessoa,
               regexp_replace(COALESCE(v.proprietario_documento, ''), '[^0-9]', '', 'g') AS doc, v.proprietario_rntrc AS rntrc,
               v.proprietario_nome AS nome, v.proprietario_ie AS ie, v.proprietario_uf AS ufp,
               CAST(v.proprietario_tipo AS varchar) AS tpPropP, v.id_cte_veiculo
          FROM velmo_fis.cte_veiculo v
          JOIN velmo_fis.cte c ON c.id_cte = v.id_cte
         WHERE v.id_cte = :id_cte) r
 ORDER BY id_cte_veiculo
)SQL";

// Drivers: a driver group before the layout 3.00, a free observation "MOTORISTA" from it on.
inline constexpr char Q_TagsCTeMotoristas_SQL[] = R"SQL(
SELECT CASE WHEN a THEN nome END AS xNome_354, CASE WHEN a THEN lpad(cpf, 11, '0') END AS CPF_355,
       CASE WHEN NOT a THEN 'MOTORISTA' END AS xCampo_89, CASE WHEN NOT a THEN nome END AS xTexto_90,
       id_cte_motorista
  FROM (SELECT COALESCE(c.versao_modal, '') NOT IN ('3.00', '4.00') AS a, m.nome,
               regexp_replace(COALESCE(m.cpf, ''), '[^0-9]', '', 'g') AS cpf, m.id_cte_motorista
          FROM velmo_fis.cte_motorista m
          JOIN velmo_fis.cte c ON c.id_cte = m.id_cte
         WHERE m.id_cte = :id_cte) r
 ORDER BY id_cte_motorista
)SQL";

// The e-document parameters the writer needs of the CT-e's company: whether it sends the
// responsible-technician hash, and the company.
inline constexpr char ParametrosHashCTe_SQL[] = R"SQL(
SELECT c.codigo_empresa, CAST(COALESCE(p.envia_hash_resp_tecnico, 0) AS varchar) AS envia_hash, c.chave_acesso
  FROM velmo_fis.cte c
  LEFT JOIN velmo_nfe.parametros p ON p.codigo_empresa = c.codigo_empresa
 WHERE c.id_cte = :id_cte
)SQL";

// Replaces whatever text the CT-e held before, so only the latest one is kept, and touches no
// other column. An id that matches no row updates nothing and raises no error. In PostgreSQL a
// statement that fails leaves the surrounding transaction unusable until a rollback, which is why
// this one has to run under a savepoint when it shares the transaction of a send. Unlike the
// datasets above it returns no rows.
inline constexpr char GravaTX2CTe_SQL[] = "UPDATE velmo_fis.cte SET arquivo_tx2 = :ARQUIVO_TX2 WHERE id_cte = :id_cte";

}  // namespace edoc
