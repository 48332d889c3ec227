/*
 * Asks for a justification in a modal dialog and closes with mrOk only when the text has something
 * besides blanks; the caller then reads it through Justificativa.
 */
#include "purchase/U_Consulta_Divergencia_Baixar.h"

#include <QVBoxLayout>

#include "frame/U_VELMO_Controles.h"
#include "platform/ui/Dialogs.h"

namespace purchase {

using namespace platform::ui;

GlobalForm<TF_Consulta_Divergencia_Baixar> F_Consulta_Divergencia_Baixar;

TF_Consulta_Divergencia_Baixar::TF_Consulta_Divergencia_Baixar(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Consulta_Divergencia_Baixar"));
    setWindowTitle(QStringLiteral("Informe uma Justificativa..."));
    resize(460, 220);
    auto* l = new QVBoxLayout(Panel_Client);
    l->setContentsMargins(8, 8, 8, 8);
    Memo1 = new Memo(Panel_Client, QStringLiteral("Memo1"));
    Memo1->SetMaxLength(250);
    l->addWidget(Memo1);
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Cancela1 = PopupMenu1->AddItem(QStringLiteral("Cancela1"), QStringLiteral("&Cancela"));
    // The menu item shares the cancel handler, which closes without checking the text.
    Cancela1->OnClick = [this](QObject* s) { B_CancelaClick(s); };
}

void TF_Consulta_Divergencia_Baixar::B_OKClick(QObject*) {
    // Blanks only justify nothing.
    if (Justificativa().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Justificativa inválida !"), MsgDlgType::mtError, mbOK);
        velmo::FocaControle(Memo1);
        return;
    }
    // Reached only with valid text; the early return above leaves the modal result unset, so the
    // dialog stays open. Trimming served the test alone, and the caller gets the text with its
    // outer blanks.
    SetModalResult(mrOk);
}

void TF_Consulta_Divergencia_Baixar::B_CancelaClick(QObject*) { SetModalResult(mrCancel); }

}  // namespace purchase
