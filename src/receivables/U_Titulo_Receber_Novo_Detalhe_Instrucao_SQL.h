#pragma once
// The texts of a title's collection instructions and of the instruction dialog.
namespace receivables {

// The instructions of a title (:SEQUENCIAL_TITULO_RECEBER) with their descriptions; a new one is
// written whole, an existing one only gets its observation.
extern const char Q_Instrucao_SQL[];
extern const char Upd_Instrucao_Insert_SQL[];
extern const char Upd_Instrucao_Modify_SQL[];
extern const char Upd_Instrucao_Delete_SQL[];
// Whether the session's user may delete instructions, and may use the instruction (:CODIGO).
extern const char Q_PermissaoExcluirInstrucao_SQL[];
// The latest creation among the title's (:SEQUENCIAL) instructions that update the title.
extern const char Q_UltimaInstrucaoAtualizaTitulo_SQL[];
// An instruction (:CODIGO) that may be given on receivable titles, with its complement kind and
// whether the session's user may give it.
extern const char InstrucaoCobranca_SQL[];
// The lookup of the instructions the user may give on receivable titles, by description.
extern const char PesquisaInstrucaoCobranca_SQL[];

}  // namespace receivables
