// The in-process e-document panel on the demo data: the factory, the entries for loads, a note and
// a cattle-purchase order, the selection with the 50-note question, the memo and answer lines,
// the kit's EXCEPTION answers, the button guards and the printer and user preferences.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "fixtures/Aba.h"
#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "fixtures/Grade.h"
#include "fixtures/CaTeste.h"
#include "fixtures/Demo.h"
#include "fixtures/FakeAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/os/IniText.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

constexpr int kEmpresa = demo::EmpresaExpedicaoSimplificada;
constexpr int kRomaneio = 9451;  // billed: notes 9451 (D), 9452 (A), 9453 (C)
// The load, the purchase order and one of the notes all carry the number 9451 in the demo data,
// but they are keys of different tables. Swapping one constant for another compiles and runs, and
// tests another record.
constexpr int kOrdemCompra = 9451;
const QString kNaoDisponivel = QStringLiteral("Tela não disponível nesta versão.");
const QString kNenhum = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// Reads back the ids stored under one key of velmo.clausula_in, the table through which screens
// hand each other lists. In these tests key 14 carries loads, key 1 the ticked notes and key 5 the
// notes of the conference report. The ids come sorted, so a comparison with a vector needs
// ascending values and says nothing about the order of insertion.
std::vector<long long> chave(platform::db::Database& db, int c) {
    std::vector<long long> out;
    platform::db::Query q(nullptr);
    q.SetSql(QStringLiteral("SELECT numero FROM velmo.clausula_in WHERE chave = :c ORDER BY numero"));
    q.ParamByName("c").setAsInteger(c);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) out.push_back(q.Fields(0).AsInteger());
    return out;
}

// A file that can't be opened gives "<sem arquivo>", while a missing entry falls to the empty
// default, so a failed expectation tells the two cases apart.
QString leIni(const QString& arquivo, const char* secao, const char* chave) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo>");
    return platform::os::IniText::parse(QString::fromUtf8(f.readAll())).readString(QString::fromLatin1(secao), QString::fromLatin1(chave), {});
}

}  // namespace

// Fixture that runs the native panel inside the billing test library, against a fake authority and
// a test certificate. What it changes for the whole process (environment, hooks, exception
// handler) is put back in TearDown, otherwise the next test would inherit it.
class PainelNativo : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // The panel asks the authority's status at each entry: the fake answers.
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        // The hooks are copied before the test touches them. Tests replace single hooks or
        // register the real send, and TearDown assigns this copy back.
        ganchos = edoc::Ganchos();
        edoc::RegistraEDocNativo();
        // Errors that leave a button's handler end in the application's handler. Here it stores
        // their texts in erros, so a test can compare the exact list, an empty one included.
        antesErro = Application::Instance().OnException;
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        // The company's certificate: the panel shows its expiry instead of the missing-date warning.
        const auto& c = fakes::certificadoEmpresaTeste();
        // Only the row of kEmpresa gets the certificate. A test that opens the panel for another
        // company must copy these two columns to it first, as the billing screen test does for
        // company 1.
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresa}});
    }
    // The reference goes first because releasing it frees the panel; the check after it only
    // catches a panel that is still alive by another route. The exception handler captures this
    // fixture, so it has to be replaced before the fixture is destroyed.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        edoc::Ganchos() = ganchos;
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        BibliotecaFaturamento::TearDown();
    }
    // Creates the panel and keeps its owner in referencia, so the returned reference is good only
    // until that member is reset or assigned again. To get a second panel, reset referencia first:
    // the assignment builds the new object before it destroys the old one. The checks are EXPECT
    // because ASSERT can't be used in a function that returns a value.
    TF_eDoc_Nativo& painel(int empresa = kEmpresa) {
        referencia = edoc::CreateEDocInterface(empresa);
        EXPECT_TRUE(referencia);
        EXPECT_TRUE(F_eDoc_Nativo.Assigned());
        return *F_eDoc_Nativo;
    }
    // Replaces whatever key 14 held with these loads. gerenciarRomaneio leaves the key empty when
    // it ends, so this has to be called again before each entry.
    void naChave14(std::initializer_list<long long> romaneios) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>(romaneios));
    }
    // A load of n notes of company 3 in typing (ids 96001...), numbered backwards so that the
    // grid's order (by number) differs from the ids' order.
    void romaneioDeNotas(int romaneio, int n) {
        // The three inserts go from the load to the fiscal notes and then to the outgoing notes,
        // which refer to both.
        db().exec("INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao) "
                  "VALUES (:r, :e, velmo.sysdate(), 'A')", {{"r", romaneio}, {"e", kEmpresa}});
        // With n = 51, id 96001 gets number 49999 and id 96051 gets 49949, so a list in ascending
        // number order starts at the highest id.
        db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, numero_documento, especie, serie) "
                  "SELECT 96000 + g, :e, 'D', 1, 50000 - g, 'NF', '1' FROM generate_series(1, :n) g", {{"e", kEmpresa}, {"n", n}});
        // Each outgoing note takes the same value as its fiscal note for its own key, which makes
        // the join one to one.
        db().exec("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, id_nota_fiscal, "
                  "codigo_cliente, valor_total, peso_bruto) SELECT 96000 + g, :e, :r, 96000 + g, 1, 10, 1 FROM generate_series(1, :n) g",
                  {{"e", kEmpresa}, {"r", romaneio}, {"n", n}});
    }
    // Last line of the progress memo. The empty case is tested first because last() must not be
    // called on an empty list.
    QString ultimoLog(TF_eDoc_Nativo& p) { return p.RichProgresso->Lines().isEmpty() ? QString() : p.RichProgresso->Lines().last(); }

    fakes::FakeAutoridade autoridade;
    // Owner of the panel under test: resetting it also clears F_eDoc_Nativo, and any
    // TF_eDoc_Nativo reference taken from painel() dangles from then on.
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    edoc::GanchosPainelNativo ganchos;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(PainelNativo, FactoryMakesThePanelWithItsComponents) {
    auto& p = painel();
    EXPECT_EQ(p.objectName(), "F_eDoc_Nativo");
    EXPECT_EQ(p.windowTitle(), "Gerenciador e-Doc");
    EXPECT_EQ(p.delimitador, "|");
    // ASSERT and not EXPECT, since the lines below dereference these components.
    ASSERT_TRUE(p.spdNFe && p.spdCTe && p.spdMDFe && p.spdNFCe);
    EXPECT_EQ(p.spdNFe->CNPJ, "45678912000155");
    EXPECT_EQ(p.spdCTe->UF, "PR");
    EXPECT_EQ(p.spdNFCe->CNPJ, "45678912000155");
    EXPECT_TRUE(p.spdNFe->VencimentoCertificado().isValid());
    // The reference frees the panel when released.
    referencia.reset();
    EXPECT_FALSE(F_eDoc_Nativo.Assigned());

    db().exec("UPDATE velmo_nfe.parametros SET mensageiro = 'M', edoc_host = 'edoc.local', edoc_porta = 8080 WHERE codigo_empresa = :e",
              {{"e", kEmpresa}});
    EXPECT_TRUE(edoc::CreateEDocInterface(kEmpresa));
    EXPECT_FALSE(F_eDoc_Nativo.Assigned());
    db().exec("UPDATE velmo_nfe.parametros SET mensageiro = 'N', edoc_delimitador = '#' WHERE codigo_empresa = :e", {{"e", kEmpresa}});
    EXPECT_EQ(painel().ServerURL, "http://edoc.local:8080");
    EXPECT_EQ(F_eDoc_Nativo->delimitador, "#");
    EXPECT_EQ(F_eDoc_Nativo->spdNFe->Delimitador, "#");
}

TEST_F(PainelNativo, CreationReadsThePrinterAndWritesTheKitsWaitsBack) {
    // eDOC.ini lies in the shared temporary folder, so one left by an earlier run would fill
    // FNomeImpressora and break the check for an empty name.
    QFile::remove(QDir::tempPath() + QStringLiteral("/eDOC.ini"));
    QTemporaryDir exe;
    ASSERT_TRUE(exe.isValid());
    // nfeConfig.ini is looked for beside the executable. Pointing that folder to a temporary
    // directory gives the test a start without the file and keeps it from writing next to the real
    // binary.
    platform::os::setExecutableFolder(exe.path());
    // Declared after exe, so it is destroyed before it: the folder setting is reset while the
    // directory still exists, and this holds on a failed ASSERT too.
    const rtl::ScopeExit volta{[] { platform::os::setExecutableFolder({}); }};
    const QString config = QDir(exe.path()).filePath(QStringLiteral("nfeConfig.ini"));
    {
        // First panel, with no configuration file: it takes 5000 and 2 as defaults and writes both
        // to the file, which the two reads of nfeConfig.ini confirm.
        auto& p = painel();
        EXPECT_EQ(p.FNomeImpressora, "");
        EXPECT_EQ(p.FIntervaloConsultaSefaz, 5000);
        EXPECT_EQ(p.FNumeroTentativas, 2);
        EXPECT_EQ(leIni(config, "NFe", "IntervaloConsulta"), "5000");
        EXPECT_EQ(leIni(config, "NFe", "NumeroTentativas"), "2");
        // Picking a printer writes eDOC.ini at once.
        p.cmbImpressoras->SetItems({QStringLiteral("Laser Expedição"), QString()});
        p.cmbImpressoras->Choose(0);
        EXPECT_EQ(p.FNomeImpressora, "Laser Expedição");
        EXPECT_EQ(leIni(QDir::tempPath() + QStringLiteral("/eDOC.ini"), "NFe", "Printer"), "Laser Expedição");
        // Released here so that the second call to painel() builds a new panel, which has to read
        // both files again. The block ends with it, and the dangling p goes out of scope.
        referencia.reset();
    }
    QFile f(config);
    // Opening for writing only truncates the file, so the values the first panel wrote are gone
    // and just the two lines below remain.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[NFe]\r\nIntervaloConsulta=750\r\nNumeroTentativas=4\r\n");
    f.close();
    auto& p = painel();
    // The printer comes from eDOC.ini, which the first panel wrote, and the waits come from the
    // rewritten nfeConfig.ini. 750 and 4 differ from the defaults, so a panel that ignored the
    // file would fail here.
    EXPECT_EQ(p.FNomeImpressora, "Laser Expedição");
    EXPECT_EQ(p.FIntervaloConsultaSefaz, 750);
    EXPECT_EQ(p.FNumeroTentativas, 4);
}

TEST_F(PainelNativo, BillingScreensEdocActionOpensTheLoadTabAndEmptiesKey14) {
    // Company 1's billed load, through the billing screen as the clerk does it.
    db().exec("INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, caminho_certificado, senha_certificado) "
              "SELECT 1, 'N', caminho_certificado, senha_certificado FROM velmo_nfe.parametros WHERE codigo_empresa = :e "
              "ON CONFLICT (codigo_empresa) DO UPDATE SET mensageiro = 'N', caminho_certificado = EXCLUDED.caminho_certificado, "
              "senha_certificado = EXCLUDED.senha_certificado",
              {{"e", kEmpresa}});
    velmo::executa_faturamento(0);
    ASSERT_TRUE(billing::F_Faturamento.Assigned());
    auto& f = *billing::F_Faturamento;
    // The range uses the database server's day, not the local clock, because the two can differ
    // around midnight.
    const QDate hoje = hojeNoServidor();
    for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
    f.ComboPeriodo->SetItemIndex(billing::TF_Faturamento::PeriodoPersonalizado);
    f.DataInicial->SetDate(hoje.addDays(-1));
    f.DataFinal->SetDate(hoje);
    ASSERT_TRUE(testes::clicaAba(f.tbsFaturamento));
    f.B_Localiza->Press();
    // The number of rows the panel should list. It is required to be above zero, or the later
    // comparison could pass with an empty grid.
    const long long notas =
        db().scalar("SELECT count(*) FROM velmo_mat.nota_saida WHERE sequencial_romaneio = :r AND id_nota_fiscal IS NOT NULL",
                    {{"r", demo::RomaneioFaturado}})
            .toLongLong();
    ASSERT_GT(notas, 0);
    // The same road is walked twice, once with a normal close and once with an exception thrown
    // inside the panel. Key 14 must end empty and the panel must be gone in both.
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "the panel fails" : "the panel closes");
        erros.clear();
        // The tick is set in the e-document column of the load's row, and again on each pass, so
        // the second pass does not depend on what the first left selected.
        ASSERT_TRUE(testes::marcaLinha(*f.cxGrid1DBTableView1, QStringLiteral("SEQUENCIAL_ROMANEIO"), demo::RomaneioFaturado,
                                       QStringLiteral("SELECAO_EDOC")));
        // The expectations in the lambda run only if the panel opens. Without this flag a button
        // that did nothing would pass them all unseen.
        bool visto = false;
        // The lambda is registered now and runs later, while b_eDoc->Press() holds the modal
        // window open. The downcast relies on the form name asked for here.
        script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
            auto& p = static_cast<TF_eDoc_Nativo&>(tela);
            visto = true;
            EXPECT_EQ(p.height(), 600);
            EXPECT_EQ(p.PageControl1->ActivePage(), p.TabSheetRomaneio);
            EXPECT_FALSE(p.TabSheetNFe->TabVisible());
            EXPECT_TRUE(p.Panel4->isVisible());
            EXPECT_TRUE(p.Panel1->isVisible());
            EXPECT_FALSE(p.Pnl_Impressao->isVisible());
            EXPECT_TRUE(p.btnExportaRomaneioExcel->isVisible());
            EXPECT_EQ(p.DBTVRomaneio->ViewRowCount(), notas);
            EXPECT_EQ(p.v_sequencial_romaneio_selecionado, demo::RomaneioFaturado);
            // While the window is open the key still holds the load; the check after Press() finds
            // it empty. Together they show that it is cleared on the way out and not before.
            EXPECT_EQ(chave(db(), 14), std::vector<long long>{demo::RomaneioFaturado});
            // The test certificate is valid two days: the warning line counts them.
            EXPECT_TRUE(p.lblInfoCertificado->text().startsWith(QStringLiteral("Faltam "))) << p.lblInfoCertificado->text().toStdString();
            // The exception leaves the modal call and the button's handler and reaches the handler
            // set in SetUp, so its text is the single entry expected in erros.
            if (falha) throw rtl::Exception(QStringLiteral("Falha do painel"));
            p.Close();
        });
        f.b_eDoc->Press();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(chave(db(), 14).empty());
        EXPECT_EQ(erros, falha ? QStringList{QStringLiteral("Falha do painel")} : QStringList{});
        EXPECT_FALSE(F_eDoc_Nativo.Assigned());
    }
}

// The README's road picks the demo's recent billed loads under "Esta Semana"; the main job moves
// them into the week at each run. On each day of a week that crosses a year, the workspace of each
// company lists them with "Faturados" and "Autorizados" ticked, on their day when this week holds
// it and on Monday otherwise.
TEST_F(PainelNativo, TheRoadsBilledLoadsAreListedInThisWeekOnEveryDay) {
    // For each company, the loads that must be listed and how many days before the server's day
    // each is dated. The ids must match the list in the query of distancias, or a load would be
    // checked for its date but not for the dates of its notes.
    const struct {
        int empresa;
        std::vector<std::pair<long long, int>> romaneios;  // load, days before the server's day
    } empresas[] = {
        {3, {{9331, 3}, {9451, 2}, {15601, 5}}},
        {22, {{22001, 2}}},
        {4, {{20801, 2}}},
        {2, {{14, 1}, {1550, 2}, {20301, 2}}},
    };
    // One string with, for each note, the distance in days from its load's day to its issue and
    // exit dates and to the issue and authorisation of its e-document. Distances don't change when
    // a load and its notes move together, so comparing this text before and after finds any date
    // left behind. concat_ws skips nulls, so a note without an e-document just has fewer numbers.
    const auto distancias = [this] {
        return db().scalar("SELECT string_agg(concat_ws(' ', n.sequencial_nota_saida, n.data_emissao - r.data, n.data_saida - r.data, "
                           "f.data_emissao - r.data, f.data_autorizacao - r.data), '; ' ORDER BY n.sequencial_nota_saida) "
                           "FROM velmo_mat.nota_saida n JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio "
                           "LEFT JOIN velmo_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal "
                           "WHERE r.sequencial_romaneio IN (9331, 9451, 15601, 22001, 20801, 14, 1550, 20301)")
            .toString()
            .toStdString();
    };
    const std::string antes = distancias();
    // An empty text would mean the query found no notes, and the final comparison would then prove
    // nothing.
    ASSERT_FALSE(antes.empty());
    // Seven passes, from Monday 28/12/2026 to Sunday 03/01/2027, so the last three have the server
    // in the new year while the week's Monday is in the old one.
    for (int dia = 0; dia < 7; ++dia) {
        const QDate hoje = QDate(2026, 12, 28).addDays(dia);
        const QDate segunda(2026, 12, 28);
        SCOPED_TRACE(hoje.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
        // Fixes the day the database functions see. The last argument, false, makes the setting
        // last for the session and not only for the current transaction, so it is still there for
        // the queries of the screen.
        db().exec("SELECT set_config('velmo.sysdate_fixed', :d, false)", {{"d", hoje.toString(QStringLiteral("yyyy-MM-dd 07:30:00"))}});
        // Run after the clock is set, since the move depends on the day, and on every pass, each
        // starting from the dates the previous one left.
        db().exec("SELECT velmo.demo_romaneios_da_semana()");
        for (const auto& e : empresas) {
            SCOPED_TRACE(e.empresa);
            // The company is switched before the billing screen opens, because the workspace lists
            // the loads of the current company.
            db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", e.empresa}});
            velmo::executa_faturamento(0);
            ASSERT_TRUE(billing::F_Faturamento.Assigned());
            auto& f = *billing::F_Faturamento;
            // Press() toggles, so a box that is already ticked has to be left alone.
            for (auto* c : {f.cbFaturados, f.cbAutorizados})
                if (!c->Checked()) c->Press();
            ASSERT_TRUE(testes::clicaAba(f.tbsFaturamento));
            ASSERT_TRUE(f.ComboPeriodo->Choose(billing::TF_Faturamento::EstaSemana));
            f.B_Localiza->Press();
            ASSERT_TRUE(f.Q_Romaneio->Active());
            // Compares the rows on view with those of the dataset, so a row held back by the grid
            // itself shows up as a difference.
            EXPECT_EQ(f.cxGrid1DBTableView1->ViewRowCount(), f.Q_Romaneio->RecordCount()) << f.DataInicial->Text().toStdString();
            std::map<long long, QString> listados;
            for (int r = 0; r < f.cxGrid1DBTableView1->ViewRowCount(); ++r)
                listados[f.cxGrid1DBTableView1->ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong()] =
                    f.cxGrid1DBTableView1->ViewText(r, "DATA_ROMANEIO");
            for (const auto& [romaneio, dias] : e.romaneios) {
                SCOPED_TRACE(romaneio);
                // The text after ASSERT is built only on failure; it lists the loads and days that
                // did appear.
                ASSERT_TRUE(listados.count(romaneio)) << [&] {
                    std::string t;
                    for (const auto& [r, d] : listados) t += std::to_string(r) + " " + d.toStdString() + "; ";
                    return t;
                }();
                // The later of the two days. Load 15601 is 5 days back: on Thursday 31/12 that
                // gives 26/12, before the week, so Monday 28/12 is expected; on Sunday 03/01 it
                // gives 29/12, which stands.
                const QDate esperado = std::max(hoje.addDays(-dias), segunda);
                EXPECT_TRUE(listados[romaneio].startsWith(esperado.toString(QStringLiteral("dd/MM/yyyy")))) << listados[romaneio].toStdString();
            }
            // The screen is freed so that the next company gets a newly opened one.
            f.Free();
        }
    }
    // The notes and their e-documents moved with their loads: each as far from its load's day as before.
    EXPECT_EQ(distancias(), antes);
    db().exec("SELECT set_config('velmo.sysdate_fixed', '', false)");
}

TEST_F(PainelNativo, LoadsWithoutNotesShowNothing) {
    auto& p = painel();
    // This load has no notes yet. The entry must end with no window and no message, and must still
    // empty key 14.
    naChave14({demo::RomaneioApto});
    p.gerenciarRomaneio();
    EXPECT_TRUE(script.shown.empty());
    EXPECT_TRUE(chave(db(), 14).empty());
}

TEST_F(PainelNativo, NoteEntryWarnsOnAnUnknownIdAndShowsThePrintPanelWithoutNfe) {
    auto& p = painel();
    // The answer is scripted before the call, because the dialog opens and is answered inside
    // gerenciarNFe.
    script.Expect("MessageDlg", kNenhum, int(mrOk));
    // An unknown id gives back a record with id_nota 0, which is how a caller can tell that no
    // note was handled.
    const edoc::TNFe nada = p.gerenciarNFe(999999);
    EXPECT_EQ(nada.id_nota, 0);
    ASSERT_FALSE(script.shown.empty());
    EXPECT_EQ(script.shown.back().text, kNenhum);
    EXPECT_EQ(script.shown.back().icon, "warning");

    // The same panel object serves both passes, so it must apply utiliza_nfe again at each entry:
    // 1 shows the e-document buttons, 0 hides them and shows the print panel.
    for (int utiliza : {1, 0}) {
        SCOPED_TRACE(utiliza);
        db().exec("UPDATE velmo_ven.parametros SET utiliza_nfe = :u WHERE codigo_empresa = :e", {{"u", utiliza}, {"e", kEmpresa}});
        script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
            auto& q = static_cast<TF_eDoc_Nativo&>(tela);
            EXPECT_EQ(q.PageControl1->ActivePage(), q.TabSheetNFe);
            EXPECT_FALSE(q.Panel4->isVisible());
            EXPECT_EQ(q.Panel1->isVisible(), utiliza == 1);
            EXPECT_EQ(q.Pnl_Impressao->isVisible(), utiliza == 0);
            EXPECT_EQ(q.pnlVerificaCertificado->isVisible(), utiliza == 1);
            // Without NF-e the form shrinks by the height of the hidden Panel1, from a base of 607
            // and not of 605.
            EXPECT_EQ(q.height(), utiliza == 1 ? 605 : 607 - q.Panel1->height());
            // This can fail only on the pass with utiliza 0; with 1 the button's state is left
            // open.
            EXPECT_FALSE(q.BtnCancelaFormulario->isEnabled() && utiliza == 0);
            EXPECT_EQ(q.DBGridNFe->ViewText(0, "SITUACAO_NOTA"), "Autorizada");
            // An authorised note of the billing: its certificates may be printed.
            EXPECT_TRUE(q.BtnCertificados->isVisibleTo(q.Panel1));
            EXPECT_FALSE(q.GroupCancelamento->isVisible());
            q.Close();
        });
        // Returns after the window closes, with the note's situation as code and as text.
        const edoc::TNFe r = p.gerenciarNFe(9452);
        EXPECT_EQ(r.id_nota, 9452);
        EXPECT_EQ(r.situacao, "A");
        EXPECT_EQ(r.descricao_situacao, "Autorizada");
    }
    // A cancelled note shows its cancellation.
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        auto& q = static_cast<TF_eDoc_Nativo&>(tela);
        EXPECT_TRUE(q.GroupCancelamento->isVisible());
        // The label starts with the protocol number of the cancellation, followed by " - "; the
        // remainder is left unchecked.
        EXPECT_TRUE(q.lblCancelamento->text().startsWith(QStringLiteral("141000000009553 - ")));
        q.Close();
    });
    EXPECT_EQ(p.gerenciarNFe(9453).situacao, "C");
}

TEST_F(PainelNativo, OrderEntryListsTheSettlementNotes) {
    auto& p = painel();
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        auto& q = static_cast<TF_eDoc_Nativo&>(tela);
        EXPECT_EQ(q.PageControl1->ActivePage(), q.TabSheetOrdemCompra);
        EXPECT_TRUE(q.Panel4->isVisible());
        EXPECT_FALSE(q.btnComprovante->isVisible());
        EXPECT_EQ(q.DBTVOrdemCompra->ViewRowCount(), 2);
        // The note in typing comes ticked, the authorised one not.
        EXPECT_EQ(q.DBTVOrdemCompra->ViewText(0, "SEL"), "1");
        EXPECT_EQ(q.DBTVOrdemCompra->ViewText(1, "SEL"), "0");
        EXPECT_FALSE(q.V_ExistGuiaRecolhimento);  // the company does not ask for the guides
        EXPECT_FALSE(q.V_ValidaSigSifApuracaoFechamentoAbate);
        // selecionarNFe does two things: it stores the ids of the ticked rows under key 1 and
        // returns the dataset of those notes. With one of the two rows ticked, both hold note 9454
        // alone.
        EXPECT_EQ(q.selecionarNFe()->RecordCount(), 1);
        EXPECT_EQ(chave(db(), 1), std::vector<long long>{9454});
        q.Close();
    });
    p.gerenciarOrdemCompra(kOrdemCompra);
    EXPECT_FALSE(p.V_ExistGuiaRecolhimento);
    // An order without notes gets the same warning as an unknown note id, and no window opens.
    script.Expect("MessageDlg", kNenhum, int(mrOk));
    p.gerenciarOrdemCompra(123456);
}

TEST_F(PainelNativo, SelectAllOn51NotesAsksAndTicksTheFirst50OfTheGrid) {
    // 51 is one more than the 50 the question speaks of, so the two answers differ by exactly one
    // note.
    romaneioDeNotas(96000, 51);
    auto& p = painel();
    naChave14({96000});
    // The answer "no" keeps all 51 notes and "yes" only the first 50.
    for (int resposta : {IDNO, IDYES}) {
        SCOPED_TRACE(resposta == IDYES ? "only the first 50" : "all");
        script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
            auto& q = static_cast<TF_eDoc_Nativo&>(tela);
            Grid& g = *q.DBTVRomaneio;
            ASSERT_EQ(g.ViewRowCount(), 51);
            // The user's order: by id, the dataset's is by number.
            g.SortBy({QStringLiteral("ID_NOTA_FISCAL")});
            q.b_DesmarcarTodos->Press();
            // All rows must start unticked, otherwise ticks from the opening of the panel would be
            // counted as the work of the button.
            for (int r = 0; r < 51; ++r) ASSERT_EQ(g.ViewText(r, "SEL"), "0");
            q.b_SelecionarTodos->Press();
            const auto& pergunta = script.shown.back();
            EXPECT_EQ(pergunta.caption, "Atenção");
            EXPECT_EQ(pergunta.icon, "question");
            // Collected in the order of the grid and compared with an ascending list, so this also
            // checks that the sort took effect.
            std::vector<long long> marcadas;
            for (int r = 0; r < g.ViewRowCount(); ++r)
                if (g.ViewText(r, "SEL") == QLatin1String("1")) marcadas.push_back(g.ViewValue(r, "ID_NOTA_FISCAL").toLongLong());
            std::vector<long long> esperadas;
            for (int i = 1; i <= (resposta == IDYES ? 50 : 51); ++i) esperadas.push_back(96000 + i);
            EXPECT_EQ(marcadas, esperadas);
            q.selecionarNFe();
            EXPECT_EQ(chave(db(), 1), esperadas);
            EXPECT_EQ(q.Q_NFeSelecionada->RecordCount(), int(esperadas.size()));
            // Inverting leaves the 51st alone ticked.
            q.b_InverterSelecao->Press();
            // The rows ticked after the inversion: 51 - 50 = 1 after "yes" and 51 - 51 = 0 after
            // "no".
            int ticadas = 0;
            for (int r = 0; r < g.ViewRowCount(); ++r) ticadas += g.ViewText(r, "SEL") == QLatin1String("1");
            EXPECT_EQ(ticadas, 51 - int(esperadas.size()));
            q.Close();
        });
        script.Expect("MessageBox", QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"), resposta);
        p.gerenciarRomaneio();
        // The entry just made emptied key 14, so the load is put back for the second answer.
        naChave14({96000});
    }
}

TEST_F(PainelNativo, MemoAndAnswerLines) {
    auto& p = painel();
    p.exibirLog(QStringLiteral("Enviando NFe..."), edoc::clBlack);
    // An empty text still adds a line to the memo, which the list compared below includes.
    p.exibirLog(QString(), edoc::clBlack);
    p.exibirLog(QStringLiteral("Rejeição"), edoc::clRed);
    EXPECT_EQ(p.RichProgresso->Lines(), (QStringList{"Enviando NFe...", "", "Rejeição"}));
    const QString html = p.RichProgresso->document()->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("#ff0000")));

    // Expected line and colour by situation. A and C, and P when the form is EPEC, are green and
    // leave the code out; P otherwise, D and G are red and show it. The unknown X has the text
    // with the code but neither colour, which the null marks.
    const struct {
        const char* situacao;
        const char* forma;
        const char* linha;
        const char* cor;
    } casos[] = {
        {"A", "", "NFe: 30452 : Autorizado o uso da NF-e", "#008000"},
        {"C", "", "NFe: 30452 : Autorizado o uso da NF-e", "#008000"},
        {"P", "EPEC", "NFe: 30452 : Autorizado o uso da NF-e", "#008000"},
        {"P", "", "NFe: 30452 : Código 100  Autorizado o uso da NF-e", "#ff0000"},
        {"D", "", "NFe: 30452 : Código 100  Autorizado o uso da NF-e", "#ff0000"},
        {"G", "", "NFe: 30452 : Código 100  Autorizado o uso da NF-e", "#ff0000"},
        {"X", "", "NFe: 30452 : Código 100  Autorizado o uso da NF-e", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        // Cleared for each case, because the search for a colour covers the whole document and
        // would find that of the case before.
        p.RichProgresso->clear();
        TRetornoManager r;
        r.numero_documento = QStringLiteral("30452");
        // The blanks around the code are there on purpose: the expected "Código 100  Autorizado"
        // has one space before the code and two after, which only a trimmed code gives.
        r.codigoRetorno = QStringLiteral(" 100 ");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da NF-e");
        r.situacao = QString::fromLatin1(c.situacao);
        r.descricaoFormaEmissao = QString::fromLatin1(c.forma);
        p.exibirRetorno(r, QStringLiteral("NFe"));
        EXPECT_EQ(ultimoLog(p), c.linha);
        const QString h = p.RichProgresso->document()->toHtml();
        if (c.cor) EXPECT_TRUE(h.contains(QString::fromLatin1(c.cor)));
        else EXPECT_FALSE(h.contains(QStringLiteral("#ff0000")) || h.contains(QStringLiteral("#008000")));
    }

    // Country 5860: each non-empty line also in a warning.
    db().exec("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860");
    // One warning is scripted for two calls of exibirLog: the text raises it, the empty line must
    // not.
    script.Expect("MessageDlg",
                  QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\nFalhou"),
                  int(mrOk));
    p.exibirLog(QStringLiteral("Falhou"), edoc::clRed);
    p.exibirLog(QString(), edoc::clBlack);
}

TEST_F(PainelNativo, KitExceptionAnswersRaiseClassAndMessage) {
    auto& p = painel();
    // Turns the outcome into a text to compare: the message of the exception, or "<nada>" when the
    // answer passes without one.
    const auto mensagem = [&p](const QString& resposta) {
        try {
            p.validaException(resposta);
        } catch (const rtl::Exception& e) {
            return e.message();
        }
        return QStringLiteral("<nada>");
    };
    // The word is found in any case and after other characters. Of "xEXCEPTION|EClasse|mensagem",
    // the second part is the class and the rest the message, joined by a space.
    EXPECT_EQ(mensagem(QStringLiteral("xEXCEPTION|EClasse|mensagem")), "EClasse mensagem");
    // Only the first two delimiters split the answer; a later one stays in the message, as in
    // "campo ID_A03|inválido".
    EXPECT_EQ(mensagem(QStringLiteral("Exception|EspdTx2Exception|campo ID_A03|inválido")), "EspdTx2Exception campo ID_A03|inválido");
    EXPECT_EQ(mensagem(QStringLiteral("<retConsStatServ><cStat>107</cStat></retConsStatServ>")), "<nada>");
    // This variant only reports, without raising, and needs just the word and no delimiters.
    EXPECT_TRUE(p.validaExceptionSemRetornarExcecao(QStringLiteral("...exception...")));
    EXPECT_FALSE(p.validaExceptionSemRetornarExcecao(QStringLiteral("<cStat>107</cStat>")));
    // The split follows the panel's current delimiter, so an answer of a company that uses "#" is
    // read the same way.
    p.delimitador = QStringLiteral("#");
    EXPECT_EQ(mensagem(QStringLiteral("EXCEPTION#ECert#vencido em 01/01/2026")), "ECert vencido em 01/01/2026");
}

TEST_F(PainelNativo, GuardsOfSendResolveAndCancel) {
    auto& p = painel();
    // An NFC-e: sent and resolved by the point of sale only.
    db().exec("INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (9465, '65', 'NFC-e')");
    // Linking the note to model 65 is what makes the panel treat it as an NFC-e.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET id_modelo_documento_efd = 9465 WHERE id_nota_fiscal = 9451");
    edoc::RegistraEnvioNFeNativo();  // the send the library's start-up registers
    // What reached the authority beyond the status asked at each entry.
    const auto documentos = [this] {
        QStringList out;
        for (const auto& r : autoridade.requisicoes())
            if (r.servico.find("Status") == std::string::npos) out << QString::fromStdString(r.servico);
        return out;
    };
    const auto situacao = [this] {
        return db().scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9451").toString();
    };
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        auto& q = static_cast<TF_eDoc_Nativo&>(tela);
        EXPECT_TRUE(q.FIs_NFCe);
        // For an NFC-e the panel must use the component of the note's own company, so the pointers
        // themselves are compared.
        EXPECT_EQ(q.spdNFCe, &q.ComponenteNFCe(kEmpresa));
        q.btnEnvia->Press();
        q.btnResolve->Press();
        q.Close();
    });
    // The two texts belong to the two presses above, one for sending and one for resolving.
    script.Expect("MessageDlg", QStringLiteral("Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!"), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("Atenção! Operação não permitida. Resolver documento NFC-e deve ser feito pelo PDV!"), int(mrOk));
    p.gerenciarNFe(9451);
    EXPECT_EQ(documentos(), QStringList{});
    EXPECT_EQ(situacao(), "D");

    // The note of the NF-e tab outside the controlled billing date (one never opened): send,
    // resolve and cancel are without control, each with its text.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET id_modelo_documento_efd = NULL, forma_emissao = 1 WHERE id_nota_fiscal = 9451");
    // The 1 turns the control on for the given date and company. It stays on until the call with 0
    // further down, so the order of these blocks matters.
    p.parametroControleDataFaturamento(1, QStringLiteral("02/01/2020"), kEmpresa);
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        auto& q = static_cast<TF_eDoc_Nativo&>(tela);
        EXPECT_EQ(q.PageControl1->ActivePage(), q.TabSheetNFe);
        q.btnEnvia->Press();
        q.btnResolve->Press();
        q.btnCancela->Press();
        // A refused action must leave the button usable.
        EXPECT_TRUE(q.btnEnvia->isEnabled());
        q.Close();
    });
    script.Expect("MessageDlg", QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."), int(mrOk));
    script.Expect("MessageDlg", QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."),
                  int(mrOk));
    p.gerenciarNFe(9451);
    EXPECT_EQ(documentos(), QStringList{});
    EXPECT_EQ(situacao(), "D");
    // The control off: the same note goes.
    p.parametroControleDataFaturamento(0, QString(), kEmpresa);
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        static_cast<TF_eDoc_Nativo&>(tela).btnEnvia->Press();
        tela.Close();
    });
    p.gerenciarNFe(9451);
    // Exactly one request: a second would mean that the note was sent twice.
    EXPECT_EQ(documentos().count(QStringLiteral("NFeAutorizacao4")), 1) << documentos().join(u',').toStdString();
    EXPECT_NE(situacao(), "D");
    // This local hides the helper function chave for the rest of the test, so clausula_in can't be
    // read through it below this line.
    const std::string chave = db().scalar("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9451").toString().toStdString();
    // An NF-e access key has 44 digits. The length is required before the search below, because an
    // empty key would match the Id of any note.
    ASSERT_EQ(chave.size(), 44u);
    bool levada = false;
    // Looks for the stored key inside the message sent, so the note that went out is known to be
    // the one saved in the database.
    for (const auto& r : autoridade.requisicoes()) levada |= r.servico == "NFeAutorizacao4" && r.mensagem.find("Id=\"NFe" + chave) != std::string::npos;
    EXPECT_TRUE(levada);
}

TEST_F(PainelNativo, AnActionRunsWithTheButtonsDisabledSoASecondClickFindsThemSo) {
    auto& p = painel();
    naChave14({kRomaneio});
    int envios = 0;
    // Both start as true, the failing value, so the test can't pass if the hook never runs.
    bool segundo = true, habilitadoDurante = true;
    // Stands in for the send. It captures locals by reference, which works because
    // gerenciarRomaneio returns before they go out of scope; TearDown restores the hook.
    edoc::Ganchos().Envia = [&](TF_eDoc_Nativo& q) {
        ++envios;
        q.exibirLog(QStringLiteral("Enviando NFe..."), edoc::clBlack);  // lets the message loop run
        habilitadoDurante = q.btnEnvia->isEnabled() || q.btnCancela->isEnabled() || q.btnImprime->isEnabled();
        // A second click from inside the running action. Press() on a disabled button returns
        // false and runs nothing; if the button were enabled, the hook would call itself and
        // envios would pass 1.
        segundo = q.btnEnvia->Press();
        // The failure shows that the buttons come back on the path of an exception too, not only
        // after a normal end.
        throw rtl::Exception(QStringLiteral("Falha no envio"));
    };
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        auto& q = static_cast<TF_eDoc_Nativo&>(tela);
        q.btnEnvia->Press();
        EXPECT_EQ(envios, 1);
        EXPECT_FALSE(segundo);
        EXPECT_FALSE(habilitadoDurante);
        // Enabled again after the failure.
        EXPECT_TRUE(q.btnEnvia->isEnabled());
        EXPECT_TRUE(q.btnImprime->isEnabled());
        q.Close();
    });
    p.gerenciarRomaneio();
    // The failure is reported once, and the ignored second click adds no entry.
    EXPECT_EQ(erros, QStringList{QStringLiteral("Falha no envio")});
}

TEST_F(PainelNativo, ButtonsOfLaterModulesSayTheyAreNotAvailable) {
    // Without the voiding dialog too, whichever test of this process registered it before.
    ScreenRegistry::Unregister(QStringLiteral("TF_Inutilizacao_eDoc"));
    auto& p = painel();
    naChave14({kRomaneio});
    script.ExpectModal("F_eDoc_Nativo", [&](Form& tela) {
        auto& q = static_cast<TF_eDoc_Nativo&>(tela);
        // Press() must return true: the buttons are enabled and it is their action that shows the
        // message, unlike the guard that disables them.
        for (Button* b : {q.btnEnvia, q.btnImprime, q.btnPreview, q.btnExporta, q.btnInutiliza, q.btnReenvia, q.btnDocumentos})
            EXPECT_TRUE(b->Press()) << b->objectName().toStdString();
        q.Close();
    });
    // One answer for each button of the list above; the two counts have to change together.
    for (int i = 0; i < 7; ++i) script.Expect("MessageDlg", kNaoDisponivel, int(mrOk));
    p.gerenciarRomaneio();
}

TEST_F(PainelNativo, UserWithoutEmployeeRowStartsANewPreferenceRow) {
    auto& p = painel();
    // Takes away the link from the database user to an employee, so the panel finds no entity for
    // the user.
    db().exec("DELETE FROM velmo_rh.funcionario WHERE upper(username) = upper(CURRENT_USER)");
    p.carregarPreferenciasUsuario();
    EXPECT_TRUE(p.vIdEntidadeUsuario.isNull());
    // The dataset waits in Insert state with its id already filled, so the screen can be used at
    // once and nothing is stored before a Post.
    EXPECT_EQ(p.Q_UsuarioPreferencias->State(), platform::db::DataSetState::Insert);
    const long long id = p.Q_UsuarioPreferencias->FieldByName("ID_USUARIO_PREFERENCIAS").AsInteger();
    EXPECT_GT(id, 0);

    // With an employee row: its row, read for editing, kept when posted.
    db().exec("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, id_entidade) "
              "VALUES (94501, upper(CURRENT_USER), 'Faturista', (SELECT min(id_entidade) FROM velmo_ven.entidade))");
    // The user now has an entity but still no stored preferences, so the state is Insert again;
    // only after the Post below does loading give Edit.
    p.carregarPreferenciasUsuario();
    ASSERT_EQ(p.Q_UsuarioPreferencias->State(), platform::db::DataSetState::Insert);
    p.Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(1);
    p.Q_UsuarioPreferencias->FieldByName("IMPRESSORA").SetAsString(QStringLiteral("Laser Expedição"));
    p.Q_UsuarioPreferencias->Post();
    // Finds the row by the entity's id, which shows that the panel filled that column itself: the
    // test sets only the other two.
    EXPECT_EQ(db().scalar("SELECT impressora FROM velmo.usuario_preferencias WHERE id_entidade = "
                          "(SELECT min(id_entidade) FROM velmo_ven.entidade)").toString(),
              "Laser Expedição");
    p.carregarPreferenciasUsuario();
    EXPECT_EQ(p.Q_UsuarioPreferencias->State(), platform::db::DataSetState::Edit);
    EXPECT_EQ(p.Q_UsuarioPreferencias->FieldByName("IMPRESSORA").AsString(), "Laser Expedição");
}

// The conference report of the notes under key 5: a page per note with its items and the bills of
// value only, the title the actions set, and the company's logo read on the first run only.
TEST_F(PainelNativo, ConferenceReportOfTheNotesUnderKey5) {
    auto& p = painel();
    // Two bills for the same note, one of 150 and one of 0, so the filter on value is tested
    // within a single page.
    db().exec("INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento, "
              "codigo_empresa_local, data_vencimento, valor) VALUES (94591, '30451-1', 0, 3, '2027-01-14', 150), "
              "(94592, '30451-2', 0, 3, '2027-02-14', 0)");
    db().exec("INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
              "sequencial_pedido) VALUES (94591, 9451, 9451), (94592, 9451, 9451)");
    // The unusual size of 8 by 4 identifies the picture in the report later on.
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    logo.save(&b, "PNG");
    db().exec("UPDATE velmo_fis.empresa SET logotipo = :L WHERE codigo_empresa = velmo.pkg_velmo__get_empresa()", {{"L", png}});
    velmo::LimpaClausulaIn(5);
    velmo::InsereClausulaInNumeros(5, {9451, 9453});
    // Note 9452 goes under key 1 as a decoy. If the report read that key, its number 30452 would
    // show up on a page, which the loop over both pages rules out.
    velmo::InsereClausulaInNumeros(1, {9452});

    velmo::TitulosConferencia(*p.Relatorio, QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência"));
    // The test calls the report's BeforePrint handler itself and then Gerar; the second run
    // repeats the same order.
    p.Relatorio->BeforePrint(*p.Relatorio);
    p.Relatorio->Gerar();
    ASSERT_EQ(p.Q_DanfeConferencia->RecordCount(), 2);
    ASSERT_EQ(p.Relatorio->TotalPaginas(), 2);
    const QString primeira = p.Relatorio->TextosDaPagina(0).join('\n');
    EXPECT_TRUE(primeira.contains("No. 30451")) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains("Documento") && primeira.contains("para") && primeira.contains("Conferência"));
    EXPECT_TRUE(primeira.contains("30451-1 Data Vencimento: 14/01/2027 Valor: 150,00")) << primeira.toStdString();
    EXPECT_FALSE(primeira.contains("30451-2")) << "a bill of value zero is not printed";
    // The bill belongs to note 9451, so it must not be repeated on the page of note 9453.
    EXPECT_FALSE(p.Relatorio->TextosDaPagina(1).join('\n').contains("30451-1"));
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(p.Relatorio->TextosDaPagina(i).join('\n').contains("30452"));
    // The pointer is used again after the second run, so the report has to keep this element and
    // not build a new one.
    auto* imagem = p.Relatorio->banda(platform::print::TipoBanda::CabecalhoPagina)->elemento("ppImage2");
    ASSERT_TRUE(imagem);
    EXPECT_TRUE(imagem->visivel);
    EXPECT_EQ(imagem->imagem.size(), QSize(8, 4));

    // A second run keeps the picture read first and takes the new title.
    db().exec("UPDATE velmo_fis.empresa SET logotipo = NULL WHERE codigo_empresa = velmo.pkg_velmo__get_empresa()");
    // Set again before the second run, so that the check below can tell a replaced title from one
    // left over from the first.
    velmo::TitulosConferencia(*p.Relatorio, QStringLiteral("Documento"), QStringLiteral(" "), QStringLiteral("Cancelado"));
    p.Relatorio->BeforePrint(*p.Relatorio);
    p.Relatorio->Gerar();
    // The logo was removed from the company's row just before, so a visible picture can only be
    // the one kept from the first run.
    EXPECT_TRUE(imagem->visivel);
    EXPECT_TRUE(p.Relatorio->TextosDaPagina(0).join('\n').contains("Cancelado"));
    EXPECT_FALSE(p.Relatorio->TextosDaPagina(0).join('\n').contains("Conferência"));
}
