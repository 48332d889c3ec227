#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(Form* owner) : TF_Print_Form5(owner) {
    setObjectName(QStringLiteral("F_eDoc_Impressao_Comprovantes"));
    setWindowTitle(QStringLiteral("Impressão Comprovantes"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    B_Imprime->SetCaption(QStringLiteral("Im&prime"));
    AddTranslation(QStringLiteral("B_Imprime"), QStringLiteral("Caption"),
                   {QStringLiteral("Im&prime"), QStringLiteral("Im&prime"), QStringLiteral("&Print")});
    resize(330, 150);
    auto* corpo = new QWidget(this);
    auto* l = new QVBoxLayout(corpo);
    cbxComprovanteEntrega = new CheckBox(corpo, QStringLiteral("cbxComprovanteEntrega"), QStringLiteral("Comprovante de Entrega"));
    cbxRelacaoCanhotos = new CheckBox(corpo, QStringLiteral("cbxRelacaoCanhotos"), QStringLiteral("Relação de Canhotos"));
    cbxComprovanteEntrega->SetChecked(true);
    cbxRelacaoCanhotos->SetChecked(true);
    l->addWidget(cbxComprovanteEntrega);
    l->addWidget(cbxRelacaoCanhotos);
    corpo->setGeometry(10, 45, 310, 90);
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
}

void TF_eDoc_Impressao_Comprovantes::FormShow(QObject* sender) {
    TF_Print_Form5::FormShow(sender);
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::confirma(bool visualiza) {
    if (!cbxComprovanteEntrega->Checked() && !cbxRelacaoCanhotos->Checked()) {
        MessageDlg(QStringLiteral("Não foi selecionado uma opção para impressão!"), MsgDlgType::mtWarning, mbOK);
        return;
    }
    vVisualiza = visualiza;
    SetModalResult(mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(QObject*) { confirma(false); }

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(QObject* sender) {
    TF_Print_Form5::B_VisualizaClick(sender);
    confirma(true);
}

void TF_eDoc_Impressao_Comprovantes::B_SairClick(QObject*) { SetModalResult(mrCancel); }

void RegistraImpressaoComprovantes() {
    ScreenRegistry::Register(ScreenDef{QStringLiteral("TF_eDoc_Impressao_Comprovantes"),
                                       [](Form* dono) { return Form::Create<TF_eDoc_Impressao_Comprovantes>(dono); },
                                       ModalRule::Modal, {}});
}

}  // namespace edoc
