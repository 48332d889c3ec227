#pragma once
// Statements of the third-generation save's item rows.

namespace purchase {

extern const char Q_SituacaoPisCofinsV3Gravacao_SQL[];

}  // namespace purchase
