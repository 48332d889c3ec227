#pragma once
// The shared connection "Data_Base" on a session of the test database, as the host hands it
// over, for the tests of the helper routines.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QString>

#include <memory>
#include <vector>

#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

class VelmoHelpersDb : public testdb::TesteBanco {
protected:
    // Fixtures of helpers that commit, or that the test puts in a transaction itself, pass false.
    explicit VelmoHelpersDb(bool transacao = true) : TesteBanco(transacao) {}
    void SetUp() override {
        conn = connecta();
        iniciaTransacao();
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
    }
    void TearDown() override {
        desfaz();
        db.reset();
        desconecta();
    }
    // The session of the library's helpers: the login role's, as the library runs.
    virtual PGconn* connecta() { return testdb::connect(); }
    // Runs on the shared connection.
    void sql(const QString& text) { db->exec(text); }
    QString one(const QString& text) { return db->scalar(text).toString(); }
    // The last statement our layer sent.
    QString lastStatement() { return db->log().statements().empty() ? QString() : db->log().statements().back(); }

    std::unique_ptr<platform::db::Database> db;
};

// The dialogs the helpers show, answered in order; an unexpected one fails the test.
struct VelmoMensagens {
    VelmoMensagens() : guard(script) {
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    ~VelmoMensagens() {
        if (!script.Done()) ADD_FAILURE() << "dialog expected but not shown: " << script.steps.front().textContains.toStdString();
    }
    VelmoMensagens& espera(const char* kind, const QString& texto, const QVariant& resposta = QVariant(1)) {
        script.Expect(QString::fromLatin1(kind), texto, resposta);
        return *this;
    }
    const std::vector<platform::ui::DialogRecord>& vistas() const { return script.shown; }
    platform::ui::DialogScript script;
    platform::ui::ScopedDialogScript guard;
};
