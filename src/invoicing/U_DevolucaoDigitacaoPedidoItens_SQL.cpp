/*
 * Supplies the statement texts that read, change, add and delete a return order's items, and hands
 * each one to the SQL catalog at the end. The item query computes the totals itself, so no
 * statement here stores them: 10 units of 2.5 kg at 4.00 give 100.00, while 10 kg at 4.00 give
 * 40.00. The general total is rounded once over the unrounded sum, so it can differ by cents from
 * the sum of the rounded rows. Including the header matters: its extern declarations give these
 * const arrays external linkage, without which other files could not link to them.
 */
#include "invoicing/U_DevolucaoDigitacaoPedidoItens_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// The unit shows as "UN"/"KG"; the check before posting turns it back into the stored code.
const char Q_Item_PedidoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ x.*, "
    "ROUND(CASE WHEN x.tipo_unidade_medida = 'UN' THEN x.quantidade * COALESCE(x.peso_liquido, 0) * x.valor_unitario "
    "ELSE x.quantidade * x.valor_unitario END, 2) AS valor_total, "
    "ROUND(SUM(CASE WHEN x.tipo_unidade_medida = 'UN' THEN x.quantidade * COALESCE(x.peso_liquido, 0) * x.valor_unitario "
    "ELSE x.quantidade * x.valor_unitario END) OVER (), 2) AS valor_total_geral "
    "FROM (SELECT i.sequencial_item_pedido, i.sequencial_produto, i.sequencial_pedido, i.quantidade, i.valor_unitario, "
    "i.valor_unitario_tabela, i.acrescimo_financeiro, i.desconto, i.data_validade, i.modo_embarque, i.preco_custo, i.rotulo, "
    "i.expedido AS expedido_item, i.quantidade_faturamento, i.unidade_medida_faturamento, i.valor_unitario_faturamento, "
    "i.peso_minimo_negociado, i.valor_unitario_minimo, "
    "CASE i.tipo_unidade_medida WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' ELSE i.tipo_unidade_medida END AS tipo_unidade_medida, "
    "CASE WHEN i.tipo_unidade_medida = 'U' THEN 'UNIDADE' ELSE 'QUILOS' END AS desc_unidade, "
    "pr.codigo_produto, pr.descricao AS nome, pr.sequencial_linha, pr.peso_bruto, pr.peso_liquido, "
    "COALESCE(i.valor_unitario_us, 0) - COALESCE(i.acrescimo_financeiro, 0) * COALESCE(i.quantidade, 0) AS valor_total_us, "
    "(SELECT count(*) FROM velmo_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = i.sequencial_item_pedido "
    "AND l.sequencial_produto = i.sequencial_produto) AS expedido "
    "FROM velmo_ven.item_pedido i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric) AND i.sequencial_item_pedido > 0) x "
    "ORDER BY x.sequencial_item_pedido";
// Stores the unit exactly as given, so 'UN' or 'KG' must already be back to 'U' or 'P' when this
// runs. A stored 'UN' would still come out of the item query as 'UN', but desc_unidade tests for
// 'U' and would then say QUILOS. Product and order are not in the SET list, so an edit cannot move
// an item to another product or order.
const char UpdQ_Item_PedidoDevolucao_Modify_SQL[] =
    "UPDATE /* PRG #5122 */ velmo_ven.item_pedido SET quantidade = CAST(:QUANTIDADE AS numeric), "
    "valor_unitario = CAST(:VALOR_UNITARIO AS numeric), valor_unitario_tabela = CAST(:VALOR_UNITARIO_TABELA AS numeric), "
    "preco_custo = CAST(:PRECO_CUSTO AS numeric), tipo_unidade_medida = CAST(:TIPO_UNIDADE_MEDIDA AS varchar), "
    "valor_unitario_faturamento = CAST(:VALOR_UNITARIO_FATURAMENTO AS numeric), "
    "unidade_medida_faturamento = CAST(:UNIDADE_MEDIDA_FATURAMENTO AS varchar), "
    "quantidade_faturamento = CAST(:QUANTIDADE_FATURAMENTO AS numeric), "
    "peso_minimo_negociado = CAST(:PESO_MINIMO_NEGOCIADO AS numeric), valor_unitario_minimo = CAST(:VALOR_UNITARIO_MINIMO AS numeric) "
    "WHERE sequencial_item_pedido = CAST(:OLD_SEQUENCIAL_ITEM_PEDIDO AS numeric)";
// Keyed by the OLD_ item number, like the update; a null key matches no row, so nothing is
// deleted. The statement names the item row alone, not the lot rows the item query counts as
// expedido.
const char UpdQ_Item_PedidoDevolucao_Delete_SQL[] =
    "DELETE FROM /* PRG #5122 */ velmo_ven.item_pedido WHERE sequencial_item_pedido = CAST(:OLD_SEQUENCIAL_ITEM_PEDIDO AS numeric)";
// One link per return and order: adding again after a delete finds it there.
const char Ins_DevolucaoPedidoRefaturado_SQL[] =
    "INSERT INTO /*PRG #5122*/ velmo_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido, "
    "sequencial_pedido) SELECT nextval('velmo_ven.sq_devolucao_pedido_refaturado'), CAST(:ID_DEVOLUCAO_PEDIDO AS numeric), "
    "CAST(:SEQUENCIAL_PEDIDO AS numeric) WHERE NOT EXISTS (SELECT 1 FROM velmo_ven.devolucao_pedido_refaturado r "
    "WHERE r.id_devolucao_pedido = CAST(:ID_DEVOLUCAO_PEDIDO AS numeric) AND r.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric))";
// A returned product becomes an item unless the order has it already; the product's own flag
// comes with it. Unit rows count boxes; a row without billing unit has no price.
const char Ins_ItemDevolvido_SQL[] =
    " insert into /*PRG #5122*/ velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
    "valor_unitario, tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia, expedido, unidade_medida_faturamento, "
    "valor_unitario_faturamento, quantidade_faturamento, valor_unitario_tabela) "
    "SELECT nextval('velmo_ven.sq_item_pedido'), CAST(:SEQUENCIAL_PEDIDO AS numeric), p.sequencial_produto, "
    "CASE WHEN CAST(:TIPO_UNIDADE_MEDIDA AS varchar) = 'U' THEN CAST(:QUANTIDADE_CAIXAS AS numeric) ELSE CAST(:QUANTIDADE AS numeric) END, "
    "CASE WHEN CAST(:UNIDADE_MEDIDA_FATURAMENTO AS varchar) IS NULL THEN 0 ELSE CAST(:VALOR_UNITARIO AS numeric) END, "
    "CAST(:TIPO_UNIDADE_MEDIDA AS varchar), 'B', p.permite_carregar_producao_dia, 1, CAST(:UNIDADE_MEDIDA_FATURAMENTO AS varchar), "
    "CAST(:VALOR_UNITARIO_FATURAMENTO AS numeric), CAST(:QUANTIDADE_FATURAMENTO AS numeric), CAST(:VALOR_UNITARIO_TABELA AS numeric) "
    "FROM velmo_ven.produto p WHERE p.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS numeric) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric) "
    "AND i.sequencial_produto = p.sequencial_produto)";
// Reads one level of the composition: a child that has a composition of its own comes back as a
// plain child, not broken down further. A product without composition gives no rows.
const char Q_ComposicaoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ c.sequencial_produto_filho, c.quantidade FROM velmo_ven.composicao c "
    "WHERE c.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS numeric) ORDER BY c.id_composicao";
// Adds the children with quantity and price 0; the composition's own quantity is not carried over.
// Each run inserts one row per composition line and, unlike the returned-product insert, does not
// look for products the order already holds. The columns not listed, such as expedido and the
// billing ones, take the table's defaults. The join leaves out a child that has no row in produto.
const char Ins_ComponentesDevolucao_SQL[] =
    " INSERT INTO /*PRG #5122*/ VELMO_VEN.ITEM_PEDIDO (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, "
    "valor_unitario, tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia) "
    "SELECT nextval('velmo_ven.sq_item_pedido'), CAST(:SEQUENCIAL_PEDIDO AS numeric), c.sequencial_produto_filho, 0, 0, "
    "CAST(:TIPO_UNIDADE_MEDIDA AS varchar), 'B', p.permite_carregar_producao_dia FROM velmo_ven.composicao c "
    "JOIN velmo_ven.produto p ON p.sequencial_produto = c.sequencial_produto_filho "
    "WHERE c.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS numeric) ORDER BY c.id_composicao";
// Answers only whether a row exists: the constant 1 carries no data and LIMIT 1 stops at the first
// match. A null product or table matches nothing, so it reads as not being in the table.
const char Q_ProdutoNaTabelaDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ 1 FROM velmo_ven.item_preco ip WHERE ip.sequencial_produto = CAST(:SEQUENCIAL_PRODUTO AS numeric) "
    "AND ip.sequencial_tabela_preco = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric) LIMIT 1";
// Uses the same table key as item_preco. A null or unknown key gives no row, so test for empty
// before reading the two columns.
const char Q_TabelaPrecoDevolucao_SQL[] =
    "SELECT /* PRG #5122 */ t.tipo_preco, t.tabela_preco_base FROM velmo_ven.tabela_preco t "
    "WHERE t.sequencial_tabela_preco = CAST(:SEQUENCIAL_TABELA_PRECO AS numeric)";

// One entry per text above, all under the same group name; a statement added to this file needs
// its entry here as well as its declaration in the header.
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, Q_Item_PedidoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, UpdQ_Item_PedidoDevolucao_Modify_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, UpdQ_Item_PedidoDevolucao_Delete_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, Ins_DevolucaoPedidoRefaturado_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, Ins_ItemDevolvido_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, Q_ComposicaoDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, Ins_ComponentesDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, Q_ProdutoNaTabelaDevolucao_SQL);
VELMO_SQL_CATALOG(DevolucaoDigitacaoPedidoItens, Q_TabelaPrecoDevolucao_SQL);

}  // namespace invoicing
