/*
 * Holds the SQL that turns a bulletin's products into items of a re-billing order. The reading
 * texts list the bulletin's products, ask a database function what is left to bill and count the
 * order's items of a product. The inserts then write either one item or the component items of an
 * item already there, and two updates mark the order as shipped and the bulletin as pending. The
 * parameters are cast inside the texts, so their types don't depend on how the caller binds them.
 * At the end each text is registered in the SQL catalogue under one shared group name.
 */
#include "orders/digitacao/U_DigitacaoPedidoBoletimItens_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace orders {

// A product comes in several rows when its price, unit, source order item or that item's data
// differ, and the sums hold within one row. The total prices each line by weight when its unit is
// KG or null, otherwise by quantity: 12.5 kg at 8.00 gives 100.00, 3 units at 20.00 give 60.00. A
// line without a destination customer matches whichever customer is passed, but a null customer
// gives no rows. The LEFT JOIN keeps lines without an order item, whose unit type becomes 'P' and
// whose product comes from the bulletin line.
const char Q_boletim_ocorrencia_dev_item_SQL[] =
    "SELECT /*PRG# 8339*/ x.*, velmo_ven.peso_bruto_produto(x.sequencial_produto, x.peso_bo, 0, x.quantidade_bo) quantidade_peso_bruto_bo "
    "  FROM (SELECT b.sequencial_produto, bo.operacao, bo.id_boletim_ocorrencia_dev, bo.tipo_refaturamento, sum(b.peso) peso_bo, "
    "               b.valor_unitario valor_unitario_bo, sum(b.quantidade) quantidade_bo, "
    "               sum(CASE WHEN COALESCE(b.codigo_unidade_medida, 'KG') = 'KG' THEN b.peso ELSE b.quantidade END * b.valor_unitario) valor_total_bo, "
    "               COALESCE(b.codigo_unidade_medida, 'KG') codigo_unidade_medida_bo, "
    "               CASE WHEN b.sequencial_item_pedido IS NULL THEN 'P' ELSE i.tipo_unidade_medida END tipo_unidade_medida, "
    "               i.quantidade_expedido, i.unidade_medida_faturamento, i.permite_carregar_producao_dia, i.quantidade_faturamento, "
    "               i.valor_unitario, i.valor_unitario_faturamento, i.valor_unitario_tabela, i.sequencial_produto_faturamento, i.modo_embarque, "
    "               p.peso_bruto, p.quantidade_embalagem, pm.rastreabilidade_refaturamento, b.cliente_destino_refaturamento "
    "          FROM velmo_ven.boletim_ocorrencia_dev_item b "
    "          JOIN velmo_ven.boletim_ocorrencia_dev bo ON bo.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev "
    "          JOIN velmo_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = b.codigo_motivo_devolucao_venda "
    "          JOIN velmo_ven.parametros pm ON pm.codigo_empresa = bo.codigo_empresa "
    "          LEFT JOIN velmo_ven.item_pedido i ON i.sequencial_item_pedido = b.sequencial_item_pedido "
    "          JOIN velmo_ven.produto p ON p.sequencial_produto = COALESCE(i.sequencial_produto, b.sequencial_produto) "
    "         WHERE COALESCE(b.cliente_destino_refaturamento, CAST(:cliente_refaturamento AS numeric)) = CAST(:cliente_refaturamento AS numeric) "
    "           AND b.id_boletim_ocorrencia_dev = CAST(:id_boletim_ocorrencia_dev AS numeric) "
    "         GROUP BY bo.id_boletim_ocorrencia_dev, b.sequencial_produto, bo.operacao, b.valor_unitario, COALESCE(b.codigo_unidade_medida, 'KG'), "
    "               b.sequencial_item_pedido, i.tipo_unidade_medida, i.quantidade_expedido, i.unidade_medida_faturamento, "
    "               i.permite_carregar_producao_dia, i.quantidade_faturamento, i.valor_unitario, i.valor_unitario_faturamento, "
    "               i.valor_unitario_tabela, i.sequencial_produto_faturamento, i.modo_embarque, p.peso_bruto, p.quantidade_embalagem, "
    "               p.codigo_unidade_medida, bo.tipo_refaturamento, pm.rastreabilidade_refaturamento, b.cliente_destino_refaturamento) x "
    " ORDER BY x.sequencial_produto";

// The arguments go to the function by position, so their order must stay bulletin, product,
// re-billing order, destination customer. The three results are read by column name.
const char spQuantidadeRefaturar_SQL[] =
    "SELECT p_quantidade_refaturar, p_peso_refaturar, p_qtde_peso_bruto_refatura "
    "  FROM velmo_ven.pkg_boletim_pedido_refaturado__quantidaderefaturamento(CAST(:p_id_boletim_ocorrencia AS numeric), "
    "       CAST(:p_sequencial_produto AS numeric), CAST(:p_sequencial_pedido_refatura AS numeric), CAST(:p_cliente_destino AS numeric))";

// The count gives one row even when nothing matches, so the answer for a product not yet in the
// order is 0 and not an empty result. Price and unit take no part in the test.
const char Q_ItemProdutoPedido_SQL[] =
    "SELECT /*PRG #270*/ count(*) FROM velmo_ven.item_pedido "
    " WHERE sequencial_produto = CAST(:sequencial_produto AS numeric) AND sequencial_pedido = CAST(:sequencial_pedido AS numeric)";

// The SELECT has no FROM, so exactly one row is written, with its key drawn from the sequence in
// the same statement. The daily production flag is read from the product and not from the caller,
// and the item is written with expedido already 1.
const char Ins_ItemRefaturado_SQL[] =
    "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario, "
    "       tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia, expedido, unidade_medida_faturamento, "
    "       valor_unitario_faturamento, quantidade_faturamento, sequencial_produto_faturamento, valor_unitario_tabela, "
    "       quantidade_expedido, quantidade_peso, quantidade_peso_bruto, trava_qtde_item_refaturado) "
    "SELECT nextval('velmo_ven.sq_item_pedido'), CAST(:sequencial_pedido AS numeric), CAST(:sequencial_produto AS numeric), "
    "       CAST(:quantidade AS numeric), CAST(:valor_unitario AS numeric), CAST(:tipo_unidade_medida AS varchar), "
    "       CAST(:modo_embarque AS varchar), (SELECT permite_carregar_producao_dia FROM velmo_ven.produto "
    "        WHERE sequencial_produto = CAST(:sequencial_produto AS numeric)), 1, CAST(:unidade_medida_faturamento AS varchar), "
    "       CAST(:valor_unitario_faturamento AS numeric), CAST(:quantidade_faturamento AS numeric), "
    "       CAST(:sequencial_produto_faturamento AS numeric), CAST(:valor_unitario_tabela AS numeric), "
    "       ROUND(ROUND(CAST(:quantidade_expedido AS numeric)) + 0.499), CAST(:quantidade_peso AS numeric), "
    "       CAST(:quantidade_peso_bruto AS numeric), CAST(:trava_qtde_item_refaturado AS numeric)";

// Setting the flag again on an order that already has it changes nothing, and an unknown order key
// updates no row without an error.
const char Upd_PedidoExpedido_SQL[] =
    "UPDATE /*PRG #270*/ VELMO_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)";

// Gives the direct components, one level down. A product that isn't composed gives no rows.
const char Q_Composicao_SQL[] =
    "SELECT /*PRG# 8339*/ C.SEQUENCIAL_PRODUTO_FILHO, C.QUANTIDADE FROM VELMO_VEN.COMPOSICAO C "
    " WHERE C.SEQUENCIAL_PRODUTO = CAST(:SEQUENCIAL_PRODUTO AS numeric)";

// Writes one item for each component of the parent item's product, each with its own sequence
// number. Quantity and price start at zero, and the unit type is copied from the parent. The order
// has its own parameter, so the caller must pass the order that holds the parent item.
const char Ins_ItemComposicao_SQL[] =
    "INSERT /*PRG# 8339*/ INTO VELMO_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, "
    "       VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA) "
    "SELECT nextval('velmo_ven.sq_item_pedido'), CAST(:SEQUENCIAL_PEDIDO AS numeric), C.SEQUENCIAL_PRODUTO_FILHO, 0, 0, "
    "       I.TIPO_UNIDADE_MEDIDA, 'B', P.PERMITE_CARREGAR_PRODUCAO_DIA "
    "  FROM VELMO_VEN.COMPOSICAO C JOIN VELMO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO "
    "  JOIN VELMO_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric) "
    " WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO";

// The bulletin is reached through the order's re-billing link, and the highest id wins when there
// are several; without a link no row is updated. The mark also needs an item with modo_embarque
// 'B' in the order, the value the component insert writes, so this must run after that insert.
const char Upd_BoletimPendente_SQL[] =
    "update velmo_ven.boletim_ocorrencia_dev set pendente_refaturamento = 1 "
    " WHERE id_boletim_ocorrencia_dev = (SELECT max(r.id_boletim_ocorrencia_dev) FROM velmo_ven.boletim_pedido_refaturado r "
    "                                     WHERE r.sequencial_pedido = CAST(:sequencial_pedido AS numeric)) "
    "   AND EXISTS (SELECT 1 FROM velmo_ven.item_pedido i WHERE i.sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "                  AND i.modo_embarque = 'B')";

// A text added to this file needs its own line in this list. The macro exists just for the list
// and is undefined after it.
#define CATALOGO(n) VELMO_SQL_CATALOG(DigitacaoPedidoBoletimItens, n)
CATALOGO(Q_boletim_ocorrencia_dev_item_SQL);
CATALOGO(spQuantidadeRefaturar_SQL);
CATALOGO(Q_ItemProdutoPedido_SQL);
CATALOGO(Ins_ItemRefaturado_SQL);
CATALOGO(Upd_PedidoExpedido_SQL);
CATALOGO(Q_Composicao_SQL);
CATALOGO(Ins_ItemComposicao_SQL);
CATALOGO(Upd_BoletimPendente_SQL);
#undef CATALOGO

}  // namespace orders
