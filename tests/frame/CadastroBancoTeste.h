#pragma once
// What the bank register's tests share: the library taken over once per binary on a connection
// of its own, with the session rows of company 1, and a scripted dialog service. The screens
// commit what they save, so there is no test transaction: each test cleans up its own rows.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "fixtures/Parametros.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_Banco.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace cadastro_banco {

class BibliotecaCadastro : public testdb::TesteBanco {
protected:
    BibliotecaCadastro() : TesteBanco(false) {}
    void iniciaBiblioteca() {
        if (!velmo::DataModule_Library || !velmo::DataModule_Library->Database1->connected()) {
            PGconn* conexao = testdb::connect();
            velmo::InicializaBiblioteca();
            PQclear(PQexec(conexao, parametros::sessao({{"*BDE*LANGUAGE", "1", 1}, {"*BDE*DEFAULT COMPANY", "1", 2}}).sql.c_str()));
            velmo::DBSync(conexao);
        }
        usaConexao(db().handle());
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    // The bank list a test opened is released, and the test's rows cleaned up.
    void TearDown() override {
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        if (lista) lista->Free();
        lista = nullptr;
        limpaDados();
        TesteBanco::TearDown();
    }
    virtual void limpaDados() = 0;
    static platform::db::Database& db() { return platform::db::Database::byName("Data_Base"); }
    platform::ui::DialogScript script;
    velmo::TF_Banco* lista = nullptr;
};

}  // namespace cadastro_banco
