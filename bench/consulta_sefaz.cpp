// Times the customers' status check of a load of 10 and of 100 customers against a local
// document server that answers each registry query in 50 ms, then again within the day (the
// answers come from the cache). Works on a scratch database cloned from the migrations'
// template (scripts/test builds it); VELMO_BENCH_DSN names another maintenance database.
#include <httplib.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "billing/U_ConsultaClienteSefaz.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static bool run(PGconn* c, const std::string& sql) { return bench::run(c, sql, "consulta_sefaz"); }
using bench::withDb;

// Load 1 with 10 orders, load 2 with 100, each order of its own customer (a legal entity).
static std::string fill(int port) {
    return R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, uf) VALUES (1, 'Frigorífico Bench', 'FRIG', '12.345.678/0001-95', 'PR');
INSERT INTO velmo_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, mensageiro)
VALUES (1, '127.0.0.1', )SQL" + std::to_string(port) + R"SQL(, 'g', 'u', 's', 'M');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, consulta_sit_cliente_sefaz) VALUES (1, 'Venda', 1);
INSERT INTO velmo_ven.entidade (id_entidade, nome, ativa) SELECT g, 'Cliente ' || g, 1 FROM generate_series(1, 110) g;
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa, uf, id_entidade)
SELECT g, 'Cliente ' || g, 'Cliente ' || g, lpad(g::text, 8, '0') || '000100', 'J', 'PR', g FROM generate_series(1, 110) g;
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1, 1), (2, 1);
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                              situacao, sequencial_romaneio)
SELECT g, g, 1, g, 1, 'A', CASE WHEN g <= 10 THEN 1 ELSE 2 END FROM generate_series(1, 110) g;
ANALYZE;
)SQL";
}

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    std::atomic<int> pedidos{0};
    httplib::Server srv;
    srv.Get("/VoruzizEROVad/nfe/conscad", [&](const httplib::Request& rq, httplib::Response& rs) {
        ++pedidos;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        rs.set_content("<retConsCad><infCons><cStat>111</cStat><xMotivo>Ok</xMotivo><infCad><IE>1</IE><CNPJ>" +
                           rq.get_param_value("CNPJConsCad") + "</CNPJ><UF>PR</UF><cSit>1</cSit><xNome>Cliente</xNome></infCad>"
                           "</infCons></retConsCad>",
                       "text/xml");
    });
    const int port = srv.bind_to_any_port("127.0.0.1");
    std::thread t([&] { srv.listen_after_bind(); });
    while (!srv.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::string admin = std::getenv("VELMO_BENCH_DSN") ? std::getenv("VELMO_BENCH_DSN")
                                                        : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_consulta_sefaz");
    PGconn* a = PQconnectdb(admin.c_str());
    auto para = [&] {
        srv.stop();
        t.join();
    };
    if (PQstatus(a) != CONNECTION_OK) {
        std::fprintf(stderr, "consulta_sefaz: %s", PQerrorMessage(a));
        para();
        return 1;
    }
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    if (!run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template")) {
        std::fprintf(stderr, "consulta_sefaz: the template database velmo_template is missing (run scripts/test)\n");
        para();
        return 1;
    }
    PGconn* conn = PQconnectdb(withDb(admin, name).c_str());
    int rc = 0;
    if (PQstatus(conn) != CONNECTION_OK || !run(conn, fill(port))) {
        rc = 1;
    } else {
        platform::db::Database db(QStringLiteral("Data_Base"));
        db.setHandle(conn);
        for (const char* vez : {"first", "within the day"}) {
            for (int romaneio : {1, 2}) {
                const int clientes = romaneio == 1 ? 10 : 100;
                auto* tela = platform::ui::Form::Create<billing::TF_FaturamentoConsultaClienteSefaz>(nullptr);
                tela->romaneioConsulta = romaneio;
                const int antes = pedidos;
                auto t0 = Clock::now();
                tela->executaConsultaSefaz();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                const bool ok = !tela->bloqueado && tela->qtdeNaoConsultado == 0;
                tela->Free();
                std::printf("status check, %s, %d customers: %.0f ms (%.1f ms per customer), %.2f requests per customer%s\n", vez,
                            clientes, ms, ms / clientes, double(pedidos - antes) / clientes, ok ? "" : " (unexpected result)");
                if (!ok) rc = 1;
            }
        }
    }
    PQfinish(conn);
    run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    PQfinish(a);
    para();
    return rc;
}
