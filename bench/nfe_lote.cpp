// The NF-e of a load sent from the in-process e-document panel (Envia: mark, TX2, conversion,
// signing, one batch, receipt query, receipt, XML, protocol and state stored per note) against the
// fake tax authority over client-certificate TLS: a batch of 10 and one of 50 notes of 10 items, and
// 1,000 notes in 20 batches of 50 (20 loads), on the demo data. Prints ms per note and the
// statements per note; bench fiscal_autoridade gives the kit's bare round trip beside it.
// Needs the test cluster (scripts/pg start test) and its template database. The waits between
// receipt queries move the fixed clock instead of waiting.
// Goal: statements per note not growing with the batch (10, 50, 20 x 50); ms per note falling from 10 to 50.
#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "NotasLote.h"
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

const char kQuem[] = "nfe_lote";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    fakes::FakeAutoridade autoridade;
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(fakes::caTeste().ca));

    bench::Biblioteca b("velmo_bench_nfe_lote", kQuem, bench::kNotasLote, 3);
    const auto& cert = fakes::certificadoEmpresaTeste();
    b.db().exec(QStringLiteral("UPDATE velmo_nfe.parametros SET caminho_certificado = :c, senha_certificado = :s WHERE codigo_empresa = 3"),
                {{"c", QString::fromStdString(cert.pkcs12)}, {"s", QString::fromStdString(cert.senha)}});
    {
        // The kit's settings: the receipt queried every 5 s, up to 3 times.
        // Beside the executable, a folder of the run's own.
        platform::os::setExecutableFolder(dados.path());
        QFile f(QDir(dados.path()).absoluteFilePath(QStringLiteral("nfeConfig.ini")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "nfe_lote: the kit's settings cannot be written\n");
            return 1;
        }
        f.write("[NFe]\r\nIntervaloConsulta=5000\r\nNumeroTentativas=3\r\n");
    }
    edoc::RegistraEDocNativo();
    edoc::RegistraEnvioNFeNativo();
    int falhas = 0;
    platform::ui::Application::Instance().OnException = [&falhas](QObject*, const std::exception& e) {
        std::fprintf(stderr, "nfe_lote: %s\n", e.what());
        ++falhas;
    };
    rtl::SetNowFixed(QDateTime::currentDateTime());

    // Sends the ticked notes of each load (all of them); the time and statements of the sends alone.
    auto envia = [&](const std::vector<long long>& romaneios, double& segundos, long long& statements) {
        segundos = 0;
        statements = 0;
        for (long long romaneio : romaneios) {
            velmo::LimpaClausulaIn(14);
            velmo::InsereClausulaInNumeros(14, QList<long long>{romaneio});
            b.script.ExpectModal(QStringLiteral("F_eDoc_Nativo"), [&](platform::ui::Form& f) {
                auto& p = static_cast<edoc::TF_eDoc_Nativo&>(f);
                const long long antes = b.db().log().count();
                const auto t0 = Clock::now();
                p.btnEnvia->Press();
                segundos += bench::seconds(t0, Clock::now());
                statements += b.db().log().count() - antes;
                p.Close();
            });
            auto referencia = edoc::CreateEDocInterface(3);
            edoc::F_eDoc_Nativo->gerenciarRomaneio();
            referencia.reset();
            if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
        }
    };
    auto autorizadas = [&](long long de, long long ate) {
        return b.db()
            .scalar(QStringLiteral("SELECT count(*) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN :a AND :b AND situacao = 'A'"),
                    {{"a", de}, {"b", ate}})
            .toLongLong();
    };

    struct Caso {
        const char* nome;
        std::vector<long long> romaneios;
        long long de, ate;
    };
    std::vector<long long> vinte;
    for (long long r = 985100; r < 985120; ++r) vinte.push_back(r);
    const Caso casos[] = {{"batch of 10", {985010}, 9850001, 9850010},
                          {"batch of 50", {985050}, 9850011, 9850060},
                          {"1,000 in 20 batches", vinte, 9850061, 9851060}};
    double porNota[3] = {0, 0, 0};
    int i = 0;
    for (const Caso& c : casos) {
        double s = 0;
        long long st = 0;
        const size_t antesViagens = autoridade.requisicoes().size();
        envia(c.romaneios, s, st);
        const long long n = c.ate - c.de + 1;
        const long long ok = autorizadas(c.de, c.ate);
        if (ok != n) {
            std::printf("%s: %lld of %lld notes authorised\n", c.nome, ok, n);
            ++falhas;
        }
        const double viagens = double(autoridade.requisicoes().size() - antesViagens) / double(c.romaneios.size());
        porNota[i++] = s * 1000 / double(n);
        std::printf("%-20s %4lld notes: %.2f ms per note, %.1f statements per note, %.1f requests to the authority per batch\n", c.nome, n,
                    s * 1000 / double(n), double(st) / double(n), viagens);
    }
    velmo::LimpaClausulaIn(14);
    rtl::ResetNow();
    platform::ui::Application::Instance().OnException = nullptr;
    if (porNota[1] > porNota[0]) std::printf("ms per note did not fall from the batch of 10 to the batch of 50\n");
    return falhas ? 2 : 0;
}
