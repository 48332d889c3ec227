/*
 * Supplies the SQL that turns a supplier's free trip expenses into distribution lines of one note
 * item. The line keys are drawn first, as one comma-separated text, so that the insert and the
 * link can take the same key and expense arrays and agree row by row.
 */
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase::item {

// The outer select makes the aliases plain columns, so a condition placed after it can name
// descricao_bem or selecionado. The company test on c also drops expenses with no account, in
// spite of the LEFT JOIN.
const char Q_ViagemDespesa_SQL[] =
    "SELECT * FROM (SELECT d.id_cte_viagem, d.id_cte_viagem_despesa, d.id_objeto_custo_item_entrada, d.quantidade, d.despesa_valor, "
    "d.id_bem, b.descricao AS descricao_bem, d.codigo_conta_contabil, c.conta AS conta_contabil, c.descricao AS descricao_conta, "
    "d.codigo_objeto_custo, o.descricao AS descricao_obj_custo, 0 AS selecionado "
    "FROM velmo_fis.cte_viagem_despesa d "
    "LEFT JOIN velmo_fis.bem b ON b.id_bem = d.id_bem "
    "LEFT JOIN velmo_fis.conta_contabil c ON c.codigo_conta_contabil = d.codigo_conta_contabil "
    "LEFT JOIN velmo_ger.objeto_custo o ON o.codigo_objeto_custo = d.codigo_objeto_custo "
    "WHERE d.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric) AND c.codigo_empresa = CAST(:codigo_empresa AS numeric) "
    "AND d.id_objeto_custo_item_entrada IS NULL) despesas";

// IS NOT DISTINCT FROM lets a null warehouse match lines stored without one, where = would match
// nothing.
const char LinhasDoItemDespesa_SQL[] =
    "SELECT COALESCE(SUM(o.valor), 0) FROM velmo_mat.objeto_custo_item_entrada o "
    "WHERE o.sequencial_nota_entrada = CAST(:nota AS numeric) AND o.codigo_material = CAST(:material AS varchar) "
    "AND o.codigo_almoxarifado IS NOT DISTINCT FROM CAST(:almoxarifado AS numeric)";

const char ChavesLinhasDespesa_SQL[] =
    "SELECT string_agg(CAST(nextval('velmo_mat.sq_objeto_custo_item_entrada') AS text), ',') "
    "FROM generate_series(1, CAST(:quantas AS integer))";

// unnest pairs the three arrays by position, so they need the same order and length. An account
// with several commitments takes the lowest code; one with none leaves the column null.
const char InsereLinhasDespesa_SQL[] =
    "INSERT INTO VELMO_MAT.OBJETO_CUSTO_ITEM_ENTRADA (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_objeto_custo, "
    "codigo_empenho, valor, id_bem, codigo_material, codigo_almoxarifado, quantidade_combustivel) "
    "SELECT u.chave, CAST(:nota AS numeric), d.codigo_objeto_custo, "
    "(SELECT e.codigo_empenho FROM velmo_ger.empenho e WHERE e.codigo_conta_contabil = d.codigo_conta_contabil "
    "ORDER BY e.codigo_empenho LIMIT 1), u.valor, d.id_bem, CAST(:material AS varchar), CAST(:almoxarifado AS numeric), d.quantidade "
    "FROM unnest(CAST(:chaves AS numeric[]), CAST(:despesas AS numeric[]), CAST(:valores AS numeric[])) AS u(chave, despesa, valor) "
    "JOIN velmo_fis.cte_viagem_despesa d ON d.id_cte_viagem_despesa = u.despesa";

// An expense linked in the meantime is skipped and lowers the affected count.
const char VinculaDespesasLinhas_SQL[] =
    "UPDATE velmo_fis.cte_viagem_despesa d SET id_objeto_custo_item_entrada = u.chave "
    "FROM unnest(CAST(:chaves AS numeric[]), CAST(:despesas AS numeric[])) AS u(chave, despesa) "
    "WHERE d.id_cte_viagem_despesa = u.despesa AND d.id_objeto_custo_item_entrada IS NULL";

VELMO_SQL_CATALOG(NotaEntradaItemDespesa, Q_ViagemDespesa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDespesa, LinhasDoItemDespesa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDespesa, ChavesLinhasDespesa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDespesa, InsereLinhasDespesa_SQL);
VELMO_SQL_CATALOG(NotaEntradaItemDespesa, VinculaDespesasLinhas_SQL);

}  // namespace purchase::item
