#pragma once

namespace purchase {

extern const char Q_ContaEstoqueDocReferenciado_SQL[];

}  // namespace purchase
