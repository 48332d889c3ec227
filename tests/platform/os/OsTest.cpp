/*
 * Exercises the operating system layer on real files in temporary directories, then reads the
 * results back from disk, in part through libzip directly so that the zip and workbook writers are
 * not checked with their own reader. Some tests change state shared by the whole process, namely
 * environment variables and the launcher that starts programs. They save the old value first and
 * put it back before they end, because later tests in the same run would otherwise see the changed
 * one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/os/DocumentoTexto.h"
#include "platform/os/Folders.h"
#include "platform/os/IniText.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/os/Station.h"
#include "platform/os/Xlsx.h"
#include "platform/os/Zip.h"
#include "platform/rtl/Errors.h"

#include <zip.h>

#include <functional>

using namespace platform::os;

namespace {

// Writes a PDF with the given number of pages. The painter is declared after the writer and so is
// destroyed first, which ends the drawing while the writer still exists; the file is complete on
// return.
void writePdf(const QString& path, int pages) {
    QPdfWriter w(path);
    QPainter p(&w);
    for (int i = 0; i < pages; ++i) {
        // The first page exists as soon as painting begins, so a new one is asked for from the
        // second round on: 3 pages take 2 calls.
        if (i) w.newPage();
        p.drawText(100, 100, QStringLiteral("Página %1").arg(i + 1));
    }
}

// One member of a zip archive, or empty.
QByteArray zipMember(const QString& archive, const char* name) {
    // Opens the archive afresh from disk, so a writer must have closed it before. An archive that
    // cannot be opened, a missing member and a member of no bytes give the same empty result.
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, name, 0)) {
            // The buffer takes the uncompressed size from zip_stat before the read, as zip_fread
            // fills memory that must already be there.
            out.resize(qsizetype(st.size));
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

// Puts an environment variable back at the end of the scope, also when an ASSERT returns early. It
// keeps the pointer to the name and not a copy, so the name must outlive the guard, as a literal
// does.
struct EnvGuard {
    explicit EnvGuard(const char* n) : name(n), had(qEnvironmentVariableIsSet(n)), old(qgetenv(n)) {}
    ~EnvGuard() { had ? qputenv(name, old) : qunsetenv(name); }
    const char* name;
    // Tells a variable that was unset from one set to an empty value; the saved bytes are empty in
    // both cases.
    bool had;
    QByteArray old;
};

}  // namespace

TEST(PdfMerge, PagesOfEveryInputInOrderAndNothingLeftOnFailure) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pdf"), b = dir.filePath("b b.pdf"), c = dir.filePath("c.pdf");
    writePdf(a, 1);
    writePdf(b, 2);
    writePdf(c, 3);
    const QString out = dir.filePath("junto.pdf");
    mergePdfs({a, b, c}, out);
    // The inputs have 1, 2 and 3 pages, so a file left out or taken twice changes the sum of 6.
    EXPECT_EQ(pdfPageCount(out), 6);

    const QString out2 = dir.filePath("falha.pdf");
    // The first input is good and the second is missing, so the merge has to fail even though part
    // of its input can be read.
    EXPECT_THROW(mergePdfs({a, dir.filePath("nao-existe.pdf")}, out2), PdfError);
    EXPECT_FALSE(QFile::exists(out2));
    // Looks through the whole directory, so a partial file left by the successful merge above
    // would show up too.
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.parcial"}).isEmpty());
}

TEST(Shell, OpenAndPrintUseArgumentVectorsAndRefuseMissingFiles) {
    QTemporaryDir dir;
    // The name holds a dash, a semicolon and spaces, which a shell command line would split or
    // interpret. It has to arrive as one unchanged argument.
    const QString f = dir.filePath("-n; rm x.txt");
    // Opening for writing creates the empty file; without it the calls below would be refused as
    // for a missing file.
    QFile(f).open(QIODevice::WriteOnly);
    std::vector<QStringList> calls;
    Launcher saved = launcher();
    // Stands in for the real launcher, so no program starts. Each call is recorded as the program
    // followed by its arguments.
    launcher() = [&](const QString& p, const QStringList& args) {
        calls.push_back(QStringList{p} + args);
        return true;
    };
    EXPECT_TRUE(openFile(f));
    EXPECT_TRUE(printFile(f));
    EXPECT_TRUE(printFile(f, " -o Expedicao 2 "));
    // Missing files are refused before the launcher is reached: these three calls add nothing to
    // the list, which is why 3 entries are expected at the end.
    EXPECT_FALSE(openFile(dir.filePath("nenhum.txt")));
    EXPECT_FALSE(printFile(dir.filePath("nenhum.txt")));
    EXPECT_FALSE(printFile(dir.filePath("nenhum.txt"), "Expedicao"));
    // A program that could not be started is no success.
    launcher() = [](const QString&, const QStringList&) { return false; };
    EXPECT_FALSE(openFile(f));
    EXPECT_FALSE(printFile(f));
    // Restored before the ASSERT, which may leave the function.
    launcher() = saved;
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], (QStringList{"xdg-open", f}));
    // With no printer given there is no -d at all. The double dash ends the options, so what
    // follows is read as a file name.
    EXPECT_EQ(calls[1], (QStringList{"lp", "--", f}));
    // A printer's name is the argument of -d, never options of its own.
    EXPECT_EQ(calls[2], (QStringList{"lp", "-d", "-o Expedicao 2", "--", f}));
}

TEST(Station, ClientNameRules) {
    EnvGuard g("ClientName");
    // The fallback expected for each name that is not accepted.
    const QString computer = computerName();
    // The last name is written as two literals because a hex escape takes as many hex digits as
    // follow, and the c and a of cao are hex digits. Its two escaped bytes are one character in
    // UTF-8.
    struct Case {
        const char* client;
        QString expected;
    } cases[] = {
        {"estacao", "ESTACAO"},
        {"abc", computer},
        {"  ", computer},
        {"Console", computer},
        {"MS Sans Serif", computer},
        {"est?cao", computer},
        {"est\xc3\xbf" "cao", computer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client);
        // The variable changes on each round, so stationName must read it anew and not remember
        // its first answer.
        qputenv("ClientName", QByteArray(c.client));
        EXPECT_EQ(stationName(), c.expected) << c.client;
    }
    qunsetenv("ClientName");
    EXPECT_EQ(stationName(), computer);
    EXPECT_LE(computer.size(), 15);
    EXPECT_EQ(computer, computer.toUpper());
}

TEST(Folders, TempWithSeparatorAndCommonDataSetting) {
    EXPECT_TRUE(tempFolder().endsWith('/'));
    EXPECT_TRUE(QDir(tempFolder()).exists());
    // Taken before the variable is first set, so the guard holds the value from outside the test.
    EnvGuard g("VELMO_DADOS_COMUNS");
    qputenv("VELMO_DADOS_COMUNS", "/tmp/velmo-comum");
    EXPECT_EQ(specialFolder(35), QString("/tmp/velmo-comum"));
    qunsetenv("VELMO_DADOS_COMUNS");
    // Without the variable the fixed folder is used, while the call for 35 above followed the
    // variable.
    EXPECT_EQ(commonDataFolder(), QString("/var/lib/velmo"));
    // A number with no folder behind it gives an empty string, not an error.
    EXPECT_EQ(specialFolder(37), QString());
}

TEST(Folders, ThePrivateTempFolderIsTheUsersOwnAndNothingElseStandsInForIt) {
    QTemporaryDir tmp;
    const QByteArray antes = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toUtf8());
    // Declared after tmp and therefore destroyed before it: TMPDIR is put back before the
    // directory it points to is deleted.
    struct Volta {
        QByteArray v;
        ~Volta() { qputenv("TMPDIR", v); }
    } volta{antes};
    const QString pasta = platform::os::privateTempFolder();
    EXPECT_TRUE(pasta.startsWith(tmp.path() + QStringLiteral("/velmo-")));
    EXPECT_TRUE(pasta.endsWith(u'/'));
    // Compared for equality, so a single extra bit for group or others fails. Qt reports the
    // owner's rights and the current user's rights separately, hence both sets.
    EXPECT_EQ(QFile::permissions(pasta), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(platform::os::privateTempFolder(), pasta);  // made once, then taken as it is

    // Opened to others, or a link someone put in its place: refused, never followed.
    QFile::setPermissions(pasta, QFile::permissions(pasta) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    EXPECT_THROW(platform::os::privateTempFolder(), std::runtime_error);
    // The real folder has to go first, since a link cannot be made under a name that is taken.
    QDir(pasta).removeRecursively();
    // This directory belongs to the same user and is private as well, so the refusal below comes
    // from the link and not from the rights of its target.
    QTemporaryDir outra;
    // Drops the closing slash, because the link must be created under the folder's bare name.
    ASSERT_TRUE(QFile::link(outra.path(), pasta.chopped(1)));
    EXPECT_THROW(platform::os::privateTempFolder(), std::runtime_error);
}

TEST(IniText, RoundTripCaseInsensitiveNames) {
    IniText ini;
    ini.writeString("CB_Um", "Checked", "True");
    ini.writeString("CB_Dois", "Checked", "False");
    // Sections come out in the order they were written, CB_Um before CB_Dois, with CRLF line ends
    // and a blank line after each, the last included.
    EXPECT_EQ(ini.toText(), QString("[CB_Um]\r\nChecked=True\r\n\r\n[CB_Dois]\r\nChecked=False\r\n\r\n"));
    IniText back = IniText::parse(ini.toText());
    // Section and key are found in any case, while sections() below still gives the names as first
    // written.
    EXPECT_EQ(back.readString("cb_um", "CHECKED", "x"), QString("True"));
    EXPECT_EQ(back.readString("CB_Tres", "Checked", "padrao"), QString("padrao"));
    EXPECT_EQ(back.sections(), (QStringList{"CB_Um", "CB_Dois"}));
}

TEST(Xlsx, WritesAWorkbookThatUnzipsToTheSheet) {
    QTemporaryDir dir;
    const QString path = dir.filePath("planilha.xlsx");
    XlsxWriter w(path, QStringLiteral("Relatório"));
    w.text(0, 0, QStringLiteral("Razão"), true);
    w.number(1, 0, 1234.5);
    // Midnight leaves no fraction of a day, so the cell holds a whole number: 1 January 2024 is
    // 45292, and 31 days of January plus 29 of February make 45352.
    w.dateTime(2, 0, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    w.close();
    const QByteArray sheet = zipMember(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<v>1234.5</v>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<v>45352</v>")) << sheet.toStdString();  // 01/03/2024 as a serial date
    EXPECT_TRUE(zipMember(path, "xl/workbook.xml").contains("Relatório"));

    // Construction and close are both inside the block, so the error may come from either.
    EXPECT_THROW(
        {
            XlsxWriter bad(dir.filePath("nao/existe/x.xlsx"));
            bad.close();
        },
        XlsxError);
}

TEST(ArquivoZip, EntriesDeflatedUnderTheirNamesAndFailuresInPortuguese) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("saida.zip"));
    const QString solto = dir.filePath(QStringLiteral("nota.pdf"));
    {
        QFile f(solto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 conteúdo");
    }
    // A long run of one letter is sure to shrink, which the size comparison below relies on.
    const QByteArray xml = QByteArray("<nfeProc>") + QByteArray(5000, 'x') + "</nfeProc>";
    {
        // The file added by path is stored under its bare name, nota.pdf, without the directory.
        ArquivoZip zip(arquivo);
        zip.Adiciona(QStringLiteral("41000.xml"), xml);
        zip.AdicionaArquivo(solto);
        // Nothing is on disk before the archive is closed.
        EXPECT_FALSE(QFile::exists(arquivo));
        zip.Fecha();
    }
    EXPECT_EQ(zipMember(arquivo, "41000.xml"), xml);
    EXPECT_EQ(zipMember(arquivo, "nota.pdf"), QByteArray("%PDF-1.4 conteúdo"));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &err);
    ASSERT_TRUE(z);
    EXPECT_EQ(zip_get_num_entries(z, 0), 2);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(z, "41000.xml", 0, &st), 0);
    EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
    EXPECT_LT(st.comp_size, st.size);
    zip_close(z);

    // An archive left open is still written when it goes away.
    const QString aberto = dir.filePath(QStringLiteral("aberto.zip"));
    { ArquivoZip(aberto).Adiciona(QStringLiteral("a.xml"), QByteArray("<a/>")); }
    EXPECT_EQ(zipMember(aberto, "a.xml"), QByteArray("<a/>"));

    // A write error names the archive without its folder, a read error gives the full path. The
    // second case never calls Fecha, so the error has to come when the file is added.
    const struct {
        const char* nome;
        std::function<void()> faz;
        QString texto;
    } casos[] = {
        {"folder missing", [&] { ArquivoZip z(dir.filePath(QStringLiteral("falta/x.zip"))); z.Adiciona("a", "b"); z.Fecha(); },
         QStringLiteral("Não foi possível gravar o arquivo compactado \"x.zip\".")},
        {"file missing", [&] { ArquivoZip z(dir.filePath(QStringLiteral("y.zip"))); z.AdicionaArquivo(dir.filePath("nada.pdf")); },
         QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(dir.filePath("nada.pdf"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            c.faz();
            // Reached when nothing was thrown; without it a missing error would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.message(), c.texto);
        }
    }
}

// One template read once and filled for record after record: each copy gets only its own values,
// a value carrying another placeholder is filled by the later one as on a fresh read, and a
// placeholder split by the editor's formatting is found in every copy.
TEST(DocumentoTexto, EachCopyOfATemplateReadOnceGetsItsOwnValues) {
    QTemporaryDir dir;
    const QString modelo = dir.filePath(QStringLiteral("modelo.odt"));
    // The placeholder for A stands in one piece of text, while the one for B has its letter inside
    // a span and its angle brackets outside.
    const QByteArray corpo =
        "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
        "<text:p>&lt;&lt;A&gt;&gt; e &lt;&lt;<text:span>B</text:span>&gt;&gt;</text:p><text:p>fixo</text:p>"
        "</office:text></office:body></office:document-content>";
    {
        ArquivoZip z(modelo);
        // Added first because OpenDocument packages want mimetype as their first entry,
        // uncompressed.
        z.Adiciona(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", false);
        z.Adiciona(QStringLiteral("content.xml"), corpo);
        z.Adiciona(QStringLiteral("styles.xml"), "<office:document-styles/>");
        z.Fecha();
    }
    // Read once, before the loop. The third case expects the placeholders intact after two copies
    // were filled, which fails if filling altered the template kept in memory.
    const DocumentoTexto doc(modelo);
    struct Caso {
        Trocas trocas;
        int trocadas;
        QByteArray paragrafo;
    };
    // The count is of places filled, not of pairs given. In the second case A becomes another B,
    // so there is 1 replacement for A and then 2 for B, making 3. A split placeholder gets its
    // value where it begins, leaving the span empty, and the ampersand is escaped for XML.
    const std::vector<Caso> casos{
        {{{"<<A>>", "um"}, {"<<B>>", "dois"}}, 2, "<text:p>um e dois<text:span></text:span></text:p>"},
        {{{"<<A>>", "<<B>>"}, {"<<B>>", "x&y"}}, 3, "<text:p>x&amp;y e x&amp;y<text:span></text:span></text:p>"},
        {{{"<<C>>", "nada"}}, 0, "<text:p>&lt;&lt;A&gt;&gt; e &lt;&lt;<text:span>B</text:span>&gt;&gt;</text:p>"},
        {{{"<<A>>", "três"}, {"<<B>>", ""}}, 2, "<text:p>três e <text:span></text:span></text:p>"},
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        const QString destino = dir.filePath(QStringLiteral("copia%1.odt").arg(i));
        EXPECT_EQ(doc.GravaSubstituindo(destino, casos[i].trocas), casos[i].trocadas) << i;
        QByteArray content;
        // If the copy has no content.xml the bytes stay empty and both checks below fail.
        for (const auto& e : LeArquivoZip(destino))
            if (e.nome == QLatin1String("content.xml")) content = e.dados;
        EXPECT_TRUE(content.contains(casos[i].paragrafo)) << i << ": " << content.constData();
        EXPECT_TRUE(content.contains("<text:p>fixo</text:p>")) << i;
    }
}
