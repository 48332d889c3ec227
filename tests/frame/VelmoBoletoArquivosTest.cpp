/*
 * Exercises the boleto approval rules and the file, printing, station-name and spreadsheet helpers
 * declared outside this code, using a seeded database and scripted dialogs. The boleto tests share
 * one fixture whose rows are chosen so that each title or note reaches a different outcome, so
 * changing a seed row can alter several tests. The file tests use temporary folders and swap
 * process-wide state, namely the launcher hook and an environment variable, which they put back
 * before ending. Dialog answers are queued before the call that opens the dialog, and the tests
 * then check what was shown and how many dialogs appeared.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/os/Station.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "VelmoHelpersFixture.h"
#include "fixtures/Planilha.h"

using namespace velmo;

// Each test gets a new fixture object and runs SetUp again, so the message counts in one test do
// not include dialogs from another.
class VelmoBoleto : public VelmoHelpersDb {
protected:
    void SetUp() override {
        // The base SetUp has to come first, because the inserts below need tables that this class
        // does not create.
        VelmoHelpersDb::SetUp();
        // Account id, number and digit. Account 20 has a NULL digit, which is why its warnings
        // read "777-" with a trailing hyphen, while account 30 reads "999-1".
        sql("INSERT INTO velmo_fin.conta_corrente VALUES (10, '12345', '6'), (20, '777', NULL), (30, '999', '1')");
        // Bank 1 falls back to account 30 and bank 2 has no fallback, so a title of bank 2 can
        // pass only through an account of its own.
        sql("INSERT INTO velmo_fin.banco VALUES (1, 30), (2, NULL)");
        // The single approval covers kind 17 on account 10. Accounts 20 and 30 stay unapproved,
        // and the tests rely on that for their warnings.
        sql("INSERT INTO velmo_fin.homologacao_boleto VALUES (17, 10, '1.0', NULL, 'x')");
        // The pair of values decides whether the note blocks printing: 'D' with 1 blocks it, 'D'
        // with 2 is the contingency case that passes, and 'A' passes as authorised.
        sql("INSERT INTO velmo_nfe.nota_fiscal VALUES (1, 'D', 1), (2, 'D', 2), (3, 'A', 1)");
        // Outgoing notes 100, 200 and 300 lead to the three rows above. Notes 400 and 500 have
        // none, so the transmission rule does not hold their titles back.
        sql("INSERT INTO velmo_mat.nota_saida VALUES (100, 1), (200, 2), (300, 3), (400, NULL), (500, NULL)");
        // title, bank, kind, own account, correspondent account
        sql("INSERT INTO velmo_fin.titulo_receber VALUES (1, 1, 17, 10, NULL), (2, 1, 17, NULL, 20), (3, 1, 17, 10, NULL), "
            "(4, 1, 17, 10, NULL), (5, 1, 17, NULL, NULL), (6, 2, 17, 10, NULL), (7, 1, 17, 10, NULL), "
            "(8, 1, 17, 10, NULL), (9, 1, 17, NULL, 20)");
        // Title 5 is absent here on purpose of its test: it belongs to no note, so its result
        // depends on the account alone.
        sql("INSERT INTO velmo_fin.relacionamento_titulo_receber VALUES (1, 100), (2, 100), (3, 100), (4, 200), (6, 300), (7, 400), (8, 500), (9, 500)");
    }
    VelmoMensagens msgs;
};

TEST_F(VelmoBoleto, ApprovalRowOrTheWarningWithAccountAndKind) {
    EXPECT_TRUE(VerificaHomologacaoBoleto("12345-6", true, 10, 17));
    // The same refusal with the second argument false adds no message; with true, further down, it
    // adds one.
    EXPECT_FALSE(VerificaHomologacaoBoleto("777-", false, 20, 17));
    EXPECT_TRUE(msgs.vistas().empty());
    // The expected text is a fragment of the message; the full wording is compared below.
    msgs.espera("MessageBox", "777-");
    EXPECT_FALSE(VerificaHomologacaoBoleto("777-", true, 20, 17));
    // ASSERT stops the test here if nothing was shown, since the next lines index the first entry.
    // The kind 17 appears in the text padded to five digits, 00017.
    ASSERT_EQ(msgs.vistas().size(), 1u);
    EXPECT_EQ(msgs.vistas()[0].icon, QString("warning"));
    EXPECT_EQ(msgs.vistas()[0].caption, QString(".:: Advertência ::."));
    EXPECT_EQ(msgs.vistas()[0].text, QString("ATENÇÃO: Não está homologada a impressão de boleto para a conta 777-, espécie de "
                                            "cobrança 00017  e não será possível a emissão do boleto, por favor, contacte o "
                                            "administrador do sistema!"));
}

TEST_F(VelmoBoleto, TitleNeedsAnApprovedAccountAndATransmittedNoteUnlessInContingency) {
    const QString transmissao = "ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !";
    msgs.espera("MessageBox", transmissao);
    // Title 1 leads to note 100 and from there to the row 'D', 1. Its account 10 is approved, so
    // the refusal comes from the transmission rule.
    EXPECT_FALSE(PermiteImprimirBoleto("V", 1));   // approved, NF-e typed in normal emission
    EXPECT_EQ(msgs.vistas().back().caption, QString(".:: Advertência ::."));
    EXPECT_TRUE(PermiteImprimirBoleto("V", 4));    // contingency
    EXPECT_TRUE(PermiteImprimirBoleto("V", 6));    // authorised
    EXPECT_TRUE(PermiteImprimirBoleto("V", 7));    // a note without NF-e
    EXPECT_FALSE(PermiteImprimirBoleto("V", 99));  // no such title: no message
    // Five calls, one message: the three permitted titles and the unknown one add nothing to the
    // count.
    EXPECT_EQ(msgs.vistas().size(), 1u);
    // Title 5 has no account of its own: the bank's account 30, not approved.
    msgs.espera("MessageBox", "para a conta 999-1, espécie de cobrança 00017 ");
    EXPECT_FALSE(PermiteImprimirBoleto("V", 5));
    // Title 6: bank 2 has no account, but the title's own one is approved.
    EXPECT_TRUE(PermiteImprimirBoleto("V", 6));
    EXPECT_EQ(msgs.vistas().size(), 2u);
}

TEST_F(VelmoBoleto, EveryAccountAndKindOfTheNoteIsCheckedOnce) {
    // Note 100: titles 1 and 3 in account 10 (approved, but typed NF-e), title 2 in account 20 (not approved).
    msgs.espera("MessageBox", "ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !")
        .espera("MessageBox", "para a conta 777-,");
    // Three titles give two messages. Titles 1 and 3 share account 10 and kind 17 and are reported
    // once, and the check goes on to title 2 after the first refusal.
    EXPECT_FALSE(PermiteImprimirBoletosNota(100));
    EXPECT_TRUE(PermiteImprimirBoletosNota(200));
    // An unknown note has no title to refuse, so the answer is true, whereas an unknown title
    // gives false.
    EXPECT_TRUE(PermiteImprimirBoletosNota(999));
    EXPECT_EQ(msgs.vistas().size(), 2u);
}

TEST_F(VelmoBoleto, ANoteWithOneApprovedAndOneUnapprovedAccountGivesOneMessage) {
    // Note 500 has no NF-e: title 8 in the approved account 10, title 9 in account 20.
    msgs.espera("MessageBox", "para a conta 777-, espécie de cobrança 00017 ");
    // Title 8 passes silently, but one refused title is enough to refuse the whole note.
    EXPECT_FALSE(PermiteImprimirBoletosNota(500));
    EXPECT_EQ(msgs.vistas().size(), 1u);
}

namespace {

// Writes a PDF with the given number of pages. The painter is declared after the writer, so it is
// destroyed first and ends the drawing while the writer still exists.
void escrevePdf(const QString& path, int paginas) {
    QPdfWriter w(path);
    QPainter p(&w);
    for (int i = 0; i < paginas; ++i) {
        // The writer already starts on a first page, so a new one is requested from the second
        // pass on. With paginas = 3 there are two calls to newPage.
        if (i) w.newPage();
        p.drawText(100, 100, QStringLiteral("Página %1").arg(i + 1));
    }
}

}  // namespace

TEST(VelmoArquivos, JuntaArquivosPdfMergesIntoTheTemporaryFolder) {
    QTemporaryDir dir;
    QStringList entradas;
    for (int n : {1, 2, 3}) {
        entradas << dir.filePath(QStringLiteral("parte%1.pdf").arg(n));
        escrevePdf(entradas.back(), n);
    }
    QString caminho;
    // The process id keeps two simultaneous runs from using the same name in the shared temporary
    // folder.
    const QString nome = QStringLiteral("velmo-junta-%1.pdf").arg(QCoreApplication::applicationPid());
    EXPECT_EQ(JuntaArquivosPDF(entradas, nome, caminho), RetornaDiretorioTemp() + nome);
    EXPECT_EQ(caminho, RetornaDiretorioTemp() + nome);
    // The inputs have 1, 2 and 3 pages, so the merged file must have 6.
    EXPECT_EQ(platform::os::pdfPageCount(caminho), 6);
    // Removing the result here matters to the later check that a failed merge leaves no file under
    // the same name.
    QFile::remove(caminho);

    EXPECT_THROW(JuntaArquivosPDF(entradas, "../fora.pdf", caminho), rtl::Exception);
    EXPECT_THROW(JuntaArquivosPDF({dir.filePath("falta.pdf")}, nome, caminho), rtl::Exception);
    EXPECT_FALSE(QFile::exists(RetornaDiretorioTemp() + nome));
    EXPECT_TRUE(QDir::current().exists());
    InstalaDLLsPDF(true);   // nothing to install: merging is linked in
}

TEST(VelmoArquivos, OpenAndPrintOnlyExistingFiles) {
    QTemporaryDir dir;
    const QString f = dir.filePath("nota.pdf");
    // Creates an empty file, closed again when the temporary object dies. Existence is enough
    // here, because the replaced launcher never reads it.
    QFile(f).open(QIODevice::WriteOnly);
    std::vector<QStringList> chamadas;
    const platform::os::Launcher saved = platform::os::launcher();
    // The hook is shared by the process and this lambda refers to a local vector, so it must be
    // restored before the test returns.
    platform::os::launcher() = [&](const QString& p, const QStringList& a) {
        chamadas.push_back(QStringList{p} + a);
        return true;
    };
    EXPECT_TRUE(AbreArquivo(f));
    EXPECT_TRUE(ImprimeArquivo(f));
    EXPECT_FALSE(AbreArquivo(dir.filePath("nada.pdf")));
    EXPECT_FALSE(ImprimeArquivo(dir.filePath("nada.pdf")));
    platform::os::launcher() = saved;
    // Argument vectors, never a command line; "--" keeps a name that starts with "-" a file.
    const std::vector<QStringList> esperadas{{"xdg-open", QFileInfo(f).absoluteFilePath()},
                                             {"lp", "--", QFileInfo(f).absoluteFilePath()}};
    EXPECT_EQ(chamadas, esperadas);
}

// Where the desktop has no program for a PDF (no xdg-open on a server's virtual display), the
// file is shown in the reports' preview, page by page; printing it needs a printer that exists.
TEST(VelmoArquivos, APdfTheDesktopCannotOpenIsShownInThePreviewAndPrintedOnlyOnAPrinterThatExists) {
    QTemporaryDir dir;
    const QString f = dir.filePath("boleto.pdf");
    {
        // The enclosing block ends the painter and writer, so the PDF is complete before anything
        // opens it.
        QPdfWriter w(f);
        w.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&w);
        p.drawText(400, 400, QStringLiteral("Primeira página"));
        w.newPage();
        p.drawText(400, 400, QStringLiteral("Segunda página"));
    }
    const QString texto = dir.filePath("nota.txt");
    QFile(texto).open(QIODevice::WriteOnly);
    const platform::os::Launcher saved = platform::os::launcher();
    platform::os::launcher() = [](const QString&, const QStringList&) { return false; };
    platform::ui::DialogScript script;
    int paginas = 0;
    bool imagens = true;
    script.ExpectModal(QStringLiteral("F_Preview"), [&](platform::ui::Form& tela) {
        auto& p = static_cast<TF_Preview&>(tela);
        // The values are copied to locals while the form is open, because they are compared after
        // it has been left through B_Sair.
        paginas = p.ppViewer1->TotalPaginas();
        // The flag starts true and would stay true for a report with no pages, so the separate
        // check for 2 pages is also needed.
        for (const auto& pagina : p.ppViewer1->relatorio()->Paginas())
            imagens = imagens && pagina.itens.size() == 1 && !pagina.itens.front().imagem.isNull();
        p.B_Sair->Click();
    });
    {
        platform::ui::ScopedDialogScript em(script);
        EXPECT_TRUE(AbreArquivo(f));
        // Only a PDF is shown by the system itself.
        EXPECT_FALSE(AbreArquivo(texto));
        EXPECT_FALSE(ImprimeArquivo(f, QStringLiteral("FilaQueNaoExiste")));
    }
    platform::os::launcher() = saved;
    EXPECT_TRUE(script.failures.empty()) << (script.failures.empty() ? std::string() : script.failures.front().toStdString());
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(imagens);
}

TEST(VelmoArquivos, StationNameAndFolders) {
    const QByteArray old = qgetenv("ClientName");
    const QString computador = platform::os::computerName();
    // Checked before the variable is changed, so an early exit here leaves nothing to restore.
    ASSERT_FALSE(computador.isEmpty());
    EXPECT_LE(computador.size(), 15);
    EXPECT_EQ(computador, computador.toUpper());
    struct Caso {
        const char* cliente;   // nullptr: not set
        QString esperado;
    };
    // Three characters fall back to the computer name and four are accepted in upper case. "  abc
    // " also falls back, although it is seven characters long with its spaces. The last name has
    // 29 characters and is kept whole, unlike the computer name, which is limited to 15.
    const Caso casos[] = {
        {nullptr, computador},
        {"", computador},
        {"   ", computador},
        {"Console", computador},
        {"MS Sans Serif", computador},
        {"abc", computador},
        {"  abc  ", computador},
        {"ab?cd", computador},
        {"ÿxyz", computador},
        {"abcd", "ABCD"},
        {"caixa01", "CAIXA01"},
        {"estacao-remota-do-deposito-23", "ESTACAO-REMOTA-DO-DEPOSITO-23"},   // a client name is not cut
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.cliente ? c.cliente : "(unset)"));
        c.cliente ? qputenv("ClientName", c.cliente) : qunsetenv("ClientName");
        QString nome;
        EXPECT_EQ(RetornaNomeEstacao(nome), c.esperado) << (c.cliente ? c.cliente : "(unset)");
        EXPECT_EQ(nome, c.esperado);
    }
    // A null value means the variable was not set, which differs from set but empty, so it is
    // unset again instead of being written as empty.
    old.isNull() ? qunsetenv("ClientName") : qputenv("ClientName", old);
    EXPECT_TRUE(RetornaDiretorioTemp().endsWith('/'));
    EXPECT_FALSE(RetornaPastaDadosComuns().isEmpty());
    EXPECT_FALSE(VerificaDLL("/nao/existe/lib.so"));
}

TEST(VelmoArquivos, SpreadsheetFileChoiceAndExport) {
    QTemporaryDir dir;
    VelmoMensagens msgs;
    platform::db::MemTable t;
    t.AddFieldDef("CODIGO", platform::db::FieldType::Integer);
    t.AddFieldDef("NOME", platform::db::FieldType::String, 40);
    t.AddFieldDef("VALOR", platform::db::FieldType::Float);
    t.AddFieldDef("OCULTO", platform::db::FieldType::String, 10);
    t.Open();
    t.FieldByName("NOME").DisplayLabel = "Razão Social";
    t.FieldByName("OCULTO").Visible = false;
    for (int i = 1; i <= 3; ++i) {
        t.Append();
        t.FieldByName("CODIGO").SetAsInteger(i);
        t.FieldByName("NOME").SetAsString(QStringLiteral("Cliente %1").arg(i));
        t.FieldByName("VALOR").SetAsFloat(i * 1.5);
        t.FieldByName("OCULTO").SetAsString("segredo");
        t.Post();
    }
    // The cursor is parked on the middle row. The export must still write all three rows and then
    // leave the cursor on row 2.
    t.SetRecNo(2);

    // A name without extension gets ".xlsx".
    msgs.espera("SaveDialog", "", dir.filePath("relatorio")).espera("MessageDlg", "Exportação do grid concluída.");
    ExportaGridExcel(t);
    EXPECT_EQ(msgs.vistas()[0].caption, QString("Exportar dados do grid"));
    // The visible columns under their labels, numbers as numbers; the hidden column is left out.
    EXPECT_EQ(testplanilha::celulasComoTexto(testplanilha::celulasDaPlanilha(dir.filePath("relatorio.xlsx"))),
              QString("A1=s:CODIGO A2=n:1 A3=n:2 A4=n:3 B1=s:Razão Social B2=s:Cliente 1 B3=s:Cliente 2 "
                      "B4=s:Cliente 3 C1=s:VALOR C2=n:1.5 C3=n:3 C4=n:4.5"));
    EXPECT_EQ(t.RecNo(), 2);

    // An existing file: No keeps it and gives no name.
    QString nome = "x";
    msgs.espera("SaveDialog", "", dir.filePath("relatorio.xlsx"))
        .espera("MessageDlg", "Arquivo já existe. Deseja substituí-lo?", int(platform::ui::mrNo));
    EXPECT_EQ(SelecionaArquivoExcel(nome), QString());
    msgs.espera("SaveDialog", "", dir.filePath("relatorio.xlsx"))
        .espera("MessageDlg", "Arquivo já existe. Deseja substituí-lo?", int(platform::ui::mrYes));
    EXPECT_EQ(SelecionaArquivoExcel(nome), dir.filePath("relatorio.xlsx"));
    EXPECT_EQ(nome, dir.filePath("relatorio.xlsx"));
    // A ".xls" name is written as ".xlsx": the question is about that file, and the name given is it.
    msgs.espera("SaveDialog", "", dir.filePath("relatorio.xls"))
        .espera("MessageDlg", "Arquivo já existe. Deseja substituí-lo?", int(platform::ui::mrNo));
    EXPECT_EQ(SelecionaArquivoExcel(nome), QString());
    msgs.espera("SaveDialog", "", dir.filePath("relatorio.xls"))
        .espera("MessageDlg", "Arquivo já existe. Deseja substituí-lo?", int(platform::ui::mrYes));
    EXPECT_EQ(SelecionaArquivoExcel(nome), dir.filePath("relatorio.xlsx"));
    msgs.espera("SaveDialog", "", dir.filePath("novo.XLS"));
    // The extension is recognised regardless of case, and the returned name carries ".xlsx".
    EXPECT_EQ(SelecionaArquivoExcel(nome), dir.filePath("novo.xlsx"));
    // Two dialogs for the export, two for each of the four questions about the existing file, and
    // one for the new name: 2 + 8 + 1 = 11.
    EXPECT_EQ(msgs.vistas().size(), 11u);   // no question for the new file

    msgs.espera("SaveDialog", "", dir.filePath("relatorio.csv"));
    // A try block is used because the message text is compared too; ADD_FAILURE catches the case
    // where nothing is thrown.
    try {
        ExportaGridExcel(t);
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.message(), QString("Extensão de arquivo não suportada!"));
    }
    msgs.espera("SaveDialog", "", QString());
    ExportaGridExcel(t);   // cancelled: no message follows
    // The old .xls name is written as .xlsx.
    EXPECT_EQ(ExportaDataSetExcel(t, dir.filePath("antigo.xls")), dir.filePath("antigo.xlsx"));
    EXPECT_TRUE(QFile::exists(dir.filePath("antigo.xlsx")));
}
