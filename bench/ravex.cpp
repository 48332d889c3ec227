// Times the Ravex trip send of a billed load of 10 and of 1,000 authorised notes (one item each)
// and the routing return of one route of 10 and of 1,000 orders, against the REST fake's Ravex
// mode on 127.0.0.1 (a token still valid), beside the bare POST of the same peer, and counts the
// statements per note and per order. Works on a scratch database cloned from the migrations'
// template with the demo rows; VELMO_BENCH_DSN names another database. Goal: the same statements
// per note and per order for 10 and for 1,000.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "fixtures/FakeRavex.h"
#include "fixtures/FakeRest.h"
#include "integrations/U_MonitoramentoRavex.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/db/Database.h"
#include "platform/net/Net.h"

using Clock = std::chrono::steady_clock;

namespace {

// The body of a VALUES list that main splices in as v(id, nome, sp), so each tuple keeps the order
// id, name, path. The :names inside the paths are plain text to be stored in stored_procedure, not
// parameters of the insert. Ids must stay distinct, and the paths have no leading slash because
// the stored base URL ends with one.
const char kRecursos[] =
    "(99011, 'Authenticate', 'token'), (99023, 'localizarViagemFaturadaIdentificador', 'viagens/identificador/'), "
    "(99024, 'enviarViagemFaturada', 'viagens'), "
    "(99025, 'localizarEntrega', 'viagens/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido'), "
    "(99026, 'enviarEntregas', 'viagens/:id_viagem_monitoramento/entregas'), "
    "(99027, 'enviarNotasFiscais', 'viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas'), "
    "(99028, 'enviarItensNotasFiscais', "
    "        'viagens/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens'), "
    "(99030, 'obterRotas', 'rotas?'), (99031, 'obterItensRota', 'rotas/:id_rota/itens')";

// A billed load of company 1 with one order and `notas` authorised notes of one item each.
std::string cargaComNotas(int notas, long long romaneio) {
    // The load number doubles as the number of its single order, so both rows are found under the
    // same key.
    const std::string r = std::to_string(romaneio), n = std::to_string(notas);
    // Gives each load its own block of keys: load 990010 numbers its notes 9900100001 to
    // 9900100010, load 991000 from 9910000001 to 9910001000. The factor leaves room for 9,999
    // notes before the next load number's block begins.
    const std::string base = std::to_string(romaneio * 10000);
    // Each insert clones a demo row through jsonb_populate_record, replacing only the columns
    // named and keeping the rest. Parents go before children: load, order, fiscal document, note,
    // item. The same g numbers the last three, so note 9900100003 points at fiscal document
    // 9900100003 and owns item 9900100003. If a source row is absent, its insert adds nothing and
    // raises no error. The last statement has no semicolon; the caller adds it.
    return "INSERT INTO velmo_ven.romaneio SELECT (jsonb_populate_record(x, jsonb_build_object('sequencial_romaneio', " + r +
           "))).* FROM velmo_ven.romaneio x WHERE sequencial_romaneio = 15;"
           "INSERT INTO velmo_ven.pedido SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', " + r +
           ", 'sequencial_romaneio', " + r + "))).* FROM velmo_ven.pedido p WHERE sequencial_pedido = 124;"
           "INSERT INTO velmo_nfe.nota_fiscal SELECT (jsonb_populate_record(f, jsonb_build_object('id_nota_fiscal', " + base +
           " + g, 'numero_documento', " + base + " + g, 'chave_acesso', NULL))).* FROM velmo_nfe.nota_fiscal f CROSS JOIN generate_series(1, " + n +
           ") g WHERE f.id_nota_fiscal = 124;"
           "INSERT INTO velmo_mat.nota_saida SELECT (jsonb_populate_record(s, jsonb_build_object('sequencial_nota_saida', " + base +
           " + g, 'nota_saida', " + base + " + g, 'id_nota_fiscal', " + base + " + g, 'sequencial_romaneio', " + r + ", 'sequencial_pedido', " + r +
           "))).* FROM velmo_mat.nota_saida s CROSS JOIN generate_series(1, " + n + ") g WHERE s.sequencial_nota_saida = 1124;"
           "INSERT INTO velmo_ven.item_saida_produto SELECT (jsonb_populate_record(i, jsonb_build_object('id_item_saida_produto', " + base +
           " + g, 'sequencial_nota_saida', " + base + " + g, 'sequencial_item_pedido', NULL))).* FROM velmo_ven.item_saida_produto i "
           "CROSS JOIN generate_series(1, " + n + ") g WHERE i.id_item_saida_produto = 28";
}

// `pedidos` orders of company 1 on no load, numbered from `primeiro`.
std::string pedidosLivres(int pedidos, long long primeiro) {
    // The series includes both ends, so 10 orders from 9900000 take 9900000 to 9900009, the same
    // numbers main later puts in the route. A count of zero gives an empty series and no rows.
    return "INSERT INTO velmo_ven.pedido SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', " + std::to_string(primeiro) +
           " + g, 'sequencial_romaneio', NULL))).* FROM velmo_ven.pedido p CROSS JOIN generate_series(0, " + std::to_string(pedidos - 1) +
           ") g WHERE sequencial_pedido = 7001";
}

}  // namespace

// Seeds both sizes of both cases in one script, measures the bare request once, then runs the four
// timed actions over a single connection.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_ravex", "ravex");
    PGconn* conn = bench::connect(banco.dsn(), "ravex");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    // A database named by the variable gets no demo rows here, so it must already hold the ones
    // cloned above: load 15, orders 124 and 7001, fiscal document 124, note 1124 and item 28.
    if (!std::getenv("VELMO_BENCH_DSN")) bench::loadDemo(conn, "ravex");

    fakes::FakeRest peer;
    fakes::FakeRavex ravex(peer, "/ravex", "usuario-rx", "senha-rx");
    // Runs after the fakes exist, because the peer's address and the token are known only then.
    // The API row goes in before the resources that refer to it, and the expiry a day ahead keeps
    // the stored token valid for the whole run.
    bench::mustRun(conn,
                   "UPDATE velmo_ven.parametros SET layout_integracao = 'X', id_api_ravex = 9901, id_empresa_ravex = 'UN', "
                   "id_embarcador_ravex = 'EMB' WHERE codigo_empresa = 1;"
                   "UPDATE velmo_fin.cliente SET id_integracao_ravex = 'PR-' || codigo_cliente;"
                   "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token) VALUES "
                   "(9901, 'Ravex', '" + peer.base() + "/ravex/', 'usuario-rx', 'senha-rx', '" + ravex.token() +
                       "', localtimestamp + interval '1 day');"
                       "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
                       "SELECT v.id, 9901, v.nome, v.sp FROM (VALUES " + kRecursos + ") v(id, nome, sp);" +
                       cargaComNotas(10, 990010) + ";" + cargaComNotas(1000, 991000) + ";" + pedidosLivres(10, 9900000) + ";" +
                       pedidosLivres(1000, 9910000),
                   "ravex");

    platform::db::Database db(QStringLiteral("Data_Base"));
    // The screens share the connection that did the seeding, and this object's log supplies the
    // statement counts.
    db.setHandle(conn);
    integrations::RegistraMonitoramentoRavex();

    // The bare request: the same peer's POST with the same token.
    platform::net::HttpRequest req;
    req.method = "POST";
    req.url = QString::fromStdString(peer.base() + "/ravex/produtos");
    req.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + QByteArray::fromStdString(ravex.token())}};
    req.body = "{\"codigo\":\"1\"}";
    platform::net::Session sessao;
    auto n0 = Clock::now();
    for (int i = 0; i < 200; ++i) sessao.send(req);
    const double nu = bench::seconds(n0, Clock::now()) * 1000 / 200;  // ms per request

    int rc = 0;
    double razaoNota = 0, razaoPedido = 0;
    // Runs one button action on a fresh object, so nothing held in it carries over between sizes.
    // Returns the seconds taken and the statements sent. An error sets the exit code but does not
    // stop the remaining runs.
    auto roda = [&](const char* acao, qint64 romaneio, const std::function<void(integrations::TMonitoramentoViagens&)>& prepara) {
        integrations::TMonitoramentoViagens m;
        m.vCodigoEmpresa = 1;
        m.vSequencialRomaneio = romaneio;
        m.FormShow();
        // An empty function tests false, so callers pass {} when there is nothing to prepare.
        if (prepara) prepara(m);
        // The log count is a running total, so the difference is taken. Reading it here leaves the
        // statements of FormShow and the preparation out.
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        m.ExecutaBotao(QString::fromLatin1(acao));
        const double s = bench::seconds(t0, Clock::now());
        if (m.vErro) rc = 1;
        return std::make_pair(s, db.log().count() - antes);
    };
    for (int notas : {10, 1000}) {
        const auto [s, comandos] = roda("Envia", notas == 10 ? 990010 : 991000, {});
        // A note is its own request and its item's.
        const double ms = s * 1000 / notas;
        std::printf("trip of %d notes: %.3f ms per note (2 requests each); bare request %.3f ms; %.1f statements per note\n", notas, ms, nu,
                    double(comandos) / notas);
        // Divides by two bare requests because each note costs two: 3 ms per note against 0.5 ms
        // bare gives 3.0.
        if (notas == 1000) razaoNota = ms / (2 * nu);
    }
    for (int pedidos : {10, 1000}) {
        std::vector<fakes::FakeRavex::Item> itens;
        const long long primeiro = pedidos == 10 ? 9900000 : 9910000;
        // These order numbers must match the ones pedidosLivres inserted for the same size; the
        // second value counts from 1.
        for (int i = 0; i < pedidos; ++i) itens.push_back({primeiro + i, i + 1});
        // The route has to be in the fake before the action asks for it.
        ravex.planeja({{"R-" + std::to_string(pedidos), "AXB3F21", 1000, itens}});
        const auto [s, comandos] = roda("Processa Retorno", 0, {});
        const double ms = s * 1000 / pedidos;
        std::printf("route of %d orders: %.3f ms per order; bare request %.3f ms; %.1f statements per order\n", pedidos, ms, nu,
                    double(comandos) / pedidos);
        // Divides by one bare request, unlike the note ratio. Only the larger size reaches the
        // summary line.
        if (pedidos == 1000) razaoPedido = ms / nu;
    }
    std::printf("ratio %.2f (ours/bare request, ms per route order of 1,000; per note request %.2f)\n", razaoPedido, razaoNota);
    db.close();
    // The connection is released after db has let go of it and before banco is destroyed.
    PQfinish(conn);
    return rc;
}
