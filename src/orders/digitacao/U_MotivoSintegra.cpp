/*
 * Asks the user for a reason and leaves the answer in `ok` and the memo: B_Sair confirms,
 * SpeedButton1 cancels, both go through Close, and FormClose has the last word on whether the form
 * may shut.
 */
#include "orders/digitacao/U_MotivoSintegra.h"

#include <QVBoxLayout>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;

GlobalForm<TF_MotivoSintegra> F_MotivoSintegra;

TF_MotivoSintegra::TF_MotivoSintegra(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_MotivoSintegra"));
    setWindowTitle(QStringLiteral("Motivo para Liberação do Pedido"));
    resize(460, 260);
    B_Sair->setText(QStringLiteral("&Ok"));
    B_Sair->setToolTip(QStringLiteral("Ok e Fechar a tela"));
    SpeedButton1 = ToolBar1->AddButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"));
    auto* l = new QVBoxLayout(Panel_Client);
    Memo1 = new Memo(Panel_Client, QStringLiteral("Memo1"));
    l->addWidget(Memo1);
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
}

void TF_MotivoSintegra::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // Clears the answer of an earlier showing, so closing the window by other means counts as a
    // cancel.
    ok = false;
}

void TF_MotivoSintegra::B_SairClick(QObject*) {
    ok = true;
    Close();
}

void TF_MotivoSintegra::SpeedButton1Click(QObject*) {
    ok = false;
    Close();
}

void TF_MotivoSintegra::FormClose(QObject*, CloseAction& action) {
    if (!ok || !Memo1->toPlainText().isEmpty()) return;
    MessageDlg(QStringLiteral("Informe um Motivo!"), MsgDlgType::mtWarning, mbOK);
    // The form stays open here, so the confirmation is withdrawn; otherwise a later close through
    // the window frame would still carry it.
    ok = false;
    action = CloseAction::caNone;
}

}  // namespace orders
