// The in-process panel's opening on company 3 of the demo: the kit's and the station's ini files
// and printers, the controlled billing date, the certificate's days, the EPEC control timer, the
// FS-DA mark and the CT-e mode of the document server; and the complete EPEC batch against the
// fake authority.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeServidorEdoc.h"
#include "fixtures/NotasAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/os/IniText.h"
#include "platform/print/FormulariosPapel.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"

using namespace platform::ui;
using edoc::F_eDoc_Nativo;
using edoc::TF_eDoc_Nativo;

namespace {

constexpr int kEmpresaAbertura = 3;
constexpr long long kRomaneioAbertura = 9451;  // billed two days ago: notes in typing, authorised, cancelled
// The EPEC timer test uses this text twice: as the dialog it expects and for an exact comparison
// with what was shown. It must stay letter for letter what the panel shows, spelling included.
const QString kAvisoIntervalo =
    QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!");

// Reads one key of the [NFe] section. A file that cannot be opened gives a marker that no
// expectation equals, and a missing key gives an empty string, so the two failures can be told
// apart in the test output.
QString leIniAbertura(const QString& arquivo, const char* chave) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<sem arquivo>");
    return platform::os::IniText::parse(QString::fromUtf8(f.readAll())).readString(QStringLiteral("NFe"), QString::fromLatin1(chave), {});
}

// Returns the raw bytes, not the parsed keys, so a comparison also notices a changed line ending,
// key order or spacing.
QByteArray conteudo(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// The file is opened without text translation, so the \r\n in the cases reaches the disk as
// written. ASSERT_TRUE here leaves only this helper: after a failed open the calling test is
// marked failed but still runs on.
void grava(const QString& arquivo, const QByteArray& texto) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
    f.write(texto);
}

}  // namespace

class AberturaPainelNativo : public billingtest::BibliotecaFaturamento {
protected:
    // Prepares the surroundings only; the panel itself is created later by painel(), once a test
    // has set its own files, printers and parameters. The authority, the CA file and the
    // executable's folder must be in place before that.
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        ASSERT_TRUE(exe.isValid());
        platform::os::setExecutableFolder(exe.path());
        // eDOC.ini lies in the temp folder, not in this fixture's own directory, so one left by an
        // earlier run could preselect a printer.
        QFile::remove(edocIni());
        edoc::RegistraEDocNativo();
        antesErro = Application::Instance().OnException;
        // Errors that reach the application's handler are collected here instead of being shown.
        // TearDown demands an empty list, so a test that provokes such an error has to check it
        // and clear the list itself.
        Application::Instance().OnException = [this](QObject*, const std::exception& e) { erros << ExceptionMessage(e); };
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = :e",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}, {"e", kEmpresaAbertura}});
    }
    // The interface reference goes first, then the panel if it is still assigned. The error
    // handler is put back only after that, so errors raised while the panel is freed are still
    // collected, and no handler holding this fixture's pointer outlives it.
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        billing::RegistraEDocInterface({});
        Application::Instance().OnException = antesErro;
        platform::print::DefineImpressorasInstaladas(std::nullopt);
        platform::os::setExecutableFolder({});
        QFile::remove(edocIni());
        // The last argument, false, makes set_config act on the session and not just on the
        // current transaction. The day pinned by the certificate test is therefore taken back here
        // explicitly.
        db().exec("SELECT set_config('velmo.sysdate_fixed', '', false)");
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        // Reports with their text the errors no test accounted for. EXPECT is used so that the
        // base class's TearDown still runs after a failure.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        BibliotecaFaturamento::TearDown();
    }
    QString nfeConfig() const { return QDir(exe.path()).filePath(QStringLiteral("nfeConfig.ini")); }
    static QString edocIni() { return platform::os::tempFolder() + QStringLiteral("eDOC.ini"); }
    // Creates the interface for company 3, keeps it in the fixture and returns the global panel.
    // On a second call the new interface is created before the assignment destroys the old one, so
    // tests that want the old one gone first reset referencia themselves.
    TF_eDoc_Nativo& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaAbertura);
        EXPECT_TRUE(F_eDoc_Nativo.Assigned());
        return *F_eDoc_Nativo;
    }
    // The panel on company 3's billed load, driven by `tela` while it is shown; `deNovo` shows
    // the panel already created again, as the caller that keeps it does.
    void naTela(const std::function<void(TF_eDoc_Nativo&)>& tela, bool deNovo = false) {
        // List 14 carries the loads the panel is to show. It is emptied before the load is put in,
        // so that numbers left by an earlier call do not add to it.
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{kRomaneioAbertura});
        // Proves that the panel was really shown: without this flag a handler that never ran would
        // let all the checks inside `tela` pass unnoticed.
        bool vista = false;
        // The handler is registered before gerenciarRomaneio because that call shows the form
        // modally and returns only once it is closed. An ASSERT failing inside `tela` leaves only
        // `tela`, so Close is still reached; an exception escaping from it would skip Close.
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& p = static_cast<TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        (deNovo && F_eDoc_Nativo.Assigned() ? *F_eDoc_Nativo : painel()).gerenciarRomaneio();
        EXPECT_TRUE(vista);
    }
    // The argument is spliced into the statement as SQL text, which lets one call set several
    // columns or NULL. It is meant for literals written in the tests; values from elsewhere belong
    // in bound parameters.
    void parametrosNFe(const char* sets) {
        db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET %1 WHERE codigo_empresa = %2").arg(QString::fromLatin1(sets)).arg(kEmpresaAbertura));
    }

    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    // Owns the interface that painel() created. It is declared after the fake authority, so even
    // without the reset in TearDown it would be destroyed before it.
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
    QStringList erros;
    std::function<void(QObject*, const std::exception&)> antesErro;
};

// Each case writes both ini files anew, sets the installed printers and creates a panel. Empty or
// missing keys are filled in with 5000 and 2 in the file; a value that is not a number is replaced
// in memory only, with a warning, and the file stays byte for byte as it was.
TEST_F(AberturaPainelNativo, TheKitsWaitsAndTheStationsPrinterFromTheIniFiles) {
    const QByteArray kVazia = "[NFe]\r\nIntervaloConsulta=\r\n";
    const QByteArray kAbc = "[NFe]\r\nIntervaloConsulta=abc\r\nNumeroTentativas=3\r\n";
    const QByteArray kTentativas = "[DEFAULT]\r\nUF=PR\r\n\r\n[NFe]\r\nIntervaloConsulta=800\r\nNumeroTentativas=dois\r\n";
    const struct Caso {
        const char* nome;
        std::optional<QByteArray> config;  // nullopt: no file
        QStringList impressoras;
        std::optional<QByteArray> edoc;    // eDOC.ini; nullopt: none
        int intervalo, tentativas;
        QString aviso;                      // the creation's warning, empty: none
        bool arquivoIntacto;                // the file as the user wrote it
        // The list is the installed printers plus one blank item, or nothing at all on a station
        // without printers. With Laser, Matricial, Laser and a blank, a saved "Laser" selects
        // index 2, the last match; a saved name that is not installed selects -1.
        QStringList itens;
        int escolhida;  // without eDOC.ini the blank item: no printer
    } casos[] = {
        {"key empty and key missing", kVazia, {"Laser", "Matricial"}, std::nullopt, 5000, 2, {}, false, {"Laser", "Matricial", ""}, 2},
        {"no file", std::nullopt, {"Laser"}, QByteArray("[NFe]\r\nPrinter=Laser\r\n"), 5000, 2, {}, false, {"Laser", ""}, 0},
        {"interval not a number", kAbc, {"Laser"}, std::nullopt, 5000, 3,
         QStringLiteral("Valor inválido em nfeConfig.ini [NFe] IntervaloConsulta: abc; usado 5000."), true, {"Laser", ""}, 1},
        {"attempts not a number", kTentativas, {}, std::nullopt, 800, 2,
         QStringLiteral("Valor inválido em nfeConfig.ini [NFe] NumeroTentativas: dois; usado 2."), true, {}, -1},
        {"two printers of one name: the last", kAbc, {"Laser", "Matricial", "Laser"}, QByteArray("[NFe]\r\nPrinter=Laser\r\n"), 5000, 3,
         QStringLiteral("IntervaloConsulta: abc"), true, {"Laser", "Matricial", "Laser", ""}, 2},
        {"a printer no longer there", std::nullopt, {"Matricial"}, QByteArray("[NFe]\r\nPrinter=Laser\r\n"), 5000, 2, {}, false,
         {"Matricial", ""}, -1},
        {"a station without printers", std::nullopt, {}, QByteArray("[NFe]\r\nPrinter=Laser\r\n"), 5000, 2, {}, false, {}, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(nfeConfig());
        QFile::remove(edocIni());
        if (c.config) grava(nfeConfig(), *c.config);
        if (c.edoc) grava(edocIni(), *c.edoc);
        platform::print::DefineImpressorasInstaladas(c.impressoras);
        script.shown.clear();
        // The answer is queued before painel(), because the warning appears while the panel is
        // being created. An unanswered expectation shows up in script.Done() right after.
        if (!c.aviso.isEmpty()) script.Expect("MessageDlg", c.aviso, int(mrOk));
        auto& p = painel();
        EXPECT_TRUE(script.Done());
        if (!c.aviso.isEmpty()) {
            ASSERT_EQ(script.shown.size(), 1u);
            EXPECT_EQ(script.shown.back().icon, "warning");
            // One case gives only a fragment of the warning, "IntervaloConsulta: abc", which is
            // enough for the queued expectation. The full text is compared only where the case
            // spells it out from its first word.
            if (c.aviso.startsWith(QLatin1String("Valor"))) EXPECT_EQ(script.shown.back().text, c.aviso);
        } else {
            EXPECT_TRUE(script.shown.empty());
        }
        EXPECT_EQ(p.FIntervaloConsultaSefaz, c.intervalo);
        EXPECT_EQ(p.FNumeroTentativas, c.tentativas);
        // The cases marked intact all have a config, so dereferencing it is valid here. A new case
        // with no file must not set that flag.
        if (c.arquivoIntacto) {
            EXPECT_EQ(conteudo(nfeConfig()), *c.config);
        } else {
            EXPECT_EQ(leIniAbertura(nfeConfig(), "IntervaloConsulta"), "5000");
            EXPECT_EQ(leIniAbertura(nfeConfig(), "NumeroTentativas"), "2");
        }
        EXPECT_EQ(p.cmbImpressoras->Items(), c.itens);
        EXPECT_EQ(p.cmbImpressoras->ItemIndex(), c.escolhida);
        if (!c.edoc) EXPECT_EQ(p.cmbImpressoras->Text(), "");
        // The name read from eDOC.ini is kept even when that printer is not installed: with only
        // Matricial present the selection is -1 but the name is still Laser.
        EXPECT_EQ(p.FNomeImpressora, c.edoc ? QStringLiteral("Laser") : QString());
        // A new panel starts without billing-date control and with the DFe tab hidden.
        EXPECT_EQ(p.vParametroDataFaturamento, 0);
        EXPECT_FALSE(p.TabSheetDFe->TabVisible());
        referencia.reset();
    }
    // The defaults are written beside what the file holds.
    QFile::remove(nfeConfig());
    // Only NumeroTentativas is missing here. The write must add it as 2 while the 700 already set
    // and the UF key of another section survive.
    grava(nfeConfig(), "[DEFAULT]\r\nUF=PR\r\n\r\n[NFe]\r\nIntervaloConsulta=700\r\n");
    EXPECT_EQ(painel().FIntervaloConsultaSefaz, 700);
    QFile f(nfeConfig());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto ini = platform::os::IniText::parse(QString::fromUtf8(f.readAll()));
    EXPECT_EQ(ini.readString(QStringLiteral("DEFAULT"), QStringLiteral("UF"), {}), "PR");
    EXPECT_EQ(ini.readString(QStringLiteral("NFe"), QStringLiteral("IntervaloConsulta"), {}), "700");
    EXPECT_EQ(ini.readString(QStringLiteral("NFe"), QStringLiteral("NumeroTentativas"), {}), "2");
}

// The billing screen hands the panel its controlled date; the clerk presses Envia on the load.
TEST_F(AberturaPainelNativo, TheControlledBillingDateRefusesWhatIsNotOpenOrNotOfItsDay) {
    // Three days of company 3 with a different state each: the 3rd is F (closed), the 4th is P and
    // the 5th is A (open). The 2nd has no row, and it must be refused with the same message as P.
    db().exec("INSERT INTO velmo_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, data_faturamento, situacao) "
              "VALUES (nextval('velmo_fis.sq_controle_data_faturamento'), 3, '2024-03-04', 'P'), "
              "(nextval('velmo_fis.sq_controle_data_faturamento'), 3, '2024-03-03', 'F'), "
              "(nextval('velmo_fis.sq_controle_data_faturamento'), 3, '2024-03-05', 'A')");
    const QString kNaoAberta = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    int envios = 0;
    const auto antes = edoc::Ganchos();
    // Ganchos() gives access to shared state that outlives the test, so a copy is put back on
    // every way out, including the early return of a failed ASSERT.
    rtl::ScopeExit volta{[&] { edoc::Ganchos() = antes; }};
    edoc::Ganchos().Envia = [&](TF_eDoc_Nativo&) { ++envios; };
    // Moves the exit date of all the load's notes. A text that is no date, such as the empty one,
    // becomes NULL. The time is set to 10:00, so the panel's comparison with the billing date has
    // to go by day and not by exact moment.
    const auto saidaDasNotas = [&](const char* saida) {
        const QDate dia = QDate::fromString(QString::fromLatin1(saida), QStringLiteral("dd/MM/yyyy"));
        db().exec("UPDATE velmo_mat.nota_saida SET data_saida = :d WHERE sequencial_romaneio = :r",
                  {{"d", dia.isValid() ? QVariant(QDateTime(dia, QTime(10, 0))) : QVariant()}, {"r", kRomaneioAbertura}});
    };
    // The state of the day is tested apart from the note's own date. With the 5th open, an exit on
    // the 4th belongs to another day, one on the 6th is later than the billing date and has its
    // own message, and one on the 5th may go. Company 1 is refused on the 5th because the open day
    // was entered for company 3.
    const struct {
        const char* faturamento;
        const char* saida;
        long long empresa;
        QString erro;  // empty: the note may go
    } casos[] = {
        {"04/03/2024", "04/03/2024", 3, kNaoAberta},
        {"02/03/2024", "02/03/2024", 3, kNaoAberta},
        {"05/03/2024", "05/03/2024", 1, kNaoAberta},
        {"03/03/2024", "03/03/2024", 3, QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
        {"05/03/2024", "04/03/2024", 3,
         QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
                        "(Data Saída Nota: 04/03/2024 Data de Faturamento: 05/03/2024)")},
        {"05/03/2024", "06/03/2024", 3, QStringLiteral("A Data Movimento 06/03/2024 maior que a Data do Faturamento 05/03/2024")},
        {"05/03/2024", "05/03/2024", 3, {}},
    };
    // The first round creates the panel; the later ones show the same panel again, so each case
    // also proves that the date handed over replaces the one before it.
    bool deNovo = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.faturamento) + " " + c.saida);
        saidaDasNotas(c.saida);
        const int enviosAntes = envios;
        naTela(
            [&](TF_eDoc_Nativo& p) {
                p.parametroControleDataFaturamento(1, QString::fromLatin1(c.faturamento), int(c.empresa));
                // The count is taken after the panel has opened, so dialogs shown during the
                // opening do not count. A refusal must add exactly one dialog and an accepted note
                // none.
                const size_t vistos = script.shown.size();
                if (!c.erro.isEmpty()) script.Expect("MessageDlg", c.erro, int(mrOk));
                p.btnEnvia->Press();
                EXPECT_TRUE(script.Done());
                if (c.erro.isEmpty()) {
                    EXPECT_EQ(script.shown.size(), vistos);
                    return;
                }
                ASSERT_EQ(script.shown.size(), vistos + 1);
                EXPECT_EQ(script.shown.back().text, c.erro);
                EXPECT_EQ(script.shown.back().icon, "error");
            },
            deNovo);
        deNovo = true;
        // Checked against the count from before the round: a refusal must leave the send hook
        // uncalled, and the accepted case must call it exactly once.
        EXPECT_EQ(envios, enviosAntes + (c.erro.isEmpty() ? 1 : 0));
    }
    // A text that is no date is said so, not taken for another day: a date handed over that is no
    // day of the calendar, and a note of the load without its exit date.
    for (const auto& par : {std::pair{"31/02/2024", "05/03/2024"}, std::pair{"05/03/2024", ""}}) {
        const char* fat = par.first;
        const char* saida = par.second;
        SCOPED_TRACE(std::string(fat) + " " + saida);
        saidaDasNotas(saida);
        const int enviosAntes = envios;
        // No dialog is queued here, because this failure arrives as an exception at the
        // application's handler and is read from `erros`. The first pair has an impossible billing
        // date and a good exit date, the second a good billing date and no exit date.
        naTela(
            [&](TF_eDoc_Nativo& p) {
                p.parametroControleDataFaturamento(1, QString::fromLatin1(fat), 3);
                p.btnEnvia->Press();
            },
            true);
        EXPECT_EQ(envios, enviosAntes);
        ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
        EXPECT_TRUE(erros.first().contains(QStringLiteral("não é uma data válida (dd/mm/aaaa)"))) << erros.first().toStdString();
        // Without this the second pair would count two errors, and TearDown would report those
        // that were expected.
        erros.clear();
    }
}

TEST_F(AberturaPainelNativo, TheSendOfALoadChecksItsNotesAgainstTheControlledDate) {
    // The demo bills this load relative to the current day, so its date is read from the database
    // rather than written here.
    const QString saida =
        db().scalar("SELECT to_char(min(data_saida), 'DD/MM/YYYY') FROM velmo_mat.nota_saida WHERE sequencial_romaneio = :r", {{"r", kRomaneioAbertura}})
            .toString();
    ASSERT_FALSE(saida.isEmpty());
    int envios = 0;
    const auto antes = edoc::Ganchos();
    rtl::ScopeExit volta{[&] { edoc::Ganchos() = antes; }};
    // The hook only counts, so both presses can be judged by `envios` without anything going to
    // the authority.
    edoc::Ganchos().Envia = [&](TF_eDoc_Nativo&) { ++envios; };
    naTela([&](TF_eDoc_Nativo& p) {
        // Control off: the notes are not even looked at, and the load goes.
        platform::db::StatementLog& log = platform::db::Database::byName(QStringLiteral("Data_Base")).log();
        // Emptied just before the press, so the statements examined below are those of the send
        // and not those of the opening.
        log.clear();
        p.btnEnvia->Press();
        EXPECT_EQ(envios, 1);
        for (const QString& sql : log.statements()) EXPECT_FALSE(sql.contains(QLatin1String("controle_data_faturamento"), Qt::CaseInsensitive)) << sql.toStdString();
        // On, for the load's day without a row: the send stops with the message, nothing sent.
        p.parametroControleDataFaturamento(1, saida, kEmpresaAbertura);
        script.Expect("MessageDlg", QStringLiteral("não foi aberta!"), int(mrOk));
        p.btnEnvia->Press();
        EXPECT_TRUE(script.Done());
        // After a refusal the button must be usable again, or the clerk could not retry without
        // reopening the panel.
        EXPECT_TRUE(p.btnEnvia->isEnabled());
    });
    EXPECT_EQ(envios, 1);
    // Neither the press that only reached the counting hook nor the one refused by the date may
    // have changed the note's state.
    EXPECT_EQ(db().scalar("SELECT situacao FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9451").toString(), "D");
}

TEST_F(AberturaPainelNativo, TheCertificatesDaysAreCountedByTheDatabase) {
    naTela([&](TF_eDoc_Nativo& p) {
        // The expiry day is taken from the certificate the panel loaded, and the database's day is
        // moved around it. The cases therefore hold whatever certificate the fixture supplies and
        // whatever day the test runs.
        const QDate vence = p.spdNFe->VencimentoCertificado().date();
        ASSERT_TRUE(vence.isValid());
        const QString data = vence.toString(QStringLiteral("dd/MM/yyyy"));
        const QColor vermelho(Qt::red), marinho(0, 0, 128);
        // The warning starts strictly below the limit. Without a limit 50 days left is silent and
        // 49 warns; with a limit of 10, 10 is silent and 1 warns. Zero means the last day and -1
        // the day after it. For nfse no date is found, so the date label stays empty.
        const struct {
            const char* tipo;
            QVariant limite;  // qtd_dias_notificacao
            int dias;
            QString mensagem;
            bool comData;
        } casos[] = {
            {"nfe", QVariant(), 50, {}, true},
            {"nfe", QVariant(), 49, QStringLiteral("Faltam 49 Dia(s) para vencer o Certificado Digital!"), true},
            {"cte", QVariant(), 0, QStringLiteral("O Certificado Digital Vence Hoje!"), true},
            {"mdfe", QVariant(), -1, QStringLiteral("O Certificado Digital expirou!"), true},
            {"nfe", 10, 10, {}, true},
            {"nfe", 10, 1, QStringLiteral("Faltam 1 Dia(s) para vencer o Certificado Digital!"), true},
            {"nfse", QVariant(), 49, QStringLiteral("Data de Validade do Certificado não encontrada!"), false},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.tipo) + " " + std::to_string(c.dias));
            // The database's day becomes the expiry day minus `dias`: 49 pins it 49 days before
            // expiry, and -1 one day after. Noon keeps the moment well away from the change of
            // day.
            db().exec("SELECT set_config('velmo.sysdate_fixed', :d, false)",
                      {{"d", vence.addDays(-c.dias).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 12:00:00")}});
            db().exec("UPDATE velmo_nfe.parametros SET qtd_dias_notificacao = :q WHERE codigo_empresa = 3", {{"q", c.limite}});
            // The parameters have to be read again before the check, because the limit has just
            // been changed in the table while the panel is open.
            p.abrirParametros();
            p.VerificaVencimentoCertificado(QString::fromLatin1(c.tipo));
            EXPECT_EQ(p.lblInfoCertificado->text(), c.mensagem);
            EXPECT_EQ(p.lblInfoDataCertificado->text(), c.comData ? data : QString());
            if (c.comData) EXPECT_EQ(FontColorOf(p.lblInfoDataCertificado), c.mensagem.isEmpty() ? marinho : vermelho);
        }
        EXPECT_TRUE(p.pnlVerificaCertificado->isVisible());
        EXPECT_EQ(FontColorOf(p.lblInfoCertificado), vermelho);
    });

    // A certificate that cannot be opened: the error with its cause, never the password, and the
    // panel opens all the same.
    db().exec("UPDATE velmo_nfe.parametros SET senha_certificado = 'senha-trocada-9182' WHERE codigo_empresa = 3");
    // The old reference is dropped and the records emptied, so the panel is created anew with the
    // changed password and the search below sees only the dialogs of this opening.
    referencia.reset();
    script.shown.clear();
    script.Expect("MessageDlg", QStringLiteral("Não foi possível localizar o certificado digital."), int(mrOk));
    bool aberto = false;
    naTela([&](TF_eDoc_Nativo& p) {
        aberto = true;
        EXPECT_TRUE(p.lblInfoCertificado->text().isEmpty());
    });
    EXPECT_TRUE(aberto);
    bool achou = false;
    // Other dialogs may appear during the opening, so only those with the certificate's text are
    // examined, and `achou` makes sure there was at least one. The text must be longer than its
    // fixed beginning, which shows that the cause follows it.
    for (const DialogRecord& d : script.shown) {
        if (!d.text.startsWith(QStringLiteral("Não foi possível localizar"))) continue;
        achou = true;
        const QString inicio =
            QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!\n");
        EXPECT_TRUE(d.text.startsWith(inicio)) << d.text.toStdString();
        EXPECT_GT(d.text.size(), inicio.size());
        EXPECT_FALSE(d.text.contains(QLatin1String("senha-trocada-9182"))) << d.text.toStdString();
        EXPECT_EQ(d.icon, "error");
    }
    EXPECT_TRUE(achou);
}

TEST_F(AberturaPainelNativo, TheEpecTimerRunsOnlyWithTheControlOnAndItsInterval) {
    // The panel's show starts the count with the company's parameters as they stand; its close
    // stops it without a word. The demo's company counts every 15 minutes.
    naTela([&](TF_eDoc_Nativo& p) {
        EXPECT_TRUE(p.TimerStandBy->Enabled());
        EXPECT_EQ(p.TimerStandBy->Interval(), 15 * 60000);
    });
    // The panel outlives its close, so the timer would keep running behind a hidden form if the
    // close did not stop it.
    ASSERT_TRUE(F_eDoc_Nativo.Assigned());
    EXPECT_FALSE(F_eDoc_Nativo->TimerStandBy->Enabled());
    // The interval is minutes times 60000, so 2 gives 120000. The order of the rows matters,
    // because the same panel is shown each time: with the control off the 20 is not applied and
    // 900000 remains from before, and the two refused intervals leave the 120000 of the row above
    // them.
    const struct {
        const char* parametros;
        bool ligado, aviso;
        int intervalo;
    } casos[] = {
        {"ativa_controle_epec = 1, controle_epec_intervalo = 15", true, false, 900000},
        {"ativa_controle_epec = 0, controle_epec_intervalo = 15", false, false, 900000},
        {"ativa_controle_epec = NULL, controle_epec_intervalo = 20", false, false, 900000},
        {"ativa_controle_epec = 1, controle_epec_intervalo = 2", true, false, 120000},
        {"ativa_controle_epec = 1, controle_epec_intervalo = 0", false, true, 120000},
        {"ativa_controle_epec = 1, controle_epec_intervalo = NULL", false, true, 120000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parametros);
        parametrosNFe(c.parametros);
        script.shown.clear();
        // Queued before the show, since the warning comes while the panel opens and not from an
        // action inside it.
        if (c.aviso) script.Expect("MessageDlg", kAvisoIntervalo, int(mrOk));
        naTela(
            [&](TF_eDoc_Nativo& p) {
                EXPECT_TRUE(p.Q_Parametros->Active());
                EXPECT_EQ(p.TimerStandBy->Enabled(), c.ligado);
                EXPECT_EQ(p.TimerStandBy->Interval(), c.intervalo);
            },
            true);
        EXPECT_TRUE(script.Done());
        if (c.aviso) {
            bool avisou = false;
            // Looks through all the records instead of the last one only, so another dialog of the
            // opening does not hide the warning. The text must match in full and carry the warning
            // icon.
            for (const DialogRecord& d : script.shown)
                if (d.text == kAvisoIntervalo) avisou = d.icon == QLatin1String("warning");
            EXPECT_TRUE(avisou);
        }
        EXPECT_FALSE(F_eDoc_Nativo->TimerStandBy->Enabled());
    }
}

// The clerk opens the panel on one of the company's CT-e: the mode list of the CT-e side shows
// FS-DA refused where the company forbids it, and choosing it is refused.
TEST_F(AberturaPainelNativo, FsdaIsMarkedOnceWhereTheCompanyForbidsIt) {
    db().exec("INSERT INTO velmo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (5601, 'Própria', 0)");
    db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (5601, 3)");
    db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, "
              "forma_emissao, id_categoria_cte, valor_prestacao_servico_total, valor_total_carga) "
              "VALUES (5601, 5601, 3, 'D', 1, 5601, '1', 0, 1, 5601, 10, 10)");
    const QString kRecusa = QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais.");
    // NULL counts as allowed, like 1. The forbidding case comes twice because the same panel is
    // shown again: a second marking would yield a doubled suffix, which the exact comparison of
    // the item would catch.
    const struct {
        QVariant permite;
        bool permitido;
    } permissoes[] = {{QVariant(), true}, {1, true}, {0, false}, {0, false}};
    for (const auto& c : permissoes) {
        SCOPED_TRACE(c.permite.toString().toStdString());
        db().exec("UPDATE velmo_ven.parametros SET permite_contigencia_fsda = :p WHERE codigo_empresa = 3", {{"p", c.permite}});
        // List 15 carries the CT-e numbers, as list 14 does the loads, and is likewise emptied
        // first.
        velmo::LimpaClausulaIn(15);
        velmo::InsereClausulaInNumeros(15, QList<long long>{5601});
        bool vista = false;
        script.ExpectModal("F_eDoc_Nativo", [&](Form& f) {
            vista = true;
            auto& t = static_cast<TF_eDoc_Nativo&>(f);
            const QStringList itens = t.comboModo->Items();
            ASSERT_GE(itens.size(), 2);
            EXPECT_EQ(itens[1], c.permitido ? QStringLiteral("FS-DA") : QStringLiteral("FS-DA (Desabilitado)"));
            // Counts the marked items over the whole list, so a mark placed on a neighbouring mode
            // is noticed as well.
            EXPECT_EQ(itens.filter(QStringLiteral("(Desabilitado)")).size(), c.permitido ? 0 : 1) << itens.join(u'|').toStdString();
            EXPECT_EQ(t.comboModo->ItemIndex(), 0);
            // The clerk picks FS-DA: refused where forbidden, asked where allowed (and not confirmed).
            script.Expect("MessageDlg", c.permitido ? QStringLiteral("Deseja realmente mudar o Modo de Transmissão?") : kRecusa,
                          int(c.permitido ? mrNo : mrOk));
            // Position 1 is FS-DA. Both paths must end at position 0: the forbidden choice is
            // refused with a warning, and the allowed one is asked about and answered with No.
            t.comboModo->Choose(1);
            EXPECT_TRUE(script.Done());
            EXPECT_EQ(script.shown.back().icon, c.permitido ? "confirmation" : "warning");
            EXPECT_EQ(t.comboModo->ItemIndex(), 0);
            t.Close();
        });
        (F_eDoc_Nativo.Assigned() ? *F_eDoc_Nativo : painel()).gerenciarCTe();
        EXPECT_TRUE(vista);
    }
    // A company without parameters forbids nothing.
    EXPECT_TRUE(F_eDoc_Nativo->permiteContingenciaFSDA(99999));

    // The marking itself, on a list of the test's own in the panel of the forbidding company: the
    // selected item leaves the accepted position unknown; out of the list, not asked for or no list:
    // nothing.
    ASSERT_FALSE(F_eDoc_Nativo->vPermiteContigenciaFSDA);
    ComboBox lista(nullptr);
    lista.SetItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("EPEC")});
    lista.SetItemIndex(1);
    // Tag holds the position last accepted. Marking the item that is selected must turn it into
    // -1, so that the forbidden position is not taken for an accepted one.
    lista.Tag = 1;
    F_eDoc_Nativo->desabilitarItemModo(&lista, 1, true);
    // Repeated on purpose: the item must carry the suffix once, however often the marking is asked
    // for.
    F_eDoc_Nativo->desabilitarItemModo(&lista, 1, true);
    EXPECT_EQ(lista.Items(), (QStringList{"Normal", "FS-DA (Desabilitado)", "EPEC"}));
    EXPECT_EQ(lista.Tag, -1);
    // The list has positions 0 to 2, so 3 lies outside it. The next two calls cover a valid
    // position with the flag off and a null list; none of the three may change anything.
    F_eDoc_Nativo->desabilitarItemModo(&lista, 3, true);
    F_eDoc_Nativo->desabilitarItemModo(&lista, 2, false);
    F_eDoc_Nativo->desabilitarItemModo(nullptr, 1, true);
    EXPECT_EQ(lista.Items(), (QStringList{"Normal", "FS-DA (Desabilitado)", "EPEC"}));
    EXPECT_EQ(lista.itemData(2).toInt(), 0);
}

TEST_F(AberturaPainelNativo, TheCteModeOfTheDocumentServer) {
    fakes::FakeServidorEdoc servidor({"45678912000155", "FRIGO", "painel", "s3nha-edoc"});
    std::string resposta;
    // The handler reads `resposta` by reference, so assigning the string before a case is enough
    // to change what the server answers.
    servidor.caminho("GET", "/VoruzizEROVad/cte/modo", [&](const fakes::FakeServidorEdoc::Pedido&) {
        return fakes::FakeServidorEdoc::Resposta{200, resposta};
    });
    // Group, user and password must agree with what the fake server was built with, otherwise
    // loginAceito would be false at the end. The port is the one the fake server reports, so it
    // has to be running already.
    db().exec("UPDATE velmo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :p, edoc_grupo = 'FRIGO', edoc_usuario = 'painel', "
              "edoc_senha = 's3nha-edoc', edoc_delimitador = '|' WHERE codigo_empresa = 3",
              {{"p", servidor.porta()}});
    // No control of the panel asks the server for the CT-e mode: the routine is the panel's for its
    // callers, run here on the panel as its show leaves it, each case on a panel opened afresh.
    const struct {
        const char* resposta;
        const char* modo;
        const char* ambiente;  // null: not written
    } casos[] = {
        {"MODOOPERACAO=FSDA|AMBIENTE=2", "CONTINGENCIA", "Homologação"},
        {"ModoOperacao=FSDA#$Ambiente=1", "CONTINGENCIA", "Produção"},
        {"ModoOperacao=NORMAL|Ambiente=2", "NORMAL", nullptr},
        {"", "NORMAL", nullptr},
    };
    // Keeps only the requests for the mode, so other traffic between panel and server does not
    // disturb the count.
    const auto pedidosModo = [&] {
        std::vector<fakes::FakeServidorEdoc::Pedido> out;
        for (const auto& r : servidor.pedidos())
            if (r.alvo.find("/cte/modo") != std::string::npos) out.push_back(r);
        return out;
    };
    bool deNovo = false;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        resposta = c.resposta;
        naTela(
            [&](TF_eDoc_Nativo& p) {
                const QString ambienteAntes = p.lblAmbiente->text();
                // Each opening must start at the normal mode with the reason box hidden, even
                // right after a contingency case on the same panel. Otherwise the checks after the
                // call would prove nothing.
                ASSERT_EQ(p.comboModo->ItemIndex(), 0);
                ASSERT_FALSE(p.GroupBoxMotivoContingencia->isVisible());
                EXPECT_EQ(p.retornaModoCTe(), c.modo);
                const bool contingencia = c.ambiente != nullptr;
                EXPECT_EQ(p.lblAmbiente->text(), contingencia ? QString::fromUtf8(c.ambiente) : ambienteAntes);
                EXPECT_EQ(p.comboModo->ItemIndex(), contingencia ? 1 : 0);
                EXPECT_EQ(p.GroupBoxMotivoContingencia->isVisible(), contingencia);
            },
            deNovo);
        deNovo = true;
    }
    const auto pedidos = pedidosModo();
    // One request for each case: the mode is asked of the server every time and not remembered
    // from the previous answer.
    ASSERT_EQ(pedidos.size(), std::size(casos));
    EXPECT_EQ(pedidos.back().alvo, "/VoruzizEROVad/cte/modo?getconfig");
    EXPECT_TRUE(pedidos.back().loginAceito);
    // The server's error text is raised as its message.
    resposta = "EXCEPTION|ErroServidor|Modo não configurado";
    naTela(
        [&](TF_eDoc_Nativo& p) {
            // Caught inside the handler so that the panel is still closed afterwards. The
            // EXCEPTION marker is dropped and the remaining parts are joined by a space, which
            // turns "ErroServidor|Modo não configurado" into "ErroServidor Modo não configurado".
            try {
                p.retornaModoCTe();
                ADD_FAILURE() << "no error";
            } catch (const std::exception& e) {
                EXPECT_EQ(ExceptionMessage(e), QStringLiteral("ErroServidor Modo não configurado"));
            }
        },
        true);
}

// The complete EPEC batch commits each note's outcome: on a clone of the demo.
class LoteEpecCompleto : public billingtest::BibliotecaClonada {
protected:
    // Unlike the other fixture, this one creates the panel here, so the authority, the folder, the
    // registration and the certificate all have to be set before CreateEDocInterface.
    void SetUp() override {
        BibliotecaClonada::SetUp();
        qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
        qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));
        ASSERT_TRUE(exe.isValid());
        platform::os::setExecutableFolder(exe.path());
        edoc::RegistraEDocNativo();
        const auto& c = fakes::certificadoEmpresaTeste();
        db().exec("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = 3",
                  {{"c", QString::fromStdString(c.pkcs12)}, {"s", QString::fromStdString(c.senha)}});
        referencia = edoc::CreateEDocInterface(3);
        ASSERT_TRUE(F_eDoc_Nativo.Assigned());
    }
    void TearDown() override {
        referencia.reset();
        if (F_eDoc_Nativo.Assigned()) F_eDoc_Nativo->Free();
        billing::RegistraEDocInterface({});
        platform::os::setExecutableFolder({});
        qunsetenv("VELMO_FISCAL_AUTORIDADE");
        qunsetenv("VELMO_CA_FILE");
        BibliotecaClonada::TearDown();
    }
    // Notes registered in EPEC and waiting: each with its signed XML stored, in processing.
    void notasEpec(TF_eDoc_Nativo& p, const std::vector<int>& numeros) {
        // All the notes go through conversion and signing as one batch text, each ended by a line
        // break, and are cut apart again afterwards.
        QString lote;
        for (int n : numeros) lote += fakes::NotaNumero(n) + QStringLiteral("\r\n");
        const QString assinado =
            p.spdNFe->AssinarNota(p.spdNFe->ConverterLoteParaXml(lote, platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false));
        ASSERT_FALSE(p.validaExceptionSemRetornarExcecao(assinado)) << assinado.toStdString();
        for (int n : numeros) {
            const QString chave = fakes::ChaveNumero(n);
            // The access key in the Id attribute finds the note, and from there the search goes
            // back to its <NFe and on to the end of </NFe>, whose 6 characters are added. The
            // piece is copied without reformatting, because any change to the signed content would
            // invalidate the signature.
            const qsizetype id = assinado.indexOf(QStringLiteral("Id=\"NFe") + chave);
            ASSERT_GE(id, 0) << n;
            const qsizetype inicio = assinado.lastIndexOf(QLatin1String("<NFe"), id);
            const qsizetype fim = assinado.indexOf(QLatin1String("</NFe>"), id) + 6;
            db().exec("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, "
                      "numero_documento, especie, serie, arquivo_nfe) VALUES (:id, 3, 'P', 4, :k, :n, 'NF', '1', :x)",
                      {{"id", n}, {"k", chave}, {"n", n}, {"x", assinado.mid(inicio, fim - inicio)}});
        }
    }
    // The column name becomes part of the SQL text and must come from the test itself; the note's
    // number is bound. The cast lets one helper read any column type, and NULL comes back as an
    // empty string.
    QString campo(long long nota, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n").arg(QString::fromLatin1(coluna)),
                           {{"n", nota}})
            .toString();
    }
    QStringList memo(TF_eDoc_Nativo& p) { return p.RichProgresso->Lines(); }

    QTemporaryDir exe;
    fakes::FakeAutoridade autoridade;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
};

TEST_F(LoteEpecCompleto, TheBatchOfRegisteredNotesIsStoredNoteByNoteOnlyWhenReceived) {
    auto& p = *F_eDoc_Nativo;
    notasEpec(p, {991001, 991002, 991003});
    platform::db::Query notas(nullptr);
    notas.SetSql(QStringLiteral("SELECT id_nota_fiscal, chave_acesso, arquivo_nfe FROM velmo_nfe.nota_fiscal "
                                "WHERE id_nota_fiscal BETWEEN 991001 AND 991003 ORDER BY id_nota_fiscal"));

    {
        SCOPED_TRACE("a note changed after its signature: the batch is refused, nothing is stored");
        const QString original = campo(991002, "arquivo_nfe");
        QString alterado = original;
        // The 7 is the length of "<xNome>", so `nome` points at the first letter of the first name
        // in the note. Choosing Y when the letter is already X guarantees that the text really
        // differs while its length stays the same.
        const qsizetype nome = alterado.indexOf(QLatin1String("<xNome>")) + 7;
        alterado[nome] = alterado[nome] == u'X' ? u'Y' : u'X';
        db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :x WHERE id_nota_fiscal = 991002", {{"x", alterado}});
        // Opened only after the update, so the batch is built from the altered XML and not from
        // rows read earlier.
        notas.Open();
        p.enviar_nfeEpec_completo(notas);
        ASSERT_FALSE(autoridade.requisicoes().empty());
        EXPECT_EQ(autoridade.requisicoes().back().cStat, "297");
        EXPECT_EQ(memo(p).last(), "Processando retorno...");
        // One altered note is enough to refuse the batch, so the two untouched ones must also stay
        // in processing and without a receipt number.
        for (long long n : {991001, 991002, 991003}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(campo(n, "situacao"), "P");
            EXPECT_TRUE(campo(n, "numero_recibo").isEmpty());
        }
        // The good XML is put back and the query closed, so that the next Open reads the restored
        // row.
        db().exec("UPDATE velmo_nfe.nota_fiscal SET arquivo_nfe = :x WHERE id_nota_fiscal = 991002", {{"x", original}});
        notas.Close();
    }
    {
        SCOPED_TRACE("answer 103: each note of the receipt stored with the batch's receipt");
        // Emptied so that the count below covers the second batch alone, without the refused one.
        autoridade.limpaRequisicoes();
        notas.Open();
        p.enviar_nfeEpec_completo(notas);
        int lotes = 0;
        for (const auto& r : autoridade.requisicoes()) lotes += r.servico == "NFeAutorizacao4";
        EXPECT_EQ(lotes, 1);
        // The first note's receipt is the reference for all three: one batch was sent, so they
        // must share a single number.
        const QString recibo = campo(991001, "numero_recibo");
        EXPECT_EQ(recibo.size(), 15);
        for (long long n : {991001, 991002, 991003}) {
            SCOPED_TRACE(n);
            EXPECT_EQ(campo(n, "situacao"), "A");
            EXPECT_EQ(campo(n, "numero_recibo"), recibo);
            EXPECT_EQ(campo(n, "numero_protocolo").size(), 15);
            // The note's number is padded with zeros to nine digits, so 991001 is looked for as
            // 000991001.
            EXPECT_TRUE(memo(p).contains(QStringLiteral("NFe: %1 : Autorizado o uso da NF-e").arg(n, 9, 10, QChar(u'0'))))
                << memo(p).join(u'|').toStdString();
        }
    }
    {
        SCOPED_TRACE("the kit's refusal is raised with its text");
        notas.Close();
        notas.Open();
        // Last followed by Next moves the query past its final record, so the batch finds no note
        // to send although the result set is not empty.
        notas.Last();
        notas.Next();
        try {
            p.enviar_nfeEpec_completo(notas);
            ADD_FAILURE() << "no error";
        } catch (const rtl::EAbort&) {
            ADD_FAILURE() << "silent abort";
        } catch (const std::exception& e) {
            EXPECT_TRUE(ExceptionMessage(e).contains(QStringLiteral("nenhuma NF-e assinada"))) << e.what();
        }
    }
}

TEST_F(AberturaPainelNativo, TheDanfeTemplateIsTheCompanysOrTheKits) {
    naTela([&](TF_eDoc_Nativo& p) {
        const QString doKit = QDir(p.spdNFe->GetDiretorioTemplates()).filePath(QStringLiteral("Danfe/retrato.rtm"));
        EXPECT_EQ(p.Caminho_RTM, doKit);
        // The company's path is taken as it stands; the test creates no such file. Each change
        // needs abrirParametros to reach the open panel, and with the column blank the kit's own
        // template must come back.
        parametrosNFe("arquivo_rtm = '/modelos/danfe-frigorifico.rtm'");
        p.abrirParametros();
        EXPECT_EQ(p.Caminho_RTM, "/modelos/danfe-frigorifico.rtm");
        parametrosNFe("arquivo_rtm = ''");
        p.abrirParametros();
        EXPECT_EQ(p.Caminho_RTM, doKit);
    });
}
