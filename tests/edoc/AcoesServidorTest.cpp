// The document-server panel's actions by tab against the fake server on 127.0.0.1, on a clone of
// the demo with the notes of envio_notas.sql (load 984001: notes 984001-984003) and the demo's
// CT-e 988001 and 988002: printing on the server or as merged PDFs, preview with the conference
// report, the PDF addresses the panel accepts, the CT-e e-mail and XML export, the questions of
// the NF-e e-mail and the supplier document's stored XML.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <memory>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "edoc/U_eDocFabrica.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/PdfTexto.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "frame/U_Preview.h"
#include "invoicing/U_Inutilizacao_CTe.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/os/Shell.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// Company whose panel the tests open. SetUp moves load 984001 and its notes to it. Some statements
// further down write the same company as a literal 2, such as the updates of velmo_ven.parametros,
// so a change here has to be made there too.
constexpr int kEmpresaLogin = 2;

// Reads through the application's own Sql class, while the fixture's writes go through db() and
// adminSql. The text is run as given with no bound values, so callers put nothing but numeric ids
// into it.
QVariant valorAc(const QString& sql) { return platform::db::Sql(sql).Value(); }

// One entry per paragraph of the panel's progress box, in the order shown. A QTextDocument keeps
// one empty block even after clear(), so the list is not empty and last() has something to return
// before the panel has written a line.
QStringList memoAc(TF_eDoc& p) {
    QStringList out;
    for (QTextBlock b = p.RichProgresso->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

}  // namespace

// Fixture that joins a cloned database, a fake document server and a panel driven by scripted
// dialogs. Tests state the expected dialogs on script first, then open the panel through naCarga
// or mostrado, and do their checks inside drive, because the entry call blocks while the modal
// panel shows. What leaves the panel ends in servidor's request list, in impressos or abertos, or
// in erros.
class AcoesServidor : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        // The base goes first because it provides the clone that the statements below write to.
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // BEGIN and COMMIT make the whole script one transaction, so a statement that fails
        // halfway leaves none of the notes behind instead of a partial load.
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        servidor->impressao();
        ASSERT_TRUE(dados_.isValid());
        // On Linux, Qt takes the user's data folder from XDG_DATA_HOME. Pointing it at the
        // temporary folder keeps files written there out of the real profile, and they go away
        // with the fixture.
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        // The port is known only once the server object exists, so this update has to follow its
        // construction. The panel finds the fake server through this column of the company's
        // parameters.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaLogin}});
        // Load 984001 is billed by the company that issues through the server, as the billing screen
        // of that company opens it.
        db().exec("UPDATE velmo_ven.romaneio SET codigo_empresa = :e WHERE sequencial_romaneio = 984001", {{"e", kEmpresaLogin}});
        db().exec("UPDATE velmo_mat.nota_saida SET codigo_empresa = :e WHERE sequencial_romaneio = 984001", {{"e", kEmpresaLogin}});
        db().exec("UPDATE velmo_nfe.nota_fiscal SET codigo_empresa = :e WHERE id_nota_fiscal IN (984001, 984002, 984003)", {{"e", kEmpresaLogin}});
        // 984003 is left out on purpose. It keeps the state the script gave it and serves the
        // tests as the typed note that is not yet authorised, next to two authorised ones.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (984001, 984002)");
        salvo = platform::os::launcher();
        // No program is started. The last argument, the file's path, is filed by program name:
        // "lp" goes to impressos and any other to abertos. Returning true tells the caller that
        // the launch worked, so the panel goes on as after a real one.
        platform::os::launcher() = [this](const QString& programa, const QStringList& args) {
            (programa == QLatin1String("lp") ? impressos : abertos) << args.last();
            return true;
        };
        antesErro = Application::Instance().OnException;
        // An exception that escapes an event handler ends here rather than in a dialog. It is only
        // collected, and TearDown fails the test if there is one, so a handler that throws can't
        // go unnoticed.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // Undoes SetUp's global changes before the base takes its part down. The interface is released
    // first, then the panel if the global F_eDoc still holds one, then the registered interface
    // and the exception handler. The launcher and the handler capture this, so leaving either
    // installed would make later code call into a destroyed fixture.
    void TearDown() override {
        platform::os::launcher() = salvo;
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaClonada::TearDown();
    }
    // The panel on load 984001, opened as the billing screen opens it; the clerk ticks the given notes
    // and drive runs while it shows.
    void naCarga(const QList<long long>& marcadas, const std::function<void(TF_eDoc&)>& drive) {
        // Key 14 of the in-clause table tells the load entry which loads to list. It is cleared
        // first because inserting adds to what an earlier opening left under the same key.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{984001});
        mostrado([](edoc::IImplementsEdoc& e) { e.gerenciarRomaneio(); }, [&](TF_eDoc& p) {
            // Checked before ticking, since marca works on this tab's grid and the panel's buttons
            // act by the active tab.
            EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetRomaneio);
            marca(p, marcadas);
            drive(p);
        });
    }
    // The company's panel as the factory gives it to the other screens, opened by entrada; drive runs
    // while it shows.
    void mostrado(const std::function<void(edoc::IImplementsEdoc&)>& entrada, const std::function<void(TF_eDoc&)>& drive) {
        referencia = edoc::CreateEDocInterface(kEmpresaLogin);
        ASSERT_TRUE(referencia);
        bool visto = false;
        // The expectation has to be stated before entrada runs: entrada shows the panel modally,
        // and this callback, with drive inside it, runs during that call.
        script.ExpectModal("F_eDoc", [&](Form& f) {
            // Closes the panel however drive ends, by return, by a failed ASSERT that leaves it
            // early, or by an exception. Without it the modal call in entrada would have nothing
            // to end it.
            rtl::ScopeExit fecha{[&f] { f.Close(); }};
            visto = true;
            drive(static_cast<TF_eDoc&>(f));
        });
        entrada(*referencia);
        // Without this check a test whose panel never opened would pass, because none of the
        // checks in drive would have run.
        EXPECT_TRUE(visto);
    }
    // Leaves exactly the given notes ticked among those listed. Everything is unticked first, then
    // rows are matched by the id they show, so an empty list just clears the ticks. An id that is
    // not in the grid is passed over without a failure, and the caller's later counts have to
    // catch that.
    void marca(TF_eDoc& p, const QList<long long>& notas) {
        p.b_DesmarcarTodos->Press();
        for (int r = 0; r < p.DBTVRomaneio->ViewRowCount(); ++r)
            if (notas.contains(p.DBTVRomaneio->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong()))
                p.DBTVRomaneio->SetChecked(r, QStringLiteral("SEL"), true);
    }
    QString chave(long long id) {
        return valorAc(QStringLiteral("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id)).toString();
    }
    QString numero(long long id) {
        return valorAc(QStringLiteral("SELECT numero_documento FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id)).toString();
    }
    // Compares the path without its query: "/VoruzizEROVad/cte/modo" also finds the request whose
    // alvo ends in "?getconfig". The requests are copied, in the order received, so a result stays
    // usable after servidor->limpa().
    std::vector<FakeServidorEdoc::Pedido> pedidosA(const std::string& caminho) {
        std::vector<FakeServidorEdoc::Pedido> out;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == caminho) out.push_back(p);
        return out;
    }

    QTemporaryDir dados_;
    std::unique_ptr<FakeServidorEdoc> servidor;
    // Kept in the fixture because it has to live as long as the panel it opened is in use. Tests
    // that open the panel several times in a loop reset it between rounds.
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    platform::os::Launcher salvo;
    // impressos holds the paths handed to "lp", abertos the paths handed to any other program, and
    // erros the messages of exceptions that reached the application's handler.
    QStringList impressos, abertos, erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// The mode the server reads when the panel opens on the load: the list shows it, with the motive box
// for a contingency (an unknown mode leaves the list as it opens); a server that fails the reading
// leaves the failure panel with its words.
TEST_F(AcoesServidor, TheServersModeIsShownWhenThePanelOpens) {
    std::string modo;
    // The handler holds modo by reference, so each case changes the answer by assigning the
    // variable, without registering the path again.
    servidor->caminho("GET", "/VoruzizEROVad/nfe/modo", [&modo](const FakeServidorEdoc::Pedido& pd) {
        // The certificate's expiry is asked on the same path. It gets one fixed, good answer in
        // all the cases, so that what differs between them comes from the mode reading alone.
        if (pd.alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos) return FakeServidorEdoc::Resposta{200, "31/12/2027 23:59:59"};
        if (modo.empty()) return FakeServidorEdoc::Resposta{500, "Falha interna", "text/plain"};
        return FakeServidorEdoc::Resposta{200, "NumeroAutomatico=1\r\n" + modo + "\r\n"};
    });
    // item is the expected index in the mode list. "svcan" in lower case must still find entry 2,
    // an unknown word leaves entry 0, and the empty text makes the handler answer 500, which must
    // bring up the failure panel.
    const struct {
        const char* resposta;
        int item;
    } casos[] = {{"ModoOperacao=EPEC", 3}, {"ModoOperacao=svcan", 2}, {"ModoOperacao=FS", 1}, {"ModoOperacao=Desconhecido", 0},
                 {"ModoOperacao=NORMAL", 0}, {"", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        modo = c.resposta;
        naCarga({}, [&](TF_eDoc& p) {
            EXPECT_EQ(p.comboModo->ItemIndex(), c.item);
            EXPECT_EQ(p.GroupBoxMotivoContingencia->isVisible(), c.item != 0);
            EXPECT_EQ(p.pnlStatusComunicacaoManager->isVisible(), modo.empty());
            if (modo.empty())
                EXPECT_TRUE(p.MemoMensagemFalhaComunicacao->toPlainText().contains(
                    QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [")));
        });
        // The mode is read at opening, so the next case needs a new interface. Assigning a new one
        // inside mostrado would build it before the old one is destroyed; the reset makes the old
        // one go first.
        referencia.reset();
    }
}

TEST_F(AcoesServidor, TheServerPrintsTheAuthorisedNotesOnTheChosenPrinterAndTheMessageNamesTheOthers) {
    // The column holds the printers separated by semicolons. The second name carries a space,
    // accented letters and an ampersand, which would cut the query parameter short if it were sent
    // unencoded.
    db().exec("UPDATE velmo_nfe.parametros SET impressoras_edoc = 'Impressora Padrão eDoc;Sala & Expedição' WHERE codigo_empresa = :e",
              {{"e", kEmpresaLogin}});
    naCarga({984001, 984002, 984003}, [&](TF_eDoc& p) {
        p.CheckUtilizaImpressaoEdoc->SetChecked(true);
        ASSERT_EQ(p.ComboBoxImpressoras->Items(), (QStringList{QStringLiteral("Impressora Padrão eDoc"), QStringLiteral("Sala & Expedição")}));
        ASSERT_TRUE(p.ComboBoxImpressoras->Choose(1));
        // Of the three ticked notes only 984003 is unauthorised, so the message names that number
        // alone. The line break inside it is a lone carriage return, and the comparison is on the
        // whole text.
        const QString parcial = QStringLiteral("Os Documentos ") + numero(984003) +
                                QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                               "OS outros Documentos Selecionados foram impressos!");
        script.Expect("MessageDlg", parcial, int(mrOk));
        p.btnImprime->Press();
        EXPECT_TRUE(p.btnImprime->isEnabled());
        const auto pedidos = pedidosA("/VoruzizEROVad/nfe/imprime");
        ASSERT_EQ(pedidos.size(), 2u) << memoAc(p).join(u'|').toStdString();
        // The requests are expected in the order of the notes: index 0 carries the key of 984001
        // and index 1 that of 984002. 984003 gets no request at all.
        for (size_t i = 0; i < pedidos.size(); ++i) {
            EXPECT_EQ(pedidos[i].parametro("ChaveNota"), chave(984001 + long(i)).toStdString());
            // The printer's name arrives whole: its "&" is encoded.
            EXPECT_EQ(QString::fromStdString(pedidos[i].parametro("Impressora")), QStringLiteral("Sala & Expedição"));
            EXPECT_EQ(pedidos[i].parametro("ModoImpressao"), "Impressora");
            EXPECT_EQ(pedidos[i].parametro("Url"), "0");
        }
        EXPECT_FALSE(pedidosA("/VoruzizEROVad/nfe/modo").empty());
        // The server does the printing in this mode, so nothing may reach the local printing
        // program.
        EXPECT_TRUE(impressos.isEmpty());

        // Everything printable, on the server's default printer.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 984003");
        p.CheckUtilizaImpressaoEdoc->SetChecked(false);
        // Drops the two requests of the first print, so that the three counted below belong to the
        // second one alone.
        servidor->limpa();
        marca(p, {984001, 984002, 984003});
        script.Expect("MessageDlg", QStringLiteral("Documentos impressos na impressora padrão!"), int(mrOk));
        p.btnImprime->Press();
        const auto todos = pedidosA("/VoruzizEROVad/nfe/imprime");
        ASSERT_EQ(todos.size(), 3u);
        // With the box unticked, the printer chosen earlier must not be sent: an empty name leaves
        // the choice to the server.
        EXPECT_EQ(todos[0].parametro("Impressora"), "");
    });
}

TEST_F(AcoesServidor, PdfPrintingMergesTheDownloadedNotesIntoOneDanfeForThePrintingProgram) {
    // This switch of the company's sales parameters turns the same print button from printing on
    // the server to downloading the PDFs and merging them for the local printer.
    db().exec("UPDATE velmo_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 2");
    naCarga({984001, 984002, 984003}, [&](TF_eDoc& p) {
        script.Expect("MessageDlg", QStringLiteral("Documentos impressos na impressora padrão!"), int(mrOk));
        p.btnImprime->Press();
        ASSERT_EQ(impressos.size(), 1) << abertos.join(u'|').toStdString();
        // The name must be "Danfe", fourteen digits and, optionally, a hyphen with a number before
        // the extension.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Danfe\\d{14}(-\\d+)?\\.pdf$")).match(QFileInfo(impressos[0]).fileName()).hasMatch())
            << impressos[0].toStdString();
        const QString texto = testpdf::textoDoPdf(impressos[0]);
        // The text extractor gives one form feed per page, so two means one page for each
        // authorised note. The next test counts one when a single note is merged.
        EXPECT_EQ(texto.count(u'\f'), 2);
        EXPECT_LT(texto.indexOf(chave(984001)), texto.indexOf(chave(984002)));
        // Needed beside the order check: indexOf gives -1 for a missing key, and -1 would also
        // count as being before the second note.
        EXPECT_GE(texto.indexOf(chave(984001)), 0);
        // The typed note waits for the conference report and was never asked for.
        EXPECT_EQ(valorAc(QStringLiteral("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 5")).toString(),
                  "984003");
        for (const auto& r : pedidosA("/VoruzizEROVad/nfe/imprime")) EXPECT_NE(r.parametro("ChaveNota"), chave(984003).toStdString());
    });
}

TEST_F(AcoesServidor, OnlyPdfsOnTheServersOwnAddressAreFetchedAndAFailedOneIsLeftOutOfTheMerge) {
    const std::string k1 = chave(984001).toStdString(), k2 = chave(984002).toStdString();
    // Each case gives the address the server will name for each note's PDF, how many merged files
    // must be opened, and a fragment of the message expected in the progress box. An empty
    // endereco1 leaves the first note on the address the server gives by default. In the second
    // case the host is right and just the port differs, which must be refused as well.
    const struct {
        const char* caso;
        std::string endereco1, endereco2;
        int abertos;
        const char* vermelho;
    } casos[] = {
        {"another host", "http://203.0.113.7/VoruzizEROVad/pdf/" + k1 + ".pdf", "http://203.0.113.7/x.pdf", 0,
         "O servidor de documentos eletrônicos indicou o PDF fora do seu endereço: \"http://203.0.113.7/"},
        {"another port of the host", "http://127.0.0.1:1/a.pdf", "http://127.0.0.1:1/b.pdf", 0, "fora do seu endereço"},
        {"a missing file", "", servidor->base() + "/VoruzizEROVad/pdf/nfe/sumiu.pdf", 1, "Não foi possível baixar o PDF do documento"},
    };
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            FakeServidorEdoc::RoteiroImpressao r;
            if (!c.endereco1.empty()) r.enderecoPdf[k1] = c.endereco1;
            r.enderecoPdf[k2] = c.endereco2;
            servidor->defineRoteiroImpressao(r);
            // Both records are emptied for each round, so a file or a message from the case before
            // can't satisfy this one's checks.
            abertos.clear();
            p.RichProgresso->clear();
            marca(p, {984001, 984002});
            p.btnPreview->Press();
            EXPECT_TRUE(p.btnPreview->isEnabled());
            ASSERT_EQ(abertos.size(), c.abertos);
            EXPECT_FALSE(memoAc(p).filter(QString::fromUtf8(c.vermelho)).isEmpty()) << memoAc(p).join(u'|').toStdString();
            // Only the missing-file case gets here. The first note's PDF was fetched and the
            // second failed, so the merge still opens, with one page that holds the first key.
            if (c.abertos == 1) {
                const QString texto = testpdf::textoDoPdf(abertos[0]);
                EXPECT_EQ(texto.count(u'\f'), 1);
                EXPECT_TRUE(texto.contains(QString::fromStdString(k1)));
            }
        }
    });
}

TEST_F(AcoesServidor, PreviewSendsATypedNoteToTheConferenceReportAndRefusesACancelledNoteWithoutStamp) {
    naCarga({984003}, [&](TF_eDoc& p) {
        QStringList titulo;
        script.ExpectModal("F_Preview", [&](Form& f) {
            auto& v = static_cast<velmo::TF_Preview&>(f);
            // The texts are copied while the preview is open and checked after it has closed, when
            // the viewer's report can no longer be counted on.
            titulo = v.ppViewer1->relatorio()->TextosDaPagina(0);
            v.B_Sair->Click();
        });
        p.btnPreview->Press();
        // The three title labels close the header's first lines.
        EXPECT_TRUE(titulo.value(0).endsWith(QStringLiteral(" Documento"))) << titulo.join(u'|').toStdString();
        EXPECT_TRUE(titulo.value(1).endsWith(QStringLiteral(" para")));
        EXPECT_TRUE(titulo.value(2).endsWith(QStringLiteral(" Conferência")));
        EXPECT_TRUE(abertos.isEmpty());
        // The conference report is built locally: the server is not asked for a PDF and no outside
        // viewer is started.
        EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/imprime").empty());

        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 984003");
        // Both updates are needed for the refusal: the note is cancelled and the company does not
        // print the cancelled stamp. They are made with the panel open, so the button has to go by
        // the current values.
        db().exec("UPDATE velmo_ven.parametros SET nfe_tarja_cancelada = 0 WHERE codigo_empresa = 2");
        marca(p, {984003});
        const QString recusa = QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
        script.Expect("MessageDlg", recusa, int(mrOk));
        p.btnPreview->Press();
        EXPECT_EQ(script.shown.back().text, recusa);
        EXPECT_TRUE(p.btnPreview->isEnabled());
    });
}

// The service notes' conference report: the typed note under key 5 on its own report, without
// the NF-e's title labels, the company logo read once for the panel.
TEST_F(AcoesServidor, TheServiceNotesConferenceReportShowsTheTypedNoteAndReadsTheLogoOnce) {
    // Stores a plain red PNG as the logo of the session's company. The size is its mark: finding 8
    // by 4 or 5 by 5 on the page later tells which of the two stored logos the report used.
    const auto logoDaEmpresa = [this](QSize tamanho) {
        QImage logo(tamanho, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        db().exec("UPDATE velmo_fis.empresa SET logotipo = :l WHERE codigo_empresa = velmo.pkg_velmo__get_empresa()", {{"l", png}});
    };
    QStringList textos;
    QList<QSize> logos;
    // Starts as true so that the EXPECT_FALSE below can pass only if the preview really opened and
    // recorded the button's state.
    bool habilitado = true;
    // Presses preview once and fills textos, logos and habilitado from the report's first page.
    // The lists are emptied first, so a second call can't show the first one's findings. The
    // button's state is read while the preview is open, when it must be disabled. script.Done()
    // confirms that the expected window did appear.
    const auto previa = [&](TF_eDoc& p) {
        textos.clear();
        logos.clear();
        script.ExpectModal("F_Preview", [&](Form& f) {
            auto& v = static_cast<velmo::TF_Preview&>(f);
            const platform::print::Relatorio& r = *v.ppViewer1->relatorio();
            EXPECT_EQ(r.objectName(), QStringLiteral("RelatorioNFSe"));
            textos = r.TextosDaPagina(0);
            for (const auto& it : r.Paginas()[0].itens)
                if (it.tipo == platform::print::ItemPagina::Imagem && !it.imagem.isNull()) logos << it.imagem.size();
            habilitado = p.btnPreview->isEnabled();
            v.B_Sair->Click();
        });
        p.btnPreview->Press();
        EXPECT_TRUE(script.Done());
    };
    // As the library's start-up registers it; the other tests keep their own steps.
    const edoc::GanchosAcoesServidor ganchosAntes = edoc::GanchosAcoes();
    // The hooks are global to the program. The copy was taken before the registration below and is
    // put back when the test ends, also when an ASSERT leaves it early.
    rtl::ScopeExit volta{[&ganchosAntes] { edoc::GanchosAcoes() = ganchosAntes; }};
    edoc::RegistraConferenciaNFSe();
    logoDaEmpresa(QSize(8, 4));
    // The service-note tab with the note, as the billing screen opens it.
    velmo::LimpaClausulaIn(21);
    // The entry is told its key by parameter: the 21 here and the one passed to gerenciarNFSe must
    // agree, or the tab would look for its notes under another key.
    velmo::InsereClausulaInNumeros(21, QList<long long>{984003});
    mostrado([](edoc::IImplementsEdoc& e) { e.gerenciarNFSe(21); }, [&](TF_eDoc& p) {
        ASSERT_TRUE(p.PaginaVisivel(p.TabSheetNFSe));
        previa(p);
        const QString pagina = textos.join(u'|');
        EXPECT_TRUE(pagina.contains(numero(984003))) << pagina.toStdString();
        EXPECT_FALSE(pagina.contains(QStringLiteral("Conferência"))) << pagina.toStdString();
        EXPECT_EQ(logos, QList<QSize>{QSize(8, 4)});
        EXPECT_FALSE(habilitado);
        EXPECT_TRUE(p.btnPreview->isEnabled());
        EXPECT_TRUE(abertos.isEmpty());
        EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfse/imprime").empty());

        // A logo changed afterwards is not read again by this panel.
        logoDaEmpresa(QSize(5, 5));
        previa(p);
        // The database holds the 5 by 5 logo by now, so still finding 8 by 4 shows that the panel
        // kept the first one it read.
        EXPECT_EQ(logos, QList<QSize>{QSize(8, 4)});

        db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 984003");
        db().exec("UPDATE velmo_ven.parametros SET nfe_tarja_cancelada = 0 WHERE codigo_empresa = 2");
        const QString recusa = QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
        script.Expect("MessageDlg", recusa, int(mrOk));
        p.btnPreview->Press();
        EXPECT_EQ(script.shown.back().text, recusa);
        EXPECT_TRUE(p.btnPreview->isEnabled());
    });
}

// Adds authorised CT-e and their takers' e-mail addresses to the base fixture, with ways to open
// the CT-e tab and tick its rows. The same open, tick, press and check sequence applies.
class AcoesServidorCTe : public AcoesServidor {
protected:
    // The numbers 988001 and 988002 are used for both CT-e and entities, and they cross: CT-e
    // 988001 is taken by entity 988002, and CT-e 988002 by entity 988001. The distributor does
    // have an address, but of type 'CO' and not 'FA', so it must not be used for the billing
    // e-mail.
    void SetUp() override {
        AcoesServidor::SetUp();
        // 988001's taker is its receiver, the emporium with two billing addresses (one twice);
        // 988002's is the distributor, which has none.
        adminSql("BEGIN;"
                 "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
                 "  (988101, 988002, 'FA', 'financeiro@emporio.test'), (988102, 988002, 'FA', 'faturamento@emporio.test'), "
                 "  (988103, 988001, 'CO', 'compras@serraazul.test');"
                 "UPDATE velmo_fis.cte SET situacao = 'A', tomador_papel = 2, recebedor_id_entidade = 988002 WHERE id_cte = 988001;"
                 "UPDATE velmo_fis.cte SET situacao = 'A', tomador_papel = 2, recebedor_id_entidade = 988001 WHERE id_cte = 988002;"
                 "COMMIT;");
    }
    // The CT-e tab with the CT-e listed, as the freight screens open it; drive runs while it shows.
    void naAbaCTe(const QList<long long>& ctes, const std::function<void(TF_eDoc&)>& drive) {
        // The CT-e tab reads its documents from key 15, where the load entry uses 14.
        velmo::LimpaClausulaIn(15);
        velmo::InsereClausulaInNumeros(15, ctes);
        mostrado([](edoc::IImplementsEdoc& e) { e.gerenciarCTe(); }, [&](TF_eDoc& p) {
            EXPECT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetCTe);
            drive(p);
        });
    }
    // Only the CT-e of those numbers ticked, as the clerk clears the list and ticks them.
    static void marcaCTe(TF_eDoc& p, const QStringList& numeros) {
        p.b_DesmarcarTodos->Press();
        for (int r = 0; r < p.cxGridDBTCTeAvulso->ViewRowCount(); ++r)
            if (numeros.contains(p.cxGridDBTCTeAvulso->ViewText(r, QStringLiteral("NUMERO_DOCUMENTO"))))
                p.cxGridDBTCTeAvulso->SetChecked(r, QStringLiteral("SEL"), true);
    }
    QString chaveCTe(long long id) {
        return valorAc(QStringLiteral("SELECT chave_acesso FROM velmo_fis.cte WHERE id_cte = %1").arg(id)).toString();
    }
};

// The CT-e entry reads the server's CT-e mode as it opens: a contingency names the environment,
// puts the list on FS-DA and shows the motive box; a normal mode leaves them as they open; the
// server's error text reaches the failure panel.
TEST_F(AcoesServidorCTe, TheServersCTeModeIsShownWhenTheCTeEntryOpens) {
    std::string resposta;
    servidor->caminho("GET", "/VoruzizEROVad/cte/modo", [&](const FakeServidorEdoc::Pedido& pd) {
        if (pd.alvo.find("GETVENCIMENTOCERTIFICADO") != std::string::npos) return FakeServidorEdoc::Resposta{200, "31/12/2027 23:59:59"};
        return FakeServidorEdoc::Resposta{200, resposta};
    });
    QString ambienteNormal;
    resposta = "ModoOperacao=NORMAL\r\nAmbiente=2";
    // Records what the environment label shows after a normal opening. The cases without an
    // ambiente of their own compare with this text instead of a fixed one.
    naAbaCTe({988001}, [&](TF_eDoc& p) { ambienteNormal = p.lblAmbiente->text(); });
    referencia.reset();
    // The answers vary in separator, a bar or CR LF, in letter case and in a trailing "#$", and
    // all must be understood. Environment 2 gives "Homologação" and 1 gives "Produção", but only
    // in contingency: the last case sends 1 in normal mode, and the label must stay as it was when
    // the baseline sent 2.
    const struct {
        const char *resposta, *ambiente;  // null: as a normal opening shows it
        int item;
        bool motivo;
    } casos[] = {
        {"ModoOperacao=FSDA|Ambiente=2#$", "Homologação", 1, true},
        {"MODOOPERACAO=FSDA\r\nAMBIENTE=1", "Produção", 1, true},
        {"ModoOperacao=NORMAL\r\nAmbiente=1", nullptr, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        resposta = c.resposta;
        naAbaCTe({988001}, [&](TF_eDoc& p) {
            EXPECT_EQ(p.lblAmbiente->text(), c.ambiente ? QString::fromUtf8(c.ambiente) : ambienteNormal);
            EXPECT_EQ(p.comboModo->ItemIndex(), c.item);
            EXPECT_EQ(p.GroupBoxMotivoContingencia->isVisible(), c.motivo);
            EXPECT_FALSE(p.pnlStatusComunicacaoManager->isVisible());
        });
        referencia.reset();
        bool perguntou = false;
        for (const auto& pd : pedidosA("/VoruzizEROVad/cte/modo")) perguntou |= pd.alvo == "/VoruzizEROVad/cte/modo?getconfig";
        EXPECT_TRUE(perguntou);
    }
    // The failure comes with status 200, unlike the 500 of the NF-e test, so the panel has to
    // recognise it by the text itself and show the server's own words.
    resposta = "EXCEPTION|EspdConfigException|Sem configuração";
    naAbaCTe({988001}, [&](TF_eDoc& p) {
        EXPECT_TRUE(p.pnlStatusComunicacaoManager->isVisible());
        EXPECT_TRUE(p.MemoMensagemFalhaComunicacao->toPlainText().contains(QStringLiteral("Sem configuração")))
            << p.MemoMensagemFalhaComunicacao->toPlainText().toStdString();
    });
}

// The company's FS-DA permission marks the list's FS-DA entry on the CT-e entry's opening, once.
TEST_F(AcoesServidorCTe, AForbiddenFsdaIsMarkedOnceOnTheCTeEntrysList) {
    // Only an explicit 0 forbids FS-DA. A company with no value set counts as allowed, the same as
    // 1.
    const struct {
        const char* valor;
        const char* texto;
    } casos[] = {{"0", "FS-DA (Desabilitado)"}, {"1", "FS-DA"}, {"NULL", "FS-DA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // The value is joined into the statement as text so that "NULL" arrives as the SQL
        // keyword.
        adminSql(std::string("UPDATE velmo_ven.parametros SET permite_contigencia_fsda = ") + c.valor +
                 " WHERE codigo_empresa = " + std::to_string(kEmpresaLogin));
        naAbaCTe({988001}, [&](TF_eDoc& p) {
            ASSERT_GE(p.comboModo->count(), 2);
            // An exact comparison, so a mark added twice to the same entry would fail too.
            EXPECT_EQ(p.comboModo->itemText(1), QString::fromLatin1(c.texto));
            EXPECT_EQ(p.comboModo->ItemIndex(), 0);
        });
        referencia.reset();
    }
}

TEST_F(AcoesServidorCTe, TheTakerRoleNamesTheRecipientAndAnEntityWithoutAddressGetsNoRequest) {
    naAbaCTe({988001, 988002}, [&](TF_eDoc& p) {
        marcaCTe(p, {QStringLiteral("8801"), QStringLiteral("8802")});
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da CTe?"), int(mrYes));
        p.btnReenvia->Press();
        const auto envios = pedidosA("/VoruzizEROVad/cte/email");
        // Two CT-e are ticked and two requests go out, yet both are for 8801: its taker has two
        // billing addresses and each gets its own request. 8802 gets none, just the line in the
        // progress box checked at the end.
        ASSERT_EQ(envios.size(), 2u) << memoAc(p).join(u'|').toStdString();
        QStringList destinos;
        for (const auto& e : envios) {
            // In a form body a plus sign stands for a space and a real plus arrives as %2B. The
            // replacement has to come before the percent decoding, or a decoded plus would be
            // turned into a space as well.
            const QString corpo = QUrl::fromPercentEncoding(QByteArray::fromStdString(e.corpo).replace('+', ' '));
            const QStringList linhas = corpo.split(QStringLiteral("\r\n"));
            ASSERT_EQ(linhas.size(), 7) << corpo.toStdString();
            destinos << linhas[0];
            EXPECT_EQ(linhas[1], QStringLiteral("ChaveNota=") + chaveCTe(988001));
            EXPECT_EQ(linhas.mid(2, 2), (QStringList{QStringLiteral("EmailCCo="), QStringLiteral("EmailCC=")}));
            EXPECT_EQ(linhas[4], QStringLiteral("Assunto=Envio de Conhecimento Transporte Eletrônico CT-e: 8801"));
            EXPECT_EQ(linhas[5], QStringLiteral("Texto=Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"));
            EXPECT_EQ(linhas[6], QStringLiteral("AnexaPDF=1"));
        }
        // The order is part of the check: faturamento comes before financeiro, although the rows
        // were inserted the other way round.
        EXPECT_EQ(destinos, (QStringList{QStringLiteral("EmailDestinatario=faturamento@emporio.test"),
                                         QStringLiteral("EmailDestinatario=financeiro@emporio.test")}))
            << destinos.join(u'|').toStdString();
        const QStringList memo = memoAc(p);
        EXPECT_TRUE(memo.contains(QStringLiteral("Email enviado com sucesso! CTe: 8801 ! Destinatário :EMPORIO SERRA AZUL LTDA")))
            << memo.join(u'|').toStdString();
        EXPECT_TRUE(memo.contains(
            QStringLiteral("Não existe email cadastrado para destinatário: DISTRIBUIDORA DE CARNES SERRA AZUL LTDA, cte :8802")));
    });
}

TEST_F(AcoesServidorCTe, OnlyAuthorisedOrCancelledCTeAreExportedAndTheFileHoldsTheServersBytes) {
    db().exec("UPDATE velmo_fis.cte SET situacao = 'D' WHERE id_cte = 988002");
    naAbaCTe({988001, 988002}, [&](TF_eDoc& p) {
        const QString recusa = QStringLiteral("A(s) CTe(s) 8802 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de "
                                              "CTes Autorizadas ou Canceladas! ");
        marcaCTe(p, {QStringLiteral("8801"), QStringLiteral("8802")});
        // One CT-e that may not be exported stops the whole selection. 8801 is authorised, but it
        // is not asked for either, as the empty request list below shows.
        script.Expect("MessageDlg", recusa, int(mrOk));
        p.btnExporta->Press();
        marcaCTe(p, {});
        script.Expect("MessageDlg", QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "), int(mrOk));
        p.btnExporta->Press();
        EXPECT_TRUE(pedidosA("/VoruzizEROVad/cte/xml").empty());

        // Latin-1 bytes and CR LF as the server sent them.
        FakeServidorEdoc::RoteiroCTe r;
        // The literal is split after \xe7 because a hex escape in C++ takes in all the hex digits
        // that follow, and the "a" of the next letters would be read as part of it.
        r.xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<cteProc><xObs>Pra\xe7" "a da S\xe9</xObs></cteProc>";
        servidor->consultasCTe(r);
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        marcaCTe(p, {QStringLiteral("8801")});
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        p.btnExporta->Press();
        EXPECT_EQ(memoAc(p).last(), QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path());
        QFile f(pasta.path() + u'/' + chaveCTe(988001) + QStringLiteral(".xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte by byte, so a change of encoding to UTF-8 or of CR LF to LF while saving
        // would fail here.
        EXPECT_EQ(f.readAll(), QByteArray::fromStdString(r.xml));
        const auto pedido = pedidosA("/VoruzizEROVad/cte/xml");
        ASSERT_EQ(pedido.size(), 1u);
        EXPECT_EQ(pedido[0].parametro("chavenota"), chaveCTe(988001).toStdString());
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
    });
}

TEST_F(AcoesServidor, TheSlipsAreAskedAboutAlsoAfterNoToTheNotesEmail) {
    // Turns on the slips' e-mail for companies 2 and 3. The ON CONFLICT clause makes it work
    // whether or not the clone already has a parameter row for them.
    adminSql("BEGIN;"
             "INSERT INTO velmo_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (2, 1), (3, 1) "
             "  ON CONFLICT (codigo_empresa) DO UPDATE SET enviar_email_boleto = 1;"
             "COMMIT;");
    naCarga({984001, 984002}, [&](TF_eDoc& p) {
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?"), int(mrNo));
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"), int(mrNo));
        p.btnReenvia->Press();
        // Both expected questions have been used up, so the one about the slips was asked even
        // though the first was answered no.
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(pedidosA("/VoruzizEROVad/nfe/email").empty());
        EXPECT_TRUE(p.btnReenvia->isEnabled());
    });
}

TEST_F(AcoesServidor, ASuppliersStoredXmlIsSavedToTheChosenFileAndAKeyNotStoredIsToldInRed) {
    const QString chaveFornecedor = QStringLiteral("41261299888777000166550010000012341000012345");
    const QByteArray xml = QByteArrayLiteral("<?xml version=\"1.0\"?><nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    db().exec("INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome) VALUES (984001, :c, :x, 'NFe1234')",
              {{"c", chaveFornecedor}, {"x", xml}});
    db().exec("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, chave_acesso, id_nota_fiscal) "
              "VALUES (984901, :e, 1234, 'NFE', :c, 984901)",
              {{"c", chaveFornecedor}, {"e", kEmpresaLogin}});
    // Gives the database user access to the company. A grant that is already there is left alone.
    db().exec("INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(CURRENT_USER), :e) ON CONFLICT DO NOTHING",
              {{"e", kEmpresaLogin}});
    // Opened from the purchase-note screen on the supplier's note: the DFe tab's export.
    referencia = edoc::CreateEDocInterface(kEmpresaLogin);
    // The factory has put the panel in the global F_eDoc by now. The test needs it before it
    // shows, to name the calling screen, so it does not go through mostrado.
    TF_eDoc& p = *F_eDoc;
    p.fncSetIdentificador(QStringLiteral("Ex_F_Nota_Entrada_Novo"));
    QTemporaryDir pasta;
    const QString destino = pasta.path() + QStringLiteral("/escolhido.xml");
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& f) {
        auto& t = static_cast<TF_eDoc&>(f);
        visto = true;
        ASSERT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetNotasDestinadas);
        // The save dialog is answered with a full file path, not a folder, so the document must
        // land under exactly this name.
        script.Expect("SaveDialog", "", destino);
        t.btnExporta->Press();
        QFile arquivo(destino);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_EQ(arquivo.readAll(), xml);
        EXPECT_EQ(memoAc(t).last(), QStringLiteral("Documento eletrônico salvo na pasta selecionada..."));

        db().exec("DELETE FROM velmo_fis.mde_xmlnfe WHERE id_mde_xmlnfe = 984001");
        // No save dialog is expected this time: with the stored row gone, the panel has to tell
        // the clerk before asking where to save.
        t.btnExporta->Press();
        EXPECT_EQ(memoAc(t).last(), QStringLiteral("Documento eletrônico ainda não disponibilizado pela Sefaz..."));
        f.Close();
    });
    // The argument is the id_nota_fiscal of the purchase note inserted above. The call returns
    // after the callback has closed the panel, so visto is checked last.
    p.gerenciarNFe(984901);
    EXPECT_TRUE(visto);
}

TEST_F(AcoesServidorCTe, TheTripTabPrintsTheAuthorisedCTeOnTheServersPrinterAndPreviewsAManualTypedOneAsItsConferenceReport) {
    db().exec("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (988101, 'CT-E MANUAL', 1)");
    // 988002 becomes both typed and of a manual category. Print has to leave it out, while preview
    // has to show it as a report built locally.
    db().exec("UPDATE velmo_fis.cte SET situacao = 'D', id_categoria_cte = 988101 WHERE id_cte = 988002");
    // The trip entry opens the panel on its own.
    referencia = edoc::CreateEDocInterface(kEmpresaLogin);
    TF_eDoc& p = *F_eDoc;
    velmo::LimpaClausulaIn(14);
    // This single value under key 14 brings both 8801 and 8802 into the trip tab's grid.
    velmo::InsereClausulaInNumeros(14, QList<long long>{988001});
    QStringList relatorios;
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        visto = true;
        auto& t = static_cast<TF_eDoc&>(tela);
        ASSERT_TRUE(t.abaCTeAtiva());
        // Ticks all the trip's rows. It is called again before the preview, so that the second
        // step does not depend on what printing left ticked.
        const auto marcaAmbos = [&t] {
            for (int r = 0; r < t.cxGridDBTViagem->ViewRowCount(); ++r) t.cxGridDBTViagem->SetChecked(r, QStringLiteral("SEL"), true);
        };
        marcaAmbos();
        script.Expect("MessageDlg",
                      QStringLiteral("Os Documentos 8802 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
                                     "OS outros Documentos Selecionados foram impressos!"),
                      int(mrOk));
        t.btnImprime->Press();
        const auto impressao = pedidosA("/VoruzizEROVad/cte/imprime");
        ASSERT_EQ(impressao.size(), 1u);
        // The whole target is compared, so the order, spelling and letter case of the parameters
        // count too, as does the empty printer name.
        EXPECT_EQ(impressao[0].alvo, "/VoruzizEROVad/cte/imprime?ChaveNota=" + chaveCTe(988001).toStdString() +
                                         "&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1");

        servidor->limpa();
        marcaAmbos();
        script.ExpectModal("F_Preview", [&](Form& f) {
            auto& v = static_cast<velmo::TF_Preview&>(f);
            // Keeps the report's name and its first page's text as one string while the preview is
            // open; both are checked after the panel has closed.
            relatorios << v.ppViewer1->relatorio()->objectName() + u':' + v.ppViewer1->relatorio()->TextosDaPagina(0).join(u' ');
            v.B_Sair->Click();
        });
        t.btnPreview->Press();
        // Only the authorised CT-e is asked for its PDF.
        const auto pdfs = pedidosA("/VoruzizEROVad/cte/imprime");
        ASSERT_EQ(pdfs.size(), 1u);
        EXPECT_EQ(pdfs[0].parametro("ChaveNota"), chaveCTe(988001).toStdString());
        EXPECT_EQ(pdfs[0].parametro("url"), "1");
        EXPECT_TRUE(t.btnPreview->isEnabled());
        tela.Close();
    });
    p.gerenciarViagem();
    ASSERT_TRUE(visto);
    ASSERT_EQ(relatorios.size(), 1);
    EXPECT_TRUE(relatorios[0].startsWith(QStringLiteral("ppRCT:"))) << relatorios[0].toStdString();
    EXPECT_TRUE(relatorios[0].contains(QStringLiteral("8802"))) << relatorios[0].toStdString();
    ASSERT_EQ(abertos.size(), 1);
    // The authorised CT-e took the other way of the same preview press: its PDF was downloaded and
    // opened as a file, beside the report window of the typed one.
    EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith(QStringLiteral("Dactes"))) << abertos[0].toStdString();
    EXPECT_TRUE(testpdf::textoDoPdf(abertos[0]).contains(chaveCTe(988001)));
}

TEST_F(AcoesServidor, OnTheManifestTabVoidingIsHiddenAndTheStepsOfLaterModulesSaySo) {
    // The manifest entry opens the panel on the manifests of key 16.
    db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, "
              "forma_emissao, tipo_emitente, emitente_cnpj, emitente_razao_social, veiculo1_placa, total_valor_mercadoria_transp, "
              "quantidade_cte, quantidade_nfe) VALUES (984501, :e, 98451, '1', TIMESTAMP '2026-12-18 10:00:00', 'D', 'F', 1, 2, "
              "'23456789000195', 'Frigorífico Demo', 'ABC1D23', 100, 1, 1)",
              {{"e", kEmpresaLogin}});
    velmo::LimpaClausulaIn(16);
    // The manifest entry has its own key, 16, and the id must match the row inserted above for the
    // tab to have something to act on.
    velmo::InsereClausulaInNumeros(16, QList<long long>{984501});
    mostrado([](edoc::IImplementsEdoc& e) { e.gerenciarMDFe(); }, [&](TF_eDoc& p) {
        ASSERT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetMDFe);
        // Voiding is not built for manifests: the manifest entry hides its button.
        EXPECT_FALSE(p.btnInutiliza->isVisible());
        const struct {
            const char* acao;
            Button* botao;
            const char* aviso;
        } casos[] = {
            {"cancel", p.btnCancela, "Tela não disponível nesta versão."},
            {"preview", p.btnPreview, "Tela não disponível nesta versão."},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.acao);
            // Emptied for each button, so the count of one below means this press brought up a
            // single message.
            script.shown.clear();
            script.Expect("MessageDlg", QString::fromUtf8(c.aviso), int(mrOk));
            c.botao->Press();
            ASSERT_EQ(script.shown.size(), 1u);
            EXPECT_EQ(script.shown[0].text, QString::fromUtf8(c.aviso));
            EXPECT_TRUE(c.botao->isEnabled());
        }
    });
}

TEST_F(AcoesServidor, VoidingOpensTheDialogOfTheVisibleKind) {
    // As the library's start-up registers them.
    edoc::RegistraInutilizacaoEDoc();
    invoicing::RegistraInutilizacaoCTe();
    QStringList abertas;
    // Used for both dialogs: it notes the name of the window that opened and closes it at once, so
    // the button press that showed it can return.
    const auto fecha = [&abertas](Form& f) {
        abertas << f.objectName();
        f.Close();
    };
    naCarga({}, [&](TF_eDoc& p) {
        script.ExpectModal("F_Inutilizacao_eDoc", fecha);
        p.btnInutiliza->Press();
    });
    // The CT-e entry shows the CT-e tab.
    velmo::LimpaClausulaIn(15);
    velmo::InsereClausulaInNumeros(15, QList<long long>{988001});
    mostrado([](edoc::IImplementsEdoc& e) { e.gerenciarCTe(); }, [&](TF_eDoc& p) {
        ASSERT_EQ(p.pcDocumentos->ActivePage(), p.TabSheetCTe);
        script.ExpectModal("F_Inutilizacao_CTe", fecha);
        p.btnInutiliza->Press();
    });
    // Two names in this order show that the same button opened the NF-e dialog on the load tab and
    // the CT-e dialog on the CT-e tab.
    EXPECT_EQ(abertas, (QStringList{QStringLiteral("F_Inutilizacao_eDoc"), QStringLiteral("F_Inutilizacao_CTe")}));
    // The screen registry is shared by the whole program, so the two registrations are taken back
    // to keep them from reaching later tests.
    ScreenRegistry::Unregister(QStringLiteral("TF_Inutilizacao_eDoc"));
    ScreenRegistry::Unregister(QStringLiteral("TF_Inutilizacao_CTe"));
}

TEST_F(AcoesServidorCTe, ExportaXmlOnTheTripTabRefusesATypedCTeAndSavesTheAuthorisedOnesBytes) {
    db().exec("UPDATE velmo_fis.cte SET situacao = 'D' WHERE id_cte = 988002");
    FakeServidorEdoc::RoteiroCTe roteiro;
    // Split after \xed for the same reason as in the other export test: the "d" and "a" that
    // follow are hex digits and would be read into the escape.
    roteiro.xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<cteProc><xObs>Sa\xed" "da</xObs></cteProc>";
    servidor->consultasCTe(roteiro);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    referencia = edoc::CreateEDocInterface(kEmpresaLogin);
    velmo::LimpaClausulaIn(14);
    velmo::InsereClausulaInNumeros(14, QList<long long>{988001});
    bool visto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        visto = true;
        auto& t = static_cast<TF_eDoc&>(tela);
        // Sets the tick on all rows, true for the wanted number and false for the others, so the
        // choice made before is undone without pressing the clear button.
        const auto marcaSo = [&t](const QString& numero) {
            for (int r = 0; r < t.cxGridDBTViagem->ViewRowCount(); ++r)
                t.cxGridDBTViagem->SetChecked(r, QStringLiteral("SEL"), t.cxGridDBTViagem->ViewText(r, QStringLiteral("NUMERO_DOCUMENTO")) == numero);
        };
        marcaSo(QStringLiteral("8802"));
        script.Expect("MessageDlg",
                      QStringLiteral("A(s) CTe(s) 8802 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
                                     "Autorizadas ou Canceladas! "),
                      int(mrOk));
        t.btnExporta->Press();
        // The refusal comes before any question or folder choice, and nothing has been written.
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());

        marcaSo(QStringLiteral("8801"));
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
        script.Expect("SelectFolder", QString(), pasta.path());
        t.btnExporta->Press();
        EXPECT_EQ(memoAc(t).last(), QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path());
        EXPECT_TRUE(t.btnExporta->isEnabled());
        tela.Close();
    });
    // Blocks until the callback closes the panel. The checks on the folder come after it and see
    // the final state.
    F_eDoc->gerenciarViagem();
    ASSERT_TRUE(visto);
    // Exactly one file, named by the access key of 8801. The refused 8802 must have left none.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{chaveCTe(988001) + QStringLiteral(".xml")});
    QFile f(pasta.path() + u'/' + chaveCTe(988001) + QStringLiteral(".xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray::fromStdString(roteiro.xml));
}
