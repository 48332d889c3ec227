#include "frame/U_Login_Confirmacao.h"

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"

namespace velmo {

using namespace platform::ui;
using platform::db::Database;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Login_Confirmacao> F_Login_Confirmacao;

TF_Login_Confirmacao::TF_Login_Confirmacao(Form* owner) : TF_Global_Form(owner, 5) {
    setObjectName(QStringLiteral("F_Login_Confirmacao"));
    setWindowTitle(QStringLiteral("Login"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(330, 190);
    KeyPreview = true;
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirmar"));
    B_Cancela = ToolBar1->AddButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QStringLiteral("Cancelar"));
    Image1 = new Label(Panel_Client, QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(32, 32));
    Image1->setGeometry(10, 12, 36, 36);
    Label1 = new Label(Panel_Client, QStringLiteral("Label1"), QStringLiteral("Digite o nome do usuário e a senha"));
    Label1->setGeometry(56, 12, 260, 16);
    Label2 = new Label(Panel_Client, QStringLiteral("Label2"), QStringLiteral("Usuário"));
    Label2->setGeometry(56, 44, 60, 16);
    Usuario = new Edit(Panel_Client, QStringLiteral("Usuario"));
    Usuario->SetCharCase(CharCase::Upper);
    Usuario->setGeometry(120, 40, 190, 22);
    Label3 = new Label(Panel_Client, QStringLiteral("Label3"), QStringLiteral("Senha"));
    Label3->setGeometry(56, 76, 60, 16);
    Senha = new Edit(Panel_Client, QStringLiteral("Senha"));
    Senha->SetCharCase(CharCase::Lower);
    Senha->SetPasswordChar(u'*');
    Senha->setGeometry(120, 72, 190, 22);
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Ok1 = PopupMenu1->AddItem(QStringLiteral("Ok1"), QStringLiteral("Ok"), QKeySequence(Qt::Key_Return));
    Cancel1 = PopupMenu1->AddItem(QStringLiteral("Cancel1"), QStringLiteral("Cancel"), QKeySequence(Qt::Key_Escape));
    Query1 = new platform::db::Query(this);
    Query1->SetSql(QString::fromUtf8(Login_Query1_SQL));
    Database_Login = std::make_unique<Database>(QStringLiteral("Database_Senha"));

    OnActivate = [this](QObject* s) { FormActivate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    Usuario->OnExit = [this](QObject* s) { UsuarioExit(s); };
    Usuario->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { UsuarioKeyDown(s, k, m); };
    Senha->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { SenhaKeyDown(s, k, m); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    Cancel1->OnClick = [this](QObject* s) { BitBtn2Click(s); };
}

TF_Login_Confirmacao::~TF_Login_Confirmacao() = default;

void TF_Login_Confirmacao::FormActivate(QObject*) { Usuario->setText(RetornaUsuario()); }

void TF_Login_Confirmacao::FormShow(QObject*) {
    Query1->Close();
    Query1->Open();
    SetActiveControl(Senha);
}

void TF_Login_Confirmacao::FormClose(QObject*, CloseAction&) {
    Database_Login->close();
    Senha->clear();
}

void TF_Login_Confirmacao::FormKeyPress(QObject*, QChar&) {}

void TF_Login_Confirmacao::UsuarioExit(QObject*) { Usuario->setText(Usuario->text().toUpper()); }

void TF_Login_Confirmacao::UsuarioKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) {
        key = 0;
        B_Cancela->Click();
    }
}

void TF_Login_Confirmacao::SenhaKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) {
        key = 0;
        B_Cancela->Click();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        B_OK->Click();
    }
}

bool ConectaUsuarioTeste(Database& teste, const QString& usuario, const QString& senha) {
    try {
        teste.close();
        Database& shared = Database::byName(QStringLiteral("Data_Base"));
        QStringList params = shared.params;
        auto set = [&params](const QString& name, const QString& value) {
            for (int i = int(params.size()) - 1; i >= 0; --i)
                if (params[i].section(u'=', 0, 0).trimmed().compare(name, Qt::CaseInsensitive) == 0) params.removeAt(i);
            params << name + u'=' + value;
        };
        params.removeIf([](const QString& l) { return l.section(u'=', 0, 0).trimmed().compare(QStringLiteral("CONNINFO"), Qt::CaseInsensitive) == 0; });
        set(QStringLiteral("SERVER NAME"), shared.param(QStringLiteral("SERVER NAME")));
        // PostgreSQL folds unquoted role names to lower case, as the product's database matched
        // user names without regard to case.
        set(QStringLiteral("USER NAME"), usuario.toLower());
        set(QStringLiteral("PASSWORD"), senha);
        teste.params = params;
        teste.open();
    } catch (const std::exception&) {
        // Any failure ends in the same message of the caller; the database's text is not shown.
    }
    return teste.connected();
}

void TF_Login_Confirmacao::B_OKClick(QObject*) {
    bool consultou = false;
    try {
        Query1->Close();
        Query1->Open();
        consultou = true;
    } catch (const std::exception&) {
        // Ends in the same message below.
    }
    if (consultou) ConectaUsuarioTeste(*Database_Login, Usuario->text(), Senha->text());
    // The password served the test connection only: it is not kept in the dialog.
    Senha->clear();
    if (Database_Login->connected()) {
        current_user = Usuario->text();
        conectou = true;
        SetModalResult(mrOk);
        if (!Modal()) Close();
        return;
    }
    conectou = false;
    MessageDlg(QStringLiteral("Senha e usuário não combinam !"), MsgDlgType::mtError, mbOK);
    FocaControle(Senha);
}

void TF_Login_Confirmacao::B_CancelaClick(QObject*) {
    conectou = false;
    Senha->clear();
    SetModalResult(mrCancel);
    if (!Modal()) Close();
}

void TF_Login_Confirmacao::BitBtn2Click(QObject* s) { B_CancelaClick(s); }

bool TF_Login_Confirmacao::permiteClienteDevRomaneio() {
    Sql consulta(QString::fromUtf8(PermiteClienteDevRomaneio_SQL));
    auto& q = consulta.Bind("USUARIO", F_Login_Confirmacao ? F_Login_Confirmacao->Usuario->text() : Usuario->text()).Open();
    if (q.IsEmpty()) return false;
    return q.Fields(0).AsString() == QLatin1String("1");
}

}  // namespace velmo
