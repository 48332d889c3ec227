#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "fixtures/TestDb.h"
#include "host/HostCore.h"

namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

int count(PGconn* c, const char* sql) {
    PGresult* r = PQexec(c, sql);
    int n = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

}  // namespace

TEST(Host, DBSyncTakesTheSessionAndLibExitFreesTheSingletons) {
    PGconn* conn = testdb::connect();
    host::writeSession(conn, 3, 7);
    EXPECT_EQ(count(conn, "select count(*) from velmo.velmo_session where name like '*BDE*%'"), 4);
    // No row keeps the password.
    EXPECT_EQ(count(conn, "select count(*) from velmo.velmo_session where c_value like '%password%'"), 0);

    host::Library lib(VELMO_LIBRARY_PATH);
    lib.DBSync(conn);
    ASSERT_NE(topLevel("F_Erro"), nullptr);
    EXPECT_EQ(count(conn, "select count(*) from velmo.velmo_session where name like '*BDE*%'"), 0);
    // The host's company stays: attaching the handle runs no connect handler.
    EXPECT_EQ(count(conn, "select CAST(velmo.pkg_velmo__get_empresa() AS int)"), 7);

    // Language 3: the base screens read English.
    QWidget* report = topLevel("F_PesquisaGlobal5Report");
    ASSERT_NE(report, nullptr);
    auto* sair = report->findChild<QObject*>("B_Sair");
    ASSERT_NE(sair, nullptr);
    EXPECT_EQ(sair->property("text").toString(), QStringLiteral("&Exit"));
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Search "));
    EXPECT_NE(qApp->findChild<QObject*>("DataModule_Library"), nullptr);

    lib.LibExit();
    EXPECT_EQ(topLevel("F_PesquisaGlobal"), nullptr);
    EXPECT_EQ(topLevel("F_PesquisaGlobal2"), nullptr);
    EXPECT_EQ(topLevel("F_PesquisaGlobal5"), nullptr);
    EXPECT_EQ(topLevel("F_Erro"), nullptr);
    EXPECT_EQ(qApp->findChild<QObject*>("DataModule_Library"), nullptr);
    EXPECT_NE(topLevel("F_PesquisaGlobal5Report"), nullptr);

    // A new start after LibExit creates no second report search dialog.
    lib.DBSync(conn);
    int relatorios = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) relatorios += w->objectName() == "F_PesquisaGlobal5Report";
    EXPECT_EQ(relatorios, 1);
    lib.LibExit();
    PQfinish(conn);
}

TEST(Host, SessionRowsCarryTheConnectionWithoutPassword) {
    PGconn* conn = testdb::connect();
    auto rows = host::sessionRows(conn, 1, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].name, "SERVER NAME");
    EXPECT_NE(rows[0].value.find("dbname="), std::string::npos);
    EXPECT_EQ(rows[0].value.find("password"), std::string::npos);
    EXPECT_EQ(rows[2].name, "LANGUAGE");
    PQfinish(conn);
}
