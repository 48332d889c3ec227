#pragma once
// The cost distribution of a payable title: the title detail's lines and totals, and the
// distribution screen's account check, searches and look-ups. Company, commitment, cost object
// and user are always bound.
namespace payables {

// The title's lines (:sequencial_titulo_pagar) with the "(code) text" of commitment and object.
extern const char Q_Custo_Titulo_Pagar_SQL[];
extern const char Upd_Custo_Titulo_Pagar_Insert_SQL[];
extern const char Upd_Custo_Titulo_Pagar_Modify_SQL[];
extern const char Upd_Custo_Titulo_Pagar_Delete_SQL[];
// VALOR_DISTRIBUIDO, A_DISTRIBUIR and the number of lines; no row for a title not saved yet.
extern const char Q_Total_Custo_SQL[];
// Whether the cost object is one the account (:codigo_conta_contabil) is apportioned to.
extern const char Q_ObjetoDaConta_SQL[];

// Commitments a line may take: active, financial, of an expense or investment group; under the
// unified chart with a posting account of the company, otherwise linked for the company to a
// cost object the user may use. The look-ups are the same restricted to :codigo_empenho.
extern const char Pesquisa_Empenho_Unificado_SQL[];
extern const char Pesquisa_Empenho_SQL[];
extern const char Q_Empenho_Unificado_SQL[];
extern const char Q_Empenho_SQL[];
// Active cost objects the user may use: under the unified chart, when :restringe is 1, only those
// of the account; otherwise those linked to the commitment for the company.
extern const char Pesquisa_Objeto_Unificado_SQL[];
extern const char Pesquisa_Objeto_SQL[];
extern const char Q_Objeto_Unificado_SQL[];
extern const char Q_Objeto_SQL[];
// "conta - descrição" of the account the commitment posts to for the company and object.
extern const char Q_ContaEmpenho_SQL[];
extern const char Pesquisa_Historico_SQL[];
extern const char Q_Historico_SQL[];
// An accounting parameter's number by its name.
extern const char Q_ParametroContabil_SQL[];

// The employee's right to change a payable's distribution (:usuario).
extern const char Q_PermiteDistribuicao_SQL[];
// 1 when the title's lines come from its purchase note and only the note may change them
// (:sequencial_titulo_pagar).
extern const char Q_CustoDaNotaTravado_SQL[];
// Whether the species (:codigo_especie) requires the distribution, and the sum of the title's
// stored lines (:sequencial_titulo_pagar).
extern const char Q_RateioTitulo_SQL[];
// The smallest minimum due term of a commitment (:codigo_empenho) under a company (:codigo_empresa).
extern const char Q_PrazoMinimoEmpenhoLinha_SQL[];
// The counts the checks before a line is stored compare (:usuario, :codigo_empresa, and
// :codigo_empenho and :codigo_objeto_custo as 0 when empty), without and with the unified chart:
// CALCULO_FATURAMENTO, EMPENHO_USUARIO, OBJETO_USUARIO, EMPENHO_OBJETO, OBJETOS_CONTA, GRUPO_DESPESA.
extern const char Q_ChecaLinhaCusto_SQL[];
extern const char Q_ChecaLinhaCustoUnificado_SQL[];
// Regenerates a note title's lines from the note's distribution (:nota, :titulo).
extern const char GeraCustoTituloPagar_SQL[];
// Writes the title's value (:valor, :titulo) as the regeneration reads it.
extern const char AtualizaValorTituloCusto_SQL[];

}  // namespace payables
