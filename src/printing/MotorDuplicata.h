#pragma once
// What the duplicate routines share: the screen they print from and the load check of the
// duplicates without titles.
#include "printing/U_ImpressaoNotaSaida.h"

namespace invoicing {
class TF_Nota_Faturada;
}

namespace printing {

// The screen the variable holds; raises when it is not open.
invoicing::TF_Nota_Faturada& TelaDasDuplicatas(VariavelNotaFaturada* variavel);
// Whether the current note's load has butcher-dealer orders, whose notes are billed without
// titles (false without a current note).
bool CargaSemTitulos(invoicing::TF_Nota_Faturada& tela);

}  // namespace printing
