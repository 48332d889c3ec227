/*
 * Builds the note's attachment dialog by handing its title and control names to the shared
 * TDialogoAnexo base, adding no behaviour of its own, and registers it as a modal screen.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "platform/ui/Screens.h"

namespace purchase {

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(Form* owner)
    : TDialogoAnexo(owner, {"F_Nota_Entrada_Detalhe_Anexos_Novo", "Detalhes Anexos", "edtArquivo", "lblArquivo", "edtDescricao", "Label1"}) {}

void RegistraAnexosNotaEntrada() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Anexos_Novo>(dono); }, ModalRule::Modal,
                              {}});
}

}  // namespace purchase
