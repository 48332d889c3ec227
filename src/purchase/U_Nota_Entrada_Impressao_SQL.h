#pragma once
// The statements of the purchase-note print dialogs: the single-note report and the receipt.
namespace purchase {

extern const char Q_NotaUnica_SQL[];
extern const char Q_ItensNotaUnica_SQL[];
extern const char Q_Recibo_SQL[];
extern const char Q_Ordem_Compra_SQL[];
extern const char Q_Executor_SQL[];
extern const char Q_Autorizante_SQL[];

}  // namespace purchase
