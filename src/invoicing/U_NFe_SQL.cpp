#include "invoicing/U_NFe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing::nfe {

// Weighed items carry the sum of their weighings, so every item is one group and the groups add
// up to the note.
const char Q_NFItem_Faturamento_SQL[] =
    "WITH i AS ("
    " SELECT i.*, n.codigo_empresa, "
    "  COALESCE((SELECT sum(l.peso) FROM velmo_ven.item_saida_produto_lote l"
    "             WHERE l.id_item_saida_produto = i.id_item_saida_produto), i.peso) AS peso_pesagens, "
    "  CASE WHEN i.tipo_unidade_medida = 'U' OR i.codigo_unidade_medida IS NOT NULL THEN i.quantidade"
    "       ELSE i.peso END AS base_quantidade, "
    "  COALESCE(NULLIF(right(trim(i.codigo_situacao_tributaria), 2), ''), '40') AS cst_icms, "
    "  COALESCE(NULLIF(right(trim(i.situacao_ipi), 2), ''), '52') AS cst_ipi2, "
    "  COALESCE(NULLIF(right(trim(i.situacao_pis), 2), ''), '07') AS cst_pis2, "
    "  COALESCE(NULLIF(right(trim(i.situacao_cofins), 2), ''), '07') AS cst_cofins2 "
    " FROM velmo_ven.item_saida_produto i"
    " JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida"
    " WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA) "
    "SELECT /*PRG #8110*/ i.id_item_saida_produto, "
    " CAST(row_number() OVER (ORDER BY i.id_item_saida_produto) AS text) AS nItem, "
    " ' ' AS infAdProd, "
    " COALESCE(trim(CAST(p.codigo_produto AS text)), ' ') AS cProd, ' ' AS cEAN, "
    " COALESCE(CASE WHEN c.uf = 'EX' THEN p.descricao_exportacao ELSE p.descricao_faturamento END, ' ')"
    "   || ' (' || CAST(i.quantidade AS text) || ')' AS xProd, "
    " lpad(replace(COALESCE(cf.codigo_ncm, ''), '.', ''), 8, '0') AS NCM, ' ' AS EX_TIPI, ' ' AS genero, "
    " lpad(CAST(i.codigo_natureza_operacao AS text), 4, '0') AS CFOP, "
    " COALESCE(i.codigo_unidade_medida, p.unidade_medida, ' ') AS uCom, "
    " CAST(round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade"
    "                 WHEN i.codigo_unidade_medida IS NOT NULL THEN i.quantidade"
    "                 ELSE i.peso_pesagens END, 4) AS text) AS qCom, "
    " CAST(round(i.valor_unitario, 4) AS text) AS vUnCom, "
    " CAST(round(i.base_quantidade * (i.valor_unitario - i.valor_unitario * COALESCE(i.desconto, 0) / 100), 2)"
    "   AS text) AS vProd, "
    " ' ' AS cEANtrib, COALESCE(i.codigo_unidade_medida, p.unidade_medida, ' ') AS uTrib, "
    " CAST(round(i.base_quantidade, 4) AS text) AS qTrib, CAST(round(i.valor_unitario, 4) AS text) AS vUnTrib, "
    " ' ' AS vFrete, ' ' AS vSeg, ' ' AS vDesc, "
    " CASE i.cst_icms WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05'"
    "   WHEN '40' THEN '06' WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09' WHEN '90' THEN '10'"
    "   ELSE '06' END AS TAG_N, "
    " '0' AS orig, i.cst_icms AS CST, "
    " COALESCE(CAST(i.modalidade_base_icms AS text), '3') AS modBC, "
    " CAST(round(CASE WHEN COALESCE(velmo_fis.valor_icms(i.sequencial_nota_saida), 0) = 0 THEN 0"
    "                 ELSE COALESCE(i.base_icms, 0) END, 2) AS text) AS vBC, "
    " CAST(round(COALESCE(i.aliquota_icms, 0), 2) AS text) AS pICMS, "
    " CAST(round(COALESCE(i.valor_icms, 0), 2) AS text) AS vICMS, "
    " COALESCE(CAST(i.modalidade_base_st AS text), ' ') AS modBCST, ' ' AS pMVast, "
    " CASE WHEN i.modalidade_base_st IS NOT NULL AND COALESCE(i.reducao_base_icms, 0) <> 0"
    "      THEN CAST(round(i.reducao_base_icms, 2) AS text) ELSE ' ' END AS pRedBCST, "
    " CASE WHEN i.modalidade_base_st IS NULL THEN ' '"
    "      ELSE CAST(round(COALESCE(i.base_icms_st, 0), 2) AS text) END AS vBCST, "
    " CASE WHEN i.modalidade_base_st IS NULL THEN ' '"
    "      ELSE CAST(round(COALESCE(i.aliquota_icms_st, 0), 2) AS text) END AS pICMSST, "
    " CASE WHEN i.modalidade_base_st IS NULL THEN ' '"
    "      ELSE CAST(round(COALESCE(i.valor_icms_st, 0), 2) AS text) END AS vICMSST, "
    " CASE WHEN COALESCE(i.reducao_base_icms, 0) = 0"
    "           AND (COALESCE(pa.identificacao_ambiente_nfe, 2) = 2"
    "                OR (i.cst_icms = '90' AND pa.identificacao_ambiente_nfe = 1)) THEN ' '"
    "      ELSE CAST(round(COALESCE(i.reducao_base_icms, 0), 2) AS text) END AS pRedBC, "
    " CASE WHEN cv.recupera_ipi = 1 THEN 'SIM' ELSE 'NAO' END AS CRIA_TAG_O, "
    " ' ' AS clEnq, ' ' AS CNPJProd, ' ' AS cSelo, ' ' AS qSelo, '999' AS cEnq, "
    " CASE WHEN i.cst_ipi2 IN ('00', '49', '50', '99') THEN '07' ELSE '08' END AS TAG_O07_O08, "
    " i.cst_ipi2 AS CST_IPI, "
    " CAST(COALESCE(i.valor_ipi, 0) AS text) AS vIPI, CAST(COALESCE(i.base_ipi, 0) AS text) AS vBCIPI, "
    " CAST(COALESCE(i.aliquota_ipi, 0) AS text) AS pIPI, "
    " CASE WHEN i.cst_pis2 IN ('01', '02') THEN '02' WHEN i.cst_pis2 = '03' THEN '03'"
    "      WHEN i.cst_pis2 = '99' THEN '05' ELSE '04' END AS TAG_Q, "
    " i.cst_pis2 AS CST_PIS, CAST(COALESCE(i.base_pis, 0) AS text) AS vBC_PIS, "
    " CAST(COALESCE(i.percentual_pis, 0) AS text) AS pPIS, CAST(COALESCE(i.valor_pis, 0) AS text) AS vPIS, "
    " CASE WHEN i.cst_cofins2 IN ('01', '02') THEN '02' WHEN i.cst_cofins2 = '03' THEN '03'"
    "      WHEN i.cst_cofins2 = '99' THEN '05' ELSE '04' END AS TAG_S, "
    " i.cst_cofins2 AS CST_CONFINS, CAST(COALESCE(i.base_cofins, 0) AS text) AS vBC_COFINS, "
    " CAST(COALESCE(i.percentual_cofins, 0) AS text) AS pCOFINS, "
    " CAST(COALESCE(i.valor_cofins, 0) AS text) AS vCOFINS, "
    " CAST(round(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.peso ELSE i.quantidade END, 4) AS text) AS qBCProd, "
    " CAST(round(i.quantidade, 4) AS text) AS qBCProd_COFINS, "
    " CAST(round(COALESCE(i.valor_pis, 0), 4) AS text) AS vAliqProd, "
    " CAST(round(COALESCE(i.valor_cofins, 0), 4) AS text) AS vAliqProd_COFINS "
    "FROM i"
    " JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
    " LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal"
    " JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida"
    " LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
    " LEFT JOIN velmo_ven.parametros pa ON pa.codigo_empresa = i.codigo_empresa"
    " CROSS JOIN velmo.config_velmo cv "
    "ORDER BY i.id_item_saida_produto";

const char Q_Resumo_NotaSaida_SQL[] =
    "SELECT /*PRG #8110*/ n.sequencial_nota_saida,"
    " 'Nota: ' || lpad(COALESCE(CAST(n.nota_saida AS text), ''), 9, '0') AS nota,"
    " 'Série: ' || lpad(COALESCE(n.serie, ''), 3, '0') AS serie,"
    " 'Destinatário: ' || substr(COALESCE(CAST(c.codigo_cliente AS text), '') || ' - ' || COALESCE(c.razao_social, ''),"
    "                             1, 40) AS destinatario"
    "  FROM velmo_mat.nota_saida n"
    "  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
    " WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA";

const char Q_Parametros_NFe_SQL[] =
    "SELECT /*PRG #8110*/ p.pasta_destino_nfe, p.identificacao_ambiente_nfe, trim(p.ip_nfe) AS ip_nfe,"
    " trim(CAST(p.porta_nfe AS text)) AS porta_nfe, p.tipo_emissor, p.imprime_danfe_conferencia"
    "  FROM velmo_ven.parametros p"
    " WHERE p.codigo_empresa = :CODIGO_EMPRESA";

const char Q_Relatorio_SQL[] =
    "SELECT /*PRG #8110*/ v.*, CASE WHEN v.tipo_documento = 0 THEN 2 ELSE 1 END AS tipo_nota,"
    " lpad(CAST(v.id_nota_fiscal AS text), 8, '0') AS nota_saida,"
    " CAST(v.data_emissao AS date) AS data_emissao_nota, CAST(v.data_saida_entrada AS date) AS data_saida_entrada_nota,"
    " to_char(velmo.sysdate(), 'HH24:MI') AS hora_saida"
    "  FROM velmo_nfe.vw_nfe2 v"
    " WHERE v.id_nota IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 2)"
    " ORDER BY v.id_nota_fiscal";

const char Q_RelatorioItens_SQL[] =
    "SELECT /*PRG #8110*/ v.*, CAST(replace(v.valor_unitario, ',', '.') AS numeric) AS valor_unitario_numerico"
    "  FROM velmo_nfe.vw_item_nfe2 v WHERE v.id_nota = :NOTA ORDER BY v.id_item_saida_produto";

const char Q_RelatorioFatura_SQL[] =
    "SELECT /*PRG #8110*/ v.numero_titulo, v.valor, CAST(v.data_vencimento AS date) AS data_vencimento"
    "  FROM velmo_nfe.vw_fatura2 v WHERE v.id_nota = :NOTA ORDER BY v.data_vencimento, v.numero_titulo";

VELMO_SQL_CATALOG(NFe, Q_Relatorio_SQL);
VELMO_SQL_CATALOG(NFe, Q_RelatorioItens_SQL);
VELMO_SQL_CATALOG(NFe, Q_RelatorioFatura_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_Faturamento_SQL);
VELMO_SQL_CATALOG(NFe, Q_Parametros_NFe_SQL);
VELMO_SQL_CATALOG(NFe, Q_Resumo_NotaSaida_SQL);

}  // namespace invoicing::nfe
