// The search dialogs: each operator and case option with the value bound, generation 5 closing
// on exactly one row, the report variant's selection and its colours.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTableView>

#include "fixtures/TestDb.h"
#include "fixtures/TesteBanco.h"
#include "frame/U_Biblioteca.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_PesquisaGlobal.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

using namespace platform::ui;
using namespace velmo;

// Opened by the first SetUp that finds the library not connected; stays null when another fixture
// has already connected it.
static PGconn* g_pesquisa = nullptr;

// Gives the tests four known banks and a dialog script. The dialogs themselves are global objects
// shared by the tests, so a test sets the statement and options it depends on before opening one.
class PesquisaGlobal : public testdb::TesteBanco {
protected:
    void SetUp() override {
        if (!DataModule_Library || !DataModule_Library->Database1->connected()) {
            g_pesquisa = testdb::connect();
            InicializaBiblioteca();
            velmo::DBSync(g_pesquisa);
        }
        // Another fixture of the binary may have started the library on its own connection.
        usaConexao(platform::db::Database::byName("Data_Base").handle());
        // Must follow usaConexao: the transaction has to be on the connection through which the
        // rows below are written.
        iniciaTransacao();
        auto& db = platform::db::Database::byName("Data_Base");
        // Codes 910 to 919 are the range the tests query. Emptying it first keeps the INSERT from
        // colliding and makes four the full row count.
        db.exec("DELETE FROM velmo_fin.banco WHERE codigo_banco BETWEEN 910 AND 919");
        // The names differ on purpose in case, one holds an apostrophe and one bank is inactive.
        // That separates the case options, shows whether a typed quote reaches the database
        // intact, and gives the active filter something to hide.
        db.exec("INSERT INTO velmo_fin.banco (codigo_banco, nome, ativo) VALUES (911, 'BANCO DO NORTE', '1'), "
                "(912, 'Banco d''Oeste', '1'), (913, 'caixa geral', '0'), (914, 'BANCO SUL', '1')");
        script.onFailure = [](const QString& why) { ADD_FAILURE() << why.toStdString(); };
    }
    void TearDown() override {
        EXPECT_TRUE(script.Done()) << "dialogs left in the script";
        TesteBanco::TearDown();
    }
    DialogScript script;
};

// Ends inside its WHERE, so a test can append " AND ..." directly. It has no ORDER BY; a test that
// relies on the first row adds one.
static const QString kBancos = "SELECT codigo_banco, nome FROM velmo_fin.banco WHERE codigo_banco BETWEEN 910 AND 919";

// Open blocks while the callback drives the dialog. Exactly one match closes the dialog with that
// bank's code; none or several leave it open, the callback cancels, and Open returns null.
TEST_F(PesquisaGlobal, Generation5FindsByEachOperatorAndCaseWithTheValueBound) {
    // With M, "banco" is compared in upper case and begins three names. With I, "BANCO" is found
    // as typed in two, because "Banco d'Oeste" differs in case, and "banco" in none.
    struct Caso {
        int campo;          // 1 code, 2 name
        const char* op;
        const char* caixa;  // M upper, N lower, I identical
        const char* texto;
        int linhas;         // rows found
        QVariant resultado; // one row: the dialog closes with it
    } casos[] = {
        {2, "Iniciado", "M", "banco", 3, {}},
        {2, "Finalizado", "M", "sul", 1, 914},
        {2, "Contendo", "M", "d'o", 1, 912},
        {2, "Contendo", "N", "GERAL", 1, 913},
        {2, "Contendo", "I", "BANCO", 2, {}},
        {2, "Contendo", "I", "banco", 0, {}},
        {2, "=", "M", "banco sul", 1, 914},
        {2, "<>", "M", "BANCO SUL", 3, {}},
        {1, "<", "I", "912", 1, 911},
        {1, "<=", "M", "912", 2, {}},
        {1, ">", "I", "913", 1, 914},
        {1, ">=", "I", "913", 2, {}},
    };
    ScopedDialogScript s(script);
    for (auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.campo << " " << c.op << " " << c.caixa << " " << c.texto);
        // Stays -1 if the callback does not run, which no expected count matches.
        int achadas = -1;
        QString sql;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(f);
            EXPECT_EQ(p.ComboBox2->currentText(), "Iniciado");  // default operator 1
            // An empty search text must disable the search button; typing the text below enables
            // it again.
            p.Word_Search->TypeText("");
            EXPECT_FALSE(p.B_Localiza->isEnabled());
            // The combo box counts from 0 and the case table from 1, so field 2, the name, is
            // index 1.
            p.ComboBox1->setCurrentIndex(c.campo - 1);
            p.ComboBox2->setCurrentText(c.op);
            (c.caixa[0] == 'M' ? p.RadioMaiuscula : c.caixa[0] == 'N' ? p.RadioMinuscula : p.RadioIdentico)->setChecked(true);
            p.Word_Search->TypeText(c.texto);
            EXPECT_TRUE(p.B_Localiza->isEnabled());
            // The text of the search as it went to the database.
            QStringList enviada;
            p.Query->BeforeOpen = [&](platform::db::DataSet&) {
                // Keeps the lines of the first opening after the press, should the query be opened
                // more than once.
                if (enviada.isEmpty()) enviada = p.Query->SQL();
            };
            p.B_Localiza->Press();
            // The hook refers to a local list of this callback while the query belongs to a dialog
            // that lives on, so it must be removed before the callback returns.
            p.Query->BeforeOpen = nullptr;
            achadas = p.Query->RecordCount();
            ASSERT_TRUE(enviada.contains("/* Clausula WHERE */")) << enviada.join('\n').toStdString();
            // The condition is the line right after the marker. The check above matters because a
            // missing marker would give index -1 and pick the first line instead.
            sql = enviada[enviada.indexOf("/* Clausula WHERE */") + 1];
            // With a single match the dialog already has its result; cancelling then would
            // overwrite it.
            if (f.ModalResult() == mrNone) p.B_Cancela->Press();
        });
        QVariant r = F_PesquisaGlobal5->Open(kBancos, 1, 2, 1, pgWordSearch);
        EXPECT_EQ(achadas, c.linhas) << c.op << " " << c.texto;
        // The value must be bound, not written into the statement. The comparison ignores case
        // because the M and N options may change the case of the typed text.
        EXPECT_FALSE(sql.contains(QString(c.texto), Qt::CaseInsensitive)) << sql.toStdString();
        EXPECT_TRUE(sql.startsWith("WHERE ") && sql.contains(":VALORPESQUISA")) << sql.toStdString();
        if (c.resultado.isValid()) EXPECT_EQ(r.toInt(), c.resultado.toInt()) << c.op << " " << c.texto;
        else EXPECT_TRUE(r.isNull()) << c.op << " " << c.texto;
    }
}

// What the dialog's grid shows: the rows of its view, the titles and texts of its visible columns.
struct Vista {
    // -1 means not read yet; in atual it also means that the view has no current row.
    int linhas = -1;
    int atual = -1;
    QStringList titulos;
    QStringList primeira;
};
// Reads the view and its model, not the query, so a result that was fetched but not shown is
// noticed.
static Vista leVista(Grid* g) {
    Vista v;
    QTableView* t = g->View();
    const QAbstractItemModel* m = t->model();
    v.linhas = m->rowCount();
    v.atual = t->currentIndex().isValid() ? t->currentIndex().row() : -1;
    for (int c = 0; c < m->columnCount(); ++c) {
        // Hidden and zero-width columns are left out of both lists, which keeps titles and
        // first-row texts in step.
        if (t->isColumnHidden(c) || t->columnWidth(c) <= 0) continue;
        v.titulos << m->headerData(c, Qt::Horizontal).toString();
        if (v.linhas > 0) v.primeira << m->index(0, c).data(Qt::DisplayRole).toString();
    }
    return v;
}

// Every generation shows the rows it found on its view, titled by the statement's columns, with
// the first row current; OK takes that row, and OK on an empty result takes nothing.
TEST_F(PesquisaGlobal, EachGenerationShowsTheFoundRowsOnItsViewAndOkTakesTheCurrentOne) {
    // Makes bank 911 the first row, which the checks on the current row depend on.
    const QString ordem = " ORDER BY codigo_banco";
    // A condition that is false for all rows: the result is empty but still has its columns, so
    // the titles can be checked as well.
    const QString vazio = " AND 1 = 0";
    const struct {
        const char* nome;
        int geracao;  // 6: the report variant
        bool semLinhas;
    } casos[] = {{"geração 1", 1, false}, {"geração 2", 2, false}, {"geração 5", 5, false}, {"relatório", 6, false},
                 {"geração 1 vazia", 1, true}, {"geração 2 vazia", 2, true}, {"geração 5 vazia", 5, true}, {"relatório vazio", 6, true}};
    ScopedDialogScript s(script);
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString nomeTela = c.geracao == 1 ? "F_PesquisaGlobal" : c.geracao == 2 ? "F_PesquisaGlobal2"
                               : c.geracao == 5 ? "F_PesquisaGlobal5" : "F_PesquisaGlobal5Report";
        Vista v;
        script.ExpectModal(nomeTela, [&](Form& f) {
            // The new size takes effect in the layout once events are processed; the view's height
            // is read after that.
            f.resize(640, 400);
            QApplication::processEvents();
            // Generation 1 is cast to its own type and the others to their common base. A
            // static_cast is not checked at run time, so the choice must follow the form named
            // above.
            Grid* g = c.geracao == 1 ? static_cast<TF_PesquisaGlobal&>(f).DBGrid1 : static_cast<TPesquisaGlobalBase&>(f).DBGrid1;
            EXPECT_TRUE(g->View()->isVisible());
            EXPECT_GT(g->View()->viewport()->height(), 100);
            v = leVista(g);
            (c.geracao == 1 ? static_cast<TF_PesquisaGlobal&>(f).B_OK : static_cast<TPesquisaGlobalBase&>(f).B_OK)->Press();
        });
        QVariant r;
        // The report variant returns a list that the caller must delete, or null.
        std::unique_ptr<QStringList> lista;
        const QString sql = kBancos + (c.semLinhas ? vazio : QString()) + ordem;
        if (c.geracao == 1) {
            // Generation 1 takes its statement through its query and searches by the :WordSearch
            // parameter, so that condition has to be inserted before the ordering; the ready-made
            // sql does not fit.
            F_PesquisaGlobal->Query->SetSql(kBancos + (c.semLinhas ? vazio : QString()) + " AND UPPER(nome) LIKE :WordSearch" + ordem);
            F_PesquisaGlobal->WordSearch = true;
            F_PesquisaGlobal->ResultField = 1;
            r = F_PesquisaGlobal->Open();
        } else if (c.geracao == 2) {
            r = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
        } else if (c.geracao == 5) {
            r = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
        } else {
            F_PesquisaGlobal5Report->parametrosPesquisa.Sql = sql;
            lista.reset(F_PesquisaGlobal5Report->Open());
        }
        // The statement spells the columns in lower case, the grid titles them in upper case.
        EXPECT_EQ(v.titulos, (QStringList{"CODIGO_BANCO", "NOME"}));
        if (c.semLinhas) {
            EXPECT_EQ(v.linhas, 0);
            EXPECT_EQ(v.atual, -1);
            EXPECT_TRUE(r.isNull());
            if (c.geracao == 6) {
                // For an empty result both a null pointer and an empty list are accepted.
                EXPECT_TRUE(!lista || lista->isEmpty());
            }
            continue;
        }
        EXPECT_EQ(v.linhas, 4);
        EXPECT_EQ(v.atual, 0);
        EXPECT_EQ(v.primeira, (QStringList{"911", "BANCO DO NORTE"}));
        if (c.geracao == 6) {
            ASSERT_TRUE(lista);
            // Without multiple selection the list holds the current row, one text for each column.
            EXPECT_EQ(*lista, (QStringList{"911", "BANCO DO NORTE"}));
        } else {
            EXPECT_EQ(r.toInt(), 911);
        }
    }
}

// A picture of a search dialog with rows, for the eye.
TEST_F(PesquisaGlobal, ASearchDialogWithRowsIsPictured) {
    ScopedDialogScript s(script);
    script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(f);
        p.resize(640, 400);
        QApplication::processEvents();
        const QImage img = p.grab().toImage();
        int escuros = 0;  // the grid's text
        // The picture covers the whole dialog, so the grid's corner is first mapped to dialog
        // coordinates.
        const QRect grade(p.DBGrid1->mapTo(&p, QPoint(0, 0)), p.DBGrid1->size());
        // Starts 24 pixels below the grid's top and samples every second pixel in both directions.
        // A grid without drawn text would not reach the count of dark samples asked for below.
        for (int y = grade.top() + 24; y < grade.bottom(); y += 2)
            for (int x = grade.left(); x < grade.right(); x += 2)
                if (img.pixelColor(x, y).lightness() < 100) ++escuros;
        EXPECT_GT(escuros, 50);
        EXPECT_TRUE(img.save(QDir(QCoreApplication::applicationDirPath()).filePath("screenshot_search_dialog.png")));
        p.B_Cancela->Press();
    });
    F_PesquisaGlobal5->Open(kBancos, 1, 2, 3, pgWordSearch, "codigo_banco");
}

// A typed value the statement would not read as typed is refused with the system's text before
// any statement; the previous result stays on the grid.
TEST_F(PesquisaGlobal, BadTypedValuesAreRefusedBeforeAnyStatement) {
    auto& db = platform::db::Database::byName("Data_Base");
    // The constant third column gives the dialog a date field. All four rows carry 1 March 2024,
    // so searching for 01/03/2024 finds 4.
    const QString comData = "SELECT codigo_banco, nome, DATE '2024-03-01' AS inicio FROM velmo_fin.banco "
                            "WHERE codigo_banco BETWEEN 910 AND 919";
    // Joined from pieces because a plain C string literal would be cut at the NUL character.
    const QString nulo = QString("BAN") + QChar(0) + QString("CO");
    const QString numero = "Número Inválido!\n\rFormato válido : 1.234,56";
    const QString data = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
    const QString caractere = "Caractere inválido no texto da pesquisa!";
    // In the accepted number the comma is the decimal separator: "912,5" with > is read as 912.5
    // and leaves 913 and 914, two rows.
    const struct {
        const char* nome;
        int campo;  // 1 code, 2 name, 3 date
        const char* op;
        QString texto;
        QString mensagem;  // empty: the search runs
        int linhas;
    } casos[] = {
        {"NUL num texto", 2, "Contendo", nulo, caractere, 0},
        {"NUL num número", 1, "=", QString("911") + QChar(0), caractere, 0},
        {"letras num número", 1, "<", "abc", numero, 0},
        {"número com letra", 1, "=", "91a", numero, 0},
        {"dois separadores decimais", 1, ">", "9,1,1", numero, 0},
        {"data zerada", 3, "=", "00/00/0000", data, 0},
        {"ano de cinco dígitos", 3, ">", "01/01/99999", data, 0},
        {"dia que não existe", 3, "<=", "31/02/2024", data, 0},
        {"número com vírgula", 1, ">", "912,5", {}, 2},
        {"data válida", 3, "=", "01/03/2024", {}, 4},
    };
    ScopedDialogScript s(script);
    for (auto& c : casos) {
        SCOPED_TRACE(c.nome);
        long long comandos = -1;
        int linhas = -1;
        script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
            auto& p = static_cast<TF_PesquisaGlobal5&>(f);
            p.ComboBox1->setCurrentIndex(c.campo - 1);
            p.ComboBox2->setCurrentText(c.op);
            p.RadioIdentico->setChecked(true);
            p.Word_Search->setText(c.texto);
            const QString antes = p.Query->SqlText();
            // Taken after the dialog has opened and run its first query, so the difference counts
            // just the statements caused by the press.
            const long long n = db.log().count();
            p.B_Localiza->Press();
            comandos = db.log().count() - n;
            linhas = p.Query->RecordCount();
            if (!c.mensagem.isEmpty()) {
                // A refused search must leave the earlier result open with its statement
                // unchanged, not merely show the same number of rows.
                EXPECT_TRUE(p.Query->Active());
                EXPECT_EQ(p.Query->SqlText(), antes);
            }
            p.B_Cancela->Press();
        });
        // Queued after the dialog's own entry, because the message appears while that dialog is
        // open, and before Open, which does not return until both are done.
        if (!c.mensagem.isEmpty()) script.Expect("MessageDlg", c.mensagem, int(mrOk));
        // The list of shown dialogs grows over all cases; starting at this size picks out the
        // messages of the current one.
        const size_t vistos = script.shown.size();
        F_PesquisaGlobal5->Open(comData, 1, 2, 1, pgWordSearch);
        QStringList mensagens;
        for (size_t i = vistos; i < script.shown.size(); ++i)
            if (script.shown[i].kind == "MessageDlg") mensagens << script.shown[i].text;
        if (c.mensagem.isEmpty()) {
            EXPECT_GT(comandos, 0);
            EXPECT_EQ(linhas, c.linhas);
        } else {
            EXPECT_EQ(comandos, 0);
            EXPECT_EQ(linhas, 4);  // the rows shown before the search
        }
        // Exactly one message for a refused value and none for a valid one.
        EXPECT_EQ(mensagens, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }

    // Generation 1 as well.
    auto& p = *F_PesquisaGlobal;
    // The statement holds :WordSearch, so the opening search with an empty text lists all four
    // banks; they must still be there after the refusal.
    p.Query->SetSql(kBancos + " AND UPPER(nome) LIKE :WordSearch ORDER BY codigo_banco");
    p.WordSearch = true;
    p.ResultField = 1;
    long long comandos = -1;
    script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
        auto& d = static_cast<TF_PesquisaGlobal&>(f);
        d.Word_Search->setText(nulo);
        const long long n = db.log().count();
        d.B_Pesquisa->Press();
        comandos = db.log().count() - n;
        EXPECT_EQ(d.Query->RecordCount(), 4);
        d.B_Cancela->Press();
    });
    script.Expect("MessageDlg", caractere, int(mrOk));
    EXPECT_TRUE(p.Open().isNull());
    EXPECT_EQ(comandos, 0);
}

// The statement compares UPPER(nome), yet the lower-case texts typed here find their rows, so the
// bound value has to be in upper case. The mode decides which end of the name is left open.
TEST_F(PesquisaGlobal, Generation1SearchModesBindTheTypedText) {
    // "banco d" as a beginning matches BANCO DO NORTE and Banco d'Oeste, two rows, and OK takes
    // the first, 911. "sul" fails as a beginning and matches 914 as an ending.
    const struct {
        int modo;  // 1 Conteúdo, 2 Iniciado por, 3 Finalizado por
        const char* texto;
        int linhas;
        QVariant primeiro;
    } casos[] = {
        {1, "banco", 3, 911}, {1, "d'o", 1, 912}, {2, "banco d", 2, 911}, {2, "sul", 0, {}}, {3, "sul", 1, 914}, {3, "banco", 0, {}},
    };
    auto& p = *F_PesquisaGlobal;
    p.Query->SetSql(kBancos + " AND UPPER(nome) LIKE :WordSearch ORDER BY codigo_banco");
    p.WordSearch = true;
    p.ResultField = 1;
    ScopedDialogScript s(script);
    for (auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.modo << " " << c.texto);
        int achadas = -1;
        script.ExpectModal("F_PesquisaGlobal", [&](Form& f) {
            auto& d = static_cast<TF_PesquisaGlobal&>(f);
            EXPECT_EQ(d.Query->RecordCount(), 4);  // the empty text shows every row
            (c.modo == 1 ? d.RadioButton1 : c.modo == 2 ? d.RadioButton2 : d.RadioButton3)->setChecked(true);
            d.Word_Search->TypeText(c.texto);
            d.B_Pesquisa->Press();
            achadas = d.Query->RecordCount();
            d.B_OK->Press();
        });
        const QVariant r = p.Open();
        EXPECT_EQ(achadas, c.linhas) << c.modo << " " << c.texto;
        if (c.primeiro.isValid()) EXPECT_EQ(r.toInt(), c.primeiro.toInt()) << c.modo << " " << c.texto;
        else EXPECT_TRUE(r.isNull()) << c.modo << " " << c.texto;
        // Mode and text travel in the parameter, so the statement is the same after each search.
        EXPECT_EQ(p.Query->SqlText(), kBancos + " AND UPPER(nome) LIKE :WordSearch ORDER BY codigo_banco");
    }
    // The dialog object is shared between tests, so the mode is set back for whoever opens it
    // next.
    p.RadioButton1->setChecked(true);
}

// Contendo as the starting operator is what lets "oeste" match inside "Banco d'Oeste"; as a
// beginning it would match nothing.
TEST_F(PesquisaGlobal, Generation2StartsWithContendoAndNeedsTheClick) {
    ScopedDialogScript s(script);
    script.ExpectModal("F_PesquisaGlobal2", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal2&>(f);
        EXPECT_EQ(p.ComboBox2->currentText(), "Contendo");
        p.Word_Search->TypeText("oeste");
        p.B_Pesquisa->Press();
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(f.ModalResult(), int(mrNone));  // generation 2 waits for OK
        // an ordering keeps the search
        p.DBGrid1->ClickTitle(0);
        EXPECT_EQ(p.Query->RecordCount(), 1);
        // The ordering quotes the column as the statement spells it, in lower case. In PostgreSQL
        // a quoted name is case-sensitive, so the upper-case title would not do here.
        EXPECT_EQ(p.Query->SQL().last(), "ORDER BY \"codigo_banco\"");
        p.B_OK->Press();
    });
    // Result field 2 is the name; the call below asks for field 1, the code, but cancels and gets
    // null.
    EXPECT_EQ(F_PesquisaGlobal2->Open(kBancos, 2, 2, 1, pgWordSearch).toString(), "Banco d'Oeste");
    script.ExpectModal("F_PesquisaGlobal2", [](Form& f) { static_cast<TF_PesquisaGlobal2&>(f).B_Cancela->Press(); });
    EXPECT_TRUE(F_PesquisaGlobal2->Open(kBancos, 1, 2, 1, pgWordSearch).isNull());
    // An invalid statement raises before the dialog shows.
    EXPECT_THROW(F_PesquisaGlobal2->Open("SELECT nada FROM tabela_que_nao_existe", 1, 1, 1, pgWordSearch), std::exception);
}

TEST_F(PesquisaGlobal, TheSearchTextsMenuSearchesThenFocusesTheGrid) {
    ScopedDialogScript s(script);
    script.ExpectModal("F_PesquisaGlobal2", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal2&>(f);
        EXPECT_EQ(p.Pesquisar2->text(), "&Localizar");
        // With this policy Qt does not open the edit field's standard menu and leaves it to the
        // dialog to show its own.
        EXPECT_EQ(p.Word_Search->contextMenuPolicy(), Qt::CustomContextMenu);
        p.Word_Search->TypeText("oeste");
        p.Pesquisar2->Click();
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(p.ActiveControl(), p.DBGrid1);
        p.B_Cancela->Press();
    });
    F_PesquisaGlobal2->Open(kBancos, 1, 2, 1, pgWordSearch);
    // Generation 5 stops on several rows with the grid focused.
    script.ExpectModal("F_PesquisaGlobal5", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal5&>(f);
        p.ComboBox1->setCurrentIndex(1);
        p.RadioMaiuscula->setChecked(true);
        p.Word_Search->TypeText("banco");
        // With several rows, generation 5 moves the focus to the grid and then raises EAbort. The
        // exception must be caught here, or it would leave the callback before the dialog is
        // cancelled.
        EXPECT_THROW(p.Localizar1->Click(), rtl::EAbort);
        EXPECT_EQ(p.Query->RecordCount(), 3);
        EXPECT_EQ(p.ActiveControl(), p.DBGrid1);
        p.B_Cancela->Press();
    });
    F_PesquisaGlobal5->Open(kBancos, 1, 2, 1, pgWordSearch);
    script.ExpectModal("F_PesquisaGlobal", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal&>(f);
        p.Word_Search->TypeText("sul");
        p.Pesquisar2->Click();
        EXPECT_EQ(p.Query->RecordCount(), 1);
        EXPECT_EQ(p.ActiveControl(), p.DBGrid1);
        p.B_Cancela->Press();
    });
    // The query keeps the text it was last given, so the statement with its parameter is set again
    // before opening.
    F_PesquisaGlobal->Query->SetSql(kBancos + " AND UPPER(nome) LIKE :WordSearch");
    F_PesquisaGlobal->WordSearch = true;
    F_PesquisaGlobal->Open();
}

TEST_F(PesquisaGlobal, ReportVariantReturnsTheMarkedRowsOnlyAmongActiveOnes) {
    ScopedDialogScript s(script);
    auto& r = *F_PesquisaGlobal5Report;
    // The constant sel column carries the marks for multiple selection, and ativo brings up the
    // panel that filters active rows. Neither is offered as a search field.
    r.parametrosPesquisa.Sql = "SELECT CAST('0' AS varchar(1)) sel, codigo_banco, nome, ativo FROM velmo_fin.banco "
                               "WHERE codigo_banco BETWEEN 910 AND 919";
    r.parametrosPesquisa.utilizaMultiplasSelecao = true;
    // Field 1 yields codigo_banco in the list, although sel stands first in the statement.
    r.parametrosPesquisa.ResultField = 1;
    script.ExpectModal("F_PesquisaGlobal5Report", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_TRUE(p.pnlAtivo->isVisibleTo(&p));
        EXPECT_EQ(p.Query->RecordCount(), 3);  // "Ativos" only
        EXPECT_EQ(p.ComboBox1->findText("sel"), -1);
        EXPECT_EQ(p.ComboBox1->findText("ativo"), -1);
        // Marks the rows that are shown. Bank 913 is inactive and filtered out, so its code is
        // missing from the list.
        p.b_SelecionarTodos->Press();
        p.B_OK->Press();
    });
    std::unique_ptr<QStringList> l(r.Open());
    ASSERT_TRUE(l);
    l->sort();  // the text has no ORDER BY: the server's row order is not fixed
    EXPECT_EQ(*l, QStringList({"911", "912", "914"}));
    // A later Open that needs multiple selection has to ask for it again.
    EXPECT_FALSE(r.parametrosPesquisa.utilizaMultiplasSelecao);  // reset after use

    // Without an active column: no panel, no condition; cancel gives no list.
    r.parametrosPesquisa.Sql = kBancos;
    script.ExpectModal("F_PesquisaGlobal5Report", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal5Report&>(f);
        EXPECT_FALSE(p.pnlAtivo->isVisibleTo(&p));
        EXPECT_EQ(p.Query->RecordCount(), 4);
        p.B_Cancela->Press();
    });
    // Cancelling gives a null pointer, which a caller must tell apart from a list.
    EXPECT_EQ(r.Open(), nullptr);
}

TEST_F(PesquisaGlobal, ReportVariantWritesInactiveRowsInRedLettersAndActiveOnesInBlack) {
    ScopedDialogScript s(script);
    auto& r = *F_PesquisaGlobal5Report;
    r.parametrosPesquisa.Sql = "SELECT codigo_banco, nome, ativo FROM velmo_fin.banco WHERE codigo_banco BETWEEN 910 AND 919";
    script.ExpectModal("F_PesquisaGlobal5Report", [](Form& f) {
        auto& p = static_cast<TF_PesquisaGlobal5Report&>(f);
        // Brings in the inactive bank 913, so the result grows from three rows to four.
        ASSERT_TRUE(p.chkInativos->Press());
        ASSERT_EQ(p.Query->RecordCount(), 4);
        p.resize(700, 400);
        QApplication::processEvents();
        auto* g = p.cxGrid1;
        auto* m = g->View()->model();
        // The statement has no ORDER BY, so a view row is looked up by its bank code; -1 means the
        // bank is not shown.
        auto linha = [&](int banco) {
            for (int v = 0; v < g->ViewRowCount(); ++v)
                if (g->ViewValue(v, "codigo_banco").toInt() == banco) return v;
            return -1;
        };
        // Selecting 912 keeps the three rows compared below free of the selection colours. The
        // events must be processed before the picture is taken, or it could show the old
        // selection.
        g->FocusViewRow(linha(912));
        QApplication::processEvents();
        const QImage img = g->View()->viewport()->grab().toImage();
        // The selected row: white on dark blue.
        const QRect sel = g->View()->visualRect(m->index(linha(912), g->ColumnIndex("nome")));
        int azuis = 0;
        for (int x = sel.left(); x <= sel.right(); ++x)
            if (img.pixelColor(x, sel.center().y() - sel.height() / 2 + 1) == QColor(0x0A, 0x24, 0x6A)) ++azuis;
        EXPECT_GT(azuis, sel.width() / 2);
        struct Caso {
            int banco;
            QColor letra;
        };
        for (const Caso& c : {Caso{911, Qt::black}, Caso{913, Qt::red}, Caso{914, Qt::black}}) {
            SCOPED_TRACE(c.banco);
            const int row = linha(c.banco);
            ASSERT_GE(row, 0);
            ASSERT_NE(row, g->FocusedViewRow());  // the selected row has colours of its own
            const QModelIndex nome = m->index(row, g->ColumnIndex("nome"));
            EXPECT_EQ(nome.data(Qt::ForegroundRole).value<QColor>().name().toStdString(), c.letra.name().toStdString());
            // The model gives no background, so an inactive row differs in its letters alone.
            EXPECT_FALSE(nome.data(Qt::BackgroundRole).isValid());
            // On screen: the letters in that colour on the view's light background.
            const QRect cell = g->View()->visualRect(nome);
            int claros = 0, letras = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QColor px = img.pixelColor(x, y);
                    // Pure red has a lightness of 127, so the limit of 110 used for black would
                    // miss it; red letters are recognised by their red and green parts instead.
                    // The loose limits allow for smoothed letter edges.
                    if (px.lightness() > 200) ++claros;
                    else if (c.letra == Qt::red ? px.red() > 150 && px.green() < 110 : px.lightness() < 110) ++letras;
                }
            // More than half of the cell must be light, which rules out a coloured background
            // behind the letters.
            EXPECT_GT(claros, cell.width() * cell.height() / 2);
            EXPECT_GT(letras, 5);
        }
        p.B_Cancela->Press();
    });
    EXPECT_EQ(r.Open(), nullptr);
}
