#pragma once
// The texts of the bank record and its tabs (the bank list's own are in U_VELMO_SQL).
namespace velmo {

// Whether a bank is approved for slips on one of its accounts, or is the correspondent of an
// account that is (:CODIGO_BANCO).
extern const char BancoPossuiHomologacao_SQL[];

// The financial products of a bank (:CODIGO_BANCO) with their descriptions, and the writes of
// a link (inserted and deleted, never changed).
extern const char Q_ProdutoFinanceiro_SQL[];
extern const char UPD_ProdutoFinanceiro_Insert_SQL[];
extern const char UPD_ProdutoFinanceiro_Delete_SQL[];
// The lookup of the products the bank (:CODIGO_BANCO) does not offer yet.
extern const char PesquisaProdutoFinanceiro_SQL[];

// The statement texts of a bank (:CODIGO_BANCO) with the descriptions of both history codes.
extern const char Q_HistConcBanco_SQL[];
extern const char UPD_HistConcBanco_Insert_SQL[];
extern const char UPD_HistConcBanco_Modify_SQL[];
extern const char UPD_HistConcBanco_Delete_SQL[];

// A bank-history code (:CODIGO) for the credit and the debit fields: its description, and
// ATIVO 1 when its movement kind is the field's.
extern const char HistoricoCreditoDescricao_SQL[];
extern const char HistoricoDebitoDescricao_SQL[];
// The word search (:WordSearch) of the credit and the debit codes.
extern const char HistoricoCreditoPesquisa_SQL[];
extern const char HistoricoDebitoPesquisa_SQL[];

// The digit counts of the year on a cheque.
extern const char Q_AnoQuantidadeCasas_SQL[];

}  // namespace velmo
