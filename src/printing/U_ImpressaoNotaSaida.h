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

namespace printing {

using VariavelNotaFaturada = platform::ui::GlobalForm<invoicing::TF_Nota_Faturada>;

void ImpressaoNotaSaidaNurvesta(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaNurvestaNorte(VariavelNotaFaturada* tela);
void ImpressaoNotaSaidaQuelmar(VariavelNotaFaturada* tela);

}  // namespace printing
