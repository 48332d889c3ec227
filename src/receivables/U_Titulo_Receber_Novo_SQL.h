#pragma once
// The texts of the receivable-title list and its detail.
namespace receivables {

// The titles with every computed column, one row per link row to notes and orders. Its optional
// blocks CRITERIO-00 to -21 (the field items, "==" standing for the operator), -A to -F (the
// states), -E (one company), -U (the user's own titles), and the order mark /*ORDENACAO*/.
extern const char Q_Titulo_Receber_SQL[];
// Whether the employee of a user name (USUARIO) sees every title.
extern const char Q_Funcionario_Titulo_SQL[];
extern const char Q_Empresa_SQL[];
extern const char Upd_Titulo_Receber_Insert_SQL[];
extern const char Upd_Titulo_Receber_Modify_SQL[];
extern const char Upd_Titulo_Receber_Delete_SQL[];

}  // namespace receivables
