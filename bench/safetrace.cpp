// Times the traceability export of the demo's load 13 with 10 and with 1,000 boxes of one
// production table in order 121: the boxes and their origin gathered, the texts rendered and
// stored, the order's text handed to the provider's library (the test plug-in) and the load
// marked, and counts the statements per box and per order. Beside it the least the same export
// needs: its statements (parameters, orders, boxes, origins, the load's and the order's texts
// stored and read back, the load marked) prepared once and run through libpq, an XML text of every
// box's columns built by plain appends, and the plug-in called with it. Works on a scratch
// database cloned from the migrations' template with the demo rows; VELMO_BENCH_DSN names another
// database. Goal: at most 3x the bare export; the statements of an order do not grow with its boxes.
#include <QCoreApplication>

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "integrations/U_IntegracaoSafeTrace_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Charset.h"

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
    // The bare export, on a raw session of its own.
    PGconn* nua = bench::connect(banco.dsn(), "safetrace");
    bench::Bare sql(nua, "safetrace");
    using namespace integrations;
    for (const auto& [nome, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"parametros", Q_ParametrosSafeTrace_SQL}, {"pedidos", Q_PedidosSafeTrace_SQL}, {"abate", Q_ModoAbateSafeTrace_SQL},
             {"caixas", Q_CaixasSafeTrace_SQL}, {"origens", Q_OrigemLocalSafeTrace_SQL}, {"link", Q_DbLinkSafeTrace_SQL},
             {"existe", Q_ExisteSafeTrace_SQL}, {"grava", U_SafeTrace_SQL}, {"existePedido", Q_ExisteSafeTracePedido_SQL},
             {"gravaPedido", U_SafeTracePedido_SQL}, {"texto", Q_XMLPedidoSafeTrace_SQL}, {"marca", U_SituacaoSafeTrace_SQL}})
        sql.prepare(nome, texto);
    const auto exportacaoNua = [&] {
        const std::pair<const char*, std::string> carga{"SEQUENCIAL_ROMANEIO", "13"}, pedido{"SEQUENCIAL_PEDIDO", "121"};
        PQclear(sql.query("parametros", {{"CODIGO_EMPRESA", "1"}}));
        PQclear(sql.query("pedidos", {carga, {"SEQUENCIAL_PEDIDO", "0"}}));
        sql.run("abate");
        PQclear(sql.query("pedidos", {carga, pedido}));
        PGresult* c = sql.query("caixas", {pedido});
        std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><romaneio><pedidos><pedido><numeroPedido>121</numeroPedido><caixas>";
        std::string tabelas = "{";
        const int tabela = PQfnumber(c, "id_tabela_pcp");
        for (int l = 0; l < PQntuples(c); ++l) {
            xml += "<caixa>";
            for (int k = 0; k < PQnfields(c); ++k) {
                xml += '<';
                xml += PQfname(c, k);
                xml += '>';
                xml += PQgetvalue(c, l, k);
                xml += "</";
                xml += PQfname(c, k);
                xml += '>';
            }
            xml += "</caixa>";
            if (tabela >= 0 && !PQgetisnull(c, l, tabela)) tabelas += std::string(tabelas.size() > 1 ? "," : "") + PQgetvalue(c, l, tabela);
        }
        PQclear(c);
        PQclear(sql.query("origens", {{"IDS", tabelas + "}"}}));
        sql.run("link", {pedido});
        xml += "</caixas></pedido></pedidos></romaneio>";
        sql.run("existe", {carga});
        sql.run("grava", {carga, {"XML_REMESSA", xml}});
        sql.run("existePedido", {pedido});
        sql.run("gravaPedido", {pedido, {"XML_REMESSA", xml}});
        const QByteArray texto = rtl::ToWindows1252(QString::fromStdString(sql.run("texto", {carga, pedido})).replace(u'\n', QLatin1String("\r\n")), '?');
        envio("https://safetrace.example.com.br", texto.constData(), "u", "s");
        sql.run("marca", {{"SITUACAO", "E"}, carga});
    };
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
        const long long nuasAntes = sql.statements;
        auto t2 = Clock::now();
        for (int i = 0; i < voltas; ++i) exportacaoNua();
        auto t3 = Clock::now();
        const double nosso = bench::seconds(t0, t1) * 1000 / voltas / n, nu = bench::seconds(t2, t3) * 1000 / voltas / n;
        // One qualifying order (121): customer 2 is of another head office here.
        std::printf("%d boxes (%d KB): %.4f ms per box to gather, render, store and hand over; the bare export: %.4f ms per box "
                    "(%.0f statements); %.0f statements per export of its one order, %.3f per box (goal: the same count for 10 and 1,000)\n",
                    n, int(texto.size() / 1024), nosso, nu, double(sql.statements - nuasAntes) / voltas, comandos, comandos / n);
        if (n == 1000)
            std::printf("ratio %.2f (ours/bare: ms per box of a 1,000-box load, against its statements through libpq, a plain XML of the "
                        "boxes and the plug-in call)\n",
                        nosso / nu);
    }
    dlclose(plugin);
    db.close();
    PQfinish(conn);
    PQfinish(nua);
    return rc;
}
