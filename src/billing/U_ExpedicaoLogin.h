#pragma once
// The login confirmation of a load released with unchecked customers: a test connection with the
// typed user and password.
#include <memory>

#include "frame/U_FiltroGlobal.h"
#include "platform/db/Database.h"

namespace billing {

class TF_ExpedicaoLogin : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_ExpedicaoLogin(platform::ui::Form* owner = nullptr);
    ~TF_ExpedicaoLogin() override;
    platform::ui::Label* Label1;
    platform::ui::Edit* Usuario;
    platform::ui::Edit* Senha;
    std::unique_ptr<platform::db::Database> Database_Login;
    bool Conectou = false;
    QString Current_User;   // the session's user, not the one typed
    long long Codigo_User = 0;

    void FormShow(QObject* sender);
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
    void UsuarioExit(QObject* sender);
    void SenhaExit(QObject* sender);
    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;
};

}  // namespace billing
