/*
 * Asks the clerk for the reason of a load's cancellation in a modal dialog. The box is emptied at
 * each show, Confirmar measures the text that Motivo gives, and the caller reads the same text
 * after an OK result, before it frees the form.
 */
#include "freight/U_MultiCTeMotivoCancelamento.h"

#include <QHBoxLayout>

#include "platform/ui/Dialogs.h"

namespace freight {

using namespace platform::ui;

TF_MultiCTeMotivoCancelamento::TF_MultiCTeMotivoCancelamento(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_MultiCTeMotivoCancelamento"));
    setWindowTitle(QStringLiteral("Motivo Cancelamento Carga MultiCTe"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(520, 220);
    B_Confirmar = ToolBar1->AddButton(QStringLiteral("B_Confirmar"), QStringLiteral("&Confirmar"), QStringLiteral("Fechar a tela"));
    B_Confirmar->OnClick = [this](QObject* s) { B_ConfirmarClick(s); };
    // Confirmar stands before the exit, as on the other confirmation dialogs.
    B_Confirmar->stackUnder(B_Sair);
    // Runs after the restacking above, so that the new order is the one laid out.
    ToolBar1->PlaceInOrder();
    auto* l = new QHBoxLayout(Panel_Client);
    l->setContentsMargins(8, 8, 8, 8);
    auto* rotulo = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Motivo Cancelamento"));
    l->addWidget(rotulo, 0, Qt::AlignTop);
    edtMotivo = new Memo(Panel_Client, QStringLiteral("edtMotivo"));
    l->addWidget(edtMotivo, 1);
}

void TF_MultiCTeMotivoCancelamento::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    edtMotivo->clear();
}

QString TF_MultiCTeMotivoCancelamento::Motivo() const {
    return edtMotivo->toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
}

void TF_MultiCTeMotivoCancelamento::B_ConfirmarClick(QObject*) {
    // The length is that of the joined text, where a line break counts as two: lines of 9 and 9
    // letters give 9 + 2 + 9 = 20 and pass.
    if (Motivo().size() < 20) {
        MessageDlg(QStringLiteral("O Motivo cancelamento da Carga MultiCTe deverá possir ao menos 20 caracteres."), MsgDlgType::mtError, mbOK);
        return;
    }
    SetModalResult(mrOk);
}

}  // namespace freight
