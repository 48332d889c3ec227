/*
 * Checks the helpers that write to the database: the selection rows, the audit log and the stored
 * check box preferences. The fixtures decline the base transaction, so what a helper commits is
 * really committed and its effect on the caller's transaction can be observed. Reads through
 * testdb::scalar come from another session and see committed data only, while one() reads on the
 * shared connection and also sees pending work. Because nothing is rolled back automatically, the
 * tests and fixtures clear their rows themselves.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "frame/U_VELMO.h"
#include "fixtures/Parametros.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"
#include "VelmoHelpersFixture.h"

using namespace velmo;

// The selection rows commit on their own: the tests see them from another session.
class VelmoSelecao : public VelmoHelpersDb {
protected:
    // With false the base opens no transaction around the test.
    VelmoSelecao() : VelmoHelpersDb(false) {}
};

TEST_F(VelmoSelecao, InsereClausulaInPutsTheValueInTheColumnOfItsType) {
    // Rows of an earlier run may still be there, since they are committed, so the key is cleared
    // before it is filled.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 1234);
    InsereClausulaIn(14, 12.5);
    InsereClausulaIn(14, QString("O'Brien"));
    InsereClausulaIn(14, QDate(2024, 3, 1));
    InsereClausulaIn(14, QDateTime(QDate(2024, 3, 2), QTime(10, 30)));
    InsereClausulaIn(3, 7);
    // concat_ws skips Nulls, so each row shows just its filled column and a '|' would reveal a
    // second one. Nulls sort last in PostgreSQL, which puts the numbers first, then the text, then
    // the dates.
    EXPECT_EQ(one("SELECT string_agg(concat_ws('|', numero, caracter, to_char(data, 'DD/MM/YYYY HH24:MI')), ';' "
                  "ORDER BY numero, caracter, data) FROM velmo.clausula_in WHERE chave = 14"),
              QString("12.5;1234;O'Brien;01/03/2024 00:00;02/03/2024 10:30"));
    // Types with no column of their own are refused before anything is sent.
    for (const QVariant& v : {QVariant(true), QVariant(), QVariant(QByteArray("12")), QVariant(QTime(10, 0)),
                              QVariant::fromValue(ushort(5)), QVariant(uint(3000000000u)), QVariant::fromValue(ulong(7)),
                              QVariant(qulonglong(7))}) {
        // The type decides, not the value: the bytes "12" and the unsigned 7 would fit a number
        // column and are refused all the same.
        try {
            InsereClausulaIn(14, v);
            ADD_FAILURE() << v.typeName();
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.message(), QString("Tipo de dado inválido!"));
        }
    }
    LimpaClausulaIn(14);
    EXPECT_EQ(one("SELECT count(*) FROM velmo.clausula_in WHERE chave = 14"), QString("0"));
    // The row under key 3 survives, because clearing works on one key at a time.
    EXPECT_EQ(one("SELECT count(*) FROM velmo.clausula_in WHERE chave = 3"), QString("1"));
    LimpaClausulaIn(3);
}

// Whole values read from a numeric column arrive as 64-bit integers and go to NUMERO as they are,
// however wide; so do the other signed integer types and bytes.
TEST_F(VelmoSelecao, InsereClausulaInTakesIntegersOfAnyWidthAsReadFromANumericColumn) {
    LimpaClausulaIn(14);
    LimpaClausulaIn(15);
    InsereClausulaIn(14, QVariant(qlonglong(9876543210LL)));
    InsereClausulaIn(14, 42);
    platform::db::Query q;
    q.SetSql(QStringLiteral("SELECT numero FROM velmo.clausula_in WHERE chave = 14 ORDER BY numero"));
    q.Open();
    // The assertion secures the premise of the copy below: the values read back really are 64-bit
    // integers, among them 9876543210, which does not fit in 32 bits.
    ASSERT_EQ(q.Fields(0).Value().typeId(), QMetaType::LongLong);
    for (q.First(); !q.Eof(); q.Next()) InsereClausulaIn(15, q.Fields(0).Value());
    InsereClausulaIn(15, QVariant(qlonglong(-3000000000LL)));
    // A byte counts as the number 200, not as a character; the query below accepts only rows whose
    // text column is Null.
    InsereClausulaIn(15, QVariant::fromValue(uchar(200)));
    InsereClausulaIn(15, QVariant::fromValue(short(-5)));
    EXPECT_EQ(one("SELECT string_agg(CAST(numero AS text), ';' ORDER BY numero) FROM velmo.clausula_in "
                  "WHERE chave = 15 AND caracter IS NULL AND data IS NULL"),
              QString("-3000000000;-5;42;200;9876543210"));
    LimpaClausulaIn(14);
    LimpaClausulaIn(15);
}

// Sets up the three conditions under which GravaLog writes, so that each test can break one of
// them or rely on all.
class VelmoGravaLog : public VelmoHelpersDb {
protected:
    VelmoGravaLog() : VelmoHelpersDb(false) {}
    void SetUp() override {
        VelmoHelpersDb::SetUp();
        // Zero switches the audit on; 1 and Null leave it off, as the first test shows.
        sql(parametros::sistema("ativa_log_auditoria", 0));
        DefineTelaListaCriada(true);
    }
    void TearDown() override {
        // A test that stopped early may leave its transaction open; it must end first, or the
        // cleanup below would run inside it.
        if (db->inTransaction()) db->rollback();
        // The login is withdrawn here and not in the test, so it also goes away when an assertion
        // ends the test early.
        testdb::exec("ALTER ROLE velmo NOLOGIN PASSWORD NULL");
        sql(parametros::sistema("ativa_log_auditoria", nullptr));
        sql("DELETE FROM velmo_fis.empresa WHERE codigo_empresa IN (901, 902)");
        DefineTelaListaCriada(false);
        // The base comes last, because it destroys the connection the statements above need.
        VelmoHelpersDb::TearDown();
    }
    // Rows of the form, seen from another session (so only what was committed).
    int committedRows(const char* form) {
        return std::stoi(testdb::scalar(std::string("SELECT count(*) FROM velmo.log_velmo WHERE form = '") + form + "'"));
    }
};

TEST_F(VelmoGravaLog, WritesNothingUnlessAuditIsOnTheUserIsNotTheOwnerAndAListScreenExists) {
    sql(parametros::sistema("ativa_log_auditoria", 1));
    GravaLog("obs", "insert", "F_Desligado");
    sql(parametros::sistema("ativa_log_auditoria", nullptr));
    GravaLog("obs", "insert", "F_Desligado");
    EXPECT_EQ(committedRows("F_Desligado"), 0);

    sql(parametros::sistema("ativa_log_auditoria", 0));
    DefineTelaListaCriada(false);
    GravaLog("obs", "insert", "F_SemLista");
    EXPECT_EQ(committedRows("F_SemLista"), 0);

    DefineTelaListaCriada(true);
    // The owner signs in for this case only, on a session of its own that the helpers then use.
    testdb::exec("GRANT USAGE ON SCHEMA velmo TO velmo");
    testdb::exec("GRANT SELECT ON velmo.config_velmo TO velmo");
    testdb::exec("GRANT INSERT ON velmo.log_velmo TO velmo");
    testdb::exec("ALTER ROLE velmo LOGIN PASSWORD 'dono1234'");
    PGconn* dono = PQconnectdb((testdb::conninfo() + " user=velmo password=dono1234").c_str());
    ASSERT_EQ(PQstatus(dono), CONNECTION_OK) << PQerrorMessage(dono);
    db->setHandle(dono);
    // Confirms that the helpers now run on the owner's session; otherwise the missing row below
    // would prove nothing.
    EXPECT_EQ(RetornaUsuario(), QString("VELMO"));
    GravaLog("obs", "insert", "F_Dono");
    // The shared connection gets its own session back before the other one is closed, so it never
    // holds a finished handle.
    db->setHandle(conn);
    PQfinish(dono);
    EXPECT_EQ(committedRows("F_Dono"), 0);

    // With all three conditions met a row does appear, which gives the zeros above their meaning.
    GravaLog("obs", "update", "F_Ligado");
    EXPECT_EQ(committedRows("F_Ligado"), 1);
    EXPECT_EQ(one("SELECT usuario || ' ' || action || ' ' || observacao FROM velmo.log_velmo WHERE form = 'F_Ligado'"),
              RetornaUsuario() + " update obs");
    EXPECT_EQ(one("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_Ligado' AND data BETWEEN velmo.sysdate() - interval '1 minute' AND velmo.sysdate()"),
              QString("1"));
}

TEST_F(VelmoGravaLog, CommitsTheCallersOpenWorkAndTheTransactionGoesOn) {
    db->startTransaction();
    sql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (901, 'Pendente')");
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM velmo_fis.empresa WHERE codigo_empresa = 901"), "0");
    GravaLog("gravou", "insert", "F_Commit");
    // The other session saw 0 rows before the log entry and sees 1 now: the helper's commit took
    // the pending company with it.
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM velmo_fis.empresa WHERE codigo_empresa = 901"), "1");
    EXPECT_EQ(committedRows("F_Commit"), 1);
    ASSERT_TRUE(db->inTransaction());
    sql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (902, 'Depois')");
    db->rollback();
    // The rollback drops 902 alone, because 901 was committed before it; hence 1 and not 0 or 2.
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM velmo_fis.empresa WHERE codigo_empresa IN (901, 902)"), "1");
}

TEST_F(VelmoGravaLog, AFailingInsertIsIgnoredAndCommitsNothing) {
    db->startTransaction();
    sql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (901, 'Pendente')");
    EXPECT_NO_THROW(GravaLog(QString(5000, 'x'), "insert", "F_Falha"));
    EXPECT_EQ(committedRows("F_Falha"), 0);
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM velmo_fis.empresa WHERE codigo_empresa = 901"), "0");
    ASSERT_TRUE(db->inTransaction());
    // The caller still sees its pending row. In an aborted transaction this query would fail, so
    // the failed insert was undone on its own.
    EXPECT_EQ(one("SELECT count(*) FROM velmo_fis.empresa WHERE codigo_empresa = 901"), QString("1"));
    db->commit();
    EXPECT_EQ(testdb::scalar("SELECT count(*) FROM velmo_fis.empresa WHERE codigo_empresa = 901"), "1");
}

class VelmoPreferencia : public VelmoHelpersDb {
protected:
    VelmoPreferencia() : VelmoHelpersDb(false) {}
    void SetUp() override {
        VelmoHelpersDb::SetUp();
        grupo = std::make_unique<QGroupBox>();
        auto* l = new QVBoxLayout(grupo.get());
        for (const char* n : {"CB_Notas", "CB_Boletos"}) {
            auto* cb = new QCheckBox(QString(n), grupo.get());
            cb->setObjectName(n);
            l->addWidget(cb);
            boxes.push_back(cb);
        }
        // This box is a grandchild of the group, which lets the tests show that only direct
        // children are stored and loaded. The group owns all the widgets, so the raw pointers stay
        // valid as long as it lives.
        auto* inner = new QWidget(grupo.get());
        nested = new QCheckBox(inner);
        nested->setObjectName("CB_Dentro");
        sql("DELETE FROM velmo.preferencia_usuario");
    }
    std::unique_ptr<QGroupBox> grupo;
    std::vector<QCheckBox*> boxes;
    QCheckBox* nested = nullptr;
};

TEST_F(VelmoPreferencia, StoresTheTicksOfTheDirectCheckBoxesAsIniTextAndReadsThemBack) {
    boxes[0]->setChecked(true);
    nested->setChecked(true);
    GravaPreferenciaUsuario("F_Faturamento", grupo.get());
    // The column holds bytes, decoded here as UTF-8. Each direct box has a section of its own
    // closed by an empty line; the nested box is ticked and still absent.
    EXPECT_EQ(one("SELECT convert_from(preferencia, 'UTF8') FROM velmo.preferencia_usuario "
                  "WHERE username = upper(session_user) AND form = 'F_Faturamento'"),
              QString("[CB_Notas]\r\nChecked=True\r\n\r\n[CB_Boletos]\r\nChecked=False\r\n\r\n"));

    boxes[0]->setChecked(false);
    boxes[1]->setChecked(true);
    GravaPreferenciaUsuario("F_Faturamento", grupo.get());
    // Saving the same form again replaces the user's row instead of adding one.
    EXPECT_EQ(one("SELECT count(*) FROM velmo.preferencia_usuario"), QString("1"));

    // Both boxes are set opposite to what was stored, so the load has to change each of them.
    boxes[0]->setChecked(true);
    boxes[1]->setChecked(false);
    nested->setChecked(false);
    CarregaPreferenciaUsuario("F_Faturamento", grupo.get());
    EXPECT_FALSE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[1]->isChecked());
    EXPECT_FALSE(nested->isChecked());
}

TEST_F(VelmoPreferencia, NoStoredRowOrAnUnreadableValueLeavesTheBoxAsItWas) {
    boxes[0]->setChecked(true);
    CarregaPreferenciaUsuario("F_Nenhum", grupo.get());
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_FALSE(boxes[1]->isChecked());

    // "talvez" is neither true nor false, so the first box keeps its tick. The second section has
    // lower-case names and the value 1, and it is still read as ticked.
    db->exec("INSERT INTO velmo.preferencia_usuario VALUES (nextval('velmo.sq_preferencia_usuario'), upper(session_user), "
             "'F_Ruim', :p)", {{"p", QByteArray("[CB_Notas]\r\nChecked=talvez\r\n[cb_boletos]\r\nchecked=1\r\n")}});
    CarregaPreferenciaUsuario("F_Ruim", grupo.get());
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[1]->isChecked());
}
