// The library frame on the form framework: error form, accounting report, silent abort,
// TNumEdit, supervisor login, a base screen's look.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <functional>

#include "fixtures/PdfTexto.h"
#include "fixtures/Parametros.h"
#include "fixtures/TesteBanco.h"
#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"
#include "frame/C_EntryGrid5.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_Listagem.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using namespace velmo;

namespace {

// One connection serves the whole file: the first SetUp opens it and DBSync hands it to the
// library. Company, parameter list and rows therefore last from one test to the next, and a test
// has to put back what it changes.
PGconn* g_conn = nullptr;

// Runs without a surrounding transaction, so nothing is rolled back at the end and the tests
// delete their own rows. Dialogs are answered by script; both a dialog that fails the script and a
// step that was never used count as test failures.
class UiFrame : public testdb::TesteBanco {
protected:
    // The tests reconnect, sign in and change roles on the shared connection: no transaction.
    UiFrame() : TesteBanco(false) {}
    void SetUp() override {
        // Done by the first test alone. The session rows must be written before DBSync, which
        // turns them into the parameter list and deletes them.
        if (!g_conn) {
            g_conn = testdb::connect();
            InicializaBiblioteca();
            PGresult* r = PQexec(g_conn, parametros::sessao({{"*BDE*LANGUAGE", "1", 1}, {"*BDE*DEFAULT COMPANY", "1", 2}}).sql.c_str());
            PQclear(r);
            velmo::DBSync(g_conn);
        }
        usaConexao(g_conn);
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    void TearDown() override {
        // A step that is left over means that a dialog the test expected never opened.
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        TesteBanco::TearDown();
    }
    DialogScript script;
};

// Gives -1 when the statement fails, so an SQL error cannot pass for a count of zero.
int count(const char* sql) {
    PGresult* r = PQexec(g_conn, sql);
    int n = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

}  // namespace

// Writes session rows, calls DBSync and compares the parameter list, the active language and what
// is left in the table. The cases run in this order on purpose: the last one writes no rows and
// relies on the list of the case before it.
TEST_F(UiFrame, DBSyncTurnsTheEngineRowsIntoTheParameterList) {
    auto& db = *DataModule_Library->Database1;
    struct Case {
        const char* what;
        const char* rows;  // VALUES of (name, c_value, n_value); empty: none written
        QStringList params;
        int language;
    };
    // Rows whose name carries no *BDE* are not taken, so OUTRA is missing from the list although
    // its n_value 0 would put it first. The list keeps a value as written, blanks included, while
    // the language is read from it as a number: ' 2 ' gives 2, and 'ingles' falls back to 1.
    const Case cases[] = {
        {"names lose every *BDE*, empty values keep the equals sign, n_value orders",
         "('*BDE*LANGUAGE', '3', 3), ('*BDE*SERVER NAME', 'host=x dbname=y', 1), ('*BDE*PASSWORD', '', 2), "
         "('*BDE*USER*BDE* NAME', 'ana', 4), ('*BDE*ROLE', NULL, 5), ('OUTRA', 'fica', 0)",
         {"SERVER NAME=host=x dbname=y", "PASSWORD=", "LANGUAGE=3", "USER NAME=ana", "ROLE="}, 3},
        {"a language that is not a number", "('*BDE*LANGUAGE', 'ingles', 1)", {"LANGUAGE=ingles"}, 1},
        {"no language", "('*BDE*DEFAULT COMPANY', '7', 1)", {"DEFAULT COMPANY=7"}, 1},
        {"language 2", "('*BDE*LANGUAGE', ' 2 ', 1)", {"LANGUAGE= 2 "}, 2},
        // Without fresh rows the list the session was taken over with stays.
        {"a repeated DBSync without rows", "", {"LANGUAGE= 2 "}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.rows)
            PQclear(PQexec(g_conn, (std::string("INSERT INTO velmo.velmo_session (name, c_value, n_value) VALUES ") + c.rows).c_str()));
        velmo::DBSync(g_conn);
        EXPECT_EQ(db.params, c.params);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.language);
        EXPECT_EQ(db.handle(), g_conn);
        // DBSync uses its rows up, so a later call does not find the parameters of an earlier one.
        EXPECT_EQ(count("select count(*) from velmo.velmo_session where name like '*BDE*%'"), 0);
    }
    // The row without the mark has outlived five calls of DBSync, one for each case.
    EXPECT_EQ(count("select count(*) from velmo.velmo_session where name = 'OUTRA'"), 1);
    // Brings back the parameters that SetUp gives, because the following tests go on with the same
    // session.
    PQclear(PQexec(g_conn, "DELETE FROM velmo.velmo_session"));
    PQclear(PQexec(g_conn, parametros::sessao({{"*BDE*LANGUAGE", "1", 1}, {"*BDE*DEFAULT COMPANY", "1", 2}}).sql.c_str()));
    velmo::DBSync(g_conn);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
}

// Compares two ways to get a session. One that the library opens itself gets the company from
// DEFAULT COMPANY, or 1 when that is missing, empty or not a number. One that it takes over keeps
// the company it already has.
TEST_F(UiFrame, TheLibrarysOwnConnectionSetsTheDefaultCompanyAndTakingOverSetsNone) {
    auto& db = *DataModule_Library->Database1;
    const QStringList saved = db.params;
    const QString server = QStringLiteral("SERVER NAME=") + QString::fromStdString(testdb::conninfo());
    auto empresa = [&] { return db.scalar(QStringLiteral("select velmo.pkg_velmo__get_empresa()")).toInt(); };
    struct Case {
        const char* what;
        QStringList extra;
        int company;
    };
    const Case cases[] = {
        {"DEFAULT COMPANY 7", {"DEFAULT COMPANY=7"}, 7},
        {"missing", {}, 1},
        {"empty", {"DEFAULT COMPANY="}, 1},
        {"not a number", {"DEFAULT COMPANY=sete"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a handle, open makes a connection of its own from SERVER NAME. The shared
        // connection stays open meanwhile and is taken up again further down.
        db.setHandle(nullptr);
        db.params = QStringList{server} + c.extra;
        db.open();  // runs Database1AfterConnect
        EXPECT_NE(db.handle(), g_conn);
        EXPECT_EQ(empresa(), c.company);
        // SetEmpresa makes another company current on the same session.
        DataModule_Library->SetEmpresa(4);
        EXPECT_EQ(empresa(), 4);
        EXPECT_EQ(RetornaEmpresa().toInt(), 4);
        db.close();
    }
    // The host's session keeps the company the host set.
    db.params = saved;
    // Company 9 is set on the shared session while the row written next names company 1. DBSync
    // may put that 1 into the parameter list but must not apply it, so the session still answers
    // 9.
    PQclear(PQexec(g_conn, "CALL velmo.pkg_velmo__set_empresa(9)"));
    PQclear(PQexec(g_conn, parametros::sessao({{"*BDE*DEFAULT COMPANY", "1", 1}}).sql.c_str()));
    // This also gives the Database its shared handle back after the connections of its own in the
    // loop.
    velmo::DBSync(g_conn);
    EXPECT_EQ(empresa(), 9);
    PQclear(PQexec(g_conn, "CALL velmo.pkg_velmo__set_empresa(1)"));
    EXPECT_EQ(empresa(), 1);
}

TEST_F(UiFrame, AnErrorInAHandlerShowsTheDatabasesTranslationAndCopiesFiveLines) {
    ScopedDialogScript s(script);
    const QString raw = QStringLiteral("duplicate key value violates unique constraint \"pk_x\"");
    QString memo, clip;
    // The handler runs while the form is modal, so it copies the texts into variables and closes
    // the form; the comparison follows after Dispatch.
    script.ExpectModal("F_Erro", [&](Form& f) {
        auto& e = static_cast<TF_Erro&>(f);
        memo = e.Memo1->toPlainText();
        e.Copiarinformaestcnicas1->Click();
        clip = QApplication::clipboard()->text();
        e.SpeedButton1->Press();
    });
    // Dispatch catches what the handler throws, shows it on the error form and reports false.
    bool ok = Dispatch(nullptr, [&] { throw platform::db::DbError(raw); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(memo, QStringLiteral("Registro já cadastrado!"));
    // The five lines are a heading, the text shown, an empty line, a second heading and the
    // server's own text.
    EXPECT_EQ(clip, QStringLiteral("****** Mensagem Exibida ******\nRegistro já cadastrado!\n\n****** Mensagem Técnica ******\n") + raw);
    EXPECT_EQ(F_Erro->sMensagemTecnica, raw);
}

// A server error no one translated reaches the clerk as the form's own Portuguese text, its English
// kept in the technical copy; a package's raised message (class P0) and a translated one as they are.
TEST_F(UiFrame, AServerErrorWithoutTranslationShowsThePortugueseTextAndKeepsTheServersInTheTechnicalCopy) {
    // 22012 is a division by zero, for which there is no translation, so the general text is
    // shown. P0001 is the state of an error raised in PL/pgSQL, whose text is shown unchanged.
    // 23505 is a unique violation and has a translation.
    const struct {
        const char* texto;
        const char* sqlState;
        const char* exibida;
    } casos[] = {
        {"division by zero", "22012",
         "O banco de dados recusou a operação. As informações técnicas podem ser copiadas pelo menu desta mensagem (botão direito)."},
        {"Nota já fechada: não pode ser alterada.", "P0001", "Nota já fechada: não pode ser alterada."},
        {"duplicate key value violates unique constraint \"pk_x\"", "23505", "Registro já cadastrado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sqlState);
        ScopedDialogScript s(script);
        QString memo;
        script.ExpectModal("F_Erro", [&](Form& f) {
            auto& e = static_cast<TF_Erro&>(f);
            memo = e.Memo1->toPlainText();
            e.SpeedButton1->Press();
        });
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_FALSE(Dispatch(nullptr, [&] { throw platform::db::DbError(texto, QString::fromLatin1(c.sqlState)); }));
        EXPECT_EQ(memo, QString::fromUtf8(c.exibida));
        // The technical text is the server's in all three cases, even where the form shows that
        // same text.
        EXPECT_EQ(F_Erro->sMensagemTecnica, texto);
    }
}

TEST_F(UiFrame, ASilentAbortShowsNothing) {
    ScopedDialogScript s(script);
    // Abort ends a handler without a message, yet the caller still learns from false that it did
    // not run to its end.
    EXPECT_FALSE(Dispatch(nullptr, [] { rtl::Abort(); }));
    EXPECT_TRUE(script.shown.empty());
}

TEST_F(UiFrame, AccountingErrorShowsTheReportOnlyWithRowsAndAlwaysCleansUp) {
    ScopedDialogScript s(script);
    // No rows: no window at all.
    Dispatch(nullptr, [] { throw std::runtime_error("ERRO CTB_ONLINE: lançamento recusado"); });
    EXPECT_TRUE(script.shown.empty());
    // Rows of this session (and another session's row, which stays).
    PQclear(PQexec(g_conn, "INSERT INTO velmo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro) "
                           "VALUES (1, velmo.sysdate(), 'K1', 'NF', '123', 'Conta contábil não encontrada')"));
    // This row names its session itself. The report must not show it, so one row is counted, and
    // must not delete it when it removes the rows of the current session.
    PQclear(PQexec(g_conn, "INSERT INTO velmo_fis.inconsistencia_contabilizacao_sessao (sessao, descricao_erro) VALUES ('outra', 'de outro usuário')"));
    int rows = -1;
    script.ExpectModal("F_ProcessarContabilizacaoInconsistencia", [&](Form& f) {
        auto& r = static_cast<velmo::TF_Single_Form5&>(f);
        // The grid is looked up by its object name, since the handler knows the form here by its
        // base class only.
        rows = r.findChild<Grid*>("cxGrid1")->ViewRowCount();
        r.B_Sair->Press();
    });
    Dispatch(nullptr, [] { throw std::runtime_error("ERRO CTB_ONLINE"); });
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(script.shown.size(), 1u);
    // The rows of this session are gone once the report is closed, so the next error does not
    // report them again.
    EXPECT_EQ(count("select count(*) from velmo_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("select count(*) from velmo_fis.inconsistencia_contabilizacao_sessao where sessao = 'outra'"), 1);
}

// Prints 150 rows, first with the print dialog cancelled and then into a PDF file whose text is
// read back. The text shows whether a row was lost or doubled where a page ends.
TEST_F(UiFrame, TheAccountingReportPrintsEveryRowOverAsManyPagesAsItTakes) {
    ScopedDialogScript s(script);
    // The document number is filled up to six digits, 000001 to 000150, so each row has a text of
    // its own that can be counted in the PDF.
    PQclear(PQexec(g_conn, "INSERT INTO velmo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro) "
                           "SELECT 1, velmo.sysdate(), 'K' || n, 'NF', lpad(n::text, 6, '0'), 'Conta sem plano ' || n "
                           "FROM generate_series(1, 150) n"));
    auto* f = Form::Create<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
    f->Q_Inconsistencia->Open();
    ASSERT_EQ(f->cxGrid1->ViewRowCount(), 150);

    // To the printer the engine asks its print dialog first; cancelled, nothing is printed.
    script.Expect("PrintDialog", {}, false);
    f->B_Imprime->Click();
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].kind, QStringLiteral("PrintDialog"));
    EXPECT_EQ(script.shown[0].answer, QStringLiteral("Cancel"));
    EXPECT_FALSE(f->Relatorio->Gerado());  // not even laid out
    EXPECT_EQ(f->Relatorio->TotalPaginas(), 0);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("inconsistencias.pdf"));
    // With a file as its device the report asks for no printer, so no dialog is scripted for the
    // second print.
    f->Relatorio->Dispositivo = QStringLiteral("PDFFile");
    f->Relatorio->NomeArquivo = pdf;
    f->B_Imprime->Click();
    const QString texto = testpdf::textoDoPdf(pdf);
    const int paginas = f->Relatorio->TotalPaginas();
    EXPECT_GE(paginas, 3);
    // The extracted text has one form feed for each page, so their number must agree with the page
    // count of the report.
    EXPECT_EQ(texto.count(QLatin1Char('\f')), paginas);
    // Every row once, none lost past a page's end.
    for (int n = 1; n <= 150; ++n)
        EXPECT_EQ(texto.count(QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'))), 1) << "documento " << n;
    // Title, labels and column titles on every page.
    const QStringList porPagina = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Splitting skips empty parts; otherwise the form feed after the last page would add a page
    // without text.
    ASSERT_EQ(porPagina.size(), paginas);
    for (const QString& pg : porPagina) {
        EXPECT_TRUE(pg.contains(QStringLiteral("Relação Inconsistências Contabilização")));
        EXPECT_TRUE(pg.contains(QStringLiteral("Empresa:")));
        EXPECT_TRUE(pg.contains(QStringLiteral("Período:")));
        EXPECT_TRUE(pg.contains(f->sPeriodoContabil)) << pg.toStdString();
        EXPECT_TRUE(pg.contains(QStringLiteral("Descrição")));
    }
    EXPECT_TRUE(texto.contains(f->sEmpresaContabil));
    EXPECT_EQ(f->pplbPeriodo->texto, f->sPeriodoContabil);
    f->Free();
    // The fixture opens no transaction, so the rows would otherwise turn up in a later report.
    PQclear(PQexec(g_conn, "DELETE FROM velmo_fis.inconsistencia_contabilizacao"));
}

TEST_F(UiFrame, WhenTheTranslationFailsTheRawMessageIsShown) {
    ScopedDialogScript s(script);
    auto& db = *DataModule_Library->Database1;
    QStringList saved = db.params;
    // Without a handle and with a server that cannot be reached, the translation cannot be asked
    // for. The clerk must then see the original message and not the error of the failed
    // connection.
    db.setHandle(nullptr);
    db.params = {QStringLiteral("SERVER NAME=host=/nonexistent dbname=none")};
    QString memo;
    script.ExpectModal("F_Erro", [&](Form& f) {
        memo = static_cast<TF_Erro&>(f).Memo1->toPlainText();
        static_cast<TF_Erro&>(f).SpeedButton1->Press();
    });
    Dispatch(nullptr, [] { throw std::runtime_error("falha qualquer"); });
    // The list and the handle belong to the library's shared Database, so both go back before the
    // other tests need them.
    db.params = saved;
    db.setHandle(g_conn);
    EXPECT_EQ(memo, QStringLiteral("falha qualquer"));
}

TEST_F(UiFrame, OwnSessionTakesTheApplicationRoleAndRefusesAnInvalidOne) {
    // The application's rights, switched to from the login role.
    testdb::exec("DROP ROLE IF EXISTS velmo_app_teste");
    // IN ROLE makes the new role a member of velmo_app and so gives it the application's rights.
    // The ROLE clause makes the login user a member of the new role, which PostgreSQL requires
    // before that user may switch to it.
    testdb::exec("CREATE ROLE velmo_app_teste IN ROLE velmo_app ROLE " + std::string(PQuser(g_conn)));
    platform::db::Database own(QStringLiteral("Propria"));
    own.params = {QStringLiteral("CONNINFO=") + QString::fromStdString(testdb::conninfo()), QStringLiteral("DEFAULT COMPANY=1")};
    // This Database is made by the test, so the library's connect handler is attached by hand. It
    // is the handler that reads the role from the environment.
    own.afterConnect = [](platform::db::Database& d) { DataModule_Library->Database1AfterConnect(d); };
    qputenv("VELMO_APP_ROLE", "velmo_app_teste");
    // There is no explicit open: the first statement connects, and the role must have been
    // switched by the time it runs.
    EXPECT_EQ(own.scalar("SELECT current_user").toString(), QStringLiteral("velmo_app_teste"));
    own.close();
    // The value carries a second statement behind the name. The whole text must be refused as a
    // name, without any part of it being run.
    qputenv("VELMO_APP_ROLE", "velmo_app; RESET ROLE");
    try {
        own.open();
        ADD_FAILURE() << "an invalid role was accepted";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O papel da aplicação em VELMO_APP_ROLE não é um nome válido: \"velmo_app; RESET ROLE\""));
    }
    // A refused role also ends the connection; a session left open would go on with the rights of
    // the login user.
    EXPECT_FALSE(own.connected());
    // The environment belongs to the process, so the role would otherwise apply to the later
    // connections of other tests too.
    qunsetenv("VELMO_APP_ROLE");
    testdb::exec("DROP ROLE velmo_app_teste");
}

// Every session of the library waits on a lock and idles in a transaction no longer than the
// installation's settings; a wait that ends so shows the clerk's message on the error form.
TEST_F(UiFrame, TheLibrarysSessionsWaitNoLongerThanTheSettingsAndSayWhy) {
    ScopedDialogScript s(script);
    auto& host = *DataModule_Library->Database1;
    // The session handed over by the host is held to the limits as well, not only those the
    // library opens itself.
    EXPECT_EQ(host.scalar("SHOW lock_timeout").toString(), QStringLiteral("10s"));
    EXPECT_EQ(host.scalar("SHOW idle_in_transaction_session_timeout").toString(), QStringLiteral("10min"));
    EXPECT_EQ(host.scalar("SHOW jit").toString(), QStringLiteral("off"));

    platform::db::Database own(QStringLiteral("Data_Base"));
    own.params = {QStringLiteral("CONNINFO=") + QString::fromStdString(testdb::conninfo()), QStringLiteral("DEFAULT COMPANY=1")};
    own.afterConnect = [](platform::db::Database& d) { DataModule_Library->Database1AfterConnect(d); };
    struct Caso {
        const char* nome;
        const char* espera;
        const char* ocioso;
        QString erro;  // empty: the session opens
    };
    // The first case must open and show exactly the limits it was given. In the others a text that
    // is no duration, or one with a second statement behind it, stops the connection with a
    // message that names the variable and quotes the value.
    const Caso casos[] = {
        {"valores da instalação", "300ms", "2min", {}},
        {"espera mal escrita", "dez segundos", "", "O tempo limite em VELMO_LOCK_TIMEOUT não é válido: \"dez segundos\" (informe, por exemplo, 10s, 500ms ou 5min)"},
        {"ocioso com comando", "", "1s; RESET ALL", "O tempo limite em VELMO_IDLE_TIMEOUT não é válido: \"1s; RESET ALL\" (informe, por exemplo, 10s, 500ms ou 5min)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The limits are read when a session connects, so each case needs a new connection after
        // the variables have changed.
        own.close();
        qputenv("VELMO_LOCK_TIMEOUT", c.espera);
        qputenv("VELMO_IDLE_TIMEOUT", c.ocioso);
        try {
            own.open();
            // Reached when the session opens, so it fails in a case where an error was due.
            EXPECT_TRUE(c.erro.isEmpty());
            EXPECT_EQ(own.scalar("SHOW lock_timeout").toString(), QString(c.espera));
            EXPECT_EQ(own.scalar("SHOW idle_in_transaction_session_timeout").toString(), QString(c.ocioso));
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.message(), c.erro);
            EXPECT_FALSE(own.connected());
        }
    }
    own.close();
    qputenv("VELMO_LOCK_TIMEOUT", "300ms");
    qunsetenv("VELMO_IDLE_TIMEOUT");
    own.open();
    // The limit was needed for the opening only: own keeps its 300 milliseconds, while later
    // sessions of other tests do not get them.
    qunsetenv("VELMO_LOCK_TIMEOUT");

    // Another station holds the row: the clerk's write gives up at the time-out, with the message.
    testdb::exec("DELETE FROM velmo_fin.banco WHERE codigo_banco = 941");
    testdb::exec("INSERT INTO velmo_fin.banco (codigo_banco, nome, ativo) VALUES (941, 'BLOQUEADO', '1')");
    PGconn* outra = testdb::connect();
    PQclear(PQexec(outra, "BEGIN"));
    // FOR UPDATE inside the open transaction holds the row until the ROLLBACK further down, as a
    // second workstation would.
    PQclear(PQexec(outra, "SELECT 1 FROM velmo_fin.banco WHERE codigo_banco = 941 FOR UPDATE"));
    QString memo;
    script.ExpectModal("F_Erro", [&](Form& f) {
        memo = static_cast<TF_Erro&>(f).Memo1->toPlainText();
        static_cast<TF_Erro&>(f).SpeedButton1->Press();
    });
    const auto inicio = std::chrono::steady_clock::now();
    Dispatch(nullptr, [] {
        // The query names no database. That it gives up in under three seconds shows that it ran
        // on own with its 300 milliseconds and not on the host's session, which waits ten seconds.
        platform::db::Query q;
        q.SetSql(QStringLiteral("UPDATE velmo_fin.banco SET nome = 'OUTRO' WHERE codigo_banco = 941"));
        q.ExecSQL();
    });
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
    EXPECT_EQ(memo, QStringLiteral("O registro está em uso por outra estação e não foi liberado a tempo. Nada foi gravado; "
                                   "tente novamente em instantes."));
    PQclear(PQexec(outra, "ROLLBACK"));
    PQfinish(outra);
    // The time-out ended the UPDATE as a whole, so the row still has its first name, as the
    // message told the clerk.
    EXPECT_EQ(testdb::scalar("SELECT nome FROM velmo_fin.banco WHERE codigo_banco = 941"), "BLOQUEADO");
    own.close();
}

TEST_F(UiFrame, TraduzMensagemGivesTheTextWhenThePackageDoesNotKnowIt) {
    // A text the package does not know comes back unchanged, so a caller can show the result
    // without asking whether there was a translation.
    EXPECT_EQ(TraduzMensagem(QStringLiteral("texto desconhecido")), QStringLiteral("texto desconhecido"));
    EXPECT_EQ(TraduzMensagem(QStringLiteral("x violates not-null constraint")), QStringLiteral("Campo obrigatório não informado!"));
}

// Follows the edit through typing, sign, display and range check. While it has the focus it shows
// a plain number to type in; after leaving it shows the number with thousands separators.
TEST_F(UiFrame, NumEditKeysDecimalsAndLimits) {
    auto* f = Form::Create<TF_Single_Form5>(nullptr);
    auto* e = new TNumEdit(f->Panel_Client, QStringLiteral("NumEdit1"));
    e->Enter();
    e->setText(QString());
    // The 4 would be a third decimal: it is refused with one beep, and 1,23 stays.
    for (QChar c : QStringLiteral("1,234")) e->TypeChar(c);
    EXPECT_EQ(e->text(), QStringLiteral("1,23"));
    EXPECT_EQ(e->beeps, 1);
    e->SetValue(12.5);
    e->setCursorPosition(2);
    // The minus key switches the sign wherever the cursor stands, here behind the second digit,
    // and a second press takes it off again.
    e->TypeChar(u'-');
    EXPECT_EQ(e->text(), QStringLiteral("-12,50"));
    e->TypeChar(u'-');
    EXPECT_EQ(e->text(), QStringLiteral("12,50"));
    e->SetValue(12345.5);
    e->Exit();
    EXPECT_EQ(e->DisplayText(), QStringLiteral("12.345,50"));
    e->Enter();
    EXPECT_EQ(e->text(), QStringLiteral("12345,50"));
    // A text that is no number counts as 0 and raises no error.
    e->setText(QStringLiteral("abc"));
    EXPECT_EQ(e->Value(), 0.0);
    // Range on leaving: 11 outside 1..10 keeps the focus.
    auto* other = new Edit(f->Panel_Client, QStringLiteral("Edit1"));
    e->MinValue = 1;
    e->MaxValue = 10;
    e->SetValue(11);
    f->SetActiveControl(e);
    // Moving the focus fails while the value is out of range, and the result says so: 11 lies
    // above the limit of 10, so the edit stays active until 5 is set.
    EXPECT_FALSE(f->SetActiveControl(other));
    EXPECT_EQ(f->ActiveControl(), e);
    e->SetValue(5);
    EXPECT_TRUE(f->SetActiveControl(other));
    f->Free();
}

// Signs a second user in through the confirmation dialog, first with a wrong password and then
// with the right one. Where the server accepts local logins without asking for a password the
// first half cannot be checked, so the test finds that out beforehand.
TEST_F(UiFrame, SupervisorLoginNeedsTheRightPasswordAndKeepsTheDialog) {
    testdb::exec("DROP ROLE IF EXISTS superv_teste");
    testdb::exec("CREATE ROLE superv_teste LOGIN PASSWORD 'segredo1'");
    // A server that trusts every local login cannot tell a wrong password.
    std::string probe = testdb::conninfo() + " user=superv_teste password=errada";
    PGconn* p = PQconnectdb(probe.c_str());
    bool trusts = PQstatus(p) == CONNECTION_OK;
    // libpq wants PQfinish for a failed connection attempt too, since the connection object exists
    // in either case.
    PQfinish(p);
    auto& db = *DataModule_Library->Database1;
    QStringList saved = db.params;
    // The parameters written by SetUp name no server, so the one for the dialog's login connection
    // is given here.
    db.params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(testdb::conninfo())};

    ScopedDialogScript s(script);
    bool stayedOpen = false;
    script.ExpectModal("F_Login_Confirmacao", [&](Form& f) {
        auto& l = static_cast<TF_Login_Confirmacao&>(f);
        l.Usuario->TypeText(QStringLiteral("superv_teste"));
        EXPECT_EQ(l.Usuario->text(), QStringLiteral("SUPERV_TESTE"));
        if (!trusts) {
            l.Senha->TypeText(QStringLiteral("errada"));
            l.B_OK->Press();
            // After the wrong password the dialog must have no result yet and no login, so that
            // the clerk can try again in the same window.
            stayedOpen = l.ModalResult() == mrNone && !l.conectou;
        }
        l.Senha->TypeText(QStringLiteral("segredo1"));
        l.B_OK->Press();
    });
    // The message opens while the login dialog is still being driven, so its step belongs right
    // behind that of the dialog. The script holds a single step at this point, and begin() + 1 is
    // its end.
    if (!trusts) script.steps.insert(script.steps.begin() + 1, DialogScript::Step{"MessageDlg", "Senha e usuário não combinam !", int(mrOk), {}});
    F_Login_Confirmacao = Form::Create<TF_Login_Confirmacao>(nullptr);
    int r = F_Login_Confirmacao->ShowModal();
    EXPECT_EQ(r, mrOk);
    EXPECT_TRUE(F_Login_Confirmacao->conectou);
    EXPECT_EQ(F_Login_Confirmacao->current_user, QStringLiteral("SUPERV_TESTE"));
    EXPECT_FALSE(F_Login_Confirmacao->Database_Login->connected());  // closing disconnects
    if (!trusts) {
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(script.shown[1].text, QStringLiteral("Senha e usuário não combinam !"));
        EXPECT_EQ(script.shown[1].icon, QStringLiteral("error"));
    }
    F_Login_Confirmacao->Free();
    // Freeing the form also clears the global pointer, so nobody finds the address of a form that
    // is gone.
    EXPECT_FALSE(F_Login_Confirmacao.Assigned());
    db.params = saved;
    // Skipping comes last, when the login with the right password has been checked and the
    // parameters are restored.
    if (trusts) GTEST_SKIP() << "the cluster trusts local logins: the wrong-password case was not run";
}

// Runs the dialog once for each way to leave it, then asks for the right of the user who signed
// in. A cancelled dialog must keep the earlier user even if name and password were already typed.
TEST_F(UiFrame, SupervisorLoginKeysCancelAndTheRightToAllowCustomersInDefault) {
    testdb::exec("DROP ROLE IF EXISTS superv_teste");
    testdb::exec("CREATE ROLE superv_teste LOGIN PASSWORD 'segredo1'");
    auto& db = *DataModule_Library->Database1;
    QStringList saved = db.params;
    db.params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(testdb::conninfo())};
    const QString sessao = RetornaUsuario();
    ASSERT_FALSE(sessao.isEmpty());

    struct Case {
        const char* what;
        std::function<void(TF_Login_Confirmacao&)> drive;
        int result;
        bool conectou;
        QString user;  // current_user afterwards
    };
    // The user edit comes up filled with the user of the session, so it is emptied before the
    // other name is typed.
    auto credenciais = [](TF_Login_Confirmacao& l) {
        l.Usuario->setText(QString());
        l.Usuario->TypeText(QStringLiteral("superv_teste"));
        l.Senha->TypeText(QStringLiteral("SEGREDO1"));  // typed in capitals, sent in lower case
    };
    // The first four cases cancel, by key, button or menu item, and leave current_user as it was.
    // Enter in the password edit does the work of the OK button.
    const Case cases[] = {
        {"Esc in the user edit", [](TF_Login_Confirmacao& l) {
             l.SetActiveControl(l.Usuario);
             l.PressKey(Qt::Key_Escape);
         }, mrCancel, false, QStringLiteral("ANTERIOR")},
        {"Esc in the password edit", [&](TF_Login_Confirmacao& l) {
             credenciais(l);
             l.SetActiveControl(l.Senha);
             l.PressKey(Qt::Key_Escape);
         }, mrCancel, false, QStringLiteral("ANTERIOR")},
        {"the Cancel button", [&](TF_Login_Confirmacao& l) {
             credenciais(l);
             l.B_Cancela->Press();
         }, mrCancel, false, QStringLiteral("ANTERIOR")},
        {"the Cancel menu item", [](TF_Login_Confirmacao& l) { l.Cancel1->Click(); }, mrCancel, false,
         QStringLiteral("ANTERIOR")},
        {"Enter in the password edit", [&](TF_Login_Confirmacao& l) {
             credenciais(l);
             l.SetActiveControl(l.Senha);
             l.PressKey(Qt::Key_Return);
         }, mrOk, true, QStringLiteral("SUPERV_TESTE")},
    };
    ScopedDialogScript s(script);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString ativado;
        script.ExpectModal("F_Login_Confirmacao", [&](Form& f) {
            auto& l = static_cast<TF_Login_Confirmacao&>(f);
            // Read before drive runs, because most of the cases type over this text.
            ativado = l.Usuario->text();
            c.drive(l);
        });
        F_Login_Confirmacao = Form::Create<TF_Login_Confirmacao>(nullptr);
        // A known earlier value lets the test tell a user that was left alone from one that was
        // emptied.
        F_Login_Confirmacao->current_user = QStringLiteral("ANTERIOR");
        EXPECT_EQ(F_Login_Confirmacao->ShowModal(), c.result);
        EXPECT_EQ(ativado, sessao);  // activation fills in the session's user
        EXPECT_EQ(F_Login_Confirmacao->conectou, c.conectou);
        EXPECT_EQ(F_Login_Confirmacao->current_user, c.user);
        // The password served the test connection only: the dialog does not keep it.
        EXPECT_TRUE(F_Login_Confirmacao->Senha->text().isEmpty());
        EXPECT_FALSE(F_Login_Confirmacao->Database_Login->connected());
        // A cancelled login has no new user whose right could be asked, so those cases end here.
        if (c.result != mrOk) {
            F_Login_Confirmacao->Free();
            continue;
        }
        // The right of the employee with the typed user name.
        struct Direito {
            const char* what;
            const char* setup;
            bool permite;
        };
        // The rows depend on their order: the employee is deleted, then inserted with the right,
        // then updated twice. A missing employee and an empty right both count as no right.
        const Direito direitos[] = {
            {"no employee row", "DELETE FROM velmo_rh.funcionario WHERE username = 'SUPERV_TESTE'", false},
            {"right 1", "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, permite_cliente_dev_romaneio) "
                        "VALUES (990001, 'SUPERV_TESTE', 'Supervisor', 1)", true},
            {"right 0", "UPDATE velmo_rh.funcionario SET permite_cliente_dev_romaneio = 0 WHERE username = 'SUPERV_TESTE'", false},
            {"right empty", "UPDATE velmo_rh.funcionario SET permite_cliente_dev_romaneio = NULL WHERE username = 'SUPERV_TESTE'", false},
        };
        for (const Direito& d : direitos) {
            SCOPED_TRACE(d.what);
            PQclear(PQexec(g_conn, d.setup));
            EXPECT_EQ(F_Login_Confirmacao->permiteClienteDevRomaneio(), d.permite);
        }
        PQclear(PQexec(g_conn, "DELETE FROM velmo_rh.funcionario WHERE username = 'SUPERV_TESTE'"));
        F_Login_Confirmacao->Free();
    }
    db.params = saved;
}

// Sorts a query by a click on a column title and compares the lines this adds to its SQL. The
// second half prints the rows through the form's print dialog, once confirmed and once cancelled.
TEST_F(UiFrame, TheConsultationBaseOrdersByTheClickedColumnAndHasAPrintDialog) {
    auto* f = Form::Create<TF_Consult_Form5>(nullptr);
    auto* q = new platform::db::Query(f);
    // The two columns run in opposite directions: 1 goes with E and 5 with A. Sorting by the
    // letter therefore brings 5 to the top, and the first record shows which order is in force.
    q->SetSql(QStringLiteral("SELECT n numero, chr(70 - n) letra FROM generate_series(1, 5) n"));
    q->Open();
    auto* ds = new DataSource(f, QStringLiteral("DS_Consulta"), q);
    auto* g = new Grid(f->Panel_Client, QStringLiteral("cxGrid1"), ds);
    g->AddColumn({QStringLiteral("cxNumero"), QStringLiteral("Número"), QStringLiteral("NUMERO"), 70});
    g->AddColumn({QStringLiteral("cxLetra"), QStringLiteral("Letra"), QStringLiteral("LETRA"), 70});
    g->OnTitleClick = [f](Grid& gr, int c) { f->CliqueTitulo(gr, c); };
    g->ClickTitle(1);
    // The grid knows the field as LETRA, but the clause has it in quotes and small letters:
    // PostgreSQL folds the unquoted alias letra to small letters, and a quoted name has to match
    // that exactly.
    EXPECT_EQ(q->SQL(), QStringList({"SELECT n numero, chr(70 - n) letra FROM generate_series(1, 5) n", "/* Clausula WHERE */",
                                     "/* Clausula ORDER BY */", "ORDER BY \"letra\""}));
    q->First();
    EXPECT_EQ(q->FieldByName("NUMERO").AsInteger(), 5);
    // A second ordering replaces the first; the WHERE marker is not added again.
    g->ClickTitle(0);
    EXPECT_EQ(q->SQL().mid(1), QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"numero\""}));
    q->First();
    EXPECT_EQ(q->FieldByName("NUMERO").AsInteger(), 1);

    // The consultation's rows printed as a screen prints them: only when the dialog was confirmed,
    // on the printer it holds.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("consulta.pdf"));
    // The printer of the dialog is turned to a file beforehand, so whether the file exists tells
    // whether anything was printed.
    f->PrintDialog1.Printer().setOutputFormat(QPrinter::PdfFormat);
    f->PrintDialog1.Printer().setOutputFileName(pdf);
    TF_Listagem5 listagem;
    // A null image stands in for the logo, so the report does not depend on a picture from
    // elsewhere.
    listagem.Logotipo = [] { return QImage(); };
    listagem.CriaRelatorio(*g);
    auto imprimeSeConfirmado = [&] {
        // Execute gives the answer of the dialog, and a cancelled one skips the printing
        // altogether.
        if (f->PrintDialog1.Execute()) listagem.Imprimir(f->PrintDialog1.Printer());
    };
    ScopedDialogScript s(script);
    script.Expect("PrintDialog", {}, true).Expect("PrintDialog", {}, false);
    imprimeSeConfirmado();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(testpdf::textoDoPdf(pdf).contains(QStringLiteral("Letra")));
    // The file of the first run has to go, or it would look as if the cancelled run had printed.
    ASSERT_TRUE(QFile::remove(pdf));
    imprimeSeConfirmado();
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_EQ(script.shown[0].kind, QStringLiteral("PrintDialog"));
    f->Free();
}

// Builds a list screen with fourteen made-up rows and checks the grid's texts, the layout of the
// toolbar and a picture of the whole form. All expected numbers follow from the SELECT below.
TEST_F(UiFrame, AListScreenLooksLikeAnApplicationScreen) {
    PQclear(PQexec(g_conn, "CALL velmo.pkg_velmo__set_direitos(0, 0, 0)"));
    auto* f = Form::Create<TF_EntryGrid5>(nullptr);
    f->setWindowTitle(QStringLiteral("Clientes"));
    f->resize(760, 420);
    f->MainTable->SetSql(QStringLiteral("select n numero, 'Cliente ' || n nome, CAST(n * 1050.25 AS numeric(12,2)) valor, "
                                        "CASE WHEN n % 3 = 0 THEN '1' ELSE '0' END ativo from generate_series(1, 14) n"));
    auto* g = new DBGrid(f->Panel_Client, QStringLiteral("cxGrid1"), f->DS_MainTable);
    Panel::SetAlign(g, Align::Client);
    g->AddColumn({QStringLiteral("cxNumero"), QStringLiteral("Número"), QStringLiteral("NUMERO"), 70});
    g->AddColumn({QStringLiteral("cxNome"), QStringLiteral("Nome"), QStringLiteral("NOME"), 260});
    g->AddColumn({QStringLiteral("cxValor"), QStringLiteral("Valor"), QStringLiteral("VALOR"), 120, true, false, "1", "0", false, Qt::AlignRight | Qt::AlignVCenter});
    GridColumn tick{QStringLiteral("cxAtivo"), QStringLiteral("Ativo"), QStringLiteral("ATIVO"), 60};
    tick.CheckBox = true;
    g->AddColumn(tick);
    g->Summaries.push_back({QStringLiteral("cxValor"), GridSummary::Sum, 2, {}});
    g->Summaries.push_back({QStringLiteral("cxNumero"), GridSummary::Count, 0, QStringLiteral(" Clientes")});
    g->ShowFooter = true;
    // The rows 3, 6, 9 and 12 have '1' in ATIVO and get a light blue background. The others return
    // an invalid QColor, which means no colour of their own.
    g->OnRowStyle = [](Grid& gr, int rec) -> GridRowStyle {
        return {.Background = gr.Value(rec, "ATIVO").toString() == "1" ? QColor(0xE0, 0xF0, 0xFF) : QColor()};
    };
    // The money column carries its format from the opening on, as a screen's dataset does.
    auto abertura = f->MainTable->AfterOpen;
    // A handler that was already set is called first, so the form does not lose its own work on
    // opening. The new one has to be in place before Show, which opens the query.
    f->MainTable->AfterOpen = [abertura](platform::db::DataSet& d) {
        if (abertura) abertura(d);
        d.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");
    };
    f->Show();  // opens the main query
    ASSERT_TRUE(f->MainTable->Active());
    g->Reload();
    // Sorts the view alone: the query stays on its first record, as the check on NUMERO below
    // shows.
    g->SortBy({QStringLiteral("cxValor")}, Qt::DescendingOrder);
    // Lets pending layout and paint events run before positions and pixels are read.
    QApplication::processEvents();

    // The rows: the view's order, the money column's display format, the footers.
    ASSERT_EQ(g->ViewRowCount(), 14);
    // In descending order of value row 14 leads: 14 times 1050.25 is 14703.50. Row 1 comes last
    // with 1050.25.
    EXPECT_EQ(g->ViewValue(0, "NUMERO").toInt(), 14);
    EXPECT_EQ(g->ViewText(0, "VALOR"), QStringLiteral("14.703,50"));
    EXPECT_EQ(g->ViewText(13, "VALOR"), QStringLiteral("1.050,25"));
    EXPECT_EQ(f->MainTable->FieldByName("NUMERO").AsInteger(), 1);  // the dataset's order is untouched
    EXPECT_EQ(g->FooterText("cxNumero"), QStringLiteral("14 Clientes"));
    // The numbers 1 to 14 add up to 105, and 105 times 1050.25 is 110276.25.
    EXPECT_EQ(g->FooterText("cxValor"), QStringLiteral("110.276,25"));

    // The toolbar across the top, its buttons in order, the grid below it filling the rest.
    const QRect barra = f->Panel_ToolBar->geometry();
    EXPECT_EQ(barra.top(), 0);
    EXPECT_EQ(barra.height(), 37);
    EXPECT_EQ(barra.width(), f->width());
    // Starting at -1 lets the first button stand at position 0; from then on each one must begin
    // further right than the one before.
    int x = -1;
    for (SpeedButton* b : {f->B_Novo, f->B_Altera, f->B_Exclui, f->B_Localiza, f->B_Filtro, f->B_Print, f->B_Sair}) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isEnabled());
        EXPECT_GT(b->x(), x);
        EXPECT_EQ(b->height(), 26);
        x = b->x();
    }
    EXPECT_EQ(f->B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_FALSE(f->B_Pesquisa_Principal->isVisible());
    // The grid's own position is relative to its panel, so it is translated to the form before it
    // is compared with the toolbar.
    const QRect grade(g->mapTo(f, QPoint(0, 0)), g->size());
    EXPECT_GE(grade.top(), barra.bottom());
    EXPECT_GT(grade.height(), f->height() / 2);
    EXPECT_EQ(grade.width(), f->width());

    QImage img = f->grab().toImage();
    // Equal sizes also mean one image pixel for each unit of the form, so the rectangles measured
    // above can be used in the picture as they are.
    ASSERT_EQ(img.size(), f->size());
    EXPECT_EQ(img.pixelColor(barra.right() - 2, 2), QColor(Qt::white));  // the white toolbar
    int escuros = 0;  // the grid's text
    // Looks at every second pixel in both directions, a quarter of the area, and counts those
    // darker than 100 on a scale to 255. More than 200 of them show that text was painted.
    for (int yy = grade.top(); yy < grade.bottom(); yy += 2)
        for (int xx = grade.left(); xx < grade.right(); xx += 2)
            if (img.pixelColor(xx, yy).lightness() < 100) ++escuros;
    EXPECT_GT(escuros, 200);
    // The picture is saved beside the test program, where it can be looked at after the run.
    QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshot_list_screen.png"));
    EXPECT_TRUE(img.save(path));
    f->Free();
}
