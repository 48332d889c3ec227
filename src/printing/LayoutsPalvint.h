#pragma once
// What the Palvint plants' forms share, outgoing and return notes alike: the authorisation text
// of a continued sheet and its struck-out value and carrier boxes.
#include <vector>

#include "printing/LayoutNotaSaida.h"

namespace printing {

extern const char kAutorizacaoPalvint[];
// The carrier boxes' columns of the Palvint form: three lines of four.
extern const int kColunasCaixasPalvint[12];
// "******" in the five value boxes of `linhaValores` and two lines below; the carrier boxes on
// `linhaTransporte` and the two lines two apart below it, four each at `colunas`.
std::vector<Campo> CaixasRiscadasPalvint(int linhaValores, int linhaTransporte, const int (&colunas)[12]);

}  // namespace printing
