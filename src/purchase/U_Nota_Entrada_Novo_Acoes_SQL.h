#pragma once
// The statements of the purchase-note list's cancellation.
namespace purchase {

extern const char Q_EmitenteNotaEntrada_SQL[];
extern const char Q_CancelaNotaSuprimentos_SQL[];

}  // namespace purchase
