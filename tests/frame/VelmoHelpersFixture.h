#pragma once
// The shared connection "Data_Base" on a session of the test database, as the host hands it
// over, for the tests of the helper routines.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QString>

#include <memory>
#include <vector>

#include "fixtures/TestDb.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"

class VelmoHelpersDb : public ::testing::Test {
protected:
    void SetUp() override {
        conn = testdb::connect();
        db = std::make_unique<platform::db::Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
    }
    void TearDown() override {
        if (db->inTransaction()) db->rollback();
        db.reset();
        PQfinish(conn);
    }
    // Runs on the shared connection.
    void sql(const QString& text) { db->exec(text); }
    QString one(const QString& text) { return db->scalar(text).toString(); }
    // The last statement our layer sent.
    QString lastStatement() { return db->log().statements().empty() ? QString() : db->log().statements().back(); }

    PGconn* conn = nullptr;
    std::unique_ptr<platform::db::Database> db;
};

// Records the message boxes of the helpers and answers them (Yes to questions unless told).
struct VelmoMensagens {
    struct Mensagem {
        velmo::TipoMensagem tipo;
        QString titulo;
        QString texto;
    };
    VelmoMensagens() : saved(velmo::ServicoMensagem()) {
        velmo::ServicoMensagem() = [this](velmo::TipoMensagem t, const QString& titulo, const QString& texto) {
            vistas.push_back({t, titulo, texto});
            return t == velmo::TipoMensagem::Pergunta ? resposta : int(velmo::RespostaOk);
        };
    }
    ~VelmoMensagens() { velmo::ServicoMensagem() = saved; }
    QStringList textos() const {
        QStringList l;
        for (const Mensagem& m : vistas) l << m.texto;
        return l;
    }
    std::vector<Mensagem> vistas;
    int resposta = velmo::RespostaSim;
    velmo::CaixaMensagem saved;
};
