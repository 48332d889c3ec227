#pragma once
// The statements of the items tab of the note screen: the new-item defaults, the delete of the
// ticked items, the refresh after a stored item, the weight and the unit-cost refresh.
namespace purchase {

extern const char CategoriaNovoItem_SQL[];
extern const char UltimoItemNota_SQL[];
extern const char EtiquetasImpressasItem_SQL[];
extern const char AjusteRecepcaoItem_SQL[];
extern const char ExcluiAjusteRecepcaoItem_SQL[];
extern const char ExcluiTributacaoAutomatica_SQL[];
extern const char PesoNota_SQL[];
extern const char TributacaoPrimeiroItem_SQL[];
extern const char AlmoxarifadoDoMaterial_SQL[];
extern const char RateioCategoria_SQL[];
extern const char TotalRateioItem_SQL[];
extern const char CreditoCFOPItem_SQL[];
extern const char CategoriaVerificacaoItem_SQL[];
extern const char LeiturasPostItem_SQL[];
extern const char LeiturasCustoItens_SQL[];
extern const char BemPorCodigo_SQL[];
extern const char TotalLoteItem_SQL[];
extern const char QuebraPesoBoletimItem_SQL[];
extern const char BoletimEmbarqueSolto_SQL[];
extern const char SituacaoTributariaItem_SQL[];
extern const char QuantidadeConvertida_SQL[];
extern const char RateioItemComOS_SQL[];

}  // namespace purchase
