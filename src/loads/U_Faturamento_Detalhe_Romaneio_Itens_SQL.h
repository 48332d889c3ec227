#pragma once
// The texts of the load detail's items shipped without a reader, its customer credit box, the
// closing of the load and the box file import.
namespace loads {

// The items typed on the detail of a load (SEQUENCIAL_ROMANEIO): bulk items of its open orders,
// and every item of the orders shipped from a warehouse, with their values and totals.
extern const char Q_Item_Pedido_SQL[];
// Writes a typed item by its old key.
extern const char Upd_Item_Pedido_Modify_SQL[];
// Value and kilos of the bulk items of a load's open orders (SEQUENCIAL_ROMANEIO).
extern const char Q_TotalItem_SQL[];
// The value of all items of one order (SEQUENCIAL_PEDIDO), as the item list values them.
extern const char Q_TotalPedido_SQL[];
// Whether a customer (CODIGO_CLIENTE) exists.
extern const char Q_ExisteCliente_SQL[];
// The gross weight of a product (SEQUENCIAL_PRODUTO) for a weight (PESO) and boxes (CAIXAS).
extern const char Q_PesoBrutoProduto_SQL[];
// Whether some order of a load (SEQUENCIAL_ROMANEIO) is billed.
extern const char Q_RomaneioFaturado_SQL[];
// The seal the load has in the database (none for a load not yet stored).
extern const char Q_LacreGravado_SQL[];
// The load's open orders (SEQUENCIAL_ROMANEIO), for the box import.
extern const char Q_Pedidos_SQL[];
// The first line of a file's boxes whose order has no item of its product (the boxes as arrays).
extern const char Q_CaixaSemItem_SQL[];
// The box rows of a file's lines, each under its order's item of its product.
extern const char Q_Ins_ItemPedidoLote_SQL[];
// Every item of an order (SEQUENCIAL_PEDIDO) shipped and brought up to date from its boxes.
extern const char Q_Atualiza_Item_Pedido_SQL[];

// The bulk items of a load (SEQUENCIAL_ROMANEIO) as the other branches' tab shows them, and its totals.
extern const char Q_ItensSemLeitorDastrova_SQL[];
extern const char Q_TotalItensDastrova_SQL[];
// Writes a typed item (SEQUENCIAL_ITEM_PEDIDO) of that tab: QUANTIDADE, PESO (gross) and EMBALAGEM.
extern const char Q_GravaItemDastrova_SQL[];
// The order (SEQUENCIAL_PEDIDO) shipped when all its items are.
extern const char Q_PedidoExpedidoDastrova_SQL[];
extern const char Q_PesoEmbalagemItem_SQL[];

}  // namespace loads
