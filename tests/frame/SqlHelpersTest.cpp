/*
 * Runs the SQL text and dataset helpers against a live PostgreSQL session and compares the
 * resulting texts, parameters and records. The fixture wraps the connection of its base class in a
 * Database for the length of one test. Temporary tables are created through that wrapper and read
 * by separate Query objects, so both have to work on the same session. The text replacement rule
 * alone is checked without a database.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QWidget>

#include "fixtures/TesteBanco.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"

using namespace platform::db;
using namespace velmo;

class SqlHelpers : public testdb::TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
    }
    void TearDown() override {
        // The wrapper goes before the base class tears down, so it does not outlive the connection
        // it was handed.
        db.reset();
        TesteBanco::TearDown();
    }
    std::unique_ptr<Database> db;
};

// CRITERIO-01 stands here twice, so one name has to switch two separate blocks. The colon in
// 'hh24:mi' sits inside a literal and is no parameter: the text has two, HORA and DUMMY.
static const char* kBlocks =
    "SELECT d.dummy FROM velmo.dual d WHERE 1 = 1\n"
    "/*CRITERIO-01(I)*/ AND to_char(velmo.sysdate(), 'hh24:mi') <> :HORA /*CRITERIO-01(F)*/\n"
    "/*CRITERIO-02(I)*/ AND d.dummy = :DUMMY /*CRITERIO-02(F)*/\n"
    "/*CRITERIO-01(I)*/ AND :HORA IS NOT NULL /*CRITERIO-01(F)*/";

TEST_F(SqlHelpers, OptionalBlocksSwitchOffAndOnAgain) {
    Query q;
    q.SetSql(kBlocks);
    ASSERT_EQ(q.ParamCount(), 2);
    HabilitaBlocoSQL(q, {"CRITERIO-01"}, false);
    const QString off = q.SqlText();
    // both blocks of the name are one comment each, colons doubled (the time format's too)
    EXPECT_TRUE(off.contains("/*CRITERIO-01(R) AND to_char(velmo.sysdate(), 'hh24::mi') <> ::HORA CRITERIO-01(R)*/")) << off.toStdString();
    EXPECT_TRUE(off.contains("/*CRITERIO-01(R) AND ::HORA IS NOT NULL CRITERIO-01(R)*/"));
    EXPECT_TRUE(off.contains("/*CRITERIO-02(I)*/ AND d.dummy = :DUMMY /*CRITERIO-02(F)*/"));
    EXPECT_EQ(q.ParamCount(), 1);
    EXPECT_EQ(q.ParamAt(0).name(), "DUMMY");
    q.ParamByName("DUMMY").setAsString("X");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);

    HabilitaBlocoSQL(q, {"CRITERIO-01"}, false);  // already off: unchanged
    EXPECT_EQ(q.SqlText(), off);
    HabilitaBlocoSQL(q, {"CRITERIO-01", "NAO-EXISTE"}, true);
    EXPECT_EQ(q.SqlText(), QString(kBlocks));
    EXPECT_EQ(q.ParamCount(), 2);
    // to_char gives 23:59 at the latest, so 99:99 differs from the time whenever the test runs.
    // DUMMY is not set again, yet the row is found: its value X outlived both switches.
    q.ParamByName("HORA").setAsString("99:99");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);

    HabilitaBlocoSQL(q, {"CRITERIO-01", "CRITERIO-02"}, false);
    EXPECT_EQ(q.ParamCount(), 0);
}

TEST(SubstituiTextoRule, ScansOnAfterEachReplacement) {
    // In "aaa" the first match takes two characters and the scan goes on at the third, giving "b"
    // and "a". In the last case the inserted text contains the search text, so inserted text must
    // not be scanned again.
    struct { const char* text; const char* old; const char* repl; const char* want; } cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"/*FILTRO*/ x /*FILTRO*/", "/*FILTRO*/", "AND 1=1", "AND 1=1 x AND 1=1"},
        {"abc", "", "z", "abc"},
        {"abab", "ab", "abab", "abababab"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        EXPECT_EQ(SubstituiTexto(c.text, c.old, c.repl), QString(c.want)) << c.text;
    }
}

TEST_F(SqlHelpers, SubstituiTextoSQLWorksLineByLine) {
    Query q;
    q.SetSqlLines({"SELECT 1 FROM velmo.dual", "WHERE 1 = 1 /*FILTRO", "*/"});
    SubstituiTextoSQL(q, "/*FILTRO", "AND 2 = 2 /*");
    EXPECT_EQ(q.SQL()[1], "WHERE 1 = 1 AND 2 = 2 /*");
    SubstituiTextoSQL(q, "1 FROM velmo.dual WHERE", "x");  // spans two lines: not found
    EXPECT_EQ(q.SQL()[0], "SELECT 1 FROM velmo.dual");
}

TEST_F(SqlHelpers, RegistroAlteradoComparesTextsOfNewAndOldValues) {
    db->exec("CREATE TEMP TABLE r (id numeric, valor numeric(15,2), nome varchar(10), obs text)");
    db->exec("INSERT INTO r VALUES (1, 10, 'a', 'memo')");
    Query q;
    q.CachedUpdates = true;
    q.SetSql("SELECT id, valor, nome, obs FROM r");
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));  // browsing
    q.Edit();
    q.FieldByName("valor").SetValue(10);
    q.FieldByName("nome").SetValue("a");
    EXPECT_FALSE(RegistroAlterado(&q));
    // The decimal comma is the form the field reads; 10,01 is one cent away from the stored 10.
    q.FieldByName("valor").SetAsString("10,01");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    q.Edit();
    q.FieldByName("obs").SetValue("memo");  // a large object counts once written
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("nome").SetValue("b");
    EXPECT_TRUE(RegistroAlterado(&q));
    EXPECT_FALSE(RegistroAlterado(nullptr));
}

TEST_F(SqlHelpers, AtualizaDataSetReturnsToTheCurrentRecordAndFechaQueriesClosesTheFormsQueries) {
    db->exec("CREATE TEMP TABLE n (id int)");
    db->exec("INSERT INTO n SELECT generate_series(1, 5)");
    QWidget form;
    auto* q = new Query(&form);
    q->SetSql("SELECT id FROM n ORDER BY id");
    q->Open();
    // The cursor stands on 4 while row 6 arrives behind the query's back: the refresh must fetch
    // the new row and find 4 again.
    q->Locate("id", 4);
    db->exec("INSERT INTO n VALUES (6)");
    AtualizaDataSet(*q);
    EXPECT_EQ(q->FieldByName("id").AsInteger(), 4);
    EXPECT_EQ(q->RecordCount(), 6);

    Query* own = nullptr;
    // The pointer is assigned before the SELECT is opened, so even a failed opening leaves an
    // object to delete.
    EXPECT_THROW(AbreQuery(own, "SELECT nada FROM n"), DbError);
    ASSERT_NE(own, nullptr);  // the caller frees it
    delete own;
    AbreQuery(own, "SELECT count(*) c FROM n");
    EXPECT_EQ(own->FieldByName("c").AsInteger(), 6);
    delete own;

    auto* panel = new QWidget(&form);
    auto* panelQuery = new Query(panel);
    panelQuery->SetSql("SELECT id FROM n");
    panelQuery->Open();
    FechaQueries(&form);
    EXPECT_FALSE(q->Active());
    EXPECT_TRUE(panelQuery->Active());  // owned by the panel, not by the form
}
