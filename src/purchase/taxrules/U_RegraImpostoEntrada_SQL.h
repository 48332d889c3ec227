/*
 * Declares the rule, DIFAL, viewer and check statements, so that the code that runs them shares
 * the single copy defined in the matching source.
 */
#pragma once
// The statements of the automatic entry-tax rules.
namespace purchase::taxrules {

// Const arrays are local to their source by default; the defining source includes these extern
// declarations to make them visible outside it.
extern const char BuscaParametroImpostoEntradaICMS_SQL[];
extern const char BuscaParametroImpostoEntradaIPI_SQL[];
extern const char BuscaParametroImpostoEntradaPISCOFINS_SQL[];
extern const char RetornaFormaCalculoDifal_SQL[];
extern const char RetornaFormasCalculoDifal_SQL[];
extern const char Q_RegraICMS_SQL[];
extern const char Q_RegraIPI_SQL[];
extern const char Q_RegraPISCOFINS_SQL[];
extern const char Q_CategoriaDevolucao_SQL[];
extern const char Q_ClassificacaoMaterial_SQL[];
extern const char Q_RessarcimentoSTCategoria_SQL[];
extern const char Q_SituacaoTributariaICMS_SQL[];
extern const char Q_SituacaoTributariaIPI_SQL[];
extern const char Q_SituacaoTributariaPISCOFINS_SQL[];
extern const char Q_CFOPEntrada_SQL[];
extern const char Q_TipoCreditoCFOP_SQL[];
extern const char Q_BaseCreditoCFOP_SQL[];
extern const char Q_PessoaFisicaPISCOFINS_SQL[];

}  // namespace purchase::taxrules
