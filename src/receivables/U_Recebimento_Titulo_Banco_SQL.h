#pragma once
// The texts of the bank settlement dialog.
namespace receivables {

// The settlement type's default account (number), history and whether the user may change them.
extern const char Q_Padroes_Tipo_Baixa_SQL[];
// The active account of a number that the type may use (within the company and its branches
// when UTILIZA is 1), with its agency and bank.
extern const char Q_Conta_Corrente_Baixa_SQL[];
extern const char Pesquisa_Conta_Corrente_Baixa_SQL[];
extern const char Q_Historico_Bancario_SQL[];
extern const char Pesquisa_Historico_Bancario_SQL[];
extern const char Pesquisa_Especie_Movimento_SQL[];
// A movement of the account with the document and species already.
extern const char Q_Documento_Existente_SQL[];
// The movement key and date into the session's work rows, then one receipt per work row.
extern const char Atualiza_Work_Movimento_SQL[];
extern const char Insere_Recebimento_Titulo_SQL[];

}  // namespace receivables
