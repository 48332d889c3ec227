#pragma once
// The statements of a purchase note's cattle purchase orders: the note's links with the farmer
// and the property of each order, their update, the order search and the category's demand.
namespace purchase {

// qryOrdCompAnimais: the note's (:SEQUENCIAL_NOTA_ENTRADA) links by link key.
extern const char qryOrdCompAnimais_SQL[];
// updOrdCompAnimais: a link written and removed by its key.
extern const char updOrdCompAnimais_Insert_SQL[];
extern const char updOrdCompAnimais_Delete_SQL[];
// The orders with a value that the note (:SEQUENCIAL_NOTA_ENTRADA) does not link yet, also
// those on other notes (an order delivered in parts), newest first.
extern const char PesquisaOrdemCompraGadoNota_SQL[];
// 1 when the category (:SEQUENCIAL_CATEGORIA_ENTRADA) demands cattle purchase orders.
extern const char ExigeOrdemCompraAnimais_SQL[];

}  // namespace purchase
