// Every registered SQL text of the modules prepares against the migrated schema, in each of its
// forms, and a text that does not is named.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <set>

#include "billing/U_Faturamento_SQL.h"
#include "fixtures/TestDb.h"
#include "platform/db/Database.h"
#include "platform/db/SqlCatalog.h"

using namespace platform::db;

namespace {

// The check runs inside a transaction rolled back at the end, so it leaves nothing behind.
class SqlCatalogo : public ::testing::Test {
protected:
    void SetUp() override {
        conn = testdb::connect();
        db = std::make_unique<Database>(QStringLiteral("SqlCatalogo"));
        db->setHandle(conn);
        db->startTransaction();
    }
    void TearDown() override {
        db->rollback();
        // The statements the session keeps prepared for its own reuse are not the check's.
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE name NOT LIKE 'velmo\\_p%'")).toString(), "0");
        db.reset();
        PQfinish(conn);
    }
    std::set<std::string> falhas() {
        std::set<std::string> nomes;
        for (const SqlCheckFailure& f : checkSqlCatalog(*db)) nomes.insert(f.name.toStdString());
        return nomes;
    }

    PGconn* conn = nullptr;
    std::unique_ptr<Database> db;
};

}  // namespace

TEST(SqlCatalogoNomes, EachModuleRegistersItsTextsByName) {
    for (const char* nome : {"Faturamento.Q_Romaneio_SQL", "Faturamento.Q_ConsultaNFe_SQL",
                             "Faturamento_Faturar.kFaturar_FaturamentoMestre",
                             "Faturamento_Faturar.kFaturar_LinhaDigitavel", "VELMO.ValidaPesagem_SQL",
                             "VELMO.UPD_Banco_Modify_SQL", "Faturamento.Q_RomaneiosNaoFaturados_SQL",
                             "Faturamento.Q_DocumentosInconsistentes_SQL", "DigitacaoPedido.Q_ClienteInadimplente_SQL",
                             "VELMO.TransportadoraDescricao_SQL"}) {
        SCOPED_TRACE(nome);
        EXPECT_TRUE(SqlCatalog::contains(QString::fromUtf8(nome)));
    }
    EXPECT_EQ(SqlCatalog::text(QStringLiteral("faturamento.q_romaneio_sql")), QString::fromUtf8(billing::Q_Romaneio_SQL));
    EXPECT_THROW(SqlCatalog::text(QStringLiteral("Faturamento.NAO_EXISTE")), DbError);
}

TEST(SqlCatalogoNomes, TextWithBlocksIsCheckedWithAllOnAndAllOff) {
    const QString texto = QStringLiteral("SELECT 1 WHERE 1 = 1 /*A(I)*/ AND :X = 1 /*A(F)*/ /*B(R) AND ::Y = 2 B(R)*/");
    EXPECT_EQ(sqlBlockNames(texto), (QStringList{"A", "B"}));
    const std::vector<SqlForm> formas = sqlForms(texto);
    ASSERT_EQ(formas.size(), 2u);
    EXPECT_EQ(formas[0].label, "blocos ligados");
    EXPECT_EQ(formas[0].sql, "SELECT 1 WHERE 1 = 1 /*A(I)*/ AND :X = 1 /*A(F)*/ /*B(I)*/ AND :Y = 2 /*B(F)*/");
    EXPECT_EQ(formas[1].label, "blocos desligados");
    EXPECT_EQ(formas[1].sql, "SELECT 1 WHERE 1 = 1 /*A(R) AND ::X = 1 A(R)*/ /*B(R) AND ::Y = 2 B(R)*/");
    EXPECT_EQ(sqlForms(QStringLiteral("SELECT 1")).size(), 1u);
}

TEST_F(SqlCatalogo, EveryRegisteredTextPreparesAgainstTheSchema) {
    ASSERT_GE(SqlCatalog::entries().size(), 60u);
    for (const SqlCheckFailure& f : checkSqlCatalog(*db)) ADD_FAILURE() << f.name.toStdString() << ": " << f.message.toStdString();
    // The check undid only its own failures: the transaction goes on.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT 1")).toString(), "1");
}

TEST_F(SqlCatalogo, BrokenTextIsReportedByName) {
    struct Caso {
        const char* nome;
        const char* texto;
        std::set<std::string> falhas;
    } casos[] = {
        {"Teste.SQL_COLUNA_ERRADA",
         "SELECT E.RAZAO_SOCIALL FROM VELMO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)",
         {"Teste.SQL_COLUNA_ERRADA"}},
        {"Teste.SQL_BLOCO_ERRADO",
         "SELECT E.RAZAO_SOCIAL FROM VELMO_FIS.EMPRESA E WHERE 1 = 1 "
         "/*CRITERIO(I)*/ AND E.CODIGO_EMPRESAA = CAST(:EMPRESA AS numeric) /*CRITERIO(F)*/",
         {"Teste.SQL_BLOCO_ERRADO [blocos ligados]"}},
        {"Teste.SQL_TIPO_PELO_PARAMETRO", "SELECT 1 FROM VELMO_FIS.EMPRESA E WHERE :EMPRESA IS NULL", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SqlCatalogRegistration registro(c.nome, c.texto);
        EXPECT_EQ(falhas(), c.falhas);
    }
    const std::vector<SqlCheckFailure> f = [&] {
        SqlCatalogRegistration registro(casos[0].nome, casos[0].texto);
        return checkSqlCatalog(*db);
    }();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NE(f[0].message.indexOf(QStringLiteral("razao_sociall")), -1) << f[0].message.toStdString();
    EXPECT_FALSE(SqlCatalog::contains(QString::fromUtf8(casos[0].nome)));
}

TEST_F(SqlCatalogo, NameRegisteredTwiceIsReportedAndKeepsItsFirstText) {
    {
        SqlCatalogRegistration outro("faturamento.Q_ROMANEIO_SQL", "SELECT 1");
        EXPECT_EQ(falhas(), (std::set<std::string>{"faturamento.Q_ROMANEIO_SQL"}));
        EXPECT_EQ(SqlCatalog::text(QStringLiteral("Faturamento.Q_Romaneio_SQL")), QString::fromUtf8(billing::Q_Romaneio_SQL));
    }
    EXPECT_EQ(falhas(), std::set<std::string>{});
    EXPECT_EQ(SqlCatalog::text(QStringLiteral("Faturamento.Q_Romaneio_SQL")), QString::fromUtf8(billing::Q_Romaneio_SQL));
}
