#pragma once
// The statements of a purchase note's expense contract: the supplier's contracts with a pending
// value, their free instalments, and the instalment the note settles. An instalment is free for
// the note (:SEQUENCIAL_NOTA_ENTRADA) while it is not settled and no other note is linked to it.
namespace purchase {

// The search of the supplier's (:CODIGO_FORNECEDOR) contracts whose free instalments add up to
// more than 0.
extern const char PesquisaContratoNota_SQL[];
// The description of a contract (:ID_CONTRATO) of any supplier with a pending value; no row when it has none.
extern const char DescricaoContratoPendente_SQL[];
// The same, of a contract of the supplier (:CODIGO_FORNECEDOR) only.
extern const char DescricaoContratoFornecedor_SQL[];
// The search of the contract's (:ID_CONTRATO) free instalments, newest due date first.
extern const char PesquisaParcelaContrato_SQL[];
// The number of a title by its key (:SEQUENCIAL_TITULO_PAGAR).
extern const char NumeroParcelaContrato_SQL[];
// The free instalment of the contract (:ID_CONTRATO) with the typed number (:NUMERO_TITULO); of
// several, the note's own (:SEQUENCIAL_TITULO_PAGAR) first, then by due date and number descending.
extern const char ParcelaLivreContrato_SQL[];

}  // namespace purchase
