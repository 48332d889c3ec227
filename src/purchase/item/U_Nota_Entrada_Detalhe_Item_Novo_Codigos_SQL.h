#pragma once
// The statements of a purchase item's tax codes: their lookups, what leaving each reads, and the
// single-phase rates of a product's ICMS group.
namespace purchase::item {

extern const char PesquisaCstIcms_SQL[];
extern const char PesquisaCstIpi_SQL[];
extern const char PesquisaCstPisCofins_SQL[];
extern const char PesquisaBaseCredito_SQL[];
extern const char PesquisaTipoCredito_SQL[];
extern const char Q_DescricaoCstPisCofins_SQL[];
extern const char Q_CstPisCofinsEmpresa_SQL[];
extern const char Q_GrupoIcmsMonofasico_SQL[];

}  // namespace purchase::item
