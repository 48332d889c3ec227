// The NF-e issued in EPEC contingency resolved from their list against the fake tax authority over
// client-certificate TLS: runs of 10 and 1,000 notes (company 3 of the demo, 10 items each), each
// resolved three ways: the in-process panel's resolve alone on the same notes, the list's
// "&Transmitir" (the notes handed to that resolve as they are) and its "&Resolver" (their NF-e data
// generated again first). Prints ms per note and statements per note of each.
// The notes are sent and authorised once first (the authority then knows them), and taken back to
// processing in EPEC before each run. Needs the test cluster (scripts/pg start test) and its
// template database.
// Goal: the list's run within a few per cent of the resolve alone; statements per note not
// growing from 10 to 1,000.
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "NotasLote.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "frame/U_VELMO.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "epec";

struct Medida {
    double ms = 0;
    double statements = 0;
};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    fakes::FakeAutoridade autoridade;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));

    bench::Biblioteca b("velmo_bench_epec", kQuem, bench::kNotasLote, 3);
    const auto& cert = fakes::certificadoEmpresaTeste();
    // The demo's own EPEC notes are not this run's.
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE forma_emissao = 4"));
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s, mensageiro = 'N' "
                               "WHERE codigo_empresa = 3"),
                {{"c", QString::fromStdString(cert.pkcs12)}, {"s", QString::fromStdString(cert.senha)}});
    {
        // Beside the executable, a folder of the run's own.
        platform::os::setExecutableFolder(dados.path());
        QFile f(QDir(dados.path()).absoluteFilePath(QStringLiteral("nfeConfig.ini")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "epec: the kit's settings cannot be written\n");
            return 1;
        }
        f.write("[NFe]\r\nIntervaloConsulta=5000\r\nNumeroTentativas=3\r\n");
    }
    edoc::RegistraEDocNativo();
    edoc::RegistraEnvioNFeNativo();
    edoc::RegistraContingenciaEPEC();
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "epec: %s\n", e.what());
        ++falhas;
    };
    rtl::SetNowFixed(QDateTime::currentDateTime());

    // The panel on a load, driven while it is shown.
    auto naTela = [&](long long romaneio, const std::function<void(edoc::TF_eDoc_Nativo&)>& tela) {
        velmo::LimpaClausulaIn(14);
        velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
        b.script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
            auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
            tela(p);
            p.Close();
        });
        auto referencia = edoc::CreateEDocInterface(3);
        edoc::F_eDoc_Nativo->gerenciarRomaneio();
        referencia.reset();
        if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
    };

    // 1. Every note of the runs sent and authorised once: loads 985010 (10) and 985100-985119 (1,000).
    std::vector<long long> romaneios{985010};
    for (long long r = 985100; r < 985120; ++r) romaneios.push_back(r);
    for (long long r : romaneios) naTela(r, [](edoc::TF_eDoc_Nativo& p) { p.btnEnvia->Press(); });
    const auto contaEm = [&](long long de, long long ate, const char* situacao) {
        return b.db()
            .scalar(QStringLiteral("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN :a AND :b AND situacao = :s"),
                    {{"a", de}, {"b", ate}, {"s", QString::fromLatin1(situacao)}})
            .toLongLong();
    };
    if (contaEm(9850001, 9850010, "A") + contaEm(9850061, 9851060, "A") != 1010) {
        std::printf("epec: the notes were not all authorised by the first send\n");
        return 2;
    }

    // Back to processing in EPEC, without a shared receipt: each note is queried by its key.
    const auto emEPEC = [&](long long de, long long ate) {
        b.db().exec(QStringLiteral("UPDATE velmo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 4, numero_recibo = NULL "
                                   "WHERE id_nota_fiscal BETWEEN :a AND :b"),
                    {{"a", de}, {"b", ate}});
    };
    const auto mede = [&](const std::function<void()>& acao, long long n) {
        const long long antes = b.db().log().count();
        const auto t0 = Clock::now();
        acao();
        Medida m;
        m.ms = bench::seconds(t0, Clock::now()) * 1000 / double(n);
        m.statements = double(b.db().log().count() - antes) / double(n);
        return m;
    };
    const auto confere = [&](const char* caso, long long de, long long ate) {
        const long long ok = contaEm(de, ate, "A");
        if (ok != ate - de + 1) {
            std::printf("%s: %lld of %lld notes authorised\n", caso, ok, ate - de + 1);
            ++falhas;
        }
    };

    struct Caso {
        const char* nome;
        long long de, ate;
    };
    const Caso casos[] = {{"10 notes", 9850001, 9850010}, {"1,000 notes", 9850061, 9851060}};
    double razao = 0;
    for (const Caso& c : casos) {
        const long long n = c.ate - c.de + 1;
        Medida sozinho, transmitir, resolver;
        naTela(985010, [&](edoc::TF_eDoc_Nativo& p) {
            // The panel's resolve alone, on the same notes as its selection.
            emEPEC(c.de, c.ate);
            QList<long long> ids;
            for (long long id = c.de; id <= c.ate; ++id) ids << id;
            velmo::LimpaClausulaIn(1);
            velmo::InsereClausulaInNumeros(1, ids);
            p.Q_NFeSelecionada->Close();
            p.Q_NFeSelecionada->Open();
            sozinho = mede([&] { edoc::EnvioNFe(p).resolverNFeFacade(*p.Q_NFeSelecionada); }, n);
            confere("resolve alone", c.de, c.ate);
            // The list, opened from the panel's alert; every note in processing is marked.
            for (int operacao : {0, 1}) {
                emEPEC(c.de, c.ate);
                p.TimerStandByTimer(p.TimerStandBy);
                b.script.ExpectModal(QStringLiteral("F_eDocContingenciaEPEC"), [&](platform::ui::Form& f) {
                    auto& t = static_cast<edoc::TF_eDocContingenciaEPEC&>(f);
                    (operacao == 0 ? transmitir : resolver) =
                        mede([&] { (operacao == 0 ? t.B_Transmitir : t.b_Resolver)->Press(); }, n);
                    f.Close();
                });
                p.btnContingencia->Press();
                confere(operacao == 0 ? "list, transmit" : "list, resolve", c.de, c.ate);
            }
        });
        std::printf("%-12s resolve alone %.2f ms per note, %.1f statements per note; list \"Transmitir\" %.2f ms, %.1f statements; "
                    "list \"Resolver\" %.2f ms, %.1f statements\n",
                    c.nome, sozinho.ms, sozinho.statements, transmitir.ms, transmitir.statements, resolver.ms, resolver.statements);
        if (sozinho.ms > 0) razao = transmitir.ms / sozinho.ms;
    }
    rtl::ResetNow();
    platform::ui::Application::Instance().OnException = nullptr;
    if (!b.script.Done()) {
        std::printf("epec: a screen was not shown\n");
        ++falhas;
    }
    std::printf("ratio %.2f (ours/bare: ms per note of the list's run over the panel's resolve alone, 1,000 notes)\n", razao);
    return falhas ? 2 : 0;
}
