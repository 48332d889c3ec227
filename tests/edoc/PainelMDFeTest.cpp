// The manifest tab of both e-document panels on manifests of company 2 (document server) and
// company 3 (in-process): the opening on key 16, the list, the ticks and the selection, the state
// checks of the actions, the state writers and the look-ups of the notes' cancellation.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/Aba.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "invoicing/U_eDocObservacao.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"
#include "edoc/EscolhaModoTeste.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// The warning is both the dialog the script must meet and the text `avisos` must collect, so one
// constant keeps the two in step for both panels.
const QString kNenhumMDFe = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// Walks the columns in model order and skips the hidden ones, so a column hidden, added or moved
// in the model changes the result. A column without a title gives an empty string, as the first
// one does on the manifest grid.
QStringList titulosMDFe(Grid& g) {
    QStringList out;
    QAbstractItemModel* m = g.View()->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g.View()->isColumnHidden(c)) out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Gives one "number=tick" text for each row in the order shown, such as "511=1" for a ticked
// manifest 511. A single comparison therefore checks which manifests are listed, how they are
// sorted and which are ticked.
QStringList marcasMDFe(Grid& g) {
    QStringList out;
    for (int r = 0; r < g.ViewRowCount(); ++r) out << g.ViewText(r, QStringLiteral("NUMERO_MDFE")) + u'=' + g.ViewText(r, QStringLiteral("SEL"));
    return out;
}

}  // namespace

// Company 2 is pointed at a fake document server and company 3 needs none, so a test picks its
// panel by the company it passes to `CreateEDocInterface`. The tests own whatever they insert,
// with ids from 996101 up that differ from test to test.
class PainelMDFe : public billingtest::BibliotecaClonada {
protected:
    // The base comes first because `db()` is used below. The server must exist before the update,
    // as its port is known only then, and the update must come before a test creates the panel of
    // company 2.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        invoicing::RegistraEDocObservacao();
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = 2", {{"p", servidor->porta()}});
        antesErro = Application::Instance().OnException;
        // Exceptions that reach the application handler are collected in `erros`, where a test can
        // require that there were none or print them on failure. The lambda holds `this`, so the
        // old handler has to be back before the fixture is destroyed.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // Takes down in the reverse direction: the interface is released first, then a panel that is
    // still assigned is freed, then the registrations and the handler go. The script's failures
    // are read before the base is torn down, so a dialog that did not match fails the test even
    // when its own checks passed.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc.Assigned()) F_eDoc->Free();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        billing::RegistraEDocInterface({});
        ScreenRegistry::Unregister(QStringLiteral("TF_eDocObservacao"));
        Application::Instance().OnException = antesErro;
        EXPECT_TRUE(script.failures.empty());
        BibliotecaClonada::TearDown();
    }
    // A manifest of the company in the state, closed ("F") or not.
    void manifesto(long long id, int empresa, long long numero, const char* situacao, bool fechado = true) {
        // The access key is the id padded on the left with fives to 44 characters: 996181 gives 38
        // fives and then 996181. Tests can thus write down the key they expect in a request. An
        // open manifest has NULL in `situacao_fechamento`, not another letter.
        db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, "
                  "forma_emissao, tipo_emitente, emitente_cnpj, emitente_razao_social, veiculo1_placa, total_valor_mercadoria_transp, "
                  "quantidade_cte, quantidade_nfe, chave_acesso) "
                  "VALUES (:id, :e, :n, '1', TIMESTAMP '2026-12-18 10:00:00', :s, :f, 1, 2, '23456789000195', 'Frigorífico Demo', "
                  "'ABC1D23', 1234.5, 3, 1, lpad(CAST(:id AS text), 44, '5'))",
                  {{"id", id}, {"e", empresa}, {"n", numero}, {"s", QString::fromLatin1(situacao)}, {"f", fechado ? QVariant("F") : QVariant()}});
    }
    // Returns state and emission form together, such as "D/1". The COALESCE is needed because
    // joining a NULL form with || would make the whole text NULL and hide the state too.
    QString situacao(long long id) {
        return db().scalar("SELECT situacao || '/' || COALESCE(CAST(forma_emissao AS text), '') FROM velmo_fis.mdfe WHERE id_mdfe = :id",
                           {{"id", id}}).toString();
    }
    // The server panel open on the manifests of key 16, driven while it shows.
    void noPainel(const QList<long long>& ids, const std::function<void(TF_eDoc&)>& drive) {
        // Key 16 is emptied before it is filled, so ids left by an earlier opening cannot join the
        // list. The ids go in whether closed or not, which lets a test show that the panel itself
        // leaves the open ones out.
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, ids);
        referencia = edoc::CreateEDocInterface(2);
        ASSERT_TRUE(F_eDoc.Assigned());
        // `visto` proves that the panel was really shown. Without it, a panel that does not open
        // would skip all the checks in `drive` and the test would pass without having looked at
        // anything.
        bool visto = false;
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            visto = true;
            // A failed ASSERT inside `drive` returns from that lambda alone, so the Close below
            // still runs and the modal panel ends. The test body also goes on after `noPainel`, so
            // what follows it there cannot rely on the ASSERT.
            drive(static_cast<TF_eDoc&>(tela));
            tela.Close();
        });
        referencia->gerenciarMDFe();
        EXPECT_TRUE(visto);
    }
    // The texts of the dialogs shown by `acao`, each answered OK.
    QStringList avisos(const std::function<void()>& acao) {
        // Emptying the record first limits the result to the dialogs of this action. The answers
        // must already be queued with `script.Expect` by the caller. An action expected to raise
        // has to catch inside `acao`, because an exception passing through here would lose the
        // collected texts.
        script.shown.clear();
        acao();
        QStringList out;
        for (const auto& r : script.shown) out << r.text;
        return out;
    }

    std::unique_ptr<FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Both manifests are in typing and differ from a listable one just by not being closed, so the
// warning must come from the closing and not from the state.
TEST_F(PainelMDFe, BothPanelsWarnAndShowNothingWithoutAClosedManifest) {
    manifesto(996101, 2, 501, "D", false);
    manifesto(996102, 3, 502, "D", false);
    for (int empresa : {2, 3}) {
        SCOPED_TRACE(empresa);
        velmo::LimpaClausulaIn(16);
        velmo::InsereClausulaInNumeros(16, {empresa == 2 ? 996101LL : 996102LL});
        // On the second turn the interface of company 3 is created before the assignment destroys
        // that of company 2, so for a moment both exist.
        referencia = edoc::CreateEDocInterface(empresa);
        script.Expect("MessageDlg", kNenhumMDFe, int(mrOk));
        EXPECT_EQ(avisos([&] { referencia->gerenciarMDFe(); }), QStringList{kNenhumMDFe});
        EXPECT_TRUE(script.Done());
    }
}

// The ids and numbers run against each other: 996111 is number 512 and 996112 is number 511. The
// expected order 511, 512 therefore shows sorting by number and not by id or insertion. Number 513
// is in key 16 but open, and must be missing.
TEST_F(PainelMDFe, TheServerPanelOpensOnTheClosedManifestsWithTheirListAndModes) {
    manifesto(996111, 2, 512, "D");
    manifesto(996112, 2, 511, "A");
    manifesto(996113, 2, 513, "D", false);
    noPainel({996111, 996112, 996113}, [&](TF_eDoc& t) {
        for (TabSheet* a : {t.TabSheetRomaneio, t.TabSheetNFe, t.TabSheetCTe, t.TabSheetViagem, t.TabSheetNFSe, t.TabSheetOrdemCompra})
            EXPECT_FALSE(a->TabVisible());
        EXPECT_TRUE(t.TabSheetMDFe->TabVisible());
        EXPECT_EQ(t.TabSheetMDFe->Caption(), "MDFe");
        EXPECT_EQ(t.LblDanfeDacte->text(), "DAMDFE");
        EXPECT_EQ(t.comboModo->Items(), (QStringList{"Normal", "Contingência"}));
        for (QWidget* w : std::initializer_list<QWidget*>{t.btnEncerra, t.btnExporta, t.btnPreview}) EXPECT_TRUE(w->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{t.btnInutiliza, t.btnDocumentos, t.btnComprovante, t.BtnCertificados})
            EXPECT_FALSE(w->isVisible());
        Grid& g = edoc::gradeMDFe(t);
        EXPECT_EQ(titulosMDFe(g), (QStringList{"", "Mod", "Esp", "Série", "Documento", "Situação", "Modo", "Tipo MDFe", "Emitente", "Placa",
                                               "Emissão", "Valor Carga", "Usuário Criação", "Qtd Doc.", "Usuário Cancelamento",
                                               "Data Cancelamento", "Chave Acesso"}));
        // The list opens with each manifest ticked, the authorised 511 as well as 512, which is in
        // typing.
        EXPECT_EQ(marcasMDFe(g), (QStringList{"511=1", "512=1"}));
        EXPECT_EQ(g.ViewText(0, QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")), "1.234,50");
        // The total adds the two counts that `manifesto` stores, 3 CT-e and 1 NF-e, which gives 4.
        EXPECT_EQ(g.ViewText(0, QStringLiteral("TOTAL_QUANTIDADE_DOC")), "4");
        EXPECT_EQ(g.ViewText(0, QStringLiteral("DESCRICAO_SITUACAO")), "Autorizado");
        EXPECT_EQ(g.ViewText(1, QStringLiteral("MODO")), "Normal");
        // The ticks: all off, flipped, the selection follows them.
        edoc::marcarTodosMDFe(t, 0);
        EXPECT_EQ(marcasMDFe(g), (QStringList{"511=0", "512=0"}));
        // The selection has to be asked for again after each change of the ticks. With both off it
        // is empty, and after the inversion it holds 2 records.
        EXPECT_TRUE(edoc::selecionarMDFe(t).IsEmpty());
        edoc::inverterSelecaoMDFe(t);
        EXPECT_EQ(marcasMDFe(g), (QStringList{"511=1", "512=1"}));
        EXPECT_EQ(edoc::selecionarMDFe(t).RecordCount(), 2);
        // Ticking, clearing and inverting work on the list alone: both manifests are still closed
        // in the table afterwards.
        EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fis.mdfe WHERE situacao_fechamento = 'F' AND id_mdfe IN (996111, 996112)").toInt(), 2);
    });
}

// One manifest for each state lets the cases below mix them freely: 521 is in typing, 522 in
// processing, 523 authorised, 524 denied and 525 cancelled.
TEST_F(PainelMDFe, EveryActionChecksTheSelectedManifestsStates) {
    manifesto(996121, 2, 521, "D");
    manifesto(996122, 2, 522, "P");
    manifesto(996123, 2, 523, "A");
    manifesto(996124, 2, 524, "G");
    manifesto(996125, 2, 525, "C");
    // The messages are compared character by character, so the carriage return between the
    // sentences and the trailing blanks of the two texts below belong to the expected value.
    const QString digitacao = QStringLiteral(
        "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em Processamento.");
    const QString processamento = QStringLiteral(
        "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe em Digitação.");
    const QString motivo = QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ");
    const QString vazia = QStringLiteral("Atenção! Selecione um MDFe para prosseguir! ");
    noPainel({996121, 996122, 996123, 996124, 996125}, [&](TF_eDoc& t) {
        Grid& g = edoc::gradeMDFe(t);
        // Ticks only the manifests of the numbers, as the user does in the grid.
        const auto marca = [&](const QList<int>& numeros) {
            for (int r = 0; r < g.ViewRowCount(); ++r)
                g.SetChecked(r, QStringLiteral("SEL"), numeros.contains(g.ViewValue(r, QStringLiteral("NUMERO_MDFE")).toInt()));
            // The selection is read after the ticks are set, so it holds just the numbers asked
            // for. The pointer refers to the query that `selecionarMDFe` returns by reference; the
            // cases use it at once and do not free it.
            return &edoc::selecionarMDFe(t);
        };
        // Operation 'E' sends and needs every selected manifest in typing; 'R' resolves and needs
        // them in processing. With 521 (D) and 522 (P) ticked, both are refused: 'E' because of
        // 522 and 'R' because of 521. An empty `esperado` means that the check accepts the
        // selection.
        const struct {
            const char* caso;
            QList<int> numeros;
            char operacao;
            const char* modo;
            QStringList esperado;
        } operacoes[] = {
            {"send of D and P", {521, 522}, 'E', "Normal", {digitacao}},
            {"resolve of D and P", {521, 522}, 'R', "Normal", {processamento}},
            {"send of D", {521}, 'E', "Normal", {}},
            {"resolve of P", {522}, 'R', "Normal", {}},
            {"send in contingency without motive", {521}, 'E', "Contingência", {motivo}},
            {"send of nothing", {}, 'E', "Normal", {vazia}},
        };
        for (const auto& c : operacoes) {
            SCOPED_TRACE(c.caso);
            platform::db::Query* sel = marca(c.numeros);
            // Mode and motive are set anew in each case. Otherwise the contingency case would hand
            // its mode to the next one, "send of nothing", which could then stop at the missing
            // motive and not at the empty selection.
            modoteste::aceitaModo(script, *t.comboModo, QString::fromUtf8(c.modo));
            t.ComboBoxMotivoContingencia->setCurrentText(QString());
            for (const QString& a : c.esperado) script.Expect("MessageDlg", a, int(mrOk));
            // `avisos` takes an action without a result, so the answer of the check leaves the
            // lambda through `ok`. This check reports by its return value, while those of the
            // second table report by raising.
            bool ok = true;
            EXPECT_EQ(avisos([&] { ok = edoc::validarSelecaoOperacaoMDFe(t, *sel, c.operacao); }), c.esperado);
            EXPECT_EQ(ok, c.esperado.isEmpty());
        }
        modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("Normal"));
        // The checks that stop the action: export, e-mail (the in-process rule without cancelled
        // manifests) and observations.
        const struct {
            const char* caso;
            QList<int> numeros;
            // The common signature takes the data set alone, so the e-mail check is wrapped to fix
            // its flag. With true, cancelled manifests pass as well as authorised ones, so 525 is
            // accepted; with false it is refused. A refusal names just the offending numbers: 523
            // and 524 ticked for export give "524".
            std::function<void(platform::db::DataSet&)> verifica;
            QString esperado;
        } paradas[] = {
            {"export of A and G", {523, 524}, edoc::verificaSelecaoExportaXMLMDFe,
             "O(s) MDFe(s) 524 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! "},
            {"export of A and C", {523, 525}, edoc::verificaSelecaoExportaXMLMDFe, {}},
            {"export of nothing", {}, edoc::verificaSelecaoExportaXMLMDFe, "Atenção! Selecione uma MDFe para prosseguir! "},
            {"server e-mail of C", {525}, [](platform::db::DataSet& s) { edoc::verificaSelecaoReenviarEmailMDFe(s, true); }, {}},
            {"in-process e-mail of A and C", {523, 525}, [](platform::db::DataSet& s) { edoc::verificaSelecaoReenviarEmailMDFe(s, false); },
             "Para a(s) mdfe(s) 525 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas! "},
            {"server e-mail of D and G", {521, 524}, [](platform::db::DataSet& s) { edoc::verificaSelecaoReenviarEmailMDFe(s, true); },
             "Para a(s) mdfe(s) 521,524 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
             "Autorizadas ou Canceladas! "},
            {"observation of D", {521}, edoc::validarSelecaoObservacaoMDFe, {}},
            {"observation of D and A", {521, 523}, edoc::validarSelecaoObservacaoMDFe,
             "Somente é permitido alterar observações de MDFe em digitaçao!"},
            {"observation of nothing", {}, edoc::validarSelecaoObservacaoMDFe, "Selecione um mdfe para prosseguir!"},
        };
        for (const auto& c : paradas) {
            SCOPED_TRACE(c.caso);
            platform::db::Query* sel = marca(c.numeros);
            // An answer is queued only when a warning is due. An answer queued for an accepted
            // selection would stay unused and could be taken by a later dialog.
            if (!c.esperado.isEmpty()) script.Expect("MessageDlg", c.esperado, int(mrOk));
            bool parou = false;
            const QStringList vistos = avisos([&] {
                // A refusing check shows its message and then raises EAbort. Catching it inside
                // the action lets `avisos` return the text already shown. Other exceptions are not
                // caught, so they cannot pass for a refusal.
                try {
                    c.verifica(*sel);
                } catch (const rtl::EAbort&) {
                    parou = true;
                }
            });
            EXPECT_EQ(vistos, c.esperado.isEmpty() ? QStringList{} : QStringList{c.esperado});
            // Warning and stop must go together: a check that warns and lets the action continue
            // fails here, and so does one that stops without a word.
            EXPECT_EQ(parou, !c.esperado.isEmpty());
        }
    });
}

TEST_F(PainelMDFe, TheStateWritersAndTheActiveManifestLookUp) {
    manifesto(996131, 2, 531, "P");
    // The form is moved away from 1 first, so that "D/1" below proves that the return to typing
    // also sets the emission form back to normal. Writing the denied state afterwards leaves that
    // form as it is.
    db().exec("UPDATE velmo_fis.mdfe SET forma_emissao = 2 WHERE id_mdfe = 996131");
    edoc::setarSituacaoMDFeDigitacao(996131);
    EXPECT_EQ(situacao(996131), "D/1");
    edoc::setarSituacaoMDFeDenegado(996131);
    EXPECT_EQ(situacao(996131), "G/1");
    // The cancellation date is passed as day-first text and must reach the column as a timestamp.
    // Reading it back with a fixed format makes the comparison independent of the session's date
    // style; the user is compared in the query because its name depends on the login.
    edoc::setarSituacaoMDFeCancelado(996131, QStringLiteral("<procEventoMDFe/>"), QStringLiteral("18/12/2026 11:30:00"));
    EXPECT_EQ(db().scalar("SELECT situacao || '|' || xml_cancelamento || '|' || to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') || '|' || "
                          "(usuario_cancelamento = upper(session_user)) FROM velmo_fis.mdfe WHERE id_mdfe = 996131")
                  .toString(),
              "C|<procEventoMDFe/>|18/12/2026 11:30:00|true");
    // Without an XML the stored one stays.
    edoc::setarSituacaoMDFeCancelado(996131, QString(), QString());
    EXPECT_EQ(db().scalar("SELECT xml_cancelamento FROM velmo_fis.mdfe WHERE id_mdfe = 996131").toString(), "<procEventoMDFe/>");

    // An empty table makes min() NULL, which reads as 0, so the ASSERT below stops the test before
    // it links a note that does not exist.
    const long long nota = db().scalar("SELECT min(id_nota_fiscal) FROM velmo_nfe.nota_fiscal WHERE codigo_empresa = 2").toLongLong();
    ASSERT_GT(nota, 0);
    EXPECT_EQ(edoc::retornarEmpresaNota(nota), 2);
    EXPECT_FALSE(edoc::documentoEmMDFeAtivo(0, nota));
    db().exec("INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (996131, 996131, :n)", {{"n", nota}});
    // The same linked manifest is taken through four states, so the state alone decides the
    // answer: with E or A the note counts as being on an active manifest, with C or D it does not.
    // Before the link was inserted the answer was false too.
    for (const char* s : {"C", "D", "E", "A"}) {
        SCOPED_TRACE(s);
        db().exec("UPDATE velmo_fis.mdfe SET situacao = :s WHERE id_mdfe = 996131", {{"s", QString::fromLatin1(s)}});
        EXPECT_EQ(edoc::documentoEmMDFeAtivo(0, nota), QByteArray(s) == "E" || QByteArray(s) == "A");
    }
}

TEST_F(PainelMDFe, AnObservationEditedOnAManifestInTypingIsStoredOnThatManifest) {
    manifesto(996141, 2, 541, "D");
    manifesto(996142, 2, 542, "D");
    // Each manifest gets a text of its own, "Texto 541" and "Texto 542". The dialog's opening text
    // then tells which manifest it edits, and a write to the wrong row or to both shows up in the
    // final query.
    db().exec("UPDATE velmo_fis.mdfe SET informacao_complementar = 'Texto ' || numero_mdfe WHERE id_mdfe IN (996141, 996142)");
    noPainel({996141, 996142}, [&](TF_eDoc& t) {
        auto* botao = t.TabSheetMDFe->findChild<Button*>(QStringLiteral("btnObservacaoMDFe"));
        ASSERT_NE(botao, nullptr);
        EXPECT_TRUE(botao->isVisible());
        EXPECT_FALSE(t.TabSheetMDFe->findChild<Button*>(QStringLiteral("btnInserirCondutor"))->isVisible());
        bool dialogo = false;
        // The handler must be registered before the button is pressed, because the dialog is modal
        // and runs inside the press. `dialogo` then proves that it was opened.
        script.ExpectModal("F_eDocObservacao", [&](Form& f) {
            dialogo = true;
            auto& d = static_cast<invoicing::TF_eDocObservacao&>(f);
            EXPECT_EQ(d.DBMemo1->Text(), "Texto 541");
            EXPECT_FALSE(d.DBMemo1->isReadOnly());
            d.DBMemo1->setPlainText(QStringLiteral("Carga lacrada"));
            d.B_Grava->Press();
        });
        botao->Press();
        EXPECT_TRUE(dialogo);
    });
    // Ordering by id inside the aggregate fixes the sequence of the two texts. Both manifests were
    // listed, yet just 541 may change.
    EXPECT_EQ(db().scalar("SELECT string_agg(informacao_complementar, ';' ORDER BY id_mdfe) FROM velmo_fis.mdfe WHERE id_mdfe IN (996141, 996142)")
                  .toString(),
              "Carga lacrada;Texto 542");
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(PainelMDFe, TheLoadAndTripViewsShowTheirManifestsOnTheTab) {
    const long long romaneio = db().scalar("SELECT min(sequencial_romaneio) FROM velmo_ven.romaneio WHERE codigo_empresa = 2").toLongLong();
    const long long viagem = db().scalar("SELECT min(id_cte_viagem) FROM velmo_fis.cte_viagem").toLongLong();
    ASSERT_GT(romaneio, 0);
    ASSERT_GT(viagem, 0);
    manifesto(996151, 2, 551, "D");
    manifesto(996152, 2, 552, "A");
    manifesto(996153, 2, 553, "D", false);
    // Manifest 553 sits on the same load as 551 but is open. Its absence from the expected lists
    // shows that this view, like the opening on key 16, leaves out manifests that are not closed.
    db().exec("UPDATE velmo_fis.mdfe SET sequencial_romaneio = :r WHERE id_mdfe IN (996151, 996153)", {{"r", romaneio}});
    db().exec("UPDATE velmo_fis.mdfe SET id_cte_viagem = :v WHERE id_mdfe = 996152", {{"v", viagem}});
    referencia = edoc::CreateEDocInterface(2);
    ASSERT_TRUE(F_eDoc.Assigned());
    // The panel is driven directly, without being shown, so the tab's own visible flag is what the
    // cases check.
    TF_eDoc& p = *F_eDoc;
    // A 0 stands for no load or no trip. The ticks differ from the opening on key 16: 551, in
    // typing, arrives ticked, while the authorised 552 arrives unticked. The case with both shows
    // the two lists joined in number order.
    const struct {
        const char* caso;
        long long romaneio, viagem;
        bool aba;
        QStringList marcas;
    } casos[] = {
        {"a load without manifests", romaneio + 100000, 0, false, {}},
        {"the load", romaneio, 0, true, {"551=1"}},
        {"the trip", 0, viagem, true, {"552=0"}},
        {"both", romaneio, viagem, true, {"551=1", "552=0"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The tab is hidden before each case, so its visibility afterwards is the work of this
        // call and not left over from the case before.
        p.TabSheetMDFe->SetTabVisible(false);
        edoc::verificarMDFeViagem(p, c.romaneio, c.viagem);
        EXPECT_EQ(p.TabSheetMDFe->TabVisible(), c.aba);
        if (c.aba) EXPECT_EQ(marcasMDFe(edoc::gradeMDFe(p)), c.marcas);
    }
}

TEST_F(PainelMDFe, TheXmlIsSavedAsTheServerSentItOrAsStoredAndAFailureIsShownAndRaised) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // This key differs from the one `manifesto` stores for 996171. The file name must therefore
    // come from the argument, and the content from the server's reply.
    const QString chave = QStringLiteral("41261223456789000195580010000005611000005610");
    // The line ends and the two UTF-8 bytes of the "ç" are written out so that the file can be
    // compared byte for byte; a save that converts text or line ends would change them. The
    // hexadecimal escape ends safely before the "o", which is not a hexadecimal digit.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<mdfeProc versao=\"3.00\">\r\n  <xNome>A\xC3\xA7ougue</xNome>\r\n</mdfeProc>\r\n";
    servidor->arquivo("/VoruzizEROVad/mdfe/xml", xml, "text/xml");
    manifesto(996171, 2, 571, "A");
    noPainel({996171}, [&](TF_eDoc& p) {
        edoc::exportarXMLMDFe(p, chave, pasta.path());
        QFile salvo(pasta.filePath(chave + QStringLiteral(".xml")));
        ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
        EXPECT_EQ(salvo.readAll().toStdString(), xml);
        // A folder that cannot be written: the error shown, the same text raised, no file.
        const QString semPasta = pasta.filePath(QStringLiteral("nao-existe"));
        script.Expect("MessageDlg", QStringLiteral("Problemas ao exportar XML!\r"), int(mrOk));
        try {
            edoc::exportarXMLMDFe(p, chave, semPasta);
            ADD_FAILURE() << "no error raised";
        } catch (const std::exception& e) {
            // The raised text is compared by its beginning, which leaves open whatever detail
            // follows the carriage return.
            EXPECT_TRUE(ExceptionMessage(e).startsWith(QStringLiteral("Problemas ao exportar XML!\r"))) << ExceptionMessage(e).toStdString();
        }
        EXPECT_FALSE(QFile::exists(semPasta + u'/' + chave + QStringLiteral(".xml")));
    });
    // The in-process panel saves the XML stored on the manifest.
    QTemporaryDir outra;
    ASSERT_TRUE(outra.isValid());
    auto nativo = edoc::CreateEDocInterface(3);
    ASSERT_TRUE(F_eDoc_Nativo.Assigned());
    // For this panel the XML is handed over as an argument. The "ç" in it must be written as
    // UTF-8, since the file is read back that way below.
    edoc::exportarXMLMDFe(*F_eDoc_Nativo, chave, outra.path(), QStringLiteral("<mdfeProc versao=\"3.00\">Açougue</mdfeProc>"));
    QFile armazenado(outra.filePath(chave + QStringLiteral(".xml")));
    ASSERT_TRUE(armazenado.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(armazenado.readAll()), QStringLiteral("<mdfeProc versao=\"3.00\">Açougue</mdfeProc>"));
    nativo.reset();
    EXPECT_TRUE(script.Done());
}

TEST_F(PainelMDFe, TheTechnicalNotesOfAManifestFollowTheCompanyEnvironmentAndServerClock) {
    manifesto(996161, 2, 561, "D");
    // Company 2 gets its own later date for note 2022.001, in homologation alone. The production
    // case of the same note must keep 2022-09-05, which shows that the environment takes part in
    // the look-up.
    db().exec("INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) "
              "VALUES ('2022.001', '1', 2, '58', 'H', TIMESTAMP '2027-03-01 00:00:00')");
    // The last argument, false, makes the setting last for the session and not just the
    // transaction, so it has to be emptied at the end. With the clock at 19 December 2026, a date
    // of 2027-03-01 is still to come and one of 2022-09-05 has passed.
    db().exec("SELECT set_config('velmo.sysdate_fixed', '2026-12-19 12:00:00', false)");
    // The date alone does not decide: an unknown manifest gives 2021-01-01, long past on the fixed
    // clock, and the note is still not in force. An unregistered note gives no date at all, which
    // formats as an empty text.
    const struct {
        const char* caso;
        const char* codigo;
        double versao;
        long long mdfe;
        const char* ambiente;
        QString data;
        bool vigente;
    } casos[] = {
        {"2021.001 in production", "2021.001", 1.01, 996161, "Produção", "2021-07-05", true},
        {"2021.002 with an empty label", "2021.002", 1.02, 996161, "", "2021-11-03", true},
        {"2022.001 in homologation, the company's later date", "2022.001", 1, 996161, "Homologação", "2027-03-01", false},
        {"2022.001 in production", "2022.001", 1, 996161, "Produção", "2022-09-05", true},
        {"an unknown manifest", "2021.001", 1.01, 999999999, "Produção", "2021-01-01", false},
        {"an unregistered note", "2030.001", 1, 996161, "Produção", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString ambiente = QString::fromUtf8(c.ambiente);
        EXPECT_EQ(edoc::dataVigenciaNotaTecnicaMDFe(QString::fromLatin1(c.codigo), c.versao, c.mdfe, ambiente).date().toString(Qt::ISODate), c.data);
        EXPECT_EQ(edoc::notaTecnicaVigente(QString::fromLatin1(c.codigo), c.versao, c.mdfe, ambiente), c.vigente);
    }
    // The shortcut takes neither code nor version, and must agree with the first case of the
    // table.
    EXPECT_TRUE(edoc::notaTecnica2021001Vigente(996161, QStringLiteral("Produção")));
    db().exec("SELECT set_config('velmo.sysdate_fixed', '', false)");
}

TEST_F(PainelMDFe, TheServerMailsEachAddressOfAManifestInItsOwnRequest) {
    const long long entidade = db().scalar("SELECT min(id_entidade) FROM velmo_ven.entidade").toLongLong();
    ASSERT_GT(entidade, 0);
    manifesto(996181, 2, 581, "A");
    manifesto(996182, 2, 582, "C");
    // Both manifests share one entity, so each must go to the same addresses. The entity's
    // existing addresses are deleted next, since they would add requests to the expected list.
    db().exec("UPDATE velmo_fis.mdfe SET emitente_id_entidade = :e WHERE id_mdfe IN (996181, 996182)", {{"e", entidade}});
    db().exec("DELETE FROM velmo_ven.entidade_email WHERE id_entidade = :e", {{"e", entidade}});
    // Two addresses have type FA and one has FI. Just the FA ones are expected, which makes 2
    // manifests times 2 addresses, or 4 requests.
    db().exec("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
              "(996181, :e, 'FA', 'fiscal@demo.com.br'), (996182, :e, 'FA', 'frota@demo.com.br'), (996183, :e, 'FI', 'financeiro@demo.com.br')",
              {{"e", entidade}});
    servidor->caminho("POST", "/VoruzizEROVad/mdfe/email", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, "OK"}; });
    noPainel({996181, 996182}, [&](TF_eDoc& t) {
        // Declined: nothing sent.
        servidor->limpa();
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da MDFe?"), int(mrNo));
        t.btnReenvia->Press();
        EXPECT_TRUE(servidor->pedidos().empty());
        script.Expect("MessageDlg", QStringLiteral("Deseja reenviar o email da MDFe?"), int(mrYes));
        t.btnReenvia->Press();
        EXPECT_TRUE(script.Done());
        QStringList destinos;
        for (const auto& p : servidor->pedidos()) {
            if (p.caminho != "/VoruzizEROVad/mdfe/email") continue;
            // The plus signs become blanks before the percent codes are decoded. In the other
            // order, a plus sign that was sent encoded would be turned into a blank as well.
            const QString corpo = QUrl::fromPercentEncoding(QByteArray::fromStdString(p.corpo).replace('+', ' '));
            QStringList linhas;
            // The decoded body is cut at line ends as well as at "&", and the two fields that
            // matter are kept in the order sent. Other fields can therefore change without
            // breaking the comparison.
            for (const QString& l : corpo.split(QRegularExpression(QStringLiteral("[\r\n&]+")), Qt::SkipEmptyParts))
                if (l.startsWith(QStringLiteral("EmailDestinatario=")) || l.startsWith(QStringLiteral("ChaveNota="))) linhas << l;
            destinos << linhas.join(u' ');
        }
        const QString k1 = QStringLiteral("55555555555555555555555555555555555555996181"), k2 = QStringLiteral("55555555555555555555555555555555555555996182");
        EXPECT_EQ(destinos, (QStringList{"EmailDestinatario=fiscal@demo.com.br ChaveNota=" + k1, "EmailDestinatario=frota@demo.com.br ChaveNota=" + k1,
                                         "EmailDestinatario=fiscal@demo.com.br ChaveNota=" + k2, "EmailDestinatario=frota@demo.com.br ChaveNota=" + k2}));
        const QString log = t.RichProgresso->Text();
        EXPECT_TRUE(log.contains(QStringLiteral("OK! MDFe: 581 ! Destinatário :frota@demo.com.br"))) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("OK! MDFe: 582 ! Destinatário :fiscal@demo.com.br"))) << log.toStdString();
    });
}

TEST_F(PainelMDFe, ADriverGoesOnTheAuthorisedManifestsUpToTheFirstInAnotherState) {
    const long long entidade = db().scalar("SELECT min(id_entidade) FROM velmo_ven.entidade").toLongLong();
    ASSERT_GT(entidade, 0);
    // The name holds a blank, an accent, "&" and "=", the characters that would break a form body
    // if they were sent without encoding.
    db().exec("UPDATE velmo_ven.entidade SET nome = 'José & Filhos=1', cpf_cnpj = '12345678909' WHERE id_entidade = :e", {{"e", entidade}});
    db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (996191, 'José', :e)", {{"e", entidade}});
    // The states run A, C, A. The driver goes on 591, the warning comes at 592 and the work ends
    // there, so 593 stays without the driver although it is authorised.
    manifesto(996191, 2, 591, "A");
    manifesto(996192, 2, 592, "C");
    manifesto(996193, 2, 593, "A");
    db().exec("UPDATE velmo_fis.mdfe SET numero_protocolo = '941260000000591' WHERE id_mdfe = 996191");
    servidor->caminho("POST", "/VoruzizEROVad/mdfe/inccond", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, "OK"}; });
    const QString aviso = QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!");
    noPainel({996191, 996192, 996193}, [&](TF_eDoc& t) {
        // An unknown employee: the red line and nothing sent.
        servidor->limpa();
        edoc::inserirCondutorMDFe(t, 12);
        EXPECT_TRUE(t.RichProgresso->Text().contains(QStringLiteral("Condutor 12não localizado..."))) << t.RichProgresso->Text().toStdString();
        script.Expect("MessageDlg", aviso, int(mrOk));
        edoc::inserirCondutorMDFe(t, 996191);
        EXPECT_TRUE(script.Done());
        // The progress text is empty again, so the second call has cleared the line about the
        // unknown employee.
        EXPECT_TRUE(t.RichProgresso->Text().isEmpty()) << t.RichProgresso->Text().toStdString();
        std::vector<std::string> corpos;
        for (const auto& p : servidor->pedidos())
            if (p.caminho == "/VoruzizEROVad/mdfe/inccond") corpos.push_back(p.corpo);
        // One request in total covers two rules: the unknown employee sent nothing, and neither
        // 592 nor 593 was sent.
        ASSERT_EQ(corpos.size(), 1u);
        const QString corpo = QString::fromStdString(corpos[0]);
        EXPECT_TRUE(corpo.startsWith(QStringLiteral("ChaveNota=55555555555555555555555555555555555555996191&DHEvento="))) << corpos[0];
        EXPECT_TRUE(corpo.contains(QStringLiteral("&NumProtocolo=941260000000591&SequenciaEvento=1&Documento=ICO&NomeCondutor=")));
        EXPECT_TRUE(corpo.endsWith(QStringLiteral("&CPFCondutor=12345678909"))) << corpos[0];
        // The name travels as one encoded value: no field of its own.
        const QStringList campos = corpo.split(u'&');
        // Seven fields are expected: key, event time, protocol, sequence, document, name and CPF.
        // An unencoded "&" in the name would make eight, and the name would no longer be whole at
        // index 5.
        EXPECT_EQ(campos.size(), 7) << corpos[0];
        EXPECT_EQ(QUrl::fromPercentEncoding(campos[5].toUtf8()).replace(u'+', u' '), QStringLiteral("NomeCondutor=José & Filhos=1"));
    });
    // The range covers all three manifests, so a single row in the result also proves that nothing
    // was stored for 996192 and 996193.
    EXPECT_EQ(db().scalar("SELECT string_agg(id_mdfe || ':' || nome || ':' || cpf || ':' || id_entidade, ';' ORDER BY id_mdfe) "
                          "FROM velmo_fis.mdfe_motorista WHERE id_mdfe BETWEEN 996191 AND 996193")
                  .toString(),
              QStringLiteral("996191:José & Filhos=1:12345678909:") + QString::number(entidade));
}

// The driver button searches only the employees of the configured driver function and adds the
// chosen one; nothing chosen, nothing sent.
TEST_F(PainelMDFe, TheDriverButtonOffersTheDriverFunctionsEmployees) {
    const long long entidade = db().scalar("SELECT min(id_entidade) FROM velmo_ven.entidade").toLongLong();
    db().exec("UPDATE velmo_ven.entidade SET nome = 'Márcio Condutor', cpf_cnpj = '52998224725' WHERE id_entidade = :e", {{"e", entidade}});
    db().exec("UPDATE velmo.config_velmo SET codigo_funcao_motorista = 9");
    // Both employees match the search for "Márcio" and differ in their function, 9 and 4. Finding
    // exactly 1 record therefore shows that the configured function limits the search.
    db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao) VALUES "
              "(996201, 'Márcio', :e, 9), (996202, 'Márcio Outro', :e, 4)",
              {{"e", entidade}});
    manifesto(996201, 2, 601, "A");
    db().exec("UPDATE velmo_fis.mdfe SET numero_protocolo = '941260000000601' WHERE id_mdfe = 996201");
    servidor->caminho("POST", "/VoruzizEROVad/mdfe/inccond", [](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, "OK"}; });
    noPainel({996201}, [&](TF_eDoc& t) {
        auto* botao = t.TabSheetMDFe->findChild<Button*>(QStringLiteral("btnInserirCondutor"));
        ASSERT_TRUE(botao);
        EXPECT_FALSE(botao->isVisible());
        // Cancelling comes first and choosing second, on the same manifest. `achados` starts at
        // -1, so a search window that does not open cannot be mistaken for one that found nothing.
        for (const bool escolhe : {false, true}) {
            SCOPED_TRACE(escolhe ? "chosen" : "cancelled");
            int achados = -1;
            script.ExpectModal("F_PesquisaGlobal5", [&](Form& f) {
                auto& d = static_cast<velmo::TF_PesquisaGlobal5&>(f);
                d.Word_Search->TypeText(QStringLiteral("Márcio"));
                d.B_Localiza->Press();
                achados = d.Query->RecordCount();
                (escolhe ? d.B_OK : d.B_Cancela)->Press();
            });
            // The button is hidden in this panel, so its handler is called directly.
            edoc::btnInserirCondutorClick(t);
            EXPECT_EQ(achados, 1);
        }
    });
    // A row stored by the cancelled turn would appear here as a second entry. The name is the
    // entity's, "Márcio Condutor", and not the employee's "Márcio".
    EXPECT_EQ(db().scalar("SELECT string_agg(id_mdfe || ':' || nome, ';') FROM velmo_fis.mdfe_motorista WHERE id_mdfe = 996201").toString(),
              QStringLiteral("996201:Márcio Condutor"));
}

// The tab's tick buttons; after an action the list is read again and only the manifests of the
// action are ticked on it, although its text ticks every manifest.
TEST_F(PainelMDFe, TheManifestsOfAnActionAreTickedAgainOnTheReopenedList) {
    manifesto(996211, 2, 611, "D");
    manifesto(996212, 2, 612, "D");
    manifesto(996213, 2, 613, "D");
    noPainel({996211, 996212, 996213}, [&](TF_eDoc& t) {
        Grid& grade = edoc::gradeMDFe(t);
        t.b_DesmarcarTodos->Press();
        EXPECT_EQ(marcasMDFe(grade).join(u','), QStringLiteral("611=0,612=0,613=0"));
        t.b_InverterSelecao->Press();
        EXPECT_EQ(marcasMDFe(grade).join(u','), QStringLiteral("611=1,612=1,613=1"));
        t.b_DesmarcarTodos->Press();
        // The state is changed behind the panel's back, so "Processamento" can appear in the grid
        // just by reading the list again.
        db().exec("UPDATE velmo_fis.mdfe SET situacao = 'P' WHERE id_mdfe = 996212");
        // These ids stand for the manifests of an action. Id 1 is not among those in key 16, so it
        // must neither add a row nor disturb the ticks: 612 and 613 come back ticked and 611 does
        // not.
        platform::db::Sql feitos("SELECT id_mdfe FROM velmo_fis.mdfe WHERE id_mdfe IN (996212, 996213, 1) ORDER BY id_mdfe", {});
        edoc::remarcarSelecaoMDFe(t, feitos.Open());
        Grid& g = edoc::gradeMDFe(t);
        EXPECT_EQ(marcasMDFe(g).join(u','), QStringLiteral("611=0,612=1,613=1"));
        EXPECT_EQ(g.ViewText(1, QStringLiteral("DESCRICAO_SITUACAO")), QStringLiteral("Processamento"));
        // What an action left open is undone before the list is read.
        db().startTransaction();
        db().exec("UPDATE velmo_fis.mdfe SET situacao = 'G' WHERE id_mdfe = 996213");
        edoc::remarcarSelecaoMDFe(t, feitos.Open());
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(g.ViewText(2, QStringLiteral("DESCRICAO_SITUACAO")), QStringLiteral("Digitação"));
        EXPECT_TRUE(t.RichProgresso->Text().isEmpty()) << t.RichProgresso->Text().toStdString();
    });
}

TEST_F(PainelMDFe, TheCouponsCompanyIsReadOnThePointOfSalesConnection) {
    db().exec("INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa) VALUES (996221, 2)");
    EXPECT_EQ(edoc::retornarEmpresaCupom(996221, QStringLiteral("Data_Base")), 2);
    // A coupon that does not exist gives company 0 and raises nothing.
    EXPECT_EQ(edoc::retornarEmpresaCupom(996222, QStringLiteral("Data_Base")), 0);
}

// The in-process panel's export button on the manifest tab saves the XML stored on each ticked
// manifest, after its check and confirmation.
TEST_F(PainelMDFe, TheInProcessExportSavesTheStoredXmlOfTheTickedManifests) {
    // A known XML is put on the manifest, so the exported file can be compared in full. Its key is
    // read from the table because the file is named after it.
    db().exec("UPDATE velmo_fis.mdfe SET arquivo_mdfe = '<mdfeProc versao=\"3.00\">310</mdfeProc>' WHERE id_mdfe = 1");
    const QString chave = db().scalar("SELECT chave_acesso FROM velmo_fis.mdfe WHERE id_mdfe = 1").toString();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    auto nativo = edoc::CreateEDocInterface(3);
    ASSERT_TRUE(F_eDoc_Nativo.Assigned());
    edoc::TF_eDoc_Nativo& p = *F_eDoc_Nativo;
    // The demo's load 11 and its closed manifest 310.
    edoc::habilitaEdocViagem(p, 11, 0);
    ASSERT_TRUE(p.TabSheetMDFe->TabVisible());
    p.show();
    ASSERT_TRUE(testes::clicaAba(p.TabSheetMDFe));  // the clerk opens the tab
    // Nothing ticked: the check's warning and no file.
    p.b_DesmarcarTodos->Press();
    // Pressing the real button covers the whole path: the check's warning stops the export before
    // the confirmation and the folder choice, for which no answer is queued yet.
    script.Expect("MessageDlg", QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "), int(mrOk));
    p.btnExporta->Press();
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    p.b_SelecionarTodos->Press();
    script.Expect("MessageDlg", QStringLiteral("Deseja realmente Exportar o XML?"), int(mrYes));
    // The folder dialog is answered with the temporary folder, so the export writes where the test
    // can look and the files vanish with `pasta`.
    script.Expect("SelectFolder", QString(), pasta.path());
    p.btnExporta->Press();
    EXPECT_TRUE(script.Done()) << erros.join(u'|').toStdString();
    QFile f(pasta.filePath(chave + QStringLiteral(".xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<mdfeProc versao=\"3.00\">310</mdfeProc>"));
    EXPECT_TRUE(p.RichProgresso->Text().contains(QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path()))
        << p.RichProgresso->Text().toStdString();
    // The button must be usable again once the export has ended.
    EXPECT_TRUE(p.btnExporta->isEnabled());
    // The interface is released here, before TearDown frees the panel it was created with.
    nativo.reset();
}
