#pragma once
// The texts of the customer's credit position and limit tests, shared by the order detail and the
// load detail. Parameters are :name tokens bound by the dataset layer.

namespace orders {

// The credit position from the live figures (CODIGO_CLIENTE, DATA_ENTREGA,
// SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO).
extern const char Q_CreditoCliente_SQL[];
// The same columns from the customer's latest replicated history, less the order on screen
// (also SEQUENCIAL_PEDIDO).
extern const char Q_CreditoClienteRPL_SQL[];
// The history refresh (P_CODIGO_CLIENTE, P_EMPRESA_LOCAL); its value is P_ATUALIZOU.
extern const char Q_AtualizaHistCredito_SQL[];
// Whether the category blocks orders over the customer's credit (SEQUENCIAL_CATEGORIA_PEDIDO).
extern const char Q_CategoriaBloqueio_SQL[];
// The day's other orders (P_CODIGO_CLIENTE, P_SEQUENCIAL_PEDIDO, P_DATA_EMISSAO), of the chain
// when LIMITE_REDE > 0: VALOR_TOTAL.
extern const char Q_Pedidos_Dia_SQL[];
// One customer occurrence row (CODIGO_CLIENTE, HISTORICO).
extern const char Ins_OcorrenciaCliente_SQL[];

}  // namespace orders
