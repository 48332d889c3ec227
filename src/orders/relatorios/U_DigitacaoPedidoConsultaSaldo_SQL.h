#pragma once
// The stock allotted for sale on a day to a sales region or a sales team, per product.
namespace orders {

extern const char Q_ConsultaEstoqueR_SQL[];
extern const char Q_ConsultaEstoqueE_SQL[];

}  // namespace orders
