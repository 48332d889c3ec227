#pragma once
// What the billing tests share: the library taken over on the binary's database with a scripted
// dialog service, and the load search set up for a period.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <string>

#include <unistd.h>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_SQL.h"
#include "fixtures/Demo.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Dialogs.h"

namespace billingtest {

// The server's day, as the screens take it.
inline QDate diaDoServidor(platform::db::Database& db) {
    return db.scalar("SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0))").toDateTime().date();
}

// The library started on a fresh connection, the billing screen registered, and everything the
// test writes inside one transaction that TearDown rolls back (settings made with SET go with it).
// With the demo data (the default) company 1 is the current one.
class BibliotecaFaturamento : public testdb::TesteBanco {
protected:
    void SetUp() override { inicia(true); }
    void TearDown() override {
        platform::ui::DialogService::Instance().SetScript(nullptr);
        if (billing::F_Faturamento) billing::F_Faturamento->Free();
        rtl::ResetNow();
        desfaz();
        velmo::LibExit();
        desconecta();
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
    }
    void inicia(bool demo) {
        // The demo rows are the process's demo database's (testdb::useDemo), not applied per test.
        if (demo) testdb::useDemo();
        conecta();
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        velmo::RegistraFaturamento(&billing::CriaFaturamento);
        iniciaTransacao();
        if (demo) db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", demo::Empresa}});
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        platform::ui::DialogService::Instance().SetScript(&script);
    }
    platform::db::Database& db() { return *velmo::DataModule_Library->Database1; }
    QDate hojeNoServidor() { return diaDoServidor(db()); }

    platform::ui::DialogScript script;
};

// The library started on a database of the test's own, a clone of the demo data dropped when the
// test ends, for tests whose work commits. The library's session signs in as the login role, as
// scripts/run does; what only the administrator may (functions, triggers, schemas of a test) goes
// through `adminSql` or `admin`, a superuser session on the same clone. Company 1 is the current one.
class BibliotecaClonada : public testdb::TesteBanco {
protected:
    BibliotecaClonada() : TesteBanco(false) { reusaSessao_ = true; }
    void SetUp() override { iniciaClone("t_faturar_"); }
    void TearDown() override {
        platform::ui::DialogService::Instance().SetScript(nullptr);
        if (billing::F_Faturamento) billing::F_Faturamento->Free();
        soltaClone();
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
    }
    // The library stopped and the clone let go of (a case that starts over calls iniciaClone next).
    void soltaClone() {
        velmo::LibExit();
        desconecta();
        testdb::guardaSessao(conninfoAdmin, admin);
        admin = nullptr;
        testdb::dropClone(nome);
    }
    void iniciaClone(const std::string& prefixo) {
        // The same name for each test of the fixture: the clone is put back in place, and the
        // sessions kept on it serve the next test.
        nome = prefixo + std::to_string(getpid());
        conninfoAdmin = testdb::createClone(nome, true);
        admin = testdb::sessaoGuardada(conninfoAdmin);
        if (!admin) admin = PQconnectdb(conninfoAdmin.c_str());
        ASSERT_EQ(PQstatus(admin), CONNECTION_OK) << PQerrorMessage(admin);
        std::string sessao = testdb::conninfo();
        sessao.replace(sessao.find("dbname="), std::string::npos, "dbname=" + nome);
        conecta(sessao);
        sessaoClone = sessao;
        velmo::InicializaBiblioteca();
        velmo::DBSync(conn);
        velmo::RegistraFaturamento(&billing::CriaFaturamento);
        db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", demo::Empresa}});
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
        platform::ui::DialogService::Instance().SetScript(&script);
    }
    // One or more statements as the superuser on the clone, committed on their own; a failure
    // fails the test.
    void adminSql(const std::string& sql) {
        PGresult* r = PQexec(admin, sql.c_str());
        auto st = PQresultStatus(r);
        std::string m = PQresultErrorMessage(r);
        PQclear(r);
        ASSERT_TRUE(st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) << sql << ": " << m;
    }
    platform::db::Database& db() { return *velmo::DataModule_Library->Database1; }
    QDate hojeNoServidor() { return diaDoServidor(db()); }

    std::string nome;
    std::string sessaoClone;  // the clone's conninfo as the login role, for a second station
    PGconn* admin = nullptr;
    std::string conninfoAdmin;
    platform::ui::DialogScript script;
};

// The load search for whole days from `de` to `ate`, of one company (0: all), with the state
// boxes pending, ready, billed and authorised; the caller opens it.
inline void preparaBuscaRomaneios(platform::db::Query& q, QDate de, QDate ate, int empresa,
                                  std::array<int, 4> estados = {1, 1, 1, 1}) {
    q.SetSql(QString::fromUtf8(billing::Q_Romaneio_SQL));
    q.ParamByName("DATA_INICIAL").setAsDateTime(QDateTime(de, QTime(0, 0, 0)));
    q.ParamByName("DATA_FINAL").setAsDateTime(QDateTime(ate, QTime(23, 59, 59)));
    q.ParamByName("CODIGO_EMPRESA").setAsInteger(empresa);
    q.ParamByName("PENDENTES").setAsInteger(estados[0]);
    q.ParamByName("APTOS").setAsInteger(estados[1]);
    q.ParamByName("FATURADOS").setAsInteger(estados[2]);
    q.ParamByName("AURORIZADOS").setAsInteger(estados[3]);
}

}  // namespace billingtest
