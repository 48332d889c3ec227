// The document-server panel opened on the demo's company 2: the load, note and cattle-order
// entries with their tick column and selection, the NF-e service status and mode against the
// fake document server on 127.0.0.1, the FS-DA guard, the EPEC alert and timers, the motives,
// the billing-date control and the certificate's expiry.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

#include "fixtures/Aba.h"
#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/EscolhaModoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/Grade.h"
#include "fixtures/Demo.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc;
using edoc::TF_eDoc;
using fakes::FakeServidorEdoc;

namespace {

// SetUp stores the fake server's port under this company and painel() builds the panel for it, so
// both must use the same number. The parameter updates in the tests are filtered on it too.
constexpr int kEmpresaServidor = 2;
constexpr int kRomaneioServidor = 9681;  // notes 9681 (D), 9682 (D), 9683 (A), 9684 (C)
// Equal to the load's number in value only. Here it is a cattle order id, looked up in the cattle
// purchase tables.
constexpr int kOrdemCompraServidor = 9681;
// The warning that both the note entry and the cattle-order entry show for an id that finds
// nothing.
const QString kNenhumServidor = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// Builds the server's raw status text, in which only the MODOATUAL line varies. The panel shows
// what follows the equals sign and drops a leading bracketed number, so "SCAN=[1] Serviço SVC em
// Operação" is expected in lblScan as "Serviço SVC em Operação". The lines after the section
// header are statistics that the tests don't look for in the labels.
std::string respostaStatus(const std::string& modo) {
    return "AMBIENTE=2 - Homologação\r\nMODOATUAL=" + modo + "\r\nSCAN=[1] Serviço SVC em Operação\r\nNORMAL=[1] Serviço em Operação\r\n"
           "[Estatística]\r\nConsultas=3";
}

}  // namespace

// Fixture for a panel that talks to a fake server owned by the test. SetUp makes the company's
// parameters point at that server, painel() creates the panel through its factory, and
// abreRomaneio() runs a test body while the panel is showing. Errors that reach the application's
// handler are gathered in erros.
class PainelServidor : public billingtest::BibliotecaClonada {
protected:
    // The base runs first because db() is used below, and the server is created before the update
    // because its port is read from the running object.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // The login the fake accepts. The first two values come back in the certificate test as
        // the request's CNPJ and Grupo parameters.
        servidor = std::make_unique<FakeServidorEdoc>(FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        servidor->servicoNFe();
        // The port belongs to this fake server, so it is written for each test and can't be fixed
        // in the demo data.
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaServidor}});
        // The earlier handler is kept so that TearDown can put it back. The one installed next
        // captures this fixture and must not outlive it.
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
    }
    // Undoes SetUp in reverse: the interface reference, any panel still assigned, the registered
    // factory, the error handler, and the base last.
    void TearDown() override {
        referencia.reset();
        // Releasing the reference may already have taken the panel with it, so the global is
        // tested before the form is freed.
        if (F_eDoc.Assigned()) F_eDoc->Free();
        // An empty factory replaces the one registered by the billing-screen test, so that it
        // doesn't carry over into the next test.
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        BibliotecaClonada::TearDown();
    }
    // Creates the panel through the factory and returns the global form. The reference is kept in
    // the fixture because it has to live as long as the panel is used. EXPECT_TRUE is used since a
    // fatal ASSERT can't stand in a function that returns a value.
    TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaServidor);
        EXPECT_TRUE(F_eDoc.Assigned());
        return *F_eDoc;
    }
    // Reads the numbers stored under one key of the list table, in ascending order so that a test
    // can compare the whole vector. Key 14 carries the load handed to the panel and key 1 the
    // ticked notes.
    std::vector<long long> chave(int c) {
        std::vector<long long> out;
        platform::db::Query q(nullptr);
        q.SetSql(QStringLiteral("SELECT numero FROM velmo.clausula_in WHERE chave = :c ORDER BY numero"));
        q.ParamByName("c").setAsInteger(c);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) out.push_back(q.Fields(0).AsInteger());
        return out;
    }
    // The note ids the load grid shows ticked.
    static std::vector<long long> marcadas(Grid& g) {
        // Reads the ticks from the rows as the grid shows them, not from the query. The ids are
        // sorted because the grid follows its own order, by note number in the fifty-note test.
        std::vector<long long> out;
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.ViewText(r, QStringLiteral("SEL")) == QLatin1String("1")) out.push_back(g.ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts the requests whose path matches exactly; the query string is not part of the
    // comparison. Tests take the count before an action and compare it afterwards, so requests
    // sent while the panel was opening don't matter.
    size_t pedidosA(const std::string& caminho) {
        size_t n = 0;
        for (const auto& p : servidor->pedidos()) n += p.caminho == caminho;
        return n;
    }
    // The panel on the load, driven while it shows.
    void abreRomaneio(TF_eDoc& p, const std::function<void(TF_eDoc&)>& drive) {
        // The key is emptied first so that a number left by an earlier step can't add a second
        // load to the list.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {kRomaneioServidor});
        // The modal step is registered before the entry is called, because gerenciarRomaneio()
        // returns only when the form has closed. A failed ASSERT inside drive leaves drive alone,
        // so Close() still runs and the test doesn't hang on the open form.
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            drive(static_cast<TF_eDoc&>(tela));
            tela.Close();
        });
        p.gerenciarRomaneio();
    }
    // Changes only the raw status text on a copy of the server's state and hands the copy back, so
    // the other fields, such as modoAtual, keep their values.
    void defineModo(const std::string& modo) {
        auto e = servidor->estadoNFe();
        e.statusBruto = respostaStatus(modo);
        servidor->defineEstadoNFe(e);
    }

    // Held by pointer so that a test can destroy it halfway and leave the panel with no server to
    // reach.
    std::unique_ptr<FakeServidorEdoc> servidor;
    // Owns the interface returned by the factory. TearDown releases it before it looks at the
    // global form.
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Runs the load entry twice, once ending in a normal close and once in an exception thrown while
// the form is showing. Both endings must leave key 14 empty and the load query closed.
TEST_F(PainelServidor, LoadEntryOpensTheLoadTabWithTheTypingNotesTickedAndEmptiesKey14) {
    auto& p = painel();
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "the panel fails" : "the panel closes");
        bool visto = false;
        // The pass before this one emptied the key, so each pass stores the load again.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, {kRomaneioServidor});
        script.ExpectModal("F_eDoc", [&](Form& tela) {
            auto& t = static_cast<TF_eDoc&>(tela);
            visto = true;
            EXPECT_EQ(t.windowTitle(), "Gerenciador e-Doc");
            // The load's tab is the active one, and the tabs of the other two entries are hidden,
            // not just inactive.
            EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetRomaneio);
            EXPECT_FALSE(t.TabSheetNFe->TabVisible());
            EXPECT_FALSE(t.TabSheetOrdemCompra->TabVisible());
            EXPECT_TRUE(t.Panel1->isVisible());
            EXPECT_TRUE(t.Panel4->isVisible());
            EXPECT_FALSE(t.Pnl_Impressao->isVisible());
            EXPECT_TRUE(t.GroupBoxEdoc->isVisible());
            EXPECT_TRUE(t.btnTermoCompromisso->isVisible());
            EXPECT_EQ(t.height(), 600);
            EXPECT_EQ(t.DBTVRomaneio->ViewRowCount(), 4);
            // Of the four notes only the two in state D start ticked; 9683 (A) and 9684 (C) are
            // listed without a tick.
            EXPECT_EQ(marcadas(*t.DBTVRomaneio), (std::vector<long long>{9681, 9682}));
            EXPECT_EQ(t.ComboBoxMotivoContingencia->Items(),
                      (QStringList{QStringLiteral("Falha de comunicação com a SEFAZ"), QStringLiteral("Serviço da SEFAZ paralisado")}));
            // No motive is chosen in advance: -1 means that the user still has to pick one.
            EXPECT_EQ(t.ComboBoxMotivoContingencia->ItemIndex(), -1);
            // While the panel is open the key still holds the load. It is emptied only on the way
            // out, which is checked after the call.
            EXPECT_EQ(chave(14), std::vector<long long>{kRomaneioServidor});
            // The ticked notes go to key 1; inverting ticks the other two; the list reopened
            // after an action on a selection ticks that selection alone.
            EXPECT_EQ(t.selecionarNFe()->RecordCount(), 2);
            EXPECT_EQ(chave(1), (std::vector<long long>{9681, 9682}));
            t.b_InverterSelecao->Press();
            EXPECT_EQ(marcadas(*t.DBTVRomaneio), (std::vector<long long>{9683, 9684}));
            // This query holds 9683 and 9684, the notes ticked after the inversion. Unticking the
            // grid next doesn't change it, so remarcarSelecao() can restore the ticks from it.
            platform::db::Query* selecionadas = t.selecionarNFe();
            t.b_DesmarcarTodos->Press();
            EXPECT_TRUE(marcadas(*t.DBTVRomaneio).empty());
            t.remarcarSelecao(*selecionadas);
            EXPECT_EQ(marcadas(*t.DBTVRomaneio), (std::vector<long long>{9683, 9684}));
            // Thrown from inside the modal, so it passes through gerenciarRomaneio() and exercises
            // the cleanup on the error path.
            if (falha) throw rtl::Exception(QStringLiteral("Falha do painel"));
            tela.Close();
        });
        if (falha) EXPECT_THROW(p.gerenciarRomaneio(), rtl::Exception);
        else p.gerenciarRomaneio();
        // Without this flag the checks inside the lambda could be skipped unnoticed if the form
        // never opened.
        EXPECT_TRUE(visto);
        EXPECT_TRUE(chave(14).empty());
        EXPECT_FALSE(p.Q_Romaneio->Active());
    }
    // A load without notes opens nothing and still empties the key.
    script.shown.clear();
    // Key 14 was just found empty, so this load is the only number in it.
    velmo::InsereClausulaInNumeros(14, {demo::RomaneioApto});
    p.gerenciarRomaneio();
    EXPECT_TRUE(script.shown.empty());
    EXPECT_TRUE(chave(14).empty());
}

// Creates 51 notes, one more than the limit, so that the question is asked and its two answers
// give different counts.
TEST_F(PainelServidor, TickingAllOfMoreThanFiftyNotesAsksForTheFirstFifty) {
    db().exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) VALUES (96990, :e, velmo.sysdate(), 'A')",
              {{"e", kEmpresaServidor}});
    // Numbers fall as ids rise: id 96901 gets number 59999 and id 96951 gets 59949. Ordering by
    // number is then the reverse of ordering by id, and the test can tell which of the two decides
    // the first fifty.
    db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie) "
              "SELECT 96900 + g, :e, 'A', 1, 60000 - g, 'NF', '1' FROM generate_series(1, 51) g",
              {{"e", kEmpresaServidor}});
    // These rows tie the notes to load 96990, which is how the load entry finds them.
    db().exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal, codigo_cliente, "
              "valor_total, peso_bruto) SELECT 96900 + g, :e, 96990, 96900 + g, 1, 10, 1 FROM generate_series(1, 51) g",
              {{"e", kEmpresaServidor}});
    auto& p = painel();
    velmo::InsereClausulaInNumeros(14, {96990});
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        EXPECT_TRUE(marcadas(*t.DBTVRomaneio).empty());  // every note authorised
        // Yes ticks fifty notes and No ticks all 51. The round with No comes last and so leaves
        // every row ticked for the step that follows.
        for (const auto& [resposta, marcas] : {std::pair{IDYES, size_t(50)}, std::pair{IDNO, size_t(51)}}) {
            script.Expect("MessageBox", QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), resposta);
            t.b_SelecionarTodos->Press();
            EXPECT_EQ(marcadas(*t.DBTVRomaneio).size(), marcas);
        }
        // The first fifty are the grid's, by number: the highest id is the lowest number.
        script.Expect("MessageBox", QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), IDYES);
        // All 51 rows are ticked at this point, so answering Yes must also take the tick off the
        // row beyond the fiftieth.
        t.b_SelecionarTodos->Press();
        // The fifty lowest numbers are 59949 to 59998, which belong to ids 96951 down to 96902. Id
        // 96901, with number 59999, is left out, so the smallest ticked id is 96902.
        EXPECT_EQ(marcadas(*t.DBTVRomaneio).front(), 96902);
        tela.Close();
    });
    p.gerenciarRomaneio();
}

// Reaches the panel the way a user does, from the billing screen's button, so painel() is not
// called here. The screen gets its panel from the registered factory.
TEST_F(PainelServidor, TheBillingScreensEdocActionOpensThePanelOfTheDemoCompanysMessengerOnItsLoad) {
    // The demo: company 2 through the document server, company 3 in the process. The panel's
    // close saves the printer preference, which commits: a clone of its own.
    EXPECT_EQ(edoc::RetornaMensageiroEdoc(demo::EmpresaDistribuidora), "M");
    EXPECT_EQ(edoc::RetornaMensageiroEdoc(demo::EmpresaExpedicaoSimplificada), "N");
    // Registers the factory that the button relies on. It serves both kinds of messenger, and the
    // checks at the end show which one it picked.
    edoc::RegistraEDocNativo();
    velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& f = *billing::F_Faturamento;
    // Fatal, because the search and the ticking below make sense only with the company chosen.
    ASSERT_TRUE(f.EscolheEmpresa(demo::EmpresaDistribuidora));
    const QDate hoje = hojeNoServidor();
    // All three state filters are switched on so that the load is listed whichever of those states
    // it is in.
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.ComboPeriodo->SetItemIndex(billing::TF_Faturamento::PeriodoPersonalizado);
    f.DataInicial->SetDate(hoje.addDays(-1));
    f.DataFinal->SetDate(hoje);
    ASSERT_TRUE(testes::clicaAba(f.tbsFaturamento));
    f.B_Localiza->Press();
    // The expected ticks are read from the database instead of being written as fixed ids: the
    // load's notes in state D or P, in id order to match what marcadas() returns.
    std::vector<long long> emDigitacao;
    platform::db::Query q(nullptr);
    q.SetSql(QStringLiteral("SELECT nf.id_nota_fiscal FROM velmo_mat.nota_saida ns JOIN velmo_nfe.nota_fiscal nf "
                            "ON nf.id_nota_fiscal = ns.id_nota_fiscal WHERE ns.sequencial_romaneio = :r AND nf.situacao IN ('D', 'P') "
                            "ORDER BY 1"));
    q.ParamByName("r").setAsInteger(demo::RomaneioFaturadoDistribuidora);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) emDigitacao.push_back(q.Fields(0).AsInteger());
    // The tick goes in the SELECAO_EDOC column, the selection meant for the document panel.
    ASSERT_TRUE(testes::marcaLinha(*f.cxGrid1DBTableView1, QStringLiteral("SEQUENCIAL_ROMANEIO"), demo::RomaneioFaturadoDistribuidora,
                                   QStringLiteral("SELECAO_EDOC")));
    bool aberto = false;
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        aberto = true;
        EXPECT_EQ(t.windowTitle(), "Gerenciador e-Doc");
        EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetRomaneio);
        EXPECT_GT(t.DBTVRomaneio->ViewRowCount(), 0);
        EXPECT_EQ(marcadas(*t.DBTVRomaneio), emDigitacao);
        tela.Close();
    });
    f.b_eDoc->Press();
    EXPECT_TRUE(aberto);
    EXPECT_EQ(edoc::vMensageiro, "M");  // the factory ran for company 2
    EXPECT_TRUE(chave(14).empty());
    // Released after the call: neither panel stays.
    EXPECT_FALSE(F_eDoc.Assigned());
    EXPECT_FALSE(edoc::F_eDoc_Nativo.Assigned());
}

// Follows one panel object through three calls: an unknown note, a note with NF-e in use, and a
// note after NF-e is switched off for the company.
TEST_F(PainelServidor, NoteEntryWarnsOnAnUnknownIdReturnsTheStateAfterClosingAndShowsThePrintPanelWithoutNfe) {
    auto& p = painel();
    // The dialog is scripted before the call because gerenciarNFe() shows it while running.
    script.Expect("MessageDlg", kNenhumServidor, int(mrOk));
    const edoc::TNFe nada = p.gerenciarNFe(999999);
    // An unknown id gives back a blank record with id 0 and an empty state, so a caller can tell
    // that nothing was opened.
    EXPECT_EQ(nada.id_nota, 0);
    EXPECT_TRUE(nada.situacao.isEmpty());

    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetNFe);
        EXPECT_FALSE(t.Panel4->isVisible());
        EXPECT_FALSE(t.GroupCancelamento->isVisible());
        EXPECT_EQ(t.height(), 605);
        tela.Close();
    });
    const edoc::TNFe nota = p.gerenciarNFe(9683);
    EXPECT_EQ(nota.id_nota, 9683);
    // The state comes back as its description, at most 100 characters long, and not as the code
    // 'A'. The expected text is taken from the database function for that reason.
    EXPECT_EQ(nota.situacao, db().scalar("SELECT left(velmo_nfe.descricao_situacao('A'), 100)").toString());

    // The company stops using NF-e while the panel object already exists. The next entry must show
    // the print panel in place of Panel1, so the setting has to be read again on each call.
    db().exec("UPDATE velmo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = :e", {{"e", kEmpresaServidor}});
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        EXPECT_TRUE(t.Pnl_Impressao->isVisible());
        EXPECT_FALSE(t.Panel1->isVisible());
        EXPECT_FALSE(t.BtnCancelaFormulario->isEnabled());
        EXPECT_TRUE(t.GroupCancelamento->isVisible());
        tela.Close();
    });
    p.gerenciarNFe(9684);
}

// Builds the data around one cattle order so that the list, the guide flag and the
// closed-reckoning flag each have something to find, then removes the conditions and checks the
// opposite results.
TEST_F(PainelServidor, CattleOrderEntryListsItsNotesAndReadsItsGuidesAndReckoning) {
    auto& p = painel();
    // Switches guides on for the company. The guide inserted next would not count without this
    // setting, as the last part of the test shows.
    db().exec("INSERT INTO velmo_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (:e, 1)",
              {{"e", kEmpresaServidor}});
    db().exec("INSERT INTO velmo_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, numero_guia) VALUES (:o, 'GR-1')", {{"o", kOrdemCompraServidor}});
    // The batch is the link between the order and the day's reckoning: it names the order, and the
    // reckoning lists the batch.
    db().exec("INSERT INTO velmo_pec.lote_abate (id_lote_abate, data, id_ordem_compra_gado) VALUES (9681, velmo.sysdate(), :o)",
              {{"o", kOrdemCompraServidor}});
    // State 'F' is the closed reckoning. The test later changes it to 'A' to get the open one.
    db().exec("INSERT INTO velmo_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data_abate, fechamento_data, situacao) "
              "VALUES (1, :e, CAST(velmo.sysdate() AS date), velmo.sysdate(), 'F')",
              {{"e", kEmpresaServidor}});
    // The settlement pays the batch, and the reckoning lists it.
    db().exec("INSERT INTO velmo_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (9681, 9681)");
    db().exec("INSERT INTO velmo_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) VALUES (1, 9681)");
    // Beside the own entry note (9685) and the return note (9686): an entry note cancelled in the
    // settlement and the complementary note of a producer's note, entry notes first.
    db().exec("INSERT INTO velmo_mat.fornecedor (codigo_fornecedor) VALUES (96900)");
    db().exec("UPDATE velmo_pec.acerto_nota_fiscal SET tipo_nota = 'F' WHERE sequencial_nota_entrada = 9685");
    // Supplier 96900 is given to the producer's note here and to complementary note 96902 below,
    // so the two belong to the same supplier.
    db().exec("UPDATE velmo_mat.nota_entrada SET codigo_fornecedor = 96900 WHERE sequencial_nota_entrada = 9685");
    db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, "
              "serie, tipo_documento) VALUES (96901, :e, 'C', 1, 50001, 'NF', '1', 0), (96902, :e, 'D', 1, 50002, 'NF', '1', 0)",
              {{"e", kEmpresaServidor}});
    // The two notes enter the list by different routes. 96901 has no supplier or complement and
    // depends on the cancelled-note row inserted next; 96902 has no settlement row and depends on
    // its supplier and on nota_complemento.
    db().exec("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, "
              "id_nota_fiscal, valor_total, codigo_fornecedor, nota_complemento) VALUES "
              "(96901, :e, 50001, '1', 'F', 'NF', 96901, 10, NULL, NULL), (96902, :e, 50002, '2', 'F', 'NF', 96902, 20, 96900, 40685)",
              {{"e", kEmpresaServidor}});
    db().exec("INSERT INTO velmo_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_entrada) VALUES (9681, 96901)");
    script.ExpectModal("F_eDoc", [&](Form& tela) {
        auto& t = static_cast<TF_eDoc&>(tela);
        EXPECT_EQ(t.pcDocumentos->ActivePage(), t.TabSheetOrdemCompra);
        std::vector<std::pair<QString, long long>> linhas;
        for (int r = 0; r < t.DBTVOrdemCompra->ViewRowCount(); ++r)
            linhas.emplace_back(t.DBTVOrdemCompra->ViewText(r, QStringLiteral("TIPO")),
                                t.DBTVOrdemCompra->ViewValue(r, QStringLiteral("ID_NOTA_FISCAL")).toLongLong());
        // Type comes before id in the order: 9686 is smaller than 96901 but stands last because it
        // is the only "S" row.
        EXPECT_EQ(linhas, (std::vector<std::pair<QString, long long>>{{"E", 9685}, {"E", 96901}, {"E", 96902}, {"S", 9686}}));
        EXPECT_TRUE(t.V_ExistGuiaRecolhimento);
        EXPECT_TRUE(t.V_ValidaSigSifApuracaoFechamentoAbate);
        EXPECT_FALSE(t.btnComprovante->isVisible());
        tela.Close();
    });
    p.gerenciarOrdemCompra(kOrdemCompraServidor);
    // The two flags describe the order that was open. Both go back to false when the panel closes,
    // so nothing carries over to the next document.
    EXPECT_FALSE(p.V_ExistGuiaRecolhimento);
    EXPECT_FALSE(p.V_ValidaSigSifApuracaoFechamentoAbate);

    // The guides count only when the company asks for them; an open reckoning is not closed.
    db().exec("UPDATE velmo_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = 0");
    db().exec("UPDATE velmo_pcp.sigsif_apuracao_abate SET situacao = 'A'");
    // The guide row still exists; only the company's setting changed, and that is enough to make
    // the answer false.
    EXPECT_FALSE(TF_eDoc::possuiGuiaRecolhimento(kOrdemCompraServidor, kEmpresaServidor));
    EXPECT_FALSE(TF_eDoc::apuracaoSigSifFechada(kOrdemCompraServidor));

    script.Expect("MessageDlg", kNenhumServidor, int(mrOk));
    p.gerenciarOrdemCompra(999999);
}

TEST_F(PainelServidor, StatusAnswersSetTheModeListAndTheLabels) {
    auto& p = painel();
    // The cases run in order and lean on each other. SVCAN selects item 2; "NORMAL" in capitals is
    // not recognised and leaves item 2 selected; "Normal" then selects item 0. The comparison
    // therefore depends on upper and lower case.
    const struct {
        const char* modo;
        int posicao;  // -1: where it was
    } casos[] = {{"SVCAN", 2}, {"NORMAL", -1}, {"Normal", 0}, {"EPEC", 3}};
    abreRomaneio(p, [&](TF_eDoc& t) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.modo);
            defineModo(c.modo);
            // Read before the press, as the value to expect when the answer's mode is not
            // recognised.
            const int antes = t.comboModo->ItemIndex();
            // The button is given back by its timer between two queries.
            t.TimerAtualizaStatusTimer(nullptr);
            // The query disables the button, so a second press would do nothing until the timer's
            // handler has run. The test calls that handler itself instead of waiting.
            t.btnAtualizaStatus->Press();
            EXPECT_EQ(t.comboModo->ItemIndex(), c.posicao < 0 ? antes : c.posicao);
            // The motive box shows for any mode other than item 0, including when an unrecognised
            // answer keeps SVC-AN selected.
            EXPECT_EQ(t.GroupBoxMotivoContingencia->isVisible(), t.comboModo->ItemIndex() != 0);
            EXPECT_EQ(t.lblAmbiente->text(), "2 - Homologação");
            EXPECT_EQ(t.lblScan->text(), "Serviço SVC em Operação");
            EXPECT_EQ(t.lblSefaz->text(), "Serviço em Operação");
            EXPECT_EQ(t.comboModo->Items(),
                      (QStringList{QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-AN"), QStringLiteral("EPEC")}));
            const bool epec = std::string(c.modo) == "EPEC";
            // After an answer of EPEC the timer stays off, so the button isn't given back; in the
            // other modes the timer runs and will enable it again.
            EXPECT_EQ(t.TimerAtualizaStatus->Enabled(), !epec);
            EXPECT_EQ(t.btnAtualizaStatus->isEnabled(), false);
        }
        // "FS" is FS-DA (read here: on FS-DA or EPEC no query leaves).
        EXPECT_EQ(t.validarStatus(QString::fromStdString(respostaStatus("FS"))), "FS");
        EXPECT_EQ(t.comboModo->ItemIndex(), 1);
        // On EPEC or FS-DA the button sends nothing, nor with country 5860.
        const size_t n = pedidosA("/VoruzizEROVad/nfe/status");
        t.TimerAtualizaStatusTimer(nullptr);
        t.btnAtualizaStatus->Press();
        modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("EPEC"));
        t.btnAtualizaStatus->Press();
        // Normal is chosen before the country changes, so that the country alone can be what holds
        // the last request back.
        modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("Normal"));
        db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
        t.btnAtualizaStatus->Press();
        // One comparison covers the three presses above: on FS-DA, on EPEC, and on Normal with the
        // other country.
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/status"), n);
        EXPECT_EQ(t.comboModo->ItemIndex(), 0);
    });
}

TEST_F(PainelServidor, ModeChangeSendsTheWireSpellingAndAFailureQueriesTheStatusAgain) {
    auto& p = painel();
    abreRomaneio(p, [&](TF_eDoc& t) {
        // The question and the result message are scripted in the order in which the change shows
        // them.
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), int(mrYes));
        script.Expect("MessageDlg",
                      QStringLiteral("Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência."),
                      int(mrOk));
        EXPECT_TRUE(t.comboModo->Choose(2));
        // The list shows "SVC-AN", while the server receives "SVCAN" without the hyphen.
        EXPECT_EQ(servidor->estadoNFe().modoAtual, "SVCAN");
        EXPECT_TRUE(t.GroupBoxMotivoContingencia->isVisible());
        EXPECT_EQ(t.RichProgresso->Lines().last(), "Modo alterado para SVCAN");
        // The EPEC control of the demo (every 5 minutes) is started again.
        EXPECT_TRUE(t.TimerStandBy->Enabled());
        // Five minutes in milliseconds: 5 x 60 x 1000 = 300000.
        EXPECT_EQ(t.TimerStandBy->Interval(), 300000);

        // The server now refuses any mode change but reports Normal as its current mode, so the
        // status query that follows the failure has a definite mode to return.
        auto e = servidor->estadoNFe();
        e.excecaoModo = true;
        e.modoAtual = "Normal";
        servidor->defineEstadoNFe(e);
        const size_t n = pedidosA("/VoruzizEROVad/nfe/status");
        script.Expect("MessageDlg", QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), int(mrYes));
        script.Expect("MessageDlg",
                      QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r"
                                     "EspdManModoException Modo não suportado"),
                      int(mrOk));
        EXPECT_TRUE(t.comboModo->Choose(0));
        // Exactly one more status request: the failed change triggers the query by itself, with no
        // press of the button.
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/status"), n + 1);
        EXPECT_EQ(t.comboModo->ItemIndex(), 0);
    });
}

// Covers the forbidden mode in three places: its text in the list, the way it is drawn, and what
// happens when it is chosen anyway.
TEST_F(PainelServidor, ForbiddenFsdaIsGreyWarnsAndSendsNothing) {
    db().exec("UPDATE velmo_ven.parametros SET permite_contigencia_fsda = 0 WHERE codigo_empresa = :e", {{"e", kEmpresaServidor}});
    auto& p = painel();
    abreRomaneio(p, [&](TF_eDoc& t) {
        t.btnAtualizaStatus->Press();
        EXPECT_EQ(t.comboModo->itemText(1), "FS-DA (Desabilitado)");
        EXPECT_EQ(t.comboModo->itemDelegate()->objectName(), "ItemModoServidor");
        // The disabled item is written in grey; chosen, it stands on white, not on the highlight.
        for (bool escolhido : {false, true}) {
            // The item is drawn into an image in memory, so its pixels can be read without opening
            // the list on screen.
            QImage imagem(160, 20, QImage::Format_RGB32);
            QPainter pintor(&imagem);
            t.comboModoDrawItem(pintor, 1, imagem.rect(), escolhido);
            // The painter must finish with the image before its pixels are read.
            pintor.end();
            // Pixel (159, 19) is the bottom right corner of the 160 by 20 image, clear of the
            // text, so it shows the background colour.
            EXPECT_EQ(QColor(imagem.pixel(159, 19)), escolhido ? QColor(Qt::white) : t.comboModo->palette().color(QPalette::Base));
            bool cinza = false;
            // Smoothed letter edges blend into the background, so one pixel of the exact grey is
            // enough to prove the text colour.
            for (int x = 0; x < 160 && !cinza; ++x)
                for (int y = 0; y < 20 && !cinza; ++y) cinza = QColor(imagem.pixel(x, y)) == QColor(128, 128, 128);
            EXPECT_TRUE(cinza);
        }
        const size_t n = pedidosA("/VoruzizEROVad/nfe/modo");
        script.Expect("MessageDlg", QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), int(mrOk));
        t.comboModo->Choose(1);
        // The selection returns to Normal, and the emission form read below is still code 1, so
        // the refused choice leaves no trace.
        EXPECT_EQ(t.comboModo->ItemIndex(), 0);
        EXPECT_EQ(pedidosA("/VoruzizEROVad/nfe/modo"), n);
        EXPECT_EQ(t.retornarFormaEmissao().codigo, 1);
    });
}

TEST_F(PainelServidor, EpecAlertCountsPendingNotesAndAMissingIntervalWarns) {
    // The demo's waiting EPEC notes are not this test's.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE forma_emissao = 4");
    // The key is 44 characters: 25 fixed ones, the id padded to nine digits, the digit 4 that
    // repeats forma_emissao, and nine fixed ones. For note 9681 the padded part is 000009681,
    // which keeps the three keys distinct.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 4, "
              "chave_acesso = '3526122345678900019555001' || lpad(CAST(id_nota_fiscal AS text), 9, '0') || '4' || '000000001' "
              "WHERE id_nota_fiscal IN (9681, 9682, 9685)");
    auto& p = painel();
    abreRomaneio(p, [&](TF_eDoc& t) {
        EXPECT_TRUE(t.pnlAlerta->isVisible());
        // Three notes are counted although only 9681 and 9682 are on the load that is open. The
        // alert covers more than the documents on the screen.
        EXPECT_EQ(t.lblTextoDocumentosPendentes->text(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
        EXPECT_TRUE(t.TimerStandBy->Enabled());
        // The motives arrive as one text separated by semicolons. Blank pieces are dropped, so "A;
        // ;B;" gives two items, and loading a new list clears the choice.
        t.carregarMotivosContingencia(QStringLiteral("A; ;B;"));
        EXPECT_EQ(t.ComboBoxMotivoContingencia->Items(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        EXPECT_EQ(t.ComboBoxMotivoContingencia->ItemIndex(), -1);
        EXPECT_EQ(t.retornarMotivoContingencia(), QString());
    });
    // An interval of 0 counts as not configured. On the next opening the panel warns, leaves the
    // timer stopped and hides the alert, although the three notes are still waiting.
    db().exec("UPDATE velmo_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = :e", {{"e", kEmpresaServidor}});
    script.Expect("MessageDlg",
                  QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                  int(mrOk));
    abreRomaneio(p, [&](TF_eDoc& t) {
        EXPECT_FALSE(t.TimerStandBy->Enabled());
        EXPECT_FALSE(t.pnlAlerta->isVisible());
    });
}

TEST_F(PainelServidor, EmissionFormIsStoredWithTheChosenMotiveAndCommits) {
    auto& p = painel();
    abreRomaneio(p, [&](TF_eDoc& t) {
        t.ComboBoxMotivoContingencia->Choose(1);
        edoc::TNFe nota;
        nota.id_nota = 9681;
        // The mode is set before the form is applied, because aplicarFormaEmissaoNota() takes the
        // emission form from the mode selected in the panel.
        modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("SVC-AN"));
        t.aplicarFormaEmissaoNota(nota);
        EXPECT_EQ(nota.descricaoFormaEmissao, "SVC-AN");
        // The stored code is not the position in the list: SVC-AN is item 2 but is stored as 6.
        EXPECT_EQ(db().scalar("SELECT forma_emissao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9681").toInt(), 6);
        // No transaction is left open, so the new form is already committed when the method
        // returns.
        EXPECT_FALSE(db().inTransaction());
    });
}

TEST_F(PainelServidor, BillingDateControlRefusesEachCaseWithItsText) {
    auto& p = painel();
    // One date per state: the 10th is open, the 11th is closed and the 12th is in state 'P'. The
    // 9th has no row at all and gets the same refusal as the 12th.
    db().exec("INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, situacao) "
              "VALUES (96801, :e, '2025-05-10', 'A'), (96802, :e, '2025-05-11', 'F'), (96803, :e, '2025-05-12', 'P')",
              {{"e", kEmpresaServidor}});
    const QString naoAberta = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    // Each case pairs the billing date with the note's exit date. The billing date's own state is
    // judged first: with the 11th and the 10th the answer is "Fechada", not the mismatch. On the
    // open 10th, an exit on the 9th is a mismatch, an exit on the 11th is later than allowed, and
    // the 10th passes.
    const struct {
        const char *data, *saida;
        QString texto;  // empty: accepted
    } casos[] = {
        {"09/05/2025", "09/05/2025", naoAberta},
        {"12/05/2025", "12/05/2025", naoAberta},
        {"11/05/2025", "11/05/2025", QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
        {"11/05/2025", "10/05/2025", QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
        {"10/05/2025", "09/05/2025",
         QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
                        "(Data Saída Nota: 09/05/2025 Data de Faturamento: 10/05/2025)")},
        {"10/05/2025", "11/05/2025", QStringLiteral("A Data Movimento 11/05/2025 maior que a Data do Faturamento 10/05/2025")},
        {"10/05/2025", "10/05/2025", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.data) + " " + c.saida);
        if (c.texto.isEmpty()) {
            // An accepted pair must return normally; an exception here would fail the test.
            p.validarDataFaturamento(QString::fromLatin1(c.data), QString::fromLatin1(c.saida), kEmpresaServidor);
            continue;
        }
        script.Expect("MessageDlg", c.texto, int(mrOk));
        // EAbort ends the action without a second message, since the user has already seen the
        // reason in the dialog.
        EXPECT_THROW(p.validarDataFaturamento(QString::fromLatin1(c.data), QString::fromLatin1(c.saida), kEmpresaServidor), rtl::EAbort);
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().text, c.texto);
    }
}

TEST_F(PainelServidor, BillingDateIsCheckedOnNormalNotesOfTheLoadOnlyWhenControlled) {
    db().exec("INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, situacao) "
              "VALUES (96801, :e, '2025-05-10', 'A')",
              {{"e", kEmpresaServidor}});
    auto& p = painel();
    abreRomaneio(p, [&](TF_eDoc& t) {
        ASSERT_FALSE(t.Q_Romaneio->IsEmpty());
        // Formatted as day, month, year, the same form the panel takes as its billing date and
        // to_date() reads further down.
        const QString saida = t.Q_Romaneio->FieldByName(QStringLiteral("DATA_SAIDA_ENTRADA")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        // Dialogs shown so far. The checks below compare against this count, so a refusal adds one
        // and an accepted call adds none.
        const size_t dialogos = script.shown.size();
        // Not controlled: nothing is checked, whatever the date.
        t.parametroControleDataFaturamento(0, QStringLiteral("01/01/2000"), kEmpresaServidor);
        t.aplicarDataFaturamentoControlada();
        EXPECT_EQ(script.shown.size(), dialogos);
        // Controlled on a date that was never opened: the first normal note is refused.
        t.parametroControleDataFaturamento(1, QStringLiteral("01/01/2000"), kEmpresaServidor);
        script.Expect("MessageDlg", QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "), int(mrOk));
        EXPECT_THROW(t.aplicarDataFaturamentoControlada(), rtl::EAbort);
        // One dialog only: the first refused note stops the check, and the remaining notes are not
        // reported one by one.
        EXPECT_EQ(script.shown.size(), dialogos + 1);
        // The date the notes left on is open: accepted.
        db().exec("UPDATE velmo_fis.controle_data_faturamento SET data_faturamento = to_date(:d, 'dd/mm/yyyy') WHERE id_controle_data_faturamento = 96801",
                  {{"d", saida}});
        // The control row now carries the exit date itself, so the date is open and equal to the
        // note's, and both conditions hold.
        t.parametroControleDataFaturamento(1, saida, kEmpresaServidor);
        t.aplicarDataFaturamentoControlada();
        EXPECT_EQ(script.shown.size(), dialogos + 1);
        // Notes in contingency are not checked.
        t.parametroControleDataFaturamento(1, QStringLiteral("01/01/2000"), kEmpresaServidor);
        // Gives every note of the load a contingency form. The date set just above was refused
        // earlier for normal notes, so acceptance now can only come from the emission form.
        for (t.Q_Romaneio->First(); !t.Q_Romaneio->Eof(); t.Q_Romaneio->Next()) {
            t.Q_Romaneio->Edit();
            t.Q_Romaneio->FieldByName(QStringLiteral("FORMA_EMISSAO")).SetValue(5);
            t.Q_Romaneio->Post();
        }
        t.aplicarDataFaturamentoControlada();
        EXPECT_EQ(script.shown.size(), dialogos + 1);
    });
}

TEST_F(PainelServidor, CertificateExpiryIsAskedOfTheServerAndWarnsInTime) {
    // The notice period is 15 days and the limit is strict: with 15 days left nothing is said,
    // with 14 the warning starts.
    db().exec("UPDATE velmo_nfe.parametros SET qtd_dias_notificacao = 15 WHERE codigo_empresa = :e", {{"e", kEmpresaServidor}});
    // The name has accents, spaces and an ampersand. Unless it is encoded in the request, the
    // ampersand would end the parameter early and the server would receive only part of the name.
    db().exec("UPDATE velmo_fin.cidade SET descricao = 'São José & Cia' "
              "WHERE id_cidade = (SELECT codigo_cidade FROM velmo_fis.empresa WHERE codigo_empresa = :e)",
              {{"e", kEmpresaServidor}});
    std::string corpo;
    // The handler reads corpo by reference, so assigning to it changes the server's next answer
    // without registering the path again.
    servidor->caminho("GET", "/VoruzizEROVad/nfse/modo", [&](const FakeServidorEdoc::Pedido&) { return FakeServidorEdoc::Resposta{200, corpo}; });
    auto& p = painel();
    // This test calls the panel's methods without opening it through one of the entries, so the
    // company and its parameters are loaded by hand, the company first.
    p.vCodigoEmpresa = kEmpresaServidor;
    p.carregarParametrosEdoc(QVariant());
    const QColor vermelho(Qt::red);
    const struct {
        int dias;
        const char* texto;
    } casos[] = {{15, ""}, {14, "Faltam 14 Dia(s) para vencer o Certificado Digital!"}, {0, "O Certificado Digital Vence Hoje!"},
                 {-1, "O Certificado Digital expirou!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dias);
        // The date is counted from the database's clock and ends at 23:59:59, so the hour at which
        // the test runs doesn't take a day off the count.
        corpo = db().scalar("SELECT to_char(velmo.sysdate() + make_interval(days => :d), 'dd/mm/yyyy') || ' 23:59:59'", {{"d", c.dias}})
                    .toString()
                    .toStdString();
        p.VerificaVencimentoCertificado(QStringLiteral("nfse"));
        EXPECT_EQ(p.lblInfoCertificado->text(), QString::fromUtf8(c.texto));
        EXPECT_EQ(p.lblInfoDataCertificado->text(), QString::fromStdString(corpo));
        // Red goes with a warning: the date is red exactly when the case expects a text, and the
        // case with 15 days left has none.
        EXPECT_EQ(FontColorOf(p.lblInfoDataCertificado) == vermelho, *c.texto != 0);
    }
    const auto pedido = servidor->pedidos().back();
    EXPECT_EQ(pedido.parametro("nomecidade"), "São José & Cia");
    EXPECT_EQ(pedido.parametro("Grupo"), "DEMO");
    EXPECT_EQ(pedido.parametro("CNPJ"), "23456789000195");
    // This parameter has a name but no value in the request, so its presence is checked and not
    // its content.
    EXPECT_TRUE(pedido.parametros.count("GETVENCIMENTOCERTIFICADO"));
    // No date known to the server: the last certificate's date goes too.
    corpo.clear();
    p.VerificaVencimentoCertificado(QStringLiteral("nfse"));
    EXPECT_EQ(p.lblInfoCertificado->text(), "Data de Validade do Certificado não encontrada!");
    EXPECT_EQ(p.lblInfoDataCertificado->text(), QString());
    // The server's error: the error box, the date label as it was.
    const QString antes = p.lblInfoDataCertificado->text();
    // An error arrives as an ordinary body: the word EXCEPTION, the error's class and its message,
    // separated by bars.
    corpo = "EXCEPTION|EspdCertificadoException|Certificado não cadastrado";
    script.Expect("MessageDlg", QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!"),
                  int(mrOk));
    p.VerificaVencimentoCertificado(QStringLiteral("nfse"));
    ASSERT_FALSE(script.shown.empty());
    EXPECT_TRUE(script.shown.back().text.contains(QStringLiteral("Certificado não cadastrado")));
    EXPECT_EQ(p.lblInfoDataCertificado->text(), antes);
    // The NF-e kind carries no city.
    p.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // address begins with this path and these parameters.
    EXPECT_EQ(servidor->pedidos().back().alvo.rfind("/VoruzizEROVad/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=DEMO&CNPJ=23456789000195", 0), 0u);
    // The server out of reach: the error, without the password, and the panel goes on.
    servidor.reset();
    // With the server destroyed the connection itself fails, and the user gets the same kind of
    // error box. This step stands last because the recorded requests went with the server.
    script.Expect("MessageDlg", QStringLiteral("Não foi possível localizar o certificado digital."), int(mrOk));
    p.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    ASSERT_FALSE(script.shown.empty());
    EXPECT_FALSE(script.shown.back().text.contains(QStringLiteral("demo-edoc")));
}

TEST_F(PainelServidor, UnknownLoginGetsTheServersErrorAnswer) {
    // Only the company's stored password changes. The fake keeps its own login, so the two no
    // longer agree.
    db().exec("UPDATE velmo_nfe.parametros SET edoc_senha = 'outra' WHERE codigo_empresa = :e", {{"e", kEmpresaServidor}});
    edoc::TClienteServidorEdoc cliente;
    // An empty text means that the parameters were loaded; anything else would be the reason for
    // the failure.
    ASSERT_EQ(cliente.carregar(kEmpresaServidor, QVariant()), QString());
    try {
        // get() returns the refusal as a normal body, and validaException() is what turns it into
        // an exception.
        cliente.validaException(cliente.get(QStringLiteral("/VoruzizEROVad/nfe/status")));
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The message is the error's class and its text joined by a space, the form that the
        // mode-change failure also shows.
        EXPECT_EQ(QString::fromUtf8(e.what()), "EspdManLoginException Login inválido");
    }
    // The request did reach the server and was recorded, so the error is a refused login and not a
    // failed connection.
    EXPECT_FALSE(servidor->pedidos().back().loginAceito);
}

TEST_F(PainelServidor, NoteQueriedByKeyAndTheNotesKindAndModel) {
    // The demo's authorised note of series 2: its key says so.
    const std::string chave = db().scalar("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9683").toString().toStdString();
    // Counting from 0, the key holds the series in positions 22 to 24 and the number in the next
    // nine: 002 and 000040683.
    ASSERT_EQ(chave.substr(22, 12), "002000040683");
    // The 44th character is the check digit, worked out from the 43 before it.
    ASSERT_EQ(chave.substr(43), db().scalar("SELECT velmo_mat.digito_chave_nfe(left(chave_acesso, 43)) FROM velmo_nfe.nota_fiscal "
                                            "WHERE id_nota_fiscal = 9683").toString().toStdString());
    servidor->caminho("GET", "/VoruzizEROVad/nfe/consulta", [&chave](const FakeServidorEdoc::Pedido&) {
        // The fields are separated by bars and read by position: protocol, key, status code,
        // reason, situation and so on. AUTORIZADA comes back from the panel as the code "A".
        return FakeServidorEdoc::Resposta{200, "135000000009683|" + chave + "|100|Autorizado o uso da NF-e|AUTORIZADA|1|a@b.com||"
                                               "18/12/2026 11:00:00|40683|1|"};
    });
    auto& p = painel();
    p.vCodigoEmpresa = kEmpresaServidor;
    p.carregarParametrosEdoc(QVariant());
    const TRetornoManager r = p.consultarNFePorChave(QString::fromStdString(chave), 9683);
    EXPECT_EQ(r.id_documento, 9683);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.protocolo, "135000000009683");
    EXPECT_EQ(r.numero_documento, "40683");
    const auto pedido = servidor->pedidos().back();
    // The order of the names asked for in Campos is the order in which the answer is read, so the
    // two have to stay in step.
    EXPECT_NE(pedido.alvo.find("limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao"), std::string::npos) << pedido.alvo;
    EXPECT_NE(pedido.alvo.find("&Filtro=chave=" + chave), std::string::npos) << pedido.alvo;
    // Type 0 is an entry note and type 1 an exit note.
    EXPECT_EQ(TF_eDoc::retornarTipoDocumentoNota(9685), 0);
    EXPECT_EQ(TF_eDoc::retornarTipoDocumentoNota(9683), 1);
    EXPECT_EQ(TF_eDoc::retornarModeloNota(9683), "55");
}

// The EPEC list opens only in normal emission; any other mode is refused with the warning.
TEST_F(PainelServidor, TheEpecButtonOpensTheListInNormalEmissionAndRefusesEveryOtherMode) {
    auto& p = painel();
    abreRomaneio(p, [&](TF_eDoc& t) {
        for (const char* modo : {"FS-DA", "EPEC"}) {
            SCOPED_TRACE(modo);
            // Both modes are accepted by the panel first, so the refusal below comes from the
            // button and not from the mode change.
            modoteste::aceitaModo(script, *t.comboModo, QString::fromLatin1(modo));
            ASSERT_EQ(t.comboModo->Text(), QString::fromLatin1(modo));
            script.Expect("MessageDlg",
                          QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
                          int(mrOk));
            // The refusal ends the action quietly after its warning, no list opened.
            EXPECT_THROW(t.btnContingenciaClick(t.btnContingencia), rtl::EAbort);
            // The expected warning must have been used up in this round, or it could be taken for
            // the one of the next mode.
            EXPECT_TRUE(script.Done());
        }
        modoteste::aceitaModo(script, *t.comboModo, QStringLiteral("Normal"));
        ASSERT_EQ(t.comboModo->Text(), QStringLiteral("Normal"));
        QString titulo;
        edoc::RegistraContingenciaEPEC();
        // Removes the form's registration when the lambda ends, also after a failed check, so
        // other tests don't find it.
        const rtl::ScopeExit semLista([] { ScreenRegistry::Unregister(QStringLiteral("TF_eDocContingenciaEPEC")); });
        script.ExpectModal("F_eDocContingenciaEPEC", [&](Form& f) {
            // The title is copied while the form exists, because the form is released when the
            // click handler returns.
            titulo = f.windowTitle();
            f.Close();
        });
        t.btnContingenciaClick(t.btnContingencia);
        EXPECT_EQ(titulo, QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
        // Released once closed.
        EXPECT_EQ(t.findChild<Form*>(QStringLiteral("F_eDocContingenciaEPEC")), nullptr);
    });
}
