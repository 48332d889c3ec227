// Times the Trafegus trip of a load with 10 and with 1,000 delivery customers (each with its
// note and an authorised CT-e): the trip document built from the load and posted to a local
// peer, its trip id stored and its log row written, and counts the statements per customer.
// Beside it the least the same trip needs: the document's queries and the trip id's update
// prepared once and run through libpq, a JSON text of their rows built by plain appends, and one
// POST of it on a kept connection. Works on a scratch database cloned from the migrations'
// template with the demo rows; VELMO_BENCH_DSN names another database.
// Goal: at most 3x the bare trip; the statements of a trip do not grow with its customers.
#include <QCoreApplication>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "BenchDb.h"
#include "integrations/U_IntegracaoMonitoramentoViagens_SQL.h"
#include "integrations/U_MonitoramentoTrafegus.h"
#include "integrations/U_MonitoramentoTrafegusViagem_SQL.h"
#include "integrations/U_MonitoramentoTrafegusViagem.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/db/Database.h"
#include "platform/net/Net.h"

using Clock = std::chrono::steady_clock;

namespace {

// n customers of the demo's customer 1, each with an order on load 13, its note and a CT-e.
std::string carga(int n) {
    // n is spliced into each generate_series as text. It must stay at or below 9999, because the
    // deletes clear only ids up to 909999 and rows beyond that would survive into the next call.
    const std::string N = std::to_string(n);
    // Old rows go first, CT-e before the orders and customers they hang on, so the 1,000 run
    // replaces the 10 run. Each template row is then copied n times through a temporary table,
    // given new keys, and stripped of g so that SELECT * lines up with the target's columns. One g
    // ties a customer's rows together: g = 3 gives customer, order, note and CT-e 900003, with
    // loading order 13.
    return "DELETE FROM velmo_fis.cte WHERE id_cte BETWEEN 900000 AND 909999; DELETE FROM velmo_fis.cte_viagem_pedido WHERE id_cte_viagem_pedido BETWEEN 900000 AND 909999;"
           "DELETE FROM velmo_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 900000 AND 909999; DELETE FROM velmo_ven.pedido WHERE sequencial_pedido BETWEEN 900000 AND 909999;"
           "DELETE FROM velmo_fin.cliente WHERE codigo_cliente BETWEEN 900000 AND 909999;"
           "CREATE TEMP TABLE tc AS SELECT c.*, g FROM velmo_fin.cliente c, generate_series(1, " + N + ") g WHERE c.codigo_cliente = 1;"
           "UPDATE tc SET codigo_cliente = 900000 + g, nome_fantazia = 'Cliente ' || g; ALTER TABLE tc DROP COLUMN g;"
           "INSERT INTO velmo_fin.cliente SELECT * FROM tc; DROP TABLE tc;"
           "CREATE TEMP TABLE tp AS SELECT p.*, g FROM velmo_ven.pedido p, generate_series(1, " + N + ") g WHERE p.sequencial_pedido = 121;"
           "UPDATE tp SET sequencial_pedido = 900000 + g, codigo_cliente = 900000 + g, ordem_carregamento = 10 + g; ALTER TABLE tp DROP COLUMN g;"
           "INSERT INTO velmo_ven.pedido SELECT * FROM tp; DROP TABLE tp;"
           "CREATE TEMP TABLE tn AS SELECT n.*, g FROM velmo_mat.nota_saida n, generate_series(1, " + N + ") g WHERE n.sequencial_nota_saida = 1121;"
           "UPDATE tn SET sequencial_nota_saida = 900000 + g, sequencial_pedido = 900000 + g, codigo_cliente = 900000 + g, nota_saida = 900000 + g;"
           "ALTER TABLE tn DROP COLUMN g; INSERT INTO velmo_mat.nota_saida SELECT * FROM tn; DROP TABLE tn;"
           "INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (900000, 1) ON CONFLICT DO NOTHING;"
           "INSERT INTO velmo_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_pedido, sequencial_nota_saida) "
           "  SELECT 900000 + g, 900000, 900000 + g, 900000 + g FROM generate_series(1, " + N + ") g;"
           "INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, situacao, numero_documento, valor_prestacao_servico_total, id_cte_viagem_pedido) "
           "  SELECT 900000 + g, 900000, 'A', 900000 + g, 150.25, 900000 + g FROM generate_series(1, " + N + ") g;"
           // As autovacuum would have it on a database in use.
           "ANALYZE velmo_fin.cliente; ANALYZE velmo_ven.pedido; ANALYZE velmo_mat.nota_saida; ANALYZE velmo_fis.cte_viagem_pedido; "
           "ANALYZE velmo_fis.cte;";
}

}  // namespace

// The peer has to listen before anything else, since its port goes into the integration's stored
// address. Each size is then seeded and timed in turn: our trip, a bare POST of our document, and
// the bare trip. The exit code tells only whether our trips succeeded; the speed goal is printed,
// not enforced.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_trafegus_viagem", "trafegus_viagem");
    PGconn* conn = bench::connect(banco.dsn(), "trafegus_viagem");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    // A database named by the variable gets no demo rows, so it must already hold load 13,
    // customer 1, order 121 and note 1121, which the seeding copies.
    if (!std::getenv("VELMO_BENCH_DSN")) bench::loadDemo(conn, "trafegus_viagem");

    httplib::Server peer;
    peer.Post("/tf/viagem", [](const httplib::Request&, httplib::Response& rs) { rs.set_content(R"({"cod_viagem":98765})", "application/json"); });
    // The system picks a free port and returns it here, before the thread starts to serve, so the
    // address can be built without a fixed port.
    const int porta = peer.bind_to_any_port("127.0.0.1");
    std::thread t([&] { peer.listen_after_bind(); });
    while (!peer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "http://127.0.0.1:" + std::to_string(porta);
    bench::mustRun(conn,
                   "UPDATE velmo_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 9890, codigo_pgr_padrao = 1 WHERE codigo_empresa = 1;"
                   "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (9890, 'Trafegus', '" + base +
                       "/tf/', 'u', 's');"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) VALUES "
                   "(98901, 9890, 'Authenticate', 'login'), (98902, 9890, 'InserirViagem', 'viagem')",
                   "trafegus_viagem");
    // The bare requests send this same 123 in their X-App-Trafegus header, so the two values
    // should change together.
    qputenv("VELMO_TRAFEGUS_APP", "123");

    platform::db::Database db(QStringLiteral("Data_Base"));
    // Our side works on the very session that seeds the rows. The bare side has its own, so it
    // sees a new set of customers only once the seeding is committed.
    db.setHandle(conn);
    const QString url = QString::fromStdString(base + "/tf/viagem");

    // The bare trip, on a raw session of its own.
    PGconn* nua = bench::connect(banco.dsn(), "trafegus_viagem");
    bench::Bare sql(nua, "trafegus_viagem");
    using namespace integrations;
    // Each name serves twice, as the prepared statement's name and as the JSON key its rows go
    // under. The list's array lives as long as consultas itself, so the lambda below can go
    // through it by reference.
    const std::initializer_list<std::pair<const char*, const char*>> consultas{
        {"cabeca", Q_InserirViagemTrafegus_SQL}, {"veiculos", Q_VeiculoTrafegus_SQL}, {"motoristas", Q_MotoristaTrafegus_SQL},
        {"origem", Q_OrigemEmpresaTrafegus_SQL}, {"destino", Q_ClienteUltimaEntregaTrafegus_SQL}, {"locais", Q_LocalEntregaTrafegus_SQL},
        {"notas", Q_NFeConhecimentosTrafegus_SQL}, {"ctes", Q_ConhecimentosTrafegus_SQL}, {"ultima", Q_ConhecimentoUltimaEntregaTrafegus_SQL}};
    for (const auto& [nome, texto] : consultas) sql.prepare(nome, texto);
    sql.prepare("viagem", Monitoramento_ViagemTrafegus_SQL);
    platform::net::Session sessaoNua;
    // Runs the queries in list order, turns their rows into one JSON text, posts it and stores a
    // trip id. The answer is not read: the id stored is the constant the local peer returns. The
    // session stays outside the lambda so that its connection can be kept between trips.
    const auto viagemNua = [&](const std::string& endereco) {
        std::string json = "{\"viagem\":[{";
        for (const auto& c : consultas) {
            PGresult* r = sql.query(c.first, {{"codigo_empresa", "1"}, {"sequencial_romaneio", "13"}});
            json += '"';
            json += c.first;
            json += "\":[";
            // A query without rows leaves an empty array under its key. Every value is written as
            // a quoted string, and an SQL null becomes "", since PQgetvalue returns an empty
            // string for it.
            for (int l = 0; l < PQntuples(r); ++l) {
                json += l ? ",{" : "{";
                for (int k = 0; k < PQnfields(r); ++k) {
                    json += k ? ",\"" : "\"";
                    json += PQfname(r, k);
                    json += "\":\"";
                    json += PQgetvalue(r, l, k);
                    json += '"';
                }
                json += '}';
            }
            json += "],";
            PQclear(r);
        }
        // Each query leaves a comma behind it, so the last character is one and can be
        // overwritten: "ultima":[], becomes "ultima":[]} and the next line closes the outer array
        // and object. This needs at least one query in the list.
        json.back() = '}';
        json += "]}";
        platform::net::HttpRequest req;
        req.method = "POST";
        req.url = QString::fromStdString(endereco);
        req.headers = {{"Content-Type", "application/json"}, {"X-App-Trafegus", "123"}, {"Authorization", "Basic dTpz"}};
        req.body = QByteArray::fromStdString(json);
        sessaoNua.send(req);
        sql.run("viagem", {{"id_viagem_trafegus", "98765"}, {"sequencial_romaneio", "13"}});
    };
    int rc = 0;
    for (int clientes : {10, 1000}) {
        bench::mustRun(conn, carga(clientes), "trafegus_viagem");
        // The small trip is repeated more often to even out its timing; the sums are divided by
        // this count later.
        const int viagens = clientes == 10 ? 50 : 3;
        integrations::TMonitoramentoViagens m;
        // Company and load are set before FormShow and Autenticacao, and are the same 1 and 13
        // that the bare queries receive.
        m.vCodigoEmpresa = 1;
        m.vSequencialRomaneio = 13;
        m.OnLog = [](const QString&, integrations::CorLog) {};
        m.FormShow();
        m.Autenticacao(m.vIdApi, QStringLiteral("Authenticate"));
        integrations::TTrafegus trafegus;
        const int locais = clientes + 2;  // the load's own two orders
        auto d0 = Clock::now();
        // Built once, ahead of the statement counter, so its queries stay out of the count per
        // trip. The result is also the body of the bare POST below.
        const QByteArray corpo = integrations::DocumentoViagemTrafegus(m);
        const double documento = bench::seconds(d0, Clock::now()) * 1000 / locais;
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int i = 0; i < viagens; ++i) {
            trafegus.InserirViagem(m, QStringLiteral("InserirViagem"));
            // One failed trip marks the whole run as failed, but the loop goes on and the figures
            // are still printed.
            if (!m.vViagemFaturada || m.vErro) rc = 1;
        }
        auto t1 = Clock::now();
        const double comandos = double(db.log().count() - antes) / viagens;
        platform::net::HttpRequest req;
        req.method = "POST";
        req.url = url;
        req.headers = {{"Content-Type", "application/json"}, {"X-App-Trafegus", "123"}, {"Authorization", "Basic dTpz"}};
        req.body = corpo;
        platform::net::Session sessao;
        auto t2 = Clock::now();
        for (int i = 0; i < viagens; ++i) sessao.send(req);
        auto t3 = Clock::now();
        const long long nuasAntes = sql.statements;
        for (int i = 0; i < viagens; ++i) viagemNua(url.toStdString());
        auto t4 = Clock::now();
        // Total time is divided by trips and then by customers: 3 trips of 1,002 customers in
        // 3.006 s come to 1 ms per customer.
        const double nosso = bench::seconds(t0, t1) * 1000 / viagens / locais, post = bench::seconds(t2, t3) * 1000 / viagens / locais,
                     nu = bench::seconds(t3, t4) * 1000 / viagens / locais;
        std::printf("%d delivery customers (%d KB): %.4f ms per customer to build and post; the bare trip %.4f ms (%.0f statements), a bare "
                    "POST of the same body %.4f ms; %.0f statements per trip, %.3f per customer (goal: the same count for 10 and 1,000); "
                    "the document alone %.4f ms per customer\n",
                    locais, int(corpo.size() / 1024), nosso, nu, double(sql.statements - nuasAntes) / viagens, post, comandos, comandos / locais,
                    documento);
        if (clientes == 1000)
            std::printf("ratio %.2f (ours/bare: ms per customer of a 1,000-customer trip, against its queries through libpq, a plain JSON "
                        "of their rows and one POST)\n",
                        nosso / nu);
    }
    // Stopping the peer lets listen_after_bind return, without which the join would wait forever.
    // The thread must be joined before t is destroyed, or the program would terminate.
    peer.stop();
    t.join();
    // db only borrows conn, which main opened, so it is closed while that connection still stands
    // and main then finishes both connections itself.
    db.close();
    PQfinish(conn);
    PQfinish(nua);
    return rc;
}
