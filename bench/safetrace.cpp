// Times the traceability export of the demo's load 13 with 10 and with 1,000 boxes of one
// production table in order 121: the boxes and their origin gathered, the texts rendered and
// stored, the order's text handed to the provider's library (the test plug-in) and the load
// marked, beside the bare call of the plug-in with the same text; counts the statements per box
// and per order. Works on a scratch database cloned from the migrations' template with the demo
// rows; VELMO_BENCH_DSN names another database. Goal: the statements of an order do not grow
// with its boxes.
#include <QCoreApplication>

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kInicial[] =
    "UPDATE velmo_ven.parametros SET integra_safe_trace = 1 WHERE codigo_empresa = 1;"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, codigo_barra) VALUES ('ST1600', 'PICANHA BOVINA', '7891234567895') "
    "  ON CONFLICT DO NOTHING;"
    "UPDATE velmo_ven.produto SET codigo_material = 'ST1600' WHERE sequencial_produto = 3;";

std::string caixas(int n) {
    const std::string N = std::to_string(n);
    return "DELETE FROM velmo_ven.item_pedido_lote WHERE id_item_pedido_lote BETWEEN 17000000 AND 17999999;"
           "DELETE FROM velmo_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 17000000 AND 17999999;"
           "INSERT INTO velmo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, numero_caixa, codigo_sif, sequencial_produto, data_producao, "
           "  data_abate, id_pallet_expedicao) SELECT 17000000 + g, 16001, 'CX' || g, '4567', 3, timestamp '2026-12-11 08:00', "
           "  timestamp '2026-12-10 07:00', 901 FROM generate_series(1, " + N + ") g;"
           "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote_entrada, peso) "
           "  SELECT 17000000 + g, 1211, 17000000 + g, 10 + g / 100.0 FROM generate_series(1, " + N + ") g;"
           "ANALYZE velmo_pcp.lote_entrada; ANALYZE velmo_ven.item_pedido_lote;";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_safetrace", "safetrace");
    PGconn* conn = bench::connect(banco.dsn(), "safetrace");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    if (!std::getenv("VELMO_BENCH_DSN")) bench::loadDemo(conn, "safetrace");
    bench::mustRun(conn, kInicial, "safetrace");
    qputenv("VELMO_SAFETRACE_PLUGIN", VELMO_SAFETRACE_TESTE);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    void* plugin = dlopen(VELMO_SAFETRACE_TESTE, RTLD_NOW | RTLD_LOCAL);
    using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);
    const auto envio = plugin ? reinterpret_cast<EnvioXML>(dlsym(plugin, "envioXML")) : nullptr;
    if (!envio) {
        std::fprintf(stderr, "safetrace: the test plug-in cannot be loaded\n");
        return 1;
    }
    int rc = 0;
    for (int n : {10, 1000}) {
        bench::mustRun(conn, caixas(n), "safetrace");
        const int voltas = n == 10 ? 30 : 3;
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int i = 0; i < voltas; ++i) {
            QString xml;
            try {
                integrations::EnviaRomaneioSafeTrace(xml, true, 13, 1);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "safetrace: %s\n", e.what());
                rc = 1;
            }
        }
        auto t1 = Clock::now();
        const double comandos = double(db.log().count() - antes) / voltas;
        const QByteArray texto =
            platform::db::Sql(QStringLiteral("SELECT xml_remessa FROM velmo_ven.safetrace_pedido WHERE sequencial_pedido = 121")).Text().toLatin1();
        auto t2 = Clock::now();
        for (int i = 0; i < voltas; ++i) envio("https://safetrace.example.com.br", texto.constData(), "u", "s");
        auto t3 = Clock::now();
        const double nosso = bench::seconds(t0, t1) * 1000 / voltas / n, nu = bench::seconds(t2, t3) * 1000 / voltas / n;
        // One qualifying order (121): customer 2 is of another head office here.
        std::printf("%d boxes (%d KB): %.4f ms per box to gather, render, store and hand over; the bare plug-in call with the same text: "
                    "%.6f ms per box; %.0f statements per export of its one order, %.3f per box (goal: the same count for 10 and 1,000)\n",
                    n, int(texto.size() / 1024), nosso, nu, comandos, comandos / n);
        if (n == 1000) std::printf("ratio %.2f (ours/bare plug-in call, ms per box of a 1,000-box load)\n", nosso / nu);
    }
    dlclose(plugin);
    db.close();
    PQfinish(conn);
    return rc;
}
