/*
 * Shares two query texts with code distributing a note's costs.
 */
#pragma once

namespace purchase {

extern const char Q_ContaEstoqueDocReferenciado_SQL[];
extern const char Q_RateioOrdemCompraV3_SQL[];

}  // namespace purchase
