#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include "fixtures/TestDb.h"
#include "fixtures/TesteBanco.h"
#include "platform/db/DataSet.h"
#include "platform/db/SessaoCurta.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/ScopeExit.h"

using namespace platform::db;

// The shared connection on a session of the test database, adopted as the host hands it over.
class Db : public testdb::TesteBanco {
protected:
    // The tests open, commit and roll back transactions themselves, on a temporary table.
    Db() : TesteBanco(false) {}
    void SetUp() override {
        TesteBanco::SetUp();
        db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        db->setHandle(conn);
        db->exec("CREATE TEMP TABLE t (id numeric PRIMARY KEY, nome varchar(40), valor numeric(15,2), "
                 "data timestamp(0), obs text)");
    }
    void TearDown() override {
        db.reset();
        TesteBanco::TearDown();
    }
    QString one(const QString& sql, const Params& p = {}) { return db->scalar(sql, p).toString(); }

    std::unique_ptr<Database> db;
};

TEST(SqlParse, TokensCommentsQuotesAndEscapedColons) {
    struct Case {
        const char* sql;
        const char* pg;
        std::vector<QString> bound;
        std::vector<QString> names;
    } cases[] = {
        {"select :a, :B, :A from x", "select $1, $2, $1 from x", {"a", "B"}, {"a", "B"}},
        {"select 'x:y', \":z\" from x where a = :p", "select 'x:y', \":z\" from x where a = $1", {"p"}, {"p"}},
        {"select to_char(d, 'hh24::mi') , 1::2", "select to_char(d, 'hh24::mi') , 1:2", {}, {}},
        {"select 1 /* :c */ where b = :d", "select 1 /* :c */ where b = $1", {"d"}, {"c", "d"}},
        {"select 1 /*X(R) and a = ::p X(R)*/", "select 1 /*X(R) and a = ::p X(R)*/", {}, {}},
        {"select velmo.f(:1) m", "select velmo.f($1) m", {"1"}, {"1"}},
        {"do $$ begin x := 1::int; end $$", "do $$ begin x := 1::int; end $$", {}, {}},
        {"select 'it''s :no' , :yes", "select 'it''s :no' , $1", {"yes"}, {"yes"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sql);
        ParsedSql p = parseSql(QString::fromUtf8(c.sql));
        EXPECT_EQ(p.pgSql, QByteArray(c.pg)) << c.sql;
        EXPECT_EQ(p.bound, c.bound) << c.sql;
        EXPECT_EQ(p.names, c.names) << c.sql;
    }
}

TEST_F(Db, RepeatedAndMixedCaseParametersAreOneValue) {
    Query q;
    q.SetSql("SELECT CAST(:Valor AS int) + CAST(:VALOR AS int) AS dobro, :valor || 'x' AS t");
    ASSERT_EQ(q.ParamCount(), 1);
    q.ParamByName("vAlOr").setAsInteger(21);
    q.Open();
    EXPECT_EQ(q.FieldByName("dobro").AsInteger(), 42);
    EXPECT_EQ(q.FieldByName("T").AsString(), "21x");
    EXPECT_THROW(q.ParamByName("outro"), DbError);
}

TEST_F(Db, EmptyTextIsStoredAsNull) {
    db->exec("INSERT INTO t (id, nome) VALUES (1, :nome)", {{"nome", QString("")}});
    EXPECT_EQ(one("SELECT count(*) FROM t WHERE nome IS NULL"), "1");
    // and a parameter that only meets IS NULL still gets a type
    EXPECT_EQ(one("SELECT count(*) FROM t WHERE (:n IS NULL OR nome = :n)", {{"n", QString("")}}), "1");
}

// Bytes go to the server and come back exactly: every byte value, an empty value and null.
TEST_F(Db, BinaryValuesTravelWholeBothWays) {
    db->exec("CREATE TEMP TABLE b (id numeric PRIMARY KEY, conteudo bytea)");
    QByteArray todos;
    for (int i = 0; i < 256 * 4; ++i) todos += char(i & 0xff);
    const struct {
        int id;
        QByteArray valor;
    } casos[] = {{1, todos}, {2, QByteArray("")}, {3, QByteArray("\\x41", 4)}};
    for (const auto& c : casos) {
        Params p;
        p.add("id").setValue(c.id);
        p.add("conteudo").setAsBlob(c.valor);
        db->exec("INSERT INTO b (id, conteudo) VALUES (:id, :conteudo)", p);
    }
    EXPECT_EQ(one("SELECT md5(conteudo) FROM b WHERE id = 1"),
              QString::fromLatin1(QCryptographicHash::hash(todos, QCryptographicHash::Md5).toHex()));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        const QVariant lido = Sql(QStringLiteral("SELECT conteudo FROM b WHERE id = :id")).Bind("id", c.id).Value();
        EXPECT_EQ(lido.toByteArray(), c.valor);
    }
}

// The log keeps what went to the server, parameters included, in order and only while asked to:
// a benchmark sends the same work bare from it.
TEST_F(Db, TheLogKeepsEachStatementWithItsValuesWhileAsked) {
    db->exec("INSERT INTO t (id, nome) VALUES (1, 'fora')");
    db->log().clear();
    db->log().keepSent = true;
    db->startTransaction();
    db->exec("INSERT INTO t (id, nome, valor) VALUES (:id, :nome, :valor)", {{"id", 2}, {"nome", QString("")}, {"valor", QString("12.50")}});
    db->commit();
    db->log().keepSent = false;
    db->exec("DELETE FROM t WHERE id = 1");
    const auto& s = db->log().sent();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].sql, "BEGIN");
    EXPECT_EQ(s[1].sql, "INSERT INTO t (id, nome, valor) VALUES ($1, $2, $3)");
    ASSERT_EQ(s[1].values.size(), 3u);
    EXPECT_EQ(s[1].values[0], std::optional<QByteArray>("2"));
    EXPECT_FALSE(s[1].values[1].has_value());
    EXPECT_EQ(s[1].values[2], std::optional<QByteArray>("12.50"));
    EXPECT_EQ(s[2].sql, "COMMIT");
    EXPECT_EQ(db->log().count(), 4);
}

// A text with a NUL would reach the server cut at the NUL ("AB\0CD" as "AB"): it is refused before
// anything is sent, by every way a value is bound, and no row is written.
TEST_F(Db, ATextParameterWithANulIsRefusedNotCut) {
    const QString comNul = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD");
    const QString mensagem = QStringLiteral("contém o caractere nulo (NUL), que um texto do banco de dados não admite; nada foi "
                                            "enviado ao banco de dados.");
    auto recusado = [&](const char* caso, const std::function<void()>& f) {
        SCOPED_TRACE(caso);
        try {
            f();
            ADD_FAILURE() << "sent";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().endsWith(mensagem)) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("O valor do parâmetro "))) << e.message().toStdString();
        }
    };
    recusado("statement helper", [&] { db->exec("INSERT INTO t (id, nome) VALUES (1, :nome)", {{"nome", comNul}}); });
    recusado("query parameter", [&] {
        Query q;
        q.SetSql("INSERT INTO t (id, obs) VALUES (2, :obs)");
        q.ParamByName("obs").setAsString(comNul);
        q.ExecSQL();
    });
    recusado("posted field, applied", [&] {
        Query q;
        UpdateSql upd;
        upd.InsertSQL = "INSERT INTO t (id, nome) VALUES (:ID, :NOME)";
        q.UpdateObject = &upd;
        q.CachedUpdates = true;
        q.SetSql("SELECT id, nome FROM t");
        q.Open();
        q.Append();
        q.FieldByName("id").SetValue(3);
        q.FieldByName("nome").SetValue(comNul);
        q.Post();
        q.ApplyUpdates();
    });
    recusado("inside a transaction", [&] {
        db->startTransaction();
        rtl::ScopeExit desfaz{[&] { db->rollback(); }};
        db->exec("INSERT INTO t (id, nome) VALUES (4, :nome)", {{"nome", comNul}});
    });
    EXPECT_EQ(one("SELECT count(*) FROM t"), "0");
    // The same text without its NUL goes through whole.
    db->exec("INSERT INTO t (id, nome) VALUES (5, :nome)", {{"nome", QStringLiteral("ABCD")}});
    EXPECT_EQ(one("SELECT nome FROM t"), "ABCD");
}

TEST_F(Db, DoubledColonIsALiteralColonAndQuotedTextIsNotScanned) {
    // an array slice is the one place plain SQL needs a bare colon
    EXPECT_EQ(one("SELECT CAST((ARRAY[1,2,3])[2::3] AS text) || CAST(:x AS text) || ' a::b :c'", {{"x", 5}}),
              "{2,3}5 a::b :c");
    Query q;
    q.SetSql("SELECT to_char(CAST('2026-01-02 10:20:30' AS timestamp), 'HH24:MI') h, CAST(:p AS int) p");
    EXPECT_EQ(q.ParamCount(), 1);
    q.ParamByName("p").setAsInteger(1);
    q.Open();
    EXPECT_EQ(q.FieldByName("h").AsString(), "10:20");
}

TEST_F(Db, FieldsAreUpperCaseAndFoundInAnyCase) {
    db->exec("INSERT INTO t (id, nome, valor, data) VALUES (7, 'Ana', 1234.5, '2026-03-04 05:06:07')");
    Query q;
    q.SetSql("SELECT id, nome AS \"Nome_Exato\", valor, data, id FROM t");
    q.Open();
    EXPECT_EQ(q.FieldNames(), QStringList({"ID", "NOME_EXATO", "VALOR", "DATA", "ID_1"}));
    EXPECT_EQ(q.FieldByName("nome_exato").ServerName(), "Nome_Exato");
    EXPECT_EQ(q.FieldByName("Nome_Exato").AsString(), "Ana");
    EXPECT_EQ(q.FieldByName("valor").AsString(), "1234,5");
    EXPECT_EQ(q.FieldByName("valor").AsNumericText(), "1234.50");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 1234.5);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 7);
    EXPECT_EQ(q.FieldByName("data").AsString(), "04/03/2026 05:06:07");
    EXPECT_THROW(q.FieldByName("nada"), DbError);
}

TEST_F(Db, ServerMessageReachesTheCallerUnchanged) {
    db->exec("CREATE FUNCTION pg_temp.falha() RETURNS int LANGUAGE plpgsql AS $$ BEGIN "
             "RAISE EXCEPTION 'Atenção! Pedido já faturado.'; END $$");
    try {
        db->exec("SELECT pg_temp.falha()");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Atenção! Pedido já faturado.");
        EXPECT_EQ(e.sqlState, "P0001");
    }
}

// A text longer than its column: refused by the dataset naming the field, the row still in edit;
// refused by the server (a statement of its own) in Portuguese, its text kept for the log.
TEST_F(Db, ATextLongerThanItsColumnIsRefusedInPortuguese) {
    db->exec("INSERT INTO t (id, nome) VALUES (1, 'curto')");
    Query q;
    UpdateSql upd;
    upd.ModifySQL = "UPDATE t SET nome = :NOME WHERE id = :OLD_ID";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SetSql("SELECT id, nome FROM t");
    q.Open();
    EXPECT_EQ(q.FieldByName("nome").Size(), 40);
    q.Edit();
    q.FieldByName("nome").SetAsString(QString(41, QLatin1Char('x')));
    try {
        q.Post();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O campo 'NOME' aceita no máximo 40 caracteres; o texto informado tem 41."));
    }
    EXPECT_EQ(q.State(), DataSetState::Edit);
    q.Cancel();
    try {
        db->exec("UPDATE t SET nome = repeat('y', 41) WHERE id = 1");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState, "22001");
        EXPECT_EQ(e.message(), QStringLiteral("Um texto informado é maior do que o campo do banco de dados aceita (no máximo 40 "
                                              "caracteres). Nada foi gravado; encurte o texto e grave novamente."));
        EXPECT_TRUE(e.serverMessage.contains(QStringLiteral("40"))) << e.serverMessage.toStdString();
    }
    EXPECT_EQ(one("SELECT nome FROM t WHERE id = 1"), "curto");
}

TEST_F(Db, AbortInBeforePostKeepsTheRowInEditWithTypedValues) {
    db->exec("INSERT INTO t (id, nome) VALUES (1, 'velho')");
    Query q;
    UpdateSql upd;
    upd.ModifySQL = "UPDATE t SET nome = :NOME WHERE id = :OLD_ID";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SetSql("SELECT id, nome FROM t");
    bool refuse = true;
    q.BeforePost = [&](DataSet&) { if (refuse) rtl::Abort(); };
    q.Open();
    q.Edit();
    q.FieldByName("nome").SetAsString("novo");
    EXPECT_THROW(q.Post(), rtl::EAbort);
    EXPECT_EQ(q.State(), DataSetState::Edit);
    EXPECT_EQ(q.FieldByName("nome").AsString(), "novo");
    EXPECT_FALSE(q.UpdatesPending() && q.State() == DataSetState::Browse);
    refuse = false;
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(one("SELECT nome FROM t WHERE id = 1"), "novo");
}

TEST_F(Db, EventsRunInOrder) {
    db->exec("INSERT INTO t (id) VALUES (1), (2)");
    MemTable m;
    m.AddFieldDef("ID", FieldType::Integer);
    std::vector<std::string> seen;
    auto rec = [&](const char* n) { return [&seen, n](DataSet&) { seen.push_back(n); }; };
    m.BeforeOpen = rec("BeforeOpen"); m.AfterOpen = rec("AfterOpen");
    m.BeforeInsert = rec("BeforeInsert"); m.OnNewRecord = rec("OnNewRecord"); m.AfterInsert = rec("AfterInsert");
    m.BeforePost = rec("BeforePost"); m.AfterPost = rec("AfterPost");
    m.BeforeScroll = rec("BeforeScroll"); m.AfterScroll = rec("AfterScroll");
    m.BeforeEdit = rec("BeforeEdit"); m.AfterEdit = rec("AfterEdit");
    m.BeforeDelete = rec("BeforeDelete"); m.AfterDelete = rec("AfterDelete");
    m.Open();
    m.Append();
    m.FieldByName("id").SetValue(5);
    m.Next();   // posts first
    m.Edit();
    m.Delete();
    std::vector<std::string> want = {"BeforeOpen", "AfterOpen", "AfterScroll",
        "BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll",
        "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll",
        "BeforeEdit", "AfterEdit", "BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"};
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(m.IsEmpty());
}

TEST_F(Db, CachedUpdatesAreWrittenWithOldValuesOrCancelled) {
    db->exec("INSERT INTO t (id, nome, valor) VALUES (1, 'a', 10), (2, 'b', 20), (3, 'c', 30)");
    Query q;
    UpdateSql upd;
    upd.InsertSQL = "INSERT INTO t (id, nome, valor) VALUES (:ID, :NOME, :VALOR)";
    upd.ModifySQL = "UPDATE t SET id = :ID, nome = :NOME, valor = :VALOR WHERE id = :OLD_ID";
    upd.DeleteSQL = "DELETE FROM t WHERE id = :OLD_ID";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SetSql("SELECT id, nome, valor FROM t ORDER BY id");
    q.Open();
    // the key itself changes: the statement finds the row by its old value
    q.Edit();
    q.FieldByName("id").SetValue(10);
    q.FieldByName("valor").SetAsString("1.234,56");
    q.Post();
    EXPECT_EQ(q.FieldByName("ID").OldValue().toLongLong(), 1);
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("id").SetValue(4);
    q.FieldByName("nome").SetValue("d");
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(one("SELECT string_agg(CAST(id AS text), ',' ORDER BY id) FROM t"), "1,2,3");  // nothing yet

    // cancelled: the list is as it was read
    q.CancelUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    ASSERT_EQ(q.RecordCount(), 3);
    q.First();
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 1);
    q.Next();
    EXPECT_EQ(q.FieldByName("nome").AsString(), "b");

    q.First();
    q.Edit();
    q.FieldByName("id").SetValue(10);
    q.FieldByName("valor").SetAsString("1.234,56");
    q.Post();
    q.Next();
    q.Delete();
    q.Append();
    q.FieldByName("id").SetValue(4);
    q.FieldByName("nome").SetValue("d");
    q.Post();
    db->startTransaction();
    q.ApplyUpdates();
    db->commit();
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(one("SELECT string_agg(id || '=' || COALESCE(nome,'') || '/' || COALESCE(CAST(valor AS text),''), ',' ORDER BY id) FROM t"),
              "3=c/30.00,4=d/,10=a/1234.56");
}

// Each edit holds only what it assigns: the other fields show the row, a second edit keeps the
// values first read as the old ones, a cancelled edit leaves the row as it was, and fields
// assigned out of their order all stay.
TEST_F(Db, EditsKeepOnlyWhatTheyAssignAndTheOldValuesStayTheOnesRead) {
    db->exec("INSERT INTO t (id, nome, valor, obs) VALUES (1, 'a', 10, 'x'), (2, 'b', 20, 'y')");
    Query q;
    UpdateSql upd;
    // Every old value must match the row read, or the write finds no row and fails.
    upd.ModifySQL = "UPDATE t SET nome = :NOME, valor = :VALOR, obs = :OBS WHERE id = :OLD_ID AND nome = :OLD_NOME"
                    " AND valor = :OLD_VALOR AND obs = :OLD_OBS";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SetSql("SELECT id, nome, valor, obs FROM t ORDER BY id");
    q.Open();
    q.Edit();
    q.FieldByName("obs").SetValue("z");
    q.FieldByName("valor").SetAsString("11");
    EXPECT_EQ(q.FieldByName("nome").AsString(), "a");
    EXPECT_EQ(q.RecordRaw(0, 1).toString(), "a");
    EXPECT_EQ(q.RecordRaw(0, 3).toString(), "z");
    q.Post();
    q.Edit();
    q.FieldByName("nome").SetValue("c");
    q.Post();
    const struct {
        const char* campo;
        const char* agora;
        const char* antes;
    } esperados[] = {{"id", "1", "1"}, {"nome", "c", "a"}, {"valor", "11", "10"}, {"obs", "z", "x"}};
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.campo);
        EXPECT_EQ(q.FieldByName(e.campo).AsString(), e.agora);
        EXPECT_EQ(q.FieldByName(e.campo).OldAsString(), e.antes);
    }
    q.Next();
    q.Edit();
    q.FieldByName("nome").SetValue("w");
    q.Cancel();
    EXPECT_EQ(q.FieldByName("nome").AsString(), "b");
    db->startTransaction();
    q.ApplyUpdates();
    db->commit();
    EXPECT_EQ(one("SELECT string_agg(id || '=' || nome || '/' || valor || '/' || obs, ',' ORDER BY id) FROM t"), "1=c/11.00/z,2=b/20.00/y");

    MemTable m;
    m.AddFieldDef("a", FieldType::String, 10);
    m.AddFieldDef("b", FieldType::String, 10);
    m.AddFieldDef("c", FieldType::String, 10);
    m.Open();
    m.Append();
    m.FieldByName("c").SetValue("3");
    m.FieldByName("a").SetValue("1");
    m.Post();
    m.Edit();
    m.FieldByName("b").SetValue("2");
    m.FieldByName("a").SetValue("um");
    m.Post();
    EXPECT_EQ(m.FieldByName("a").AsString() + m.FieldByName("b").AsString() + m.FieldByName("c").AsString(), "um23");
}

TEST_F(Db, ValuesReadAgainTakeTheirRowsInPlaceAsTheRowsOwnOrChangeNothing) {
    db->exec("INSERT INTO t (id, nome, valor, obs) VALUES (1, 'a', 10, 'x'), (2, 'b', 20, 'y'), (3, 'c', 30, 'z')");
    Query q;
    UpdateSql upd;
    upd.ModifySQL = "UPDATE t SET nome = :NOME WHERE id = :OLD_ID AND valor = :OLD_VALOR";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SetSql("SELECT id, nome, valor, obs FROM t ORDER BY id");
    q.Open();
    q.Next();
    const auto lista = [&q] {
        QStringList l;
        for (int r = 0; r < q.RecordCount(); ++r) l << q.RecordRaw(r, 0).toString() + "=" + q.RecordRaw(r, 2).toString();
        return l.join(',');
    };
    // The fresh rows in another order, as a statement of its own reads them.
    db->exec("UPDATE t SET valor = valor + 1");
    const auto fresco = [](const char* sql) {
        auto f = std::make_unique<Query>();
        f->SetSql(sql);
        f->Open();
        return f;
    };
    const struct {
        const char* caso;
        const char* sql;
    } recusados[] = {
        {"a row missing", "SELECT id, valor FROM t WHERE id < 3"},
        {"a row twice", "SELECT id, valor FROM t WHERE id < 3 UNION ALL SELECT 1, 0"},
        {"a row not listed", "SELECT id + 1 AS id, valor FROM t"},
        {"a field not listed", "SELECT id, valor, 1 AS outro FROM t"},
        {"no key", "SELECT valor FROM t"},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.caso);
        EXPECT_FALSE(q.RefreshValues("ID", *fresco(r.sql)));
        EXPECT_EQ(lista(), "1=10.00,2=20.00,3=30.00");
    }
    q.Edit();
    q.FieldByName("nome").SetValue("novo");
    EXPECT_FALSE(q.RefreshValues("ID", *fresco("SELECT id, valor FROM t ORDER BY id DESC")));
    q.Cancel();

    ASSERT_TRUE(q.RefreshValues("id", *fresco("SELECT id, valor FROM t ORDER BY id DESC")));
    EXPECT_EQ(lista(), "1=11.00,2=21.00,3=31.00");
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "b");
    EXPECT_FALSE(q.UpdatesPending());
    // The refreshed value is also the one the row had: a later edit finds its row by it.
    q.Edit();
    q.FieldByName("nome").SetValue("bb");
    q.Post();
    EXPECT_EQ(q.FieldByName("VALOR").OldAsString(), "21");
    db->startTransaction();
    q.ApplyUpdates();
    db->commit();
    EXPECT_EQ(one("SELECT string_agg(id || '=' || nome || '/' || valor, ',' ORDER BY id) FROM t"), "1=a/11.00,2=bb/21.00,3=c/31.00");
}

TEST_F(Db, UpdateObjectOfCommentsKeepsChangesInMemoryOnly) {
    Query q;
    UpdateSql upd;
    upd.InsertSQL = "/* inserido para permitir inserir */";
    upd.ModifySQL = "/* inserido para permitir alterar */";
    upd.DeleteSQL = "/* inserido para permitir excluir */";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SetSql("SELECT CAST(NULL AS varchar(2)) conector, CAST(NULL AS varchar(30)) campo FROM velmo.dual WHERE 1 = 0");
    q.Open();
    db->log().clear();
    q.Append();
    q.FieldByName("campo").SetValue("NOME");
    q.Post();
    q.Append();
    q.FieldByName("campo").SetValue("VALOR");
    q.Post();
    q.First();
    q.Edit();
    q.FieldByName("conector").SetValue("E");
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(db->log().count(), 0);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("conector").AsString(), "E");
}

TEST_F(Db, WriteThatFindsNoRowFailsAndKeepsTheCache) {
    db->exec("INSERT INTO t (id, nome) VALUES (1, 'a')");
    Query q;
    UpdateSql upd;
    upd.ModifySQL = "UPDATE t SET nome = :NOME WHERE id = :OLD_ID";
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.SetSql("SELECT id, nome FROM t");
    q.Open();
    db->exec("DELETE FROM t");   // another station removed it meanwhile
    q.Edit();
    q.FieldByName("nome").SetValue("b");
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), DbError);
    EXPECT_TRUE(q.UpdatesPending());
}

TEST_F(Db, FailingStatementInsideTransactionUndoesOnlyItself) {
    db->startTransaction();
    db->exec("INSERT INTO t (id, nome) VALUES (1, 'fica')");
    EXPECT_THROW(db->exec("INSERT INTO t (id, nome) VALUES (1, 'duplicado')"), DbError);
    EXPECT_TRUE(db->inTransaction());
    db->exec("INSERT INTO t (id, nome) VALUES (2, 'também')");
    db->commit();
    EXPECT_EQ(one("SELECT count(*) FROM t"), "2");
}

TEST_F(Db, SelfCommittingBlockEndsTheCallersTransactionAndTheNextWriteIsInsideOne) {
    testdb::exec("CREATE TABLE perm (id int)");  // the administrator's table, the session's rows
    db->startTransaction();
    db->exec("INSERT INTO perm VALUES (1)");
    db->commitWork();
    EXPECT_TRUE(db->inTransaction());
    db->exec("INSERT INTO perm VALUES (2)");
    db->rollback();
    EXPECT_EQ(testdb::scalar("SELECT string_agg(CAST(id AS text), ',') FROM perm"), "1");
    // outside a transaction every statement commits at once
    EXPECT_FALSE(db->inTransaction());
    db->exec("INSERT INTO perm VALUES (3)");
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM perm"), "2");
    testdb::exec("DROP TABLE perm");
}

TEST_F(Db, AStatementThatCommitsByItselfTakesOneRoundTripAloneAndTheCallersWorkWithItInsideOne) {
    testdb::exec("CREATE TABLE perm (id int PRIMARY KEY)");
    const auto rows = [] { return testdb::scalar("SELECT string_agg(CAST(id AS text), ',' ORDER BY id) FROM perm"); };
    // Alone: the statement, committed, and nothing else sent.
    long long antes = db->log().count();
    EXPECT_EQ(ConfirmaComando(*db, [&] { return db->exec("INSERT INTO perm VALUES (1)").rowsAffected(); }), 1);
    EXPECT_EQ(db->log().count() - antes, 1);
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(rows(), "1");
    // A failure leaves nothing and passes on.
    EXPECT_THROW(ConfirmaComando(*db, [&] { return db->exec("INSERT INTO perm VALUES (1)").rowsAffected(); }), DbError);
    EXPECT_FALSE(db->inTransaction());
    // Inside the caller's transaction: its earlier write is committed with the statement, and its
    // later ones go on in a transaction that its rollback undoes.
    db->startTransaction();
    db->exec("INSERT INTO perm VALUES (2)");
    EXPECT_EQ(ConfirmaComando(*db, [&] { return db->exec("INSERT INTO perm VALUES (3)").rowsAffected(); }), 1);
    EXPECT_TRUE(db->inTransaction());
    db->exec("INSERT INTO perm VALUES (4)");
    EXPECT_THROW(ConfirmaComando(*db, [&] { return db->exec("INSERT INTO perm VALUES (3)").rowsAffected(); }), DbError);
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(rows(), "1,2,3");
    testdb::exec("DROP TABLE perm");
}

TEST_F(Db, HandedOverInsideATransactionReportsIt) {
    PGconn* other = testdb::connect();
    PQclear(PQexec(other, "BEGIN"));
    Database host(QStringLiteral("Outra"));
    host.setHandle(other);
    EXPECT_TRUE(host.inTransaction());
    host.rollback();
    EXPECT_FALSE(host.inTransaction());
    host.setHandle(nullptr);
    PQfinish(other);
}

TEST_F(Db, FailedCommitIsReportedNotSwallowed) {
    db->exec("CREATE TEMP TABLE d (id int UNIQUE DEFERRABLE INITIALLY DEFERRED)");
    db->startTransaction();
    db->exec("INSERT INTO d VALUES (1), (1)");
    EXPECT_THROW(db->commit(), DbError);
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(one("SELECT count(*) FROM d"), "0");
}

TEST_F(Db, SelectionRowsArePrivateToTheSession) {
    PGconn* other = testdb::connect();
    Database second(QStringLiteral("Segunda"));
    second.setHandle(other);
    db->exec("INSERT INTO velmo.clausula_in (chave, numero) VALUES (14, 100)");
    second.exec("INSERT INTO velmo.clausula_in (chave, numero) VALUES (14, 200)");
    EXPECT_EQ(one("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 14"), "100");
    EXPECT_EQ(second.scalar("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 14").toString(), "200");
    second.exec("DELETE FROM velmo.clausula_in WHERE chave = 14");
    EXPECT_EQ(one("SELECT count(*) FROM velmo.clausula_in WHERE chave = 14"), "1");
    // rows of a session that ended are purged when a new session starts
    second.exec("INSERT INTO velmo.clausula_in (chave, numero) VALUES (15, 1)");
    QString key = second.scalar("SELECT velmo.sessao()").toString();
    second.setHandle(nullptr);
    PQfinish(other);
    QString left = "1";
    for (int i = 0; i < 50 && left != "0"; ++i) {
        if (i) usleep(100000);
        left = QString::fromStdString(testdb::scalar(
            "SELECT count(*) FROM velmo.clausula_in_sessao WHERE velmo.sessao() <> '' AND sessao = '" + key.toStdString() + "'"));
    }
    EXPECT_EQ(left, "0");
}

TEST_F(Db, SessionFirstUsedInsideAReadOnlyTransactionReadsItsRows) {
    PGconn* ended = testdb::connect();
    PQclear(PQexec(ended, "INSERT INTO velmo.clausula_in (chave, numero) VALUES (16, 1)"));
    PQfinish(ended);
    PGconn* c = testdb::connect();
    Database reader(QStringLiteral("Leitura"));
    reader.setHandle(c);
    reader.startTransaction();
    reader.exec("SET TRANSACTION READ ONLY");
    EXPECT_EQ(reader.scalar("SELECT count(*) FROM velmo.clausula_in").toString(), "0");
    EXPECT_FALSE(reader.scalar("SELECT velmo.sessao()").toString().isEmpty());
    reader.commit();
    reader.exec("INSERT INTO velmo.clausula_in (chave, numero) VALUES (16, 2)");
    EXPECT_EQ(reader.scalar("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in").toString(), "2");
    reader.setHandle(nullptr);
    PQfinish(c);
}

TEST_F(Db, AdoptedConnectionKeepsTheCompanyTheHostSet) {
    PGconn* hostConn = testdb::connect();
    PQclear(PQexec(hostConn, "CALL velmo.pkg_velmo__set_empresa(7)"));
    bool connectHandlerRan = false;
    Database lib(QStringLiteral("Biblioteca"));
    lib.afterConnect = [&](Database&) { connectHandlerRan = true; };
    lib.setHandle(hostConn);
    EXPECT_EQ(lib.scalar("SELECT velmo.pkg_velmo__get_empresa()").toString(), "7");
    EXPECT_FALSE(connectHandlerRan);
    lib.setHandle(nullptr);
    PQfinish(hostConn);
}

TEST_F(Db, OwnConnectionRunsTheConnectHandler) {
    Database own(QStringLiteral("Propria"));
    own.params = QStringList{"CONNINFO=" + QString::fromStdString(testdb::conninfo()), "DEFAULT COMPANY=3"};
    own.afterConnect = [](Database& d) {
        d.exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", d.param("default company").toInt()}});
    };
    EXPECT_EQ(own.scalar("SELECT velmo.pkg_velmo__get_empresa()").toString(), "3");
}

TEST_F(Db, QueryOutlivingItsDatabaseIsClosedAndFailsClearly) {
    PGconn* c = testdb::connect();
    auto gone = std::make_unique<Database>(QStringLiteral("Temporario"));
    gone->setHandle(c);
    auto q = std::make_unique<Query>(nullptr, QStringLiteral("Temporario"));
    q->SetSql("SELECT 1 AS um");
    q->Open();
    ASSERT_TRUE(q->Active());
    gone.reset();
    PQfinish(c);
    EXPECT_FALSE(q->Active());
    try {
        q->Open();
        FAIL() << "opened without a database";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Banco de dados 'Temporario' não encontrado"));
    }
    q.reset();  // must not touch the database that went away
}

TEST_F(Db, NavigationLocateBookmarksAndFilter) {
    db->exec("INSERT INTO t (id, nome, data) VALUES (1, 'Ana', '2026-01-01'), (2, 'bruno', '2026-02-01'), (3, 'Bia', NULL)");
    Query q;
    q.SetSql("SELECT id, nome, data FROM t ORDER BY id");
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecordCount(), 3);
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 3);
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 3);

    EXPECT_TRUE(q.Locate("nome", QString("BRU"), int(LocateOption::CaseInsensitive) | int(LocateOption::PartialKey)));
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);
    EXPECT_FALSE(q.Locate("nome", QString("bru")));
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);
    EXPECT_TRUE(q.Locate("id;data", QVariantList{3, QVariant()}));
    EXPECT_TRUE(q.Locate("data", QDate(2026, 1, 1)));
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 1);
    EXPECT_TRUE(q.Locate("id", QString("2")));

    Bookmark b = q.GetBookmark();
    q.First();
    q.GotoBookmark(b);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);
    q.Close();
    q.Open();
    EXPECT_TRUE(q.BookmarkValid(b));  // same place after reopening
    q.GotoBookmark(b);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);

    q.OnFilterRecord = [](DataSet& d) { return d.FieldByName("nome").AsString().startsWith('B', Qt::CaseInsensitive); };
    q.SetFiltered(true);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);
    q.Next();
    EXPECT_EQ(q.FieldByName("id").AsInteger(), 3);
    q.Next();
    EXPECT_TRUE(q.Eof());
}

TEST_F(Db, AQueryOpenedAgainKeepsItsFieldsOnlyWhileItsColumnsStayTheSame) {
    db->exec("INSERT INTO t (id, nome, valor, data) VALUES (1, 'Ana', 10.50, '2026-03-04 05:06:07'), (2, 'Bia', 20.25, NULL)");
    struct Case {
        const char* segunda;   // the text of the second opening
        bool mesmosCampos;     // the first opening's fields are kept
        QStringList nomes;
        FieldType tipoNome;    // the type of NOME after the second opening
    } cases[] = {
        {"SELECT id, nome, valor FROM t WHERE id = :id", true, {"ID", "NOME", "VALOR"}, FieldType::String},
        {"SELECT id, nome AS apelido, valor FROM t WHERE id = :id", false, {"ID", "APELIDO", "VALOR"}, FieldType::String},
        {"SELECT id, CAST(length(nome) AS int) AS nome, valor FROM t WHERE id = :id", false, {"ID", "NOME", "VALOR"}, FieldType::Integer},
        {"SELECT id, nome, valor, data FROM t WHERE id = :id", false, {"ID", "NOME", "VALOR", "DATA"}, FieldType::String},
        {"SELECT id, nome, id FROM t WHERE id = :id", false, {"ID", "NOME", "ID_1"}, FieldType::String},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segunda);
        Query q;
        q.SetSql("SELECT id, nome, valor FROM t WHERE id = :id");
        q.ParamByName("id").setAsInteger(1);
        q.Open();
        Field* nome = &q.FieldByName("nome");
        nome->DisplayLabel = "Cliente";
        nome->DisplayFormat = "@";
        nome->ReadOnly = true;
        nome->Visible = false;
        q.Close();
        q.SetSql(c.segunda);
        q.ParamByName("id").setAsInteger(2);
        q.Open();
        EXPECT_EQ(q.FieldNames(), c.nomes);
        EXPECT_EQ(q.Fields(1).DataType(), c.tipoNome);
        // A control that holds a kept field reads the new row through it.
        if (c.mesmosCampos) EXPECT_EQ(nome->AsString(), "Bia");
        // Kept or new, a field opens as a new one would: its own label, no format, editable, shown.
        EXPECT_EQ(q.Fields(1).DisplayLabel, q.Fields(1).FieldName());
        EXPECT_TRUE(q.Fields(1).DisplayFormat.isEmpty());
        EXPECT_FALSE(q.Fields(1).ReadOnly);
        EXPECT_TRUE(q.Fields(1).Visible);
        EXPECT_EQ(q.FieldByName("id").AsInteger(), 2);
        EXPECT_EQ(q.Fields(1).AsString(), c.tipoNome == FieldType::Integer ? "3" : "Bia");
        EXPECT_THROW(q.FieldByName(c.mesmosCampos ? "apelido" : "nada"), DbError);
    }
}

TEST_F(Db, ReadOnlyQueryRefusesEditsAndSqlChangeKeepsParameterValues) {
    Query q;
    q.SetSql("SELECT CAST(:a AS int) a FROM velmo.dual");
    q.ParamByName("a").setAsInteger(5);
    q.Open();
    EXPECT_THROW(q.Edit(), DbError);
    q.SetSql("SELECT CAST(:a AS int) + CAST(:b AS int) s FROM velmo.dual");
    EXPECT_FALSE(q.Active());
    q.ParamByName("b").setAsInteger(1);
    q.Open();
    EXPECT_EQ(q.FieldByName("s").AsInteger(), 6);
}

TEST_F(Db, MemTableCopiesStructureAndRowsAndEmptiesOnReopen) {
    db->exec("INSERT INTO t (id, nome, valor) VALUES (1, 'a', 1.10), (2, 'b', 2.20)");
    Query q;
    q.SetSql("SELECT id, nome, valor FROM t ORDER BY id");
    q.Open();
    MemTable m;
    m.CopyStructure(q);
    m.LoadFromDataSet(q);
    EXPECT_EQ(m.RecordCount(), 2);
    m.Last();
    EXPECT_EQ(m.FieldByName("valor").AsNumericText(), "2.20");
    m.Edit();
    m.FieldByName("nome").SetValue("z");
    m.Post();
    EXPECT_EQ(m.FieldByName("nome").AsString(), "z");
    m.Close();
    m.Open();
    EXPECT_TRUE(m.IsEmpty());
}

// Rows appended in one go: converted as assignments are, long texts cut where the table cuts
// them and refused where it does not, a missing required field refuses the whole lot; no record
// or field event runs, and the table ends on the last row.
TEST(MemTableRows, AppendedInOneGoAreConvertedCheckedAndSilent) {
    const struct {
        const char* nome;
        bool corta;
        bool exigeValor;
        std::vector<std::vector<QVariant>> linhas;
        QString erro;   // empty: appended
        QString ultima;  // nome|valor|data of the last row
    } casos[] = {
        {"converted", false, false, {{1, "a", "1,50", "10/04/2015"}, {2, "b", QVariant(), QDate(2015, 5, 1)}}, "", "b||01/05/2015"},
        {"cut", true, false, {{1, "abcdefgh", "2", QVariant()}}, "", "abcd|2|"},
        {"refused as too long", false, false, {{1, "a", "1", QVariant()}, {2, "abcdefgh", "2", QVariant()}},
         QString::fromUtf8("O campo 'NOME' aceita no máximo 4 caracteres; o texto informado tem 8."), ""},
        {"refused as missing", false, true, {{1, "a", "1", QVariant()}, {2, "b", QVariant(), QVariant()}},
         QStringLiteral("O campo 'VALOR' deve ser informado"), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        MemTable m;
        m.AddFieldDef("ID", FieldType::Integer);
        m.AddFieldDef("NOME", FieldType::String, 4);
        m.AddFieldDef("VALOR", FieldType::Numeric);
        m.AddFieldDef("DATA", FieldType::Date);
        m.CortaTextos = c.corta;
        m.Open();
        int eventos = 0;
        m.OnNewRecord = m.BeforePost = m.AfterPost = [&eventos](DataSet&) { ++eventos; };
        m.FieldByName("NOME").OnChange = [&eventos](Field&) { ++eventos; };
        m.FieldByName("VALOR").Required = c.exigeValor;
        QString erro;
        try {
            m.AppendRecords({"ID", "NOME", "VALOR", "DATA"}, c.linhas);
        } catch (const DbError& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(eventos, 0);
        EXPECT_EQ(m.State(), DataSetState::Browse);
        if (!c.erro.isEmpty()) {
            EXPECT_TRUE(m.IsEmpty());
            continue;
        }
        EXPECT_EQ(m.RecordCount(), int(c.linhas.size()));
        EXPECT_EQ(m.RecNo(), m.RecordCount());
        EXPECT_EQ(m.FieldByName("NOME").AsString() + "|" + m.FieldByName("VALOR").AsNumericText() + "|" + m.FieldByName("DATA").AsString(),
                  c.ultima);
    }
}

TEST_F(Db, ServerClockCanBeShiftedPerSession) {
    double plain = db->scalar("SELECT extract(epoch from velmo.sysdate())").toDouble();
    db->exec("SET velmo.sysdate_offset = '3 hours'");
    double shifted = db->scalar("SELECT extract(epoch from velmo.sysdate())").toDouble();
    EXPECT_NEAR(shifted - plain, 3 * 3600, 5);
    db->exec("RESET velmo.sysdate_offset");
}

TEST_F(Db, ServerClockCanBePinnedPerSessionAndTheOffsetStillAdds) {
    db->exec("SET velmo.sysdate_fixed = '2026-03-02 10:00:00'");
    EXPECT_EQ(db->scalar("SELECT velmo.sysdate()").toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
    db->exec("SET velmo.sysdate_offset = '3 hours 1 minute'");
    EXPECT_EQ(db->scalar("SELECT velmo.sysdate()").toDateTime(), QDateTime(QDate(2026, 3, 2), QTime(13, 1, 0)));
    db->exec("RESET velmo.sysdate_offset");
    db->exec("RESET velmo.sysdate_fixed");
    double real = db->scalar("SELECT extract(epoch from velmo.sysdate() - CAST(clock_timestamp() AS timestamp(0)))").toDouble();
    EXPECT_NEAR(real, 0, 2);
}

TEST_F(Db, AmountsTravelExactly) {
    db->exec("INSERT INTO t (id, valor) VALUES (1, 0.10), (2, 0.20)");
    Query q;
    q.SetSql("SELECT sum(valor) s, CAST(:v AS numeric) + 0 e FROM t");
    q.ParamByName("v").setAsDecimal(rtl::Decimal::fromString(u"12345678901234567.89"));
    q.Open();
    EXPECT_EQ(q.FieldByName("s").AsDecimal(), rtl::Decimal::fromString(u"0.3"));
    EXPECT_EQ(q.FieldByName("s").AsString(), "0,3");
    EXPECT_EQ(q.FieldByName("e").AsNumericText(), "12345678901234567.89");
}

// What a grid cell or a report shows: a number with a display format (the caller's first, else
// the field's) formatted from its exact value, beyond what a double holds; a date with a date
// format shown in it; a number without one, a text or a null as the plain text.
TEST(FieldDisplayText, NumbersWithAFormatShowTheirExactValueFormatted) {
    MemTable m;
    m.AddFieldDef("VALOR", FieldType::Numeric);
    m.AddFieldDef("QTD", FieldType::Integer);
    m.AddFieldDef("NOME", FieldType::String, 20);
    m.AddFieldDef("DIA", FieldType::DateTime);
    m.Open();
    m.Append();
    m.FieldByName("VALOR").SetAsNumeric("12345678901234567.89");
    m.FieldByName("QTD").SetAsInteger(1234567);
    m.FieldByName("NOME").SetAsString("1234");
    m.FieldByName("DIA").SetAsDateTime(QDateTime(QDate(2026, 12, 27), QTime(9, 5, 7)));
    m.Post();
    m.Append();
    m.Post();
    const struct {
        int registro;
        const char* campo;
        const char* displayFormat;
        const char* formato;
        const char* texto;
    } casos[] = {
        {1, "VALOR", ",0.00", "", "12.345.678.901.234.567,89"},
        {1, "VALOR", "", ",0.00", "12.345.678.901.234.567,89"},
        {1, "VALOR", ",0.00", "0.0", "12345678901234567,9"},
        {1, "VALOR", "", "", "12345678901234567,89"},
        {1, "QTD", ",0", "", "1.234.567"},
        {1, "NOME", ",0.00", "", "1234"},
        {1, "DIA", "dd/mm/yyyy", "", "27/12/2026"},
        {1, "DIA", "", "", "27/12/2026 09:05:07"},
        {1, "DIA", ",0.00", "", "27/12/2026 09:05:07"},
        {2, "DIA", "dd/mm/yyyy", "", ""},
        {2, "VALOR", ",0.00", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.displayFormat << " " << c.formato);
        if (c.registro == 1) m.First();
        else m.Last();
        Field& f = m.FieldByName(c.campo);
        f.DisplayFormat = c.displayFormat;
        EXPECT_EQ(f.DisplayText(c.formato), QString(c.texto)) << c.campo << " " << c.displayFormat << " " << c.formato;
        EXPECT_EQ(f.DisplayTextOf(m.RecordRaw(m.RecNo() - 1, f.Index()), c.formato), QString(c.texto)) << c.campo;
        f.DisplayFormat.clear();
    }
}

// A text put into a date field reads as the day it names, in the Brazilian and the ISO forms,
// with or without a time; a day that does not exist is refused with its text.
TEST(FieldDate, TextsReadAsTheirDay) {
    MemTable m;
    m.AddFieldDef("DIA", FieldType::String, 30);
    m.Open();
    m.Append();
    const struct {
        const char* texto;
        QDateTime esperado;
    } casos[] = {
        {"10/03/2015", QDateTime(QDate(2015, 3, 10), QTime(0, 0))},
        {" 01/12/1999 ", QDateTime(QDate(1999, 12, 1), QTime(0, 0))},
        {"2015-03-10", QDateTime(QDate(2015, 3, 10), QTime(0, 0))},
        {"10/03/2015 14:05:07", QDateTime(QDate(2015, 3, 10), QTime(14, 5, 7))},
        {"1/2/2015", QDateTime(QDate(2015, 2, 1), QTime(0, 0))},
        {"2015-03-10T08:30:00", QDateTime(QDate(2015, 3, 10), QTime(8, 30))},
        {"29/02/2016", QDateTime(QDate(2016, 2, 29), QTime(0, 0))},
        {"31/02/2015", QDateTime()},
        {"10/3a/2015", QDateTime()},
        {"2015/03/10", QDateTime()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Field& f = m.FieldByName("DIA");
        f.SetAsString(QString::fromLatin1(c.texto));
        if (c.esperado.isValid()) {
            EXPECT_EQ(f.AsDateTime(), c.esperado);
        } else {
            try {
                (void)f.AsDateTime();
                ADD_FAILURE() << "aceitou " << c.texto;
            } catch (const std::exception& e) {
                EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("não é uma data válida")), -1) << e.what();
            }
        }
    }
}

// A text put into a number field keeps its digits exactly, in the programs' and the users' forms;
// a text that is no number is refused with it.
TEST(FieldNumber, TextsKeepTheirDigits) {
    MemTable m;
    m.AddFieldDef("VALOR", FieldType::Numeric);
    m.Open();
    m.Append();
    const struct {
        const char* texto;
        const char* guardado;  // null: refused
    } casos[] = {
        {"1234.56", "1234.56"}, {"-0.01", "-0.01"}, {"7", "7"}, {" 12345678901234567.89 ", "12345678901234567.89"},
        {"1.234,56", "1234.56"}, {"+5", "5"}, {".5", ".5"}, {"1e3", "1000.0000000000"},
        {"12a", nullptr}, {"1.2.3", nullptr}, {"-", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Field& f = m.FieldByName("VALOR");
        if (!c.guardado) {
            EXPECT_THROW(f.SetValue(QString::fromLatin1(c.texto)), DbError);
            continue;
        }
        f.SetValue(QString::fromLatin1(c.texto));
        EXPECT_EQ(f.AsNumericText(), QString::fromLatin1(c.guardado));
    }
}

// A one-off statement: values go in bound (a quote stays part of the value), an execution says
// how many rows it touched, and a read of one value gives null when there is no row.
TEST_F(Db, SqlBindsExecutesAndReadsOneValue) {
    const QString nome = QStringLiteral("O'Brien'); DELETE FROM t; --");
    EXPECT_EQ(Sql(QStringLiteral("INSERT INTO t (id, nome) VALUES (:ID, :NOME)")).Bind("ID", 7).Bind("NOME", nome).Exec(), 1);
    EXPECT_EQ(Sql(QStringLiteral("INSERT INTO t (id, nome) VALUES (:ID, 'x')"), Params{{QStringLiteral("ID"), 8}}).Exec(), 1);
    EXPECT_EQ(Sql(QStringLiteral("SELECT nome FROM t WHERE id = :id")).Bind("id", 7).Text(), nome);
    EXPECT_EQ(Sql(QStringLiteral("SELECT count(*) FROM t")).Value().toLongLong(), 2);
    const QVariant nenhum = Sql(QStringLiteral("SELECT nome FROM t WHERE id = :id")).Bind("id", 99).Value();
    EXPECT_FALSE(nenhum.isValid());
    EXPECT_EQ(Sql(QStringLiteral("SELECT nome FROM t WHERE id = :id")).Bind("id", 99).Text(), QString());
    Sql consulta(QStringLiteral("SELECT id, nome FROM t ORDER BY id"));
    Query& q = consulta.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("NOME")).AsString(), nome);
    EXPECT_THROW(Sql(QStringLiteral("SELECT :a")).Bind("b", 1), std::exception);
}

// Controls stay quiet while the guard lives and hear of it once when it ends; with KeepRecord
// the record current before is current again.
TEST(ControlsOff, QuietsControlsAndKeepsTheRecord) {
    struct Escuta : DataSetObserver {
        int mudancas = 0, rolagens = 0;
        void dataSetChanged(DataSet&) override { ++mudancas; }
        void scrolled(DataSet&) override { ++rolagens; }
    };
    for (auto opcao : {ControlsOff::MoveFreely, ControlsOff::KeepRecord}) {
        SCOPED_TRACE(opcao == ControlsOff::KeepRecord ? "KeepRecord" : "MoveFreely");
        MemTable m;
        m.AddFieldDef("ID", FieldType::Integer);
        m.Open();
        for (int i = 1; i <= 3; ++i) {
            m.Append();
            m.FieldByName("ID").SetValue(i);
            m.Post();
        }
        m.First();
        m.Next();
        Escuta escuta;
        m.addObserver(&escuta);
        try {
            ControlsOff off{m, opcao};
            EXPECT_TRUE(m.ControlsDisabled());
            for (m.First(); !m.Eof(); m.Next()) {
            }
            rtl::Abort();
        } catch (const rtl::EAbort&) {
        }
        m.removeObserver(&escuta);
        EXPECT_FALSE(m.ControlsDisabled());
        EXPECT_EQ(escuta.rolagens, 0);
        EXPECT_EQ(escuta.mudancas, 1);
        EXPECT_EQ(m.RecNo(), opcao == ControlsOff::KeepRecord ? 2 : 3);
    }
}

TEST(DataSetState, EditingInEditAndInsertOnly) {
    MemTable m;
    m.AddFieldDef("ID", FieldType::Integer);
    EXPECT_FALSE(m.Editing());
    m.Open();
    EXPECT_FALSE(m.Editing());
    m.Append();
    EXPECT_TRUE(m.Editing());
    m.FieldByName("ID").SetValue(1);
    m.Post();
    EXPECT_FALSE(m.Editing());
    m.Edit();
    EXPECT_TRUE(m.Editing());
    m.Cancel();
    EXPECT_FALSE(m.Editing());
}

// A wait that a session's time-out ends reaches the caller as the clerk's Portuguese text (the
// server's own kept beside it); inside a transaction only the statement is undone.
TEST_F(Db, TheEndsOfTheSessionsTimeOutsReachTheCallerInPortuguese) {
    testdb::exec("DROP TABLE IF EXISTS espera_bloqueio");
    testdb::exec("CREATE TABLE espera_bloqueio (id int PRIMARY KEY, nome text); INSERT INTO espera_bloqueio VALUES (1, 'A')");
    PGconn* outra = testdb::connect();
    PQclear(PQexec(outra, "BEGIN"));
    PQclear(PQexec(outra, "SELECT * FROM espera_bloqueio WHERE id = 1 FOR UPDATE"));
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* comando;
        int esperaMs;
        const char* estado;
        QString mensagem;
    };
    const Caso casos[] = {
        {"registro bloqueado por outra estação", "SET lock_timeout = '300ms'", "UPDATE espera_bloqueio SET nome = 'B' WHERE id = 1", 0, "55P03",
         "O registro está em uso por outra estação e não foi liberado a tempo. Nada foi gravado; tente novamente em instantes."},
        {"comando além do tempo limite", "SET statement_timeout = '300ms'", "SELECT pg_sleep(5)", 0, "57014",
         "A operação excedeu o tempo limite e foi cancelada. Nada foi gravado."},
        {"transação parada além do tempo limite", "SET idle_in_transaction_session_timeout = '200ms'", "SELECT 1", 600, "25P03",
         "A conexão ficou parada com uma transação aberta além do tempo limite e foi encerrada pelo servidor. A transação foi "
         "desfeita: nada foi gravado. A conexão foi refeita."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PGconn* sessao = testdb::connect();
        Database base(QStringLiteral("Espera"));
        base.setHandle(sessao);
        base.exec(c.ajuste);
        base.exec("CREATE TEMP TABLE obra (nome text)");
        base.startTransaction();
        base.exec("INSERT INTO obra VALUES ('antes')");
        if (c.esperaMs) usleep(useconds_t(c.esperaMs) * 1000);
        const auto inicio = std::chrono::steady_clock::now();
        try {
            base.exec(c.comando);
            ADD_FAILURE() << "the statement did not fail";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
            EXPECT_EQ(e.sqlState, c.estado);
            EXPECT_FALSE(e.serverMessage.isEmpty());
        }
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
        if (QString(c.estado) != "25P03") {
            // the statement alone was undone: the transaction goes on with its earlier work
            EXPECT_EQ(base.scalar("SELECT nome FROM obra").toString(), "antes");
            base.rollback();
        }
        base.setHandle(nullptr);
        PQfinish(sessao);
    }
    PQclear(PQexec(outra, "ROLLBACK"));
    PQfinish(outra);
    EXPECT_EQ(testdb::scalar("SELECT nome FROM espera_bloqueio WHERE id = 1"), "A");
    testdb::exec("DROP TABLE espera_bloqueio");
}

// A session the server ends under a statement: the message says what became of the work, the
// session is taken again (the host's handle as well, set up by the connect handler) and the next
// statement works.
TEST_F(Db, ALostSessionIsReportedInPortugueseAndTakenAgain) {
    struct Caso {
        const char* nome;
        bool transacao;
        QString mensagem;
    };
    const Caso casos[] = {
        {"dentro de uma transação", true,
         "A conexão com o banco de dados foi perdida e a transação em andamento foi desfeita: nada do que ela gravou foi salvo. "
         "A conexão foi refeita."},
        {"fora de transação", false,
         "A conexão com o banco de dados foi perdida durante o comando; confira se ele foi concluído antes de repeti-lo. "
         "A conexão foi refeita."},
    };
    testdb::exec("DROP TABLE IF EXISTS perdida; CREATE TABLE perdida (id int)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PGconn* sessao = testdb::connect();
        Database base(QStringLiteral("Perdida"));
        base.setHandle(sessao);
        int preparos = 0;
        base.afterConnect = [&](Database& d) {
            ++preparos;
            d.exec("SET application_name = 'refeita'");
        };
        const QString pid = base.scalar("SELECT pg_backend_pid()").toString();
        if (c.transacao) {
            base.startTransaction();
            base.exec("INSERT INTO perdida VALUES (1)");
        }
        try {
            // The administrator ends the session while its statement runs.
            std::thread fim([&] {
                usleep(200 * 1000);
                testdb::exec("SELECT pg_terminate_backend(" + pid.toStdString() + ")");
            });
            struct Junta {
                std::thread& t;
                ~Junta() { t.join(); }
            } junta{fim};
            base.exec("SELECT pg_sleep(5)");
            ADD_FAILURE() << "the statement outlived its session";
        } catch (const DbError& e) {
            EXPECT_EQ(e.message(), c.mensagem);
            EXPECT_EQ(e.sqlState, "08006");
            EXPECT_FALSE(e.serverMessage.isEmpty());
        }
        EXPECT_EQ(base.handle(), sessao);  // the host's handle, connected again
        EXPECT_EQ(preparos, 1);
        EXPECT_FALSE(base.inTransaction());
        EXPECT_EQ(base.scalar("SELECT current_setting('application_name')").toString(), "refeita");
        EXPECT_NE(base.scalar("SELECT pg_backend_pid()").toString(), pid);
        base.setHandle(nullptr);
        PQfinish(sessao);
    }
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM perdida"), "0");
    testdb::exec("DROP TABLE perdida");
}

// A list reopened while its session is lost is not left closed: it reads again on the session
// taken again, and the caller still gets the message.
TEST_F(Db, AQueryWhoseSessionIsLostOpensAgainOnTheNewSession) {
    PGconn* sessao = testdb::connect();
    Database base(QStringLiteral("Lista"));
    base.setHandle(sessao);
    base.afterConnect = [](Database& d) { d.exec("SET application_name = 'refeita'"); };
    const QString pid = base.scalar("SELECT pg_backend_pid()").toString();
    Query q(nullptr, QStringLiteral("Lista"));
    // Only the first session waits, long enough to be ended under the statement.
    q.SetSql("SELECT x FROM generate_series(1, 3) x "
             "WHERE pg_sleep(CASE WHEN current_setting('application_name') = 'refeita' THEN 0 ELSE 5 END) IS NOT NULL");
    std::thread fim([&] {
        usleep(200 * 1000);
        testdb::exec("SELECT pg_terminate_backend(" + pid.toStdString() + ")");
    });
    try {
        q.Open();
        ADD_FAILURE() << "the loss went unreported";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.sessaoRefeita);
        EXPECT_TRUE(e.message().startsWith("A conexão com o banco de dados foi perdida")) << e.what();
    }
    fim.join();
    EXPECT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 3);
    q.Close();
    base.setHandle(nullptr);
    PQfinish(sessao);
}

// A session taken again: the open queries of the connection read again on it, at the record
// they were on; one holding cached changes keeps them.
TEST_F(Db, OpenQueriesReadAgainOnTheSessionTakenAgain) {
    testdb::exec("DROP TABLE IF EXISTS lista_refeita");
    testdb::exec("CREATE TABLE lista_refeita (id int PRIMARY KEY, nome text); INSERT INTO lista_refeita VALUES (1, 'A'), (2, 'B'), (3, 'C'); "
                 "GRANT SELECT ON lista_refeita TO PUBLIC");
    PGconn* sessao = testdb::connect();
    Database base(QStringLiteral("Refeita"));
    base.setHandle(sessao);
    Query lida(nullptr, QStringLiteral("Refeita")), editada(nullptr, QStringLiteral("Refeita"));
    editada.CachedUpdates = true;
    for (Query* q : {&lida, &editada}) {
        q->SetSql("SELECT id, nome FROM lista_refeita ORDER BY id");
        q->Open();
        q->SetRecNo(2);
    }
    editada.Edit();
    editada.FieldByName("NOME").SetAsString("digitado");
    editada.Post();
    // Another station changes a row; then the server ends the session.
    testdb::exec("UPDATE lista_refeita SET nome = 'B2' WHERE id = 2");
    const std::string pid = base.scalar("SELECT pg_backend_pid()").toString().toStdString();
    testdb::exec("SELECT pg_terminate_backend(" + pid + ", 5000)");
    try {
        base.exec("SELECT 1");
        ADD_FAILURE() << "the loss went unreported";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.sessaoRefeita) << e.what();
        EXPECT_EQ(e.message(), "A conexão com o banco de dados foi perdida durante o comando; confira se ele foi concluído antes de "
                               "repeti-lo. A conexão foi refeita. Os dados das telas abertas foram lidos novamente.");
    }
    EXPECT_TRUE(lida.Active());
    EXPECT_EQ(lida.RecNo(), 2);
    EXPECT_EQ(lida.FieldByName("NOME").AsString(), "B2");
    EXPECT_EQ(editada.RecNo(), 2);
    EXPECT_EQ(editada.FieldByName("NOME").AsString(), "digitado");
    lida.Close();
    editada.Close();
    base.setHandle(nullptr);
    PQfinish(sessao);
    testdb::exec("DROP TABLE lista_refeita");
}

// A BeforeOpen that meets the lost session runs again on the new one, with the open: the query
// reads what it prepared there, and the caller still gets the message.
TEST_F(Db, ABeforeOpenThatMeetsTheLostSessionRunsAgainOnTheNewOne) {
    PGconn* sessao = testdb::connect();
    Database base(QStringLiteral("Preparo"));
    base.setHandle(sessao);
    Query q(nullptr, QStringLiteral("Preparo"));
    q.SetSql("SELECT current_setting('velmo.preparado', true) PREPARADO");
    q.BeforeOpen = [&base](DataSet&) { base.exec("SELECT set_config('velmo.preparado', 'sim', false)"); };
    const std::string pid = base.scalar("SELECT pg_backend_pid()").toString().toStdString();
    testdb::exec("SELECT pg_terminate_backend(" + pid + ", 5000)");
    try {
        q.Open();
        ADD_FAILURE() << "the loss went unreported";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.sessaoRefeita) << e.what();
    }
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.FieldByName("PREPARADO").AsString(), "sim");
    q.Close();
    base.setHandle(nullptr);
    PQfinish(sessao);
}

TEST_F(Db, ReadOnlyWorkIsRefusedAnyWriteAndLeavesTheCallersTransactionWriting) {
    // A table of the database's own: a session's temporary tables stay writable when read-only.
    testdb::exec("CREATE TABLE leitura (id int, obs text); INSERT INTO leitura VALUES (1, NULL); GRANT ALL ON leitura TO PUBLIC");
    rtl::ScopeExit remove{[] { testdb::exec("DROP TABLE leitura"); }};
    for (bool doChamador : {false, true}) {
        SCOPED_TRACE(doChamador ? "inside the caller's transaction" : "on its own");
        if (doChamador) db->startTransaction();
        QString lido;
        try {
            SomenteLeitura(*db, [&] {
                lido = one("SELECT count(*) FROM leitura");
                db->exec("DELETE FROM leitura");
            });
            ADD_FAILURE() << "the delete ran";
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlState, "25006") << e.what();
        }
        EXPECT_EQ(lido, "1");
        EXPECT_EQ(db->inTransaction(), doChamador);
        // Reading alone ends cleanly; the caller's transaction still writes afterwards.
        lido.clear();
        SomenteLeitura(*db, [&] { lido = one("SELECT count(*) FROM leitura"); });
        EXPECT_EQ(lido, "1");
        db->exec("UPDATE leitura SET obs = 'x'");
        if (doChamador) db->rollback();
    }
    EXPECT_EQ(testdb::scalar("SELECT count(*) || '/' || count(obs) FROM leitura"), "1/1");
}

// A statement that runs again is kept prepared on the session; its answers stay right when the
// server lost it (a discarded session) or when its table changed under it, in and out of a
// transaction, and a failing run inside a transaction undoes only itself.
TEST_F(Db, AStatementRunAgainIsKeptPreparedAndSurvivesALostOrStalePlan) {
    const auto preparadas = [&] {
        PGresult* r = PQexec(conn, "SELECT count(*) FROM pg_prepared_statements WHERE name LIKE 'velmo\\_p%'");
        const int n = std::atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        return n;
    };
    db->exec("INSERT INTO t (id, nome) VALUES (1, 'um'), (2, 'dois')");
    const QString consulta = QStringLiteral("SELECT * FROM t WHERE id = :id");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(db->exec(consulta, {{"id", 1}}).text(0, 1), "um");
    EXPECT_GE(preparadas(), 1);
    for (bool transacao : {false, true}) {
        SCOPED_TRACE(transacao ? "in a transaction" : "autocommit");
        PQclear(PQexec(conn, "DEALLOCATE ALL"));
        if (transacao) db->startTransaction();
        EXPECT_EQ(db->exec(consulta, {{"id", 2}}).text(0, 1), "dois");
        // The table gains a column: the kept plan's result no longer fits and is made again.
        db->exec(transacao ? "ALTER TABLE t ADD COLUMN extra2 int DEFAULT 7" : "ALTER TABLE t ADD COLUMN extra1 int DEFAULT 7");
        const Result r = db->exec(consulta, {{"id", 2}});
        EXPECT_EQ(r.text(0, 1), "dois");
        EXPECT_EQ(r.text(0, r.columns() - 1), "7");
        if (transacao) {
            EXPECT_THROW(db->exec("INSERT INTO t (id, nome) VALUES (:id, 'de novo')", {{"id", 1}}), DbError);
            EXPECT_THROW(db->exec("INSERT INTO t (id, nome) VALUES (:id, 'de novo')", {{"id", 2}}), DbError);
            db->exec("INSERT INTO t (id, nome) VALUES (:id, 'tres')", {{"id", 3}});
            db->commit();
        }
    }
    EXPECT_EQ(one("SELECT nome FROM t WHERE id = 3"), "tres");
}

TEST_F(Db, AShortSessionIsKeptForTheNextOneAndClosedWithItsConnection) {
    const auto pid = [](Database& d) { return d.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong(); };
    long long primeira = 0;
    {
        SessaoCurta s(*db);
        primeira = pid(s.db());
        EXPECT_NE(primeira, pid(*db));
    }
    {
        // The next one beside the same connection gets the same server session, with its own count.
        SessaoCurta s(*db);
        EXPECT_EQ(pid(s.db()), primeira);
        EXPECT_EQ(s.db().log().count(), 1);
        // One left inside a transaction is not kept.
        s.db().startTransaction();
    }
    long long segunda = 0;
    {
        SessaoCurta s(*db);
        segunda = pid(s.db());
        EXPECT_NE(segunda, primeira);
    }
    {
        // A kept session the server ended meanwhile gives way to a new one.
        PGconn* adm = testdb::adminConnect();
        PGresult* r = PQexec(adm, ("SELECT pg_terminate_backend(" + std::to_string(segunda) + ")").c_str());
        EXPECT_STREQ(PQgetvalue(r, 0, 0), "t") << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(adm);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        SessaoCurta s(*db);
        EXPECT_NE(pid(s.db()), segunda);
        EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT 1")).toInt(), 1);
        segunda = pid(s.db());
    }
    // Closing the connection closes what it kept.
    db->close();
    for (int i = 0; i < 50; ++i) {
        PGresult* r = PQexec(conn, ("SELECT count(*) FROM pg_stat_activity WHERE pid = " + std::to_string(segunda)).c_str());
        const int vivas = std::atoi(PQgetvalue(r, 0, 0));
        PQclear(r);
        if (vivas == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_LT(i, 49) << "the kept session outlived its connection";
    }
}

// A statement kept prepared on one server session is prepared afresh on the next, even when the
// next one comes on the same handle (the host reset it, or a new handle took the old address):
// none of its runs is refused by the new session for a name it never held; a name the server
// did lose is still prepared again.
TEST_F(Db, ANewSessionOnTheSameHandlePreparesItsKeptStatementsAfresh) {
    PGconn* c = testdb::connect();
    Database host(QStringLiteral("Hospedeiro"));
    host.setHandle(c);
    const QString consulta = QStringLiteral("SELECT CAST(:n AS int) + 1");
    const QString escrita = QStringLiteral("INSERT INTO velmo.clausula_in (chave, numero) VALUES (17, :n)");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(host.exec(consulta, {{"n", i}}).text(0, 0), QString::number(i + 1));
        host.exec(escrita, {{"n", i}});
    }
    const int antiga = PQbackendPID(c);
    PQreset(c);
    ASSERT_EQ(PQstatus(c), CONNECTION_OK);
    ASSERT_NE(PQbackendPID(c), antiga);
    host.log().clear();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(host.exec(consulta, {{"n", 41}}).text(0, 0), "42");
    host.startTransaction();
    host.exec(escrita, {{"n", 3}});
    host.commit();
    EXPECT_EQ(host.log().preparedAgain(), 0);
    EXPECT_EQ(host.scalar("SELECT count(*) FROM velmo.clausula_in WHERE chave = 17").toString(), "1");
    PQclear(PQexec(c, "DEALLOCATE ALL"));
    EXPECT_EQ(host.exec(consulta, {{"n", 1}}).text(0, 0), "2");
    EXPECT_EQ(host.log().preparedAgain(), 1);
    host.setHandle(nullptr);
    PQfinish(c);
}

// The rows a filter shows are worked out once and kept, so every change that can alter them
// must be seen: the rows', the filter's, another dataset's record the handler reads, and a
// request to filter again after state outside any dataset changed.
TEST(FilteredRows, CountsAndPositionsFollowEveryChange) {
    MemTable outro;
    outro.AddFieldDef("MINIMO", FieldType::Integer);
    outro.Open();
    outro.AppendRecords({"MINIMO"}, {{2}, {4}});
    outro.First();
    MemTable m;
    m.AddFieldDef("ID", FieldType::Integer);
    m.AddFieldDef("QTD", FieldType::Integer);
    m.Open();
    m.AppendRecords({"ID", "QTD"}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    int limite = 5;
    m.OnFilterRecord = [&](DataSet& d) {
        const long long q = d.FieldByName("QTD").AsInteger();
        return q >= outro.FieldByName("MINIMO").AsInteger() && q <= limite;
    };
    m.SetFiltered(true);
    const auto vistos = [&] {
        QStringList ids;
        for (int i = 0; i < m.RecordCount(); ++i) ids << m.RecordRaw(i, 0).toString();
        return ids.join(u',');
    };
    const auto posta = [&](const char* campo, const QVariant& v) {
        m.Edit();
        m.FieldByName(campo).SetValue(v);
        m.Post();
    };
    const struct {
        const char* passo;
        std::function<void()> faz;
        QString ids;
    } casos[] = {
        {"opened", [] {}, "2,3,4,5"},
        {"another dataset's record moved", [&] { outro.Next(); }, "4,5"},
        {"outside state, filtered again", [&] { limite = 6; m.SetFiltered(true); }, "4,5,6"},
        {"a posted value leaves and comes back",
         [&] {
             m.First();
             posta("QTD", 1);
             EXPECT_EQ(vistos(), "5,6");
             posta("QTD", 4);
         },
         "4,5,6"},
        {"a posted value leaves", [&] { m.First(); posta("QTD", 1); }, "5,6"},
        {"a row appended", [&] { m.Append(); m.FieldByName("ID").SetValue(7); m.FieldByName("QTD").SetValue(5); m.Post(); }, "5,6,7"},
        {"a row deleted", [&] { m.Last(); m.Delete(); }, "5,6"},
        {"an insert cancelled", [&] { m.Append(); m.Cancel(); }, "5,6"},
        {"the handler replaced", [&] { m.OnFilterRecord = [](DataSet& d) { return d.FieldByName("QTD").AsInteger() != 2; }; }, "1,3,4,5,6"},
        {"a filter text added", [&] { m.SetFilter("ID <> 3"); }, "1,4,5,6"},
        {"the filter turned off", [&] { m.SetFiltered(false); }, "1,2,3,4,5,6"},
        {"and on again", [&] { m.SetFiltered(true); }, "1,4,5,6"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        c.faz();
        EXPECT_EQ(vistos(), c.ids);
        // Walking the shown rows gives the same rows, numbered in order.
        QStringList andados;
        int n = 0;
        for (m.First(); !m.Eof(); m.Next()) {
            EXPECT_EQ(m.RecNo(), ++n);
            andados << m.FieldByName("ID").AsString();
        }
        EXPECT_EQ(andados.join(u','), c.ids);
        m.Last();
        EXPECT_EQ(m.RecNo(), m.RecordCount());
    }
}

// Rows modified in the cache go back in one statement when the list asks for it, each written with
// the values it gets row by row: texts with quotes, backslashes, line breaks, control characters
// and accents, an empty text (NULL), nulls, amounts, dates, a changed key; an untouched row stays.
// A text that is not a plain UPDATE ... WHERE goes row by row; a row gone fails the whole write.
TEST_F(Db, ModifiedRowsGoBackInOneStatementWrittenAsRowByRow) {
    struct Caso {
        int id;
        const char* nome;  // null: NULL
        const char* valor;
        QDateTime data;
        const char* obs;
        int novoId;
    };
    const Caso casos[] = {
        {1, "O'Brien \"aspas\"", "12.34", QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)), "linha1\nlinha2\ttab\\barra", 1},
        {2, "", nullptr, QDateTime(), "ç ã é \xF0\x9F\x99\x82", 2},
        {3, "x", "-0.01", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "ctl\x01" "fim", 3},
        {5, "só o nome", "7", QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0)), "{\"json\": [1, 2]}", 50},
    };
    const char* semeia =
        "INSERT INTO t (id, nome, valor, data, obs) VALUES (1, 'a', 1, NULL, NULL), (2, 'b', 2, '2026-02-02', 'o'), "
        "(3, 'c', 3, NULL, NULL), (4, 'intocada', 4, NULL, 'fica'), (5, 'e', 5, NULL, NULL)";
    const QString linhas = QStringLiteral(
        "SELECT string_agg(concat_ws('|', id, COALESCE(nome, '<null>'), COALESCE(CAST(valor AS text), '<null>'), "
        "COALESCE(CAST(data AS text), '<null>'), COALESCE(obs, '<null>')), ' / ' ORDER BY id) FROM t");
    // The table as seeded, listed by a cached query writing with `texto`.
    const auto abre = [&](Query& q, UpdateSql& upd, const QString& texto, bool lote) {
        db->exec("DELETE FROM t");
        db->exec(QString::fromLatin1(semeia));
        upd.ModifySQL = texto;
        q.CachedUpdates = true;
        q.UpdateObject = &upd;
        q.ModificacoesEmLote = lote;
        q.SetSql("SELECT id, nome, valor, data, obs FROM t ORDER BY id");
        q.Open();
    };
    const auto grava = [&](bool lote, const QString& texto) {
        Query q;
        UpdateSql upd;
        abre(q, upd, texto, lote);
        for (const Caso& c : casos) {
            EXPECT_TRUE(q.Locate("ID", c.id));
            q.Edit();
            q.FieldByName("ID").SetValue(c.novoId);
            q.FieldByName("NOME").SetValue(c.nome ? QVariant(QString::fromUtf8(c.nome)) : QVariant());
            q.FieldByName("VALOR").SetValue(c.valor ? QVariant(QString::fromLatin1(c.valor)) : QVariant());
            q.FieldByName("DATA").SetValue(c.data.isValid() ? QVariant(c.data) : QVariant());
            q.FieldByName("OBS").SetValue(QString::fromUtf8(c.obs));
            q.Post();
        }
        const long long antes = db->log().count();
        EmTransacao(*db, [&] { q.ApplyUpdates(); });
        q.CommitUpdates();
        const long long comandos = db->log().count() - antes;
        return std::pair{one(linhas), comandos};
    };
    const QString texto = QStringLiteral("UPDATE t SET id = :ID, nome = :NOME, valor = :VALOR, data = :DATA, obs = :OBS WHERE id = :OLD_ID");
    // What the transaction sends of its own, beside the writes.
    long long transacao = db->log().count();
    EmTransacao(*db, [] {});
    transacao = db->log().count() - transacao;
    const auto [umAUm, comandosUmAUm] = grava(false, texto);
    EXPECT_EQ(comandosUmAUm, 4 + transacao);
    const auto [emLote, comandosEmLote] = grava(true, texto);
    EXPECT_EQ(emLote, umAUm);
    EXPECT_TRUE(umAUm.contains(QStringLiteral("4|intocada|4.00|<null>|fica"))) << umAUm.toStdString();
    EXPECT_TRUE(umAUm.contains(QStringLiteral("50|só o nome|7.00|2026-01-01 00:00:00|{\"json\": [1, 2]}"))) << umAUm.toStdString();
    EXPECT_TRUE(umAUm.contains(QStringLiteral("2|<null>|<null>|<null>|"))) << umAUm.toStdString();
    // One write for the rows, after the server told the text's types once for the session.
    EXPECT_EQ(comandosEmLote, 1 + 1 + transacao);
    EXPECT_EQ(grava(true, texto).second, 1 + transacao);

    // A text with a FROM of its own goes row by row, and writes the same.
    const QString comFrom = QStringLiteral(
        "UPDATE t SET id = :ID, nome = :NOME, valor = :VALOR, data = :DATA, obs = :OBS FROM (SELECT 1 AS um) x WHERE id = :OLD_ID AND x.um = 1");
    const auto [porLinha, comandosPorLinha] = grava(true, comFrom);
    EXPECT_EQ(porLinha, umAUm);
    EXPECT_EQ(comandosPorLinha, 1 + 4 + transacao);

    // A row another station removed: nothing of the write stays, the cache is kept.
    Query q;
    UpdateSql upd;
    abre(q, upd, texto, true);
    db->exec("DELETE FROM t WHERE id = 3");
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName("NOME").SetValue(QStringLiteral("novo"));
        q.Post();
    }
    try {
        EmTransacao(*db, [&] { q.ApplyUpdates(); });
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Falha na atualização: o registro não foi encontrado (alterado ou excluído por outro usuário)"));
    }
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(one("SELECT count(*) FROM t WHERE nome = 'novo'"), "0");
}

// Shown rows are kept through a walk that edits and posts the rows, and through changes of
// datasets made after them (which the filter never read); walks then take them without asking
// the filter. Whatever is kept must be what asking the filter again gives, in counts, positions
// and walks alike, whether a posted row leaves or comes, and whatever changed before.
TEST(FilteredRows, RowsKeptThroughPostsAndLaterDatasetsStayRight) {
    MemTable outro;
    outro.AddFieldDef("MINIMO", FieldType::Integer);
    outro.Open();
    outro.AppendRecords({"MINIMO"}, {{2}, {4}});
    outro.First();
    MemTable m;
    m.AddFieldDef("ID", FieldType::Integer);
    m.AddFieldDef("QTD", FieldType::Integer);
    m.CachedUpdates = true;
    m.Open();
    m.AppendRecords({"ID", "QTD"}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    MemTable* lido = &outro;  // the dataset the filter reads its minimum from
    int perguntas = 0;
    m.OnFilterRecord = [&](DataSet& d) {
        ++perguntas;
        return d.FieldByName("QTD").AsInteger() >= lido->FieldByName("MINIMO").AsInteger();
    };
    m.SetFiltered(true);
    const auto posta = [&](const QVariant& v) {
        m.Edit();
        m.FieldByName("QTD").SetValue(v);
        m.Post();
    };
    // Datasets made now, each filled, walked and closed, as a query run in passing is.
    const auto deOcasiao = [](int quantos) {
        for (int i = 0; i < quantos; ++i) {
            MemTable t;
            t.AddFieldDef("N", FieldType::Integer);
            t.Open();
            t.AppendRecords({"N"}, {{i}, {i + 1}});
            for (t.First(); !t.Eof(); t.Next()) {
                t.Edit();
                t.FieldByName("N").SetValue(i * 2);
                t.Post();
            }
            t.Close();
        }
    };
    std::unique_ptr<MemTable> recente;
    const struct {
        const char* passo;
        std::function<void()> faz;
        QString ids;
    } casos[] = {
        {"opened", [] {}, "2,3,4,5,6"},
        {"a walk posting every shown row, one leaving and one staying changed",
         [&] {
             for (m.First(); !m.Eof(); m.Next()) {
                 const long long id = m.FieldByName("ID").AsInteger();
                 posta(id == 3 ? 1 : id == 5 ? 9 : id);
             }
         },
         "2,4,5,6"},
        {"an edit not yet posted, then cancelled",
         [&] {
             m.First();
             m.Edit();
             m.FieldByName("QTD").SetValue(0);
             EXPECT_EQ(m.RecordCount(), 4);
             m.Cancel();
         },
         "2,4,5,6"},
        {"a row posted out of the filter and, still current, back in",
         [&] {
             m.First();
             posta(1);
             EXPECT_EQ(m.RecordCount(), 3);
             EXPECT_EQ(m.RecordRaw(0, 0).toString(), "4");
             posta(2);
         },
         "2,4,5,6"},
        {"a row appended under the minimum", [&] { m.Append(); m.FieldByName("ID").SetValue(7); m.FieldByName("QTD").SetValue(1); m.Post(); }, "2,4,5,6"},
        {"a row appended over it", [&] { m.Append(); m.FieldByName("ID").SetValue(8); m.FieldByName("QTD").SetValue(8); m.Post(); }, "2,4,5,6,8"},
        {"datasets made later changing", [&] { deOcasiao(3); }, "2,4,5,6,8"},
        {"the dataset read moving, then many made later changing", [&] { outro.Next(); deOcasiao(100); }, "4,5,6,8"},
        {"many made later changing, then the dataset read moving back", [&] { deOcasiao(100); outro.First(); }, "2,4,5,6,8"},
        {"the filter pointed at a dataset made later, filtered again",
         [&] {
             recente = std::make_unique<MemTable>();
             recente->AddFieldDef("MINIMO", FieldType::Integer);
             recente->Open();
             recente->AppendRecords({"MINIMO"}, {{5}, {3}});
             recente->First();
             lido = recente.get();
             m.SetFiltered(true);
         },
         "5,6,8"},
        {"that dataset moving", [&] { recente->Next(); }, "4,5,6,8"},
        {"and its value posted", [&] { recente->Edit(); recente->FieldByName("MINIMO").SetValue(9); recente->Post(); }, "5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.passo);
        c.faz();
        QStringList vistos;
        for (int i = 0; i < m.RecordCount(); ++i) vistos << m.RecordRaw(i, 0).toString();
        EXPECT_EQ(vistos.join(u','), c.ids);
        QStringList andados;
        int n = 0;
        for (m.First(); !m.Eof(); m.Next()) {
            EXPECT_EQ(m.RecNo(), ++n);
            andados << m.FieldByName("ID").AsString();
        }
        EXPECT_EQ(andados.join(u','), c.ids);
        QStringList voltando;
        for (m.Last(); !m.Bof(); m.Prior()) voltando.prepend(m.FieldByName("ID").AsString());
        EXPECT_EQ(voltando.join(u','), c.ids);
        // Asked afresh, the filter agrees with what was kept.
        m.SetFiltered(true);
        EXPECT_EQ(m.RecordCount(), int(c.ids.split(u',').size()));
    }
    // Kept rows spare the filter: a walk over the shown rows, posting each, asks it once a row.
    recente->Edit();
    recente->FieldByName("MINIMO").SetValue(4);
    recente->Post();
    EXPECT_EQ(m.RecordCount(), 4);
    perguntas = 0;
    for (m.First(); !m.Eof(); m.Next()) posta(m.FieldByName("QTD").AsInteger());
    EXPECT_EQ(m.RecordCount(), 4);
    EXPECT_EQ(perguntas, 4);
}

// A field keeps what it converted its value to while the record and its values stay the same.
// Each step below changes the value under a field that was just read; every reading of it must
// show the new value, none the one kept from before.
TEST_F(Db, EveryChangeOfAValueIsReadBackThroughEveryReading) {
    db->exec("INSERT INTO t (id, valor, nome) VALUES (1, 10.25, 'a'), (2, 20.40, 'b'), (3, 30.75, 'c')");
    Query q;
    q.CachedUpdates = true;
    q.SetSql("SELECT id, valor, nome FROM t ORDER BY id");
    // A filter that reads the first row's value when asked to: it sees the row's stored value,
    // not the edit's.
    bool leNoFiltro = false;
    QStringList vistosNoFiltro;
    const FilterEvent::Fn filtro = [&](DataSet& d) {
        if (leNoFiltro && d.FieldByName("ID").AsInteger() == 1) vistosNoFiltro << d.FieldByName("VALOR").AsDecimal().toString();
        return true;
    };
    q.OnFilterRecord = filtro;
    q.SetFiltered(true);
    bool comPadrao = false;
    q.OnNewRecord = [&](DataSet& d) {
        if (!comPadrao) return;
        d.FieldByName("VALOR").SetValue(5);
        d.FieldByName("NOME").SetValue("novo");
    };
    const auto filtra = [&] {
        vistosNoFiltro.clear();
        leNoFiltro = true;
        // The handler given again: the rows it shows are asked again.
        q.OnFilterRecord = filtro;
        q.RecordCount();
        leNoFiltro = false;
        EXPECT_EQ(vistosNoFiltro.join(','), "10.25");
    };
    const auto digita = [&q](const char* campo, const char* texto) { q.FieldByName(campo).SetValue(QString::fromUtf8(texto)); };
    const auto atualiza = [&](const char* sql) {
        db->exec(sql);
        Query fresca;
        fresca.SetSql("SELECT id, valor FROM t ORDER BY id DESC");
        fresca.Open();
        ASSERT_TRUE(q.RefreshValues("ID", fresca));
    };

    const struct {
        const char* caso;
        std::function<void()> passo;
        const char* valor;     // exact text; "" null
        const char* texto;     // AsString
        const char* mostrado;  // DisplayText(",0.00")
        const char* nome;
    } passos[] = {
        {"opened", [&] { q.Open(); }, "10.25", "10,25", "10,25", "a"},
        {"a value typed", [&] { q.Edit(); digita("VALOR", "11,6"); }, "11.6", "11,6", "11,60", "a"},
        {"typed over", [&] { digita("VALOR", "11,7"); }, "11.7", "11,7", "11,70", "a"},
        {"a filter reading the stored value meanwhile", [&] { filtra(); }, "11.7", "11,7", "11,70", "a"},
        {"the edit cancelled and the record edited again", [&] {
             q.Cancel();
             q.Edit();
         }, "10.25", "10,25", "10,25", "a"},
        {"the edit cancelled", [&] { q.Cancel(); }, "10.25", "10,25", "10,25", "a"},
        {"typed again", [&] { q.Edit(); digita("VALOR", "12,3"); digita("NOME", "x"); }, "12.3", "12,3", "12,30", "x"},
        {"posted after a filter read the stored value", [&] {
             filtra();
             q.Post();
         }, "12.3", "12,3", "12,30", "x"},
        {"the cached changes cancelled", [&] { q.CancelUpdates(); }, "10.25", "10,25", "10,25", "a"},
        {"typed before a new record", [&] { q.Edit(); digita("VALOR", "13,1"); }, "13.1", "13,1", "13,10", "a"},
        {"a new record in its place", [&] { q.Insert(); }, "", "", "", ""},
        {"a new record with its defaults", [&] {
             comPadrao = true;
             q.Insert();
             comPadrao = false;
         }, "5", "5", "5,00", "novo"},
        {"the new record cancelled", [&] { q.Cancel(); }, "", "", "", ""},
        {"read again from the server", [&] {
             db->exec("UPDATE t SET valor = valor + 1, nome = upper(nome)");
             q.Close();
             q.Open();
         }, "11.25", "11,25", "11,25", "A"},
        {"values read again in place", [&] { atualiza("UPDATE t SET valor = valor + 1"); }, "12.25", "12,25", "12,25", "A"},
        {"the next record", [&] { q.Next(); }, "22.40", "22,4", "22,40", "B"},
        {"a value shown on the record", [&] { q.SetShownValue(1, q.FieldByName("VALOR").Index(), "21.05"); }, "21.05", "21,05", "21,05", "B"},
        {"the record deleted, the next in its place", [&] { q.Delete(); }, "32.75", "32,75", "32,75", "C"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.caso);
        p.passo();
        Field& valor = q.FieldByName("VALOR");
        Field& nome = q.FieldByName("NOME");
        const QString t = QString::fromLatin1(p.valor);
        EXPECT_EQ(valor.IsNull(), t.isEmpty());
        EXPECT_EQ(valor.Raw().toString(), t);
        EXPECT_EQ(valor.Value().isNull(), t.isEmpty());
        EXPECT_EQ(valor.Value().toDouble(), t.toDouble());
        EXPECT_EQ(valor.AsNumericText(), t);
        EXPECT_EQ(valor.AsDecimal(), t.isEmpty() ? rtl::Decimal() : rtl::Decimal::fromString(t));
        EXPECT_EQ(valor.AsFloat(), t.toDouble());
        EXPECT_EQ(valor.AsInteger(), std::lround(t.toDouble()));
        EXPECT_EQ(valor.AsBoolean(), t.toDouble() != 0);
        EXPECT_EQ(valor.AsString(), QString::fromUtf8(p.texto));
        EXPECT_EQ(valor.DisplayText(QStringLiteral(",0.00")), QString::fromUtf8(p.mostrado));
        EXPECT_EQ(nome.IsNull(), *p.nome == 0);
        EXPECT_EQ(nome.AsString(), QString::fromUtf8(p.nome));
        EXPECT_EQ(nome.Value().toString(), QString::fromUtf8(p.nome));
    }
}

// A number read exactly: the kept conversion of a value beyond a double's digits is its own.
TEST(ValorLido, ANumberBeyondADoublesDigitsStaysExact) {
    MemTable m;
    m.AddFieldDef("VALOR", FieldType::Numeric);
    m.Open();
    m.Append();
    Field& f = m.FieldByName("VALOR");
    for (const char* t : {"12345678901234567.89", "0.1", "-98765432109876.54321"}) {
        SCOPED_TRACE(t);
        f.SetValue(QString::fromLatin1(t));
        EXPECT_EQ(f.AsDecimal().toString(), QString::fromLatin1(t));
        EXPECT_EQ(f.AsDecimal(), rtl::Decimal::fromString(QString::fromLatin1(t)));
    }
}
