#pragma once
// The datasets of the NF-e TX2 writer. Each column alias is a key of the text: the tag, an
// underscore and the field's id in the published layout; the database reports it in upper case.
// Values are rendered here as the layout wants them (point decimals, "YYYY-MM-DD"), and the last
// column of every dataset is its row key, which writes no line.
namespace edoc {

// 1 when an item of the note has one of the ICMS situations given (the last two digits).
inline constexpr char Q_existeCST_SQL[] =
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM velmo_nfe.vw_tags_item_nfe i WHERE i.id_nota_fiscal = :id_nota "
    "AND right(i.cst, 2) = ANY (string_to_array(CAST(:CSTS AS varchar), ','))) THEN 1 ELSE 0 END";

// The note's access key, as it stands before the header is read.
inline constexpr char ChaveAcessoNota_SQL[] =
    "SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota";

// The printer of the user's preference when it prints e-documents.
inline constexpr char ImpressoraEdocUsuario_SQL[] =
    "SELECT CASE WHEN up.utiliza_impressao_edoc = 1 THEN up.impressora END FROM velmo.usuario_preferencias up "
    "JOIN velmo_rh.funcionario f ON f.id_entidade = up.id_entidade WHERE upper(f.username) = upper(trim(CURRENT_USER)) "
    "ORDER BY up.id_usuario_preferencias LIMIT 1";

// The header of the note (layout 4.00 and later).
inline constexpr char Q_TagsNFe_SQL[] = R"SQL(
WITH n AS (
  SELECT v.*, e.cgc AS emit_cgc, e.razao_social AS emit_nome, e.nome_fantasia AS emit_fantasia, e.endereco AS emit_endereco,
         e.numero AS emit_numero, e.bairro AS emit_bairro, ce.codigo_municipio_ibge AS emit_ibge, ce.descricao AS emit_municipio,
         e.uf AS emit_uf, e.cep AS emit_cep, e.telefone AS emit_fone, e.inscricao_estadual AS emit_ie,
         e.regime_tributario, COALESCE(e.tipo_pessoa, 'J') AS emit_tipo_pessoa, e.codigo_cidade AS emit_cidade,
         cd.codigo_municipio_ibge AS dest_ibge, cd.descricao AS dest_municipio,
         velmo.so_numero(v.dest_cgc) AS dest_doc, COALESCE(v.dest_uf, '') = 'EX' AS estrangeiro,
         COALESCE(md.codigo, '55') AS modelo, COALESCE(pn.identificacao_ambiente_nfe, 2) AS tp_amb,
         COALESCE(pn.envia_hash_resp_tecnico, 0) AS envia_hash, pn.id_csrt_resp_tecnico,
         COALESCE(NULLIF(pv.versao_xml_nfe, ''), '4.00') AS versao, COALESCE(pv.versao_processo_emissao_nfe, 'VELMO 1.0') AS ver_proc,
         t.razao_social AS transp_nome, velmo.so_numero(t.cgc) AS transp_doc, t.inscricao_estadual AS transp_ie,
         t.endereco AS transp_endereco, ct.descricao AS transp_municipio, COALESCE(t.uf, ct.uf) AS transp_uf,
         CASE e.uf WHEN 'AC' THEN '-05:00' WHEN 'AM' THEN '-04:00' WHEN 'RO' THEN '-04:00' WHEN 'RR' THEN '-04:00'
                   WHEN 'MT' THEN '-04:00' WHEN 'MS' THEN '-04:00' ELSE '-03:00' END AS fuso,
         tot.*
    FROM velmo_nfe.vw_tags_nfe v
    JOIN velmo_fis.empresa e ON e.codigo_empresa = v.codigo_empresa
    LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = v.id_nota_fiscal
    LEFT JOIN velmo_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = nf.id_modelo_documento_efd
    LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade
    LEFT JOIN velmo_fin.cidade cd ON cd.id_cidade = v.dest_cidade
    LEFT JOIN velmo_nfe.parametros pn ON pn.codigo_empresa = v.codigo_empresa
    LEFT JOIN velmo_ven.parametros pv ON pv.codigo_empresa = v.codigo_empresa
    LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = v.sequencial_transportadora
    LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade
    LEFT JOIN LATERAL (
      SELECT COALESCE(sum(i.valor_total), 0) AS t_produtos, COALESCE(sum(i.base_icms), 0) AS t_base_icms,
             COALESCE(sum(i.valor_icms), 0) AS t_icms, COALESCE(sum(i.base_icms_st), 0) AS t_base_st,
             COALESCE(sum(i.valor_icms_st), 0) AS t_st, COALESCE(sum(i.valor_ipi), 0) AS t_ipi,
             COALESCE(sum(i.valor_pis), 0) AS t_pis, COALESCE(sum(i.valor_cofins), 0) AS t_cofins,
             min(i.cfop) AS cfop
        FROM velmo_nfe.vw_tags_item_nfe i WHERE i.id_nota_fiscal = v.id_nota_fiscal) tot ON true
   WHERE v.id_nota_fiscal = :id_nota
)
SELECT versao AS versao_A02,
       'NFe' || COALESCE(chave_acesso, '') AS ID_A03,
       substr(chave_acesso, 1, 2) AS cUF_B02,
       COALESCE(senha_chave, lpad(CAST(id_nota_fiscal AS varchar), 8, '0')) AS cNF_B03,
       COALESCE(natureza_operacao, (SELECT no.descricao FROM velmo_mat.natureza_operacao no WHERE no.codigo_natureza_operacao = n.cfop)) AS natOp_B04,
       CAST(NULL AS varchar) AS indPag_B05,
       modelo AS mod_B06,
       COALESCE(serie, '1') AS serie_B07,
       CAST(numero_documento AS varchar) AS nNF_B08,
       CAST(NULL AS varchar) AS dEmi_B09,
       to_char(data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso AS dhEmi_B09,
       CAST(NULL AS varchar) AS dSaiEnt_B10,
       to_char(data_saida_entrada, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso AS dhSaiEnt_B10,
       CAST(NULL AS varchar) AS hSaiEnt_B10a,
       CAST(tipo_documento AS varchar) AS tpNF_B11,
       CAST(emit_ibge AS varchar) AS cMunFG_B12,
       '1' AS tpImp_B21,
       CAST(COALESCE(forma_emissao, 1) AS varchar) AS tpEmis_B22,
       right(chave_acesso, 1) AS cDV_B23,
       CAST(tp_amb AS varchar) AS tpAmb_B24,
       CAST(finalidade_emissao AS varchar) AS finNFe_B25,
       CASE WHEN dest_consumidor_final = 1 OR NULLIF(trim(dest_ie), '') IS NULL OR dest_indicador_ie IN (9, 2) THEN '1' ELSE '0' END AS indFinal_B25a,
       CASE WHEN finalidade_emissao IN (2, 3) THEN '0' ELSE '9' END AS indPres_B25b,
       CASE WHEN velmo_pdv.datavigencianotatecnica('2020.006', '1.10', codigo_empresa, modelo, CAST(:AMBIENTE AS varchar)) = 1
              OR velmo_pdv.datavigencianotatecnica('2020.006', '1.00', codigo_empresa, modelo, CAST(:AMBIENTE AS varchar)) = 1
            THEN CASE WHEN tipo_documento = 1 THEN CAST(COALESCE(indicador_intermediador, 0) AS varchar) ELSE '0' END END AS indIntermed_b25c,
       '0' AS procEmi_B26,
       ver_proc AS verProc_B27,
       to_char(data_contingencia, 'YYYY-MM-DD"T"HH24:MI:SS') || fuso AS dhCont_B28,
       justificativa_contingencia AS xJust_B29,
       CASE WHEN emit_tipo_pessoa <> 'F' THEN velmo.so_numero(emit_cgc) END AS CNPJ_C02,
       CASE WHEN emit_tipo_pessoa = 'F' THEN velmo.so_numero(emit_cgc) END AS CPF_C02a,
       emit_nome AS xNome_C03, emit_fantasia AS xFant_C04, emit_endereco AS xLgr_C06, emit_numero AS nro_C07,
       CAST(NULL AS varchar) AS xCpl_C08, emit_bairro AS xBairro_C09, CAST(emit_ibge AS varchar) AS cMun_C10,
       emit_municipio AS xMun_C11, emit_uf AS UF_C12, velmo.so_numero(emit_cep) AS CEP_C13, '1058' AS cPais_C14,
       'BRASIL' AS xPais_C15, velmo.so_numero(emit_fone) AS fone_C16, velmo.so_numero(emit_ie) AS IE_C17,
       CAST(NULL AS varchar) AS IEST_C18, CAST(regime_tributario AS varchar) AS CRT_C21,
       CASE WHEN estrangeiro OR COALESCE(dest_doc, '') = '' THEN ' ' WHEN length(dest_doc) = 14 THEN dest_doc END AS CNPJ_E02,
       CASE WHEN NOT estrangeiro AND length(dest_doc) BETWEEN 1 AND 13 THEN dest_doc END AS CPF_E03,
       CASE WHEN estrangeiro THEN COALESCE(dest_id_estrangeiro, '') END AS idEstrangeiro_E03a,
       CASE WHEN CAST(:AMBIENTE AS varchar) = 'H' THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE dest_nome END AS xNome_E04,
       CAST(CASE WHEN estrangeiro OR NULLIF(trim(dest_ie), '') IS NULL THEN 9 ELSE COALESCE(dest_indicador_ie, 1) END AS varchar) AS indIEDest_E16a,
       dest_endereco AS xLgr_E06, dest_numero AS nro_E07, CAST(NULL AS varchar) AS xCpl_E08, dest_bairro AS xBairro_E09,
       CASE WHEN estrangeiro THEN '9999999' ELSE CAST(dest_ibge AS varchar) END AS cMun_E10,
       CASE WHEN estrangeiro THEN 'EXTERIOR' ELSE dest_municipio END AS xMun_E11,
       dest_uf AS UF_E12, CASE WHEN NOT estrangeiro THEN velmo.so_numero(dest_cep) END AS CEP_E13,
       CASE WHEN NOT estrangeiro THEN '1058' END AS cPais_E14, CASE WHEN NOT estrangeiro THEN 'BRASIL' END AS xPais_E15,
       velmo.so_numero(dest_fone) AS fone_E16,
       CASE WHEN NOT estrangeiro AND NULLIF(trim(dest_ie), '') IS NOT NULL AND COALESCE(dest_indicador_ie, 1) NOT IN (9, 2)
            THEN velmo.so_numero(dest_ie) END AS IE_E17,
       NULLIF(velmo.so_numero(dest_suframa), '') AS ISUF_E18,
       NULLIF(left(trim(dest_email), 60), '') AS email_E19,
       CASE WHEN (regime_tributario = 1 AND CAST(:existeCST900 AS integer) = 0) OR CAST(:existeCSTMonofasica AS integer) = 1 THEN '0'
            ELSE to_char(t_base_icms, 'FM999999999999990.00') END AS vBC_W03,
       CASE WHEN (regime_tributario = 1 AND CAST(:existeCST900 AS integer) = 0) OR CAST(:existeCSTMonofasica AS integer) = 1 THEN '0'
            ELSE to_char(t_icms, 'FM999999999999990.00') END AS vICMS_W04,
       '0.00' AS vICMSDeson_W04a,
       to_char(t_base_st, 'FM999999999999990.00') AS vBCST_W05,
       to_char(t_st, 'FM999999999999990.00') AS vST_W06,
       '0.00' AS vFCPST_W06a, '0.00' AS vFCPSTRet_W06b,
       CASE WHEN CAST(:existeCSTMonofasica AS integer) = 1 THEN '0.00' END AS qBCMono_W06b1,
       CASE WHEN CAST(:existeCSTMonofasica AS integer) = 1 THEN '0.00' END AS vICMSMono_W06c,
       CASE WHEN CAST(:existeCSTMonofasica AS integer) = 1 THEN '0.00' END AS qBCMonoReten_W06c1,
       CASE WHEN CAST(:existeCSTMonofasica AS integer) = 1 THEN '0.00' END AS vICMSMonoReten_W06d,
       CASE WHEN CAST(:existeCSTMonofasica AS integer) = 1 THEN '0.00' END AS qBCMonoRet_W06d1,
       CASE WHEN CAST(:existeCSTMonofasica AS integer) = 1 THEN '0.00' END AS vICMSMonoRet_W06e,
       to_char(t_produtos, 'FM999999999999990.00') AS vProd_W07,
       to_char(COALESCE(valor_frete, 0), 'FM999999999999990.00') AS vFrete_W08,
       to_char(COALESCE(valor_seguro, 0), 'FM999999999999990.00') AS vSeg_W09,
       to_char(COALESCE(desconto_valor, 0), 'FM999999999999990.00') AS vDesc_W10,
       '0.00' AS vII_W11,
       to_char(t_ipi, 'FM999999999999990.00') AS vIPI_W12,
       '0.00' AS vIPIDevol_W12a,
       to_char(t_pis, 'FM999999999999990.00') AS vPIS_W13,
       to_char(t_cofins, 'FM999999999999990.00') AS vCOFINS_W14,
       to_char(COALESCE(despesas_acessorias, 0), 'FM999999999999990.00') AS vOutro_W15,
       to_char(COALESCE(valor_nota, t_produtos), 'FM999999999999990.00') AS vNF_W16,
       CAST(NULL AS varchar) AS vTotTrib_W16a,
       CAST(modalidade_frete AS varchar) AS modFrete_X02,
       CASE WHEN COALESCE(transp_uf, '') <> 'EX' AND length(transp_doc) = 14 THEN transp_doc END AS CNPJ_X04,
       CASE WHEN COALESCE(transp_uf, '') <> 'EX' AND length(transp_doc) BETWEEN 1 AND 13 THEN transp_doc END AS CPF_X05,
       transp_nome AS xNome_X06, NULLIF(velmo.so_numero(transp_ie), '') AS IE_X07, transp_endereco AS xEnder_X08,
       transp_municipio AS xMun_X09, transp_uf AS UF_X10,
       CASE WHEN CAST(:NAO_ENVIA_TRANSP AS integer) <> 1 OR (dest_uf = emit_uf AND dest_cidade = emit_cidade)
            THEN NULLIF(upper(translate(placa, '- .', '')), '') END AS placa_X19,
       CASE WHEN (CAST(:NAO_ENVIA_TRANSP AS integer) <> 1 OR (dest_uf = emit_uf AND dest_cidade = emit_cidade)) AND NULLIF(placa, '') IS NOT NULL
            THEN uf_placa END AS UF_X20,
       CAST(NULL AS varchar) AS RNTC_X21,
       CASE WHEN CAST(:NAO_ENVIA_TRANSP AS integer) <> 1 OR (dest_uf = emit_uf AND dest_cidade = emit_cidade)
            THEN NULLIF(upper(translate(placa_reboque, '- .', '')), '') END AS placa_X23,
       CASE WHEN (CAST(:NAO_ENVIA_TRANSP AS integer) <> 1 OR (dest_uf = emit_uf AND dest_cidade = emit_cidade)) AND NULLIF(placa_reboque, '') IS NOT NULL
            THEN (SELECT eq.uf_placa FROM velmo_fro.equipamento eq
                   WHERE upper(translate(eq.numero_placa, '- .', '')) = upper(translate(placa_reboque, '- .', '')) LIMIT 1) END AS UF_X24,
       CAST(volumes AS varchar) AS qVol_X27, especie_volumes AS esp_X28, marca AS marca_X29,
       to_char(peso_liquido, 'FM999999999990.000') AS pesoL_X31, to_char(peso_bruto, 'FM999999999990.000') AS pesoB_X32,
       NULLIF(numero_lacre, '') AS nLacre_X34,
       NULLIF(informacoes_fisco, '') AS infAdFisco_Z02,
       NULLIF(informacoes_complementares, '') AS infCpl_Z03,
       NULLIF(CAST(:impressora_edoc AS varchar), '') AS impressora,
       CASE WHEN estrangeiro THEN '3' WHEN dest_uf = emit_uf THEN '1' ELSE '2' END AS idDest_B11a,
       CAST(NULL AS varchar) AS vFCPUFDest_W04c, CAST(NULL AS varchar) AS vICMSUFDest_W04e, CAST(NULL AS varchar) AS vICMSUFRemet_W04g,
       '0.00' AS vFCP_W04h,
       CAST(NULL AS varchar) AS vServ_X12, CAST(NULL AS varchar) AS vBCRet_X13, CAST(NULL AS varchar) AS pICMSRet_X14,
       CAST(NULL AS varchar) AS vICMSRet_X15, CAST(NULL AS varchar) AS CFOP_X16, CAST(NULL AS varchar) AS cMunFG_X17,
       cnpj_resp_tecnico AS CNPJ_ZD02, contato_resp_tecnico AS XCONTATO_ZD04, email_resp_tecnico AS EMAIL_ZD05, fone_resp_tecnico AS FONE_ZD06,
       CASE WHEN envia_hash = 1 AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL AND id_csrt_resp_tecnico IS NOT NULL
             AND velmo_pdv.datavigencianotatecnica('2020.005', '1.20', codigo_empresa, modelo, CAST(:AMBIENTE AS varchar)) = 1
            THEN lpad(CAST(id_csrt_resp_tecnico AS varchar), 2, '0') END AS idCSRT_ZD08,
       CASE WHEN envia_hash = 1 AND NULLIF(CAST(:hashCSRT AS varchar), '') IS NOT NULL AND id_csrt_resp_tecnico IS NOT NULL
             AND velmo_pdv.datavigencianotatecnica('2020.005', '1.20', codigo_empresa, modelo, CAST(:AMBIENTE AS varchar)) = 1
            THEN CAST(:hashCSRT AS varchar) END AS hashCSRT_ZD09,
       id_nota_fiscal AS id_nota
  FROM n
)SQL";

// The note's items in their running order.
inline constexpr char Q_TagsItemNFe_SQL[] = R"SQL(
WITH d AS (
  -- The recipient's state, read once for all the items.
  SELECT (SELECT t.dest_uf FROM velmo_nfe.vw_tags_nfe t WHERE t.id_nota_fiscal = :id_nota_fiscal LIMIT 1) AS uf_destino
), i AS (
  SELECT v.*, row_number() OVER (ORDER BY v.id_item_nota) AS n_item,
         CASE WHEN length(v.cst) >= 3 THEN left(v.cst, 1) ELSE '0' END AS origem, right(v.cst, 2) AS st,
         COALESCE(right(v.situacao_pis, 2), '07') AS st_pis, COALESCE(right(v.situacao_cofins, 2), '07') AS st_cofins,
         d.uf_destino
    FROM velmo_nfe.vw_tags_item_nfe v CROSS JOIN d WHERE v.id_nota_fiscal = :id_nota_fiscal
)
SELECT CAST(n_item AS varchar) AS nItem_H02, codigo_produto AS cProd_I02, 'SEM GTIN' AS cEAN_I03, CAST(NULL AS varchar) AS cBarra_I03a,
       descricao AS xProd_I04, velmo.so_numero(ncm) AS NCM_I05, CAST(NULL AS varchar) AS CEST_I05c, CAST(NULL AS varchar) AS indEscala_I05d,
       CAST(NULL AS varchar) AS CNPJFab_I05e, CAST(NULL AS varchar) AS cBenef_I05f, CAST(NULL AS varchar) AS EXTIPI_I06,
       CAST(CAST(cfop AS bigint) AS varchar) AS CFOP_I08, upper(unidade) AS uCom_I09,
       to_char(quantidade, 'FM99999999990.0000') AS qCom_I10, to_char(valor_unitario, 'FM9999999999990.0000000000') AS vUnCom_I10a,
       to_char(valor_total, 'FM999999999999990.00') AS vProd_I11, 'SEM GTIN' AS cEANTrib_I12, CAST(NULL AS varchar) AS cBarraTrib_I71,
       upper(unidade) AS uTrib_I13, to_char(quantidade, 'FM99999999990.0000') AS qTrib_I14,
       to_char(valor_unitario, 'FM9999999999990.0000000000') AS vUnTrib_I14a,
       CAST(NULL AS varchar) AS vFrete_I15, CAST(NULL AS varchar) AS vSeg_I16, CAST(NULL AS varchar) AS vDesc_I17,
       CAST(NULL AS varchar) AS vOutro_I17a, '1' AS indTot_I17b, CAST(NULL AS varchar) AS pDevol_UA02, CAST(NULL AS varchar) AS vIPIDevol_UA04,
       NULLIF(informacao_adicional, '') AS infAdProd_V01,
       origem AS orig_N11, st AS CST_N12,
       CASE WHEN st IN ('00', '10', '20', '51', '70', '90') THEN CAST(COALESCE(modalidade_base_icms, 3) AS varchar) END AS modBC_N13,
       CASE WHEN st IN ('00', '10', '20', '51', '70', '90') THEN to_char(COALESCE(base_icms, 0), 'FM999999999999990.00') END AS vBC_N15,
       CASE WHEN st IN ('00', '10', '20', '51', '70', '90') THEN to_char(COALESCE(aliquota_icms, 0), 'FM990.00') END AS pICMS_N16,
       CASE WHEN st IN ('00', '10', '20', '51', '70', '90') THEN to_char(COALESCE(valor_icms, 0), 'FM999999999999990.00') END AS vICMS_N17,
       CAST(NULL AS varchar) AS vBCFCP_N17a, CAST(NULL AS varchar) AS pFCP_N17b, CAST(NULL AS varchar) AS vFCP_N17c,
       CAST(NULL AS varchar) AS vBCFCPST_N23a, CAST(NULL AS varchar) AS pFCPST_N23b, CAST(NULL AS varchar) AS vFCPST_N23d,
       CAST(NULL AS varchar) AS pST_N26a, CAST(NULL AS varchar) AS vICMSSubstituto_N26b, CAST(NULL AS varchar) AS vBCFCPSTRet_N27a,
       CAST(NULL AS varchar) AS pFCPSTRet_N27b, CAST(NULL AS varchar) AS vFCPSTRet_N27d, CAST(NULL AS varchar) AS vICMSDeson_N28a,
       CAST(NULL AS varchar) AS qBCMono_N37a, CAST(NULL AS varchar) AS adRemICMS_N38, CAST(NULL AS varchar) AS vICMSMono_N39,
       CASE WHEN st IN ('10', '30', '70') THEN CAST(COALESCE(modalidade_base_st, 4) AS varchar) END AS modBCST_N18,
       CAST(NULL AS varchar) AS pMVAST_N19,
       CASE WHEN st IN ('10', '30', '70') THEN to_char(COALESCE(base_icms_st, 0), 'FM999999999999990.00') END AS vBCST_N21,
       CASE WHEN st IN ('10', '30', '70') THEN to_char(COALESCE(aliquota_icms_st, 0), 'FM990.00') END AS pICMSST_N22,
       CASE WHEN st IN ('10', '30', '70') THEN to_char(COALESCE(valor_icms_st, 0), 'FM999999999999990.00') END AS vICMSST_N23,
       CAST(NULL AS varchar) AS qBCMonoReten_N39a, CAST(NULL AS varchar) AS adRemICMSReten_N40, CAST(NULL AS varchar) AS vICMSMonoReten_N41,
       CAST(NULL AS varchar) AS pRedAdRem_N47, CAST(NULL AS varchar) AS motRedAdRem_N48,
       CASE WHEN st IN ('20', '70') OR (st IN ('51', '90') AND COALESCE(reducao_base_icms, 0) <> 0)
            THEN to_char(COALESCE(reducao_base_icms, 0), 'FM990.00') END AS pRedBC_N14,
       CAST(NULL AS varchar) AS pRedBCST_N20, CAST(NULL AS varchar) AS motDesICMS_N28, CAST(NULL AS varchar) AS indDeduzDeson_N28b,
       CAST(NULL AS varchar) AS cBenefRBC_N14a, CAST(NULL AS varchar) AS VICMSOP_N16A, CAST(NULL AS varchar) AS PDIF_N16B,
       CAST(NULL AS varchar) AS VICMSDIF_N16C, CAST(NULL AS varchar) AS vICMSMonoOP_N41a, CAST(NULL AS varchar) AS pDif_n42,
       CAST(NULL AS varchar) AS vICMSMonoDif_N43, CAST(NULL AS varchar) AS vBCSTRet_N26, CAST(NULL AS varchar) AS vICMSSTRet_N27,
       CAST(NULL AS varchar) AS vBCSTDest_N31, CAST(NULL AS varchar) AS vICMSSTDest_N32, CAST(NULL AS varchar) AS vICMSDeson_N27a,
       CAST(NULL AS varchar) AS qBCMonoRet_N43a, CAST(NULL AS varchar) AS adRemICMSRet_N44, CAST(NULL AS varchar) AS vICMSMonoRet_N45,
       CAST(NULL AS varchar) AS CSOSN_N12a, CAST(NULL AS varchar) AS pCredSN_N29, CAST(NULL AS varchar) AS vCredICMSSN_N30,
       CASE WHEN situacao_ipi IS NOT NULL THEN '999' END AS cEnq_O06, right(situacao_ipi, 2) AS CST_O09,
       CASE WHEN right(situacao_ipi, 2) IN ('00', '49', '50', '99') THEN to_char(COALESCE(base_ipi, 0), 'FM999999999999990.00') END AS vBC_O10,
       CASE WHEN right(situacao_ipi, 2) IN ('00', '49', '50', '99') THEN to_char(COALESCE(aliquota_ipi, 0), 'FM990.0000') END AS pIPI_O13,
       CASE WHEN right(situacao_ipi, 2) IN ('00', '49', '50', '99') THEN to_char(COALESCE(valor_ipi, 0), 'FM999999999999990.00') END AS vIPI_O14,
       CAST(NULL AS varchar) AS vBC_P02, CAST(NULL AS varchar) AS vDespAdu_P03, CAST(NULL AS varchar) AS vII_P04, CAST(NULL AS varchar) AS vIOF_P05,
       st_pis AS CST_Q06,
       CASE WHEN st_pis NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(COALESCE(base_pis, 0), 'FM999999999999990.00') END AS vBC_Q07,
       CASE WHEN st_pis NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(COALESCE(percentual_pis, 0), 'FM990.0000') END AS pPis_Q08,
       CASE WHEN st_pis NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(COALESCE(valor_pis, 0), 'FM999999999999990.00') END AS vPIS_Q09,
       CAST(NULL AS varchar) AS qBCProd_Q10, CAST(NULL AS varchar) AS vAliqProd_Q11,
       st_cofins AS CST_S06,
       CASE WHEN st_cofins NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(COALESCE(base_cofins, 0), 'FM999999999999990.00') END AS vBC_S07,
       CASE WHEN st_cofins NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(COALESCE(percentual_cofins, 0), 'FM990.0000') END AS pcofins_S08,
       CASE WHEN st_cofins NOT IN ('04', '05', '06', '07', '08', '09') THEN to_char(COALESCE(valor_cofins, 0), 'FM999999999999990.00') END AS vcofins_S11,
       CAST(NULL AS varchar) AS qBCProd_S09, CAST(NULL AS varchar) AS vAliqProd_S10,
       CAST(NULL AS varchar) AS cProdANP_L102, CAST(NULL AS varchar) AS UFCons_L120, CAST(NULL AS varchar) AS vTotTrib_M02,
       CASE WHEN codigo_anp IS NOT NULL THEN uf_destino END AS UFCons_LA06, codigo_anp AS cProdANP_LA02,
       CASE WHEN codigo_anp IS NOT NULL THEN descricao_anp END AS descANP_LA03,
       CAST(NULL AS varchar) AS pBio_LA17, CAST(NULL AS varchar) AS nRECOPI_LB01,
       CAST(NULL AS varchar) AS vBCUFDest_NA03, CAST(NULL AS varchar) AS vBCFCPUfDest_NA04, CAST(NULL AS varchar) AS pFCPUFDest_NA05,
       CAST(NULL AS varchar) AS pICMSUFDest_NA07, CAST(NULL AS varchar) AS pICMSInter_NA09, CAST(NULL AS varchar) AS pICMSInterPart_NA11,
       CAST(NULL AS varchar) AS vFCPUFDest_NA13, CAST(NULL AS varchar) AS vICMSUFDest_NA15, CAST(NULL AS varchar) AS vICMSUFRemet_NA17,
       CAST(NULL AS varchar) AS xPED_I30, CAST(NULL AS varchar) AS nItemPed_I31,
       NULLIF(pedido_cliente, '') AS xPED_I60, CASE WHEN NULLIF(pedido_cliente, '') IS NOT NULL THEN velmo.so_numero(item_pedido_cliente) END AS nItemPed_I61,
       id_item_nota
  FROM i
 ORDER BY n_item
)SQL";

// The presumed credit of the note's items (technical note 2019.001, version 1.62, in force);
// the row key is the item.
inline constexpr char Q_CreditoPresumido_SQL[] =
    "SELECT i.codigo_credito_presumido AS cCredPresumido_I05h, to_char(i.percentual_credito_presumido, 'FM990.0000') AS pCredPresumido_I05i, "
    "to_char(i.valor_credito_presumido, 'FM999999999999990.00') AS vCredPresumido_I05j, i.id_item_nota "
    "FROM velmo_nfe.vw_tags_item_nfe i WHERE i.id_nota_fiscal = :id_nota_fiscal "
    "AND NULLIF(i.codigo_credito_presumido, '') IS NOT NULL "
    "AND velmo_pdv.datavigencianotatecnica('2019.001', '1.62', CAST(:EMPRESA AS numeric), CAST(:MODELO_DOC AS varchar), CAST(:AMBIENTE AS varchar)) = 1";

// The import declarations of the note's items, then their additions in their running order; the
// row keys are the item and the declaration.
inline constexpr char Q_DeclaracaoImportacao_SQL[] =
    "SELECT d.numero_di AS nDI_I19, to_char(d.data_di, 'YYYY-MM-DD') AS dDI_I20, d.local_desembaraco AS xLocDesemb_I21, "
    "d.uf_desembaraco AS UFDesemb_I22, d.uf_terceiro AS ufTerceiro_I23e, to_char(d.data_desembaraco, 'YYYY-MM-DD') AS dDesemb_I23, "
    "CAST(d.via_transporte AS varchar) AS tpViaTransp_I23a, to_char(d.valor_afrmm, 'FM999999999999990.00') AS vAFRMM_I23b, "
    "CAST(d.tipo_intermedio AS varchar) AS tpIntermedio_I23c, d.cnpj_adquirente AS cnpj_I23d, d.cpf_adquirente AS CPF_I23d1, "
    "d.codigo_exportador AS cExportador_I24, d.id_item_nota, d.id_declaracao_importacao "
    "FROM velmo_nfe.declaracao_importacao d WHERE d.id_nota_fiscal = :id_nota_fiscal ORDER BY d.id_item_nota";
inline constexpr char Q_AdicoesDI_SQL[] =
    "SELECT CAST(a.numero_adicao AS varchar) AS nAdicao_I26, "
    "CAST(row_number() OVER (PARTITION BY a.id_declaracao_importacao ORDER BY a.numero_adicao, a.id_adicao_declaracao) AS varchar) AS nSeqAdic_I27, "
    "a.codigo_fabricante AS cFabricante_I28, "
    "CASE WHEN COALESCE(a.valor_desconto, 0) <> 0 THEN to_char(a.valor_desconto, 'FM999999999999990.00') END AS vDescDI_I29, "
    "a.numero_drawback AS nDraw_I29a, a.id_declaracao_importacao "
    "FROM velmo_nfe.adicao_declaracao_importacao a "
    "JOIN velmo_nfe.declaracao_importacao d ON d.id_declaracao_importacao = a.id_declaracao_importacao "
    "WHERE d.id_nota_fiscal = :id_nota_fiscal ORDER BY a.id_declaracao_importacao, a.numero_adicao, a.id_adicao_declaracao";

// The note's company.
inline constexpr char EmpresaNota_SQL[] = "SELECT codigo_empresa FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota";

// The invoice of the duplicates above zero, and each of them by number, due date and value.
inline constexpr char Q_Fatura_SQL[] =
    "SELECT CAST(n.numero_documento AS varchar) AS nFat_Y03, to_char(sum(f.valor), 'FM999999999999990.00') AS vOrig_Y04, "
    "CASE WHEN CAST(:AMBIENTE AS varchar) = 'H' OR velmo.sysdate() >= TIMESTAMP '2018-09-03 00:00:00' THEN '0.00' END AS vDesc_Y05, "
    "to_char(sum(f.valor), 'FM999999999999990.00') AS vLiq_Y06, n.id_nota_fiscal AS id_nota "
    "FROM velmo_nfe.vw_fatura2 f JOIN velmo_nfe.nota_fiscal n ON n.id_nota_fiscal = f.id_nota "
    "WHERE f.id_nota = :id_nota AND f.valor > 0 GROUP BY n.id_nota_fiscal, n.numero_documento";
inline constexpr char Q_Duplicatas_SQL[] =
    "SELECT lpad(CAST(row_number() OVER (ORDER BY f.numero_titulo, f.data_vencimento, f.valor) AS varchar), 3, '0') AS nDup_Y08, "
    "f.data_vencimento AS dVenc_Y09, to_char(f.valor, 'FM999999999999990.00') AS vDup_Y10, 0 AS chave "
    "FROM velmo_nfe.vw_fatura2 f WHERE f.id_nota = :id_nota AND f.valor > 0 ORDER BY f.numero_titulo, f.data_vencimento, f.valor";

// The shipment state and place of an export note.
inline constexpr char Q_Exportacao_SQL[] =
    "SELECT CAST(NULL AS varchar) AS UFEmbarq_ZA02, CAST(NULL AS varchar) AS xLocEmbarq_ZA03, v.uf_embarque AS UFSaidaPais_ZA02, "
    "v.local_embarque AS xLocExporta_ZA03, v.id_nota_fiscal AS id_nota "
    "FROM velmo_nfe.vw_tags_nfe v LEFT JOIN velmo_nfe.vw_tags_item_nfe i ON i.id_nota_fiscal = v.id_nota_fiscal "
    "WHERE v.id_nota_fiscal = :id_nota AND NULLIF(v.uf_embarque, '') IS NOT NULL AND NULLIF(v.local_embarque, '') IS NOT NULL "
    "AND (CAST(i.cfop AS varchar) LIKE '7%' OR v.origem_nota = 'A' OR v.finalidade_emissao = 2 "
    "     OR (v.finalidade_emissao = 1 AND EXISTS (SELECT 1 FROM velmo_ven.pedido p "
    "         JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido "
    "         WHERE p.sequencial_pedido = v.sequencial_pedido AND cp.sub_operacao = 'EXP'))) LIMIT 1";

// The free observations, of which the writer takes the first: the order's for an outgoing note,
// the early-slaughter map of the settlement for an entry note with such animals, the cover value
// of the order's containers when the export parameters ask for it.
inline constexpr char Q_ObsCont_SQL[] =
    "SELECT o.xCampo_Z05, o.xTexto_Z06, 0 AS chave FROM ("
    " SELECT 1 AS ordem, 'Filial' AS xCampo_Z05, left(trim(p.obs_cont), 60) AS xTexto_Z06 "
    "   FROM velmo_nfe.vw_tags_nfe v JOIN velmo_ven.pedido p ON p.sequencial_pedido = v.sequencial_pedido "
    "  WHERE v.id_nota_fiscal = :id_nota AND v.tipo_documento = 1 AND NULLIF(trim(p.obs_cont), '') IS NOT NULL "
    " UNION ALL "
    " SELECT 2, 'Precoce_MS', trim(a.numero_mapa_precoce_ms) "
    "   FROM velmo_mat.nota_entrada en JOIN velmo_pec.acerto_nota_fiscal an ON an.sequencial_nota_entrada = en.sequencial_nota_entrada "
    "   JOIN velmo_pec.acerto a ON a.id_acerto = an.id_acerto "
    "  WHERE en.id_nota_fiscal = :id_nota AND NULLIF(trim(a.numero_mapa_precoce_ms), '') IS NOT NULL "
    "    AND EXISTS (SELECT 1 FROM velmo_mat.item_entrada ie WHERE ie.sequencial_nota_entrada = en.sequencial_nota_entrada AND ie.precoce = 1) "
    " UNION ALL "
    " SELECT 3, 'ValorContainer', to_char(sum(c.valor_cobertura), '9999999999990D99') "
    "   FROM velmo_nfe.vw_tags_nfe v "
    "   JOIN velmo_ven.parametro_exportacao pe ON pe.codigo_empresa = v.codigo_empresa AND pe.envia_valor_container = 1 "
    "   JOIN velmo_ven.container c ON c.sequencial_pedido = v.sequencial_pedido "
    "  WHERE v.id_nota_fiscal = :id_nota AND v.tipo_documento = 1 "
    "  HAVING sum(c.valor_cobertura) IS NOT NULL"
    ") o ORDER BY o.ordem";

// The parties the note allows to fetch its XML, by the length of their document.
inline constexpr char Q_TagsNFeAutorizaXML_SQL[] =
    "SELECT CASE WHEN length(d.doc) = 14 THEN d.doc END AS CNPJ_GA02, CASE WHEN length(d.doc) <> 14 THEN d.doc END AS CPF_GA03, d.id AS chave "
    "FROM (SELECT velmo.so_numero(e.cpf_cnpj) AS doc, a.id_nota_fiscal_autoriza_xml AS id FROM velmo_nfe.nota_fiscal_autoriza_xml a "
    "      JOIN velmo_ven.entidade e ON e.id_entidade = a.id_entidade WHERE a.id_nota_fiscal = :id_nota) d "
    "WHERE NULLIF(d.doc, '') IS NOT NULL ORDER BY d.id";

// The intermediary of the sale: CNPJ (digits) and profile of the note's sales category.
inline constexpr char IntermediadorNota_SQL[] =
    "SELECT velmo.so_numero(cp.cnpj_intermediador) AS cnpj_intermediador, cp.identificacao_perfil "
    "FROM velmo_nfe.nota_fiscal n LEFT JOIN velmo_mat.nota_saida s ON s.id_nota_fiscal = n.id_nota_fiscal "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = s.sequencial_pedido "
    "JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = COALESCE(s.sequencial_categoria_pedido, p.sequencial_categoria_pedido) "
    "WHERE n.id_nota_fiscal = :id_nota ORDER BY s.sequencial_nota_saida LIMIT 1";

// The date from which technical note 2020.006 (version 1.00) is in force for the company, model
// and environment, and whether the database's clock is before it (no date: never in force).
inline constexpr char VigenciaPagamento_SQL[] =
    "SELECT d.data AS data_vigencia, CASE WHEN d.data IS NULL OR velmo.sysdate() < d.data THEN 1 ELSE 0 END AS antes, "
    "CASE WHEN d.data > TIMESTAMP '2021-01-01 00:00:00' THEN 1 ELSE 0 END AS depois_2021 "
    "FROM (SELECT (SELECT v.data_vigencia FROM velmo_pdv.vigencia_nota_tecnica v "
    "              WHERE v.nota_tecnica = '2020.006' AND v.versao = '1.00' AND v.modelo = COALESCE(CAST(:MODELO_DOC AS varchar), '55') "
    "                AND v.ambiente = CAST(:AMBIENTE AS varchar) AND v.codigo_empresa IN (0, CAST(:EMPRESA AS numeric)) "
    "              ORDER BY v.codigo_empresa DESC LIMIT 1) AS data) d";

// The card payment of a note whose order is collected by a card kind ("CT"): the acquirer of the
// kind and the order's latest card transaction. The brands compare exactly; the acquirer's and
// the receiver's CNPJ follow technical note 2023.004 (the payer's CNPJ only with its state: the
// layout has them as a pair).
inline constexpr char Q_TagsNFePagamentoCartao_SQL[] = R"SQL(
WITH k AS (
  SELECT CAST(:ENVIOU_B25C AS varchar) AS enviou, CAST(:CNPJ_INTERMED AS varchar) AS intermed, CAST(:EMPRESA AS numeric) AS empresa,
         COALESCE(NULLIF(CAST(:MODELO_DOC AS varchar), ''), '55') AS modelo, CAST(:AMBIENTE AS varchar) AS amb
), d AS (
  SELECT n.id_nota_fiscal, n.tipo_documento, COALESCE(NULLIF(trim(n.forma_pgto_sefaz), ''), '03') AS tpag, n.desc_meio_pagamento_sefaz,
         v.valor_nota, velmo.so_numero(cc.cnpj) AS cnpj_cred, upper(t.bandeira) AS bandeira, t.codigo_autorizacao,
         velmo.so_numero(e.cgc) AS cnpj_empresa, COALESCE(e.tipo_pessoa, 'J') AS tipo_pessoa,
         (SELECT c.codigo_pais_empresa FROM velmo.config_velmo c LIMIT 1) AS pais,
         velmo_pdv.datavigencianotatecnica('2020.006', '1.10', k.empresa, k.modelo, k.amb) = 1 AS nt_intermediador,
         velmo_pdv.datavigencianotatecnica('2020.006', '1.20', k.empresa, k.modelo, k.amb) = 1 AS nt_descricao,
         velmo_pdv.datavigencianotatecnica('2023.004', '1.11', k.empresa, k.modelo, k.amb) = 1 AS nt_pagador,
         (SELECT NULLIF(en.uf, '') FROM velmo_ven.entidade en
           WHERE velmo.so_numero(en.cpf_cnpj) = velmo.so_numero(cc.cnpj) AND NULLIF(en.uf, '') IS NOT NULL ORDER BY en.id_entidade LIMIT 1) AS uf_cred,
         k.enviou, k.intermed
    FROM velmo_nfe.nota_fiscal n CROSS JOIN k
    JOIN velmo_nfe.vw_tags_nfe v ON v.id_nota_fiscal = n.id_nota_fiscal
    JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
    JOIN velmo_ven.pedido p ON p.sequencial_pedido = v.sequencial_pedido
    JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca AND ec.tipo = 'CT'
    LEFT JOIN velmo_fin.credenciadora_cartao cc ON cc.id_credenciadora_cartao = ec.tipo_integracao_api
    LEFT JOIN LATERAL (SELECT h.bandeira, h.codigo_autorizacao FROM velmo_ven.historico_transacao_cartao h
                        WHERE h.sequencial_pedido = p.sequencial_pedido
                        ORDER BY h.data DESC, h.id_historico_transacao_cartao DESC LIMIT 1) t ON true
   WHERE n.id_nota_fiscal = :id_nota_fiscal
)
SELECT tpag AS TPAG_YA02,
       CASE WHEN nt_descricao AND tpag = '99' THEN desc_meio_pagamento_sefaz END AS xPag_YA02a,
       to_char(COALESCE(valor_nota, 0), 'FM999999999999990.00') AS VPAG_YA03,
       CASE WHEN tipo_documento = 0 THEN NULL ELSE '1' END AS TPINTEGRA_YA04A,
       CASE WHEN NOT nt_intermediador THEN NULLIF(cnpj_cred, '')
            WHEN tipo_documento = 1 THEN CASE WHEN enviou = '1' THEN NULLIF(intermed, '') ELSE NULLIF(cnpj_cred, '') END END AS CNPJ_YA05,
       CASE bandeira WHEN 'VISA' THEN '01' WHEN 'MASTERCARD' THEN '02' WHEN 'AMEREICAN EXPRESS' THEN '03' WHEN 'AMERICAN EXPRESS' THEN '03'
                     WHEN 'SOROCRED' THEN '04' WHEN 'DINERS CLUB' THEN '05' WHEN 'ELO' THEN '06' WHEN 'HIPERCARD' THEN '07'
                     WHEN 'AURA' THEN '08' WHEN 'CABAL' THEN '09' WHEN 'ALELO' THEN '10' WHEN 'BANES CARD' THEN '11'
                     WHEN 'CALCARD' THEN '12' WHEN 'CREDZ' THEN '13' WHEN 'DISCOVER' THEN '14' WHEN 'GOODCARD' THEN '15'
                     WHEN 'GREENCARD' THEN '16' WHEN 'HIPER' THEN '17' WHEN 'JCB' THEN '18' WHEN 'MAIS' THEN '19'
                     WHEN 'MAXVAN' THEN '20' WHEN 'POLICARD' THEN '21' WHEN 'REDECOMPRAS' THEN '22' WHEN 'SODEXO' THEN '23'
                     WHEN 'VALECARD' THEN '24' WHEN 'VEROCHEQUE' THEN '25' WHEN 'VR' THEN '26' WHEN 'TICKET' THEN '27'
                     ELSE '99' END AS TBAND_YA06,
       NULLIF(codigo_autorizacao, '') AS CAUT_YA07,
       '0.00' AS VTROCO_YA09,
       CASE WHEN nt_pagador AND length(cnpj_cred) > 11 AND uf_cred IS NOT NULL THEN lpad(cnpj_cred, 14, '0') END AS CNPJPag_YA03b,
       CASE WHEN nt_pagador AND length(cnpj_cred) > 11 THEN uf_cred END AS UFPag_YA03c,
       CASE WHEN nt_pagador THEN CASE WHEN pais = 5860 THEN cnpj_empresa WHEN tipo_pessoa = 'F' THEN NULL ELSE lpad(cnpj_empresa, 14, '0') END END
         AS CNPJReceb_YA07a,
       id_nota_fiscal AS chave
  FROM d
)SQL";

// The payment of a note not paid by card (layouts other than 3.x): the form of the tax
// authority's table, else by the kind of the order's collection.
inline constexpr char Q_ParteNFe_SQL[] = R"SQL(
WITH k AS (
  SELECT CAST(:ENVIOU_B25C AS varchar) AS enviou, CAST(:CNPJ_INTERMED AS varchar) AS intermed, CAST(:EMPRESA AS numeric) AS empresa,
         COALESCE(NULLIF(CAST(:MODELO_DOC AS varchar), ''), '55') AS modelo, CAST(:AMBIENTE AS varchar) AS amb
), d AS (
  SELECT n.id_nota_fiscal, n.tipo_documento, n.finalidade_emissao, NULLIF(trim(n.forma_pgto_sefaz), '') AS forma, n.desc_meio_pagamento_sefaz,
         v.valor_nota,
         CASE WHEN COALESCE(n.finalidade_emissao, 1) = 1 THEN
                CASE WHEN n.tipo_documento = 0 THEN COALESCE(NULLIF(trim(n.forma_pgto_sefaz), ''), '99')
                     ELSE COALESCE(NULLIF(trim(n.forma_pgto_sefaz), ''),
                                   CASE ec.tipo WHEN 'AV' THEN '01' WHEN 'CH' THEN '02' WHEN 'CA' THEN '05' WHEN 'CO' THEN '15'
                                                WHEN NULL THEN '99' ELSE '99' END) END
              ELSE COALESCE(NULLIF(trim(n.forma_pgto_sefaz), ''), '90') END AS tpag,
         velmo_pdv.datavigencianotatecnica('2020.006', '1.10', k.empresa, k.modelo, k.amb) = 1 AS nt_intermediador,
         velmo_pdv.datavigencianotatecnica('2020.006', '1.20', k.empresa, k.modelo, k.amb) = 1 AS nt_descricao,
         velmo_pdv.datavigencianotatecnica('2023.004', '1.11', k.empresa, k.modelo, k.amb) = 1 AS nt_pagador,
         ag.cnpj_agencia, ag.uf_agencia, k.enviou, k.intermed
    FROM velmo_nfe.nota_fiscal n CROSS JOIN k
    JOIN velmo_nfe.vw_tags_nfe v ON v.id_nota_fiscal = n.id_nota_fiscal
    LEFT JOIN velmo_ven.parametros pv ON pv.codigo_empresa = n.codigo_empresa
    LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = v.sequencial_pedido
    LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
    LEFT JOIN LATERAL (SELECT velmo.so_numero(a.cnpj) AS cnpj_agencia, NULLIF(a.uf, '') AS uf_agencia
                         FROM velmo_mat.nota_saida s JOIN velmo_fin.titulo_receber t ON t.sequencial_nota_saida = s.sequencial_nota_saida
                         JOIN velmo_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente
                         JOIN velmo_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
                        WHERE s.id_nota_fiscal = n.id_nota_fiscal ORDER BY t.sequencial_titulo_receber LIMIT 1) ag ON true
   WHERE n.id_nota_fiscal = :id_nota_fiscal AND left(COALESCE(NULLIF(pv.versao_xml_nfe, ''), '4.00'), 1) <> '3'
)
SELECT tpag AS TPAG_YA02,
       CASE WHEN nt_descricao THEN desc_meio_pagamento_sefaz END AS XPAG_YA02A,
       CASE WHEN tpag = '90' OR COALESCE(finalidade_emissao, 1) <> 1 THEN '0.00' ELSE to_char(COALESCE(valor_nota, 0), 'FM999999999999990.00') END AS VPAG_YA03,
       CASE WHEN tipo_documento = 0 THEN NULL WHEN forma IN ('03', '04') OR enviou = '1' THEN '1' END AS TPINTEGRA_YA04a,
       CASE WHEN nt_intermediador AND tipo_documento = 1 AND enviou = '1' THEN NULLIF(intermed, '') END AS CNPJ_YA05,
       CASE WHEN nt_pagador AND tpag = '15' AND length(cnpj_agencia) > 11 AND uf_agencia IS NOT NULL THEN lpad(cnpj_agencia, 14, '0') END AS CNPJPag_YA03b,
       CASE WHEN nt_pagador AND tpag = '15' AND length(cnpj_agencia) > 11 THEN uf_agencia END AS UFPag_YA03c,
       CAST(NULL AS varchar) AS CNPJReceb_YA07a,
       id_nota_fiscal AS ID_NOTA_FISCAL
  FROM d
)SQL";

// The intermediary part: its row when the indicator was sent and the category names one (a part
// without the CNPJ is no group of the layout).
inline constexpr char Q_Parte_YB_NFe_SQL[] =
    "SELECT CAST(:CNPJ_INTERMED AS varchar) AS CNPJ_YB02, NULLIF(CAST(:ID_PERFIL AS varchar), '') AS idCadIntTran_YB03, 'FIXO' AS chave "
    "WHERE CAST(:ENVIOU_B25C AS varchar) = '1' AND NULLIF(CAST(:CNPJ_INTERMED AS varchar), '') IS NOT NULL";

// The referenced documents; each dataset but the coupon-printer one leaves out the keys already
// referenced (selection key 33).
inline constexpr char Q_TagsNFeRefComplementoEntrada_SQL[] =
    "SELECT CAST(NULL AS varchar) AS refNFe_B13, CAST(NULL AS varchar) AS cUF_B15, CAST(NULL AS varchar) AS AAMM_B16, "
    "CAST(NULL AS varchar) AS CNPJ_B17, CAST(NULL AS varchar) AS mod_B18, CAST(NULL AS varchar) AS serie_B19, CAST(NULL AS varchar) AS nNF_B20, "
    "o.chave_acesso AS refNFe_BA02, CAST(NULL AS varchar) AS cUF_BA04, CAST(NULL AS varchar) AS AAMM_BA05, CAST(NULL AS varchar) AS CNPJ_BA06, "
    "CAST(NULL AS varchar) AS mod_BA07, CAST(NULL AS varchar) AS serie_BA08, CAST(NULL AS varchar) AS nNF_BA09, CAST(NULL AS varchar) AS cUF_BA11, "
    "CAST(NULL AS varchar) AS AAMM_BA12, CAST(NULL AS varchar) AS CNPJ_BA13, CAST(NULL AS varchar) AS CPF_BA14, CAST(NULL AS varchar) AS IE_BA15, "
    "CAST(NULL AS varchar) AS mod_BA16, CAST(NULL AS varchar) AS serie_BA17, CAST(NULL AS varchar) AS nNF_BA18, CAST(NULL AS varchar) AS refCTe_BA19, "
    "CAST(NULL AS varchar) AS refECF_BA20, CAST(NULL AS varchar) AS mod_BA21, CAST(NULL AS varchar) AS nECF_BA22, CAST(NULL AS varchar) AS nCOO_BA23, "
    "0 AS chave "
    "FROM velmo_mat.nota_saida s JOIN velmo_mat.nota_saida c ON c.sequencial_nota_saida = s.sequencial_nota_complementada "
    "JOIN velmo_nfe.nota_fiscal o ON o.id_nota_fiscal = c.id_nota_fiscal "
    "WHERE s.id_nota_fiscal = :id_nota AND length(o.chave_acesso) = 44 "
    "AND o.chave_acesso NOT IN (SELECT k.caracter FROM velmo.clausula_in k WHERE k.chave = 33 AND k.caracter IS NOT NULL)";
inline constexpr char Q_nfRef_Exportacao_indireta_SQL[] =
    "SELECT DISTINCT en.chave_acesso AS refNFe_BA02, 0 AS chave "
    "FROM velmo_mat.nota_saida s JOIN velmo_mat.item_nota_servico i ON i.sequencial_nota_saida = s.sequencial_nota_saida "
    "JOIN velmo_mat.item_nota_exportacao x ON x.sequencial_item_nota_servico = i.sequencial_item_nota_servico "
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = x.sequencial_nota_entrada "
    "WHERE s.id_nota_fiscal = :id_nota AND length(en.chave_acesso) = 44 "
    "AND en.chave_acesso NOT IN (SELECT c.caracter FROM velmo.clausula_in c WHERE c.chave = 33 AND c.caracter IS NOT NULL) ORDER BY 1";
inline constexpr char Q_TagsNFeRefDocumentos_SQL[] =
    "SELECT DISTINCT trim(k.chave) AS refNFe_BA02, 0 AS chave "
    "FROM velmo_nfe.nota_fiscal n CROSS JOIN LATERAL unnest(string_to_array(n.chaves_referenciadas, ',')) AS k(chave) "
    "WHERE n.id_nota_fiscal = :id_nota AND n.tipo_documento = CAST(:TIPO_DOCUMENTO AS integer) AND length(trim(k.chave)) = 44 "
    "AND trim(k.chave) NOT IN (SELECT c.caracter FROM velmo.clausula_in c WHERE c.chave = 33 AND c.caracter IS NOT NULL) "
    "ORDER BY 1";
// The producer's notes of the settlement: by access key when it has one, else as a paper
// producer note (state, year-month, document, registration, model 04, series, number).
inline constexpr char Q_TagsNFeRefNotasProdutor_SQL[] =
    "SELECT p.cuf AS cUF_BA11, p.aamm AS AAMM_BA12, CASE WHEN length(p.doc) = 14 THEN p.doc END AS CNPJ_BA13, "
    "CASE WHEN length(p.doc) = 11 THEN p.doc END AS CPF_BA14, p.ie AS IE_BA15, p.modelo AS mod_BA16, p.serie AS serie_BA17, "
    "p.numero AS nNF_BA18, p.chave_acesso AS REFNFE_BA02, 0 AS chave "
    "FROM (SELECT DISTINCT CASE WHEN length(ne.chave_acesso) = 44 THEN ne.chave_acesso END AS chave_acesso, "
    "        CASE WHEN length(ne.chave_acesso) = 44 THEN NULL ELSE left(CAST(ci.codigo_municipio_ibge AS varchar), 2) END AS cuf, "
    "        CASE WHEN length(ne.chave_acesso) = 44 THEN NULL ELSE to_char(ne.data_emissao, 'YYMM') END AS aamm, "
    "        CASE WHEN length(ne.chave_acesso) = 44 THEN NULL ELSE velmo.so_numero(f.cgc) END AS doc, "
    "        CASE WHEN length(ne.chave_acesso) = 44 THEN NULL ELSE COALESCE(NULLIF(velmo.so_numero(f.inscricao_estadual), ''), 'ISENTO') END AS ie, "
    "        CASE WHEN length(ne.chave_acesso) = 44 THEN NULL ELSE '04' END AS modelo, "
    "        CASE WHEN length(ne.chave_acesso) = 44 THEN NULL ELSE COALESCE(NULLIF(velmo.so_numero(ne.serie), ''), '0') END AS serie, "
    "        CASE WHEN length(ne.chave_acesso) = 44 THEN NULL ELSE CAST(ne.nota_entrada AS varchar) END AS numero "
    "   FROM velmo_nfe.nota_fiscal n JOIN velmo_mat.nota_entrada en ON en.id_nota_fiscal = n.id_nota_fiscal "
    "   JOIN velmo_pec.acerto_nota_fiscal an ON an.sequencial_nota_entrada = en.sequencial_nota_entrada AND an.tipo_nota = 'P' "
    "   JOIN velmo_pec.acerto_nota_fiscal ap ON ap.id_acerto = an.id_acerto AND ap.tipo_nota = 'F' "
    "   JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = ap.sequencial_nota_entrada "
    "   LEFT JOIN velmo_mat.vw_fornecedor_destinatario f ON f.codigo_fornecedor = ne.codigo_fornecedor "
    "   LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = f.codigo_cidade "
    "  WHERE n.id_nota_fiscal = :id_nota "
    "    AND (length(ne.chave_acesso) = 44 OR (ne.id_nota_fiscal IS NULL AND length(velmo.so_numero(f.cgc)) IN (11, 14) "
    "         AND ci.codigo_municipio_ibge IS NOT NULL AND ne.nota_entrada IS NOT NULL AND ne.data_emissao IS NOT NULL))) p "
    "WHERE p.chave_acesso IS NULL "
    "   OR p.chave_acesso NOT IN (SELECT c.caracter FROM velmo.clausula_in c WHERE c.chave = 33 AND c.caracter IS NOT NULL) "
    "ORDER BY p.chave_acesso, p.numero";

// The notes a return brings back: the outgoing note of a customer's return (the entry note's own
// link or its returned items), the supplier's notes of a return to the supplier.
inline constexpr char Q_TagsNFeRefDevolucao_SQL[] =
    "SELECT CAST(NULL AS varchar) AS refNFe_B13, CAST(NULL AS varchar) AS cUF_B15, CAST(NULL AS varchar) AS AAMM_B16, "
    "CAST(NULL AS varchar) AS CNPJ_B17, CAST(NULL AS varchar) AS mod_B18, CAST(NULL AS varchar) AS serie_B19, CAST(NULL AS varchar) AS nNF_B20, "
    "k.chave AS refNFe_BA02, CAST(NULL AS varchar) AS cUF_BA04, CAST(NULL AS varchar) AS AAMM_BA05, CAST(NULL AS varchar) AS CNPJ_BA06, "
    "CAST(NULL AS varchar) AS mod_BA07, CAST(NULL AS varchar) AS serie_BA08, CAST(NULL AS varchar) AS nNF_BA09, CAST(NULL AS varchar) AS cUF_BA11, "
    "CAST(NULL AS varchar) AS AAMM_BA12, CAST(NULL AS varchar) AS CNPJ_BA13, CAST(NULL AS varchar) AS CPF_BA14, CAST(NULL AS varchar) AS IE_BA15, "
    "CAST(NULL AS varchar) AS mod_BA16, CAST(NULL AS varchar) AS serie_BA17, CAST(NULL AS varchar) AS nNF_BA18, CAST(NULL AS varchar) AS refCTe_BA19, "
    "0 AS chave "
    "FROM (SELECT o.chave_acesso AS chave FROM velmo_mat.nota_entrada en "
    "        JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = en.sequencial_nota_saida "
    "        JOIN velmo_nfe.nota_fiscal o ON o.id_nota_fiscal = s.id_nota_fiscal WHERE en.id_nota_fiscal = :id_nota "
    "      UNION SELECT o.chave_acesso FROM velmo_mat.nota_entrada en "
    "        JOIN velmo_ven.devolucao_cliente d ON d.sequencial_nota_entrada = en.sequencial_nota_entrada "
    "        JOIN velmo_ven.devolucao_cliente_item di ON di.id_devolucao_cliente = d.id_devolucao_cliente "
    "        JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = di.sequencial_nota_saida "
    "        JOIN velmo_nfe.nota_fiscal o ON o.id_nota_fiscal = s.id_nota_fiscal WHERE en.id_nota_fiscal = :id_nota "
    "      UNION SELECT ne.chave_acesso FROM velmo_mat.nota_saida s "
    "        JOIN velmo_mat.nota_devolucao d ON d.sequencial_nota_saida = s.sequencial_nota_saida "
    "        JOIN velmo_mat.item_nota_devolucao di ON di.id_nota_devolucao = d.id_nota_devolucao "
    "        JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = di.sequencial_nota_entrada WHERE s.id_nota_fiscal = :id_nota) k "
    "WHERE length(k.chave) = 44 AND k.chave NOT IN (SELECT c.caracter FROM velmo.clausula_in c WHERE c.chave = 33 AND c.caracter IS NOT NULL) "
    "ORDER BY k.chave";
// The coupon-printer receipts the note refers to (they have no access key).
inline constexpr char Q_TagsNFeRefECF_SQL[] =
    "SELECT r.modelo AS mod_BA21, CAST(r.numero_ecf AS varchar) AS nECF_BA22, CAST(r.numero_coo AS varchar) AS nCOO_BA23, 0 AS chave "
    "FROM velmo_nfe.nota_referencia_ecf r WHERE r.id_nota_fiscal = :id_nota ORDER BY r.id_nota_referencia_ecf";
// The NFC-e coupons the note refers to.
inline constexpr char Q_TagsNFeRefCupom_SQL[] =
    "SELECT DISTINCT c.chave_acesso AS refNFe_BA02, 0 AS chave "
    "FROM velmo_nfe.nota_referencia_cupom r JOIN velmo_pdv.cupom c ON c.id_cupom = r.id_cupom "
    "WHERE r.id_nota_fiscal = :id_nota AND length(c.chave_acesso) = 44 "
    "AND c.chave_acesso NOT IN (SELECT k.caracter FROM velmo.clausula_in k WHERE k.chave = 33 AND k.caracter IS NOT NULL) ORDER BY 1";
// A return of an indirect export: the purchase notes whose goods the returned export note shipped.
inline constexpr char Q_TagsNFeRefDevolucaoExportIndireta_SQL[] =
    "SELECT DISTINCT pe.chave_acesso AS refNFe_BA02, 0 AS chave "
    "FROM velmo_mat.nota_entrada en JOIN velmo_mat.item_nota_servico i ON i.sequencial_nota_saida = en.sequencial_nota_saida "
    "JOIN velmo_mat.item_nota_exportacao x ON x.sequencial_item_nota_servico = i.sequencial_item_nota_servico "
    "JOIN velmo_mat.nota_entrada pe ON pe.sequencial_nota_entrada = x.sequencial_nota_entrada "
    "WHERE en.id_nota_fiscal = :id_nota AND length(pe.chave_acesso) = 44 "
    "AND pe.chave_acesso NOT IN (SELECT c.caracter FROM velmo.clausula_in c WHERE c.chave = 33 AND c.caracter IS NOT NULL) ORDER BY 1";

// The export details of the note's items in their order; the row keys are the item and the row.
inline constexpr char Q_ExportacaoItens_SQL[] =
    "SELECT x.numero_drawback AS nDraw_I51, x.numero_registro_exportacao AS nRE_I53, x.chave_nfe_exportacao AS chNFe_I54, "
    "to_char(x.quantidade_exportada, 'FM99999999990.0000') AS qExport_I55, x.id_item_nota, x.id_exportacao_item_nota "
    "FROM velmo_nfe.exportacao_item_nota x WHERE x.id_nota_fiscal = :id_nota_fiscal ORDER BY x.id_item_nota, x.id_exportacao_item_nota";
// The origin of the note's fuel items; the row keys are the item and the row.
inline constexpr char Q_OrigemCombustivel_SQL[] =
    "SELECT CAST(o.indicador_importacao AS varchar) AS indImport_LA19, CAST(o.codigo_uf_origem AS varchar) AS cUFOrig_LA20, "
    "to_char(o.percentual_origem, 'FM990.0000') AS pOrig_LA21, o.id_item_nota, o.id_origem_combustivel_item "
    "FROM velmo_nfe.origem_combustivel_item o WHERE o.id_nota_fiscal = :id_nota_fiscal "
    // An item without its own origin rows takes its product's.
    "UNION ALL "
    "SELECT CAST(COALESCE(pc.indicador_exportacao, 0) AS varchar), CAST(pc.codigo_uf_produtor AS varchar), "
    "to_char(pc.percentual_origem_uf, 'FM9990.0000'), i.id_item_saida_produto, pc.id_produto_origem_combustivel "
    "FROM velmo_mat.nota_saida s JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = s.sequencial_nota_saida "
    "JOIN velmo_ven.produto_origem_combustivel pc ON pc.sequencial_produto = i.sequencial_produto "
    "WHERE s.id_nota_fiscal = :id_nota_fiscal AND NOT EXISTS (SELECT 1 FROM velmo_nfe.origem_combustivel_item o "
    "  WHERE o.id_nota_fiscal = s.id_nota_fiscal AND o.id_item_nota = i.id_item_saida_produto) "
    "ORDER BY 4, 5";

// Selection key 33: the access keys already referenced by the note being written.
inline constexpr char LimpaChave33_SQL[] = "DELETE FROM velmo.clausula_in WHERE chave = 33";
inline constexpr char GuardaChave33_SQL[] = "INSERT INTO velmo.clausula_in (chave, caracter) VALUES (33, :CHAVE)";

// The note's entry category, for the reversal-movement check.
inline constexpr char CategoriaNotaEntrada_SQL[] =
    "SELECT c.id_categoria_nota_entrada, c.descricao, c.atualiza_estoque_entrada, c.tipo_movimentacao_cancelamento, v.origem_nota "
    "FROM velmo_nfe.vw_tags_nfe v JOIN velmo_mat.categoria_nota_entrada c ON c.id_categoria_nota_entrada = v.id_categoria_nota_entrada "
    "WHERE v.id_nota_fiscal = :id_nota";


// The e-mail addresses of type 'FA' of the recipient and of the carrier's entity.
inline constexpr char EmailsNota_SQL[] =
    "SELECT (SELECT string_agg(trim(m.email), ',' ORDER BY m.id_entidade_email) FROM velmo_ven.entidade_email m "
    "         WHERE m.id_entidade = COALESCE(n.id_entidade_dest, c.id_entidade) AND m.tipo_mail = 'FA' AND NULLIF(trim(m.email), '') IS NOT NULL) AS destinatario, "
    "(SELECT string_agg(trim(m.email), ',' ORDER BY m.id_entidade_email) FROM velmo_ven.entidade_email m "
    "  WHERE m.id_entidade = t.id_entidade AND m.tipo_mail = 'FA' AND NULLIF(trim(m.email), '') IS NOT NULL) AS transportadora, "
    "CAST(n.numero_documento AS varchar) AS numero "
    "FROM velmo_nfe.nota_fiscal n LEFT JOIN velmo_nfe.vw_tags_nfe v ON v.id_nota_fiscal = n.id_nota_fiscal "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = v.codigo_cliente "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = v.sequencial_transportadora "
    "WHERE n.id_nota_fiscal = :id_nota";

// The note's EFD model code; the coupon's; the note's document type.
inline constexpr char ModeloDocumentoNota_SQL[] =
    "SELECT m.codigo FROM velmo_nfe.nota_fiscal n JOIN velmo_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = n.id_modelo_documento_efd "
    "WHERE n.id_nota_fiscal = :id_nota";
inline constexpr char ModeloDocumentoCupom_SQL[] =
    "SELECT m.codigo FROM velmo_pdv.cupom c JOIN velmo_pdv.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd "
    "WHERE c.id_cupom = :CUPOM";
inline constexpr char TipoDocumentoNota_SQL[] =
    "SELECT tipo_documento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :id_nota";

// Whether the company's NF-e carry the presumed-credit group.
inline constexpr char EnviaGrupoCredPresumidoXml_SQL[] =
    "SELECT COALESCE(envia_grupo_cred_presumido_xml, 0) FROM velmo_fis.parametro_livros WHERE codigo_empresa = :CODIGO_EMPRESA";

// The company's NAO_ENVIAR_TRANSP_OP_INTERMUN and issuer type.
inline constexpr char ParametrosVendasTX2_SQL[] =
    "SELECT COALESCE(p.nao_enviar_transp_op_intermun, 0) AS nao_enviar_transp_op_intermun, COALESCE(e.tipo_pessoa, 'J') AS tipo_pessoa "
    "FROM velmo_fis.empresa e LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = e.codigo_empresa WHERE e.codigo_empresa = :CODIGO_EMPRESA";

// The note's TX2 text.
inline constexpr char GravaTX2NFe_SQL[] =
    "UPDATE velmo_nfe.nota_fiscal SET arquivo_tx2 = :ARQUIVO_TX2 WHERE id_nota_fiscal = :id_nota";

// The indirect exports of the note's items in writing order; the row keys are the item and the row.
inline constexpr char Q_DetExportIndireta_SQL[] =
    "SELECT nre_i53 AS nRE_I53, chnfe_i54 AS chNFe_I54, qexport_i55 AS qExport_I55, id_item_nota, ordem "
    "FROM velmo_nfe.vw_exportacao_indireta_item WHERE id_nota_fiscal = :id_nota_fiscal ORDER BY id_item_nota, fonte, ordem";
// The drawback act of each of the note's items that has one.
inline constexpr char Q_buscaDrawBack_SQL[] =
    "SELECT id_item_nota, numero_drawnback FROM velmo_nfe.vw_drawback_item "
    "WHERE id_nota_fiscal = :id_nota_fiscal AND numero_drawnback IS NOT NULL";
// The date from which a technical note applies (null when it is not registered).
inline constexpr char Q_VigenciaNotaTecnicaNFe_SQL[] =
    "SELECT velmo_pdv.data_vigencia_nota_tecnica(CAST(:CODTECNICO AS varchar), CAST(:VERSAO AS varchar), CAST(:EMPRESA AS numeric), "
    "CAST(:MODELO_DOCUMENTO AS varchar), CAST(:AMBIENTE AS varchar)) AS DATA_VIGENCIA";

}  // namespace edoc
