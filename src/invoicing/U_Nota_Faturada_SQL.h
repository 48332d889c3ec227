#pragma once
// The texts of the invoiced-notes screen.
namespace invoicing {

extern const char Q_Nota_Fiscal_SQL[];
extern const char Q_Total_SQL[];
extern const char Q_Peso_Romaneio_SQL[];
extern const char Q_Parametros_SQL[];
extern const char Q_VerificaMarchant_SQL[];
extern const char Q_VerificaDistribuicao_SQL[];
extern const char Q_Distribuido_SQL[];
extern const char Q_VerificaBExcluir_SQL[];
extern const char Parametros_NFe_SQL[];
extern const char Permite_Cancelar_SQL[];
extern const char Libera_Notas_SQL[];
extern const char Q_Atualiza_NotaC_SQL[];
extern const char Q_Atualiza_Nota_SQL[];
extern const char Q_Atualiza_Titulo_SQL[];

}  // namespace invoicing
