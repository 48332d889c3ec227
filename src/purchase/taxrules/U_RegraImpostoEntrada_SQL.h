#pragma once
// The statements of the automatic entry-tax rules.
namespace purchase::taxrules {

extern const char BuscaParametroImpostoEntradaICMS_SQL[];
extern const char BuscaParametroImpostoEntradaIPI_SQL[];
extern const char BuscaParametroImpostoEntradaPISCOFINS_SQL[];

}  // namespace purchase::taxrules
