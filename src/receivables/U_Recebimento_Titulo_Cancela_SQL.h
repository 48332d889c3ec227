#pragma once
// The texts of the settled tab's cancel and amend actions.
namespace receivables {

// Cancelling a whole movement, by its kind.
extern const char Cancela_Recebimento_Fatura_SQL[];
extern const char Cancela_Recebimento_Banco_SQL[];
extern const char Cancela_Movimento_Banco_SQL[];
extern const char Cancela_Cheque_Pre_SQL[];
extern const char Cancela_Itens_Conversao_SQL[];
extern const char Cancela_Conversao_SQL[];
// One title of a bank movement: its receipt (the database reopens the title), the movement's new value.
extern const char Cancela_Recebimento_Titulo_SQL[];
extern const char Atualiza_Valor_Movimento_SQL[];
// A settled line as a work row (table aliased WORK_RECEBIMENTO), and its update objects, which
// change only the four accounts (given by number) and the observation.
extern const char Q_Linha_Fatura_SQL[];
extern const char Q_Linha_Banco_SQL[];
extern const char Q_Linha_Cheque_SQL[];
extern const char Upd_Recebimento_Titulo2_Modify_SQL[];
extern const char Upd_Recebimento_Titulo2_Delete_SQL[];
extern const char Upd_Recebimento_Titulo3_Modify_SQL[];
extern const char Upd_Recebimento_Titulo3_Delete_SQL[];
extern const char Upd_Recebimento_Titulo4_Modify_SQL[];
extern const char Upd_Recebimento_Titulo4_Delete_SQL[];
// The destination titles of a conversion.
extern const char Q_Destinos_Conversao_SQL[];

}  // namespace receivables
