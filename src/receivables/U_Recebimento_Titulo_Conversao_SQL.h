#pragma once
// The texts of the conversion dialog and of its new-title dialog.
namespace receivables {

extern const char Q_Total_Conversao_SQL[];
// The new titles (opening empty) with the descriptions the dialogs show, and their update texts.
extern const char Q_Titulo_Destino_SQL[];
extern const char Upd_Titulo_Destino_Insert_SQL[];
extern const char Upd_Titulo_Destino_Modify_SQL[];
extern const char Upd_Titulo_Destino_Delete_SQL[];
extern const char Q_Especie_NPR_SQL[];
extern const char Q_Cliente_Conversao_SQL[];
// The conversion and its items: one origin item per work row, one destination item per key.
extern const char Insere_Conversao_SQL[];
extern const char Insere_Itens_Origem_SQL[];
extern const char Insere_Itens_Destino_SQL[];
// The new-title dialog's lookups.
extern const char Pesquisa_Empresa_Conversao_SQL[];
extern const char Pesquisa_Especie_Conversao_SQL[];
extern const char Pesquisa_Agente_Conversao_SQL[];
extern const char Pesquisa_Empenho_Conversao_SQL[];
extern const char Pesquisa_Empenho_Unificado_Conversao_SQL[];
extern const char Pesquisa_Especie_Cobranca_Conversao_SQL[];
extern const char Pesquisa_Banco_Conversao_SQL[];
extern const char Pesquisa_Moeda_Conversao_SQL[];

}  // namespace receivables
