// The document-server panel's printing panel on the demo's company 4, which issues no NF-e: the
// typed notes of load 20801 printed on their category's stored layout (the print dialog answered
// with a PDF file, as a user printing to a file would), marked printed, and printed notes
// cancelled wholly or only their forms.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/PdfTexto.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocImpressaoFormulario.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "invoicing/U_eDocValidaNumeroNota.h"
#include "platform/print/FormulariosPapel.h"
#include "platform/print/Report.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

constexpr int kEmpresaFormulario = 4;
constexpr long long kRomaneioFormulario = 20801;  // notes 20801-20803, numbers 501-503, all "D"
// The text ends in a space. The warnings seen are compared as whole strings with this one, so the
// space has to stay.
const QString kSelecione = QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
// The same question comes before both kinds of cancellation, the whole one and the form alone. The
// failure test also uses this text to tell the question from the error boxes it counts.
const QString kPergunta = QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?");

// Walks the memo's document block by block and leaves out the empty ones. A QTextDocument has one
// block even without text, so an untouched memo gives an empty list, and a test can compare the
// result with the single line it expects.
QStringList linhasLog(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty()) out << b.text();
    return out;
}

}  // namespace

// A test here queues the answers on script first and presses the button afterwards. The modal
// dialogs open and close inside that press, so an expectation queued after it would come too late.
class ImpressaoFormulario : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // A fatal failure here ends SetUp and gtest skips the test body. Both the settings and the
        // printed files go to this folder, so no test can run without it.
        ASSERT_TRUE(pasta.isValid());
        // The station's printer settings are the test's own.
        organizacao = QCoreApplication::organizationName();
        aplicacao = QCoreApplication::applicationName();
        // A QSettings built without arguments finds its file by the organization and application
        // names. Names and paths are therefore set before the first QSettings below; the other way
        // round, clear() would empty the settings shared by the whole test binary.
        QCoreApplication::setOrganizationName(QStringLiteral("velmo-teste"));
        QCoreApplication::setApplicationName(QStringLiteral("impressao-formulario"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
        QSettings().clear();
        // The layout test looks up the paper form under this same printer name after its run, so
        // the two names must stay equal.
        QSettings().setValue(QStringLiteral("Impressao/Impressora"), QStringLiteral("Epson LX-300"));
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"56789123000108", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        // The port is known only once the fake server exists, so this update has to follow its
        // creation. Only company 4 is pointed at it.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaFormulario}});
        invoicing::RegistraImpressaoFormularioEDoc();
        invoicing::RegistraCancelamentoEDoc();
        // The handler in place is saved before it is replaced, because the new one captures this
        // fixture and must not outlive it. An exception that reaches the application ends up in
        // erros, where a test can check for it instead of passing unaware.
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // The interface reference goes first, then the panel if it is still there, since a test may
    // have freed it already. Both are gone before the base class takes down what they were opened
    // on.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        // Cleared while names and paths still point at the temporary folder. Below the restoring
        // lines it would erase the binary's own settings instead.
        QSettings().clear();
        // The binary's own settings folder again for the tests after this one.
        for (auto formato : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(formato, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
        QCoreApplication::setOrganizationName(organizacao);
        QCoreApplication::setApplicationName(aplicacao);
        BibliotecaClonada::TearDown();
    }
    // The panel on the load, driven while it shows.
    void abre(const std::function<void(TF_eDoc&)>& drive, long long romaneio = kRomaneioFormulario) {
        // The interface is created first because the last line of this method calls the panel
        // through F_eDoc. The reference stays in the fixture after the call, so a test that calls
        // abre again frees F_eDoc in between.
        referencia = edoc::CreateEDocInterface(kEmpresaFormulario);
        // List 14 hands the load to the panel. It is emptied first, since a test may open the
        // panel several times and the earlier entries would otherwise still be in it.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {romaneio});
        // Queued before gerenciarRomaneio, which shows the form and comes back once it is closed;
        // that is why drive can be captured by reference. A failing ASSERT inside drive returns
        // from drive alone, so Close still runs and the test does not hang.
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            drive(static_cast<TF_eDoc&>(tela));
            tela.Close();
        });
        F_eDoc->gerenciarRomaneio();
    }
    // The number of the first form typed and confirmed.
    void digitaNumero(const char* numero) {
        // This only queues the answer, so it is called before the print button is pressed. One
        // number serves a whole run: with 501 typed, the three notes come out as 501, 502 and 503.
        script.ExpectModal("F_eDocValidaNumeroNota", [numero](Form& f) {
            auto& d = static_cast<invoicing::TF_eDocValidaNumeroNota&>(f);
            d.Edit1->TypeText(QString::fromLatin1(numero));
            d.SpeedButton2->Press();
        });
    }
    // A print dialog confirmed with a file chosen; the page it offered is kept.
    void imprimeEmArquivo(const QString& nome) {
        // The name is captured by copy because the callback runs later, when the print dialog
        // opens. The page size is read before the switch to PDF output, so it is the size the run
        // had set. Each confirmed dialog adds one entry to paginas: an empty vector means nothing
        // was sent to print, and one entry for three notes means a single job.
        script.ExpectPrint(true, [this, nome](QPrinter& pr) {
            paginas.push_back(pr.pageLayout().pageSize().size(QPageSize::Millimeter));
            pr.setOutputFormat(QPrinter::PdfFormat);
            pr.setOutputFileName(pasta.filePath(nome));
        });
    }
    QString situacao(long long id) {
        return db().scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", id}}).toString();
    }
    // One letter per note in id order. "ADD", for example, means 20801 printed and the other two
    // still typed; a cancelled note shows as "C".
    QString situacoes() { return situacao(20801) + situacao(20802) + situacao(20803); }

    QTemporaryDir pasta;
    QString organizacao, aplicacao;
    std::vector<QSizeF> paginas;
    // Destroyed with the fixture, so after TearDown has freed the panel whose company points at
    // this server's port.
    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    // Messages of exceptions that reached the application's handler. A refusal told in a message
    // box is not here but in script.shown, so the tests look at both.
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(ImpressaoFormulario, TheLoadOfACompanyWithoutNFeShowsThePrintingPanel) {
    abre([](TF_eDoc& p) {
        EXPECT_TRUE(p.Pnl_Impressao->isVisible());
        EXPECT_FALSE(p.Panel1->isVisible());
        EXPECT_EQ(p.GroupBoxOperacoes->title(), QStringLiteral("Operações"));
        EXPECT_EQ(p.GroupBoxCancelamentoImpressao->title(), QStringLiteral("Cancelamento"));
        EXPECT_EQ(p.GroupBoxExtras->title(), QStringLiteral("Extras"));
        EXPECT_EQ(p.btnImprimeNota->text(), QStringLiteral("Imprime"));
        EXPECT_EQ(p.BtnCancelaIntegral->text(), QStringLiteral("Integral"));
        EXPECT_EQ(p.BtnCancelaFormulario->text(), QStringLiteral("Formulário"));
        EXPECT_EQ(p.btnComprovantePy->text(), QStringLiteral("Comprovante"));
        EXPECT_EQ(p.btnDocumentosPy->text(), QStringLiteral("Documentos"));
        EXPECT_TRUE(p.btnImprimeNota->isEnabled());
        // The form button starts off. A cancellation run on the load tab switches it on, which is
        // why the cancellation test asserts that it is enabled before pressing it.
        EXPECT_FALSE(p.BtnCancelaFormulario->isEnabled());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoFormulario, RefusedSelectionsPrintNothing) {
    struct Caso {
        const char* nome;
        // Called with the panel already open, just before the warnings are queued and the print
        // button is pressed, so it can change the ticks as well as the database.
        std::function<void(TF_eDoc&)> prepara;
        QStringList avisos;
    };
    const Caso casos[] = {
        // The empty warning lets the other checks run; nothing else is wrong, nothing is printed.
        {"none ticked", [](TF_eDoc& p) { p.b_DesmarcarTodos->Click(); }, {kSelecione}},
        {"one printed note among typed ones",
         [this](TF_eDoc& p) {
             // The note becomes printed after the list was opened, so the warning comes only if
             // the panel notices a state that changed since then.
             adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 20802");
             p.b_SelecionarTodos->Click();
         },
         {QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database and the second leaves note 20802 at 'A', so each starts by
        // putting all three notes back to typed.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 20801 AND 20803");
        // script.shown keeps growing through the test. The count taken here lets the loop below
        // look at this case's boxes alone.
        const size_t antes = script.shown.size();
        abre([&](TF_eDoc& p) {
            c.prepara(p);
            for (const QString& a : c.avisos) script.Expect("MessageDlg", a, int(mrOk));
            p.btnImprimeNota->Press();
        });
        QStringList vistos;
        for (size_t i = antes; i < script.shown.size(); ++i)
            if (script.shown[i].kind == QLatin1String("MessageDlg")) vistos << script.shown[i].text;
        // The whole list is compared, so a missing warning, an extra one or another order fails
        // the case.
        EXPECT_EQ(vistos, c.avisos);
        EXPECT_TRUE(paginas.empty());
        F_eDoc->Free();
    }
    EXPECT_EQ(situacao(20801), QStringLiteral("D"));
    // The number dialog left without OK: nothing printed.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 20802");
    abre([this](TF_eDoc& p) {
        script.ExpectModal("F_eDocValidaNumeroNota", [](Form& f) { static_cast<invoicing::TF_eDocValidaNumeroNota&>(f).SpeedButton1->Click(); });
        p.btnImprimeNota->Press();
    });
    // No print dialog was queued for this opening, because the run has to end at the number
    // dialog. "DDD" shows that no note was marked on the way.
    EXPECT_EQ(situacoes(), QStringLiteral("DDD"));
    EXPECT_TRUE(paginas.empty());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoFormulario, FiftyOneNotesAreRefused) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The transaction around the script loads its notes together or not at all, so a broken script
    // cannot leave a load with fewer than 51 notes behind.
    adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
    adminSql("UPDATE velmo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 3");
    // The second argument changes only the load; the panel is still opened for company 4.
    abre(
        [this](TF_eDoc& p) {
            // 51 is one more than the limit of 50. The notes are already ticked when the list
            // opens, so the print button is pressed without selecting anything. No number dialog
            // is queued, since the count is checked before the number is asked for.
            ASSERT_EQ(p.DBTVRomaneio->ViewRowCount(), 51);
            script.Expect("MessageDlg", QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), int(mrOk));
            p.btnImprimeNota->Press();
        },
        984002);
    // The ids 984101 to 984151, both included, are 51 notes, so a count of 51 means that none of
    // them left the typed state.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 984101 AND 984151 AND situacao = 'D'")
                  .toInt(),
              51);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoFormulario, ThreeTypedNotesPrintOnTheirLayoutOnTheFormAndThePreferredPrinter) {
    // Templates drawn on A4: the pages are the 18 x 18 cm form all the same.
    adminSql("UPDATE velmo_fis.layout_nota_fiscal SET layout = replace(layout, '\"larguraPapelMm\": 180, \"alturaPapelMm\": 180', "
             "'\"larguraPapelMm\": 210, \"alturaPapelMm\": 297')");
    // A replace() that finds nothing succeeds without a word. This check makes sure the templates
    // really say 297 mm; otherwise the page size test further down would prove nothing.
    ASSERT_EQ(db().scalar("SELECT count(*) FROM velmo_fis.layout_nota_fiscal WHERE layout LIKE '%\"alturaPapelMm\": 297%'").toInt() > 0, true);
    // The user's preferred printer, kept with spaces around it.
    adminSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, id_entidade) VALUES (20801, 'VELMO_LOGIN', 'Faturista', 96810);"
             "INSERT INTO velmo.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade) "
             "VALUES (20801, 1, '  Matricial Expedição ', 96810)");
    QStringList impressoras;
    abre([&](TF_eDoc& p) {
        // Queued in the order the run meets them: the number dialog first, then the print dialog.
        digitaNumero("501");
        // Three notes, one print dialog.
        imprimeEmArquivo(QStringLiteral("notas.pdf"));
        const size_t antes = script.shown.size();
        // Nothing is ticked by hand here: the list opens with its notes ticked, and the log line
        // below names all three.
        p.btnImprimeNota->Press();
        size_t dialogos = 0;
        // The comparison gives 0 or 1, so the sum is the number of print dialogs opened since the
        // count was taken.
        for (size_t i = antes; i < script.shown.size(); ++i) dialogos += script.shown[i].kind == QLatin1String("PrintDialog");
        EXPECT_EQ(dialogos, 1u);
        // The report of the run can still be reached once the press has returned. The ASSERT
        // leaves the lambda on null, before the next line would follow the pointer.
        ASSERT_NE(p.CurrentReport, nullptr);
        // Copied out while the panel is open and compared after it has closed. The preference is
        // stored with spaces around it, and the name expected later has none.
        impressoras << p.CurrentReport->Impressora;
        // The note's pipelines of the last note stay until the next note, found by name.
        for (const char* nome : {"DS_NotaFiscal", "RBpp_NotaFiscal", "DS_ItemNota", "RBpp_ItemNota"})
            EXPECT_EQ(p.findChildren<QObject*>(QString::fromLatin1(nome), Qt::FindDirectChildrenOnly).size(), 1) << nome;
        EXPECT_EQ(linhasLog(p), QStringList{QStringLiteral("Notas impressas: 501, 502, 503")});
    });
    EXPECT_EQ(situacoes(), QStringLiteral("AAA"));
    EXPECT_EQ(impressoras, QStringList{QStringLiteral("Matricial Expedição")});
    ASSERT_EQ(paginas.size(), 1u);
    for (const QSizeF& s : paginas) {
        // 180 mm is the width of the form, while the changed templates say 210 by 297, so a page
        // taken from the template would miss by far more than the half millimetre allowed for
        // rounding.
        EXPECT_NEAR(s.width(), 180, 0.5);
        EXPECT_NEAR(s.height(), 180, 0.5);
    }
    // The printer was given the form before the run.
    bool custom = false;
    // Paper forms are measured here in thousandths of a millimetre: 180000 is 180 mm. The form is
    // looked up under the station's saved printer from SetUp, not under the user's preferred one.
    for (const auto& fp : platform::print::FormulariosDaImpressora(QStringLiteral("Epson LX-300")))
        custom = custom || (fp.nome == QLatin1String("Custom") && fp.largura == 180000 && fp.altura == 180000);
    EXPECT_TRUE(custom);
    EXPECT_EQ(platform::print::FormularioSelecionado(QStringLiteral("Epson LX-300")), QStringLiteral("Custom"));
    const QString todas = testpdf::textoDoPdf(pasta.filePath(QStringLiteral("notas.pdf")));
    // The text holds one form feed per page, the last page included. Splitting at three feeds
    // gives four parts with an empty one at the end, which SkipEmptyParts drops to leave the three
    // sheets.
    EXPECT_EQ(todas.count(u'\f'), 3);
    const QStringList folhas = todas.split(u'\f', Qt::SkipEmptyParts);
    // An ASSERT, because the loop below indexes the sheets 0 to 2 and would read past the end of a
    // shorter list.
    ASSERT_EQ(folhas.size(), 3);
    const struct {
        const char *numero, *item;
    } esperados[] = {{"501", "Alcatra Bovina Resfriada"}, {"502", "Picanha Bovina Resfriada"}, {"503", "Fraldinha Bovina Resfriada"}};
    for (int i = 0; i < 3; ++i) {
        const auto& e = esperados[i];
        SCOPED_TRACE(e.numero);
        const QString& texto = folhas[i];
        EXPECT_TRUE(texto.contains(QStringLiteral("Nº ") + QString::fromLatin1(e.numero))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Destinatário: Empório Serra Azul Ltda"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(e.item))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("EMBARQUE No.: 20801"))) << texto.toStdString();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoFormulario, ARunStopsAtACategoryWithoutLayoutAndACancelledPrintDialogPrintsNothing) {
    // The second note's category has no layout: the first is printed, the run stops there.
    adminSql("UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = 2082 WHERE id_nota_fiscal = 20802");
    abre([&](TF_eDoc& p) {
        digitaNumero("501");
        // One print dialog is queued although the run fails at its second note, since the first
        // note has to reach the printer before the missing layout is met.
        imprimeEmArquivo(QStringLiteral("1.pdf"));
        script.Expect("MessageDlg", QStringLiteral("Layout não cadastrado na Categoria VENDA EXPORT! Por favor, verifique!"), int(mrOk));
        p.btnImprimeNota->Press();
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        // The list read again with the three notes ticked as before.
        int marcadas = 0;
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) marcadas += p.DBTVRomaneio->ViewText(r, QStringLiteral("SEL")) == QLatin1String("1");
        EXPECT_EQ(marcadas, 3);
        // The log names the one note printed before the stop, so the user can tell where to go on.
        EXPECT_EQ(linhasLog(p), QStringList{QStringLiteral("Notas impressas: 501")});
    });
    // The third note has a usable layout and stays typed all the same: the run ends at the first
    // note that fails and does not skip it.
    EXPECT_EQ(situacoes(), QStringLiteral("ADD"));

    // The run's print dialog cancelled: nothing is printed, every note stays typed, and the memo says so.
    adminSql("UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = 2081 WHERE id_nota_fiscal = 20802;"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 20801");
    F_eDoc->Free();
    abre([&](TF_eDoc& p) {
        digitaNumero("501");
        // No callback goes with a refused dialog, as there is no printer to set up.
        script.ExpectPrint(false);
        p.btnImprimeNota->Press();
        // Checked inside the panel to show that both the number dialog and the print dialog were
        // reached. Without it, a run that ended earlier would also leave the notes typed.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(linhasLog(p), QStringList{QStringLiteral("Impressão cancelada: nenhuma nota foi impressa e todas continuam em Digitação.")});
    });
    EXPECT_EQ(situacoes(), QStringLiteral("DDD"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoFormulario, AFailingMarkStopsTheRunWithItsMessage) {
    // The trigger refuses one change only, note 20801 becoming 'A'. Notes 20802 and 20803 could
    // still be marked, so it is the run, not the database, that keeps them typed.
    adminSql("CREATE FUNCTION public.recusa_impressa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "IF NEW.situacao = 'A' AND NEW.id_nota_fiscal = 20801 THEN RAISE EXCEPTION 'nota bloqueada para teste'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER tr_recusa_impressa BEFORE UPDATE ON velmo_nfe.nota_fiscal FOR EACH ROW EXECUTE FUNCTION public.recusa_impressa()");
    abre([&](TF_eDoc& p) {
        digitaNumero("501");
        imprimeEmArquivo(QStringLiteral("1.pdf"));
        p.btnImprimeNota->Press();
    });
    // The failure arrives as an exception at the application's handler rather than in a message
    // box. Exactly one is expected, as the run must not go on to the next note.
    ASSERT_EQ(erros.size(), 1);
    // The message starts with the panel's own sentence and a carriage return; the next check finds
    // the database's text in the same message.
    EXPECT_TRUE(erros.front().startsWith(QStringLiteral("Problemas ao setar a situação da Nota para Impressa! \r"))) << erros.front().toStdString();
    EXPECT_TRUE(erros.front().contains(QStringLiteral("nota bloqueada para teste"))) << erros.front().toStdString();
    erros.clear();
    EXPECT_EQ(situacoes(), QStringLiteral("DDD"));
    // The refused update must not leave its transaction open, or later work on this connection
    // would run inside a failed one.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(ImpressaoFormulario, PrintedNotesAreCancelledWhollyOrOnlyTheirForms) {
    // Every reprint choice the package receives, recorded.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal BETWEEN 20801 AND 20803;"
             "CREATE TABLE public.reimpressoes (id_nota_fiscal numeric, reimprime numeric);"
             "CREATE FUNCTION public.grava_reimpressao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "INSERT INTO public.reimpressoes VALUES (NEW.id_nota_fiscal, NEW.reimprime_nota); RETURN NEW; END $$;"
             "CREATE TRIGGER tr_grava_reimpressao BEFORE UPDATE OF data_cancelamento_banco ON velmo_nfe.nota_fiscal "
             "FOR EACH ROW EXECUTE FUNCTION public.grava_reimpressao(); GRANT ALL ON public.reimpressoes TO PUBLIC");
    // Queues the dialog that asks for the reason. B_Sair is the button that lets the cancellation
    // go ahead here: the note ends as 'C' after it. Call it after queueing the question, which is
    // shown first.
    const auto confirma = [this] {
        script.ExpectModal("F_eDocCancelamento", [](Form& f) {
            auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
            d.MemoJustificativaCancelamento->SetText(QStringLiteral("Formulário danificado na impressora"));
            d.B_Sair->Click();
        });
    };
    abre([&](TF_eDoc& p) {
        p.b_SelecionarTodos->Click();
        // Answered No: nothing changes.
        script.Expect("MessageDlg", kPergunta, int(mrNo));
        // No reason dialog is queued, because answering No has to end the run before it opens.
        p.BtnCancelaIntegral->Press();
        EXPECT_EQ(situacoes(), QStringLiteral("AAA"));
        // The whole cancellation of one note.
        p.b_DesmarcarTodos->Click();
        // Row 0 is note 20801 and row 1 is note 20802, as the states checked after each
        // cancellation show.
        p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        confirma();
        p.BtnCancelaIntegral->Press();
        EXPECT_EQ(situacao(20801), QStringLiteral("C"));
        // Back on after a cancellation on the load tab: the form only of the next, which is typed
        // again, ready for a new form.
        ASSERT_TRUE(p.BtnCancelaFormulario->isEnabled());
        p.b_DesmarcarTodos->Click();
        p.DBTVRomaneio->SetChecked(1, QStringLiteral("SEL"), true);
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        confirma();
        p.BtnCancelaFormulario->Press();
        // Cancelling the form alone brings the note from 'A' back to 'D', where cancelling the
        // note itself ends in 'C'.
        EXPECT_EQ(situacao(20802), QStringLiteral("D"));
        EXPECT_TRUE(p.BtnCancelaFormulario->isEnabled());
        EXPECT_TRUE(p.BtnCancelaIntegral->isEnabled());
    });
    // The trigger wrote one row for each note whose data_cancelamento_banco was updated, giving 0
    // for the whole cancellation and 1 for the form. Having just two rows also shows that the run
    // answered No and the unticked note 20803 never got that far.
    EXPECT_EQ(db().scalar("SELECT string_agg(id_nota_fiscal || ':' || reimprime, ',' ORDER BY id_nota_fiscal) FROM public.reimpressoes").toString(),
              QStringLiteral("20801:0,20802:1"));
    // The reason is stored for a form cancellation too, although the note itself is typed again.
    EXPECT_EQ(db().scalar("SELECT justificativa_cancelamento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 20802").toString(),
              QStringLiteral("Formulário danificado na impressora"));
    EXPECT_EQ(situacao(20803), QStringLiteral("A"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A typed note ticked for "Integral" is refused, and one typed again while the dialog is open is
// told of and stays typed. The cancel buttons: all off while a cancellation runs; the form one on
// only after a run on the load tab (a note opened alone has it off).
TEST_F(ImpressaoFormulario, ATypedNoteIsNotCancelledAndTheFormButtonNeedsTheLoadTab) {
    // The three groups of buttons taken at one moment; extras is true only if both of its buttons
    // are enabled. The defaulted comparison lets a test check all three at once.
    struct Botoes {
        bool integral, formulario, extras;
        bool operator==(const Botoes&) const = default;
    };
    const auto botoes = [](TF_eDoc& p) {
        return Botoes{p.BtnCancelaIntegral->isEnabled(), p.BtnCancelaFormulario->isEnabled(), p.btnComprovantePy->isEnabled() && p.btnDocumentosPy->isEnabled()};
    };
    // Starts all true, the opposite of what is expected, so the check after the panel closes fails
    // if the reason dialog never opened.
    Botoes durante{true, true, true};
    abre([&](TF_eDoc& p) {
        EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetRomaneio);
        // The form cancellation waits for a first run on the load tab.
        const Botoes aberto = botoes(p);
        EXPECT_TRUE((aberto == Botoes{true, false, true})) << aberto.integral << aberto.formulario << aberto.extras;
        p.b_DesmarcarTodos->Click();
        p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
        // Typed: refused by the selection's check.
        script.Expect("MessageDlg", QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 501 pois somente é permitido o cancelamento de "
                                                   "notas fiscais Autorizadas! "),
                      int(mrOk));
        // Neither the question nor the reason dialog is queued: the selection is checked before
        // the user is asked anything.
        p.BtnCancelaIntegral->Press();
        EXPECT_TRUE(script.Done());
        // Printed when ticked, typed again by another station while the dialog is open.
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 20801");
        script.Expect("MessageDlg", kPergunta, int(mrYes));
        script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
            // Taken while the reason dialog is open, so in the middle of the run. p can be
            // captured by reference because the dialog opens inside the press below.
            durante = botoes(p);
            // The selection's check has already passed on 'A' when this runs. The note is
            // therefore refused by the later check, made after the dialog closes.
            adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 20801");
            auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
            d.MemoJustificativaCancelamento->SetText(QStringLiteral("Nota emitida com o cliente errado"));
            d.B_Sair->Click();
        });
        // The note's own check, which the cancellation run makes for each note.
        script.Expect("MessageDlg", QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
                      int(mrOk));
        p.BtnCancelaIntegral->Press();
        EXPECT_TRUE(script.Done());
        // The buttons come back after a refused note as well, the form button among them: having
        // run on the load tab is enough, and nothing needs to have been cancelled.
        EXPECT_TRUE((botoes(p) == Botoes{true, true, true}));
    });
    EXPECT_TRUE((durante == Botoes{false, false, false}));
    EXPECT_EQ(situacao(20801), QStringLiteral("D"));
    // A note opened alone: its own tab, the form cancellation off.
    referencia = edoc::CreateEDocInterface(kEmpresaFormulario);
    // Set inside the callback. The expectations there would be skipped without notice if the form
    // never showed.
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& p = static_cast<TF_eDoc&>(tela);
        visto = true;
        EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetNFe);
        const Botoes sozinha = botoes(p);
        EXPECT_TRUE((sozinha == Botoes{true, false, true})) << sozinha.integral << sozinha.formulario << sozinha.extras;
        tela.Close();
    });
    referencia->gerenciarNFe(20801);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoFormulario, AFailingCancellationIsRolledBackShownOutsideCountry5860AndLoggedInRed) {
    // The trigger refuses only a change to 'C', so preparing the notes as 'A' and any update that
    // keeps that state still work.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal BETWEEN 20801 AND 20803;"
             "CREATE FUNCTION public.recusa_cancelamento() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "IF NEW.situacao = 'C' THEN RAISE EXCEPTION 'cancelamento bloqueado para teste'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER tr_recusa_cancelamento BEFORE UPDATE ON velmo_nfe.nota_fiscal FOR EACH ROW "
             "EXECUTE FUNCTION public.recusa_cancelamento()");
    const QString caixa = QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo "
                                         "\"\"Progresso\"\" !");
    const QString caixa5860 = QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\n");
    // The same failure is run for two countries: 1058 gets the box that points to the log, and
    // 5860 gets the one that announces the returned error.
    for (int pais : {1058, 5860}) {
        SCOPED_TRACE(pais);
        // Written before the panel opens, so each pass creates its panel with its own country
        // already stored.
        db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = :p", {{"p", pais}});
        const size_t antes = script.shown.size();
        abre([&](TF_eDoc& p) {
            p.b_DesmarcarTodos->Click();
            p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
            script.Expect("MessageDlg", kPergunta, int(mrYes));
            script.ExpectModal("F_eDocCancelamento", [](Form& f) {
                auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
                d.MemoJustificativaCancelamento->SetText(QStringLiteral("Nota emitida com o cliente errado"));
                d.B_Sair->Click();
            });
            if (pais != 5860) script.Expect("MessageDlg", caixa, int(mrOk));
            else script.Expect("MessageDlg", caixa5860, int(mrOk));
            p.BtnCancelaIntegral->Press();
            // Both countries find the database's message in the log, whichever box they were
            // shown.
            EXPECT_TRUE(linhasLog(p).join(u'\n').contains(QStringLiteral("cancelamento bloqueado para teste"))) << linhasLog(p).join(u'\n').toStdString();
            EXPECT_TRUE(p.BtnCancelaIntegral->isEnabled());
        });
        QStringList caixas;
        for (size_t i = antes; i < script.shown.size(); ++i)
            if (script.shown[i].kind == QLatin1String("MessageDlg") && script.shown[i].text != kPergunta) caixas << script.shown[i].text.left(40);
        // The question is left out above and the texts are cut to 40 characters to keep a failure
        // readable. One box per failure means the two countries' boxes never come together.
        EXPECT_EQ(caixas.size(), 1) << caixas.join(u'\n').toStdString();
        // Nothing of the database cancellation stays.
        EXPECT_EQ(situacao(20801), QStringLiteral("A"));
        // A date left here with the state still at 'A' would mean that only half of the
        // cancellation had been undone.
        EXPECT_TRUE(db().scalar("SELECT data_cancelamento_banco FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 20801").isNull());
        F_eDoc->Free();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A printed note opened alone and cancelled wholly: a note another station typed again while the
// dialog was open is told of and leaves the strip under it hidden; one that is cancelled shows it.
TEST_F(ImpressaoFormulario, TheStripUnderANoteOpenedAloneShowsOnlyOnceItIsCancelled) {
    // The typed case runs first and leaves the note at 'D', the other leaves it at 'C'. Each pass
    // sets 'A' again before it opens the note.
    for (const bool digitada : {true, false}) {
        SCOPED_TRACE(digitada);
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 20801");
        referencia = edoc::CreateEDocInterface(kEmpresaFormulario);
        bool faixa = true;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            auto& p = static_cast<TF_eDoc&>(tela);
            EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetNFe);
            EXPECT_FALSE(p.GroupCancelamento->isVisible());
            script.Expect("MessageDlg", kPergunta, int(mrYes));
            script.ExpectModal("F_eDocCancelamento", [&](Form& f) {
                // Changed while the reason dialog is open, after the run has already accepted the
                // note as printed.
                if (digitada) adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 20801");
                auto& d = static_cast<edoc::TF_eDocCancelamento&>(f);
                d.MemoJustificativaCancelamento->SetText(QStringLiteral("Nota emitida com o cliente errado"));
                d.B_Sair->Click();
            });
            if (digitada)
                script.Expect("MessageDlg",
                              QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"), int(mrOk));
            p.BtnCancelaIntegral->Press();
            EXPECT_TRUE(script.Done());
            // Read before the form closes, because a widget inside a closed window reports itself
            // as not visible whatever its own state.
            faixa = p.GroupCancelamento->isVisible();
            tela.Close();
        });
        referencia->gerenciarNFe(20801);
        EXPECT_EQ(situacao(20801), digitada ? QStringLiteral("D") : QStringLiteral("C"));
        EXPECT_EQ(faixa, !digitada);
        // Reference and panel are released in the same order as in TearDown, so that the second
        // pass starts with a new panel whose strip is hidden again.
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}
