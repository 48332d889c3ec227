#include "invoicing/U_Numero_Nota.h"

#include <QVBoxLayout>

#include "invoicing/U_Nota_Faturada.h"
#include "platform/rtl/Format.h"

namespace invoicing {

using namespace platform::ui;

TF_Numero_Nota::TF_Numero_Nota(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Numero_Nota"));
    const QString titulo = QStringLiteral("Formulário Inicial");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(300, 130);
    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Número do formulário Inicial:"));
    Label1->setGeometry(12, 16, 180, 18);
    CurrencyEdit1 = new velmo::TNumEdit(Panel_Client, QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->SetDecimals(0);
    CurrencyEdit1->SetShowSeparator(false);
    CurrencyEdit1->setGeometry(192, 12, 90, 24);
    OnShow = [this](QObject* s) { FormShow(s); };
}

void TF_Numero_Nota::FormShow(QObject*) {
    if (F_Nota_Faturada) CurrencyEdit1->SetValue(double(F_Nota_Faturada->v_numero_aux));
    ok = false;
}

void TF_Numero_Nota::B_OKClick(QObject*) {
    Close();
    CurrencyEdit1->CommitPendingEdit();
    if (F_Nota_Faturada) F_Nota_Faturada->v_aux = rtl::FloatToStr(CurrencyEdit1->Value());
    ok = true;
}

void TF_Numero_Nota::B_CancelaClick(QObject*) {
    Close();
    CurrencyEdit1->CommitPendingEdit();
    if (F_Nota_Faturada) F_Nota_Faturada->v_aux = rtl::FloatToStr(CurrencyEdit1->Value());
    ok = false;
}

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Mensagem"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    Position = FormPosition::poScreenCenter;
    KeyPreview = true;
    resize(460, 170);
    auto* fundo = new QVBoxLayout(this);
    fundo->setContentsMargins(0, 0, 0, 0);
    Panel1 = new Panel(this, QStringLiteral("Panel1"));
    fundo->addWidget(Panel1);
    const auto rotulo = [this](const char* nome) {
        auto* l = new Label(Panel1, QString::fromLatin1(nome));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        return l;
    };
    Label1 = rotulo("Label1");
    Label1->setGeometry(10, 14, 440, 40);
    Label2 = rotulo("Label2");
    Label2->setGeometry(10, 56, 440, 40);
    BitBtn3 = new Button(Panel1, QStringLiteral("BitBtn3"), QStringLiteral("&Sim"));
    BitBtn3->setFlat(true);
    BitBtn3->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    BitBtn3->setGeometry(130, 116, 90, 30);
    BitBtn2 = new Button(Panel1, QStringLiteral("BitBtn2"), QStringLiteral("&Não"));
    BitBtn2->setFlat(true);
    BitBtn2->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    BitBtn2->setGeometry(240, 116, 90, 30);
    BitBtn3->OnClick = [this](QObject* s) { BitBtn3Click(s); };
    BitBtn2->OnClick = [this](QObject* s) { BitBtn2Click(s); };
    OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
}

void TF_Faturamento_Mensagem::BitBtn3Click(QObject*) {
    confirma = true;
    Close();
}

void TF_Faturamento_Mensagem::BitBtn2Click(QObject*) {
    confirma = false;
    Close();
}

void TF_Faturamento_Mensagem::FormKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (BitBtn3->isHidden() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        confirma = false;
        Close();
    }
}

}  // namespace invoicing
