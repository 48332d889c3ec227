#pragma once
// The statements of a purchase note's financial cost distribution: its lines' update, the checks
// of a line and of the commands, and the allocation tables that fill it.
namespace purchase {

// Upd_DistribuicaoCusto.
extern const char Upd_DistribuicaoCusto_Insert_SQL[];
extern const char Upd_DistribuicaoCusto_Modify_SQL[];
extern const char Upd_DistribuicaoCusto_Delete_SQL[];
// Q_validaAlteracaoDistribuicao: lines of the note (:SEQUENCIAL_NOTA_ENTRADA) with the commitment
// (:CODIGO_EMPENHO) that the items' apportionment also uses.
extern const char Q_validaAlteracaoDistribuicao_SQL[];
// The right of the user (:usuario) to change the distribution (null without an employee row).
extern const char PermiteDistribuicaoNota_SQL[];
// Approved or endorsed payables of the note (:nota), forecasts left out, while the user (:usuario)
// may not change an approved title's distribution: their count.
extern const char TitulosAprovadosNota_SQL[];
// The description of an allocation table (:tabela).
extern const char DescricaoTabelaRateio_SQL[];
// The allocation tables, for the search.
extern const char PesquisaTabelaRateio_SQL[];
// Fills the note's (:nota) distribution from the table (:tabela).
extern const char IncluirNotaEntradaCusto_SQL[];

}  // namespace purchase

namespace purchase {

// Statements of the line dialog and of the unified chart of accounts. :nota is the note, whose
// references restrict the accounts; :usuario the connected user (the line's checks read the
// session's own); :empresa the note's company.

// What a line's checks before it is stored read, in one row: objeto_permitido, the cost object
// (:objeto) allowed to the user with the commitment (:empenho; :unificado 1, the account numbered
// like it that the note allows), 1 when either is missing; tipo_grupo, the commitment group's
// type; codigo_conta_contabil and possui_filhos of the account numbered :conta of the company;
// with :unificado 1, conta_unificada, the account the commitment's account search takes first,
// and objeto_na_conta and empenho_valido as the statement below gives them for it.
extern const char VerificaLinhaCusto_SQL[];
// Unified chart: objeto_na_conta, the active cost object tied to the account (:conta_contabil);
// empenho_valido, the active, financial commitment numbered like a childless account the note allows.
extern const char VerificaLinhaCustoUnificada_SQL[];
// The note's (:SEQUENCIAL_NOTA_ENTRADA) account rule: 1 related notes' accounts, 2 its items' groups'.
extern const char Q_VerificaNotasReferenciadas_SQL[];
// The commitment (:empenho) reachable by the user through a cost object with a company row, of
// an expense group, active and financial: its description.
extern const char EmpenhoDoUsuario_SQL[];
// Unified chart: the same for a commitment numbered like an account the note allows.
extern const char ContaUnificadaDaNota_SQL[];
// The cost object (:objeto) among the user's with a company row of the commitment (:empenho):
// its description and whether it is active.
extern const char ObjetoCustoDoUsuario_SQL[];
// Unified chart: the cost object (:objeto) among the user's, those tied to the account (:conta)
// when one is given: its description and whether it is active.
extern const char ObjetoCustoUnificadoDoUsuario_SQL[];
// The account in use and without children numbered :conta of the company: its key and description.
extern const char ContaAtivaDaEmpresa_SQL[];
// The accounts of a commitment (:codigo_empenho, :codigo_empresa, :codigo_objeto_custo), the one
// to take first; the second variant keeps those the note (:sequencial_nota_entrada) allows.
extern const char Q_ConsultaConta_SQL[];
extern const char Q_ConsultaContaReferenciada_SQL[];
// The header's commitment search (with :unificado 1, only those numbered like a childless account
// of the company) and its cost-object search (only those tied to :conta when given).
extern const char PesquisaEmpenhoNota_SQL[];
extern const char PesquisaObjetoCustoNota_SQL[];
// The company's (:empresa) notes a complementary note may complete, only those of the partner
// (:parceiro) when given; the chosen one's number, series and partner (:nota).
extern const char PesquisaNotaOrigemFornecedor_SQL[];
extern const char PesquisaNotaOrigemCliente_SQL[];
extern const char NotaOrigem_SQL[];
// The dialog's searches.
extern const char PesquisaContaUnificada_SQL[];
extern const char PesquisaEmpenhoDoUsuario_SQL[];
extern const char PesquisaObjetoUnificado_SQL[];
extern const char PesquisaObjetoDoEmpenho_SQL[];
extern const char PesquisaContaDaNota_SQL[];

}  // namespace purchase
