#include "billing/U_ExpedicaoLogin.h"

#include "frame/U_Login_Confirmacao.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "platform/ui/Dialogs.h"

namespace billing {

using namespace platform::ui;

TF_ExpedicaoLogin::TF_ExpedicaoLogin(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_ExpedicaoLogin"));
    setWindowTitle(QStringLiteral("Login"));
    resize(330, 170);
    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Digite o nome do usuário e a senha"));
    Label1->setGeometry(20, 12, 280, 16);
    auto* l2 = new Label(Panel_Client, QStringLiteral("Label2"), QStringLiteral("Usuário"));
    l2->setGeometry(20, 44, 60, 16);
    Usuario = new Edit(Panel_Client, QStringLiteral("Usuario"));
    Usuario->SetCharCase(CharCase::Upper);
    Usuario->setGeometry(90, 40, 210, 22);
    auto* l3 = new Label(Panel_Client, QStringLiteral("Label3"), QStringLiteral("Senha"));
    l3->setGeometry(20, 76, 60, 16);
    Senha = new Edit(Panel_Client, QStringLiteral("Senha"));
    Senha->SetCharCase(CharCase::Lower);
    Senha->SetPasswordChar(u'*');
    Senha->setGeometry(90, 72, 210, 22);
    Database_Login = std::make_unique<platform::db::Database>(QStringLiteral("Database_Login"));

    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    Usuario->OnExit = [this](QObject* s) { UsuarioExit(s); };
    Senha->OnExit = [this](QObject* s) { SenhaExit(s); };
    auto esc = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Escape) return;
        key = 0;
        B_Cancela->Click();
    };
    Usuario->OnKeyDown = esc;
    Senha->OnKeyDown = esc;
}

TF_ExpedicaoLogin::~TF_ExpedicaoLogin() = default;

void TF_ExpedicaoLogin::FormShow(QObject*) {
    Usuario->setText(velmo::RetornaUsuario());
    SetActiveControl(Senha);
    Conectou = false;
}

void TF_ExpedicaoLogin::FormClose(QObject*, CloseAction&) { Database_Login->close(); }

void TF_ExpedicaoLogin::UsuarioExit(QObject*) { Usuario->setText(Usuario->text().toUpper()); }

void TF_ExpedicaoLogin::SenhaExit(QObject*) {
    if (!Senha->text().isEmpty()) B_OK->Click();
}

void TF_ExpedicaoLogin::B_OKClick(QObject*) {
    if (velmo::ConectaUsuarioTeste(*Database_Login, Usuario->text(), Senha->text())) {
        Conectou = true;
        Current_User = velmo::RetornaUsuario();
        Codigo_User = velmo::RetornaCodigoUsuario();
        SetModalResult(mrOk);
        if (!Modal()) Close();
        return;
    }
    Conectou = false;
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), MsgDlgType::mtError, mbOK);
    Current_User.clear();
    velmo::FocaControle(Senha);
}

void TF_ExpedicaoLogin::B_CancelaClick(QObject*) {
    Conectou = false;
    SetModalResult(mrCancel);
    if (!Modal()) Close();
}

}  // namespace billing
