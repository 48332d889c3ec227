/*
 * Asks for a note number and lets the dialog's OK through only when that number equals
 * v_numero_nota. The constructor builds a group with one label and one edit; SpeedButton2Click
 * does the checking and reaches the base class's handler only after both checks have passed. The
 * caller has to set v_numero_nota before showing the form, since the field starts at 0.
 */
#include "invoicing/U_eDocValidaNumeroNota.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {

using namespace platform::ui;

GlobalForm<TF_eDocValidaNumeroNota> F_eDocValidaNumeroNota;

TF_eDocValidaNumeroNota::TF_eDocValidaNumeroNota(Form* owner) : TFilter5(owner) {
    setObjectName(QStringLiteral("F_eDocValidaNumeroNota"));
    const QString titulo = QStringLiteral("Formulário de Confirmação");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    Position = FormPosition::poScreenCenter;
    resize(330, 130);
    auto* v = new QVBoxLayout(Panel_Client);
    GroupBox1 = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QStringLiteral("Informe o Número da Nota"));
    v->addWidget(GroupBox1);
    auto* h = new QHBoxLayout(GroupBox1);
    Label1 = new Label(GroupBox1, QStringLiteral("Label1"), QStringLiteral("Número"));
    Edit1 = new Edit(GroupBox1, QStringLiteral("Edit1"));
    h->addWidget(Label1);
    h->addWidget(Edit1, 1);
    SetActiveControl(Edit1);
}

// Both refusals end in rtl::Abort, which leaves by exception before the base handler is reached,
// so the form does not close with OK and the user can try again. Values are compared, not texts:
// for note 150 a typed 0150 passes and 151 is refused.
void TF_eDocValidaNumeroNota::SpeedButton2Click(QObject*) {
    const QString digitado = Edit1->Text();
    if (digitado.isEmpty()) {
        MessageDlg(QStringLiteral("É necessário informar o número da Nota!"), MsgDlgType::mtError, mbOK);
        SetActiveControl(Edit1);
        rtl::Abort();
    }
    // A text that is no number fails here and goes to the application's handler.
    if (rtl::StrToFloat(digitado) != v_numero_nota) {
        MessageDlg(QStringLiteral("O Número de Documento informado (") + digitado +
                       QStringLiteral(") não corresponde com a Sequencia correta de Numeração das Notas (") +
                       rtl::FloatToStr(v_numero_nota) + QStringLiteral("). Por favor, verifique!"),
                   MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    TFilter5::SpeedButton2Click(nullptr);
}

}  // namespace invoicing
