#pragma once
// The goods-return wizard's texts, and the two of the goods-return screen it relies on.
namespace invoicing {

// The reasons' search, and one reason's description.
extern const char Q_PesquisaMotivo_SQL[];
extern const char Q_Motivo_SQL[];
// Orders that may take an abatement: an unsettled receivable title, the return's customer and
// the returned order's representative. The search lists them; the check takes one order.
extern const char Q_PesquisaPedidoAbatimento_SQL[];
extern const char Q_ValidaPedidoAbatimento_SQL[];
// The distribution orders of a grouped order that have receivable titles, with their notes.
extern const char Q_PedidoAgrupado_SQL[];
// The returned order's category and its operation.
extern const char Q_Verifica_Categoria_SQL[];
// A return paid back by a payable title.
extern const char Ins_DevolucaoPedidoPagar_SQL[];
// The header of the return order (one order, not cancelled) and its update texts.
extern const char Q_Pedido_SQL[];
extern const char UPD_Pedido_Insert_SQL[];
extern const char UPD_Pedido_Modify_SQL[];
extern const char UPD_Pedido_Delete_SQL[];

// For the goods-return screen: the company's financial parameters (:codigo_empresa) and the
// order's open titles (:SEQUENCIAL_PEDIDO), which become the instruction screen's title list.
extern const char Q_Parametros_Devolucao_SQL[];
extern const char Q_InstrucaoTitulo_SQL[];

}  // namespace invoicing
