// The template printer: the templates of the user's document groups with their parameter
// fields, the runs that fill one document per master record (the file itself, in OpenDocument
// and .docx form), the office suite's absence, printing through a stand-in of the suite's
// converter, and the users' queries kept from writing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_ImprimeDocumento.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "billing/U_Faturamento_Servicos.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/Grade.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "fixtures/FakeCups.h"
#include "platform/db/DataSet.h"
#include "platform/os/DocumentoTexto.h"
#include "platform/os/Shell.h"
#include "platform/os/Zip.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

using namespace platform::ui;
using edoc::TF_ImprimeDocumento;

namespace {

// Shown through MessageDlg whenever a typed template number is refused, whether it belongs to
// another group or is no number at all.
const QString kNaoLocalizado = QStringLiteral("Atenção! Documento não localizado. Por favor verifique.");

// An OpenDocument text whose paragraphs are given as their XML; the header carries one more.
QByteArray odt(const QString& corpo, const QString& cabecalho) {
    // The package is built on disk and read back as bytes. The folder goes away with the function,
    // so the caller holds the one copy left.
    QTemporaryDir d;
    const QString caminho = d.filePath(QStringLiteral("m.odt"));
    {
        platform::os::ArquivoZip z(caminho);
        // OpenDocument packages carry this entry first and uncompressed, so it goes in before the
        // XML parts. The filling test checks that the filled files still start with it.
        z.Adiciona(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", false);
        // corpo goes in as raw XML, so a placeholder must arrive escaped: <<NOME>> is written
        // &lt;&lt;NOME&gt;&gt;. A null corpo gives a document with an empty body.
        z.Adiciona(QStringLiteral("content.xml"),
                   (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>") +
                    corpo + QStringLiteral("</office:text></office:body></office:document-content>"))
                       .toUtf8());
        // In OpenDocument the page header lives in the master page of styles.xml, not in
        // content.xml. A placeholder in cabecalho therefore shows whether the filling reaches a
        // second part of the package.
        z.Adiciona(QStringLiteral("styles.xml"),
                   (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles "
                                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                   "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:master-styles>"
                                   "<style:master-page style:name=\"Standard\"><style:header><text:p>") +
                    cabecalho + QStringLiteral("</text:p></style:header></style:master-page></office:master-styles></office:document-styles>"))
                       .toUtf8());
        // The archive is closed before the file is opened for reading below; what was still
        // pending in it would otherwise be absent from the returned bytes.
        z.Fecha();
    }
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A .docx body (runs given as their XML) and a header.
QByteArray docx(const QString& corpo, const QString& cabecalho) {
    // Works like odt(): the package is written to a passing folder and returned as bytes.
    QTemporaryDir d;
    const QString caminho = d.filePath(QStringLiteral("m.docx"));
    const QString w = QStringLiteral("xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"");
    {
        platform::os::ArquivoZip z(caminho);
        z.Adiciona(QStringLiteral("[Content_Types].xml"), "<?xml version=\"1.0\"?><Types/>");
        // The line breaks and indents between the elements are deliberate input: the body has
        // whitespace that belongs to no run, and the filling must cope with it. corpo is raw XML
        // made of whole paragraphs.
        z.Adiciona(QStringLiteral("word/document.xml"),
                   (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document ") + w + QStringLiteral(">\n  <w:body>") +
                    corpo + QStringLiteral("</w:body>\n</w:document>"))
                       .toUtf8());
        // cabecalho lands directly inside one w:p, so it must be given as runs, without a
        // paragraph of its own.
        z.Adiciona(QStringLiteral("word/header1.xml"),
                   (QStringLiteral("<?xml version=\"1.0\"?><w:hdr ") + w + QStringLiteral("><w:p>") + cabecalho + QStringLiteral("</w:p></w:hdr>"))
                       .toUtf8());
        z.Fecha();
    }
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The text of an XML part, element contents joined (checks that the part parses too).
QString textoXml(const QByteArray& xml, bool& valido) {
    QXmlStreamReader r(xml);
    QString t;
    // atEnd() also turns true on a parse error, so broken XML ends the loop and is told apart
    // afterwards by hasError().
    while (!r.atEnd()) {
        r.readNext();
        // Chunks of whitespace alone are dropped, which hides the indents between elements. Text
        // on the two sides of a tag is joined without a separator, so a placeholder split by
        // formatting reads as one.
        if (r.isCharacters() && !r.isWhitespace()) t += r.text();
        // name() is the local name without its prefix, so one test covers text:line-break of
        // OpenDocument and w:br of .docx. L1, a break and L2 come out as "L1|L2".
        if (r.isStartElement() && (r.name() == u"line-break" || r.name() == u"br")) t += u'|';
    }
    valido = !r.hasError();
    return t;
}

}  // namespace

// The station as a run sees it: a temporary folder of the test's own, the desktop's programs
// recorded instead of started, the suite's stand-in converter and no print system.
struct EstacaoDeTeste {
    // Whatever is replaced here is process-wide: environment variables, the launcher and the print
    // system. The object must therefore live for the whole test and be destroyed before the next
    // one starts.
    EstacaoDeTeste() {
        // qgetenv gives a null array when the variable is unset, which the destructor uses to tell
        // "unset" from "set but empty".
        antesTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        antesLauncher = platform::os::launcher();
        platform::os::launcher() = [this](const QString& p, const QStringList& a) {
            // Program and arguments are joined by single spaces into one line per launch. Tests
            // that split the line again rely on no argument holding a space.
            chamadas.push_back(p + u' ' + a.join(u' '));
            // Reports a successful start, so the code under test goes on as if the program were
            // running.
            return true;
        };
        // The suite's stand-in: answers its version and turns a document into a "PDF" beside it.
        const QString conversor = tmp.filePath(QStringLiteral("conversor-teste"));
        QFile s(conversor);
        s.open(QIODevice::WriteOnly);
        // The script takes the word after --outdir as target folder and the last argument as
        // document. It cuts just the last extension: aviso.odt1.odt becomes aviso.odt1.pdf. If the
        // document's name contains CONVERSOR_FALHA it writes to stderr and exits with 3, leaving
        // no PDF. Each successful conversion appends its arguments to conversoes.log in the target
        // folder.
        s.write("#!/bin/sh\n"
                "[ \"$1\" = \"--version\" ] && { echo 'Suite 7.0'; exit 0; }\n"
                "out=''; last=''; prev=''\n"
                "for a in \"$@\"; do [ \"$prev\" = '--outdir' ] && out=\"$a\"; prev=\"$a\"; last=\"$a\"; done\n"
                "b=$(basename \"$last\")\n"
                "[ -n \"$CONVERSOR_FALHA\" ] && case \"$b\" in *\"$CONVERSOR_FALHA\"*) echo 'erro de conversão' >&2; exit 3;; esac\n"
                "printf '%%PDF-1.4 %s' \"$b\" > \"$out/${b%.*}.pdf\"\n"
                "echo \"$@\" >> \"$out/conversoes.log\"\n");
        // Closed before anyone runs it: the text must be flushed, and Linux refuses to execute a
        // file that is still open for writing.
        s.close();
        s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The form finds its converter through this variable; the test of the absent suite points
        // it at a path that does not exist.
        qputenv("VELMO_SOFFICE", QFile::encodeName(conversor));
        fakes::CupsSemServidor();
    }
    ~EstacaoDeTeste() {
        fakes::CupsPadrao();
        // The recording launcher captured this object, so the earlier one has to be back before
        // the object is gone.
        platform::os::launcher() = antesLauncher;
        qunsetenv("VELMO_SOFFICE");
        // Set by the printing test, not by the constructor; cleared here so that a failing
        // conversion does not carry over into a later test.
        qunsetenv("CONVERSOR_FALHA");
        if (antesTmp.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", antesTmp);
    }
    QTemporaryDir tmp;
    // Null means TMPDIR was not set before the test.
    QByteArray antesTmp;
    platform::os::Launcher antesLauncher;
    // One line per started program, in the order of the calls. Tests that run several passes clear
    // it between them.
    QStringList chamadas;
};

// A test stores its own templates through modelo, consulta and parametro, opens the form with
// abre() and queues the dialogs it expects in script before the call that raises them.
class ImprimeDocumento : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        estacao = std::make_unique<EstacaoDeTeste>();
        // The session's user joins group 1900, whose templates the form may then offer. Loads
        // 990001 to 990003 belong to company 1 and 990004 to company 2, so a filter by company has
        // something to leave out.
        executaSql("INSERT INTO velmo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1900, upper(session_user)) ON CONFLICT DO NOTHING;"
                   "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (990001, 1), (990002, 1), (990003, 1), "
                   "(990004, 2)");
    }
    void TearDown() override {
        if (tela) tela->Free();
        estacao.reset();
        BibliotecaFaturamento::TearDown();
    }
    TF_ImprimeDocumento& abre() {
        // Overwrites tela without freeing the earlier form, so a test that opens several frees
        // each one before calling this again.
        tela = Form::Create<TF_ImprimeDocumento>(nullptr);
        return *tela;
    }
    // A template of the test's group with its data queries (the first is the master).
    void modelo(int id, const char* tipo, const QByteArray& arquivo, const QString& nome, int pasta = 1900) {
        // In these tests type "D" goes with a text document stored as package bytes and "R" with a
        // band report stored as JSON. The default folder 1900 is one the test's user can reach;
        // folder 1908 is used to show the refusal.
        db().exec(QStringLiteral("INSERT INTO velmo.modelo_documento (id_modelo_documento, descricao, tipo, modelo, nome_arquivo, "
                                 "id_grupo_documento_pasta) VALUES (:id, :d, :t, :m, :n, :p)"),
                  {{"id", id}, {"d", QStringLiteral("Modelo %1").arg(id)}, {"t", tipo}, {"m", arquivo}, {"n", nome}, {"p", pasta}});
    }
    void consulta(int id, int modeloId, const QString& nome, const QString& sql, int pesquisa = 0, QVariant mestre = {}) {
        // An empty mestre is stored as NULL and makes the query a master of its own. Two such
        // queries in one template each produce their documents, as the printing test shows. Query
        // ids must be unique across templates, hence the ids built as ten times the template's.
        db().exec(QStringLiteral("INSERT INTO velmo.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, "
                                 "comando_sql, pesquisa, id_query_master) VALUES (:id, :m, :n, :s, :p, :q)"),
                  {{"id", id}, {"m", modeloId}, {"n", nome}, {"s", sql}, {"p", pesquisa}, {"q", mestre}});
    }
    void parametro(int modeloId, const QString& nome, const QString& tipo, int ordem, const QString& padrao = {}, int interno = 0) {
        // The name doubles as the label. ordem is more than a position: for a list of values it is
        // also the key under which the lines are stored in clausula_in, so a query reading the
        // list must use the same number. With interno 1 the parameter gets no field.
        db().exec(QStringLiteral("INSERT INTO velmo.modelo_documento_parametro (id_modelo_documento, nome, label, tipo, valor_default, "
                                 "tamanho, ordem, pesquisa_descricao, parametro_interno) VALUES (:m, :n, :n, :t, :v, 80, :o, 0, :i)"),
                  {{"m", modeloId}, {"n", nome}, {"t", tipo}, {"v", padrao}, {"o", ordem}, {"i", interno}});
    }
    // The controls of the parameter box, by name.
    QStringList campos(TF_ImprimeDocumento& t) {
        QStringList nomes;
        // Direct children only, so widgets that a control builds inside itself are not counted.
        for (QWidget* w : t.gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) nomes << w->objectName();
        // Sorted, so the order of creation is not tested. Capitals sort before small letters,
        // which puts CLIENTES ahead of lblCLIENTES in the expected lists.
        nomes.sort();
        return nomes;
    }

    std::unique_ptr<EstacaoDeTeste> estacao;
    TF_ImprimeDocumento* tela = nullptr;
};

TEST_F(ImprimeDocumento, TheUsersTemplatesBuildTheirFieldsOthersAreRefusedAndTheSameNumberKeepsTypedValues) {
    auto& t = abre();
    t.Show();
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Impressão de Documentos"));
    // The height without any parameter field; the later checks measure the growth from it and
    // expect it back once the fields are gone.
    EXPECT_EQ(t.height(), 145);
    EXPECT_EQ(t.lblDocumento->text(), QStringLiteral("<Nenhum>"));
    // Dialogs are answered from a script, so the expectation has to be queued before the click
    // that opens the box.
    script.Expect("MessageBox", QStringLiteral("Informe um modelo antes !!!"), int(IDOK));
    t.B_Visualiza->Click();
    EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Advertência ::."));
    t.edtDocumento->TypeText(QStringLiteral("1902"));
    // Called directly in place of moving the focus away; this handler looks the number up and
    // builds the fields.
    t.edtDocumentoExit(t.edtDocumento);
    EXPECT_EQ(t.lblDocumento->text(), QStringLiteral("Declaração de Cliente"));
    // Each parameter X has a control X and a label lblX. One with a search adds the button psqX,
    // and a single-value search also the description lblPsqX. CLIENTES is a list and has no
    // description; RESPONSAVEL has no search.
    EXPECT_EQ(campos(t), (QStringList{"CLIENTES", "EMPRESA", "RESPONSAVEL", "lblCLIENTES", "lblEMPRESA", "lblPsqEMPRESA", "lblRESPONSAVEL",
                                      "psqCLIENTES", "psqEMPRESA"}));
    auto* clientes = t.gbParametros->findChild<Memo*>(QStringLiteral("CLIENTES"));
    auto* responsavel = t.gbParametros->findChild<Edit*>(QStringLiteral("RESPONSAVEL"));
    auto* empresa = t.gbParametros->findChild<Edit*>(QStringLiteral("EMPRESA"));
    // The geometry checks below dereference all three, so the test stops here if one was not
    // built.
    ASSERT_TRUE(clientes && responsavel && empresa);
    // The list takes 50 pixels and its button sits below its top; the rows after it start lower.
    EXPECT_EQ(clientes->geometry(), QRect(104, 25, 120, 50));
    EXPECT_EQ(t.gbParametros->findChild<QWidget*>(QStringLiteral("psqCLIENTES"))->pos(), QPoint(226, 50));
    EXPECT_EQ(t.gbParametros->findChild<QWidget*>(QStringLiteral("lblRESPONSAVEL"))->geometry(), QRect(2, 78, 100, 17));
    // The memo starts at 25 and is 50 high, so this row starts at 75 and the next at 100. Labels
    // sit 3 pixels lower than their edit: 78 for this row.
    EXPECT_EQ(responsavel->geometry(), QRect(104, 75, 200, 21));
    // The default value stored with the parameter, not something typed.
    EXPECT_EQ(responsavel->text(), QStringLiteral("Faturamento"));
    EXPECT_EQ(empresa->pos(), QPoint(104, 100));
    EXPECT_EQ(t.gbParametros->findChild<QWidget*>(QStringLiteral("lblPsqEMPRESA"))->pos(), QPoint(104 + 60 + 27, 103));
    EXPECT_EQ(clientes->toolTip(), QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
    // An empty box is 25 high and the three rows add 103, giving 128. The form grows by the same
    // 103, from 145 to 248.
    EXPECT_EQ(t.gbParametros->height(), 25 + 25 + 28 + 25 + 25);
    EXPECT_EQ(t.height(), 145 + 25 + 28 + 25 + 25);

    // The description of a typed value; a value the search does not know leaves it empty.
    auto* descricao = t.gbParametros->findChild<Label*>(QStringLiteral("lblPsqEMPRESA"));
    // The order of the cases matters: the known company fills the description first, so the
    // unknown 987 has to clear a text that is really there.
    for (const auto& [valor, esperado] : {std::pair{QStringLiteral("1"), db().scalar("SELECT razao_social FROM velmo_fis.empresa WHERE codigo_empresa = 1").toString()},
                                          std::pair{QStringLiteral("987"), QString()}, std::pair{QString(), QString()}}) {
        empresa->setText(valor);
        // setText raises no exit event, so the handler is fired by hand.
        t.gbParametros->findChild<Edit*>(QStringLiteral("EMPRESA"))->OnExit(empresa);
        EXPECT_EQ(descricao->text(), esperado) << valor.toStdString();
    }

    // Leaving with the same number keeps the fields and what was typed in them.
    responsavel->setText(QStringLiteral("Fulano"));
    t.edtDocumentoExit(t.edtDocumento);
    // Compares the pointer, not just the text: the very same control must still be there, not a
    // rebuilt one with a copied value.
    EXPECT_EQ(t.gbParametros->findChild<Edit*>(QStringLiteral("RESPONSAVEL")), responsavel);
    EXPECT_EQ(responsavel->text(), QStringLiteral("Fulano"));

    // Another group's template, a text that is no number: refused, no fields left.
    // A group whose user only matches the session's as a LIKE pattern reaches nothing.
    executaSql("INSERT INTO velmo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (1908, 1908);"
               "INSERT INTO velmo.grupo_documento_usuario (id_grupo_documento, usuario) "
               "  SELECT 1908, left(upper(session_user), 2) || '_' || substr(upper(session_user), 4);"
               "INSERT INTO velmo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1908, '%')");
    // Its folder belongs to group 1908, whose users are '%' and the session's name with the third
    // character replaced by '_'. For a user ABCDE that is AB_DE, which matches under LIKE but is
    // not equal. The template must stay out of reach.
    modelo(1952, "D", odt({}, {}), QStringLiteral("parecido.odt"), 1908);
    modelo(1951, "D", odt({}, {}), QStringLiteral("interno.odt"));
    // The last argument marks the parameter as internal, and it is the template's only one.
    parametro(1951, QStringLiteral("OCULTO"), QStringLiteral("Caracter"), 1, QStringLiteral("x"), 1);
    struct Caso {
        const char* numero;
        bool recusado;
        const char* nome;
    };
    // The first refusal meets the fields of template 1902 and has to remove them. The accepted
    // 1951 comes last, showing that a refusal does not block a later valid number.
    for (const Caso& c : {Caso{"1909", true, "<Nenhum>"}, Caso{"1952", true, "<Nenhum>"}, Caso{"abc", true, "<Nenhum>"}, Caso{"1951", false, "Modelo 1951"}}) {
        SCOPED_TRACE(c.numero);
        if (c.recusado) script.Expect("MessageDlg", kNaoLocalizado, int(mrOk));
        t.edtDocumento->TypeText(QString::fromLatin1(c.numero));
        // A refusal shows the message and then throws EAbort. The lambda turns that into true, so
        // one comparison covers both a missing refusal and an unwanted one.
        EXPECT_EQ(c.recusado, [&] {
            try {
                t.edtDocumentoExit(t.edtDocumento);
                return false;
            } catch (const rtl::EAbort&) {
                return true;
            }
        }());
        EXPECT_EQ(t.lblDocumento->text(), QString::fromUtf8(c.nome));
        // An internal parameter has no field: the template with only one builds none.
        EXPECT_TRUE(campos(t).isEmpty());
        // Both heights return to their values without fields, so the growth of an earlier template
        // does not pile up.
        EXPECT_EQ(t.height(), 145);
        EXPECT_EQ(t.gbParametros->height(), 25);
    }
}

TEST_F(ImprimeDocumento, TheSearchesOfferTheUsersTemplatesAndAddAChosenCustomerToTheList) {
    auto& t = abre();
    // Picks the row whose first column is `valor`, after checking the dialog's defaults.
    auto escolhe = [&](const char* campo, const char* operador, const QString& valor, QStringList* vistos) {
        // The handler runs later, when the dialog opens, after escolhe has returned. It therefore
        // copies campo, operador and valor; vistos is copied as a pointer and the list it names
        // must outlive the click.
        script.ExpectModal("F_PesquisaGlobal5", [=](Form& f) {
            auto& p = static_cast<velmo::TF_PesquisaGlobal5&>(f);
            EXPECT_EQ(p.ComboBox1->currentText(), QString::fromUtf8(campo));
            EXPECT_EQ(p.ComboBox2->currentText(), QString::fromUtf8(operador));
            // The walk stops on the wanted row, already noted. The second loop starts one row
            // further on, so together they note every row once.
            for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) {
                if (vistos) *vistos << p.Query->Fields(0).AsString();
                if (p.Query->Fields(0).AsString() == valor) break;
            }
            if (vistos)
                for (p.Query->Next(); !p.Query->Eof(); p.Query->Next()) *vistos << p.Query->Fields(0).AsString();
            // The walk may have left the query at its end, so the click looks the row up again by
            // its first column.
            ASSERT_TRUE(testes::clicaLinhaCom(p.DBGrid1, *p.Query, p.Query->Fields(0).FieldName(), valor));
            p.B_OK->Press();
        });
    };
    QStringList modelos;
    escolhe("Código", "Finalizado", QStringLiteral("1902"), &modelos);
    t.btnDocumento->Click();
    // The dialog's own order is not part of the check.
    modelos.sort();
    // The billing group also reaches the CT-e templates of the transport folder.
    EXPECT_EQ(modelos, (QStringList{"1900", "1901", "1902", "2110", "2111"}));
    EXPECT_EQ(t.edtDocumento->Text(), QStringLiteral("1902"));
    EXPECT_EQ(t.lblDocumento->text(), QStringLiteral("Declaração de Cliente"));
    // Any named customer will do; the smallest id keeps the choice the same from run to run.
    const QString cliente = db().scalar("SELECT CAST(min(id_entidade) AS text) FROM velmo_ven.entidade WHERE nome IS NOT NULL").toString();
    auto* lista = t.gbParametros->findChild<Memo*>(QStringLiteral("CLIENTES"));
    ASSERT_TRUE(lista);
    // A line typed by hand before the search; the choice must be added below it and not replace
    // it.
    lista->SetText(QStringLiteral("990"));
    escolhe("Nome", "Contendo", cliente, nullptr);
    t.gbParametros->findChild<SpeedButton*>(QStringLiteral("psqCLIENTES"))->Click();
    EXPECT_EQ(lista->Lines(), (QStringList{"990", cliente}));
    // The lines typed before the search were stored under the list's order for its query.
    EXPECT_EQ(db().scalar("SELECT string_agg(caracter, ',') FROM velmo.clausula_in WHERE chave = 1").toString(), QStringLiteral("990"));
}

TEST_F(ImprimeDocumento, EachMasterRecordFillsItsOwnFileInBothFormatsAndListLinesGoToTheSelection) {
    // Placeholders twice, split by formatting, in the header, with a value to escape, unknown.
    const QString corpoOdt = QStringLiteral(
        "<text:p>Romaneio &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt; (&lt;&lt;<text:span>SEQUENCIAL_</text:span>ROMANEIO&gt;&gt;)</text:p>"
        "<text:p>&lt;&lt;NOME&gt;&gt; &lt;&lt;DESCONHECIDO&gt;&gt;</text:p><text:p>&lt;&lt;LINHAS&gt;&gt;</text:p>");
    // The same text as the OpenDocument body, but cut between two runs of different formatting,
    // with indentation between the runs.
    const QString corpoDocx = QStringLiteral(
        "\n    <w:p><w:r><w:t>Romaneio &lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt; (&lt;&lt;SEQUENCIAL_</w:t></w:r>\n    "
        "<w:r><w:rPr><w:b/></w:rPr><w:t>ROMANEIO&gt;&gt;)</w:t></w:r></w:p>\n    "
        "<w:p><w:r><w:t xml:space=\"preserve\">&lt;&lt;NOME&gt;&gt; &lt;&lt;DESCONHECIDO&gt;&gt;</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>&lt;&lt;LINHAS&gt;&gt;</w:t></w:r></w:p>");
    // parte names the entry that holds the body and cabecalho the one that holds the header, since
    // the two formats keep them in different places.
    struct Caso {
        const char* formato;
        QByteArray arquivo;
        const char* parte;
        const char* cabecalho;
    };
    // In both headers the cut falls inside NOME, after "NO", so neither half is a placeholder by
    // itself.
    const std::vector<Caso> casos{{"odt", odt(corpoOdt, QStringLiteral("&lt;&lt;NO<text:span>ME&gt;&gt;</text:span>")), "content.xml", "styles.xml"},
                                  {"docx", docx(corpoDocx, QStringLiteral("<w:r><w:t>&lt;&lt;NO</w:t></w:r><w:r><w:t>ME&gt;&gt;</w:t></w:r>")),
                                   "word/document.xml", "word/header1.xml"}};
    int id = 1960;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formato);
        // Gives 1961 for odt and 1962 for docx; their queries become 19610 and 19620.
        ++id;
        const QString nome = QStringLiteral("carta.") + QString::fromLatin1(c.formato);
        // The row's folders are not followed: the file stays in the temporary folder.
        modelo(id, "D", c.arquivo, QStringLiteral("../../") + nome);
        // CODIGO typed "NUMÉRICO": a number, also where the text alone does not say so.
        consulta(id * 10, id, QStringLiteral("MESTRE"),
                 QStringLiteral("SELECT r.sequencial_romaneio, 'A<&>B ' || r.sequencial_romaneio AS nome, 'L1' || chr(10) || 'L2' AS linhas "
                                "FROM velmo_ven.romaneio r WHERE (:CODIGO IS NULL OR r.codigo_empresa = :CODIGO) "
                                "AND r.sequencial_romaneio IN (SELECT CAST(c.caracter AS numeric) FROM velmo.clausula_in c WHERE c.chave = 7) "
                                "ORDER BY 1"));
        parametro(id, QStringLiteral("CODIGO"), QStringLiteral("NUMÉRICO"), 1);
        // Order 7 is the key the query reads from clausula_in; change one and the other has to
        // follow.
        parametro(id, QStringLiteral("ROMANEIOS"), QStringLiteral("LISTA DE VALORES"), 7);
        auto& t = abre();
        platform::db::Params ps;
        // The lines are out of order on purpose: the documents must follow the query's ORDER BY
        // and not the order typed.
        ps.add(QStringLiteral("ROMANEIOS")).setAsString(QStringLiteral("990003\r\n990001\r\n990002\r\n990004"));
        // Given in small letters while the parameter is CODIGO. Were the two not matched, CODIGO
        // would be null, the company filter would fall away and four documents would come out
        // instead of three.
        ps.add(QStringLiteral("codigo")).setAsString(QStringLiteral("1"));
        script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        t.VisualizaDocumentoSemTela(id, ps, t.B_Visualiza);
        // One row per line of the list. The docx pass uses the same key and still counts 4, so the
        // rows of the earlier run were cleared first.
        EXPECT_EQ(db().scalar("SELECT string_agg(caracter, ',' ORDER BY caracter) || '/' || count(*) FROM velmo.clausula_in WHERE chave = 7").toString(),
                  QStringLiteral("990001,990002,990003,990004/4"));
        // Company 2's load is left out by the number; the other three give three documents.
        const QString base = t.PastaTemporaria() + nome;
        // The running number follows the whole file name and the extension is repeated: carta.odt
        // gives carta.odt0.odt, carta.odt1.odt and carta.odt2.odt.
        const QStringList esperados{base + "0." + c.formato, base + "1." + c.formato, base + "2." + c.formato};
        // Stops the test when the count differs, since the loops below index the documents by
        // number.
        ASSERT_EQ(t.DocumentosGerados(), esperados);
        QStringList abertos;
        for (const QString& d : esperados) abertos << QStringLiteral("xdg-open ") + d;
        EXPECT_EQ(estacao->chamadas, abertos);
        estacao->chamadas.clear();
        for (int i = 0; i < 3; ++i) {
            const auto entradas = platform::os::LeArquivoZip(esperados[i]);
            if (QLatin1String(c.formato) == QLatin1String("odt")) {
                ASSERT_FALSE(entradas.empty());
                EXPECT_EQ(entradas.front().nome, QStringLiteral("mimetype"));
            }
            for (const auto& e : entradas) {
                bool valido = false;
                const QString texto = textoXml(e.dados, valido);
                if (e.nome == QLatin1String(c.parte)) {
                    EXPECT_TRUE(valido) << e.dados.toStdString();
                    // Document 0 belongs to 990001 although 990003 was the first line typed.
                    const QString r = QString::number(990001 + i);
                    // arg() replaces both %1, so the whole placeholder and the split one must have
                    // received the same number.
                    EXPECT_TRUE(texto.contains(QStringLiteral("Romaneio %1 (%1)").arg(r))) << texto.toStdString();
                    // The reader undoes the escaping, so finding the plain characters means they
                    // were escaped in the file; raw they would have broken the parse. A
                    // placeholder without a matching column stays as it was.
                    EXPECT_TRUE(texto.contains(QStringLiteral("A<&>B %1 <<DESCONHECIDO>>").arg(r))) << texto.toStdString();
                    // The line feed of the value must have turned into a break element, which
                    // textoXml shows as a bar.
                    EXPECT_TRUE(texto.contains(QStringLiteral("L1|L2"))) << texto.toStdString();
                } else if (e.nome == QLatin1String(c.cabecalho)) {
                    EXPECT_TRUE(valido);
                    EXPECT_TRUE(texto.contains(QStringLiteral("A<&>B %1").arg(990001 + i))) << texto.toStdString();
                }
            }
        }
        tela->Free();
        // Cleared because TearDown frees whatever tela still points to.
        tela = nullptr;
    }
}

TEST_F(ImprimeDocumento, WithoutTheSuiteATextTemplateSaysSoAndABandReportStillPreviews) {
    qputenv("VELMO_SOFFICE", QFile::encodeName(estacao->tmp.filePath(QStringLiteral("nao-existe"))));
    auto& t = abre();
    script.Expect("MessageBox",
                  QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\nVerifique a instalação do Microsoft "
                                 "Office ou OpenOffice"),
                  int(IDOK));
    t.VisualizaDocumentoSemTela(1902, {}, t.B_Visualiza);
    // Exactly one box: the warning is not followed by the message of a finished run.
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown.back().caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
    // The run must stop before it fills or opens anything.
    EXPECT_TRUE(t.DocumentosGerados().isEmpty());
    EXPECT_TRUE(estacao->chamadas.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(t.PastaTemporaria() + QStringLiteral("declaracao_cliente.odt")));

    // The band report of loads, company 1's, up to today.
    QStringList pagina;
    // The text is taken while the preview is open, because the handler runs inside the modal call.
    // Closing the form lets VisualizaDocumentoSemTela return.
    script.ExpectModal("F_Preview", [&](Form& f) {
        pagina = t.RelatorioAtual()->TextosDaPagina(0);
        f.Close();
    });
    platform::db::Params ps;
    ps.add(QStringLiteral("EMPRESA")).setAsString(QStringLiteral("1"));
    t.VisualizaDocumentoSemTela(1901, ps, t.B_Visualiza);
    ASSERT_FALSE(pagina.isEmpty());
    EXPECT_EQ(pagina.front(), QStringLiteral("Relação de Romaneios"));
    // 990002 belongs to company 1 and must be listed; 990004 belongs to company 2 and must not.
    EXPECT_TRUE(pagina.join(u'\n').contains(QStringLiteral("990002"))) << pagina.join(u'\n').toStdString();
    EXPECT_FALSE(pagina.join(u'\n').contains(QStringLiteral("990004")));
}

TEST_F(ImprimeDocumento, PrintingConvertsEachDocumentOfEveryMasterAndSendsThePrintDialogsCopiesAtLeastOne) {
    modelo(1970, "D", odt(QStringLiteral("<text:p>&lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt;</text:p>"), {}), QStringLiteral("aviso.odt"));
    consulta(19700, 1970, QStringLiteral("MESTRE"),
             QStringLiteral("SELECT sequencial_romaneio FROM velmo_ven.romaneio WHERE sequencial_romaneio IN (990001, 990002) ORDER BY 1"));
    // A second master: its documents follow the first one's, numbered on.
    consulta(19701, 1970, QStringLiteral("OUTRO"), QStringLiteral("SELECT 990003 AS sequencial_romaneio"));
    // The queue watch's pauses move a fixed clock on instead of waiting.
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    struct Caso {
        int copias;
        const char* falha;  // the conversion of this document fails
    };
    // Zero copies must still print one, without a copies option; two must send "-n 2". In the last
    // case the text matches aviso.odt1.odt alone, so documents 0 and 2 have to be printed all the
    // same.
    for (const Caso& c : {Caso{0, ""}, Caso{2, ""}, Caso{1, "aviso.odt1."}}) {
        SCOPED_TRACE(c.copias);
        auto& t = abre();
        t.PrintDialog1.Printer().setCopyCount(c.copias);
        qputenv("CONVERSOR_FALHA", c.falha);
        // Accepts the dialog and thereby the copy count set on its printer just above.
        script.Expect("PrintDialog", {}, true);
        // A failed conversion changes the closing message to a list of the documents not printed,
        // with the reason for each.
        if (*c.falha)
            script.Expect("MessageBox", QStringLiteral("Não foi possível imprimir os documentos:\naviso.odt1.odt: O OpenOffice não converteu"),
                          int(IDOK));
        else
            script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        t.ImprimeDocumentoSemTela(1970, {}, t.B_Imprime);
        const QString pasta = t.PastaTemporaria();
        QStringList impressos;
        for (int i = 0; i < 3; ++i)
            if (!*c.falha || i != 1) impressos << pasta + QStringLiteral("aviso.odt%1.pdf").arg(i);
        // Hidden: nothing opened; one job per document, titled for the queue watch.
        ASSERT_EQ(estacao->chamadas.size(), impressos.size()) << estacao->chamadas.join(u'\n').toStdString();
        for (int i = 0; i < impressos.size(); ++i) {
            const QStringList a = estacao->chamadas[i].split(u' ');
            EXPECT_EQ(a.front(), QStringLiteral("lp"));
            // The option is left out for a single copy, which covers the cases of 0 and 1.
            EXPECT_EQ(a.contains(QStringLiteral("-n")), c.copias > 1);
            if (c.copias > 1) EXPECT_EQ(a[a.indexOf(QStringLiteral("-n")) + 1], QString::number(c.copias));
            EXPECT_TRUE(a.contains(QStringLiteral("-t")));
            // The double dash ends the options of lp, so the file name after it is not read as
            // one.
            EXPECT_EQ(a.mid(a.size() - 2), (QStringList{"--", impressos[i]}));
        }
        QFile log(pasta + QStringLiteral("conversoes.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString conversoes = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(conversoes.contains(QStringLiteral("--headless"))) << conversoes.toStdString();
        // A user profile of its own keeps the conversion apart from an office suite the user may
        // have open.
        EXPECT_TRUE(conversoes.contains(QStringLiteral("-env:UserInstallation=file://"))) << conversoes.toStdString();
        // The script appends to this log, so without removing it the next pass would read the
        // lines of this one.
        log.remove();
        estacao->chamadas.clear();
        tela->Free();
        tela = nullptr;
    }
}

TEST_F(ImprimeDocumento, ThePrintWaitsForItsOwnJobAtMostSixtySecondsAndNotForOthers) {
    modelo(1975, "D", odt(QStringLiteral("<text:p>&lt;&lt;X&gt;&gt;</text:p>"), {}), QStringLiteral("fila.odt"));
    consulta(19750, 1975, QStringLiteral("MESTRE"), QStringLiteral("SELECT 1 AS x"));
    // Takes the place of the missing print system that the station set up, so the queue watch has
    // a queue to look at.
    fakes::FakeCups cups;
    const QDateTime inicio(QDate(2026, 12, 19), QTime(10, 0));
    struct Caso {
        const char* nome;
        bool proprio;  // the queue keeps this run's own job, or another program's
        qint64 esperaMs;
    };
    // With its own job stuck the run gives up after 60000 ms and still ends normally. A queue
    // holding just another program's job costs 500 ms.
    for (const Caso& c : {Caso{"own job stuck", true, 60000}, Caso{"another program's job", false, 500}}) {
        SCOPED_TRACE(c.nome);
        // Set back on each pass, because the waiting of the pass before has moved the clock on.
        rtl::SetNowFixed(inicio);
        auto& t = abre();
        // The print system takes the job and keeps it (or another one) waiting.
        platform::os::launcher() = [&](const QString& p, const QStringList& a) {
            estacao->chamadas.push_back(p + u' ' + a.join(u' '));
            // The argument after -t is the job's title, by which the run recognises its own job in
            // the queue.
            const QString titulo = a.value(a.indexOf(QStringLiteral("-t")) + 1);
            cups.Fila({c.proprio ? titulo.toStdString() : std::string("relatorio-de-outro-programa")});
            return true;
        };
        script.Expect("PrintDialog", {}, true);
        script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        t.ImprimeDocumentoSemTela(1975, {}, t.B_Imprime);
        EXPECT_EQ(estacao->chamadas.size(), 1);
        // The elapsed time is that of the fixed clock, which the pauses advance; the test does not
        // really wait a minute.
        EXPECT_EQ(inicio.msecsTo(rtl::Now()), c.esperaMs);
        estacao->chamadas.clear();
        tela->Free();
        tela = nullptr;
    }
}

TEST_F(ImprimeDocumento, ATemplateFileThatCannotBeFilledGivesTheTemplateWarningAndNothingElse) {
    struct Caso {
        const char* nome;
        QByteArray arquivo;
        const char* nomeArquivo;
    };
    int id = 1990;
    // Three ways to have nothing to fill: a file that is no zip package, no file at all, and a
    // good file without a name to save it under. All of them end in the same warning.
    for (const Caso& c : {Caso{"an old binary document", QByteArray("\xd0\xcf\x11\xe0 documento antigo"), "antigo.doc"},
                          Caso{"no file stored", QByteArray(), "vazio.odt"}, Caso{"no file name", odt({}, {}), ""}}) {
        SCOPED_TRACE(c.nome);
        // The ids are 1991, 1992 and 1993, one for each case.
        modelo(++id, "D", c.arquivo, QString::fromLatin1(c.nomeArquivo));
        // A query that works and returns one row, so the warning can come from the template file
        // alone.
        consulta(id * 10, id, QStringLiteral("MESTRE"), QStringLiteral("SELECT 1 AS x"));
        auto& t = abre();
        script.Expect("MessageBox", QStringLiteral("Não foi possível acessar o modelo do OpenOffice."), int(IDOK));
        t.VisualizaDocumentoSemTela(id, {}, t.B_Visualiza);
        EXPECT_TRUE(t.DocumentosGerados().isEmpty());
        EXPECT_TRUE(estacao->chamadas.isEmpty());
        tela->Free();
        tela = nullptr;
    }
}

TEST_F(ImprimeDocumento, ATemplateQueryThatWritesIsRefusedByTheDatabaseAndDeletesNothing) {
    // RETURNING hands back rows as a SELECT would, so this text could serve as a master query if
    // the database let it run.
    const QString apaga = QStringLiteral("DELETE FROM velmo_ven.romaneio WHERE sequencial_romaneio = 990001 RETURNING sequencial_romaneio");
    modelo(1980, "D", odt(QStringLiteral("<text:p>&lt;&lt;SEQUENCIAL_ROMANEIO&gt;&gt;</text:p>"), {}), QStringLiteral("apaga.odt"));
    consulta(19800, 1980, QStringLiteral("MESTRE"), apaga);
    // A band report stores its layout as JSON: here one detail band with a field for the column
    // that the delete would return.
    modelo(1981, "R", QByteArray(R"({"bandas":[{"tipo":"Detalhe","altura":20,"elementos":[{"tipo":"Campo","campo":"SEQUENCIAL_ROMANEIO"}]}]})"),
           QString());
    consulta(19810, 1981, QStringLiteral("MESTRE"), apaga);
    auto& t = abre();
    // The text document: the template warning.
    script.Expect("MessageBox", QStringLiteral("Não foi possível acessar o modelo do OpenOffice."), int(IDOK));
    t.VisualizaDocumentoSemTela(1980, {}, t.B_Visualiza);
    // The expectation above gave just the start of the message; this compares all of it.
    EXPECT_EQ(script.shown.back().text,
              QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\nVerifique se existe layout do modelo cadastrado ou se o "
                             "mesmo não está sendo visualizado!"));
    // The band report: the database's own refusal reaches the caller.
    try {
        t.VisualizaDocumentoSemTela(1981, {}, t.B_Visualiza);
        // Reached when no exception came, which means the query was allowed to write.
        ADD_FAILURE() << "the delete ran";
    } catch (const platform::db::DbError& e) {
        // 25006 is the SQL state for a write inside a read-only transaction, so the refusal comes
        // from the database and not from a reading of the query's text.
        EXPECT_EQ(e.sqlState, QStringLiteral("25006")) << e.what();
    }
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_ven.romaneio WHERE sequencial_romaneio = 990001").toInt(), 1);
    // The caller's transaction goes on writing.
    db().exec("UPDATE velmo_ven.romaneio SET codigo_empresa = 2 WHERE sequencial_romaneio = 990001");
    EXPECT_EQ(db().scalar("SELECT codigo_empresa FROM velmo_ven.romaneio WHERE sequencial_romaneio = 990001").toInt(), 2);
}

// The commitment term of company 2's document-server panel (the demo's template 1900).
class TermoCompromisso : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        estacao = std::make_unique<EstacaoDeTeste>();
        // The login must agree with what company 2 has stored, because the panel signs in with
        // those values.
        servidor = std::make_unique<fakes::FakeServidorEdoc>(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        // The port is known only once the server runs, so it is written to the company's
        // parameters before termo() creates the panel.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        adminSql("INSERT INTO velmo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1900, upper('" + usuario() +
                 "')) ON CONFLICT DO NOTHING");
        antesErro = Application::Instance().OnException;
        // Exceptions that escape a button's handler are gathered here, so a test can show that the
        // click raised none.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        // The interface is let go before the panels behind it are freed, and the registration is
        // cleared after them. Each panel is checked first, since a test creates one kind or the
        // other.
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        billing::RegistraEDocInterface({});
        // The handler captured the fixture, so the earlier one is put back while the fixture still
        // exists.
        Application::Instance().OnException = antesErro;
        estacao.reset();
        BibliotecaClonada::TearDown();
    }
    std::string usuario() { return db().scalar("SELECT session_user").toString().toStdString(); }
    // The panel on loads 9681 and 10, every note ticked, then the button with the dialogs the
    // test expects of it.
    void termo(const std::function<void()>& dialogos) {
        // Also creates the panel F_eDoc used at the end. The reference is kept in the fixture so
        // that it lasts until TearDown.
        referencia = edoc::CreateEDocInterface(2);
        // Key 14 carries the loads to the panel. It is emptied first so that the panel shows these
        // two and none left from before.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {9681, 10});
        // Registered before gerenciarRomaneio, which opens the panel and returns once this handler
        // has closed it.
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            auto& t = static_cast<edoc::TF_eDoc&>(tela);
            t.b_SelecionarTodos->Press();
            // Run after the notes are ticked and just before the click, so the dialogs are queued
            // for that button alone.
            dialogos();
            t.btnTermoCompromisso->Press();
            tela.Close();
        });
        edoc::F_eDoc->gerenciarRomaneio();
    }
    std::unique_ptr<EstacaoDeTeste> estacao;
    std::unique_ptr<fakes::FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    // Filled by the OnException handler set in SetUp; empty means that no event handler failed.
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(TermoCompromisso, NotesOfTwoLoadsPrintOneTermWithEachLoadOnItsOwnLine) {
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    termo([this] {
        script.Expect("PrintDialog", {}, true);
        script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
    });
    rtl::ResetNow();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // Number 0 is the first and, as checked below, the only document: two loads share one term.
    const QString documento = platform::os::privateTempFolder() + QStringLiteral("termo_compromisso.odt0.odt");
    // Shown as the panel's preview button asks, and printed once.
    ASSERT_EQ(estacao->chamadas.size(), 2) << estacao->chamadas.join(u'\n').toStdString();
    EXPECT_EQ(estacao->chamadas[0], QStringLiteral("xdg-open ") + documento);
    EXPECT_TRUE(estacao->chamadas[1].startsWith(QStringLiteral("lp "))) << estacao->chamadas[1].toStdString();
    EXPECT_TRUE(estacao->chamadas[1].endsWith(QStringLiteral("termo_compromisso.odt0.pdf")));
    EXPECT_FALSE(QFileInfo::exists(platform::os::privateTempFolder() + QStringLiteral("termo_compromisso.odt1.odt")));
    // Starts false, so a package without content.xml fails the check below just as broken XML
    // does.
    bool valido = false;
    QString texto;
    for (const auto& e : platform::os::LeArquivoZip(documento))
        if (e.nome == QLatin1String("content.xml")) texto = textoXml(e.dados, valido);
    EXPECT_TRUE(valido);
    // The escaped bar is the mark textoXml leaves for a line break, so each load must stand on its
    // own line. The date after each number is optional, and "Data: " must follow the last load
    // directly.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Romaneio 10( de [0-9/]+)?\\|Romaneio 9681( de [0-9/]+)?Data: ")).match(texto).hasMatch())
        << texto.toStdString();
}

TEST_F(TermoCompromisso, ACompanyWithoutTheTemplateIsToldWhereToSetIt) {
    // With no template set there is nothing to run, so the message must be the one dialog and no
    // program may start.
    db().exec("UPDATE velmo_ven.parametros SET id_documento_termo_compromisso = NULL WHERE codigo_empresa = 2");
    termo([this] {
        script.Expect("MessageDlg",
                      QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais "
                                     "aba Faturamento. Verifique!"),
                      int(mrOk));
    });
    EXPECT_TRUE(estacao->chamadas.isEmpty());
}

// The in-process panel's term button prints the same template for the loads of its ticked notes.
TEST_F(TermoCompromisso, TheInProcessPanelPrintsOneTermForTheLoadsOfItsTickedNotes) {
    // A copy of the hooks, put back by the ScopeExit on every way out, a failed ASSERT included.
    const edoc::GanchosPainelNativo ganchos = edoc::Ganchos();
    rtl::ScopeExit restaura{[&ganchos] { edoc::Ganchos() = ganchos; }};
    // Must come before CreateEDocInterface, which then builds the in-process panel instead of the
    // one that talks to a document server.
    edoc::RegistraEDocNativo();
    fakes::FakeAutoridade autoridade;
    // The panel is pointed at the local authority and the test's own certificate chain before it
    // is created.
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
    const auto& c = fakes::certificadoEmpresaTeste();
    // Company 3 signs with a certificate made for the tests; its password is stored along with it.
    db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = 3",
              {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}});
    db().exec("UPDATE velmo_ven.parametros SET id_documento_termo_compromisso = 1900 WHERE codigo_empresa = 3");
    rtl::SetNowFixed(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    referencia = edoc::CreateEDocInterface(3);
    // Stops here if the other panel was built, since the pointer is used below.
    ASSERT_TRUE(edoc::F_eDoc_Nativo.Assigned());
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, {9451, 15201});
    QStringList cargas;
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        auto& t = static_cast<edoc::TF_eDoc_Nativo&>(tela);
        t.b_SelecionarTodos->Press();
        // Reads the load number of each visible row, which is a row per note, so a load appears as
        // often as it has notes.
        for (int r = 0; r < t.DBTVRomaneio->ViewRowCount(); ++r) cargas << t.DBTVRomaneio->ViewText(r, QStringLiteral("SEQUENCIAL_ROMANEIO"));
        script.Expect("PrintDialog", {}, true);
        script.Expect("MessageBox", QStringLiteral("Processo Concluído!"), int(IDOK));
        t.btnTermoCompromisso->Press();
        tela.Close();
    });
    edoc::F_eDoc_Nativo->gerenciarRomaneio();
    rtl::ResetNow();
    qunsetenv("VELMO_FISCAL_AUTORIDADE");
    qunsetenv("VELMO_CA_FILE");
    // Keeps the first of each number and with it the order of the rows, so the comparison below
    // still checks the order of the loads.
    cargas.removeDuplicates();
    EXPECT_EQ(cargas, QStringList({"9451", "15201"})) << cargas.join(u',').toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const QString documento = platform::os::privateTempFolder() + QStringLiteral("termo_compromisso.odt0.odt");
    ASSERT_EQ(estacao->chamadas.size(), 2) << estacao->chamadas.join(u'\n').toStdString();
    EXPECT_EQ(estacao->chamadas[0], QStringLiteral("xdg-open ") + documento);
    bool valido = false;
    QString texto;
    for (const auto& e : platform::os::LeArquivoZip(documento))
        if (e.nome == QLatin1String("content.xml")) texto = textoXml(e.dados, valido);
    EXPECT_TRUE(valido);
    // 9451 ahead of 15201 is the order of numbers; sorted as text, 15201 would come first.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Romaneio 9451( de [0-9/]+)?\\|Romaneio 15201( de [0-9/]+)?Data: ")).match(texto).hasMatch())
        << texto.toStdString();
}
