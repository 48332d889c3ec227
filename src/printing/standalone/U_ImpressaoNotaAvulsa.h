#pragma once
// The stand-alone invoice routines of this customer group, one per export: each takes the host's
// owner component and printer and prints the hand-made notes selected under key 0. Drelvan and
// Meskor are also entered by the firm's dispatching routines: they read the selection themselves,
// open and close their own job, and return normally. The Dromesk firm's routines send the notes
// of companies 4 and 5 to those two, each in its own job, print the others on their own form, and
// return normally.
class QObject;
namespace platform::print {
class DotMatrixPrinter;
}

namespace printing {

using platform::print::DotMatrixPrinter;

void ImpressaoNotaAvulsaDromesk(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaDromeskContinuo(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaDromeskFostrel(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaDromeskPoltrava(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaDromeskDrelvan(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaDromeskMeskor(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaQuelmar(QObject* dono, DotMatrixPrinter* impressora);
// After the stand-alone screen's print dialog (not confirmed: nothing printed or written);
// Palvint's company-6 notes on the Quimica form.
void ImpressaoNotaAvulsaPalvint(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaPalvintQuimica(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaPalvintCP(QObject* dono, DotMatrixPrinter* impressora);
// Also entered for company 3 by the Gantrelo, Pelvorn and Fimbrel routines: it reads the
// selection itself, opens and closes its own job and returns normally.
void ImpressaoNotaAvulsaYorvel(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaCoprenta(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaNurvesta(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaNurvestaNorte(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaSorventsTulvesa(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaHaldrune(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaDastrova(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaDastrovaNovo(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaMirvosa(QObject* dono, DotMatrixPrinter* impressora);
// One page of at most 20 body lines; company 3's notes on Yorvel's form, in a job of its own
// after its print dialog, the others here; a normal return.
void ImpressaoNotaAvulsaGantrelo(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaPelvorn(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaAvulsaFimbrel(QObject* dono, DotMatrixPrinter* impressora);
// After the print dialog, in the preview; numbered at print time while the forms are not controlled.
void ImpressaoNotaAvulsaWeskal(QObject* dono, DotMatrixPrinter* impressora);
// Every hand-made note of the selection; numbered at print time while the forms are controlled.
void ImpressaoNotaAvulsaGelmaro(QObject* dono, DotMatrixPrinter* impressora);

}  // namespace printing
