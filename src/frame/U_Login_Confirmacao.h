#pragma once
// The supervisor's login confirmation: a test connection with the typed user and
// password.
#include <memory>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"

namespace velmo {

// The tool bar with B_OK and
// B_Cancela, built here on the generation-5 tool bar.
class TF_Login_Confirmacao : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Login_Confirmacao(Form* owner = nullptr);
    ~TF_Login_Confirmacao() override;
    platform::ui::SpeedButton* B_OK;
    platform::ui::SpeedButton* B_Cancela;
    platform::ui::Label *Image1, *Label1, *Label2, *Label3;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *Ok1, *Cancel1;
    platform::ui::Edit* Usuario;
    platform::ui::Edit* Senha;
    platform::db::Query* Query1;
    std::unique_ptr<platform::db::Database> Database_Login;
    bool conectou = false;
    QString current_user;
    int codigo_user = 0;

    bool permiteClienteDevRomaneio();
    void FormActivate(QObject* sender);
    void FormShow(QObject* sender);
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    void FormKeyPress(QObject* sender, QChar& key);
    void UsuarioExit(QObject* sender);
    void UsuarioKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void SenhaKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);
    void BitBtn2Click(QObject* sender);
};

extern platform::ui::GlobalForm<TF_Login_Confirmacao> F_Login_Confirmacao;

// Connects `teste` with the shared connection's parameters as this user with this password:
// whether it connected. Why not is not told; the confirmation dialogs all say the same.
bool ConectaUsuarioTeste(platform::db::Database& teste, const QString& usuario, const QString& senha);

}  // namespace velmo
