#pragma once
// The statements behind a purchase item's PIS/COFINS rates and bases: the presumed credit of its
// classification, the observation rate of its CFOP, its note's ICMS base switch, the supplier's
// court order and the company's deductions from the PIS/COFINS bases.
namespace purchase::item {

extern const char CreditoPresumidoPisCofins_SQL[];
extern const char AliquotaObservacaoImposto_SQL[];
extern const char BaseIcmsNota_SQL[];
extern const char LiminarFornecedor_SQL[];
extern const char DeducoesBasePisCofinsEmpresa_SQL[];

}  // namespace purchase::item
