/*
 * Stores a note's apportioned discount and expenses and spreads them over its items, then settles
 * what rounding leaves over. The order matters: the header amounts go in first, since the item
 * update reads the note's expenses and the residue query reads its products value. The residue is
 * measured on the shares already stored in the items, then added to one item. The cost objects
 * come last, because they are compared with that item's final discount and expenses.
 */
#include "purchase/RateioNotaEntrada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The amounts are stored without a default, so a null parameter leaves a null column. The services
// value is not written here, yet DiferencaRateio_SQL adds it to total_produtos when it tests the
// items' sum.
const char GravaTotaisRateioNota_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.nota_entrada SET total_produtos = CAST(:total_produtos AS numeric), "
    "desconto_valor = CAST(:descontos AS numeric), despesas_acessorias = CAST(:despesas AS numeric), "
    "valor_total = CAST(:valor_total AS numeric) WHERE sequencial_nota_entrada = CAST(:nota AS numeric)";

// Every item counts, its flag null as 0.
const char TributacaoManualItens_SQL[] =
    "SELECT /*PRG #1754*/ max(COALESCE(i.tributacao_alterada_manual, 0)) AS tributacao_alterada_manual, count(*) AS qtd_itens "
    "FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = CAST(:nota AS numeric)";

// This sums valor_desconto_item, the discount given on the item itself, and not desconto_nota, the
// share of the note's discount. Without a GROUP BY it returns one row even for a note with no
// items, with 0.
const char DescontoItensNota_SQL[] =
    "select COALESCE(sum(valor_desconto_item), 0) desc_item from velmo_mat.item_entrada "
    "where sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric)";

// The taxation type comes from a subselect, so an item whose tax situation is not registered stays
// in the list with a null type. desconto_nota and despesas_acessorias are the shares as stored at
// the time of reading, so the old shares have to be taken before Q_Atualiza_Item_SQL overwrites
// them.
const char ItensRateioNota_SQL[] =
    "SELECT /*PRG #1754*/ i.sequencial_item_entrada, i.aliquota_icms AS icms, i.reducao_base_icms AS reducao_icms, "
    "i.base_icms AS base_calculo_icms, i.valor_icms AS valor_icms_nfe, i.valor_ipi, i.destaca_ipi_base_calculo_icms, "
    "i.valor_mercadoria, i.valor_frete, i.nao_considera_desconto, i.desconto_nota, i.despesas_acessorias, "
    "(SELECT st.codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria st "
    "WHERE st.codigo_situacao_tributaria = i.codigo_situacao_tributaria) AS codigo_tipo_tributacao "
    "FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = CAST(:nota AS numeric) ORDER BY i.sequencial_item_entrada";

// Turns nine parallel arrays into rows, position by position: the third discount belongs to the
// third item. A shorter array is padded with nulls, which would be written to the items, so all
// must have the same length. Both statements that use it need all nine parameters, even where they
// read only some of the columns. An item should appear once, as an UPDATE with two source rows for
// one target takes either of them.
#define VELMO_RATEIO_ITENS                                                                                                   \
    "unnest(CAST(:itens AS numeric[]), CAST(:despesas AS numeric[]), CAST(:descontos AS numeric[]), "                        \
    "CAST(:aliquotas AS numeric[]), CAST(:reducoes AS numeric[]), CAST(:bases AS numeric[]), CAST(:valores AS numeric[]), "   \
    "CAST(:despesas_antes AS numeric[]), CAST(:descontos_antes AS numeric[])) "                                             \
    "AS r (item, despesas, descontos, aliquota, reducao, base, valor, despesas_antes, descontos_antes)"

// The same expense share goes to despesas_acessorias and acrescimo_nota. The unit cost is the
// function's result divided by the quantity, with a null or zero quantity taken as 1: a result of
// 120 for 8 units gives 15. A null result keeps the present unit cost.
const char Q_Atualiza_Item_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.item_entrada i SET despesas_acessorias = r.despesas, acrescimo_nota = r.despesas, "
    "aliquota_icms = r.aliquota, reducao_base_icms = r.reducao, base_icms = r.base, valor_icms = r.valor, "
    "tributacao_alterada_manual = 0, desconto_nota = r.descontos, liberado_valor_icms_nfe = 0, liberado_valor_ipi_nfe = 0, "
    "liberado_valor_pis_nfe = 0, liberado_valor_cofins_nfe = 0, liberado_valor_iss = 0, "
    // The item's cost from the row as it was and the note's expenses, joined once rather than
    // looked up again for each item.
    "valor_unitario = CASE WHEN CAST(:desconto_unitario AS numeric) > 0 THEN COALESCE(velmo_mat.calcula_custo_item_entrada("
    "i, CAST(:desconto_unitario AS numeric), CAST(:total_produtos AS numeric), n.despesas_acessorias) "
    "/ COALESCE(NULLIF(i.quantidade_und, 0), 1), i.valor_unitario) ELSE i.valor_unitario END "
    // The note's items only: the planner then reads them by the note, not every item of every note.
    "FROM " VELMO_RATEIO_ITENS ", velmo_mat.nota_entrada n "
    "WHERE i.sequencial_item_entrada = r.item AND i.sequencial_nota_entrada = CAST(:nota AS numeric) "
    "AND n.sequencial_nota_entrada = i.sequencial_nota_entrada";

// The old shares come from the arrays and not from the table, so this still works after the items
// were updated. IS DISTINCT FROM also catches a change from null to 0, and items with both shares
// unchanged do not reach the function.
const char AtualizaDistribuicaoFinanc_SQL[] =
    "SELECT /*PRG #1754*/ velmo_mat.pkg_item_entrada__atualizar_distribuicao_financ(r.item, r.descontos_antes, r.despesas_antes, "
    "r.descontos, r.despesas) FROM " VELMO_RATEIO_ITENS " WHERE r.descontos IS DISTINCT FROM r.descontos_antes "
    "OR r.despesas IS DISTINCT FROM r.despesas_antes";

const char DiferencaRateio_SQL[] =
    "SELECT /*PRG #1754*/ x.sequencial_item_entrada, x.descontos - x.soma_desconto AS diferenca_desconto, "
    "x.despesas_acessorias - x.soma_acrescimo AS diferenca_despesas_acessorias FROM ("
    "SELECT sum(COALESCE(i.acrescimo_nota, 0)) OVER () AS soma_acrescimo, sum(COALESCE(i.desconto_nota, 0)) OVER () AS soma_desconto, "
    "sum(COALESCE(i.valor_total, 0)) OVER () AS soma_total, i.valor_total, i.sequencial_item_entrada, i.codigo_material, "
    "COALESCE(CAST(:descontos AS numeric), 0) AS descontos, COALESCE(CAST(:despesas AS numeric), 0) AS despesas_acessorias, "
    "COALESCE(ne.total_produtos, 0) + COALESCE(ne.valor_servico, 0) AS total_produtos_nota "
    "FROM velmo_mat.nota_entrada ne JOIN velmo_mat.item_entrada i ON i.sequencial_nota_entrada = ne.sequencial_nota_entrada "
    "WHERE ne.sequencial_nota_entrada = CAST(:nota AS numeric)) x "
    "WHERE x.total_produtos_nota = x.soma_total AND (x.descontos > 0 OR x.despesas_acessorias > 0) "
    "ORDER BY x.valor_total DESC NULLS LAST, x.sequencial_item_entrada LIMIT 1";

// Adds to what is stored, so a second run with the same difference would count it twice. The
// expense difference goes to both columns to keep them equal. A null difference would turn the
// share null.
const char AjustaDiferencaRateio_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.item_entrada SET desconto_nota = COALESCE(desconto_nota, 0) + CAST(:diferenca_desconto AS numeric), "
    "acrescimo_nota = COALESCE(acrescimo_nota, 0) + CAST(:diferenca_despesas AS numeric), "
    "despesas_acessorias = COALESCE(despesas_acessorias, 0) + CAST(:diferenca_despesas AS numeric) "
    "WHERE sequencial_item_entrada = CAST(:item AS numeric) AND sequencial_nota_entrada = CAST(:nota AS numeric)";

// The retained ICMS ST is in the difference, not in the test of it.
const char AjustaObjetoCustoItem_SQL[] =
    "UPDATE /*PRG #1754*/ velmo_mat.objeto_custo_item_entrada o SET valor = o.valor + d.diferenca FROM ("
    "SELECT (i.valor_total + COALESCE(i.despesas_acessorias, 0) - COALESCE(i.desconto_nota, 0) + COALESCE(i.valor_icms_st_retido, 0)) "
    "- sum(c.valor) AS diferenca, max(c.id_objeto_custo_item_entrada) AS id_objeto_custo_item_entrada "
    "FROM velmo_mat.item_entrada i JOIN velmo_mat.objeto_custo_item_entrada c ON c.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "AND c.codigo_material = i.codigo_material AND c.codigo_almoxarifado IS NOT DISTINCT FROM i.codigo_almoxarifado "
    "WHERE i.sequencial_item_entrada = CAST(:item AS numeric) "
    "GROUP BY i.sequencial_item_entrada, i.valor_total, i.despesas_acessorias, i.desconto_nota, i.valor_icms_st_retido "
    "HAVING i.valor_total + COALESCE(i.despesas_acessorias, 0) - COALESCE(i.desconto_nota, 0) <> sum(c.valor)) d "
    "WHERE o.id_objeto_custo_item_entrada = d.id_objeto_custo_item_entrada AND d.diferenca <> 0";

VELMO_SQL_CATALOG(RateioNotaEntrada, GravaTotaisRateioNota_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, TributacaoManualItens_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, DescontoItensNota_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, ItensRateioNota_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, Q_Atualiza_Item_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, AtualizaDistribuicaoFinanc_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, DiferencaRateio_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, AjustaDiferencaRateio_SQL);
VELMO_SQL_CATALOG(RateioNotaEntrada, AjustaObjetoCustoItem_SQL);

}  // namespace purchase
