#pragma once
// The texts of the return detail. Parameters are :name tokens.

namespace invoicing {

// The title, its order, the order's agent and notes (sequencial_titulo_receber).
extern const char Q_Detalhes_SQL[];
// The title's collection instructions (SEQUENCIAL_TITULO_RECEBER).
extern const char Q_InstrucaoDevolucao_SQL[];
// The order's discounted items, each with the agent's debit rows of the order (sequencial_pedido).
extern const char Q_Comissao_SQL[];
// The agent's current-account rows of the order with the totals (sequencial_pedido).
extern const char Q_ContaCorrente_SQL[];
// The latest re-billed return: its new order and the returned order's title.
extern const char Q_UltimaDevolucao_SQL[];

}  // namespace invoicing
