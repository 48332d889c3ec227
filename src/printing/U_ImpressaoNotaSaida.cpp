/*
 * Prints outgoing invoices by pairing the screen variable a caller hands over with one form's
 * layout and giving both to a shared engine. The exported routines differ only in the layout they
 * pick; the check, the dereference and the run sit in one helper, so a change there reaches every
 * form. Nothing is kept between calls, and an exception leaves through the routine to its caller.
 */
#include "printing/U_ImpressaoNotaSaida.h"

#include "invoicing/U_Nota_Faturada.h"
#include "platform/rtl/Errors.h"
#include "printing/MotorNotaSaida.h"

namespace printing {

namespace {

// The null test must come first: `||` stops there, so Assigned() is not called through a null
// pointer. Either failure raises the same message before an engine exists.
void executa(VariavelNotaFaturada* tela, const LayoutNotaSaida& layout) {
    // The host may call the export before the screen exists.
    if (!tela || !tela->Assigned())
        throw rtl::Exception(QStringLiteral("A tela de notas faturadas não está aberta: não há notas para imprimir."));
    // The first `*` reaches the global variable and the second the screen it holds, which is why
    // both tests above must have passed. The engine is a temporary that lives for this one run.
    MotorNotaSaida(**tela, layout).Executa();
}

}  // namespace

// The layout is obtained before executa tests the screen, so a layout function must not depend on
// an open screen.
void ImpressaoNotaSaidaNurvesta(VariavelNotaFaturada* tela) { executa(tela, LayoutNurvesta()); }
void ImpressaoNotaSaidaNurvestaNorte(VariavelNotaFaturada* tela) { executa(tela, LayoutNurvestaNorte()); }
void ImpressaoNotaSaidaQuelmar(VariavelNotaFaturada* tela) { executa(tela, LayoutQuelmar()); }
void ImpressaoNotaSaidaDromeskDrelvan(VariavelNotaFaturada* tela) { executa(tela, LayoutDrelvan()); }
void ImpressaoNotaSaidaDromeskMeskor(VariavelNotaFaturada* tela) { executa(tela, LayoutMeskor()); }
void ImpressaoNotaSaidaDromesk(VariavelNotaFaturada* tela) { executa(tela, LayoutDromesk()); }
void ImpressaoNotaSaidaDromeskContinuo(VariavelNotaFaturada* tela) { executa(tela, LayoutDromeskContinuo()); }
void ImpressaoNotaSaidaDromeskFostrel(VariavelNotaFaturada* tela) { executa(tela, LayoutFostrel()); }
void ImpressaoNotaSaidaDromeskPoltrava(VariavelNotaFaturada* tela) { executa(tela, LayoutPoltrava()); }
void ImpressaoNotaSaidaMirvosa(VariavelNotaFaturada* tela) { executa(tela, LayoutMirvosa()); }
void ImpressaoNotaSaidaDastrova(VariavelNotaFaturada* tela) { executa(tela, LayoutDastrova()); }
void ImpressaoNotaSaidaDastrovaNovo(VariavelNotaFaturada* tela) { executa(tela, LayoutDastrovaNovo()); }
void ImpressaoNotaSaidaPalvint(VariavelNotaFaturada* tela) { executa(tela, LayoutPalvint()); }
void ImpressaoNotaSaidaPalvintQuimica(VariavelNotaFaturada* tela) { executa(tela, LayoutPalvintQuimica()); }
void ImpressaoNotaSaidaPalvintCP(VariavelNotaFaturada* tela) { executa(tela, LayoutPalvintCP()); }
void ImpressaoNotaSaidaGantrelo(VariavelNotaFaturada* tela) { executa(tela, LayoutGantrelo()); }
void ImpressaoNotaSaidaPelvorn(VariavelNotaFaturada* tela) { executa(tela, LayoutPelvorn()); }
void ImpressaoNotaSaidaFimbrel(VariavelNotaFaturada* tela) { executa(tela, LayoutFimbrel()); }
void ImpressaoNotaSaidaBrinmora(VariavelNotaFaturada* tela) { executa(tela, LayoutBrinmora()); }
void ImpressaoNotaSaidaCaltrevo(VariavelNotaFaturada* tela) { executa(tela, LayoutCaltrevo()); }
void ImpressaoNotaSaidaVandrusel(VariavelNotaFaturada* tela) { executa(tela, LayoutVandrusel()); }
void ImpressaoNotaSaidaWeskal(VariavelNotaFaturada* tela) { executa(tela, LayoutWeskal()); }
void ImpressaoNotaSaidaGelmaro(VariavelNotaFaturada* tela) { executa(tela, LayoutGelmaro()); }
void ImpressaoNotaSaidaOstravel(VariavelNotaFaturada* tela) { executa(tela, LayoutOstravel()); }

}  // namespace printing
