/*
 * Declares the SQL texts that the instalment generator runs with named parameters.
 */
#pragma once

namespace receivables {

extern const char PartesNumeroParcela_SQL[];
extern const char ExisteTituloParcela_SQL[];
extern const char InsereParcela_SQL[];

}  // namespace receivables
