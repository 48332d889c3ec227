/*
 * Gives the host one plain function per form for printing hand-made notes on a dot-matrix printer.
 * Each function picks its layout and hands it, with the owner and the printer, to one shared
 * helper, which checks the printer and runs a print engine built for that call. The functions
 * differ only in the layout, so what sets one form apart from another has to come from that layout
 * or from the engine. No state is kept here between calls.
 */
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"

#include "platform/rtl/Errors.h"
#include "printing/standalone/MotorNotaAvulsa.h"

namespace printing {

namespace {

// A null printer raises an exception before the engine is built, because the engine takes a
// reference and dereferencing null would be undefined behaviour. The owner is passed on unchecked.
// The engine is a temporary that lives until Executa returns or throws, and the layout must stay
// alive as long.
void executaAvulsa(QObject* dono, DotMatrixPrinter* impressora, const LayoutNotaAvulsa& layout) {
    if (!impressora) throw rtl::Exception(QStringLiteral("A impressora da nota avulsa não foi informada."));
    MotorNotaAvulsa(dono, *impressora, layout).Executa();
}

}  // namespace

// The layout argument is evaluated before the helper's body, so the layout function runs even when
// the printer turns out to be null.
void ImpressaoNotaAvulsaDromeskDrelvan(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutAvulsaDrelvan());
}
void ImpressaoNotaAvulsaDromeskMeskor(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutAvulsaMeskor());
}
void ImpressaoNotaAvulsaDromesk(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutNotaAvulsaDromesk()); }
void ImpressaoNotaAvulsaDromeskContinuo(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaDromeskContinuo());
}
void ImpressaoNotaAvulsaDromeskFostrel(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaDromeskFostrel());
}
void ImpressaoNotaAvulsaDromeskPoltrava(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaDromeskPoltrava());
}
// The company of a note is not looked at here; the caller's choice of function settles only the
// starting layout.
void ImpressaoNotaAvulsaPalvint(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaPalvint());
}
void ImpressaoNotaAvulsaPalvintQuimica(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaPalvintQuimica());
}
void ImpressaoNotaAvulsaPalvintCP(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaPalvintCP());
}
void ImpressaoNotaAvulsaYorvel(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutNotaAvulsaYorvel()); }
void ImpressaoNotaAvulsaGantrelo(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaGantrelo());
}
void ImpressaoNotaAvulsaPelvorn(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutNotaAvulsaPelvorn()); }
void ImpressaoNotaAvulsaFimbrel(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutNotaAvulsaFimbrel()); }
void ImpressaoNotaAvulsaMirvosa(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutNotaAvulsaMirvosa()); }
void ImpressaoNotaAvulsaHaldrune(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaHaldrune());
}
void ImpressaoNotaAvulsaNurvesta(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaNurvesta());
}
void ImpressaoNotaAvulsaNurvestaNorte(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaNurvestaNorte());
}
void ImpressaoNotaAvulsaWeskal(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutNotaAvulsaWeskal()); }
void ImpressaoNotaAvulsaGelmaro(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutNotaAvulsaGelmaro()); }
void ImpressaoNotaAvulsaSorventsTulvesa(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaSorventsTulvesa());
}
void ImpressaoNotaAvulsaDastrova(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaDastrova());
}
// Differs from the Dastrova routine above only in its layout, so a change meant for both forms
// must reach both layouts.
void ImpressaoNotaAvulsaDastrovaNovo(QObject* dono, DotMatrixPrinter* impressora) {
    executaAvulsa(dono, impressora, LayoutNotaAvulsaDastrovaNovo());
}
void ImpressaoNotaAvulsaQuelmar(QObject* dono, DotMatrixPrinter* impressora) { executaAvulsa(dono, impressora, LayoutAvulsaQuelmar()); }

}  // namespace printing
