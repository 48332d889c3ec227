// Times the send of a load to the transport-management service as the clerk runs it ("Envia" on
// the Multi CTe screen: one AdicionarCarga per note, its log row and the order's integration row,
// then the load's state) for loads of 10 and of 1,000 notes, against the local fake service
// answering at once and after 200 ms; beside the least the same work needs: the bare round trip
// of the same request bytes to the same fake and the statements the send sent, replayed bare
// through libpq in a transaction rolled back afterwards; with the statements per note. The
// 1,000-note load at 200 ms takes over three minutes: it runs only with VELMO_BENCH_FULL=1 (else
// 10 notes at 200 ms).
// Goal: ms per note flat from 10 to 1,000 notes and at most 3x the bare work (close to it once
// the service takes its time).
#include <httplib.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "MultiCTeNotas.h"
#include "Reenvio.h"
#include "fixtures/FakeMultiCTe.h"
#include "freight/U_MultiCTe.h"
#include "platform/ui/Application.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "multicte_send";
const char kToken[] = "bench-token";

const char* const kNotas = bench::kNotasMultiCTe;

using bench::ms;

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    QTemporaryDir dados;
    qputenv("XDG_DATA_HOME", dados.path().toUtf8());
    bench::Biblioteca b("velmo_bench_multicte_send", kQuem, kNotas, 1);
    freight::RegistraMultiCTe();
    const bool completo = qEnvironmentVariable("VELMO_BENCH_FULL") == QLatin1String("1");

    struct Rodada {
        long long romaneio;
        int notas, atrasoMs;
    };
    const Rodada rodadas[] = {{13, 10, 0}, {11, 1000, 0}, {13, 10, 200}, {11, 1000, 200}};
    double razao = 0;
    for (const Rodada& r : rodadas) {
        if (r.notas == 1000 && r.atrasoMs && !completo) continue;
        fakes::FakeMultiCTe servico(kToken);
        if (r.atrasoMs) servico.script("AdicionarCarga", {{.delayMs = r.atrasoMs}});
        bench::mustRun(b.conn,
                       "DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte; DELETE FROM velmo_mat.integracao_log;"
                       "UPDATE velmo_mat.integracao_api SET url = '" + servico.base() + "', token = '" + kToken + "' WHERE id_integracao_api = 9151",
                       kQuem);
        auto* tela = platform::ui::Form::Create<freight::TF_MultiCTe>(nullptr);
        tela->Integra({r.romaneio});
        tela->Show();
        std::vector<platform::db::SentStatement> sentencas;
        const std::string ultimoItem =
            b.db().scalar(QStringLiteral("SELECT COALESCE(max(id_item_multicte), 0) FROM velmo_ven.item_multicte")).toString().toStdString();
        const std::string ultimaCarga =
            b.db().scalar(QStringLiteral("SELECT COALESCE(max(id_romaneio_multicte), 0) FROM velmo_ven.romaneio_multicte")).toString().toStdString();
        const long long antes = b.db().log().count();
        const auto t0 = Clock::now();
        {
            const bench::GravaEnviadas grava(b.db(), sentencas);
            tela->btnEnviarNFe->Press();
        }
        const auto t1 = Clock::now();
        const long long comandos = b.db().log().count() - antes;
        // The rows the send wrote go (inside the replay's transaction) so that their inserts run again.
        const double replay = bench::reenvia(b.conn, sentencas,
                                             "DELETE FROM velmo_ven.item_multicte WHERE id_item_multicte > " + ultimoItem +
                                                 "; DELETE FROM velmo_ven.romaneio_multicte WHERE id_romaneio_multicte > " + ultimaCarga,
                                             kQuem)
                                  .ms /
                              r.notas;
        const auto enviadas = servico.requisicoes();
        int adicionadas = 0;
        for (const auto& q : enviadas) adicionadas += q.operacao == "AdicionarCarga";
        if (adicionadas != r.notas) {
            std::fprintf(stderr, "%s: %d of %d notes sent\n%s\n", kQuem, adicionadas, r.notas, tela->RichProgresso->toPlainText().toStdString().c_str());
            return 1;
        }
        const QByteArray pedido = tela->FXMLRequest;
        tela->Free();

        // The bare call: the last request's bytes posted as they are, as many times.
        httplib::Client cliente("127.0.0.1", servico.porta());
        const int vezes = r.atrasoMs ? std::min(r.notas, 10) : r.notas;
        const std::string tipo = "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/ICargas/AdicionarCarga\"";
        const auto t2 = Clock::now();
        for (int i = 0; i < vezes; ++i) {
            auto resposta = cliente.Post("/SGT.WebService/Cargas.svc", pedido.constData(), size_t(pedido.size()), tipo);
            if (!resposta || resposta->status != 200) {
                std::fprintf(stderr, "%s: the bare call failed\n", kQuem);
                return 1;
            }
        }
        const auto t3 = Clock::now();
        const double porNota = ms(t0, t1) / r.notas, chamada = ms(t2, t3) / vezes, bare = chamada + replay;
        std::printf("load of %d notes, service at %d ms: %.2f ms per note (bare %.2f ms: AdicionarCarga %.2f, its statements replayed %.2f), "
                    "%.1f statements per note\n",
                    r.notas, r.atrasoMs, porNota, bare, chamada, replay, double(comandos) / r.notas);
        if (r.notas == 1000 && r.atrasoMs == 0) razao = porNota / bare;
    }
    std::printf("ratio %.2f (ours/bare per note, AdicionarCarga and its statements replayed, 1,000 notes, service at 0 ms)\n", razao);
    return 0;
}
