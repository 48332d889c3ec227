#pragma once
// The texts of the settlement screen and of its line dialog.
namespace receivables {

// The permitted companies as "(09) NAME", with the row 0 "(0) <Todas> ", by name.
extern const char Q_Empresa_Recebimento_SQL[];
// The permitted companies without the row 0 (the Local list's own text).
extern const char Q_Local_Recebimento_SQL[];
// The open titles of a return: every column of the view with fine, interest and updated value
// at DATA_BASE; owning company EMPRESA and local company LOCAL (0: any), permitted companies.
// It ends in its conditions, so the screen appends its own.
extern const char Q_Titulo_Aberto_Devolucao_SQL[];
extern const char Q_Titulo_Aberto_Cliente_SQL[];  // appended: CODIGO
extern const char Q_Titulo_Aberto_Mes_SQL[];      // appended: MES ("00": every month)
// The settlement types the user may use for receivables, with the row 0 "<Todos>".
extern const char Q_Tipo_Baixa_Recebimento_SQL[];
// The settlement movements of a period, one row per movement by kind (direct, bank, cheque,
// conversion), with the running totals VALOR_TOTAL and QUANTIDADE_TOTAL.
extern const char Q_Baixa_Movimentos_SQL[];
// The titles of one movement, by its kind.
extern const char Q_Recebimento_Fatura_SQL[];
extern const char Q_Recebimento_SQL[];
extern const char Q_Recebimento_Titulo_Cheque_SQL[];
extern const char Q_Recebimento_Conversao_SQL[];
// Count and net sum of the bank receipts of a movement.
extern const char Q_Soma_Liquido_SQL[];
extern const char Q_Permite_Cancelar_SQL[];
extern const char Q_Razao_Cliente_Recebimento_SQL[];
// The session's work rows with what the dialogs show of each title.
extern const char Q_Recebimento_Titulo_SQL[];
extern const char Upd_Recebimento_Titulo_Insert_SQL[];
extern const char Upd_Recebimento_Titulo_Modify_SQL[];
extern const char Upd_Recebimento_Titulo_Delete_SQL[];
// Empties the session's work rows (and those of ended sessions).
extern const char Inicia_Work_Recebimento_SQL[];
// Settling: the usable type of a code (description and kind); the type search.
extern const char Q_Tipo_Baixa_Usavel_SQL[];
extern const char Pesquisa_Tipo_Baixa_SQL[];
extern const char Limpa_Work_Recebimento_SQL[];
// The numbers of the titles of selection key 1 whose collection species refuses the type.
extern const char Q_Especie_Recusa_Tipo_SQL[];
// The financial parameters of a company with its four accounts as numbers.
extern const char Q_Parametros_Recebimento_SQL[];
// The receipts of the given titles from their work rows (a direct settlement's one title, a
// conversion's origin titles), empty accounts and amounts kept empty.
extern const char Insere_Recebimento_Fatura_SQL[];
// The receipt history and currency of a company.
extern const char Q_Historico_Moeda_Empresa_SQL[];
extern const char Q_Clientes_Work_SQL[];
// The bank movement being written, and its update texts.
extern const char Q_Movimento_SQL[];
extern const char Upd_Movimento_Insert_SQL[];
extern const char Upd_Movimento_Modify_SQL[];
extern const char Upd_Movimento_Delete_SQL[];
// The pre-dated cheques of a day entered after a reserved number, and their update texts; the
// species of title of a company's cheques; the agency and species keys of a cheque row.
extern const char Q_Cheque_Pre_SQL[];
extern const char UpdateSQL3_Insert_SQL[];
extern const char UpdateSQL3_Modify_SQL[];
extern const char UpdateSQL3_Delete_SQL[];
extern const char Q_Especie_Cheque_SQL[];
extern const char Q_Agencia_Cheque_SQL[];
extern const char Q_Especie_Titulo_Cheque_SQL[];
// The line dialog: the permission flags of a company, the account searches and descriptions.
extern const char Q_Permissoes_Linha_SQL[];
extern const char Pesquisa_Conta_Linha_SQL[];
extern const char Descricao_Conta_Linha_SQL[];

}  // namespace receivables
