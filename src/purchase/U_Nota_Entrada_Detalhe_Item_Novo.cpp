/*
 * Holds the global pointers to the nine dialogs of the note screen and maps a position in
 * kDialogosNotaEntrada to its holder. The note screen stores each dialog here after creating it,
 * and other code asks for it by position or by name.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/rtl/Abort.h"
#include "platform/ui/Screens.h"

namespace purchase {

using platform::ui::Form;
using platform::ui::GlobalForm;

platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Item_Novo> F_Nota_Entrada_Detalhe_Item_Novo;
platform::ui::GlobalForm<Form> F_Nota_Entrada_Frete_Novo, F_Nota_Entrada_Detalhe_Ordem_Novo, F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo,
    F_Consulta_Divergencia_Detalhe_Novo, F_Nota_Entrada_Detalhe_Custo_Novo, F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo,
    F_Nota_Entrada_Detalhe_Tributacao_Novo, F_Nota_Entrada_Detalhe_Anexos_Novo;

namespace {
// The holder of each dialog, in the order of kDialogosNotaEntrada.
GlobalForm<Form>* holderDialogo(size_t i) {
    // Position 2 is null because the item screen has a holder of its own type. Both callers test
    // for 2 before they come here; without that test they would dereference the null.
    static GlobalForm<Form>* const holders[] = {&F_Nota_Entrada_Frete_Novo,
                                                &F_Nota_Entrada_Detalhe_Ordem_Novo,
                                                nullptr,
                                                &F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo,
                                                &F_Consulta_Divergencia_Detalhe_Novo,
                                                &F_Nota_Entrada_Detalhe_Custo_Novo,
                                                &F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo,
                                                &F_Nota_Entrada_Detalhe_Tributacao_Novo,
                                                &F_Nota_Entrada_Detalhe_Anexos_Novo};
    return holders[i];
}
}  // namespace

Form* DialogoCriadoNotaEntrada(size_t i) {
    if (i == 2) return F_Nota_Entrada_Detalhe_Item_Novo.get();
    return holderDialogo(i)->get();
}

void GuardaDialogoNotaEntrada(size_t i, Form* f) {
    // A form of another class leaves the item holder null, since qobject_cast then gives null.
    if (i == 2) F_Nota_Entrada_Detalhe_Item_Novo = qobject_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(f);
    else *holderDialogo(i) = f;
}

Form& DialogoNotaEntrada(const char* nome) {
    for (size_t i = 0; i < kDialogosNotaEntrada.size(); ++i)
        if (qstrcmp(kDialogosNotaEntrada[i], nome) == 0)
            if (Form* f = DialogoCriadoNotaEntrada(i)) return *f;
    // Reached when the name is unknown or its dialog was not created; Abort ends the action, so no
    // reference to a null form is returned.
    platform::ui::ScreenRegistry::NotAvailable();
    rtl::Abort();
}

}  // namespace purchase
