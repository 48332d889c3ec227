#pragma once
// The statements of a purchase item's rate differential (DIFAL) and desonerated ICMS: the
// package's base and value of the differential, the CT-e DIFAL count, the company's automatic
// "DIF (+)", its benefit requirement and codes, the EFD adjustment code and the party's SUFRAMA.
namespace purchase::item {

extern const char CalculaBaseDifAliquota_SQL[];
extern const char CalculaValorDifAliquota_SQL[];
extern const char CalculaDifAliquota_SQL[];
extern const char CalculaDifalCte_SQL[];
extern const char MarcaAutoDifalEmpresa_SQL[];
extern const char ExigeBeneficioFiscal_SQL[];
extern const char PossuiBeneficioFiscal_SQL[];
extern const char BuscaAjusteIcmsDesonerado_SQL[];
extern const char SuframaParte_SQL[];

}  // namespace purchase::item
