// Times 10 and 1,000 trip-monitoring sends of the demo's load 13 (PathFind, a token still valid):
// the parameter and state check, the login answered from the cached token, one platform request
// and its integration-log row, against a local peer, beside the bare POST of the same address,
// and counts the statements of each send. Works on a scratch database cloned from the migrations'
// template with the demo rows; VELMO_BENCH_DSN names another database. Goal: the same statements
// per send for 10 and for 1,000 sends.
#include <QCoreApplication>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "BenchDb.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/db/Database.h"
#include "platform/net/Net.h"

using Clock = std::chrono::steady_clock;

namespace {

// The loading confirmation as a platform call makes it: one request, judged, and its log row.
class Confirmacao : public integrations::IPathFind {
public:
    QString url;
    bool ConfirmarCarregamento(integrations::TMonitoramentoViagens& m, const QString& r) override {
        const auto resposta = m.ExecutaRest("POST", url, "{\"carga\":13}");
        integrations::TMonitoramentoViagens::verificarStatusHttp(static_cast<int>(resposta.status));
        m.gravarLogIntegracao(r, 0, m.vIdApi, static_cast<int>(resposta.status), QStringLiteral("13"), QStringLiteral("{\"carga\":13}"),
                              resposta.texto(), QStringLiteral("13"));
        return false;
    }
    bool LiberarViagem(integrations::TMonitoramentoViagens&, const QString&) override { return true; }
    bool ConsultarLiberacaoViagem(integrations::TMonitoramentoViagens&, const QString&) override { return true; }
    bool ReverterLiberacaoViagem(integrations::TMonitoramentoViagens&, const QString&) override { return true; }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_monitoramento", "monitoramento");
    PGconn* conn = bench::connect(banco.dsn(), "monitoramento");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    if (!std::getenv("VELMO_BENCH_DSN")) bench::loadDemo(conn, "monitoramento");

    httplib::Server peer;
    peer.Post("/pf/confirmarCarregamento", [](const httplib::Request&, httplib::Response& rs) {
        rs.set_content(R"({"status":"OK","idViagem":"V-13"})", "application/json");
    });
    const int porta = peer.bind_to_any_port("127.0.0.1");
    std::thread t([&] { peer.listen_after_bind(); });
    while (!peer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "http://127.0.0.1:" + std::to_string(porta);
    bench::mustRun(conn,
                   "UPDATE velmo_mat.integracao_api SET url = '" + base + "/pf/', token = 'tk', validade_token = localtimestamp + interval '1 day' "
                   "WHERE id_integracao_api = 1410;"
                   "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 13",
                   "monitoramento");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    const QString url = QString::fromStdString(base + "/pf/confirmarCarregamento");
    integrations::Plataformas().pathFind = [url] {
        auto p = std::make_unique<Confirmacao>();
        p->url = url;
        return p;
    };
    int rc = 0;
    for (int envios : {10, 1000}) {
        integrations::TMonitoramentoViagens m;
        m.vCodigoEmpresa = 1;
        m.vSequencialRomaneio = 13;
        m.FormShow();
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int i = 0; i < envios; ++i) {
            m.ExecutaBotao(QStringLiteral("Envia"));
            if (m.vErro || m.vStatusCode != 200) rc = 1;
        }
        auto t1 = Clock::now();
        const double comandos = double(db.log().count() - antes) / envios;
        platform::net::HttpRequest req;
        req.method = "POST";
        req.url = url;
        req.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer tk"}};
        req.body = "{\"carga\":13}";
        platform::net::Session sessao;
        auto t2 = Clock::now();
        for (int i = 0; i < envios; ++i) sessao.send(req);
        auto t3 = Clock::now();
        const double nosso = bench::seconds(t0, t1) * 1000 / envios, nu = bench::seconds(t2, t3) * 1000 / envios;
        std::printf("%d sends: %.3f ms per send; the bare POST of the same address: %.3f ms; %.1f statements per send "
                    "(goal: the same for 10 and 1,000)\n",
                    envios, nosso, nu, comandos);
        if (envios == 1000) std::printf("ratio %.2f (ours/bare POST, ms per send of 1,000)\n", nosso / nu);
    }
    integrations::Plataformas().pathFind = nullptr;
    peer.stop();
    t.join();
    db.close();
    PQfinish(conn);
    return rc;
}
