#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The items of the orders listed ("year/number") under key 0 of the selection table.
const char qryItensCompra_SQL[] =
    "SELECT /* PRG# 1752 */ (oc.ano_ordem_compra || '/' || oc.numero_ordem_compra) AS ordem_compra, ic.codigo_material, "
    "m.nome AS descricao_material, ic.quantidade, ic.codigo_unidade_medida, ic.valor_unitario, ic.valor_total "
    "FROM velmo_mat.ordem_compra oc "
    "JOIN velmo_mat.item_compra ic ON ic.ano_ordem_compra = oc.ano_ordem_compra AND ic.numero_ordem_compra = oc.numero_ordem_compra "
    "JOIN velmo_mat.v_material m ON m.codigo_material = ic.codigo_material "
    "WHERE (oc.ano_ordem_compra || '/' || oc.numero_ordem_compra) IN (SELECT c.caracter FROM velmo.clausula_in c WHERE c.chave = 0) "
    "ORDER BY oc.ano_ordem_compra, oc.numero_ordem_compra, ic.codigo_material, ic.id_item_compra";

// The IPI situation an operation nature brings by default (null: none).
const char Q_CstPadraoIpiNatureza_SQL[] =
    "SELECT /* PRG# 1752 */ n.cst_padrao_ipi FROM velmo_mat.natureza_operacao n "
    "WHERE CAST(n.codigo_natureza_operacao AS varchar) = CAST(:CFOP AS varchar)";

// The note's tax lines, from its stored items.
const char Q_GeraTributacaoItem_SQL[] =
    "CALL velmo_mat.pkg_tributacao_entrada__gera_tributacao_item(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))";

// The stored supplier documents of the oldest layouts (NF-e 2.00, CT-e 1.04), the newest NF-e first.
const char Q_DocumentosFornecedorV1_SQL[] =
    "SELECT x.chave, CASE WHEN substr(x.chave, 21, 2) = '57' THEN 'CTE' ELSE 'NFE' END AS especie "
    "FROM velmo_fis.mde_xmlnfe x "
    "WHERE (substr(x.chave, 21, 2) <> '57' AND position('versao=\"2.00\"' IN convert_from(x.arquivo_xml, 'UTF8')) > 0 "
    "AND position('<det ' IN convert_from(x.arquivo_xml, 'UTF8')) > 0) "
    "OR (substr(x.chave, 21, 2) = '57' AND position('versao=\"1.04\"' IN convert_from(x.arquivo_xml, 'UTF8')) > 0) "
    "ORDER BY CASE WHEN substr(x.chave, 21, 2) = '57' THEN 1 ELSE 0 END, x.id_mde_xmlnfe DESC";

VELMO_SQL_CATALOG(NotaEntradaDeParaV1, qryItensCompra_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV1, Q_CstPadraoIpiNatureza_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV1, Q_GeraTributacaoItem_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV1, Q_DocumentosFornecedorV1_SQL);

}  // namespace purchase
