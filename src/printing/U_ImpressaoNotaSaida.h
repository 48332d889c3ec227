#pragma once
// The outgoing-invoice routines of this customer group, one per export: each runs its layout
// on the invoiced-notes screen reached through the screen's global variable (form A).
namespace platform::ui {
template <class T>
class GlobalForm;
}
namespace invoicing {
class TF_Nota_Faturada;
}
namespace platform::print {
class DotMatrixPrinter;
}
class QObject;

namespace printing {

using VariavelNotaFaturada = platform::ui::GlobalForm<invoicing::TF_Nota_Faturada>;

void ImpressaoNotaSaidaNurvesta(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaNurvestaNorte(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaQuelmar(VariavelNotaFaturada* tela);
// The Dromesk plants' forms, and the firm's routines, which print the notes of companies 4 and 5
// on those forms and every other note on their own.
void ImpressaoNotaSaidaDromeskDrelvan(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaDromeskMeskor(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaDromesk(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaDromeskContinuo(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaDromeskFostrel(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaDromeskPoltrava(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaMirvosa(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaDastrova(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaDastrovaNovo(VariavelNotaFaturada* tela);
// The Palvint plants' form; the notes of company 6 print on the Quimica form in the same call
// (the Quimica routine has no export of its own).
void ImpressaoNotaSaidaPalvint(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaPalvintQuimica(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaPalvintCP(VariavelNotaFaturada* tela);
// Numbered one-page forms, a note of more than twenty body lines refused before its job opens.
void ImpressaoNotaSaidaGantrelo(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaPelvorn(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaFimbrel(VariavelNotaFaturada* tela);
// Fixed-capacity forms in the forced preview: a note is marked once its job was printed.
void ImpressaoNotaSaidaBrinmora(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaCaltrevo(VariavelNotaFaturada* tela);
// One job after the print dialog, a page a note, numbered and committed note by note.
void ImpressaoNotaSaidaVandrusel(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaWeskal(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaGelmaro(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaOstravel(VariavelNotaFaturada* tela);
// Form B: the stand-alone-invoice screen (a ConsultasNotaAvulsa) and the printer it hands over.
void ImpressaoNotaSaidaAvulsaServicoSorvents(QObject* dono, platform::print::DotMatrixPrinter* impressora);

}  // namespace printing
