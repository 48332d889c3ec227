#pragma once
// The texts of the pre-dated cheque settlement and of its cheque entry dialog.
namespace receivables {

// The sum of the net amounts of the session's work rows.
extern const char Q_Total_Cheque_SQL[];
extern const char Pesquisa_Conta_Corrente_Cheque_SQL[];
// One cheque receipt per work row of the titles listed (keys from their sequence) and one link
// of each receipt to each cheque listed.
extern const char Insere_Recebimento_Cheque_SQL[];
// The station's peripheral settings.
extern const char Q_Parametro_Balanca_SQL[];
extern const char Q_Nome_Banco_Cheque_SQL[];
extern const char Pesquisa_Banco_Cheque_SQL[];
extern const char Pesquisa_Especie_Cheque_SQL[];
extern const char Q_Descricao_Especie_Cheque_SQL[];
extern const char Q_Empenho_Cheque_SQL[];

}  // namespace receivables
