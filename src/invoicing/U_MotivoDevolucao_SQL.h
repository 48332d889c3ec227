#pragma once
// The texts of the return reasons' list and detail.
namespace invoicing {

// The reasons of one :ATIVO value, with the "Sim"/"Não" texts of the two marks.
extern const char Q_MotivoDevolucao_SQL[];
extern const char Upd_MotivoDevolucao_Insert_SQL[];
extern const char Upd_MotivoDevolucao_Modify_SQL[];
extern const char Upd_MotivoDevolucao_Delete_SQL[];
// The sectors, by description.
extern const char Q_Setor_SQL[];

}  // namespace invoicing
