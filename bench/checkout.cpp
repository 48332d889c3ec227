// Times 10 and 1,000 payment queries of the demo's card order (the payments of its link, paid,
// each one written to the order's history and the integration log) against a local checkout
// peer, beside the bare GET of the same address, and counts the statements of each query on
// the shared session and on the checkout's own sessions. The bare reference is the least the same
// query needs: its statements (the order read, the registry and token checks, the log row with its
// texts and the resource's pointer, the payment written) prepared once on one raw session, and
// the same GET. Works on a scratch database cloned from the migrations' template with the demo
// rows (scripts/test builds it); VELMO_BENCH_DSN names another database.
// Goal: at most 3x the bare reference, the same statements per query for 10 and for 1,000 queries.
#include <QCoreApplication>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "BenchDb.h"
#include "integrations/QuorvaneCheckout_API_Conn.h"
#include "integrations/QuorvaneCheckout_API_Conn_SQL.h"
#include "integrations/U_CieloCheckout_SQL.h"
#include "integrations/Webhooks_API_Conn_SQL.h"
#include "integrations/U_CieloCheckout.h"
#include "platform/db/Database.h"
#include "platform/net/Net.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_checkout", "checkout");
    PGconn* conn = bench::connect(banco.dsn(), "checkout");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    if (!std::getenv("VELMO_BENCH_DSN")) bench::loadDemo(conn, "checkout");

    httplib::Server peer;
    peer.Get("/c/links/lk-b/payments", [](const httplib::Request&, httplib::Response& rs) {
        rs.set_content(R"({"productId":"p","orders":[{"orderNumber":"on-b","payment":{"status":"Paid","price":"60000",)"
                       R"("createdDate":"2026-12-01T10:00:00"}}]})",
                       "application/json");
    });
    const int porta = peer.bind_to_any_port("127.0.0.1");
    std::thread t([&] { peer.listen_after_bind(); });
    while (!peer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "http://127.0.0.1:" + std::to_string(porta);
    bench::mustRun(conn,
                   "UPDATE velmo_mat.integracao_api SET url = '" + base + "/c', token = 'tk', validade_token = velmo.sysdate() + interval '1 day' "
                   "WHERE id_integracao_api = 4661;"
                   "DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 4661 AND nome <> 'ConsultarPagamentoIDLink';"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
                   "SELECT 4690, 4661, 'ConsultarPagamentoIDLink', 'links' WHERE NOT EXISTS (SELECT 1 FROM velmo_mat.integracao_recurso "
                   "  WHERE id_integracao_api = 4661);"
                   "UPDATE velmo_ven.pedido SET id_link = 'lk-b' WHERE sequencial_pedido = 4662",
                   "checkout");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);

    // The bare side: one session of its own, the query's statements prepared once.
    PGconn* nua = bench::connect(banco.dsn(), "checkout");
    bench::Bare bare(nua, "checkout");
    using namespace integrations;
    for (const auto& [nome, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"pedido", TPedido_SQL}, {"habilitado", Checkout_RecursoHabilitado_SQL}, {"token", Q_DadosAPI_SQL},
             {"servico", Checkout_RetornaNomeServico_SQL}, {"vigente", Q_AutorizacaoVigente_SQL}, {"dados", Checkout_DadosAPI_SQL},
             {"recurso", Checkout_IntegracaoRecurso_SQL}, {"sequencia", Conexao_ProximaSequencia_SQL}, {"log", Checkout_InsereLog_SQL},
             {"textos", Checkout_TextosLog_SQL}, {"ponteiro", Checkout_AtualizaRecurso_SQL}, {"pagamento", Grava_RetornoPagamento_SQL}})
        bare.prepare(nome, texto);
    const std::string recursoNome = "ConsultarPagamentoIDLink";
    auto consultaNua = [&](const platform::net::HttpRequest& req) {
        const std::pair<const char*, std::string> pedido{"SEQUENCIAL_PEDIDO", "4662"}, api{"ID_INTEGRACAO_API", "4661"},
            recursoApi{"RECURSO", recursoNome};
        bare.run("pedido", {pedido});
        bare.run("habilitado", {api, recursoApi});
        bare.run("token", {api});
        bare.run("servico", {api, recursoApi});
        bare.run("vigente", {pedido});
        bare.run("dados", {api});
        const auto r = platform::net::send(req);
        const std::string resposta = r.body.toStdString();
        const std::string recurso = bare.run("recurso", {api, recursoApi});
        const std::string id = bare.run("sequencia", {{"SEQUENCIA", "velmo_mat.sq_integracao_log"}});
        bare.exec("BEGIN");
        bare.run("log", {{"ID_INTEGRACAO_LOG", id}, {"ID_INTEGRACAO_RECURSO", recurso}, {"TIMESTAMP_LOG", "2026-12-28 10:00:00"},
                         {"IDENTIFICADOR", "G"}, {"CHAVE", "4662"}, {"SITUACAO", "S"}, {"RESOLVE_INTEGRACAO", "0"}});
        bare.run("textos", {{"ID_INTEGRACAO_LOG", id}, {"JSON_ENVIO", "{}"}, {"JSON_RETORNO", resposta}});
        bare.run("ponteiro", {{"ID_INTEGRACAO_RECURSO", recurso}, {"PONTEIRO_INTEGRACAO", "28/12/2026 10:00:00"}, {"ULTIMA_MENSAGEM", "OK"}});
        bare.exec("COMMIT");
        bare.exec("BEGIN");
        bare.run("pagamento", {pedido, {"ORDER_NUMBER", "on-b"}, {"SITUACAO", "A"}, {"CARTAO", "A"}, {"OPERACAO", "P"},
                               {"DATA_EVENTO", "2026-12-01 10:00:00"}, {"VALOR", "600.00"}, {"STATUS", "2"}});
        bare.exec("COMMIT");
    };
    int rc = 0;
    for (int consultas : {10, 1000}) {
        integrations::TCieloCheckoutCliente cielo;
        QString json;
        const long long antes = db.log().count(), proprias = integrations::TQuorvaneCheckoutConn::ComandosEnviados();
        auto t0 = Clock::now();
        for (int i = 0; i < consultas; ++i)
            if (cielo.ConsultarPagamentoIDLink(QStringLiteral("4662"), json) != QLatin1String("OK")) rc = 1;
        auto t1 = Clock::now();
        const double compartilhadas = double(db.log().count() - antes) / consultas;
        const double daCliente = double(integrations::TQuorvaneCheckoutConn::ComandosEnviados() - proprias) / consultas;
        platform::net::HttpRequest req;
        req.url = QString::fromStdString(base + "/c/links/lk-b/payments");
        req.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer tk"}};
        req.body = "{}";
        auto t2 = Clock::now();
        const long long nuasAntes = bare.statements;
        for (int i = 0; i < consultas; ++i) consultaNua(req);
        auto t3 = Clock::now();
        const double nosso = bench::seconds(t0, t1) * 1000 / consultas, nu = bench::seconds(t2, t3) * 1000 / consultas;
        std::printf("%d payment queries: %.3f ms per query; bare: %.3f ms (%.1f statements and the same GET); %.1f statements on the "
                    "shared session and %.1f on the checkout's own sessions per query (goal: the same for 10 and 1,000)\n",
                    consultas, nosso, nu, double(bare.statements - nuasAntes) / consultas, compartilhadas, daCliente);
        if (consultas == 1000)
            std::printf("ratio %.2f (ours/bare: %.3f ms per payment query against %.3f ms of its statements through libpq on one "
                        "session and the same GET, 1,000 queries)\n",
                        nosso / nu, nosso, nu);
    }
    peer.stop();
    t.join();
    db.close();
    PQfinish(conn);
    PQfinish(nua);
    return rc;
}
