/*
 * Gives the SQL texts to other units as constant character arrays, one group per dialog, told
 * apart by the name's prefix. The arrays are declared without a length, so sizeof cannot be
 * applied to them through this header. A const array at namespace scope has internal linkage by
 * default, so the unit that defines them must see these extern declarations first or linking
 * fails.
 */
#pragma once
// The statements of the slip print dialog and of the complementary-title dialog.
namespace receivables {

extern const char BoletoTitulo_ParametrosFinanceiro_SQL[];
extern const char BoletoTitulo_ObsBanco_SQL[];
extern const char BoletoTitulo_SolicitaPlugBoleto_SQL[];
extern const char BoletoTitulo_ParametrosPlugBoleto_SQL[];
extern const char BoletoTitulo_ParametrosPlugBoletoComplementar_SQL[];
extern const char BoletoTitulo_SolicitaPlugBoletoComplementar_SQL[];
extern const char BoletoTitulo_Titulo_SQL[];
extern const char BoletoTitulo_TipoRemessa_SQL[];
extern const char BoletoTitulo_GeraNossoNumero_SQL[];
extern const char BoletoTitulo_InsereInconsistencia_SQL[];
extern const char BoletoTitulo_DescontoAbatimento_SQL[];

extern const char Complementar_NumeroTitulo_SQL[];
extern const char Complementar_LocalizaTitulo_SQL[];
extern const char Complementar_VerificaBoleto_SQL[];
extern const char Complementar_TituloReceberGerado_SQL[];
extern const char Complementar_Origem_SQL[];
extern const char Complementar_Gera_SQL[];
extern const char Complementar_Exclui_SQL[];
extern const char Complementar_Banco_SQL[];
extern const char Complementar_EspecieCobranca_SQL[];
extern const char Complementar_Configuracao_SQL[];
extern const char Complementar_DescontoAbatimentoBoleto_SQL[];

}  // namespace receivables
