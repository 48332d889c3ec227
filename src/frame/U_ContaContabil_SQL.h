#pragma once
// The ledger account of a budget commitment, the one place its company rule is written.
namespace velmo {

// The accounting account numbered as the commitment (:codigo_empenho), of the company
// (:codigo_empresa) or of a company it is a branch of (the company's own first): its cost-centre
// flag, how many cost objects it takes (POSSUI_OBJETO_CUSTO), and the one, with its "(code) text"
// description, when there is exactly one.
extern const char ContaContabilObjetoCusto_SQL[];

}  // namespace velmo
