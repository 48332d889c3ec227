/*
 * Runs the lookup helpers of namespace velmo against a test database, over the shared connection
 * that the fixture opens. The database tests start from three companies inserted by the fixture,
 * call a helper, and compare its result, its exception or the statement kept in the connection's
 * log. The inserts belong to the fixture's transaction, so the tests can reuse the same company
 * codes. Several tests provoke a server error and then go on in that same transaction, which also
 * checks that a failed helper leaves it usable. The month names need no database and run without
 * the fixture.
 */
#include <QBuffer>
#include <QImage>

#include "frame/U_VELMO.h"
#include "fixtures/Parametros.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"
#include "VelmoHelpersFixture.h"

using namespace velmo;
using platform::db::DbError;
using platform::db::FieldType;

// The three rows differ on purpose: company 1 has mixed case and an accent, company 2 has quotes
// in its name and a Null activity, and company 1234 has its own code as its name, so a numeric key
// can be compared with a text column.
class VelmoLookup : public VelmoHelpersDb {
protected:
    // The base must run first, because it creates the connection that sql() uses.
    void SetUp() override {
        VelmoHelpersDb::SetUp();
        sql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES "
            "(1, 'Frigorífico Um Ltda', 'FRIG'), (2, 'O''Brien''; DROP TABLE velmo.dual; --', NULL), "
            "(1234, '1234', 'SOAP')");
    }
};

TEST_F(VelmoLookup, ConfigColumnNullWithoutRowAndTheServersErrorForAnUnknownColumn) {
    // Zero, not Null, is stored here, so a column holding 0 can be told apart from the invalid
    // QVariant that a missing row gives at the end.
    sql(parametros::sistema("ativa_log_auditoria", 0));
    EXPECT_EQ(RetornaConfig("ATIVA_LOG_AUDITORIA").toInt(), 0);
    EXPECT_TRUE(RetornaConfig("ativa_log_auditoria").isValid());
    try {
        RetornaConfig("coluna_que_nao_existe");
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QString("column \"coluna_que_nao_existe\" does not exist"));
    }
    EXPECT_THROW(RetornaConfig("1 FROM velmo.dual; --"), DbError);
    // PostgreSQL rejects further statements in an aborted transaction, so this delete also depends
    // on the errors above having been undone.
    sql("DELETE FROM velmo.config_velmo");
    EXPECT_FALSE(RetornaConfig("ativa_log_auditoria").isValid());
}

TEST_F(VelmoLookup, ValorCampoBindsTheKeyAsTextAndAddsTheConditionAsASecondLine) {
    EXPECT_EQ(RetornaValorCampo("velmo_fis.empresa", "razao_social", "codigo_empresa", "", 1).toString(),
              QString("Frigorífico Um Ltda"));
    // A line break enters the statement only together with a condition, so an empty condition must
    // leave a single line.
    EXPECT_FALSE(lastStatement().contains('\n')) << lastStatement().toStdString();

    // The number 1234 reaches the server as the text "1234": it matches a text column.
    EXPECT_EQ(RetornaValorCampo("velmo_fis.empresa", "ramo_atividade", "razao_social", "", 1234).toString(), QString("SOAP"));
    // A double without a fraction must become "1234" too; a text such as "1234.0" would not equal
    // the stored name.
    EXPECT_EQ(RetornaValorCampo("velmo_fis.empresa", "ramo_atividade", "razao_social", "", 1234.0).toString(), QString("SOAP"));

    EXPECT_EQ(RetornaValorCampo("velmo_fis.empresa", "razao_social", "codigo_empresa", "ramo_atividade = 'FRIG'", 1).toString(),
              QString("Frigorífico Um Ltda"));
    // The parentheses keep a condition that contains OR tied to the key; without them its second
    // half would match rows of other keys.
    EXPECT_TRUE(lastStatement().contains("\nAND (ramo_atividade = 'FRIG')")) << lastStatement().toStdString();
    // Company 1 exists but its activity is FRIG, so key and condition must both hold for a value
    // to come back.
    EXPECT_FALSE(RetornaValorCampo("velmo_fis.empresa", "razao_social", "codigo_empresa", "ramo_atividade = 'SOAP'", 1).isValid());

    // Values of the condition go as parameters.
    EXPECT_EQ(RetornaValorCampo("velmo_fis.empresa", "codigo_empresa", "ramo_atividade", "razao_social like :nome", "FRIG",
                                {{"nome", "Frig%"}}).toInt(), 1);
    EXPECT_FALSE(RetornaValorCampo("velmo_fis.empresa", "razao_social", "codigo_empresa", "", 99).isValid());
}

TEST_F(VelmoLookup, ValorCampoFindsAValueWithQuotesWithoutRunningIt) {
    const QString evil = "O'Brien'; DROP TABLE velmo.dual; --";
    // The search text equals the name of company 2, so the answer 2 shows that it was compared
    // whole, as data.
    EXPECT_EQ(RetornaValorCampo("velmo_fis.empresa", "codigo_empresa", "razao_social", "", evil).toInt(), 2);
    EXPECT_EQ(one("SELECT count(*) FROM velmo.dual"), QString("1"));
}

TEST_F(VelmoLookup, ValorCampoTakesTheCallersExpressionsAndRefusesOtherText) {
    // Key 99 has no company, so COUNT gives 0 and the Null of SUM becomes 0. Company 2 has a row
    // with a Null activity, so nvl falls back to X. For company 1234 the arithmetic gives 1234 * 2
    // + 1 = 2469.
    struct Case {
        const char* coluna;
        int chave;
        const char* valor;
    } ok[] = {
        {"count(*)", 1234, "1"},
        {"COUNT(1) QTDE", 99, "0"},
        {"nvl(max(ramo_atividade), 'X')", 1234, "SOAP"},
        {"nvl(max(ramo_atividade), 'X')", 2, "X"},
        {"NVL(SUM(codigo_empresa), 0)", 99, "0"},
        {"sum(codigo_empresa * 2) + 1", 1234, "2469"},
        {"count(distinct ramo_atividade)", 1, "1"},
        {"upper(razao_social) AS nome", 1, "FRIGORÍFICO UM LTDA"},
    };
    for (const Case& c : ok)
        EXPECT_EQ(RetornaValorCampo("velmo_fis.empresa", c.coluna, "codigo_empresa", "", c.chave).toString(), QString(c.valor))
            << c.coluna;
    const char* refused[] = {
        "razao_social FROM velmo.dual --",
        "pg_sleep(1)",
        "(SELECT 1)",
        "razao_social; DELETE FROM velmo.dual",
        "current_setting('x')",
        "max(x) y z",
    };
    for (const char* c : refused) {
        try {
            RetornaValorCampo("velmo_fis.empresa", c, "codigo_empresa", "", 1);
            // ADD_FAILURE lets the loop go on to the remaining expressions, where FAIL would leave
            // the test at the first one.
            ADD_FAILURE() << "accepted: " << c;
        } catch (const DbError& e) {
            // The Portuguese prefix shows that the helper itself refused the text: pg_sleep(1),
            // for one, is an expression the server would accept.
            EXPECT_TRUE(e.message().startsWith("Expressão de coluna não permitida")) << c;
        }
    }
    // The table and the key column are checked as well, not just the selected expression.
    EXPECT_THROW(RetornaValorCampo("velmo_fis.empresa e, velmo.dual", "razao_social", "codigo_empresa", "", 1), DbError);
    EXPECT_THROW(RetornaValorCampo("velmo_fis.empresa", "razao_social", "1=1 OR codigo_empresa", "", 1), DbError);
}

TEST_F(VelmoLookup, RegistroGivesTypedParametersWithTextValues) {
    auto p = RetornaRegistro("velmo_fis.empresa", "codigo_empresa, razao_social, ramo_atividade", "codigo_empresa", "", 2);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->count(), 3);
    // Names come back in upper case, while byName further down finds the field by its lower-case
    // name.
    EXPECT_EQ((*p)[0].name(), QString("CODIGO_EMPRESA"));
    EXPECT_EQ((*p)[0].value(), QVariant(QString("2")));
    EXPECT_EQ((*p)[1].dataType(), FieldType::String);
    EXPECT_EQ((*p)[1].value().toString(), QString("O'Brien'; DROP TABLE velmo.dual; --"));
    // A Null column is an empty text, not Null.
    EXPECT_EQ((*p)[2].value().typeId(), QMetaType::QString);
    EXPECT_TRUE((*p)[2].value().toString().isEmpty());
    EXPECT_EQ(RetornaRegistro("velmo_fis.empresa", "*", "codigo_empresa", "", 1)->byName("ramo_atividade").value(), QVariant(QString("FRIG")));
    // No row gives a null pointer, so callers must test the result before reading it.
    EXPECT_EQ(RetornaRegistro("velmo_fis.empresa", "razao_social", "codigo_empresa", "", 77), nullptr);
}

TEST_F(VelmoLookup, SessionUserCompanyAndDatabase) {
    EXPECT_EQ(RetornaUsuario(), QString::fromUtf8(PQuser(conn)).toUpper());
    EXPECT_EQ(QString::number(RetornaCodigoUsuario()), one("SELECT CAST(oid AS text) FROM pg_roles WHERE rolname = session_user"));
    EXPECT_EQ(RetornaNomeBanco(), QString::fromUtf8(PQdb(conn)).toUpper());
    sql("CALL velmo.pkg_velmo__set_empresa(1)");
    EXPECT_EQ(RetornaEmpresa(), QVariant(1LL));
    // The stored name is in mixed case; the helper returns it in upper case, accent included.
    EXPECT_EQ(RetornaNomeEmpresa(1), QString("FRIGORÍFICO UM LTDA"));
    EXPECT_EQ(RetornaNomeEmpresa(55), QString());
    EXPECT_EQ(RetornaRamoAtividade(1), QString("FRIG"));
    EXPECT_EQ(RetornaRamoAtividade(55), QString());
    const QDateTime t = RetornaDataServidor();
    // The offset moves the database's clock, so the second reading must lie 3 * 3600 = 10800
    // seconds after the first, give or take 5 seconds for the run itself.
    sql("SET velmo.sysdate_offset = '3 hours'");
    EXPECT_NEAR(t.secsTo(RetornaDataServidor()), 3 * 3600, 5);
}

TEST_F(VelmoLookup, NomeEmpresaOfZeroOrLessIsAllCompaniesWithoutAQuery) {
    const long long before = db->log().count();
    EXPECT_EQ(RetornaNomeEmpresa(0), QString("<Todas>"));
    EXPECT_EQ(RetornaNomeEmpresa(-1), QString("<Todas>"));
    // An unchanged statement count shows that the fixed text was answered without reaching the
    // server.
    EXPECT_EQ(db->log().count(), before);
}

TEST_F(VelmoLookup, LogotipoOfTheCurrentCompanyOrNone) {
    sql("CALL velmo.pkg_velmo__set_empresa(1)");
    EXPECT_TRUE(RetornaLogotipo().isNull());
    // Width and height differ, so a swapped size would be noticed when the picture is read back.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    db->exec("UPDATE velmo_fis.empresa SET logotipo = :l WHERE codigo_empresa = 1", {{"l", png}});
    const QImage back = RetornaLogotipo();
    EXPECT_EQ(back.size(), QSize(4, 3));
    // Bytes that no image format recognises give a null image, the same answer as an empty column
    // or, below, a company without a row.
    db->exec("UPDATE velmo_fis.empresa SET logotipo = :l WHERE codigo_empresa = 1", {{"l", QByteArray("no picture")}});
    EXPECT_TRUE(RetornaLogotipo().isNull());
    sql("CALL velmo.pkg_velmo__set_empresa(9)");
    EXPECT_TRUE(RetornaLogotipo().isNull());
}

TEST_F(VelmoLookup, SequenciaTrimsTheNameAndReportsAnyFailureWithOneText) {
    // The administrator's sequence (the library's role may not change the schema).
    testdb::exec("DROP SEQUENCE IF EXISTS velmo.sq_teste_helper; CREATE SEQUENCE velmo.sq_teste_helper START 41");
    EXPECT_EQ(RetornaSequencia("  VELMO.SQ_TESTE_HELPER "), 41);
    EXPECT_EQ(RetornaSequencia("velmo.sq_teste_helper"), 42);
    for (const char* nome : {" velmo.nao_existe ", "x'); DROP TABLE velmo.dual; --"}) {
        try {
            RetornaSequencia(nome);
            ADD_FAILURE() << nome;
        } catch (const rtl::Exception& e) {
            // The message carries the trimmed name, so " velmo.nao_existe " is reported as
            // "Sequence velmo.nao_existe não existe!".
            EXPECT_EQ(e.message(), "Sequence " + QString(nome).trimmed() + " não existe!");
        }
    }
    // The failure undid only itself: the caller's transaction goes on.
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(one("SELECT count(*) FROM velmo_fis.empresa"), QString("3"));
    // The open transaction holds a lock on the sequence since it took numbers from it; the drop
    // comes from another session and would wait for that lock.
    db->rollback();
    testdb::exec("DROP SEQUENCE velmo.sq_teste_helper");
}

TEST(VelmoNomeMes, PortugueseNames) {
    // Months count from 1, so 1 is the first name and 12 the last.
    EXPECT_EQ(RetornaNomeMes(1), QString("Janeiro"));
    EXPECT_EQ(RetornaNomeMes(3), QString("Março"));
    EXPECT_EQ(RetornaNomeMes(12), QString("Dezembro"));
}
