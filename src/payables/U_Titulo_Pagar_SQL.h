#pragma once
// The payable-title list and its detail.
namespace payables {

// The titles of a company: the one of :Chave, or all of them for 0.
extern const char Q_TituloPagar_SQL[];
extern const char Q_Empresa_SQL[];
extern const char Upd_TituloPagar_Insert_SQL[];
extern const char Upd_TituloPagar_Modify_SQL[];
extern const char Upd_TituloPagar_Delete_SQL[];
// The supplier's legal name; no row for an unknown supplier.
extern const char Q_Fornecedor_SQL[];

}  // namespace payables
