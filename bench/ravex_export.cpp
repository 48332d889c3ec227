// Times the SOAP trip export of a load of 10 and of 1,000 note items (copies of the demo's load
// 13, up to 250 items a note) against a fake trip service on 127.0.0.1: the trip loaded from the
// load's notes, built, sent and stored, beside the bare POST of the same request to the same
// peer; counts the statements per item and per note. Works on a scratch database cloned from the
// migrations' template with the demo rows; VELMO_BENCH_DSN names another database. Goal: the
// statements of a note do not grow with its items.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "fixtures/FakeSoap.h"
#include "integrations/U_IntegracaoMonitoramento.h"
#include "platform/db/Database.h"
#include "platform/net/Net.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kCaminho[] = "/sivirafull/Service.asmx";
const char kResposta[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<ImportarViagemResponse xmlns=\"http://tempuri.org/sivirafull/Service.asmx\"><ImportarViagemResult><Id>57</Id>"
    "<Mensagem>Viagem importada</Mensagem><Identificador>0</Identificador></ImportarViagemResult></ImportarViagemResponse>"
    "</soap:Body></soap:Envelope>";

// Load `romaneio`, a copy of load 13, with `itens` items in notes of up to 250 items, each a copy
// of note 4121 and of its first item.
std::string carga(long long romaneio, int itens) {
    const std::string r = std::to_string(romaneio), n = std::to_string(itens), base = std::to_string(romaneio * 10);
    return "INSERT INTO velmo_ven.romaneio SELECT (jsonb_populate_record(x, jsonb_build_object('sequencial_romaneio', " + r +
           ", 'status_monitoramento', 'P'))).* FROM velmo_ven.romaneio x WHERE sequencial_romaneio = 13;"
           "INSERT INTO velmo_nfe.nota_fiscal SELECT (jsonb_populate_record(f, jsonb_build_object('id_nota_fiscal', " + base +
           " + g, 'numero_documento', " + base + " + g, 'chave_acesso', NULL))).* FROM velmo_nfe.nota_fiscal f"
           " CROSS JOIN generate_series(1, (" + n + " + 249) / 250) g WHERE f.id_nota_fiscal ="
           " (SELECT id_nota_fiscal FROM velmo_mat.nota_saida WHERE sequencial_romaneio = 13 AND nota_saida = 4121);"
           "INSERT INTO velmo_mat.nota_saida SELECT (jsonb_populate_record(s, jsonb_build_object('sequencial_nota_saida', " + base +
           " + g, 'nota_saida', " + base + " + g, 'id_nota_fiscal', " + base + " + g, 'sequencial_romaneio', " + r + "))).*"
           " FROM velmo_mat.nota_saida s CROSS JOIN generate_series(1, (" + n + " + 249) / 250) g"
           " WHERE s.sequencial_romaneio = 13 AND s.nota_saida = 4121;"
           "INSERT INTO velmo_ven.item_saida_produto SELECT (jsonb_populate_record(i, jsonb_build_object('id_item_saida_produto', " +
           base + "000 + g, 'sequencial_nota_saida', " + base + " + 1 + (g - 1) / 250))).* FROM velmo_ven.item_saida_produto i"
           " CROSS JOIN generate_series(1, " + n + ") g WHERE i.id_item_saida_produto = (SELECT MIN(id_item_saida_produto)"
           "  FROM velmo_ven.item_saida_produto WHERE sequencial_nota_saida = (SELECT sequencial_nota_saida FROM velmo_mat.nota_saida"
           "  WHERE sequencial_romaneio = 13 AND nota_saida = 4121));";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_ravex_export", "ravex_export");
    PGconn* conn = bench::connect(banco.dsn(), "ravex_export");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    if (!std::getenv("VELMO_BENCH_DSN")) bench::loadDemo(conn, "ravex_export");

    fakes::FakeSoap peer;
    peer.route(kCaminho, "", {200, kResposta});
    const std::string url = peer.url(kCaminho);
    bench::mustRun(conn,
                   "INSERT INTO velmo_fin.cep (cep, codigo_cidade) SELECT e.cep, (SELECT MIN(id_cidade) FROM velmo_fin.cidade)"
                   "  FROM velmo_fis.empresa e WHERE e.codigo_empresa = 1 AND NOT EXISTS (SELECT 1 FROM velmo_fin.cep c WHERE c.cep = e.cep);"
                   "UPDATE velmo_ven.romaneio SET sequencial_regiao_venda = COALESCE(sequencial_regiao_venda,"
                   "  (SELECT MIN(sequencial_regiao_venda) FROM velmo_fin.regiao_venda)) WHERE sequencial_romaneio = 13;"
                   "UPDATE velmo_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', web_service_url = '" + url +
                       "', web_service_usuario = 'frigorifico', web_service_senha = 'senha-bench' WHERE codigo_empresa = 1;" +
                       carga(99010, 10) + carga(99100, 1000) + "ANALYZE;",
                   "ravex_export");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    int rc = 0;
    for (const auto& [romaneio, itens, notas] : {std::tuple{99010LL, 10, 1}, std::tuple{99100LL, 1000, 4}}) {
        const int voltas = itens == 10 ? 20 : 3;
        QString envio, retorno, mensagem;
        int protocolo = 0;
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        for (int i = 0; i < voltas; ++i) {
            integrations::EnviaViagemMonitoramento(envio, retorno, protocolo, 1, romaneio, true, mensagem);
            if (protocolo != 57) {
                std::fprintf(stderr, "ravex_export: the trip of load %lld was not accepted: %s\n", romaneio, mensagem.toUtf8().constData());
                rc = 1;
            }
        }
        const double nosso = bench::seconds(t0, Clock::now()) * 1000 / voltas;
        const double comandos = double(db.log().count() - antes) / voltas;

        // The bare call: the same request's bytes posted to the same peer.
        platform::net::HttpRequest req;
        req.method = "POST";
        req.url = QString::fromStdString(url);
        req.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"http://tempuri.org/sivirafull/Service.asmx/ImportarViagem\""}};
        req.body = envio.toUtf8();
        platform::net::Session sessao;
        const auto t1 = Clock::now();
        for (int i = 0; i < voltas; ++i) sessao.send(req);
        const double nu = bench::seconds(t1, Clock::now()) * 1000 / voltas;
        std::printf("trip of %d items in %d notes (%d KB): %.4f ms per item to load, build, send and store; the bare POST of the same "
                    "request %.4f ms per item; %.1f statements per trip, %.3f per item, %.1f per note\n",
                    itens, notas, int(envio.size() / 1024), nosso / itens, nu / itens, comandos, comandos / itens, comandos / notas);
        if (itens == 1000) std::printf("ratio %.2f (ours/bare POST of the same request, ms per item of a 1,000-item trip)\n", nosso / nu);
    }
    db.close();
    PQfinish(conn);
    return rc;
}
