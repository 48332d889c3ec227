// The billing screen with billed loads: the hand-off to the e-document panel, the manifest tab
// (generation, panel, boxes and colours) and the export of the notes' XML and DANFE.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "fixtures/Aba.h"
#include "FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "fixtures/Demo.h"
#include "fixtures/Parametros.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using billing::F_Faturamento;
using billing::TF_Faturamento;

namespace edoctest {

const QString kNaoDisponivel = QStringLiteral("Tela não disponível nesta versão.");

// What the test panel saw, call by call.
struct VistoPainel {
    // The factory in registraPainel writes the first entry and the panel's methods append theirs,
    // so comparing the whole list checks the order of the calls as well as their arguments.
    QStringList chamadas;
    std::vector<long long> chave;   // the selection key of its tab while it showed
    // Has to be set before the button is pressed. The panel still records its call and its key
    // before it throws, so a failing run can be checked like a good one.
    bool falha = false;
};

// Returns the numbers in ascending order, so a caller's expected vector has to be ascending too,
// whatever order the screen inserted them in. A key without rows gives an empty vector.
std::vector<long long> numerosChave(platform::db::Database& db, int chave) {
    std::vector<long long> out;
    platform::db::Query q(nullptr, QStringLiteral("Data_Base"));
    q.SetSql(QStringLiteral("SELECT numero FROM velmo.clausula_in WHERE chave = :c ORDER BY numero"));
    q.ParamByName("c").setAsInteger(chave);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) out.push_back(q.Fields(0).AsInteger());
    return out;
}

// Keeps references to the test's record, not a copy: the factory gives the panel away as a
// unique_ptr, and what it saw must still be readable once the screen has destroyed it.
class PainelTeste : public billing::IImplementsEdoc {
public:
    PainelTeste(VistoPainel& v, platform::db::Database& db) : v_(v), db_(db) {}
    void parametroControleDataFaturamento(int p, const QString& data, int empresa) override {
        // The three arguments are flattened into one string, so a single comparison covers them:
        // parameter 1 and company 1 give "parametroControleDataFaturamento 1 dd/MM/yyyy 1".
        v_.chamadas << QStringLiteral("parametroControleDataFaturamento %1 %2 %3").arg(p).arg(data).arg(empresa);
    }
    void gerenciarRomaneio() override { mostra(QStringLiteral("gerenciarRomaneio"), 14); }
    void gerenciarMDFe() override { mostra(QStringLiteral("gerenciarMDFe"), 16); }

private:
    // Reads the selection while the call is running, which shows that the rows were in place
    // before the panel opened. Reading them after the press could not tell that.
    void mostra(const QString& nome, int chave) {
        v_.chamadas << nome;
        v_.chave = numerosChave(db_, chave);
        // The panels set the flag while they show notes.
        F_Faturamento->setExibindoNotasPaineis(1);
        // Thrown last, with the flag already raised, so the failing case also proves that the
        // caller lowers the flag when an exception passes through it.
        if (v_.falha) throw rtl::Exception(QStringLiteral("Falha do painel"));
    }
    VistoPainel& v_;
    platform::db::Database& db_;
};

// Writes a small PDF per note, or fails as the kit does.
class ComponenteTeste : public billing::TComponenteNFe {
public:
    explicit ComponenteTeste(QStringList& modelos, bool falha) : modelos_(modelos), falha_(falha) {}
    QString GetDiretorioTemplates() override { return QStringLiteral("/opt/kit/templates"); }
    void ExportarDanfe(const QString& lote, const QString& xml, const QString& modelo, int formato, const QString& arquivo,
                       bool terceiro) override {
        // Fails before a template is recorded or a file is created, so the test can expect an
        // empty folder. The text comes back as the second part of the message the screen reports.
        if (falha_) throw std::runtime_error("modelo ausente");
        modelos_ << modelo;
        EXPECT_EQ(lote, "1");
        EXPECT_EQ(formato, 1);
        EXPECT_FALSE(terceiro);
        QFile f(arquivo);
        // ASSERT leaves only this method, not the test; the checks on the folder's contents then
        // fail as well.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << arquivo.toStdString();
        // The leading "%PDF" is what the archive check looks for; the rest is just the first 60
        // characters of the note's XML.
        f.write("%PDF-1.4 " + xml.left(60).toUtf8());
    }

private:
    QStringList& modelos_;
    bool falha_;
};

// Entry name -> content of an archive.
std::map<QString, QByteArray> leZip(const QString& arquivo) {
    std::map<QString, QByteArray> out;
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &erro);
    // An archive that cannot be opened gives an empty map, so the caller's check on the number of
    // entries fails cleanly.
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // st.size is the uncompressed size, so one read into this buffer takes the whole entry.
        QByteArray dados(qsizetype(st.size), 0);
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        // Entries must really be compressed; one merely stored in the archive fails here.
        EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE) << st.name;
        // Two entries with the same name would collapse into one, and the caller's count would
        // then come out too low: three notes exported under two names give a map of two.
        out[QString::fromUtf8(st.name)] = dados;
    }
    zip_close(z);
    return out;
}

// Sorted by name, so it can be compared directly with an expected list. Subfolders are not listed.
QStringList arquivos(const QString& pasta) { return QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name); }

}  // namespace edoctest

using namespace edoctest;

class EDoc : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        // Taken once per test, so the searches and the dates they expect agree on one day.
        hoje = hojeNoServidor();
        antesErro = Application::Instance().OnException;
        // The handler captures the fixture, so it must not outlive it: TearDown puts the saved one
        // back. Without this replacement the tests could not compare the texts of exceptions
        // raised behind a button press.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); };
    }
    // Undoes the registrations before the base class tears down. The factories capture the
    // fixture, and in the export test a local list too, so one left registered would refer to
    // objects that are gone.
    void TearDown() override {
        Application::Instance().OnException = antesErro;
        billing::RegistraEDocInterface({});
        billing::RegistraComponenteNFe({});
        BibliotecaFaturamento::TearDown();
    }
    // Writes a sales parameter for the demo company; the tests here call it before abre(), so the
    // form is created with the value already stored.
    void parametro(const char* coluna, int valor) { db().exec(parametros::vendas(coluna, valor, demo::Empresa)); }
    TF_Faturamento& abre() {
        // Sets the global F_Faturamento, which is also the instance PainelTeste raises its flag
        // on.
        velmo::executa_faturamento(0);
        EXPECT_TRUE(F_Faturamento.Assigned());
        return *F_Faturamento;
    }
    // Builds a new panel for each hand-off, all of them writing to the fixture's visto. Assigning
    // a fresh value to visto between two presses is therefore enough to start a clean record.
    void registraPainel() {
        billing::RegistraEDocInterface([this](long long empresa) {
            visto.chamadas << QStringLiteral("CreateEDocInterface %1").arg(empresa);
            return std::make_unique<PainelTeste>(visto, db());
        });
    }
    // The loads of yesterday and today in every state.
    void buscaRomaneios(TF_Faturamento& f) {
        for (auto* c : {f.cbAptosFaturar, f.cbFaturados, f.cbAutorizados}) c->SetChecked(true);
        // The custom period makes the two dates below count; yesterday and today are both
        // included.
        f.ComboPeriodo->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
        f.DataInicial->SetDate(hoje.addDays(-1));
        f.DataFinal->SetDate(hoje);
        // The tab has to be in front before the press: the same B_Localiza button serves the
        // loads, the manifests and the notes, and the current tab decides which list is read.
        ASSERT_TRUE(testes::clicaAba(f.tbsFaturamento));
        f.B_Localiza->Press();
    }
    // The manifests of yesterday and today in every state.
    void buscaMDFe(TF_Faturamento& f) {
        f.comboPeriodoMDfe->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
        f.DataIniMDFe->SetDate(hoje.addDays(-1));
        f.DataFimMDFe->SetDate(hoje);
        for (auto* c : {f.cbSemMDFe, f.cbMDFeAbertos, f.cbMDFeEmitidos, f.cbMDFeDenegados, f.cbMDFeCancelados, f.cbMDFeEncerrados})
            c->SetChecked(true);
        ASSERT_TRUE(testes::clicaAba(f.tbsMDFe));
        f.B_Localiza->Press();
    }
    void buscaNotas(TF_Faturamento& f) {
        f.dtInicialConsulta->SetDate(hoje.addDays(-1));
        f.dtFinalConsulta->SetDate(hoje);
        ASSERT_TRUE(testes::clicaAba(f.tbsConsulta));
        f.B_Localiza->Press();
    }
    // Ticks rows by editing the dataset, not by clicking the grid. An empty list ticks nothing,
    // which the "none ticked" case relies on. A value that is not in the list stops at that point,
    // with the earlier ones already ticked.
    static void marca(platform::db::DataSet& ds, const char* campo, const char* chave, const std::vector<long long>& valores) {
        for (long long v : valores) {
            ASSERT_TRUE(ds.Locate(chave, v)) << chave << " " << v;
            ds.Edit();
            ds.FieldByName(campo).SetAsInteger(1);
            ds.Post();
        }
    }
    // Ticks the first n notes of the consultation grid; their access keys in view order.
    QStringList marcaNotas(TF_Faturamento& f, int n) {
        // Needs a search that shows at least n rows. The keys are returned as stored, including
        // characters that are not digits, so they can be used to look the note up; callers strip
        // them to get a file name.
        QStringList chaves;
        for (int r = 0; r < n; ++r) {
            f.cxDBTConsulta->SetChecked(r, "cxConsulta", true);
            chaves << f.cxDBTConsulta->ViewValue(r, "CHAVE_ACESSO").toString();
        }
        return chaves;
    }
    QString xmlDaNota(const QString& chave) {
        return db().scalar("SELECT arquivo_nfe FROM velmo_nfe.nota_fiscal WHERE chave_acesso = :c", {{"c", chave}}).toString();
    }
    // Counts manifests in any state, cancelled ones included, so a load whose manifest was
    // cancelled still counts 1.
    long long mdfes(int romaneio) {
        return db().scalar("SELECT count(*) FROM velmo_fis.mdfe WHERE sequencial_romaneio = :r", {{"r", romaneio}}).toLongLong();
    }
    // The last dialog's text equals the expected one (the script only matches a part of it).
    void ultimoTexto(const QString& esperado) {
        ASSERT_FALSE(script.shown.empty());
        EXPECT_EQ(script.shown.back().text, esperado);
    }

    QDate hoje;
    VistoPainel visto;
    // Grows for the whole test; a loop over several cases has to clear it before each press.
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

TEST_F(EDoc, HandOffFillsKey14WithTheTickedBilledLoadsAndTheirChildren) {
    parametro("ativar_controle_dt_faturamento", 1);
    // The child of the authorised master is outside the period: not in the list.
    db().exec("UPDATE velmo_ven.romaneio SET data = data - interval '40 days' WHERE sequencial_romaneio = :r",
              {{"r", demo::RomaneioAutorizadoFilho}});
    auto& f = abre();
    buscaRomaneios(f);
    // The later check depends on this: with the child absent from the list, it can reach key 14
    // only by way of its master.
    ASSERT_FALSE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioAutorizadoFilho));

    // The answer is queued before the press because the dialog is modal: the press does not return
    // until it has been answered.
    script.Expect("MessageDlg", QStringLiteral("Selecione um romaneio para continuar."), int(mrOk));
    f.b_eDoc->Press();

    // A ready load among billed ones: refused, the rows before it in the grid stay under key 14.
    marca(*f.Q_Romaneio, "SELECAO_EDOC", "SEQUENCIAL_ROMANEIO",
          {demo::RomaneioAutorizadoMestre, demo::RomaneioFaturado, demo::RomaneioApto});
    std::vector<long long> antesDoApto;
    // Works out from the grid what the refused hand-off should leave behind, since the view's
    // order is not fixed here. With the ticked rows shown as master, billed, ready, both billed
    // loads are expected; shown as master, ready, billed, only the master is.
    for (int r = 0; r < f.cxGrid1DBTableView1->ViewRowCount(); ++r) {
        if (f.cxGrid1DBTableView1->ViewText(r, "SELECAO_EDOC") != "1") continue;
        if (f.cxGrid1DBTableView1->ViewValue(r, "TIPO_ROMANEIO").toString() == "A") break;
        antesDoApto.push_back(f.cxGrid1DBTableView1->ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong());
    }
    // Grid order is turned into number order to match what numerosChave returns.
    std::sort(antesDoApto.begin(), antesDoApto.end());
    ASSERT_FALSE(antesDoApto.empty());
    script.Expect("MessageDlg", QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação"), int(mrOk));
    f.b_eDoc->Press();
    ultimoTexto(QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou \"Autorizado\"."));
    EXPECT_EQ(script.shown.back().icon, "warning");
    EXPECT_EQ(numerosChave(db(), 14), antesDoApto);
    EXPECT_TRUE(visto.chamadas.isEmpty());

    // Billed and authorised only: the unlisted child goes in too; nothing registered says so.
    ASSERT_TRUE(f.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioApto));
    // Only the ready load is unticked; the other two keep their ticks from the refused attempt.
    f.Q_Romaneio->Edit();
    f.Q_Romaneio->FieldByName("SELECAO_EDOC").SetAsInteger(0);
    f.Q_Romaneio->Post();
    // In ascending order, as numerosChave returns them. The child is not ticked anywhere.
    const std::vector<long long> esperado{demo::RomaneioFaturado, demo::RomaneioAutorizadoMestre, demo::RomaneioAutorizadoFilho};
    script.Expect("MessageDlg", kNaoDisponivel, int(mrOk));
    // Emptied just before the press, so the count below covers this hand-off alone. The check's
    // own SELECT reads FROM the table and does not match "INTO".
    db().log().clear();
    f.b_eDoc->Press();
    // The refused attempt had left rows under the same key; an exact match shows that they were
    // replaced and not added to.
    EXPECT_EQ(numerosChave(db(), 14), esperado);
    // The two ticked loads go in with one statement, their child with another.
    int insercoes = 0;
    for (const QString& q : db().log().statements())
        if (q.contains(QLatin1String("INTO VELMO.CLAUSULA_IN"), Qt::CaseInsensitive)) ++insercoes;
    EXPECT_EQ(insercoes, 2);

    // A panel: the date control's values, then the load tab; the flag is down afterwards, also
    // when the panel fails.
    registraPainel();
    const QString data = f.AdrockDateTimeEdit3_new->Date().toString("dd/MM/yyyy");
    // An invalid date would format as empty text and could then match on both sides, so the format
    // is checked first.
    ASSERT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4}$").match(data).hasMatch()) << data.toStdString();
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "the panel fails" : "the panel closes");
        visto = {};
        // Has to come after the reset above, which puts falha back to false.
        visto.falha = falha;
        erros.clear();
        // The list was reloaded after the last call: its ticks are gone.
        marca(*f.Q_Romaneio, "SELECAO_EDOC", "SEQUENCIAL_ROMANEIO", {demo::RomaneioFaturado, demo::RomaneioAutorizadoMestre});
        f.b_eDoc->Press();
        EXPECT_EQ(visto.chamadas, (QStringList{QStringLiteral("CreateEDocInterface 1"),
                                               QStringLiteral("parametroControleDataFaturamento 1 %1 1").arg(data),
                                               QStringLiteral("gerenciarRomaneio")}));
        EXPECT_EQ(visto.chave, esperado);
        EXPECT_EQ(f.exibindoNotasPaineis(), 0);
        // A failing panel produces exactly one report, through the application's handler and not
        // through a dialog.
        EXPECT_EQ(erros, falha ? QStringList{QStringLiteral("Falha do painel")} : QStringList{});
    }
    // The list is back on the screen.
    EXPECT_TRUE(f.Q_Romaneio->Active());
    EXPECT_GT(f.cxGrid1DBTableView1->ViewRowCount(), 0);
}

TEST_F(EDoc, HandOffWithoutDateControlCallsOnlyTheLoadTab) {
    parametro("ativar_controle_dt_faturamento", 0);
    auto& f = abre();
    buscaRomaneios(f);
    marca(*f.Q_Romaneio, "SELECAO_EDOC", "SEQUENCIAL_ROMANEIO", {demo::RomaneioAutorizado});
    registraPainel();
    f.b_eDoc->Press();
    EXPECT_EQ(visto.chamadas, (QStringList{QStringLiteral("CreateEDocInterface 1"), QStringLiteral("gerenciarRomaneio")}));
    // This load brings no child with it, so the key holds the ticked number alone.
    EXPECT_EQ(visto.chave, std::vector<long long>{demo::RomaneioAutorizado});
}

TEST_F(EDoc, ManifestTabShowsItsRowsInTheColoursOfTheStateBoxes) {
    auto& f = abre();
    // The dates show only for the custom period.
    ASSERT_TRUE(testes::clicaAba(f.tbsMDFe));
    f.comboPeriodoMDfe->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
    // Setting the index from code opens no list, so the close-up handler is called by hand to have
    // the date panel shown or hidden.
    f.comboPeriodoMDfeCloseUp(f.comboPeriodoMDfe);
    // isVisible() is true only if the parents are visible too, which is why the manifest tab is
    // brought to the front first.
    EXPECT_TRUE(f.pnDataMDFe->isVisible());
    f.comboPeriodoMDfe->SetItemIndex(TF_Faturamento::Ontem);
    f.comboPeriodoMDfeCloseUp(f.comboPeriodoMDfe);
    EXPECT_FALSE(f.pnDataMDFe->isVisible());

    buscaMDFe(f);
    const struct {
        const char* situacao;
        CheckBox* caixa;
    } casos[] = {{"A", f.cbMDFeEmitidos}, {"G", f.cbMDFeDenegados}, {"C", f.cbMDFeCancelados},
                 {"E", f.cbMDFeEncerrados}, {"", f.cbSemMDFe}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The second argument is true only for the empty state, meaning a load without a manifest;
        // "A" passes false and "" passes true.
        const QColor cor = TF_Faturamento::CorSituacaoMDFe(c.situacao, *c.situacao == 0);
        ASSERT_TRUE(cor.isValid());
        EXPECT_EQ(c.caixa->palette().color(QPalette::WindowText), cor);
    }
    // For these two states an invalid colour means they get none of their own, unlike an unknown
    // state such as "X", which falls back to black.
    EXPECT_FALSE(TF_Faturamento::CorSituacaoMDFe("D", false).isValid());
    EXPECT_FALSE(TF_Faturamento::CorSituacaoMDFe("P", false).isValid());
    EXPECT_EQ(TF_Faturamento::CorSituacaoMDFe("X", false), QColor(Qt::black));
    EXPECT_EQ(TF_Faturamento::CorSituacaoMDFe("E", false), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(TF_Faturamento::CorSituacaoMDFe("", true), QColor(Qt::red));

    // The grid: the emitted manifest of load 11 and the loads without one, in their colours.
    Grid& g = *f.grdMDFeDBTableView1;
    std::map<long long, QColor> cores;
    for (int r = 0; r < g.ViewRowCount(); ++r) {
        // A view row and a record can differ in number, so the row is translated before the style
        // is asked for; the colour is then filed under the load shown in that same row.
        GridCell cell{.Record = g.RecordOfViewRow(r), .Column = 1};
        cores[g.ViewValue(r, "SEQUENCIAL_ROMANEIO").toLongLong()] = g.OnCellStyle(g, cell).Text.value_or(QColor());
    }
    EXPECT_EQ(cores.at(demo::RomaneioAutorizadoMestre), f.cbMDFeEmitidos->palette().color(QPalette::WindowText));
    EXPECT_EQ(cores.at(demo::RomaneioAutorizado), QColor(Qt::red));
    // A selected cell takes the selection's colours in place of the colour of its state.
    GridCell selecionada{.Record = 0, .Column = 1, .Selected = true};
    const GridCellStyle s = g.OnCellStyle(g, selecionada);
    EXPECT_EQ(s.Text, QColor(Qt::white));
    EXPECT_EQ(s.Background, QColor(0x0A, 0x24, 0x6A));
}

TEST_F(EDoc, ManifestGenerationRefusesWithTheTextsAndGeneratesOtherwise) {
    // Load 13 had a manifest, cancelled since.
    db().exec("INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, sequencial_romaneio, numero_mdfe, serie, situacao) "
              "VALUES (2, 1, :r, 311, '1', 'C')",
              {{"r", demo::RomaneioAutorizado}});
    // Builds the carrier's label as the warning prints it, number, dash and name, from the carrier
    // of the load that will be refused.
    const QString transportadora =
        db().scalar("SELECT t.sequencial_transportadora || ' - ' || t.razao_social FROM velmo_ven.romaneio r "
                    "JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora "
                    "WHERE r.sequencial_romaneio = :r",
                    {{"r", demo::RomaneioAutorizadoFilho}})
            .toString();
    const struct {
        const char* nome;
        std::vector<long long> marcados;
        const char* prepara;   // SQL run before the search, or null
        QString texto;         // the warning, or "Operação concluída."
    } casos[] = {
        {"none ticked", {}, nullptr, QStringLiteral("Não foi selecionado um Romaneio para gerar o MDFe.")},
        {"two ticked", {demo::RomaneioAutorizadoFilho, demo::RomaneioAutorizadoMestre}, nullptr,
         QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar o MDFe.")},
        {"emitted", {demo::RomaneioAutorizadoMestre}, nullptr,
         QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".")},
        {"cancelled", {demo::RomaneioAutorizado}, nullptr,
         QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\".")},
        {"no carrier of the company's CNPJ", {demo::RomaneioAutorizadoFilho}, nullptr,
         QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"") + transportadora +
             QStringLiteral("\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada uma "
                            "transportadora com o mesmo CNPJ cadastrado.")},
        {"carrier issuing its own documents", {demo::RomaneioAutorizadoFilho},
         "UPDATE velmo_ven.transportadora SET gerar_conhecimento_transporte = 1 WHERE sequencial_transportadora = 1",
         QStringLiteral("Operação concluída.")},
        {"a carrier of the company's CNPJ", {demo::RomaneioAutorizadoFilho},
         "UPDATE velmo_ven.transportadora SET cgc = '12.345.678/0001-95' WHERE sequencial_transportadora = 2",
         QStringLiteral("Operação concluída.")},
    };
    auto& f = abre();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.prepara) db().exec(QString::fromUtf8(c.prepara));
        // Besides reading the prepared data, the new search drops the previous case's ticks.
        // Otherwise "emitted", which follows "two ticked", would be refused for having too many
        // loads.
        buscaMDFe(f);
        ASSERT_GT(f.grdMDFeDBTableView1->ViewRowCount(), 2);
        marca(*f.Q_MDFe, "SELECAO", "SEQUENCIAL_ROMANEIO", c.marcados);
        // Success and refusal are told apart by the expected text, which also fixes the icon and
        // whether the count should grow by one.
        const bool gera = c.texto == QStringLiteral("Operação concluída.");
        const long long antes = mdfes(demo::RomaneioAutorizadoFilho);
        script.Expect("MessageDlg", c.texto, int(mrOk));
        f.btnGerarMDFe->Press();
        ultimoTexto(c.texto);
        EXPECT_EQ(script.shown.back().icon, QString::fromLatin1(gera ? "information" : "warning"));
        EXPECT_EQ(mdfes(demo::RomaneioAutorizadoFilho), antes + (gera ? 1 : 0));
        // The other two loads keep the single manifest they started with, one emitted and one
        // cancelled, in each case.
        EXPECT_EQ(mdfes(demo::RomaneioAutorizadoMestre), 1);
        EXPECT_EQ(mdfes(demo::RomaneioAutorizado), 1);
        if (gera) {
            // The search ran again: the load now shows its manifest in typing.
            ASSERT_TRUE(f.Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioAutorizadoFilho));
            EXPECT_EQ(f.Q_MDFe->FieldByName("SITUACAO_DESCRICAO").AsString(), "Aberto");
        }
        // Takes back what the case prepared, so that a carrier changed for one case does not let
        // the next one through.
        db().exec("UPDATE velmo_ven.transportadora SET gerar_conhecimento_transporte = 0, "
                  "cgc = CASE sequencial_transportadora WHEN 1 THEN '21.345.678/0001-86' ELSE '32.456.789/0001-86' END");
        // Without this the last case would find the load already with the manifest generated by
        // the case before it, and would be refused for its state.
        db().exec("DELETE FROM velmo_fis.mdfe WHERE sequencial_romaneio = :r", {{"r", demo::RomaneioAutorizadoFilho}});
    }
}

TEST_F(EDoc, ManifestPanelTakesTheTickedManifestsUnderKey16) {
    auto& f = abre();
    buscaMDFe(f);
    script.Expect("MessageDlg", QStringLiteral("Selecione um romaneio para continuar!"), int(mrOk));
    f.b_eDocMDFe->Press();

    marca(*f.Q_MDFe, "SELECAO", "SEQUENCIAL_ROMANEIO", {demo::RomaneioAutorizadoMestre, demo::RomaneioAutorizadoFilho});
    script.Expect("MessageDlg", QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação diferente de"),
                  int(mrOk));
    f.b_eDocMDFe->Press();
    ultimoTexto(QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação diferente de \"Sem MDFe\"."));

    ASSERT_TRUE(f.Q_MDFe->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioAutorizadoFilho));
    f.Q_MDFe->Edit();
    f.Q_MDFe->FieldByName("SELECAO").SetAsInteger(0);
    f.Q_MDFe->Post();
    script.Expect("MessageDlg", kNaoDisponivel, int(mrOk));
    f.b_eDocMDFe->Press();
    // Key 16 holds manifest ids, not load numbers: the ticked master load is stored as its
    // manifest 1.
    EXPECT_EQ(numerosChave(db(), 16), std::vector<long long>{1});

    registraPainel();
    // Nothing is ticked again: the tick survived the attempt that found no panel.
    f.b_eDocMDFe->Press();
    EXPECT_EQ(visto.chamadas, (QStringList{QStringLiteral("CreateEDocInterface 1"), QStringLiteral("gerenciarMDFe")}));
    EXPECT_EQ(visto.chave, std::vector<long long>{1});
    EXPECT_EQ(f.exibindoNotasPaineis(), 0);
}

// Company 3's emitted manifests of the last week: load 229101's authorised one, not load 15601,
// whose newest manifest is in typing; ticked, it is the one handed to the panel.
TEST_F(EDoc, ManifestTabReachesTheDemosAuthorisedManifestOfCompany3) {
    auto& f = abre();
    ASSERT_TRUE(f.EscolheEmpresa(demo::EmpresaExpedicaoSimplificada));
    f.comboPeriodoMDfe->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
    f.DataIniMDFe->SetDate(hoje.addDays(-7));
    f.DataFimMDFe->SetDate(hoje);
    // With only the emitted box left on, the single row expected below is the result of the state
    // filter as well as of the seven-day period.
    for (auto* c : {f.cbSemMDFe, f.cbMDFeAbertos, f.cbMDFeDenegados, f.cbMDFeCancelados, f.cbMDFeEncerrados}) c->SetChecked(false);
    f.cbMDFeEmitidos->SetChecked(true);
    ASSERT_TRUE(testes::clicaAba(f.tbsMDFe));
    f.B_Localiza->Press();
    Grid& g = *f.grdMDFeDBTableView1;
    ASSERT_EQ(g.ViewRowCount(), 1);
    EXPECT_EQ(g.ViewValue(0, "SEQUENCIAL_ROMANEIO").toLongLong(), 229101);
    EXPECT_EQ(g.ViewValue(0, "SITUACAO_DESCRICAO").toString(), QStringLiteral("Emitido"));

    marca(*f.Q_MDFe, "SELECAO", "SEQUENCIAL_ROMANEIO", {229101});
    registraPainel();
    f.b_eDocMDFe->Press();
    // The id of the manifest is handed over, 22911, not the load's number 229101.
    EXPECT_EQ(visto.chave, std::vector<long long>{22911});
}

TEST_F(EDoc, ExportWritesOneFileOrOnlyTheArchiveAndEmptiesKey22) {
    auto& f = abre();
    buscaNotas(f);
    ASSERT_GE(f.cxDBTConsulta->ViewRowCount(), 3);
    // The first note's stored key carries a path: its file takes the key's digits only.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET chave_acesso = overlay(chave_acesso placing '../../' from 1 for 6) "
              "WHERE id_nota_fiscal = :n",
              {{"n", f.cxDBTConsulta->ViewValue(0, "ID_NOTA_FISCAL")}});
    // The grid still shows the key it read earlier, so the list is searched again; the check below
    // confirms that the changed note is still the first row.
    f.B_Localiza->Press();
    ASSERT_TRUE(f.cxDBTConsulta->ViewValue(0, "CHAVE_ACESSO").toString().startsWith("../../"));

    script.Expect("MessageDlg", QStringLiteral("Selecione ao menos uma nota para continuar."), int(mrOk));
    f.btnXMLConsulta->Press();

    QStringList modelos;
    const struct {
        const char* nome;
        int notas;
        Button* botao;
        const char* componente;   // "": none registered, "ok", "falha"
        const char* arquivoRtm;   // the company's template, or null
        const char* pastaEscolhida;   // "cancel" to cancel the dialog
        QString mensagem;
        QString arquivo;          // the only file in the folder ("" none), "<key>" the note's digits
        int noArquivo;            // entries of the archive
    } casos[] = {
        {"one XML", 1, f.btnXMLConsulta, "", nullptr, "", QStringLiteral("XML(s) exportado(s) com sucesso!"), "<key>.xml", 0},
        {"three XML", 3, f.btnXMLConsulta, "", nullptr, "", QStringLiteral("XML(s) exportado(s) com sucesso!"),
         "ArquivosCompactados - XML.zip", 3},
        {"cancelled", 3, f.btnXMLConsulta, "", nullptr, "cancel", QString(), "", 0},
        {"DANFE without the kit", 1, f.cxButton7, "", nullptr, "", kNaoDisponivel, "", 0},
        {"one DANFE", 1, f.cxButton7, "ok", "/srv/danfe/paisagem.rtm", "", QStringLiteral("Danfe(s) exportado(s) com sucesso!"),
         "<key>.pdf", 0},
        {"three DANFE", 3, f.cxButton7, "ok", nullptr, "", QStringLiteral("Danfe(s) exportado(s) com sucesso!"),
         "ArquivosCompactados - Danfe.zip", 3},
        {"failing DANFE", 2, f.cxButton7, "falha", nullptr, "", QString(), "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new folder for each case, so the listing contains only what this case wrote.
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        // The same form serves all the cases, so ticks from the one before are cleared first; left
        // over from a three-note case, they would turn a single file into an archive.
        f.MarcaNotasConsulta(0);
        const QStringList chaves = marcaNotas(f, c.notas);
        // Together with the insert below this sets the template whether or not company 1 has a
        // row: the update does nothing without one, and the insert runs only then. A null template
        // leads to the component's own "Danfe/retrato.rtm".
        db().exec("UPDATE velmo_nfe.parametros SET arquivo_rtm = :a WHERE codigo_empresa = 1",
                  {{"a", c.arquivoRtm ? QVariant(QString::fromUtf8(c.arquivoRtm)) : QVariant()}});
        db().exec("INSERT INTO velmo_nfe.parametros (codigo_empresa, arquivo_rtm) SELECT 1, CAST(:a AS varchar) "
                  "WHERE NOT EXISTS (SELECT 1 FROM velmo_nfe.parametros WHERE codigo_empresa = 1)",
                  {{"a", c.arquivoRtm ? QVariant(QString::fromUtf8(c.arquivoRtm)) : QVariant()}});
        const QString componente = QString::fromUtf8(c.componente);
        if (componente.isEmpty()) billing::RegistraComponenteNFe({});
        else
            billing::RegistraComponenteNFe([&modelos, componente](int empresa) {
                EXPECT_EQ(empresa, 1);
                return std::make_unique<ComponenteTeste>(modelos, componente == "falha");
            });
        modelos.clear();
        erros.clear();
        // Without a component the refusal comes before the folder is asked for, so no folder
        // dialog is queued.
        if (c.mensagem == kNaoDisponivel) {
            script.Expect("MessageDlg", kNaoDisponivel, int(mrOk));
        } else {
            // An empty QVariant is the answer of a cancelled dialog. The cancelled and the failing
            // case have no message, so no closing dialog is queued for them.
            script.Expect("SelectFolder", QString(), QString::fromUtf8(c.pastaEscolhida) == "cancel" ? QVariant() : QVariant(pasta.path()));
            if (!c.mensagem.isEmpty()) script.Expect("MessageDlg", c.mensagem, int(mrOk));
        }
        c.botao->Press();
        EXPECT_TRUE(script.Done());
        // The selection under key 22 must be gone however the export ended: done, cancelled,
        // refused or failed.
        EXPECT_TRUE(numerosChave(db(), 22).empty());

        QString digitos = chaves.first();
        // For the first note "../../" disappears and the remaining digits form the name, so the
        // file lands directly in the chosen folder.
        digitos.remove(QRegularExpression("[^0-9]"));
        QString esperado = c.arquivo;
        esperado.replace("<key>", digitos);
        // An exact list: when an archive is written, no single files may be left beside it.
        EXPECT_EQ(arquivos(pasta.path()), esperado.isEmpty() ? QStringList{} : QStringList{esperado});
        if (esperado.endsWith(".xml")) {
            QFile x(QDir(pasta.path()).filePath(esperado));
            ASSERT_TRUE(x.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(x.readAll()), xmlDaNota(chaves.first()));
        }
        if (c.noArquivo > 0) {
            const auto lidos = leZip(QDir(pasta.path()).filePath(esperado));
            ASSERT_EQ(int(lidos.size()), c.noArquivo);
            for (const QString& chave : chaves) {
                QString d = chave;
                d.remove(QRegularExpression("[^0-9]"));
                const QString nome = d + (c.botao == f.btnXMLConsulta ? ".xml" : ".pdf");
                ASSERT_TRUE(lidos.count(nome)) << nome.toStdString();
                // The entry is found by the key's digits, but the XML is looked up by the key as
                // stored, since the first note's key still contains the path.
                if (c.botao == f.btnXMLConsulta) EXPECT_EQ(QString::fromUtf8(lidos.at(nome)), xmlDaNota(chave));
                else EXPECT_TRUE(lidos.at(nome).startsWith("%PDF"));
            }
        }
        if (componente == "ok")
            for (const QString& m : modelos)
                EXPECT_EQ(m, c.arquivoRtm ? QString::fromUtf8(c.arquivoRtm) : QStringLiteral("/opt/kit/templates/Danfe/retrato.rtm"));
        // Two notes are ticked in the failing case but one report is expected, so the export stops
        // at the first failure.
        EXPECT_EQ(erros, componente == "falha" ? QStringList{QStringLiteral(" Falha ao obter a DANFE da NFe!\rmodelo ausente")}
                                              : QStringList{});
    }

    // A stored key without a digit names no file: the export says so and writes nothing.
    const QVariant id = f.cxDBTConsulta->ViewValue(0, "ID_NOTA_FISCAL");
    db().exec("UPDATE velmo_nfe.nota_fiscal SET chave_acesso = '../../' WHERE id_nota_fiscal = :n", {{"n", id}});
    f.B_Localiza->Press();
    ASSERT_EQ(f.cxDBTConsulta->ViewValue(0, "CHAVE_ACESSO").toString(), "../../");
    QTemporaryDir pasta;
    marcaNotas(f, 1);
    erros.clear();
    // The folder is still asked for: the key is only found unusable after the choice, and the
    // refusal arrives as an exception, not as a dialog.
    script.Expect("SelectFolder", QString(), pasta.path());
    f.btnXMLConsulta->Press();
    EXPECT_EQ(erros, QStringList{QStringLiteral("A nota fiscal %1 não tem chave de acesso válida.").arg(id.toLongLong())});
    EXPECT_TRUE(arquivos(pasta.path()).isEmpty());
    EXPECT_TRUE(numerosChave(db(), 22).empty());

    // A note whose XML was never stored is named and nothing is written, neither for it nor for
    // the others ticked with it; the same for its DANFE.
    db().exec("UPDATE velmo_nfe.nota_fiscal SET chave_acesso = '41' || lpad(CAST(id_nota_fiscal AS varchar), 42, '0') "
              "WHERE id_nota_fiscal = :n",
              {{"n", id}});
    // The second row is used, so that the first one, now with a valid key again, is a good note
    // ticked next to it.
    const QVariant semXml = f.cxDBTConsulta->ViewValue(1, "ID_NOTA_FISCAL");
    db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = NULL WHERE id_nota_fiscal = :n", {{"n", semXml}});
    // Brings both changes into the grid. The first note's key is 44 digits again: for id 7, "41",
    // then 41 zeros and the 7.
    f.B_Localiza->Press();
    // A working component is registered so that the DANFE button gets past the check for one and
    // the refusal can only come from the note's XML.
    billing::RegistraComponenteNFe([&modelos](int) { return std::make_unique<ComponenteTeste>(modelos, false); });
    for (Button* botao : {f.btnXMLConsulta, f.cxButton7}) {
        for (int notas : {1, 3}) {
            QTemporaryDir outra;
            f.MarcaNotasConsulta(0);
            // Ticks the note without XML by itself; with three notes, the next line ticks rows 0
            // to 2, which include it.
            f.cxDBTConsulta->SetChecked(1, "cxConsulta", true);
            if (notas == 3) marcaNotas(f, 3);
            erros.clear();
            script.Expect("SelectFolder", QString(), outra.path());
            botao->Press();
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(erros, QStringList{QStringLiteral("A nota fiscal %1 não tem o XML gravado: nenhum arquivo foi exportado.")
                                             .arg(semXml.toLongLong())});
            // With three ticked, the two good notes are not written either, so the XML has to be
            // checked for the whole selection before the first file stays in the folder.
            EXPECT_TRUE(arquivos(outra.path()).isEmpty());
            EXPECT_TRUE(numerosChave(db(), 22).empty());
        }
    }
}
