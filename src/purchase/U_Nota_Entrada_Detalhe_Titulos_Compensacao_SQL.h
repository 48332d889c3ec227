#pragma once

namespace purchase {

extern const char Q_Titulos_A_Compensar_SQL[];

}  // namespace purchase
