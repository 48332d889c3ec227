/*
 * Declares the entry points through which a host prints return notes, with the types they need
 * only announced, not included. A caller picks the form by picking the function; the call prints
 * synchronously through the engine, and a null printer ends in an exception instead of a run.
 */
#pragma once
// The return-note routines, one per export: each takes the host's owner component and printer
// and runs its layout on the returns selected under key 0.
class QObject;
namespace platform::print {
// A forward declaration is enough while the printer is passed by pointer; code that creates or
// uses one needs its full header.
class DotMatrixPrinter;
}

namespace printing {

using platform::print::DotMatrixPrinter;

// The routines share one signature, so calling the wrong form compiles without a warning. A new
// form needs its declaration here and its definition, with its layout, in the source file.
void ImpressaoNotaDevolucaoDromeskDrelvan(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoDromeskMeskor(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoDromesk(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoDromeskContinuo(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoQuelmar(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoNurvestaNorte(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoDastrova(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoDastrovaNovo(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoMirvosa(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoDromeskFostrel(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoDromeskPoltrava(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoPalvintQuimica(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoPalvint(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoPalvintCP(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoGantrelo(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoBrinmora(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoPelvorn(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoCaltrevo(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoGelmaroe(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoOstravel(QObject* dono, DotMatrixPrinter* impressora);
void ImpressaoNotaDevolucaoWeskal(QObject* dono, DotMatrixPrinter* impressora);

}  // namespace printing
