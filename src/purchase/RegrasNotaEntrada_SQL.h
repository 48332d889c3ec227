#pragma once
// The statements of the header's record rules (new note, checks before a post, after a post,
// before a delete, the complement's origin).

namespace purchase {

// A new note's key and password, the server's day and the company's name, state and country.
extern const char R_NovaNota_SQL[];
// What the checks before a save read, at once: the notes of the same company, party, number,
// series, origin (and rural property) whose species differs only by letter case; the supplier
// among the active ones (one without a situation counts as active) with its DIFAL calculation
// form; every column of the note's category the checks test, with the session user's
// permission (and whether it forbids purchase orders issued after the note); the state of the
// note's NF-e.
extern const char R_LeituraAntesGravar_SQL[];
extern const char R_LeituraAntesGravarPropriedade_SQL[];
extern const char R_LeituraAntesGravarCliente_SQL[];
extern const char R_LeituraAntesGravarClientePropriedade_SQL[];
// The state of the entity of the note's supplier, customer, carrier and requester, by their codes.
extern const char R_EntidadesDasPartes_SQL[];
// The model's electronic flag.
extern const char R_ModeloEletronico_SQL[];
// The party's state (the one the note shows, else its registration's), whether it is registered
// and its state authority's code.
extern const char R_OrgaoSefazEstado_SQL[];
// The issuer's CPF or CNPJ by the rural property: the property's, the producer's, the entity's.
extern const char R_DocumentoPropriedade_SQL[];
// How many receptions carry a note's number and series for the supplier's entity.
extern const char R_RecepcaoDaNota_SQL[];
// A note of the company (a complement's origin) by number, series and party of its category.
extern const char R_NotaComplementada_SQL[];
// The cost object allowed for the ledger account, and the commitment valid for the company.
extern const char R_ContaContabilNota_SQL[];
// The origin note a return complements, in any company.
extern const char R_OrigemComplementoDevolucao_SQL[];
// The numbering lock of a company's own return notes (species and series of its parameters).
extern const char R_TravaNumeracaoDevolucao_SQL[];
// The supplier's stamp (or the customer's, through its entity) with the earliest validity.
extern const char R_ControleTimbrado_SQL[];
// The physical reception of the note's number, series and company for the supplier's entity.
extern const char R_RecepcaoFisica_SQL[];
// Cost lines of the note without an asset, and fuel lines without quantity or odometer, when
// the note's stored category asks for equipment.
extern const char R_DistribuicaoFechamento_SQL[];
// Whether a delivered purchase order points to the note.
extern const char R_OrdemEntregueDaNota_SQL[];
// Marks a return's occurrence bulletin as invoiced.
extern const char R_BoletimFaturado_SQL[];

}  // namespace purchase
