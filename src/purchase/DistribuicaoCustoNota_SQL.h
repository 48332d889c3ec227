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
// The cost object (:objeto) of the user (:usuario) with a company row of the commitment
// (:empenho) for the company (:empresa): 1 when there is one.
extern const char ObjetoEmpenhoDoUsuario_SQL[];
// The type of the commitment's (:empenho) group.
extern const char TipoGrupoEmpenho_SQL[];
// The account numbered :conta of the company (:empresa) or of a company it is a branch of: its key
// and whether it has children.
extern const char ContaDaEmpresa_SQL[];
// The description of an allocation table (:tabela).
extern const char DescricaoTabelaRateio_SQL[];
// The allocation tables, for the search.
extern const char PesquisaTabelaRateio_SQL[];
// Fills the note's (:nota) distribution from the table (:tabela).
extern const char IncluirNotaEntradaCusto_SQL[];

}  // namespace purchase

namespace purchase {

// The commitment (:empenho) reachable by the user (:usuario) through a cost object with a company
// row for the company (:empresa), of an expense group, active and financial: its description.
extern const char EmpenhoDoUsuario_SQL[];
// The cost object (:objeto) among the user's (:usuario) with a company row of the commitment
// (:empenho) for the company (:empresa): its description and whether it is active.
extern const char ObjetoCustoDoUsuario_SQL[];
// The account in use and without children numbered :conta of the company (:empresa) or of a
// company it is a branch of: its key and description.
extern const char ContaAtivaDaEmpresa_SQL[];

}  // namespace purchase
