// Times the reclassification post of a load of 10 and of 1,000 items to a local webhook peer,
// beside the bare POST of the same body, and counts the statements of each post (shared
// session and the client's own). Works on a scratch database cloned from the migrations'
// template (scripts/test builds it); VELMO_BENCH_DSN names another database.
// Goal: the same number of statements per post for 10 and for 1,000 items.
#include <QCoreApplication>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "BenchDb.h"
#include "integrations/Webhooks_API_Conn.h"
#include "integrations/Webhooks_API_Json.h"
#include "integrations/Webhooks_API_Reclassificacao.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/net/Net.h"

using Clock = std::chrono::steady_clock;

// Load N (N items in one order), each item drawn from the account of product 1 with one batch
// of its own product: N items to reclassify.
static std::string carga(int itens, int porta) {
    const std::string n = std::to_string(itens);
    return "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'QuorvaneWebhooks', 'http://127.0.0.1:" +
           std::to_string(porta) + "') ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
           "VALUES (1, 1, 'Reclassificacao', 'Reclassificacao') ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Bench') ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_fis.tipo_item_efd VALUES ('00', 'Revenda') ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_mat.material (codigo_material, unidade_medida, codigo_tipo_item_efd) VALUES ('M1', 'KG', '00') "
           "ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, codigo_material) "
           "SELECT g, g, CASE WHEN g = 1 THEN 'M1' END FROM generate_series(1, 1001) g ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa) "
           "VALUES (1, 1, 1) ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda') ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Cliente') ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data) VALUES (" + n + ", 1, TIMESTAMP '2030-01-02 03:04:05');"
           "INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido, "
           "situacao, sequencial_romaneio, data_emissao) VALUES (" + n + ", " + n + ", 1, 1, 1, 'A', " + n + ", TIMESTAMP '2030-01-02 03:04:05');"
           "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, seq_conta_corrente_entrada) "
           "SELECT " + n + " * 10000 + g, " + n + ", 1, 1, 1 FROM generate_series(1, " + n + ") g;"
           "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) "
           "SELECT " + n + " * 10000 + g, " + n + " * 10000 + g, 1 + g, 10.125, 1 FROM generate_series(1, " + n + ") g;"
           "ANALYZE;";
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_webhook_post", "webhook_post");
    PGconn* conn = bench::connect(banco.dsn(), "webhook_post");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));

    httplib::Server peer;
    std::string ultimo;
    peer.Post("/Reclassificacao", [&](const httplib::Request& rq, httplib::Response& rs) {
        ultimo = rq.body;
        rs.set_content(R"({"status":"OK","message":"ok"})", "application/json");
    });
    const int porta = peer.bind_to_any_port("127.0.0.1");
    std::thread t([&] { peer.listen_after_bind(); });
    while (!peer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    int rc = 0;
    for (int itens : {10, 1000}) {
        bench::mustRun(conn, carga(itens, porta), "webhook_post");
        constexpr int rodadas = 20;
        integrations::TReclassificacao r;
        // The client's own session: a post opens one, sends its statements and closes it.
        long long proprias = 0;
        {
            integrations::TConexao c;
            const long long antes = c.Sessao().log().count();
            int status = 0;
            c.RequestJson(QStringLiteral("QuorvaneWebhooks"), QStringLiteral("I"), QStringLiteral("Reclassificacao"), QStringLiteral("0"),
                          integrations::TConexao::RetornaHeadJson(QStringLiteral("x"), QStringLiteral("insert"), QStringLiteral("0")),
                          status, QStringLiteral("I"), QStringLiteral("N"));
            proprias = c.Sessao().log().count() - antes;
        }
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int i = 0; i < rodadas; ++i)
            if (r.Post_Reclassificacao(QString::number(itens), QStringLiteral("I"), QStringLiteral("FAT"), QStringLiteral("N")) != "OK") rc = 1;
        auto t1 = Clock::now();
        const long long compartilhadas = (db.log().count() - antes) / rodadas;
        platform::net::HttpRequest req;
        req.method = "POST";
        req.url = QStringLiteral("http://127.0.0.1:%1/Reclassificacao").arg(porta);
        req.headers = {{"Content-Type", "application/json"}};
        req.body = QByteArray::fromStdString(ultimo);
        auto t2 = Clock::now();
        for (int i = 0; i < rodadas; ++i) platform::net::send(req);
        auto t3 = Clock::now();
        const double nosso = bench::seconds(t0, t1) * 1000 / rodadas, nu = bench::seconds(t2, t3) * 1000 / rodadas;
        std::printf("reclassification of %d items: %.3f ms per post (%.4f ms per item); the bare POST of its %zu bytes: %.3f ms; "
                    "%lld statements on the shared session and %lld on the client's per post (goal: constant in the items)\n",
                    itens, nosso, nosso / itens, ultimo.size(), nu, compartilhadas, proprias);
    }
    peer.stop();
    t.join();
    db.close();
    PQfinish(conn);
    return rc;
}
