#pragma once
// What the Brinmora and Caltrevo forms share, outgoing and return notes alike: the authorisation
// text of a continued sheet and the struck-out value and carrier boxes of the tax and carrier blocks.
#include <vector>

#include "printing/LayoutNotaSaida.h"

namespace printing {

extern const char kAutorizacaoBrinmora[];
// Brinmora: lines 47 and 49 (values), 52, 54 and 56 (carrier), at 10 cpi.
std::vector<Campo> CaixasRiscadasBrinmora();
// Caltrevo: lines 60 and 63 (values), 67, 69 and 72 (carrier), at 20 cpi.
std::vector<Campo> CaixasRiscadasCaltrevo();

}  // namespace printing
