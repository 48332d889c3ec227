#pragma once
// The texts of the credit-limit requests: the list, its update statements, the user's right to
// ask, the customer's credit figures beside a request, and the customer search.

namespace orders {

// The requests of a period (DATA_INICIO, DATA_FINAL: the whole final day), of one customer or of
// all (codigo_cliente 0), with their state and origin texts.
extern const char Q_SolicitaLimite_SQL[];
extern const char UPD_SolicitaLimite_Insert_SQL[];
// Only the reason and the value of a request change here.
extern const char UPD_SolicitaLimite_Modify_SQL[];
// Only a pending request goes; any other finds no row and the delete fails.
extern const char UPD_SolicitaLimite_Delete_SQL[];
// The company's credit-analysis control and the user's right to ask (CODIGO_EMPRESA, USUARIO).
extern const char Q_ValidaUsuarioSolicitaLimite_SQL[];
// The customer's credit figures, as the order's live panel gives them (CODIGO_CLIENTE,
// SEQUENCIAL_CATEGORIA_PEDIDO for the tolerance).
extern const char Q_Situacao_Cliente_SQL[];
// The customer's identity beside a request (CODIGO_CLIENTE).
extern const char Q_ClienteSolicitaLimite_SQL[];
// The customer search of the request screens.
extern const char PesquisaClienteSolicitaLimite_SQL[];

}  // namespace orders
