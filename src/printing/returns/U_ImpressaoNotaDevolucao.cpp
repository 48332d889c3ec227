/*
 * Gives the host one routine per return-note form. Each routine does nothing but pair its form's
 * layout with the call and hand it, with the owner and the printer, to one shared helper, which
 * refuses a null printer and then runs the print engine once. What differs between forms therefore
 * lives in the layouts, and no state is kept between calls. Exceptions raised by the helper or the
 * engine are not caught here and reach the host.
 */
#include "printing/returns/U_ImpressaoNotaDevolucao.h"

#include "platform/rtl/Errors.h"
#include "printing/returns/MotorNotaDevolucao.h"

namespace printing {

namespace {

// Single path from the exported routines to the engine, so a check placed here covers every form.
// The owner is passed on without a check; only the printer is tested.
void executaDevolucao(QObject* dono, DotMatrixPrinter* impressora, const LayoutNotaDevolucao& layout) {
    // Must come before the next statement, which dereferences the pointer to get the reference the
    // engine takes. With a null printer the exception leaves before an engine exists.
    if (!impressora) throw rtl::Exception(QStringLiteral("A impressora da nota de devolução não foi informada."));
    // The engine is a temporary that lives for this one statement, so a second call starts with a
    // new one. Printer and layout are borrowed and must stay alive until Executa returns.
    MotorNotaDevolucao(dono, *impressora, layout).Executa();
}

}  // namespace

void ImpressaoNotaDevolucaoDromeskDrelvan(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoDrelvan());
}
void ImpressaoNotaDevolucaoDromesk(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoDromesk());
}
void ImpressaoNotaDevolucaoDromeskContinuo(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoDromeskContinuo());
}
// The layout behind a plant's form drops the Dromesk prefix, as here and in Drelvan, Fostrel and
// Poltrava.
void ImpressaoNotaDevolucaoDromeskMeskor(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoMeskor());
}
void ImpressaoNotaDevolucaoQuelmar(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoQuelmar());
}
void ImpressaoNotaDevolucaoGantrelo(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoGantrelo());
}
void ImpressaoNotaDevolucaoDromeskFostrel(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoFostrel());
}
void ImpressaoNotaDevolucaoDromeskPoltrava(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoPoltrava());
}
void ImpressaoNotaDevolucaoNurvestaNorte(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoNurvestaNorte());
}
void ImpressaoNotaDevolucaoDastrova(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoDastrova());
}
void ImpressaoNotaDevolucaoDastrovaNovo(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoDastrovaNovo());
}
void ImpressaoNotaDevolucaoWeskal(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoWeskal());
}
void ImpressaoNotaDevolucaoPalvint(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoPalvint());
}
void ImpressaoNotaDevolucaoPalvintQuimica(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoPalvintQuimica());
}
void ImpressaoNotaDevolucaoPalvintCP(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoPalvintCP());
}
void ImpressaoNotaDevolucaoMirvosa(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoMirvosa());
}
void ImpressaoNotaDevolucaoGelmaroe(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoGelmaroe());
}
void ImpressaoNotaDevolucaoOstravel(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoOstravel());
}
void ImpressaoNotaDevolucaoBrinmora(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoBrinmora());
}
void ImpressaoNotaDevolucaoCaltrevo(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoCaltrevo());
}
void ImpressaoNotaDevolucaoPelvorn(QObject* dono, DotMatrixPrinter* impressora) {
    executaDevolucao(dono, impressora, LayoutDevolucaoPelvorn());
}

}  // namespace printing
