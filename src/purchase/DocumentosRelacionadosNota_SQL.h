#pragma once
// The statements of a purchase note's referenced documents: the list and its update texts, the
// look-ups and checks of a reference being posted, and the rows a whole load writes.
namespace purchase {

extern const char q_DocumentosRelacionados_SQL[];
extern const char UPD_DocumentosRelacionados_Insert_SQL[];
extern const char UPD_DocumentosRelacionados_Modify_SQL[];
extern const char UPD_DocumentosRelacionados_Delete_SQL[];
extern const char ExcluiDocumentoRelacionado_SQL[];
extern const char NotaEntradaPorDados_SQL[];
extern const char NotaSaidaPorDados_SQL[];
extern const char DocumentoJaRelacionado_SQL[];
extern const char RomaneioRelacionado_SQL[];
extern const char Q_InsereNotasRomaneioRef_SQL[];
extern const char SaidaEmOutroFrete_SQL[];
extern const char ValorPendenteRateio_SQL[];
extern const char RateioOutrosDocumentos_SQL[];
extern const char PropriedadeDoPecuarista_SQL[];
extern const char DocumentoPropriedadeRural_SQL[];
extern const char ExcluiReferenciasSemNotaSaida_SQL[];
extern const char ExcluiReferenciasSemTipo_SQL[];

}  // namespace purchase
