#pragma once
// The texts of the receivable-title list and its detail.
namespace receivables {

// Titles of a company: one title (:chave, 0 for every one) among the open, settled and overdue
// ones the three flags ("S") take in; the note keys of a title added from a note ride along.
extern const char Q_Titulo_Receber_SQL[];
extern const char Q_Empresa_SQL[];
extern const char Upd_Titulo_Receber_Insert_SQL[];
extern const char Upd_Titulo_Receber_Modify_SQL[];
extern const char Upd_Titulo_Receber_Delete_SQL[];

}  // namespace receivables
