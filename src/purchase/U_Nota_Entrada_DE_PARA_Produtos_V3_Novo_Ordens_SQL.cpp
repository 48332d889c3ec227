/*
 * Holds the query that tells the item refresh, for a list of materials, whether each is applied
 * directly, which warehouse it goes to, which company that belongs to and whether the bulletin
 * being returned lists it. Three cases run through its columns: no orders listed, direct orders,
 * and orders answered through their purchase requests. Materials whose situacao is not 'D' give no
 * row, which the caller treats as a refusal.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Ordens_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// ORDENS holds year/number texts and its order matters: if "2023/10" and "2023/12" both have the
// material, the one listed first wins, then the lowest item id. With DIRETA 1, type 'A' gives 1
// and 'E' gives 0; otherwise the first request decides, tipo 2 giving 1. A material in none of the
// orders gets a null flag and company, so the caller writes 0 and keeps the warehouse. Without
// orders or company stock, the material's warehouse comes back with its owner's company. A null
// BOLETIM lets every material through.
const char Q_ItensOrdensCompraV3_SQL[] =
    "SELECT /* PRG# 1753 */ m.codigo_material, "
    "CASE WHEN cardinality(CAST(:ORDENS AS varchar[])) = 0 THEN COALESCE(m.aplicacao_direta, 0) "
    "WHEN oi.id_item_compra IS NULL THEN NULL "
    "WHEN CAST(:DIRETA AS integer) = 1 THEN CASE oi.tipo_aplicacao WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE COALESCE(m.aplicacao_direta, 0) END "
    "WHEN s.id_item_compra IS NULL THEN COALESCE(m.aplicacao_direta, 0) "
    "WHEN s.tipo = 2 THEN 1 ELSE 0 END AS aplicacao_direta, "
    "CASE WHEN cardinality(CAST(:ORDENS AS varchar[])) = 0 THEN COALESCE(sem.almoxarifado, m.codigo_almoxarifado) "
    "WHEN CAST(:DIRETA AS integer) = 1 THEN m.codigo_almoxarifado "
    "ELSE COALESCE(s.codigo_almoxarifado, m.codigo_almoxarifado) END AS codigo_almoxarifado, "
    "CASE WHEN cardinality(CAST(:ORDENS AS varchar[])) = 0 THEN "
    "CASE WHEN sem.almoxarifado IS NOT NULL THEN CAST(:CODIGO_EMPRESA AS numeric) ELSE am.codigo_empresa END "
    "WHEN oi.id_item_compra IS NULL THEN NULL "
    "WHEN CAST(:DIRETA AS integer) = 1 THEN am.codigo_empresa "
    "ELSE oi.codigo_empresa END AS codigo_empresa, "
    "CASE WHEN CAST(:BOLETIM AS numeric) IS NULL OR EXISTS (SELECT 1 FROM velmo_ven.boletim_ocorrencia_dev_item bi "
    "JOIN velmo_ven.produto p ON p.sequencial_produto = bi.sequencial_produto "
    "WHERE bi.id_boletim_ocorrencia_dev = CAST(:BOLETIM AS numeric) AND p.codigo_material = m.codigo_material) THEN 1 ELSE 0 END "
    "AS no_boletim "
    "FROM velmo_mat.v_material m "
    "LEFT JOIN velmo_mat.v_almoxarifado am ON am.codigo_almoxarifado = m.codigo_almoxarifado "
    "LEFT JOIN LATERAL (SELECT ic.id_item_compra, ic.tipo_aplicacao, o.codigo_empresa FROM velmo_mat.item_compra ic "
    "JOIN velmo_mat.ordem_compra o ON o.ano_ordem_compra = ic.ano_ordem_compra AND o.numero_ordem_compra = ic.numero_ordem_compra "
    "WHERE ic.codigo_material = m.codigo_material "
    "AND CAST(o.ano_ordem_compra || '/' || o.numero_ordem_compra AS varchar) = ANY (CAST(:ORDENS AS varchar[])) "
    "AND (CAST(:DIRETA AS integer) <> 1 OR o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
    "ORDER BY array_position(CAST(:ORDENS AS varchar[]), CAST(o.ano_ordem_compra || '/' || o.numero_ordem_compra AS varchar)), "
    "ic.id_item_compra LIMIT 1) oi ON true "
    "LEFT JOIN LATERAL (SELECT r.id_item_compra, r.tipo, r.codigo_almoxarifado FROM velmo_mat.solicitacao_compra r "
    "WHERE r.id_item_compra = oi.id_item_compra ORDER BY r.sequencial_solicitacao_compra LIMIT 1) s ON true "
    // Without orders: the material's warehouse when it is the company's, else the company's
    // lowest where it is in stock.
    "LEFT JOIN LATERAL (SELECT CASE WHEN am.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) THEN m.codigo_almoxarifado "
    "ELSE (SELECT min(a.codigo_almoxarifado) FROM velmo_mat.v_almoxarifado a JOIN velmo_mat.estoque e "
    "ON e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = m.codigo_material "
    "WHERE a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) END AS almoxarifado) sem ON true "
    "WHERE m.codigo_material = ANY (CAST(:MATERIAIS AS varchar[])) AND m.situacao = 'D'";

VELMO_SQL_CATALOG(NotaEntradaDeParaV3, Q_ItensOrdensCompraV3_SQL);

}  // namespace purchase
