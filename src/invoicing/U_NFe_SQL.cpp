#include "invoicing/U_NFe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing::nfe {

// The item fields every kind writes alike, from a CTE `i` of one row per item holding: ordem (the
// item order), cprod, xprod, ncm (as registered), ucom, sequencial_produto (null for a material),
// codigo_empresa, quantidade, peso, tipo_unidade_medida, valor_unitario, desconto, qcom,
// base_quantidade, codigo_natureza_operacao, icms_nota (the note's ICMS value), the item's own ICMS,
// ST, IPI, PIS and COFINS columns and the two-digit situations cst_icms, cst_ipi2, cst_pis2,
// cst_cofins2.
#define NFE_ITEM_CAMPOS                                                                                         \
    " CAST(row_number() OVER (ORDER BY i.ordem) AS text) AS nItem, "                                          \
    " CASE WHEN pt.preco IS NOT NULL AND i.valor_unitario < pt.preco"                                         \
    "      THEN 'Pauta Fiscal: Prod.: ' || COALESCE(i.cprod, '') || ' Valor Pauta: '"                         \
    "           || CAST(round(pt.preco, 2) AS text) || '.'"                                                   \
    "      ELSE ' ' END AS infAdProd, "                                                                       \
    " COALESCE(trim(i.cprod), ' ') AS cProd, ' ' AS cEAN, COALESCE(i.xprod, ' ') AS xProd, "                  \
    " lpad(replace(COALESCE(i.ncm, ''), '.', ''), 8, '0') AS NCM, ' ' AS EX_TIPI, ' ' AS genero, "    \
    " lpad(CAST(i.codigo_natureza_operacao AS text), 4, '0') AS CFOP, "                                       \
    " COALESCE(i.ucom, ' ') AS uCom, "                                                                        \
    " CAST(round(i.qcom, 4) AS text) AS qCom, "                                                               \
    " CAST(round(i.valor_unitario, 4) AS text) AS vUnCom, "                                                   \
    " CAST(round(i.base_quantidade * (i.valor_unitario - i.valor_unitario * COALESCE(i.desconto, 0) / 100), 2)" \
    "   AS text) AS vProd, "                                                                                  \
    " ' ' AS cEANtrib, COALESCE(i.ucom, ' ') AS uTrib, "                                                      \
    " CAST(round(i.base_quantidade, 4) AS text) AS qTrib, CAST(round(i.valor_unitario, 4) AS text) AS vUnTrib, " \
    " ' ' AS vFrete, ' ' AS vSeg, ' ' AS vDesc, "                                                             \
    " CASE i.cst_icms WHEN '00' THEN '02' WHEN '10' THEN '03' WHEN '20' THEN '04' WHEN '30' THEN '05'"         \
    "   WHEN '40' THEN '06' WHEN '51' THEN '07' WHEN '60' THEN '08' WHEN '70' THEN '09' WHEN '90' THEN '10'"   \
    "   ELSE '06' END AS TAG_N, "                                                                             \
    " '0' AS orig, i.cst_icms AS CST, "                                                                       \
    " COALESCE(CAST(i.modalidade_base_icms AS text), '3') AS modBC, "                                         \
    " CAST(round(CASE WHEN COALESCE(i.icms_nota, 0) = 0 THEN 0 ELSE COALESCE(i.base_icms, 0) END, 2) AS text)" \
    "   AS vBC, "                                                                                             \
    " CAST(round(COALESCE(i.aliquota_icms, 0), 2) AS text) AS pICMS, "                                        \
    " CAST(round(COALESCE(i.valor_icms, 0), 2) AS text) AS vICMS, "                                           \
    " COALESCE(CAST(i.modalidade_base_st AS text), ' ') AS modBCST, ' ' AS pMVast, "                          \
    " CASE WHEN i.modalidade_base_st IS NOT NULL AND COALESCE(i.reducao_base_icms, 0) <> 0"                   \
    "      THEN CAST(round(i.reducao_base_icms, 2) AS text) ELSE ' ' END AS pRedBCST, "                       \
    " CASE WHEN i.modalidade_base_st IS NULL THEN ' '"                                                        \
    "      ELSE CAST(round(COALESCE(i.base_icms_st, 0), 2) AS text) END AS vBCST, "                           \
    " CASE WHEN i.modalidade_base_st IS NULL THEN ' '"                                                        \
    "      ELSE CAST(round(COALESCE(i.aliquota_icms_st, 0), 2) AS text) END AS pICMSST, "                     \
    " CASE WHEN i.modalidade_base_st IS NULL THEN ' '"                                                        \
    "      ELSE CAST(round(COALESCE(i.valor_icms_st, 0), 2) AS text) END AS vICMSST, "                        \
    " CASE WHEN COALESCE(i.reducao_base_icms, 0) = 0"                                                         \
    "           AND (COALESCE(pa.identificacao_ambiente_nfe, 2) = 2"                                          \
    "                OR (i.cst_icms = '90' AND pa.identificacao_ambiente_nfe = 1)) THEN ' '"                  \
    "      ELSE CAST(round(COALESCE(i.reducao_base_icms, 0), 2) AS text) END AS pRedBC, "                     \
    " CASE WHEN cv.recupera_ipi = 1 THEN 'SIM' ELSE 'NAO' END AS CRIA_TAG_O, "                                \
    " ' ' AS clEnq, ' ' AS CNPJProd, ' ' AS cSelo, ' ' AS qSelo, '999' AS cEnq, "                             \
    " CASE WHEN i.cst_ipi2 IN ('00', '49', '50', '99') THEN '07' ELSE '08' END AS TAG_O07_O08, "              \
    " i.cst_ipi2 AS CST_IPI, "                                                                                \
    " CAST(COALESCE(i.valor_ipi, 0) AS text) AS vIPI, CAST(COALESCE(i.base_ipi, 0) AS text) AS vBCIPI, "      \
    " CAST(COALESCE(i.aliquota_ipi, 0) AS text) AS pIPI, "                                                    \
    " CASE WHEN i.cst_pis2 IN ('01', '02') THEN '02' WHEN i.cst_pis2 = '03' THEN '03'"                        \
    "      WHEN i.cst_pis2 = '99' THEN '05' ELSE '04' END AS TAG_Q, "                                         \
    " i.cst_pis2 AS CST_PIS, CAST(COALESCE(i.base_pis, 0) AS text) AS vBC_PIS, "                              \
    " CAST(COALESCE(i.percentual_pis, 0) AS text) AS pPIS, CAST(COALESCE(i.valor_pis, 0) AS text) AS vPIS, "  \
    " CASE WHEN i.cst_cofins2 IN ('01', '02') THEN '02' WHEN i.cst_cofins2 = '03' THEN '03'"                  \
    "      WHEN i.cst_cofins2 = '99' THEN '05' ELSE '04' END AS TAG_S, "                                      \
    " i.cst_cofins2 AS CST_CONFINS, CAST(COALESCE(i.base_cofins, 0) AS text) AS vBC_COFINS, "                 \
    " CAST(COALESCE(i.percentual_cofins, 0) AS text) AS pCOFINS, "                                            \
    " CAST(COALESCE(i.valor_cofins, 0) AS text) AS vCOFINS, "                                                 \
    " CAST(round(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.peso ELSE i.quantidade END, 4) AS text) AS qBCProd, " \
    " CAST(round(i.quantidade, 4) AS text) AS qBCProd_COFINS, "                                               \
    " CAST(round(COALESCE(i.valor_pis, 0), 4) AS text) AS vAliqProd, "                                        \
    " CAST(round(COALESCE(i.valor_cofins, 0), 4) AS text) AS vAliqProd_COFINS "                               \
    "FROM i"                                                                                                  \
    " LEFT JOIN velmo_ven.parametros pa ON pa.codigo_empresa = i.codigo_empresa"                              \
    " CROSS JOIN velmo.config_velmo cv"                                                                       \
    " LEFT JOIN LATERAL (SELECT max(ip.preco) AS preco FROM velmo_ven.item_preco ip"                         \
    "                     WHERE ip.sequencial_tabela_preco = cv.tabela_pauta"                                 \
    "                       AND ip.sequencial_produto = i.sequencial_produto AND ip.preco > 0) pt ON true "   \
    "ORDER BY i.ordem"

// The item's product columns of NFE_ITEM_CAMPOS, from the product `p`, its fiscal classification
// `cf`, the item's quantity and unit and the recipient's state: the export description abroad, the
// quantity after it.
#define NFE_ITEM_PRODUTO(quantidade, unidade, uf)                                                             \
    "  trim(CAST(p.codigo_produto AS text)) AS cprod, cf.codigo_ncm AS ncm,"                                  \
    "  COALESCE(CASE WHEN " uf " = 'EX' THEN p.descricao_exportacao ELSE p.descricao_faturamento END, ' ')"   \
    "   || ' (' || CAST(" quantidade " AS text) || ')' AS xprod,"                                              \
    "  COALESCE(" unidade ", p.unidade_medida) AS ucom,"
#define NFE_JUNCOES_PRODUTO(a)                                                                                \
    " JOIN velmo_ven.produto p ON p.sequencial_produto = " a ".sequencial_produto"                            \
    " LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal"

// The two-digit situations of an item's ICMS, IPI, PIS and COFINS, with their defaults.
#define NFE_ITEM_SITUACOES(a)                                                                                 \
    "  COALESCE(NULLIF(right(trim(" a ".codigo_situacao_tributaria), 2), ''), '40') AS cst_icms, "           \
    "  COALESCE(NULLIF(right(trim(" a ".situacao_ipi), 2), ''), '52') AS cst_ipi2, "                         \
    "  COALESCE(NULLIF(right(trim(" a ".situacao_pis), 2), ''), '07') AS cst_pis2, "                         \
    "  COALESCE(NULLIF(right(trim(" a ".situacao_cofins), 2), ''), '07') AS cst_cofins2 "

// The item's own ICMS, ST, IPI, PIS and COFINS columns, as NFE_ITEM_CAMPOS reads them.
#define NFE_ITEM_IMPOSTOS(a)                                                                                  \
    "  " a ".codigo_situacao_tributaria, " a ".modalidade_base_icms, " a ".base_icms, " a ".aliquota_icms,"   \
    "  " a ".valor_icms, " a ".reducao_base_icms, " a ".modalidade_base_st, " a ".base_icms_st,"              \
    "  " a ".aliquota_icms_st, " a ".valor_icms_st, " a ".situacao_ipi, " a ".base_ipi, " a ".aliquota_ipi,"   \
    "  " a ".valor_ipi, " a ".situacao_pis, " a ".base_pis, " a ".percentual_pis, " a ".valor_pis,"            \
    "  " a ".situacao_cofins, " a ".base_cofins, " a ".percentual_cofins, " a ".valor_cofins "

// The CTE `i` of NFE_ITEM_CAMPOS over a union `x` of item sources (column fonte, key `id`, the
// note's operation code cfop): in source order, each item by its quantity when counted in units or
// in a unit of its own, else by its weight.
#define NFE_ITENS_POR_FONTE(id)                                                                               \
    " i AS ("                                                                                                 \
    " SELECT x.*, x.fonte * 1000000000000 + x." id " AS ordem, trunc(x.cfop) AS codigo_natureza_operacao,"    \
    "  CASE WHEN x.tipo_unidade_medida = 'U' OR x.codigo_unidade_medida IS NOT NULL THEN x.quantidade"        \
    "       ELSE x.peso END AS qcom,"                                                                         \
    "  CASE WHEN x.tipo_unidade_medida = 'U' OR x.codigo_unidade_medida IS NOT NULL THEN x.quantidade"        \
    "       ELSE x.peso END AS base_quantidade,"                                                              \
    NFE_ITEM_SITUACOES("x")                                                                                   \
    " FROM x) "

// Weighed items carry the sum of their weighings, so every item is one group and the groups add
// up to the note.
const char Q_NFItem_Faturamento_SQL[] =
    "WITH i0 AS ("
    " SELECT i.*, n.codigo_empresa, i.id_item_saida_produto AS ordem,"
    NFE_ITEM_PRODUTO("i.quantidade", "i.codigo_unidade_medida", "c.uf")
    "  COALESCE(velmo_fis.valor_icms(i.sequencial_nota_saida), 0) AS icms_nota,"
    "  COALESCE((SELECT sum(l.peso) FROM velmo_ven.item_saida_produto_lote l"
    "             WHERE l.id_item_saida_produto = i.id_item_saida_produto), i.peso) AS peso_pesagens, "
    "  CASE WHEN i.tipo_unidade_medida = 'U' OR i.codigo_unidade_medida IS NOT NULL THEN i.quantidade"
    "       ELSE i.peso END AS base_quantidade, "
    NFE_ITEM_SITUACOES("i")
    " FROM velmo_ven.item_saida_produto i"
    " JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida"
    " LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
    NFE_JUNCOES_PRODUTO("i")
    " WHERE i.sequencial_nota_saida = :SEQUENCIAL_NOTA),"
    " i AS (SELECT i0.*, CASE WHEN i0.tipo_unidade_medida = 'U' OR i0.codigo_unidade_medida IS NOT NULL"
    "                         THEN i0.quantidade ELSE i0.peso_pesagens END AS qcom FROM i0) "
    "SELECT /*PRG #8110*/ i.id_item_saida_produto, "
    NFE_ITEM_CAMPOS;

// Kind "DS": the items of the customer return the incoming note (:SEQUENCIAL_NOTA) takes back;
// the quantity bought is the returned weight.
const char Q_NFItem_DevolucaoSaida_SQL[] =
    "WITH i AS ("
    " SELECT di.*, en.codigo_empresa, di.id_devolucao_cliente_item AS ordem,"
    "  di.quantidade_devolvida AS quantidade, di.peso_devolvido AS peso,"
    NFE_ITEM_PRODUTO("di.quantidade_devolvida", "di.codigo_unidade_medida", "c.uf")
    "  COALESCE(velmo_mat.f_valor_icms(en.sequencial_nota_entrada), 0) AS icms_nota,"
    "  COALESCE(di.peso_devolvido, 0) AS qcom,"
    "  CASE WHEN di.tipo_unidade_medida = 'U' OR di.codigo_unidade_medida IS NOT NULL THEN di.quantidade_devolvida"
    "       ELSE di.peso_devolvido END AS base_quantidade, "
    NFE_ITEM_SITUACOES("di")
    " FROM velmo_ven.devolucao_cliente_item di"
    " JOIN velmo_ven.devolucao_cliente d ON d.id_devolucao_cliente = di.id_devolucao_cliente"
    " JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = d.sequencial_nota_entrada"
    " LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = d.codigo_cliente"
    NFE_JUNCOES_PRODUTO("di")
    " WHERE d.sequencial_nota_entrada = :SEQUENCIAL_NOTA) "
    "SELECT /*PRG #8110*/ i.id_devolucao_cliente_item, "
    NFE_ITEM_CAMPOS;

// Kind "DE": the livestock items, then the material items, of the return note of the outgoing
// note (:SEQUENCIAL_NOTA), all under the highest operation code of the note's tax rows.
const char Q_NFItem_DevolucaoEntrada_SQL[] =
    "WITH d AS ("
    " SELECT nd.id_nota_devolucao, s.codigo_empresa, c.uf,"
    "  velmo_fis.maior_natureza_saida(s.sequencial_nota_saida) AS cfop,"
    "  COALESCE(velmo_fis.valor_icms(s.sequencial_nota_saida), 0) AS icms_nota"
    "  FROM velmo_mat.nota_saida s"
    "  JOIN velmo_mat.nota_devolucao nd ON nd.sequencial_nota_saida = s.sequencial_nota_saida"
    "  LEFT JOIN velmo_mat.vw_fornecedor_destinatario c"
    "    ON c.codigo_fornecedor = COALESCE(nd.codigo_fornecedor, s.codigo_fornecedor)"
    " WHERE s.sequencial_nota_saida = :SEQUENCIAL_NOTA),"
    " x AS ("
    " SELECT 1 AS fonte, ip.id_item_nota_devolucao, ip.sequencial_produto, d.codigo_empresa, d.cfop, d.icms_nota,"
    NFE_ITEM_PRODUTO("ip.quantidade", "ip.codigo_unidade_medida", "d.uf")
    "  ip.codigo_unidade_medida, ip.tipo_unidade_medida, ip.quantidade, ip.peso, ip.valor_unitario, ip.desconto,"
    NFE_ITEM_IMPOSTOS("ip")
    " FROM velmo_pec.item_nota_devolucao ip"
    " JOIN d ON d.id_nota_devolucao = ip.id_nota_devolucao"
    NFE_JUNCOES_PRODUTO("ip")
    " UNION ALL"
    " SELECT 2, im.id_item_nota_devolucao, NULL, d.codigo_empresa, d.cfop, d.icms_nota,"
    "  trim(im.codigo_material), cm.codigo_ncm,"
    "  COALESCE(m.descricao, im.codigo_material) || ' (' || CAST(im.quantidade AS text) || ')',"
    "  COALESCE(im.codigo_unidade_medida, m.unidade_medida),"
    "  im.codigo_unidade_medida, im.tipo_unidade_medida, im.quantidade, im.peso, im.valor_unitario, im.desconto,"
    NFE_ITEM_IMPOSTOS("im")
    " FROM velmo_mat.item_nota_devolucao im"
    " JOIN d ON d.id_nota_devolucao = im.id_nota_devolucao"
    " JOIN velmo_mat.material m ON m.codigo_material = im.codigo_material"
    " LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal),"
    NFE_ITENS_POR_FONTE("id_item_nota_devolucao")
    "SELECT /*PRG #8110*/ i.fonte, i.id_item_nota_devolucao, "
    NFE_ITEM_CAMPOS;

// Kind "ES": the items of the incoming note (:SEQUENCIAL_NOTA), described by their details or their
// material's name.
const char Q_NFItem_EntradaSuprimento_SQL[] =
    "WITH i AS ("
    " SELECT ie.sequencial_item_entrada, ie.sequencial_item_entrada AS ordem, CAST(NULL AS numeric) AS sequencial_produto,"
    "  en.codigo_empresa, COALESCE(velmo_mat.f_valor_icms(en.sequencial_nota_entrada), 0) AS icms_nota,"
    "  trim(ie.codigo_material) AS cprod, cm.codigo_ncm AS ncm,"
    "  left(COALESCE(NULLIF(trim(ie.detalhes), ''), m.descricao, ie.codigo_material), 120) AS xprod,"
    "  COALESCE(ie.codigo_unidade_medida, m.unidade_medida) AS ucom,"
    "  trunc(ie.codigo_natureza_operacao) AS codigo_natureza_operacao, 'U' AS tipo_unidade_medida,"
    "  ie.quantidade, ie.quantidade AS peso, ie.quantidade AS qcom, ie.quantidade AS base_quantidade,"
    "  COALESCE(ie.valor_unitario, ie.valor_total / NULLIF(ie.quantidade, 0), 0) AS valor_unitario,"
    "  CAST(NULL AS numeric) AS desconto,"
    NFE_ITEM_IMPOSTOS("ie") ","
    NFE_ITEM_SITUACOES("ie")
    " FROM velmo_mat.item_entrada ie"
    " JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = ie.sequencial_nota_entrada"
    " LEFT JOIN velmo_mat.material m ON m.codigo_material = ie.codigo_material"
    " LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal"
    " WHERE ie.sequencial_nota_entrada = :SEQUENCIAL_NOTA) "
    "SELECT /*PRG #8110*/ i.sequencial_item_entrada, "
    NFE_ITEM_CAMPOS;

// Kind "A": the service items of the stand-alone note (:SEQUENCIAL_NOTA) in their order; an item
// without a product code goes by its operation code, weighed items (unit "KG") by their weight.
const char Q_NFItem_Avulsa_SQL[] =
    "WITH s AS ("
    " SELECT s.*, n.codigo_empresa, COALESCE(velmo_fis.valor_icms(n.sequencial_nota_saida), 0) AS icms_nota,"
    "  COALESCE(s.codigo_natureza_operacao, trunc(velmo_fis.maior_natureza_saida(n.sequencial_nota_saida))) AS cfop,"
    "  upper(COALESCE(NULLIF(trim(s.unidade), ''), 'UN')) AS unidade_nfe"
    "  FROM velmo_mat.item_nota_servico s"
    "  JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = s.sequencial_nota_saida"
    " WHERE s.sequencial_nota_saida = :SEQUENCIAL_NOTA),"
    " i AS ("
    " SELECT s.sequencial_item_nota_servico, s.sequencial_item_nota_servico AS ordem, p.sequencial_produto,"
    "  s.codigo_empresa, s.icms_nota, s.cfop AS codigo_natureza_operacao,"
    "  COALESCE(CAST(s.codigo_produto AS text), trim(s.codigo_material),"
    "           'CFOP' || lpad(COALESCE(CAST(s.cfop AS text), ''), 4, '0')) AS cprod,"
    "  COALESCE(cf.codigo_ncm, cm.codigo_ncm) AS ncm,"
    "  left(COALESCE(s.descricao, p.descricao_faturamento, m.descricao, '') || ' (' || CAST(s.quantidade AS text) || ')',"
    "       120) AS xprod,"
    "  s.unidade_nfe AS ucom, CASE WHEN s.unidade_nfe = 'KG' THEN 'P' ELSE 'U' END AS tipo_unidade_medida,"
    "  s.quantidade, COALESCE(s.peso, s.quantidade) AS peso,"
    "  CASE WHEN s.unidade_nfe = 'KG' THEN COALESCE(s.peso, s.quantidade) ELSE s.quantidade END AS qcom,"
    "  CASE WHEN s.unidade_nfe = 'KG' THEN COALESCE(s.peso, s.quantidade) ELSE s.quantidade END AS base_quantidade,"
    "  s.valor_unitario, CAST(NULL AS numeric) AS desconto,"
    NFE_ITEM_IMPOSTOS("s") ","
    NFE_ITEM_SITUACOES("s")
    " FROM s"
    " LEFT JOIN LATERAL (SELECT p.* FROM velmo_ven.produto p WHERE p.codigo_produto = s.codigo_produto"
    "                     ORDER BY p.sequencial_produto LIMIT 1) p ON true"
    " LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal"
    " LEFT JOIN velmo_mat.material m ON m.codigo_material = s.codigo_material"
    " LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal) "
    "SELECT /*PRG #8110*/ i.sequencial_item_nota_servico, "
    NFE_ITEM_CAMPOS;

// Kind "EC": the members' milk of the incoming note (:SEQUENCIAL_NOTA), each reception item followed
// by its composition rows, all exempt: ICMS 40, PIS and COFINS 07.
const char Q_NFItem_Cooperados_SQL[] =
    "WITH x AS ("
    " SELECT r.id_item_recebimento AS id_recebimento, 0 AS id_composicao, r.codigo_material, r.quantidade,"
    "  r.valor_unitario, r.codigo_natureza_operacao, r.sequencial_nota_entrada"
    "  FROM velmo_coop.item_recebimento r WHERE r.sequencial_nota_entrada = :SEQUENCIAL_NOTA"
    " UNION ALL"
    " SELECT r.id_item_recebimento, k.id_item_recebimento_composicao, k.codigo_material, k.quantidade,"
    "  k.valor_unitario, r.codigo_natureza_operacao, r.sequencial_nota_entrada"
    "  FROM velmo_coop.item_recebimento r"
    "  JOIN velmo_coop.item_recebimento_composicao k ON k.id_item_recebimento = r.id_item_recebimento"
    " WHERE r.sequencial_nota_entrada = :SEQUENCIAL_NOTA),"
    " i AS ("
    " SELECT x.id_recebimento, x.id_composicao, x.id_recebimento * 1000000000000 + x.id_composicao AS ordem,"
    "  CAST(NULL AS numeric) AS sequencial_produto, en.codigo_empresa, 0 AS icms_nota,"
    "  trim(x.codigo_material) AS cprod, cm.codigo_ncm AS ncm,"
    "  left(COALESCE(m.descricao, x.codigo_material), 120) AS xprod, m.unidade_medida AS ucom,"
    "  trunc(x.codigo_natureza_operacao) AS codigo_natureza_operacao, 'U' AS tipo_unidade_medida,"
    "  x.quantidade, x.quantidade AS peso, x.quantidade AS qcom, x.quantidade AS base_quantidade,"
    "  COALESCE(x.valor_unitario, 0) AS valor_unitario, CAST(NULL AS numeric) AS desconto,"
    "  CAST(NULL AS numeric) AS modalidade_base_icms, CAST(NULL AS numeric) AS base_icms,"
    "  CAST(NULL AS numeric) AS aliquota_icms, CAST(NULL AS numeric) AS valor_icms,"
    "  CAST(NULL AS numeric) AS reducao_base_icms, CAST(NULL AS numeric) AS modalidade_base_st,"
    "  CAST(NULL AS numeric) AS base_icms_st, CAST(NULL AS numeric) AS aliquota_icms_st,"
    "  CAST(NULL AS numeric) AS valor_icms_st, CAST(NULL AS numeric) AS base_ipi, CAST(NULL AS numeric) AS aliquota_ipi,"
    "  CAST(NULL AS numeric) AS valor_ipi, CAST(NULL AS numeric) AS base_pis, CAST(NULL AS numeric) AS percentual_pis,"
    "  CAST(NULL AS numeric) AS valor_pis, CAST(NULL AS numeric) AS base_cofins,"
    "  CAST(NULL AS numeric) AS percentual_cofins, CAST(NULL AS numeric) AS valor_cofins,"
    "  '40' AS cst_icms, '52' AS cst_ipi2, '07' AS cst_pis2, '07' AS cst_cofins2"
    " FROM x"
    " JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = x.sequencial_nota_entrada"
    " LEFT JOIN velmo_mat.material m ON m.codigo_material = x.codigo_material"
    " LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal) "
    "SELECT /*PRG #8110*/ i.id_recebimento, i.id_composicao, "
    NFE_ITEM_CAMPOS;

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

// The header fields every kind writes alike. NFE_EMITENTE reads the note `n` (its access key
// `chave` and environment `ambiente`), the company `e`, its city `ce` and the sales parameters `pa`
// that NFE_JUNCOES_EMITENTE joins on n.codigo_empresa.
#define NFE_EMITENTE \
    " velmo_mat.campo_nfe(pa.versao_xml_nfe) AS versao, 'NFe' || COALESCE(n.chave, '') AS id,"                           \
    " lpad(COALESCE(CAST(velmo.codigo_uf_ibge(e.uf) AS text), ''), 2, '0') AS cUF,"                                      \
    " COALESCE(CAST(ce.codigo_municipio_ibge AS text), ' ') AS cMunFG,"                                                  \
    " COALESCE(CAST(pa.formato_impressao_danfe AS text), '1') AS tpImp, '1' AS tpEmis,"                                  \
    " COALESCE(right(n.chave, 1), ' ') AS cDV, CAST(n.ambiente AS text) AS tpAmb, '3' AS procEmi,"                       \
    " velmo_mat.campo_nfe(pa.versao_processo_emissao_nfe) AS verProc,"                                                   \
    " velmo_mat.campo_nfe(e.razao_social) AS xNome, velmo_mat.campo_nfe(e.nome_fantasia) AS xFant,"                      \
    " velmo.completar_ie(e.inscricao_estadual, e.uf, 'J') AS IE, ' ' AS IEST,"                                           \
    " velmo_mat.campo_nfe(e.inscricao_municipal) AS IM,"                                                                 \
    " CASE WHEN trim(COALESCE(e.inscricao_municipal, '')) <> '' THEN velmo_mat.campo_nfe(e.cnae) ELSE ' ' END AS CNAE,"  \
    " lpad(velmo.so_numero(COALESCE(e.cgc, '')), 14, '0') AS CNPJ,"                                                      \
    " velmo_mat.campo_nfe(e.endereco) AS xLgr, COALESCE(NULLIF(trim(e.numero), ''), 'SN') AS nro, ' ' AS xCpl,"          \
    " velmo_mat.campo_nfe(e.bairro) AS xBairro, COALESCE(CAST(ce.codigo_municipio_ibge AS text), ' ') AS cMun,"          \
    " velmo_mat.campo_nfe(initcap(ce.descricao)) AS xMun, velmo_mat.campo_nfe(e.uf) AS UF,"                              \
    " velmo_mat.campo_nfe(replace(e.cep, '-', '')) AS CEP, '1058' AS cPais, 'BRASIL' AS xPais,"                          \
    " velmo_mat.fone_nfe(e.telefone) AS fone,"
#define NFE_JUNCOES_EMITENTE \
    " JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa"       \
    " JOIN velmo_fin.cep cepe ON cepe.cep = e.cep"                           \
    " JOIN velmo_fin.cidade ce ON ce.id_cidade = cepe.codigo_cidade"         \
    " JOIN velmo_ven.parametros pa ON pa.codigo_empresa = n.codigo_empresa"

// A customer (or a supplier in a customer's shape) as recipient: `c`, a rural property `pr` (its
// address and the registration `iePropriedade` in place of the customer's), and what
// NFE_JUNCOES_CLIENTE joins to the customer; `exterior` names the city of a foreign one.
#define NFE_DESTINATARIO_CLIENTE(iePropriedade) NFE_DESTINATARIO(iePropriedade, "'Exterior'")
#define NFE_DESTINATARIO(iePropriedade, exterior) \
    " velmo_mat.campo_nfe(c.razao_social) AS xNomedest,"                                                                     \
    " CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN " iePropriedade                                                     \
    "      ELSE velmo.completar_ie(c.inscricao_estadual, c.uf, c.tipo_pessoa) END AS IEdest,"                                \
    " velmo_mat.campo_nfe(left(c.suframa, 9)) AS ISUF,"                                                                      \
    " CASE WHEN c.tipo_pessoa = 'J' THEN '02' ELSE '03' END AS TAG_E02_03,"                                                  \
    " CASE WHEN c.tipo_pessoa = 'E' THEN ' '"                                                                                \
    "      ELSE lpad(velmo.so_numero(COALESCE(c.cgc, '')), CASE WHEN c.tipo_pessoa = 'J' THEN 14 ELSE 11 END, '0')"          \
    " END AS CNPJdest,"                                                                                                      \
    " velmo_mat.campo_nfe(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.endereco ELSE c.endereco END) AS xLgrdest,"  \
    " CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN 'SN' ELSE COALESCE(NULLIF(trim(c.numero), ''), 'SN') END"           \
    "   AS nrodest, ' ' AS xCpldest,"                                                                                        \
    " CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN 'Sem bairro' ELSE velmo_mat.campo_nfe(c.bairro) END"                \
    "   AS xBairrodest,"                                                                                                     \
    " CASE WHEN c.tipo_pessoa = 'E' THEN '9999999' ELSE COALESCE(CAST(cd.codigo_municipio_ibge AS text), ' ') END"           \
    "   AS cMundest,"                                                                                                        \
    " CASE WHEN c.tipo_pessoa = 'E' THEN " exterior " ELSE velmo_mat.campo_nfe(initcap(cd.descricao)) END AS xMundest,"    \
    " CASE WHEN c.tipo_pessoa = 'E' THEN 'EX'"                                                                               \
    "      ELSE velmo_mat.campo_nfe(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.uf ELSE c.uf END) END AS UFdest,"  \
    " velmo_mat.campo_nfe(replace(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.cep ELSE c.cep END, '-', ''))"       \
    "   AS CEPdest,"                                                                                                         \
    " CASE WHEN COALESCE(pc.codigo_pais, -1) = -1 THEN ' ' ELSE CAST(pc.codigo_pais AS text) END AS cPaisdest,"              \
    " velmo_mat.campo_nfe(upper(pc.nome)) AS xPaisdest,"                                                                     \
    " velmo_mat.fone_nfe(CASE WHEN pr.id_propriedade_rural IS NOT NULL THEN pr.telefone ELSE c.telefone END)"                \
    "   AS fonedest,"
#define NFE_JUNCOES_CLIENTE \
    " LEFT JOIN velmo_fin.cidade cd ON cd.id_cidade = c.codigo_cidade"      \
    " LEFT JOIN velmo_ven.entidade ent ON ent.id_entidade = c.id_entidade"  \
    " LEFT JOIN velmo_fis.pais pc ON pc.id_pais = ent.id_pais"

// The transporter lines (lateral `tr`) of the carrier named by n.sequencial_transportadora under the
// freight type n.tipo_frete: unless `proprio` holds (the carrier always itself), a carrier without
// CNPJ digits stands for the customer (freight "F") or the company (freight "C").
#define NFE_TRANSPORTADOR(proprio) \
    " LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora"              \
    " LEFT JOIN velmo_ven.entidade te ON te.id_entidade = t.id_entidade"                                              \
    " LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade"                                                \
    " CROSS JOIN LATERAL ("                                                                                           \
    "   SELECT velmo_mat.campo_nfe(x.xnome) AS xnome, velmo_mat.campo_nfe(x.ie) AS ie,"                               \
    "          velmo_mat.campo_nfe(x.xender) AS xender, velmo_mat.campo_nfe(x.xmun) AS xmun,"                         \
    "          velmo_mat.campo_nfe(x.uf) AS uf, x.cpf_cnpj"                                                           \
    "     FROM (SELECT"                                                                                               \
    "       CASE WHEN t.sequencial_transportadora IS NULL THEN NULL"                                                  \
    "            WHEN (" proprio ") OR velmo.so_numero(COALESCE(t.cgc, '')) <> '' THEN t.razao_social"                                 \
    "            WHEN n.tipo_frete = 'C' THEN e.razao_social ELSE c.razao_social END AS xnome,"                       \
    "       CASE WHEN t.sequencial_transportadora IS NULL THEN NULL"                                                  \
    "            WHEN (" proprio ") OR velmo.so_numero(COALESCE(t.cgc, '')) <> ''"                                                     \
    "              THEN CASE WHEN te.tipo_pessoa = 'J' THEN t.inscricao_estadual END"                                 \
    "            WHEN n.tipo_frete = 'C' THEN e.inscricao_estadual"                                                   \
    "            WHEN c.tipo_pessoa = 'J' THEN c.inscricao_estadual END AS ie,"                                       \
    "       CASE WHEN t.sequencial_transportadora IS NULL THEN NULL"                                                  \
    "            WHEN (" proprio ") OR velmo.so_numero(COALESCE(t.cgc, '')) <> '' THEN trim(COALESCE(t.endereco, ''))"                 \
    "            WHEN n.tipo_frete = 'C' THEN trim(COALESCE(e.endereco, '')) || ' ' || trim(COALESCE(e.numero, ''))"  \
    "            ELSE trim(COALESCE(c.endereco, '')) || ' ' || trim(COALESCE(c.numero, '')) END AS xender,"           \
    "       CASE WHEN t.sequencial_transportadora IS NULL THEN NULL"                                                  \
    "            WHEN (" proprio ") OR velmo.so_numero(COALESCE(t.cgc, '')) <> '' THEN initcap(ct.descricao)"                          \
    "            WHEN n.tipo_frete = 'C' THEN initcap(ce.descricao) ELSE initcap(cd.descricao) END AS xmun,"          \
    "       CASE WHEN t.sequencial_transportadora IS NULL THEN NULL"                                                  \
    "            WHEN (" proprio ") OR velmo.so_numero(COALESCE(t.cgc, '')) <> '' THEN ct.uf"                                          \
    "            WHEN n.tipo_frete = 'C' THEN e.uf ELSE c.uf END AS uf,"                                              \
    "       CASE WHEN t.sequencial_transportadora IS NULL THEN 'X05| '"                                               \
    "            WHEN (" proprio ") OR velmo.so_numero(COALESCE(t.cgc, '')) <> ''"                                                     \
    "              THEN CASE WHEN te.tipo_pessoa = 'J' OR te.id_entidade IS NULL"                                     \
    "                        THEN 'X04|' || lpad(velmo.so_numero(t.cgc), 14, '0')"                                    \
    "                        ELSE 'X05|' || lpad(velmo.so_numero(COALESCE(te.cpf_cnpj, t.cgc)), 11, '0') END"         \
    "            WHEN n.tipo_frete = 'C' THEN 'X04|' || lpad(velmo.so_numero(COALESCE(e.cgc, '')), 14, '0')"          \
    "            WHEN c.tipo_pessoa = 'J' THEN 'X04|' || lpad(velmo.so_numero(COALESCE(c.cgc, '')), 14, '0')"         \
    "            ELSE 'X05|' || lpad(velmo.so_numero(COALESCE(c.cgc, '')), 11, '0') END AS cpf_cnpj) x) tr "

// The totals of an outgoing note `n` from its own taxation, its discount `desconto` (record W02).
#define NFE_TOTAIS_SAIDA(desconto) \
    " CAST(round(COALESCE(velmo_fis.base_icms(n.sequencial_nota_saida), 0), 2) AS text) AS vBC_ICMS,"                 \
    " CAST(round(COALESCE(velmo_fis.valor_icms(n.sequencial_nota_saida), 0), 2) AS text) AS vICMS,"                   \
    " CAST(round(COALESCE(velmo_fis.base_icms_substituicao(n.sequencial_nota_saida), 0), 2) AS text) AS vBCST_ICMS,"  \
    " CAST(round(COALESCE(velmo_fis.valor_icms_substituicao(n.sequencial_nota_saida), 0), 2) AS text) AS vST,"        \
    " CAST(round(COALESCE(n.total_produtos, 0), 2) AS text) AS vProd,"                                                \
    " CASE WHEN pa.exibe_valor_frete_nfe = 0 THEN ' ' ELSE CAST(round(COALESCE(n.valor_frete, 0), 2) AS text) END"    \
    "   AS vFrete, ' ' AS vSeg,"                                                                                      \
    " CAST(round(COALESCE(" desconto ", 0), 2) AS text) AS vDesc, ' ' AS vII,"                                    \
    " CAST(round(COALESCE(velmo_fis.valor_ipi(n.sequencial_nota_saida), 0), 2) AS text) AS vIPI,"                     \
    " CAST(round(velmo_fis.imposto_debitado(n.sequencial_nota_saida, 3), 2) AS text) AS vPIS,"                        \
    " CAST(round(velmo_fis.imposto_debitado(n.sequencial_nota_saida, 4), 2) AS text) AS vCOFINS,"                     \
    " CAST(round(COALESCE(n.despesas_acessorias, 0), 2) AS text) AS vOutro,"                                          \
    " CAST(round(COALESCE(n.valor_total, 0), 2) AS text) AS vNF,"

// The totals of an incoming note `n` from its own taxation and the taxes it credits (record W02).
#define NFE_TOTAIS_ENTRADA \
    " CAST(round(COALESCE(velmo_mat.f_base_icms(n.sequencial_nota_entrada), 0), 2) AS text) AS vBC_ICMS,"              \
    " CAST(round(COALESCE(velmo_mat.f_valor_icms(n.sequencial_nota_entrada), 0), 2) AS text) AS vICMS,"                \
    " CAST(round(COALESCE(velmo_fis.base_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 2) AS text)"           \
    "   AS vBCST_ICMS,"                                                                                                \
    " CAST(round(COALESCE(velmo_fis.valor_icms_substituicao_entr(n.sequencial_nota_entrada), 0), 2) AS text) AS vST,"  \
    " CAST(round(COALESCE(n.total_produtos, 0), 2) AS text) AS vProd,"                                                 \
    " CASE WHEN pa.exibe_valor_frete_nfe = 0 THEN ' ' ELSE CAST(round(COALESCE(n.valor_frete, 0), 2) AS text) END"     \
    "   AS vFrete, ' ' AS vSeg,"                                                                                       \
    " CAST(round(COALESCE(n.desconto_valor, 0), 2) AS text) AS vDesc, ' ' AS vII,"                                     \
    " CAST(round(velmo_fis.imposto_creditado(n.sequencial_nota_entrada, 2), 2) AS text) AS vIPI,"                      \
    " CAST(round(velmo_fis.imposto_creditado(n.sequencial_nota_entrada, 3), 2) AS text) AS vPIS,"                      \
    " CAST(round(velmo_fis.imposto_creditado(n.sequencial_nota_entrada, 4), 2) AS text) AS vCOFINS,"                   \
    " CAST(round(COALESCE(n.despesas_acessorias, 0), 2) AS text) AS vOutro,"                                           \
    " CAST(round(COALESCE(n.valor_total, 0), 2) AS text) AS vNF,"

// The identification of an incoming note `n` the company issues itself (record B but mod).
#define NFE_IDENTIFICACAO_ENTRADA \
    " velmo_mat.campo_nfe(left(velmo_mat.concatena_cfop_entrada(n.sequencial_nota_entrada), 60)) AS natOp,"  \
    " '0' AS indPag,"                                                                                        \
    NFE_NUMERACAO_ENTRADA

// The key, number, series, dates, direction and finality of an incoming note `n` (record B).
#define NFE_NUMERACAO_ENTRADA \
    " lpad(CAST(n.sequencial_nota_entrada AS text), 9, '0') AS cNF, '0' AS tpNF, '1' AS finNFe,"             \
    " COALESCE(NULLIF(velmo.so_numero(COALESCE(n.serie, '')), ''), '1') AS serie,"                           \
    " CAST(n.nota_entrada AS text) AS nNF,"                                                                  \
    " COALESCE(to_char(n.data_emissao, 'YYYY-MM-DD'), ' ') AS dEmi,"                                         \
    " COALESCE(to_char(n.data_entrada, 'YYYY-MM-DD'), ' ') AS dSaiEnt,"

// The identification of an outgoing note `n` (record B but natOp, indPag, mod, tpNF and finNFe).
#define NFE_IDENTIFICACAO_SAIDA \
    " lpad(CAST(n.sequencial_nota_saida AS text), 9, '0') AS cNF,"                  \
    " COALESCE(NULLIF(velmo.so_numero(COALESCE(n.serie, '')), ''), '1') AS serie,"  \
    " CAST(n.nota_saida AS text) AS nNF,"                                           \
    " COALESCE(to_char(n.data_emissao, 'YYYY-MM-DD'), ' ') AS dEmi,"                \
    " COALESCE(to_char(n.data_saida, 'YYYY-MM-DD'), ' ') AS dSaiEnt,"

// The nature of an outgoing note whose items are not outgoing items: theirs when they have one,
// else the name of the note's highest tax-row nature.
#define NFE_NATUREZA_SAIDA \
    " velmo_mat.campo_nfe(left(COALESCE(velmo_ven.concatena_cfop_saida(n.sequencial_nota_saida),"              \
    "   (SELECT no.descricao FROM velmo_mat.natureza_operacao no"                                              \
    "     WHERE no.codigo_natureza_operacao = trunc(velmo_fis.maior_natureza_saida(n.sequencial_nota_saida))"  \
    "     ORDER BY no.tipo_natureza DESC LIMIT 1)), 60)) AS natOp,"

// The outgoing notes under key 1 as `n`, with their access key and environment.
#define NFE_NOTAS_SAIDA_PEDIDAS \
    "WITH n AS ("                                                                                       \
    " SELECT n.*, velmo_mat.chave_acesso_nfe(n.sequencial_nota_saida, 'S') AS chave,"                   \
    "  COALESCE(pa.identificacao_ambiente_nfe, 2) AS ambiente"                                          \
    "  FROM velmo_mat.nota_saida n"                                                                     \
    "  JOIN velmo_ven.parametros pa ON pa.codigo_empresa = n.codigo_empresa"                            \
    " WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1)) "

// Net and gross weights of the note `n` in the company's decimals; blanks when `exibe` is 0.
#define NFE_PESOS(exibe) \
    " CASE WHEN " exibe " = 0 THEN ' '"                                                                                          \
    "      ELSE CAST(CAST(round(COALESCE(n.peso_liquido, 0), CAST(pa.casa_decimal_peso_nfe AS int)) AS numeric(15,3)) AS text)"  \
    " END AS pesoL,"                                                                                                             \
    " CASE WHEN " exibe " = 0 THEN ' '"                                                                                          \
    "      ELSE CAST(CAST(round(COALESCE(n.peso_bruto, 0), CAST(pa.casa_decimal_peso_nfe AS int)) AS numeric(15,3)) AS text)"    \
    " END AS pesoB,"

// Kind "F": the notes under key 1 billed from load lists, in note-number order. Notes without a
// load, without output tax rows, whose company postal code has no city and, in production, of
// categories that make documents without fiscal validity are left out.
const char Q_NF_Faturamento_SQL[] =
    NFE_NOTAS_SAIDA_PEDIDAS
    "SELECT /*PRG #8110*/ n.sequencial_nota_saida AS SEQUENCIAL_NOTA, n.codigo_empresa AS CODIGO_EMPRESA,"
    " n.id_nota_fiscal AS ID_NOTA_FISCAL, n.sequencial_romaneio AS SEQUENCIAL_ROMANEIO,"
    " pe.sequencial_local_entrega AS SEQUENCIAL_LOCAL_ENTREGA,"
    NFE_EMITENTE
    " velmo_mat.campo_nfe(left(velmo_ven.concatena_cfop_saida(n.sequencial_nota_saida), 60)) AS natOp,"
    " COALESCE(CAST(cp.tipo_condicao AS text), '0') AS indPag, '55' AS mod, '1' AS tpNF, '1' AS finNFe,"
    NFE_IDENTIFICACAO_SAIDA
    NFE_DESTINATARIO_CLIENTE("velmo.completar_ie(pr.inscricao_estadual, pr.uf, 'J')")
    " CASE WHEN c.tipo_pessoa = 'E' THEN ' '"
    "      ELSE lpad(velmo.so_numero(COALESCE(c.cgc, '')), CASE WHEN c.tipo_pessoa = 'J' THEN 14 ELSE 11 END, '0')"
    " END AS CNPJentr,"
    " velmo_mat.campo_nfe(le.endereco) AS xLgrentr, COALESCE(NULLIF(trim(le.numero), ''), 'SN') AS nroentr,"
    " ' ' AS xCplentr, velmo_mat.campo_nfe(le.bairro) AS xBairroentr,"
    " CASE WHEN c.tipo_pessoa = 'E' THEN '9999999' ELSE COALESCE(CAST(cl.codigo_municipio_ibge AS text), ' ') END"
    "   AS cMunentr,"
    " CASE WHEN c.tipo_pessoa = 'E' THEN 'Exterior' ELSE velmo_mat.campo_nfe(initcap(cl.descricao)) END AS xMunentr,"
    " CASE WHEN c.tipo_pessoa = 'E' THEN 'EX' ELSE velmo_mat.campo_nfe(cl.uf) END AS UFentr,"
    NFE_TOTAIS_SAIDA("n.desconto_valor")
    " CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modFrete,"
    " tr.xnome AS xNome_TRANS, tr.ie AS IE_TRANS, tr.xender AS xEnder_TRANS, tr.xmun AS xMun_TRANS,"
    " tr.uf AS UF_TRANS, tr.cpf_cnpj AS CPF_CNPJ_TRANS,"
    " velmo_mat.campo_nfe(translate(r.placa_veiculo, '- .', '')) AS placa, velmo_mat.campo_nfe(r.uf_placa) AS UF_placa,"
    " ' ' AS RNTC, ' ' AS nVol, CAST(round(COALESCE(n.quantidade_volumes, n.volumes, 0)) AS text) AS qVol,"
    " velmo_mat.campo_nfe(n.especie_volumes) AS esp, velmo_mat.campo_nfe(n.marca) AS marca,"
    NFE_PESOS("pa.exibe_peso_nfe_saida")
    " velmo_mat.campo_nfe(r.numero_lacre) AS nLacre,"
    " velmo_mat.campo_nfe(left(translate(COALESCE(n.observacoes, ''), E'\\r\\n', ''), 255)) AS infAdFisco,"
    " translate("
    "  CASE WHEN ep.cgc IS NOT NULL AND trim(COALESCE(e.sif, '')) <> ''"
    "       THEN 'MERCADORIA PRODUZIDA POR ' || COALESCE(NULLIF(trim(ep.nome_produtor), ''), trim(e.razao_social))"
    "            || ' SIF ' || trim(e.sif) || '. ' ELSE '' END"
    "  || CASE WHEN c.tipo_pessoa = 'E' THEN 'País destino: ' || COALESCE(pc.nome, '') || '. ' ELSE '' END"
    "  || 'Romaneio: ' || CAST(n.sequencial_romaneio AS text) || '. '"
    "  || 'Nro pedido: ' || COALESCE(CAST(pe.numero_pedido AS text), '') || '. '"
    "  || 'Seq.: ' || COALESCE(CAST(pe.ordem_carregamento AS text), '') || '. '"
    "  || 'Motorista: ' || COALESCE(trim(r.nome_motorista), '') || '. '"
    "  || CASE WHEN COALESCE(n.valor_frete, 0) > 0 AND pa.exibe_valor_frete_nfe = 1"
    "          THEN 'Valor frete: ' || velmo_mat.valor_texto_nfe(n.valor_frete) || '. ' ELSE '' END"
    "  || CASE WHEN COALESCE(n.valor_frete, 0) > 0 AND pa.imprime_icms_frete_nota = 1"
    "          THEN ' Base Cálculo Frete: ' || velmo_mat.valor_texto_nfe(n.valor_frete) || ' Valor ICMS frete: '"
    "               || velmo_mat.valor_texto_nfe(n.valor_frete * COALESCE(n.aliquota_frete, 0) / 100) || ' Aliq.: '"
    "               || velmo_mat.valor_texto_nfe(COALESCE(n.aliquota_frete, 0)) || '. ' ELSE '' END"
    "  || 'Nro lacre: ' || COALESCE(trim(r.numero_lacre), '') || '. '"
    "  || COALESCE(trim(n.observacoes_corpo), '') || '. '"
    "  || CASE WHEN cat.valida_suframa = 1 AND trim(COALESCE(c.suframa, '')) <> ''"
    "               AND c.data_validade_suframa >= date_trunc('day', n.data_emissao)"
    "          THEN 'Cadastro SUFRAMA nro: ' || trim(c.suframa) || ' Validade: '"
    "               || to_char(c.data_validade_suframa, 'DD/MM/YYYY') || '. ' ELSE '' END"
    "  || CASE WHEN pa.utiliza_selo_fiscal = 1 AND trim(COALESCE(n.selo_fiscal_numero, '')) <> ''"
    "          THEN 'Esta NF-e acompanha selo fiscal nro. ' || trim(n.selo_fiscal_numero) || '. ' ELSE '' END"
    "  || COALESCE(trim(n.observacoes_adicionais), '') || '. ',"
    "  E'\\r\\n', '') AS infCpl "
    "FROM n"
    NFE_JUNCOES_EMITENTE
    " JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio"
    " JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
    " LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido"
    " LEFT JOIN velmo_ven.categoria_pedido cat"
    "   ON cat.sequencial_categoria_pedido = COALESCE(n.sequencial_categoria_pedido, pe.sequencial_categoria_pedido)"
    " LEFT JOIN velmo_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = pe.sequencial_condicao_pagamento"
    NFE_JUNCOES_CLIENTE
    " LEFT JOIN velmo_coop.propriedade_rural pr"
    "   ON pr.id_propriedade_rural = n.id_propriedade_rural AND e.ramo_atividade = 'AGRI'"
    " LEFT JOIN velmo_fin.local_entrega le ON le.sequencial_local_entrega = pe.sequencial_local_entrega"
    " LEFT JOIN velmo_fin.cidade cl ON cl.id_cidade = le.codigo_cidade"
    " LEFT JOIN velmo_mat.nfe_estabelecimento_produtor ep ON ep.cgc = lpad(velmo.so_numero(COALESCE(e.cgc, '')), 14, '0')"
    NFE_TRANSPORTADOR("false")
    "WHERE EXISTS (SELECT 1 FROM velmo_fis.tributacao_saida t WHERE t.sequencial_nota_saida = n.sequencial_nota_saida)"
    "  AND NOT (n.ambiente = 1 AND COALESCE(cat.gera_doc_sem_validade_fiscal, 0) = 1) "
    "ORDER BY n.nota_saida, n.sequencial_nota_saida";

// Kind "DS": the incoming notes under key 1 that take back a customer's return, in note-number
// order; the recipient is the returning customer, the transport that of the return. Notes whose
// company postal code has no city are left out.
const char Q_NF_DevolucaoSaida_SQL[] =
    "WITH n AS ("
    " SELECT en.sequencial_nota_entrada, en.nota_entrada, en.codigo_empresa, en.serie, en.data_emissao,"
    "  en.data_entrada, en.id_nota_fiscal, en.total_produtos, en.desconto_valor, en.despesas_acessorias,"
    "  en.valor_total, en.valor_frete, en.observacoes, en.observacoes_adicionais,"
    "  d.codigo_cliente AS cliente_devolucao, d.sequencial_transportadora, d.tipo_frete,"
    "  d.quantidade_devolvida, d.especie_volumes, d.marca, d.peso_liquido, d.peso_bruto,"
    "  velmo_mat.chave_acesso_nfe(en.sequencial_nota_entrada, 'E') AS chave,"
    "  COALESCE(pa.identificacao_ambiente_nfe, 2) AS ambiente"
    "  FROM velmo_mat.nota_entrada en"
    "  JOIN velmo_ven.parametros pa ON pa.codigo_empresa = en.codigo_empresa"
    "  CROSS JOIN LATERAL (SELECT d.* FROM velmo_ven.devolucao_cliente d"
    "                       WHERE d.sequencial_nota_entrada = en.sequencial_nota_entrada"
    "                       ORDER BY d.id_devolucao_cliente LIMIT 1) d"
    " WHERE en.sequencial_nota_entrada IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1)) "
    "SELECT /*PRG #8110*/ n.sequencial_nota_entrada AS SEQUENCIAL_NOTA, n.codigo_empresa AS CODIGO_EMPRESA,"
    " n.id_nota_fiscal AS ID_NOTA_FISCAL,"
    NFE_EMITENTE
    NFE_IDENTIFICACAO_ENTRADA
    " '55' AS mod,"
    NFE_DESTINATARIO_CLIENTE("velmo.completar_ie(pr.inscricao_estadual, pr.uf, 'J')")
    NFE_TOTAIS_ENTRADA
    " CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modFrete,"
    " tr.xnome AS xNome_TRANS, tr.ie AS IE_TRANS, tr.xender AS xEnder_TRANS, tr.xmun AS xMun_TRANS,"
    " tr.uf AS UF_TRANS, tr.cpf_cnpj AS CPF_CNPJ_TRANS,"
    " ' ' AS placa, ' ' AS UF_placa, ' ' AS RNTC, ' ' AS nVol,"
    " CAST(round(COALESCE(n.quantidade_devolvida, 0)) AS text) AS qVol,"
    " velmo_mat.campo_nfe(n.especie_volumes) AS esp, velmo_mat.campo_nfe(n.marca) AS marca,"
    NFE_PESOS("pa.exibe_peso_nfe_saida")
    " velmo_mat.campo_nfe(left(translate(COALESCE(n.observacoes, ''), E'\\r\\n', ''), 255)) AS infAdFisco,"
    " translate(COALESCE(trim(n.observacoes_adicionais), '') || '. ', E'\\r\\n', '') AS infCpl "
    "FROM n"
    NFE_JUNCOES_EMITENTE
    " JOIN velmo_fin.cliente c ON c.codigo_cliente = n.cliente_devolucao"
    NFE_JUNCOES_CLIENTE
    // A customer return names no rural property.
    " LEFT JOIN velmo_coop.propriedade_rural pr ON false"
    NFE_TRANSPORTADOR("false")
    "ORDER BY n.nota_entrada, n.sequencial_nota_entrada";

// An outgoing note `ns` of the company as a referenced note: its access key, or its state, month,
// issuer, model, series and number; and the text the additional information quotes it with.
#define NFE_REFERENCIA_SAIDA \
    " COALESCE(NULLIF(trim(nf.chave_acesso), ''), ' ') AS refNFe,"                           \
    " lpad(COALESCE(CAST(velmo.codigo_uf_ibge(e.uf) AS text), ''), 2, '0') AS cUF,"          \
    " COALESCE(to_char(ns.data_emissao, 'YYMM'), ' ') AS AAMM,"                              \
    " lpad(velmo.so_numero(COALESCE(e.cgc, '')), 14, '0') AS CNPJ, '01' AS mod,"             \
    " COALESCE(NULLIF(velmo.so_numero(COALESCE(ns.serie, '')), ''), '1') AS serie,"          \
    " CAST(ns.nota_saida AS text) AS nNF,"                                                   \
    " ' Nota fiscal Nro. ' || COALESCE(CAST(ns.nota_saida AS text), '') || ' emitida em: '"  \
    "   || COALESCE(to_char(ns.data_emissao, 'DD/MM/YYYY'), '') AS observacao"               \
    "  FROM velmo_mat.nota_saida ns"                                                         \
    "  JOIN velmo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa"                     \
    "  LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal"

// Kind "DS": the outgoing notes the customer return of the incoming note (:SEQUENCIAL_NOTA) takes
// goods back from, each with its access key or, without one, its state, month, issuer, model,
// series and number, and the text the additional information quotes it with.
const char Q_NF_ReferenciadasDevSaida_SQL[] =
    "SELECT /*PRG #8110*/ 'D' AS TIPO, ns.sequencial_nota_saida,"
    NFE_REFERENCIA_SAIDA
    " WHERE ns.sequencial_nota_saida IN ("
    "   SELECT di.sequencial_nota_saida FROM velmo_ven.devolucao_cliente d"
    "     JOIN velmo_ven.devolucao_cliente_item di ON di.id_devolucao_cliente = d.id_devolucao_cliente"
    "    WHERE d.sequencial_nota_entrada = :SEQUENCIAL_NOTA)"
    " ORDER BY ns.nota_saida, ns.sequencial_nota_saida";

// Kind "DS": the number, series and returning customer of one incoming note (:SEQUENCIAL_NOTA).
const char Q_Resumo_DevolucaoSaida_SQL[] =
    "SELECT /*PRG #8110*/ en.sequencial_nota_entrada,"
    " 'Nota: ' || lpad(COALESCE(CAST(en.nota_entrada AS text), ''), 9, '0') AS nota,"
    " 'Série: ' || lpad(COALESCE(en.serie, ''), 3, '0') AS serie,"
    " 'Destinatário: ' || substr(COALESCE(CAST(c.codigo_cliente AS text), '') || ' - ' || COALESCE(c.razao_social, ''),"
    "                             1, 40) AS destinatario"
    "  FROM velmo_mat.nota_entrada en"
    "  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = COALESCE("
    "    (SELECT d.codigo_cliente FROM velmo_ven.devolucao_cliente d"
    "      WHERE d.sequencial_nota_entrada = en.sequencial_nota_entrada ORDER BY d.id_devolucao_cliente LIMIT 1),"
    "    en.codigo_cliente)"
    " WHERE en.sequencial_nota_entrada = :SEQUENCIAL_NOTA";

// Kind "DE": the outgoing notes under key 1 that return goods to a supplier, in note-number order:
// the supplier (or the rural property) is the recipient; transport, plate, volumes and weights are
// the return note's. Notes whose company postal code has no city are left out.
const char Q_NF_DevolucaoEntrada_SQL[] =
    "WITH n AS ("
    " SELECT s.sequencial_nota_saida, s.nota_saida, s.codigo_empresa, s.serie, s.data_emissao, s.data_saida,"
    "  s.id_nota_fiscal, s.total_produtos, s.desconto_valor, s.despesas_acessorias, s.valor_total, s.valor_frete,"
    "  s.observacoes, s.observacoes_corpo, s.observacoes_adicionais,"
    "  COALESCE(d.codigo_fornecedor, s.codigo_fornecedor) AS codigo_fornecedor, d.id_propriedade_rural,"
    "  d.sequencial_transportadora, d.tipo_frete, d.placa_veiculo,"
    "  d.uf_placa, d.quantidade_volumes, d.especie_volumes, d.peso_liquido, d.peso_bruto,"
    "  velmo_mat.chave_acesso_nfe(s.sequencial_nota_saida, 'S') AS chave,"
    "  COALESCE(pa.identificacao_ambiente_nfe, 2) AS ambiente"
    "  FROM velmo_mat.nota_saida s"
    "  JOIN velmo_ven.parametros pa ON pa.codigo_empresa = s.codigo_empresa"
    "  CROSS JOIN LATERAL (SELECT d.* FROM velmo_mat.nota_devolucao d"
    "                       WHERE d.sequencial_nota_saida = s.sequencial_nota_saida"
    "                       ORDER BY d.id_nota_devolucao LIMIT 1) d"
    " WHERE s.sequencial_nota_saida IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1)) "
    "SELECT /*PRG #8110*/ n.sequencial_nota_saida AS SEQUENCIAL_NOTA, n.codigo_empresa AS CODIGO_EMPRESA,"
    " n.id_nota_fiscal AS ID_NOTA_FISCAL,"
    NFE_EMITENTE
    NFE_NATUREZA_SAIDA
    " '0' AS indPag, '55' AS mod, '1' AS tpNF, '1' AS finNFe,"
    NFE_IDENTIFICACAO_SAIDA
    NFE_DESTINATARIO_CLIENTE("velmo.completar_ie(pr.inscricao_estadual, pr.uf, 'J')")
    NFE_TOTAIS_SAIDA("n.desconto_valor")
    " CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modFrete,"
    " tr.xnome AS xNome_TRANS, tr.ie AS IE_TRANS, tr.xender AS xEnder_TRANS, tr.xmun AS xMun_TRANS,"
    " tr.uf AS UF_TRANS, tr.cpf_cnpj AS CPF_CNPJ_TRANS,"
    " velmo_mat.campo_nfe(translate(n.placa_veiculo, '- .', '')) AS placa, velmo_mat.campo_nfe(n.uf_placa) AS UF_placa,"
    " ' ' AS RNTC, ' ' AS nVol, CAST(round(COALESCE(n.quantidade_volumes, 0)) AS text) AS qVol,"
    " velmo_mat.campo_nfe(n.especie_volumes) AS esp, ' ' AS marca,"
    NFE_PESOS("pa.exibe_peso_nfe_saida")
    " ' ' AS nLacre,"
    " velmo_mat.campo_nfe(left(translate(COALESCE(n.observacoes, ''), E'\\r\\n', ''), 255)) AS infAdFisco,"
    " translate(COALESCE(trim(n.observacoes_corpo), '') || '. ' || COALESCE(trim(n.observacoes_adicionais), '') || '.',"
    "           E'\\r\\n', '') AS infCpl "
    "FROM n"
    NFE_JUNCOES_EMITENTE
    " JOIN velmo_mat.vw_fornecedor_destinatario c ON c.codigo_fornecedor = n.codigo_fornecedor"
    NFE_JUNCOES_CLIENTE
    " LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural"
    NFE_TRANSPORTADOR("false")
    "ORDER BY n.nota_saida, n.sequencial_nota_saida";

// Kind "DE": the incoming notes the return note of the outgoing note (:SEQUENCIAL_NOTA) sends goods
// back from, each by the supplier's access key or, without one, by its issuer's state, month,
// CNPJ, model, series and number.
const char Q_NF_ReferenciadasDevEntrada_SQL[] =
    "SELECT /*PRG #8110*/ 'D' AS TIPO, en.sequencial_nota_entrada,"
    " COALESCE(NULLIF(trim(en.chave_acesso), ''), ' ') AS refNFe,"
    " lpad(COALESCE(CAST(velmo.codigo_uf_ibge(f.uf) AS text), ''), 2, '0') AS cUF,"
    " COALESCE(to_char(en.data_emissao, 'YYMM'), ' ') AS AAMM,"
    " lpad(velmo.so_numero(COALESCE(f.cgc, '')), 14, '0') AS CNPJ, '01' AS mod,"
    " COALESCE(NULLIF(velmo.so_numero(COALESCE(en.serie, '')), ''), '1') AS serie,"
    " CAST(en.nota_entrada AS text) AS nNF,"
    " ' Nota fiscal Nro. ' || COALESCE(CAST(en.nota_entrada AS text), '') || ' emitida em: '"
    "   || COALESCE(to_char(en.data_emissao, 'DD/MM/YYYY'), '') AS observacao"
    "  FROM velmo_mat.nota_entrada en"
    "  LEFT JOIN velmo_mat.vw_fornecedor_destinatario f ON f.codigo_fornecedor = en.codigo_fornecedor"
    " WHERE en.sequencial_nota_entrada IN ("
    "   SELECT i.sequencial_nota_entrada FROM velmo_mat.nota_devolucao nd"
    "     JOIN velmo_pec.item_nota_devolucao i ON i.id_nota_devolucao = nd.id_nota_devolucao"
    "    WHERE nd.sequencial_nota_saida = :SEQUENCIAL_NOTA"
    "   UNION"
    "   SELECT i.sequencial_nota_entrada FROM velmo_mat.nota_devolucao nd"
    "     JOIN velmo_mat.item_nota_devolucao i ON i.id_nota_devolucao = nd.id_nota_devolucao"
    "    WHERE nd.sequencial_nota_saida = :SEQUENCIAL_NOTA)"
    " ORDER BY en.nota_entrada, en.sequencial_nota_entrada";

// Kind "DE": the number, series and supplier of one outgoing note (:SEQUENCIAL_NOTA).
const char Q_Resumo_DevolucaoEntrada_SQL[] =
    "SELECT /*PRG #8110*/ n.sequencial_nota_saida,"
    " 'Nota: ' || lpad(COALESCE(CAST(n.nota_saida AS text), ''), 9, '0') AS nota,"
    " 'Série: ' || lpad(COALESCE(n.serie, ''), 3, '0') AS serie,"
    " 'Destinatário: ' || substr(COALESCE(CAST(f.codigo_fornecedor AS text), '') || ' - ' || COALESCE(f.razao_social, ''),"
    "                             1, 40) AS destinatario"
    "  FROM velmo_mat.nota_saida n"
    "  LEFT JOIN velmo_mat.vw_fornecedor_destinatario f ON f.codigo_fornecedor = COALESCE(("
    "    SELECT d.codigo_fornecedor FROM velmo_mat.nota_devolucao d"
    "     WHERE d.sequencial_nota_saida = n.sequencial_nota_saida ORDER BY d.id_nota_devolucao LIMIT 1),"
    "    n.codigo_fornecedor)"
    " WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA";

// Kinds "ES" and "EC": the incoming notes under key 1 that the company issues itself, in
// note-number order. The supplier `c` (joined by `destinatario`; the producer's registration for
// a rural property) is the recipient, the carrier always itself; `volumes` counts the volumes.
// Notes whose company postal code has no city are left out.
#define NFE_CABECALHO_ENTRADA(destinatario, volumes) \
    "WITH n AS ("                                                                                                 \
    " SELECT en.sequencial_nota_entrada, en.nota_entrada, en.codigo_empresa, en.serie, en.data_emissao,"          \
    "  en.data_entrada, en.id_nota_fiscal, en.total_produtos, en.desconto_valor, en.despesas_acessorias,"         \
    "  en.valor_total, en.valor_frete, en.observacoes, en.observacoes_adicionais, en.codigo_fornecedor,"          \
    "  en.id_propriedade_rural, en.sequencial_transportadora, en.tipo_frete, en.especie_volumes, en.marca,"       \
    "  en.peso_liquido, en.peso_bruto, md.codigo AS modelo,"                                                      \
    "  velmo_mat.chave_acesso_nfe(en.sequencial_nota_entrada, 'E') AS chave,"                                     \
    "  COALESCE(pa.identificacao_ambiente_nfe, 2) AS ambiente"                                                    \
    "  FROM velmo_mat.nota_entrada en"                                                                            \
    "  JOIN velmo_ven.parametros pa ON pa.codigo_empresa = en.codigo_empresa"                                     \
    "  LEFT JOIN velmo_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = en.id_modelo_documento_efd"    \
    " WHERE en.sequencial_nota_entrada IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1)) "         \
    "SELECT /*PRG #8110*/ n.sequencial_nota_entrada AS SEQUENCIAL_NOTA, n.codigo_empresa AS CODIGO_EMPRESA,"      \
    " n.id_nota_fiscal AS ID_NOTA_FISCAL,"                                                                        \
    NFE_EMITENTE                                                                                                  \
    NFE_IDENTIFICACAO_ENTRADA                                                                                     \
    " COALESCE(NULLIF(trim(n.modelo), ''), '55') AS mod,"                                                         \
    NFE_DESTINATARIO_CLIENTE("velmo.completar_ie(pr.inscricao_produtor, pr.uf, 'P')")                             \
    NFE_TOTAIS_ENTRADA                                                                                            \
    " CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modFrete,"                                            \
    " tr.xnome AS xNome_TRANS, tr.ie AS IE_TRANS, tr.xender AS xEnder_TRANS, tr.xmun AS xMun_TRANS,"              \
    " tr.uf AS UF_TRANS, tr.cpf_cnpj AS CPF_CNPJ_TRANS,"                                                          \
    " ' ' AS placa, ' ' AS UF_placa, ' ' AS RNTC, ' ' AS nVol,"                                                   \
    " CAST(round(COALESCE(" volumes ", 0)) AS text) AS qVol,"                                                     \
    " velmo_mat.campo_nfe(n.especie_volumes) AS esp, velmo_mat.campo_nfe(n.marca) AS marca,"                      \
    NFE_PESOS("pa.exibe_peso_nfe_entrada")                                                                        \
    " ' ' AS infAdFisco,"                                                                                         \
    " translate(COALESCE(trim(n.observacoes_adicionais), '') || '. ' || left(COALESCE(n.observacoes, ''), 255),"  \
    "           E'\\r\\n', '') AS infCpl "                                                                        \
    "FROM n"                                                                                                      \
    NFE_JUNCOES_EMITENTE                                                                                          \
    destinatario                                                                                                  \
    NFE_JUNCOES_CLIENTE                                                                                           \
    " LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural"              \
    NFE_TRANSPORTADOR("true")                                                                                     \
    "ORDER BY n.nota_entrada, n.sequencial_nota_entrada"

// Kind "ES": the incoming notes of supplies, their volumes the sum of the items' quantities.
const char Q_NF_EntradaSuprimento_SQL[] = NFE_CABECALHO_ENTRADA(
    " JOIN velmo_mat.vw_fornecedor_destinatario c ON c.codigo_fornecedor = n.codigo_fornecedor",
    "(SELECT sum(ie.quantidade) FROM velmo_mat.item_entrada ie WHERE ie.sequencial_nota_entrada = n.sequencial_nota_entrada)");

// Kind "EC": the incoming notes of the cooperative members' milk: a member whose property has a
// CNPJ is a legal person by it; the volumes are the litres received.
const char Q_NF_Cooperados_SQL[] = NFE_CABECALHO_ENTRADA(
    " JOIN LATERAL (SELECT f.codigo_fornecedor, f.razao_social, f.id_entidade,"
    "   CASE WHEN velmo.so_numero(COALESCE(pc.cgc, '')) <> '' THEN 'J' ELSE f.tipo_pessoa END AS tipo_pessoa,"
    "   f.inscricao_estadual, f.suframa,"
    "   CASE WHEN velmo.so_numero(COALESCE(pc.cgc, '')) <> '' THEN pc.cgc ELSE f.cgc END AS cgc,"
    "   f.endereco, f.numero, f.bairro, f.codigo_cidade, f.uf, f.cep, f.telefone"
    "   FROM velmo_mat.vw_fornecedor_destinatario f"
    "   LEFT JOIN velmo_coop.propriedade_rural pc ON pc.id_propriedade_rural = n.id_propriedade_rural"
    "  WHERE f.codigo_fornecedor = n.codigo_fornecedor) c ON true",
    "(SELECT sum(r.quantidade) FROM velmo_coop.item_recebimento r WHERE r.sequencial_nota_entrada = n.sequencial_nota_entrada)");

// The settlements of the incoming note `en` (lateral `ac`): the first one and its purchase order,
// the carrier when every settlement's reception names the same one, indPag from their payment
// forms (0 when each one's days add up to 0, 1 when each one's are positive, 2 when there is none
// or they disagree), the deductions summed, how many slaughter batches they pay and whether all
// are whole; the purchase orders' weighings (`ps`), the first one with a plate (`pl`) and the
// producer notes (`np`).
#define NFE_ACERTOS_GADO \
    " CROSS JOIN LATERAL (SELECT min(a.id_acerto) AS id_acerto, min(a.id_ordem_compra_gado) AS id_ordem_compra_gado,"  \
    "   CASE WHEN count(DISTINCT r.sequencial_transportadora) = 1 AND count(r.sequencial_transportadora) = count(*)"   \
    "        THEN min(r.sequencial_transportadora) END AS sequencial_transportadora,"                                   \
    "   CASE WHEN count(*) = 0 OR count(fp.dias) < count(*) THEN '2' WHEN bool_and(fp.dias = 0) THEN '0'"              \
    "        WHEN bool_and(fp.dias > 0) THEN '1' ELSE '2' END AS ind_pag,"                                               \
    "   sum(a.valor_desconto) AS valor_desconto, min(a.descricao_funrural) AS descricao_funrural,"                      \
    "   max(a.aliquota_funrural) AS aliquota_funrural, sum(a.valor_funrural) AS valor_funrural,"                        \
    "   sum(a.valor_icms_origem) AS valor_icms_origem, sum(a.valor_adiantamento) AS valor_adiantamento,"                \
    "   sum(a.valor_irrf) AS valor_irrf, sum(a.valor_inss) AS valor_inss, sum(a.valor_csll) AS valor_csll,"             \
    "   COALESCE(sum(lt.lotes), 0) AS lotes, COALESCE(bool_and(lt.inteiros), true) AS lotes_inteiros"                   \
    "   FROM velmo_pec.acerto_nota_fiscal an"                                                                           \
    "   JOIN velmo_pec.acerto a ON a.id_acerto = an.id_acerto"                                                          \
    "   LEFT JOIN velmo_pec.recebimento_gado r ON r.id_recebimento_gado = a.id_recebimento_gado"                        \
    "   LEFT JOIN LATERAL (SELECT sum(f.dias) AS dias FROM velmo_pec.acerto_forma_pagamento f"                          \
    "                       WHERE f.id_acerto = a.id_acerto) fp ON true"                                                \
    "   LEFT JOIN LATERAL (SELECT count(*) AS lotes, bool_and(l.integral = 1) AS inteiros FROM velmo_pec.acerto_lote l" \
    "                       WHERE l.id_acerto = a.id_acerto) lt ON true"                                                \
    "  WHERE an.sequencial_nota_entrada = en.sequencial_nota_entrada) ac"                                               \
    " LEFT JOIN LATERAL (SELECT sum(p.peso_liquido) AS peso_liquido, sum(p.peso_bruto) AS peso_bruto"                   \
    "   FROM velmo_pec.pesagem p WHERE COALESCE(p.cancelado, 0) = 0 AND p.id_ordem_compra_gado IN ("                   \
    "     SELECT a.id_ordem_compra_gado FROM velmo_pec.acerto_nota_fiscal an JOIN velmo_pec.acerto a ON a.id_acerto = an.id_acerto" \
    "      WHERE an.sequencial_nota_entrada = en.sequencial_nota_entrada)) ps ON true"                                 \
    " LEFT JOIN LATERAL (SELECT p.placa, p.uf_placa"                                                                    \
    "   FROM velmo_pec.pesagem p WHERE COALESCE(p.cancelado, 0) = 0 AND trim(COALESCE(p.placa, '')) <> ''"             \
    "    AND p.id_ordem_compra_gado IN ("                                                                               \
    "     SELECT a.id_ordem_compra_gado FROM velmo_pec.acerto_nota_fiscal an JOIN velmo_pec.acerto a ON a.id_acerto = an.id_acerto" \
    "      WHERE an.sequencial_nota_entrada = en.sequencial_nota_entrada)"                                              \
    "   ORDER BY p.data_criacao, p.id_pesagem LIMIT 1) pl ON true"                                                     \
    " LEFT JOIN LATERAL (SELECT count(*) AS notas, min(nf.numero_nota_fiscal_produtor) AS menor,"                       \
    "   max(nf.numero_nota_fiscal_produtor) AS maior, max(nf.data_emissao) AS ultima"                                   \
    "   FROM velmo_pec.nota_fiscal_produtor nf"                                                                         \
    "   JOIN velmo_pec.recebimento_gado r ON r.id_recebimento_gado = nf.id_recebimento_gado"                           \
    "  WHERE r.id_ordem_compra_gado = ac.id_ordem_compra_gado) np ON true"

// A positive deduction of the settlements in the complementary text: its caption, amount and ". ".
#define NFE_DEDUCAO(rotulo, valor) \
    " || CASE WHEN COALESCE(" valor ", 0) > 0 THEN '" rotulo "' || velmo_mat.valor_texto_nfe(" valor ") || '. ' ELSE '' END"

// Kind "FE": the incoming notes of cattle purchases under key 1, in note-number order: the rural
// producer as recipient (by the CNPJ of their entity when it has one, else the CPF; a foreign
// supplier by its own address), the carriage and weights of the purchase orders, the species group
// as the kind of volumes, the settlements' deductions and the producer notes in the complementary
// text. Notes whose company postal code has no city are left out.
const char Q_NF_FaturamentoEntrada_SQL[] =
    "WITH n AS ("
    " SELECT en.sequencial_nota_entrada, en.nota_entrada, en.codigo_empresa, en.serie, en.data_emissao,"
    "  en.data_entrada, en.id_nota_fiscal, en.total_produtos, en.desconto_valor, en.despesas_acessorias,"
    "  en.valor_total, en.valor_frete, en.observacoes, en.observacoes_adicionais, en.codigo_fornecedor,"
    "  en.id_propriedade_rural, en.tipo_frete, en.quantidade_volumes, en.marca, ac.*,"
    "  ps.peso_liquido, ps.peso_bruto, pl.placa, pl.uf_placa, np.notas, np.menor, np.maior, np.ultima,"
    "  (SELECT max(g.descricao) FROM velmo_pec.item_especie_nota ie"
    "     JOIN velmo_pec.especie_gado eg ON eg.id_especie_gado = ie.id_especie_gado"
    "     JOIN velmo_pec.grupo_especie g ON g.id_grupo_especie = eg.id_grupo_especie"
    "    WHERE ie.sequencial_nota_entrada = en.sequencial_nota_entrada) AS grupo_especie,"
    "  trunc(velmo_fis.maior_natureza_entrada(en.sequencial_nota_entrada)) AS natureza,"
    "  velmo_mat.chave_acesso_nfe(en.sequencial_nota_entrada, 'EG') AS chave,"
    "  COALESCE(pa.identificacao_ambiente_nfe, 2) AS ambiente"
    "  FROM velmo_mat.nota_entrada en"
    "  JOIN velmo_ven.parametros pa ON pa.codigo_empresa = en.codigo_empresa"
    NFE_ACERTOS_GADO
    " WHERE en.sequencial_nota_entrada IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1)) "
    "SELECT /*PRG #8110*/ n.sequencial_nota_entrada AS SEQUENCIAL_NOTA, n.codigo_empresa AS CODIGO_EMPRESA,"
    " n.id_nota_fiscal AS ID_NOTA_FISCAL, n.id_acerto AS ID_ACERTO, n.id_ordem_compra_gado AS ID_ORDEM_COMPRA_GADO,"
    " n.id_propriedade_rural AS ID_PROPRIEDADE_RURAL,"
    NFE_EMITENTE
    " velmo_mat.campo_nfe(left(CASE WHEN n.natureza IS NULL THEN ''"
    "   ELSE lpad(CAST(n.natureza AS text), 4, '0') || ' ' || COALESCE(trim(no.descricao), '') END, 60)) AS natOp,"
    " n.ind_pag AS indPag, '55' AS mod,"
    NFE_NUMERACAO_ENTRADA
    NFE_DESTINATARIO("velmo.completar_ie(pr.inscricao_produtor, pr.uf, 'P')", "'EXTERIOR'")
    NFE_TOTAIS_ENTRADA
    " CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modFrete,"
    " tr.xnome AS xNome_TRANS, tr.ie AS IE_TRANS, tr.xender AS xEnder_TRANS, tr.xmun AS xMun_TRANS,"
    " tr.uf AS UF_TRANS, tr.cpf_cnpj AS CPF_CNPJ_TRANS,"
    " velmo_mat.campo_nfe(translate(n.placa, '- .', '')) AS placa, velmo_mat.campo_nfe(n.uf_placa) AS UF_placa,"
    " ' ' AS RNTC, ' ' AS nVol, CAST(round(COALESCE(n.quantidade_volumes, 0)) AS text) AS qVol,"
    " velmo_mat.campo_nfe(n.grupo_especie) AS esp, velmo_mat.campo_nfe(n.marca) AS marca,"
    NFE_PESOS("pa.exibe_peso_nfe_saida")
    " velmo_mat.campo_nfe(left(translate(COALESCE(n.observacoes, ''), E'\\r\\n', ''), 255)) AS infAdFisco,"
    " translate(''"
    NFE_DEDUCAO("Desconto: ", "n.valor_desconto")
    "  || CASE WHEN COALESCE(n.valor_funrural, 0) > 0"
    "          THEN COALESCE(NULLIF(trim(n.descricao_funrural), ''), 'FUNRURAL') || ' '"
    "               || velmo_mat.valor_texto_nfe(n.aliquota_funrural) || '% : ' || velmo_mat.valor_texto_nfe(n.valor_funrural)"
    "               || '. ' ELSE '' END"
    NFE_DEDUCAO("ICMS rec. na origem: ", "n.valor_icms_origem")
    NFE_DEDUCAO("Adiantamento: ", "n.valor_adiantamento")
    NFE_DEDUCAO("IRRF: ", "n.valor_irrf")
    NFE_DEDUCAO("INSS: ", "n.valor_inss")
    NFE_DEDUCAO("CSLL: ", "n.valor_csll")
    "  || CASE WHEN COALESCE(n.notas, 0) > 0"
    "          THEN 'NFP n. ' || CAST(n.menor AS text)"
    "               || CASE WHEN n.notas = 2 THEN ' e ' || CAST(n.maior AS text)"
    "                       WHEN n.notas > 2 THEN ' a ' || CAST(n.maior AS text) ELSE '' END"
    "               || ' de ' || COALESCE(to_char(n.ultima, 'DD/MM/YYYY'), '')"
    "               || CASE WHEN n.lotes = 1 AND NOT n.lotes_inteiros THEN ' ENTRADA PARCIAL' ELSE '' END || '; '"
    "          ELSE '' END"
    "  || COALESCE(trim(n.observacoes_adicionais), '') || '. ', E'\\r\\n', '') AS infCpl "
    "FROM n"
    NFE_JUNCOES_EMITENTE
    " LEFT JOIN LATERAL (SELECT no.descricao FROM velmo_mat.natureza_operacao no"
    "   WHERE no.codigo_natureza_operacao = n.natureza ORDER BY (no.tipo_natureza = 'E') DESC LIMIT 1) no ON true"
    " JOIN LATERAL (SELECT f.codigo_fornecedor, f.razao_social, f.id_entidade,"
    "   CASE WHEN f.tipo_pessoa = 'E' THEN 'E' WHEN velmo.so_numero(COALESCE(pe.cgc, '')) <> '' THEN 'J' ELSE 'F' END"
    "     AS tipo_pessoa,"
    "   f.inscricao_estadual, f.suframa,"
    "   CASE WHEN velmo.so_numero(COALESCE(pe.cgc, '')) <> '' THEN pe.cgc ELSE pe.cpf_cnpj END AS cgc,"
    "   f.endereco, f.numero, f.bairro, f.codigo_cidade, f.uf, f.cep, f.telefone"
    "   FROM velmo_mat.vw_fornecedor_destinatario f"
    "   LEFT JOIN velmo_ven.entidade pe ON pe.id_entidade = f.id_entidade"
    "  WHERE f.codigo_fornecedor = n.codigo_fornecedor) c ON true"
    NFE_JUNCOES_CLIENTE
    // A foreign supplier keeps its own address.
    " LEFT JOIN velmo_coop.propriedade_rural pr"
    "   ON pr.id_propriedade_rural = n.id_propriedade_rural AND c.tipo_pessoa <> 'E'"
    NFE_TRANSPORTADOR("true")
    "ORDER BY n.nota_entrada, n.sequencial_nota_entrada";

// Kind "FE": the cattle of the incoming note (:SEQUENCIAL_NOTA), by species and then by description,
// all under the highest operation code of the note's tax rows.
const char Q_NFItem_FaturamentoEntrada_SQL[] =
    "WITH d AS ("
    " SELECT en.sequencial_nota_entrada, en.codigo_empresa, f.uf,"
    "  velmo_fis.maior_natureza_entrada(en.sequencial_nota_entrada) AS cfop,"
    "  COALESCE(velmo_mat.f_valor_icms(en.sequencial_nota_entrada), 0) AS icms_nota"
    "  FROM velmo_mat.nota_entrada en"
    "  LEFT JOIN velmo_mat.vw_fornecedor_destinatario f ON f.codigo_fornecedor = en.codigo_fornecedor"
    " WHERE en.sequencial_nota_entrada = :SEQUENCIAL_NOTA),"
    " x AS ("
    " SELECT 1 AS fonte, ie.id_item_especie_nota AS id_item, ie.sequencial_produto, d.codigo_empresa, d.cfop,"
    "  d.icms_nota,"
    NFE_ITEM_PRODUTO("ie.quantidade", "ie.codigo_unidade_medida", "d.uf")
    "  ie.codigo_unidade_medida, ie.tipo_unidade_medida, ie.quantidade, ie.peso, ie.valor_unitario,"
    "  CAST(NULL AS numeric) AS desconto,"
    NFE_ITEM_IMPOSTOS("ie")
    " FROM velmo_pec.item_especie_nota ie"
    " JOIN d ON d.sequencial_nota_entrada = ie.sequencial_nota_entrada"
    NFE_JUNCOES_PRODUTO("ie")
    " UNION ALL"
    " SELECT 2, id.id_item_descricao_nota, id.sequencial_produto, d.codigo_empresa, d.cfop, d.icms_nota,"
    "  trim(CAST(p.codigo_produto AS text)), cf.codigo_ncm,"
    "  COALESCE(NULLIF(trim(id.descricao), ''), p.descricao_faturamento, '') || ' (' || CAST(id.quantidade AS text) || ')',"
    "  COALESCE(id.codigo_unidade_medida, p.unidade_medida),"
    "  id.codigo_unidade_medida, id.tipo_unidade_medida, id.quantidade, id.peso, id.valor_unitario,"
    "  CAST(NULL AS numeric),"
    NFE_ITEM_IMPOSTOS("id")
    " FROM velmo_pec.item_descricao_nota id"
    " JOIN d ON d.sequencial_nota_entrada = id.sequencial_nota_entrada"
    NFE_JUNCOES_PRODUTO("id") "),"
    NFE_ITENS_POR_FONTE("id_item")
    "SELECT /*PRG #8110*/ i.fonte, i.id_item, "
    NFE_ITEM_CAMPOS;

// Kind "FE": the total of the producer notes of the cattle purchase order (:ID_ORDEM_COMPRA_GADO) of
// the note's rural property (:ID_PROPRIEDADE_RURAL; all of them when the note names none).
const char Q_TotalNFP_SQL[] =
    "SELECT /*PRG #8110*/ velmo_mat.valor_texto_nfe(COALESCE(sum(nf.valor_total), 0)) AS total"
    "  FROM velmo_pec.nota_fiscal_produtor nf"
    "  JOIN velmo_pec.recebimento_gado r ON r.id_recebimento_gado = nf.id_recebimento_gado"
    " WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"
    "   AND (CAST(:ID_PROPRIEDADE_RURAL AS numeric) IS NULL"
    "        OR nf.id_propriedade_rural = CAST(:ID_PROPRIEDADE_RURAL AS numeric))";

// Kind "FE": the payments of the note's settlement (:ID_ACERTO) in due-date order.
const char Q_NPR_SQL[] =
    "SELECT /*PRG #8110*/ velmo_mat.valor_texto_nfe(f.valor) AS valor,"
    " COALESCE(to_char(f.data_vencimento, 'DD/MM/YYYY'), '') AS vencimento"
    "  FROM velmo_pec.acerto_forma_pagamento f"
    " WHERE f.id_acerto = :ID_ACERTO"
    " ORDER BY f.data_vencimento, f.id_acerto_forma_pagamento";

// Kinds "ES", "FE" and "EC": the number, series and supplier of one incoming note (:SEQUENCIAL_NOTA).
const char Q_Resumo_NotaEntrada_SQL[] =
    "SELECT /*PRG #8110*/ en.sequencial_nota_entrada,"
    " 'Nota: ' || lpad(COALESCE(CAST(en.nota_entrada AS text), ''), 9, '0') AS nota,"
    " 'Série: ' || lpad(COALESCE(en.serie, ''), 3, '0') AS serie,"
    " 'Destinatário: ' || substr(COALESCE(CAST(COALESCE(f.codigo_fornecedor, f.id_entidade) AS text), '') || ' - '"
    "                             || COALESCE(f.razao_social, ''), 1, 40) AS destinatario"
    "  FROM velmo_mat.nota_entrada en"
    "  LEFT JOIN velmo_mat.vw_fornecedor_destinatario f ON f.codigo_fornecedor = en.codigo_fornecedor"
    " WHERE en.sequencial_nota_entrada = :SEQUENCIAL_NOTA";

// Kind "A": the stand-alone outgoing notes under key 1, in note-number order: finality 2 for a
// complementary note's category, the note's own payment condition, the customer or, for a note
// of a rural property, its producer as recipient in Brazil, the note's own vehicle.
const char Q_NF_Avulsa_SQL[] =
    NFE_NOTAS_SAIDA_PEDIDAS
    "SELECT /*PRG #8110*/ n.sequencial_nota_saida AS SEQUENCIAL_NOTA, n.codigo_empresa AS CODIGO_EMPRESA,"
    " n.id_nota_fiscal AS ID_NOTA_FISCAL,"
    NFE_EMITENTE
    NFE_NATUREZA_SAIDA
    " COALESCE(CAST(cp.tipo_condicao AS text), '0') AS indPag, '55' AS mod, '1' AS tpNF,"
    " CASE WHEN cat.nota_complemento = 1 THEN '2' ELSE '1' END AS finNFe,"
    NFE_IDENTIFICACAO_SAIDA
    NFE_DESTINATARIO_CLIENTE("velmo.completar_ie(pr.inscricao_produtor, pr.uf, 'P')")
    NFE_TOTAIS_SAIDA("(SELECT sum(d.valor) FROM velmo_mat.nota_saida_desconto d"
                     "  WHERE d.sequencial_nota_saida = n.sequencial_nota_saida)")
    " CASE WHEN n.tipo_frete = 'C' THEN '0' ELSE '1' END AS modFrete,"
    " tr.xnome AS xNome_TRANS, tr.ie AS IE_TRANS, tr.xender AS xEnder_TRANS, tr.xmun AS xMun_TRANS,"
    " tr.uf AS UF_TRANS, tr.cpf_cnpj AS CPF_CNPJ_TRANS,"
    " velmo_mat.campo_nfe(translate(n.placa_veiculo, '- .', '')) AS placa, velmo_mat.campo_nfe(n.uf_placa) AS UF_placa,"
    " ' ' AS RNTC, ' ' AS nVol, CAST(round(COALESCE(n.quantidade_volumes, n.volumes, 0)) AS text) AS qVol,"
    " velmo_mat.campo_nfe(n.especie_volumes) AS esp, velmo_mat.campo_nfe(n.marca) AS marca,"
    NFE_PESOS("pa.exibe_peso_nfe_saida")
    " velmo_mat.campo_nfe(left(translate(COALESCE(n.observacoes, ''), E'\\r\\n', ''), 255)) AS infAdFisco,"
    " translate(CASE WHEN COALESCE(n.valor_frete, 0) > 0 AND pa.exibe_valor_frete_nfe = 1"
    "                THEN 'Vlr frete: ' || velmo_mat.valor_texto_nfe(n.valor_frete) || '. ' ELSE '' END"
    "           || COALESCE(trim(n.observacoes_corpo), '') || '. ' || COALESCE(trim(n.observacoes_adicionais), '')"
    "           || '. ', E'\\r\\n\\t', '') AS infCpl "
    "FROM n"
    NFE_JUNCOES_EMITENTE
    " JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
    " LEFT JOIN velmo_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = n.sequencial_categoria_pedido"
    " LEFT JOIN velmo_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = n.sequencial_condicao_pagamento"
    " LEFT JOIN velmo_fin.cidade cd ON cd.id_cidade = c.codigo_cidade"
    // The recipient of a stand-alone note is always in Brazil.
    " CROSS JOIN (SELECT 1058 AS codigo_pais, CAST('BRASIL' AS varchar) AS nome) pc"
    " LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural"
    NFE_TRANSPORTADOR("false")
    "ORDER BY n.nota_saida, n.sequencial_nota_saida";

// Kind "A": the note the stand-alone note (:SEQUENCIAL_NOTA) complements.
const char Q_NF_ReferenciadasAvulsa_SQL[] =
    "SELECT /*PRG #8110*/ 'C' AS TIPO, ns.sequencial_nota_saida,"
    NFE_REFERENCIA_SAIDA
    " WHERE ns.sequencial_nota_saida = (SELECT a.sequencial_nota_complementada FROM velmo_mat.nota_saida a"
    "                                    WHERE a.sequencial_nota_saida = :SEQUENCIAL_NOTA)"
    // The incoming notes of the cattle-purchase settlements whose return this note is.
    " UNION ALL "
    "SELECT 'D', en.sequencial_nota_entrada,"
    " COALESCE(NULLIF(trim(en.chave_acesso), ''), ' '),"
    " lpad(COALESCE(CAST(velmo.codigo_uf_ibge(e.uf) AS text), ''), 2, '0'),"
    " COALESCE(to_char(en.data_emissao, 'YYMM'), ' '),"
    " lpad(velmo.so_numero(COALESCE(e.cgc, '')), 14, '0'), '01',"
    " COALESCE(NULLIF(velmo.so_numero(COALESCE(en.serie, '')), ''), '1'),"
    " CAST(en.nota_entrada AS text),"
    " ' Nota fiscal Nro. ' || COALESCE(CAST(en.nota_entrada AS text), '') || ' emitida em: '"
    "   || COALESCE(to_char(en.data_emissao, 'DD/MM/YYYY'), '')"
    "  FROM velmo_pec.acerto a"
    "  JOIN velmo_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto"
    "  JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = an.sequencial_nota_entrada"
    "  JOIN velmo_mat.nota_saida ds ON ds.sequencial_nota_saida = a.seq_nota_saida_devolucao"
    "  JOIN velmo_fis.empresa e ON e.codigo_empresa = ds.codigo_empresa"
    " WHERE a.seq_nota_saida_devolucao = :SEQUENCIAL_NOTA "
    "ORDER BY 1 DESC, 2";

// Kinds "F" and "A": the note's receivable titles (:SEQUENCIAL_NOTA), each row repeating the sums
// over all of them; titles of representatives paid by composition "R" are not listed.
const char Q_Titulo_SQL[] =
    "WITH n AS (SELECT n.* FROM velmo_mat.nota_saida n WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA),"
    " t AS ("
    "  SELECT t.*, COALESCE(velmo_fin.valor_indice(t.codigo_indice, n.data_emissao), 1) AS fator"
    "    FROM velmo_fin.titulo_receber t CROSS JOIN n"
    "   WHERE t.sequencial_titulo_receber IN (SELECT r.sequencial_titulo_receber FROM velmo_fin.relacionamento_titulo_receber r"
    "                                  WHERE r.sequencial_nota_saida = n.sequencial_nota_saida)),"
    " s AS (SELECT round(COALESCE(sum(t.valor * t.fator), 0), 2) AS vorig,"
    "              round(round(COALESCE(sum(t.valor * t.fator), 0), 2) * COALESCE(sum(t.percentual_desconto), 0) / 100, 2)"
    "                AS vdesc FROM t) "
    "SELECT /*PRG #8110*/ CAST(:NFAT AS text) AS NFAT, CAST(s.vorig AS text) AS VOrig,"
    " CASE WHEN s.vdesc = 0 THEN ' ' ELSE CAST(s.vdesc AS text) END AS VDesc, CAST(s.vorig - s.vdesc AS text) AS VLiq,"
    " velmo_mat.campo_nfe(t.numero_titulo) AS NDup,"
    " COALESCE(to_char(CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original"
    "                       ELSE t.data_vencimento END, 'YYYY-MM-DD'), ' ') AS DVenc,"
    " CAST(round(COALESCE(t.valor, 0) * t.fator, 2) AS text) AS VDup "
    "FROM t CROSS JOIN s"
    " LEFT JOIN velmo_fin.representante rp ON rp.codigo_representante = t.codigo_representante"
    " LEFT JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao"
    " LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "WHERE COALESCE(tc.composicao, ' ') <> 'R' "
    "ORDER BY t.data_vencimento, t.numero_titulo, t.sequencial_titulo_receber";

// The additional-text rows of an outgoing note (:SEQUENCIAL_NOTA of :CODIGO_EMPRESA, kind :TPNF),
// each source active only for its kinds.
const char Q_infCpl_SQL[] =
    "WITH n AS ("
    " SELECT n.*, cat.venda_orgao_publico, cat.calcula_icms_sobre_frete, cat.categoria_serosa,"
    "        cat.sequencial_categoria_pedido AS categoria, es.codigo_regiao_uf"
    "   FROM velmo_mat.nota_saida n"
    "   LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = n.sequencial_pedido"
    "   LEFT JOIN velmo_ven.categoria_pedido cat"
    "     ON cat.sequencial_categoria_pedido = COALESCE(n.sequencial_categoria_pedido, pe.sequencial_categoria_pedido)"
    "   LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente"
    "   LEFT JOIN velmo_mat.estado es ON es.uf = c.uf"
    "  WHERE n.sequencial_nota_saida = :SEQUENCIAL_NOTA AND n.codigo_empresa = :CODIGO_EMPRESA) "
    "SELECT /*PRG #8110*/ x.texto FROM ("
    " SELECT 1 AS fonte, 'VALOR DO ICMS DESCONTADO R$ '"
    "   || velmo_mat.valor_texto_nfe(round(sum(round((COALESCE(i.base_icms, 0)"
    "        - round(COALESCE(i.base_icms, 0) * COALESCE(i.reducao_base_icms, 0) / 100, 2))"
    "        * COALESCE(i.aliquota_icms, 0) / 100, 2)), 2)) AS texto"
    "   FROM n JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida"
    "  WHERE CAST(:TPNF AS text) = 'F' AND n.venda_orgao_publico = 1"
    "  GROUP BY n.sequencial_nota_saida"
    " UNION ALL"
    " SELECT DISTINCT 2, 'Nat. Op.: '"
    "   || CASE WHEN t.codigo_natureza_operacao <> trunc(t.codigo_natureza_operacao)"
    "           THEN to_char(t.codigo_natureza_operacao, 'FM0000.0')"
    "           ELSE lpad(CAST(trunc(t.codigo_natureza_operacao) AS text), 4, '0') END"
    "   || ' Base Calc. Prod.: ' || velmo_mat.valor_texto_nfe(t.base_calculo)"
    "   || ' Valor ' || CASE t.tipo_imposto WHEN 1 THEN 'ICMS' WHEN 3 THEN 'PIS' ELSE 'COFINS' END"
    "   || ' Prod.: ' || velmo_mat.valor_texto_nfe(t.imposto_debitado)"
    "   || ' Aliq.: ' || velmo_mat.valor_texto_nfe(t.aliquota) || ' ' || left(COALESCE(t.observacao, ''), 20) || '; '"
    "   FROM n JOIN velmo_fis.tributacao_saida t ON t.sequencial_nota_saida = n.sequencial_nota_saida"
    "  WHERE CAST(:TPNF AS text) IN ('F', 'A') AND COALESCE(n.calcula_icms_sobre_frete, 0) <> 1"
    "    AND COALESCE(n.categoria_serosa, 0) <> 1 AND t.tipo_imposto IN (1, 3, 4) AND t.tipo_tributacao = 1"
    " UNION ALL"
    " SELECT DISTINCT 3, trim(g.observacao)"
    "   FROM n JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida"
    "   JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
    "   JOIN velmo_ven.item_grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms"
    "    AND g.sequencial_categoria_pedido = n.categoria AND g.destino = n.codigo_regiao_uf"
    "  WHERE CAST(:TPNF AS text) IN ('F', 'A', 'DE') AND trim(COALESCE(g.observacao, '')) <> ''"
    " UNION ALL"
    // Kind "DS": the same observations over the items of the outgoing notes the return refers to.
    " SELECT DISTINCT 4, trim(g.observacao)"
    "   FROM velmo_ven.devolucao_cliente d"
    "   JOIN velmo_ven.devolucao_cliente_item di ON di.id_devolucao_cliente = d.id_devolucao_cliente"
    "   JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = di.sequencial_nota_saida"
    "   JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = ns.sequencial_nota_saida"
    "   JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
    "   LEFT JOIN velmo_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido"
    "   LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente"
    "   LEFT JOIN velmo_mat.estado es ON es.uf = c.uf"
    "   JOIN velmo_ven.item_grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms"
    "    AND g.sequencial_categoria_pedido = COALESCE(ns.sequencial_categoria_pedido, pe.sequencial_categoria_pedido)"
    "    AND g.destino = es.codigo_regiao_uf"
    "  WHERE CAST(:TPNF AS text) = 'DS' AND d.sequencial_nota_entrada = :SEQUENCIAL_NOTA"
    "    AND trim(COALESCE(g.observacao, '')) <> ''"
    ") x ORDER BY x.fonte, x.texto";

const TextosTipo* TextosDoTipo(const QString& tpnf) {
    static const TextosTipo faturamento{Q_NF_Faturamento_SQL, Q_NFItem_Faturamento_SQL, nullptr, Q_Titulo_SQL,
                                        Q_Resumo_NotaSaida_SQL};
    static const TextosTipo devolucaoSaida{Q_NF_DevolucaoSaida_SQL, Q_NFItem_DevolucaoSaida_SQL,
                                           Q_NF_ReferenciadasDevSaida_SQL, nullptr, Q_Resumo_DevolucaoSaida_SQL};
    static const TextosTipo devolucaoEntrada{Q_NF_DevolucaoEntrada_SQL, Q_NFItem_DevolucaoEntrada_SQL,
                                             Q_NF_ReferenciadasDevEntrada_SQL, nullptr,
                                             Q_Resumo_DevolucaoEntrada_SQL};
    static const TextosTipo entradaSuprimento{Q_NF_EntradaSuprimento_SQL, Q_NFItem_EntradaSuprimento_SQL, nullptr,
                                              nullptr, Q_Resumo_NotaEntrada_SQL};
    static const TextosTipo avulsa{Q_NF_Avulsa_SQL, Q_NFItem_Avulsa_SQL, Q_NF_ReferenciadasAvulsa_SQL, Q_Titulo_SQL,
                                   Q_Resumo_NotaSaida_SQL};
    static const TextosTipo cooperados{Q_NF_Cooperados_SQL, Q_NFItem_Cooperados_SQL, nullptr, nullptr,
                                       Q_Resumo_NotaEntrada_SQL};
    if (tpnf == QLatin1String("F")) return &faturamento;
    static const TextosTipo faturamentoEntrada{Q_NF_FaturamentoEntrada_SQL, Q_NFItem_FaturamentoEntrada_SQL, nullptr,
                                               nullptr, Q_Resumo_NotaEntrada_SQL};
    if (tpnf == QLatin1String("EC")) return &cooperados;
    if (tpnf == QLatin1String("FE")) return &faturamentoEntrada;
    if (tpnf == QLatin1String("A")) return &avulsa;
    if (tpnf == QLatin1String("ES")) return &entradaSuprimento;
    if (tpnf == QLatin1String("DE")) return &devolucaoEntrada;
    if (tpnf == QLatin1String("DS")) return &devolucaoSaida;
    return nullptr;
}

VELMO_SQL_CATALOG(NFe, Q_NF_Faturamento_SQL);
VELMO_SQL_CATALOG(NFe, Q_Titulo_SQL);
VELMO_SQL_CATALOG(NFe, Q_infCpl_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_Faturamento_SQL);
VELMO_SQL_CATALOG(NFe, Q_Parametros_NFe_SQL);
VELMO_SQL_CATALOG(NFe, Q_Resumo_NotaSaida_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_DevolucaoSaida_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_DevolucaoSaida_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_ReferenciadasDevSaida_SQL);
VELMO_SQL_CATALOG(NFe, Q_Resumo_DevolucaoSaida_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_DevolucaoEntrada_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_DevolucaoEntrada_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_ReferenciadasDevEntrada_SQL);
VELMO_SQL_CATALOG(NFe, Q_Resumo_DevolucaoEntrada_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_EntradaSuprimento_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_EntradaSuprimento_SQL);
VELMO_SQL_CATALOG(NFe, Q_Resumo_NotaEntrada_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_Avulsa_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_Avulsa_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_ReferenciadasAvulsa_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_Cooperados_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_Cooperados_SQL);
VELMO_SQL_CATALOG(NFe, Q_NF_FaturamentoEntrada_SQL);
VELMO_SQL_CATALOG(NFe, Q_NFItem_FaturamentoEntrada_SQL);
VELMO_SQL_CATALOG(NFe, Q_TotalNFP_SQL);
VELMO_SQL_CATALOG(NFe, Q_NPR_SQL);

}  // namespace invoicing::nfe
