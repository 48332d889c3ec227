#pragma once
// The duplicate routines of the continuous text forms (form A: the address of the variable that
// holds the invoiced-notes screen). Each writes every duplicate of the call, 36 lines apiece, and
// the closing line into a temporary file of the user in Windows-1252, sends its bytes unchanged
// to the screen's duplicate printer and waits for the queue or device to take them. Only then do
// Haldrune and Weskal mark the titles' duplicates "G" -> "I"; Vandrusel marks nothing. A refused
// submission raises the printer's reason and marks nothing.
#include "platform/print/DotMatrixPrinter.h"
#include "printing/U_ImpressaoNotaSaida.h"

namespace printing {

void ImpressaoDuplicataHaldrune(VariavelNotaFaturada* tela);
void ImpressaoDuplicataVandrusel(VariavelNotaFaturada* tela);
void ImpressaoDuplicataWeskal(VariavelNotaFaturada* tela);
// The Haldrune form of another caller (the e-document panel): its duplicate text (ending where
// the notes' filter goes) over the notes under selection key `chaveNotas`, sent to the printer,
// then the titles marked as above.
void ImprimeDuplicatasHaldrune(const QString& sql, int chaveNotas, const platform::print::DotMatrixPrinter& impressora);

// The duplicate routines of the forms printed at fixed places of the screen's duplicate printer,
// one job per duplicate. Dastrova asks the special conditions once per print action, prints the
// open titles under key 2 with their remark rows and marks a title "G" -> "I" once its job went
// to the printer; a cancelled set-up skips that duplicate. Ostravel prints the titles of the
// notes under key 1 (or the notes of a butcher load without titles) at their price index's
// value, asks the set-up before composing each and marks nothing.
void ImpressaoDuplicataDastrova(VariavelNotaFaturada* tela);
void ImpressaoDuplicataOstravel(VariavelNotaFaturada* tela);

}  // namespace printing
