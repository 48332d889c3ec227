// The in-process panel's printing panel on the demo's company 4 (which issues no NF-e) opened in
// the process: the typed notes of load 20801 printed on their category's stored layout (the print
// dialog answered with a PDF file), marked printed, and printed notes cancelled wholly or only
// their forms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "fixtures/PdfTexto.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_eDocImpressaoFormulario.h"
#include "invoicing/U_eDocNFeCancelamento.h"
#include "invoicing/U_eDocValidaNumeroNota.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

constexpr int kEmpresaLay = 4;
constexpr long long kRomaneioLay = 20801;  // notes 20801-20803, numbers 501-503, all "D"
// Asked before both the whole cancellation and that of the form alone, so confirmaCancelamento can
// serve the two buttons.
const QString kPerguntaLay = QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?");
const QString kErroCancLay =
    QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !");

// Empty blocks are left out, so a memo without text gives an empty list. Comparing the result with
// a list of one line proves that nothing else was logged.
QStringList memoLay(TF_eDoc_Nativo& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty()) out << b.text();
    return out;
}

}  // namespace

// No server is started for these tests: the panel works in the process. What the fixture has to
// undo are the hooks, the registered interface and the exception handler, which are shared by the
// whole test binary.
class ImpressaoLayoutNativo : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // The company prints in the process.
        adminSql("UPDATE velmo_nfe.parametros SET mensageiro = 'N' WHERE codigo_empresa = 4");
        // The hooks are saved before the registrations below change them, and TearDown puts this
        // copy back. Saved later, the copy would carry this fixture's registrations over to the
        // tests that follow.
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        edoc::RegistraCancelamentoNativo();
        invoicing::RegistraImpressaoFormularioEDoc();
        invoicing::RegistraCancelamentoEDoc();
        antesErro = Application::Instance().OnException;
        // Collects exceptions that reach the application, so that a test can fail on them. The
        // handler captures this fixture, which is why TearDown must restore the earlier one.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        BibliotecaClonada::TearDown();
    }
    // Unlike a plain open, this runs a complete life of the panel: it creates it, shows it, drives
    // it, closes it and frees it. Whatever a test wants from the panel has to be checked or copied
    // inside drive. In return it can be called repeatedly without any clean-up in between.
    void abre(const std::function<void(TF_eDoc_Nativo&)>& drive, long long romaneio = kRomaneioLay, int empresa = kEmpresaLay) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
        // Tells whether the form really showed. Without it, the checks inside drive could be
        // skipped and the test would still pass.
        bool visto = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            visto = true;
            drive(static_cast<TF_eDoc_Nativo&>(f));
            f.Close();
        });
        // Load and answer are in place before the panel exists. F_eDoc_Nativo is set once this
        // call returns, and the next line relies on that.
        referencia = edoc::CreateEDocInterface(empresa);
        F_eDoc_Nativo->gerenciarRomaneio();
        EXPECT_TRUE(visto);
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
    }
    void digitaNumero(const char* numero) {
        script.ExpectModal("F_eDocValidaNumeroNota", [numero](Form& f) {
            auto& d = static_cast<invoicing::TF_eDocValidaNumeroNota&>(f);
            d.Edit1->TypeText(QString::fromLatin1(numero));
            d.SpeedButton2->Press();
        });
    }
    void imprimeEmArquivo(const QString& nome) {
        // Counts confirmed print dialogs, not pages: a run of three notes adds 1. The name is
        // copied into the callback, which runs only when the dialog opens.
        script.ExpectPrint(true, [this, nome](QPrinter& pr) {
            ++trabalhos;
            pr.setOutputFormat(QPrinter::PdfFormat);
            pr.setOutputFileName(pasta.filePath(nome));
        });
    }
    // Takes the length of script.shown noted earlier and returns the texts added since. Only
    // MessageDlg entries count; modal forms and boxes of other kinds, such as MessageBox, are
    // passed over.
    QStringList caixasDesde(size_t antes) {
        QStringList out;
        for (size_t i = antes; i < script.shown.size(); ++i)
            if (script.shown[i].kind == QLatin1String("MessageDlg")) out << script.shown[i].text;
        return out;
    }
    QString situacao(long long id) {
        return db().scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n", {{"n", id}}).toString();
    }
    QString situacoes() { return situacao(20801) + situacao(20802) + situacao(20803); }
    // Queues the question and then the reason dialog, the order in which a run shows them. It
    // presses nothing itself, so the caller chooses between the whole cancellation and the form by
    // the button it presses next.
    void confirmaCancelamento(const QString& justificativa) {
        script.Expect("MessageDlg", kPerguntaLay, int(mrYes));
        script.ExpectModal("F_eDocNFeCancelamento", [justificativa](Form& f) {
            auto& d = static_cast<invoicing::TF_eDocNFeCancelamento&>(f);
            d.MemoJustificativaCancelamento->SetText(justificativa);
            d.B_OK->Press();
        });
    }

    QTemporaryDir pasta;
    int trabalhos = 0;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    // A copy of the hooks as they were before SetUp registered its own.
    edoc::GanchosPainelNativo ganchos;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(ImpressaoLayoutNativo, TwoCategoriesPrintEachOnItsOwnLayoutAndTheNotesArePrinted) {
    // Note 502's category gets a layout of its own, a copy of the demo's with another title.
    adminSql("INSERT INTO velmo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) "
             "SELECT 22001, 'NOTA EXPORTACAO', replace(layout, '\"texto\": \"NOTA FISCAL\"', '\"texto\": \"FACTURA DE EXPORTACION\"') "
             "FROM velmo_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = 2080;"
             "UPDATE velmo_ven.categoria_pedido SET id_layout_nota_fiscal = 22001 WHERE sequencial_categoria_pedido = 2082;"
             "UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = 2082 WHERE id_nota_fiscal = 20802");
    abre([&](TF_eDoc_Nativo& p) {
        EXPECT_TRUE(p.Pnl_Impressao->isVisible());
        EXPECT_FALSE(p.Panel1->isVisible());
        EXPECT_EQ(p.GroupBoxOperacoes->title(), QStringLiteral("Operações"));
        EXPECT_EQ(p.GroupBoxCancelamentoImpressao->title(), QStringLiteral("Cancelamento"));
        EXPECT_EQ(p.GroupBoxExtras->title(), QStringLiteral("Extras"));
        // The parent is checked as well as the title, since a button could be visible and still
        // sit in the wrong group.
        EXPECT_TRUE(p.btnImprimeNota->parentWidget() == p.GroupBoxOperacoes);
        EXPECT_TRUE(p.BtnCancelaFormulario->parentWidget() == p.GroupBoxCancelamentoImpressao);
        EXPECT_TRUE(p.btnDocumentosPy->parentWidget() == p.GroupBoxExtras);
        EXPECT_FALSE(p.BtnCancelaFormulario->isEnabled());
        p.b_SelecionarTodos->Press();
        digitaNumero("501");
        // One print dialog for the run.
        imprimeEmArquivo(QStringLiteral("notas.pdf"));
        p.btnImprimeNota->Press();
        // Compared with a list of one line, so the change of layout in the middle of the run must
        // not add a message of its own.
        EXPECT_EQ(memoLay(p), QStringList{QStringLiteral("Notas impressas: 501, 502, 503")});
        // The list read again, the printed notes ticked as before.
        int marcadas = 0;
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) marcadas += p.DBTVRomaneio->ViewText(r, QStringLiteral("SEL")) == QLatin1String("1");
        EXPECT_EQ(marcadas, 3);
    });
    EXPECT_EQ(situacoes(), QStringLiteral("AAA"));
    // Note 502 uses another layout than its neighbours, and the three notes still go out in one
    // job. A job per layout would count 3 here.
    ASSERT_EQ(trabalhos, 1);
    // One job, a page per note, each on its own layout.
    const QStringList paginas = testpdf::textoDoPdf(pasta.filePath(QStringLiteral("notas.pdf"))).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), 3);
    // Each page must carry its own title and not the other one. The second check catches a layout
    // kept from the note before, and it would also notice if the title in the copied layout had
    // not been replaced.
    const struct {
        const char *titulo, *outro, *numero;
    } esperados[] = {{"NOTA FISCAL", "FACTURA DE EXPORTACION", "501"},
                     {"FACTURA DE EXPORTACION", "NOTA FISCAL", "502"},
                     {"NOTA FISCAL", "FACTURA DE EXPORTACION", "503"}};
    for (int i = 0; i < 3; ++i) {
        const auto& e = esperados[i];
        SCOPED_TRACE(e.numero);
        const QString& texto = paginas[i];
        EXPECT_TRUE(texto.contains(QString::fromLatin1(e.titulo))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QString::fromLatin1(e.outro))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Nº ") + QString::fromLatin1(e.numero))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("EMBARQUE No.: 20801"))) << texto.toStdString();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoLayoutNativo, RefusedSelectionsAndAnUnconfirmedNumberPrintNothing) {
    struct Caso {
        const char* nome;
        // Extra SQL run after the notes are reset and before the panel opens; an empty string
        // means none.
        const char* sql;
        std::function<void(TF_eDoc_Nativo&)> prepara;
        QStringList avisos;
        bool numero;  // the number dialog is reached and left without OK
    };
    const Caso casos[] = {
        {"none ticked", "", [](TF_eDoc_Nativo& p) { p.b_DesmarcarTodos->Press(); },
         {QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")}, false},
        {"a printed note among typed ones", "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 20802",
         [](TF_eDoc_Nativo& p) { p.b_SelecionarTodos->Press(); },
         {QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!")}, false},
        {"number dialog left", "", [](TF_eDoc_Nativo& p) { p.b_SelecionarTodos->Press(); }, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 20801 AND 20803");
        if (*c.sql) adminSql(c.sql);
        // Read after the case's own SQL, so the comparison further down expects "DAD" for the
        // printed note among typed ones and "DDD" for the other two cases.
        const QString antes = situacoes();
        const size_t vistos = script.shown.size();
        abre([&](TF_eDoc_Nativo& p) {
            c.prepara(p);
            // The warnings are queued after prepara has run, right before the press that brings
            // them up.
            for (const QString& a : c.avisos) script.Expect("MessageDlg", a, int(mrOk));
            if (c.numero)
                script.ExpectModal("F_eDocValidaNumeroNota", [](Form& f) { static_cast<invoicing::TF_eDocValidaNumeroNota&>(f).SpeedButton1->Click(); });
            p.btnImprimeNota->Press();
        });
        // The list has to match completely. The number dialog case expects it empty, because
        // leaving that dialog must not bring up a message.
        EXPECT_EQ(caixasDesde(vistos), c.avisos);
        EXPECT_EQ(situacoes(), antes);
        // The counter is not reset between cases, so 0 here covers the earlier ones too.
        EXPECT_EQ(trabalhos, 0);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoLayoutNativo, FiftyNotesPassTheCheckAndFiftyOneAreRefused) {
    // Company 3 is the in-process company of the demo; load 984002 holds 51 typed notes.
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Loaded in one transaction, so that the load has all 51 notes or none.
    adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
    adminSql("UPDATE velmo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 3");
    abre(
        [this](TF_eDoc_Nativo& p) {
            ASSERT_EQ(p.DBTVRomaneio->ViewRowCount(), 51);
            // Answering No keeps all 51 notes ticked. With Yes the selection would stop at 50 and
            // the refusal expected next would not come.
            script.Expect("MessageBox", QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), IDNO);
            p.b_SelecionarTodos->Press();
            script.Expect("MessageDlg", QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas"), int(mrOk));
            p.btnImprimeNota->Press();
            // One less: the check passes and the number dialog is the next step.
            p.DBTVRomaneio->SetChecked(50, QStringLiteral("SEL"), false);
            script.ExpectModal("F_eDocValidaNumeroNota", [](Form& d) { static_cast<invoicing::TF_eDocValidaNumeroNota&>(d).SpeedButton1->Click(); });
            p.btnImprimeNota->Press();
        },
        984002, 3);
    // Everything queued was used, so the number dialog did open for 50 notes. It was left without
    // OK, which is why the count below still finds 51 typed notes.
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 984101 AND 984151 AND situacao = 'D'")
                  .toInt(),
              51);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoLayoutNativo, ACategoryWithoutLayoutStopsTheRunAfterTheNotesBefore) {
    adminSql("UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = 2082 WHERE id_nota_fiscal = 20802");
    abre([&](TF_eDoc_Nativo& p) {
        p.b_SelecionarTodos->Press();
        // The run meets the queued answers in this order: the number, the print dialog for note
        // 501, then the error at 502. The error comes last because a layout is looked for only
        // when its note's turn comes.
        digitaNumero("501");
        imprimeEmArquivo(QStringLiteral("1.pdf"));
        script.Expect("MessageDlg", QStringLiteral("Layout não cadastrado na Categoria VENDA EXPORT! Por favor, verifique!"), int(mrOk));
        p.btnImprimeNota->Press();
        EXPECT_EQ(script.shown.back().icon, QStringLiteral("error"));
        EXPECT_EQ(memoLay(p), QStringList{QStringLiteral("Notas impressas: 501")});
        int marcadas = 0;
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r) marcadas += p.DBTVRomaneio->ViewText(r, QStringLiteral("SEL")) == QLatin1String("1");
        // The list is read again after the run, and the ticks survive it even when the run stopped
        // early.
        EXPECT_EQ(marcadas, 3);
    });
    // Note 503 could have been printed but stays typed, as the run does not continue past the
    // failing note.
    EXPECT_EQ(situacoes(), QStringLiteral("ADD"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoLayoutNativo, PrintedNotesAreCancelledWhollyOrOnlyTheirFormsATypedOneIsRefused) {
    // Note 20803 is left typed on purpose, for the refusal tried first.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (20801, 20802)");
    abre([&](TF_eDoc_Nativo& p) {
        // The per-note check outside a run: a typed note is refused, nothing changes.
        script.Expect("MessageDlg", QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"),
                      int(mrOk));
        // Called directly instead of through a button, so neither the question nor the reason
        // dialog appears. The note's state is checked before anything else happens.
        p.cancelarNotaImpressa(20803);
        EXPECT_EQ(situacao(20803), QStringLiteral("D"));
        // Answered No: nothing changes.
        p.b_DesmarcarTodos->Press();
        p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
        script.Expect("MessageDlg", kPerguntaLay, int(mrNo));
        // Only the question was queued. The answer No has to end the run before the reason dialog
        // opens.
        p.BtnCancelaIntegral->Press();
        EXPECT_EQ(situacao(20801), QStringLiteral("A"));
        // Wholly.
        confirmaCancelamento(QStringLiteral("Nota emitida para o cliente errado"));
        p.BtnCancelaIntegral->Press();
        EXPECT_EQ(situacao(20801), QStringLiteral("C"));
        // The memo is searched for this line rather than compared as a whole, as a cancellation
        // may log other lines too.
        EXPECT_TRUE(memoLay(p).contains(QStringLiteral("Nota fiscal 501 cancelada."))) << memoLay(p).join(u'\n').toStdString();
        // The load tab is active: the form button is back on after the run.
        ASSERT_TRUE(p.BtnCancelaFormulario->isEnabled());
        EXPECT_TRUE(p.BtnCancelaIntegral->isEnabled());
        // Only the form of the second: it is typed again, ready for a new form.
        p.b_DesmarcarTodos->Press();
        // The first note, in row 0, is already cancelled and unticked, so this run works on note
        // 20802 alone.
        p.DBTVRomaneio->SetChecked(1, QStringLiteral("SEL"), true);
        confirmaCancelamento(QStringLiteral("Formulário rasgado na impressora"));
        p.BtnCancelaFormulario->Press();
        EXPECT_EQ(situacao(20802), QStringLiteral("D"));
    });
    EXPECT_EQ(db().scalar("SELECT justificativa_cancelamento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 20801").toString(),
              QStringLiteral("Nota emitida para o cliente errado"));
    // The 1 marks a cancellation of the form only: the note keeps it along with its return to 'D',
    // waiting to be printed on a new form.
    EXPECT_EQ(db().scalar("SELECT reimprime_nota FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 20802").toInt(), 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoLayoutNativo, AFailingCancellationIsRolledBackToldOutsideCountry5860AndLoggedInRed) {
    // Only a change to 'C' is refused, so the cancellation fails when the note's state is written,
    // after the question and the reason have been accepted.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 20801;"
             "CREATE FUNCTION public.recusa_cancelamento_lay() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "IF NEW.situacao = 'C' THEN RAISE EXCEPTION 'cancelamento bloqueado para teste'; END IF; RETURN NEW; END $$;"
             "CREATE TRIGGER tr_recusa_cancelamento_lay BEFORE UPDATE ON velmo_nfe.nota_fiscal FOR EACH ROW "
             "EXECUTE FUNCTION public.recusa_cancelamento_lay()");
    for (int pais : {1058, 5860}) {
        SCOPED_TRACE(pais);
        db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = :p", {{"p", pais}});
        const size_t antes = script.shown.size();
        abre([&](TF_eDoc_Nativo& p) {
            p.b_DesmarcarTodos->Press();
            p.DBTVRomaneio->SetChecked(0, QStringLiteral("SEL"), true);
            // Queues two answers, the question and the reason; the error box added below is the
            // third and comes once the database has refused.
            confirmaCancelamento(QStringLiteral("Nota emitida para o cliente errado"));
            // Country 5860 is told every log line instead.
            if (pais != 5860) script.Expect("MessageDlg", kErroCancLay, int(mrOk));
            else script.Expect("MessageDlg", QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado."), int(mrOk));
            p.BtnCancelaIntegral->Press();
            EXPECT_TRUE(memoLay(p).join(u'\n').contains(QStringLiteral("cancelamento bloqueado para teste"))) << memoLay(p).join(u'\n').toStdString();
            EXPECT_TRUE(p.BtnCancelaIntegral->isEnabled());
        });
        // The box that points to the log must appear exactly when the country is not 5860. The
        // comparison fails both if it is missing for 1058 and if it shows up for 5860.
        EXPECT_EQ(caixasDesde(antes).contains(kErroCancLay), pais != 5860);
        EXPECT_EQ(situacao(20801), QStringLiteral("A"));
        // State and date are checked together: both must be as before, or part of the cancellation
        // would have stayed in the database.
        EXPECT_TRUE(db().scalar("SELECT data_cancelamento_banco FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 20801").isNull());
        // A transaction left open here would also hold the row for the next pass of the loop.
        EXPECT_FALSE(db().inTransaction());
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(ImpressaoLayoutNativo, TheAccessKeyOfTheNoteGoesToTheClipboard) {
    // Creating the interface is enough to have the panel. It is never shown here, so no modal
    // answer is queued, and the reference is local instead of the fixture's.
    auto ref = edoc::CreateEDocInterface(kEmpresaLay);
    TF_eDoc_Nativo& p = *F_eDoc_Nativo;
    adminSql("UPDATE velmo_nfe.nota_fiscal SET chave_acesso = '41261256789123000108550010000005011000005017' WHERE id_nota_fiscal = 20801");
    // The query is closed, given its parameter and opened again after the update above; rows
    // fetched earlier would not have the new key.
    p.Q_NFe->Close();
    p.Q_NFe->ParamByName(QStringLiteral("id_nota_fiscal")).setValue(20801);
    p.Q_NFe->Open();
    // Emptied first, so that text left from before cannot make the check pass.
    QApplication::clipboard()->clear();
    p.CopiarChaveAcesso1Click(nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("41261256789123000108550010000005011000005017"));
    // This test does not go through abre, so it releases the reference and then the panel itself,
    // in the same order.
    ref.reset();
    if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
}

TEST_F(ImpressaoLayoutNativo, TheDemosPaperCompanyPrintsItsExportNoteOnTheExportLayout) {
    // Runs on company 22 and load 22001, given as the last two arguments, and changes no data
    // first: the demo's own category and layout have to lead to the export title.
    abre(
        [&](TF_eDoc_Nativo& p) {
            EXPECT_TRUE(p.Pnl_Impressao->isVisible());
            ASSERT_EQ(p.DBTVRomaneio->ViewRowCount(), 3);
            p.b_DesmarcarTodos->Press();
            // The note is found by its id, so the test does not depend on the order of the rows.
            // Only this one is ticked.
            for (int r = 0; r < 3; ++r)
                if (p.DBTVRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong() == 22002)
                    p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
            // The number typed is that of the ticked note itself, 602, because it is the first and
            // only note of the run.
            digitaNumero("602");
            imprimeEmArquivo(QStringLiteral("602.pdf"));
            p.btnImprimeNota->Press();
        },
        22001, 22);
    EXPECT_EQ(situacao(22002), QStringLiteral("A"));
    // The two notes left unticked stay typed, so the run took the selection and not the whole
    // load.
    EXPECT_EQ(situacao(22001) + situacao(22003), QStringLiteral("DD"));
    const QString texto = testpdf::textoDoPdf(pasta.filePath(QStringLiteral("602.pdf")));
    EXPECT_TRUE(texto.contains(QStringLiteral("FACTURA DE EXPORTACION"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Nº 602"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("EMBARQUE No.: 22001"))) << texto.toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}
