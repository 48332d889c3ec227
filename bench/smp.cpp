// Times the SMP send of a load whose route has 10 and 1,000 points (the company and that many
// customers less one): the registry login, the load's datasets, the SMP built and posted over
// HTTPS to a local peer with its log row and the load's update, beside the bare posting of the
// same envelope to the same peer, and counts the statements per point. Works on a scratch
// database cloned from the migrations' template with the demo rows; VELMO_BENCH_DSN names
// another database.
// Goal: the same statements per SMP for 10 and 1,000 points, and the build within a few times the bare posting.
#include <QCoreApplication>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "BenchDb.h"
#include "fixtures/CaTeste.h"
#include "integrations/U_MonitoramentoApisul.h"
#include "integrations/U_MonitoramentoViagens.h"
#include "platform/db/Database.h"
#include "platform/net/Net.h"
#include "platform/net/SoapXml.h"
#include "soap/ApisulLogProd/ApisulLogProd.h"

using Clock = std::chrono::steady_clock;
namespace smp = soap::apisullogprod;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_smp", "smp");
    PGconn* conn = bench::connect(banco.dsn(), "smp");
    PQclear(PQexec(conn, "SET client_min_messages = warning"));
    if (!std::getenv("VELMO_BENCH_DSN")) bench::loadDemo(conn, "smp");

    // The service's answer: accepted, with the SMP's number.
    platform::net::soap::Message r = smp::newMessage("RetornoInsereSMP");
    r.set(u"TransacaoOk", true);
    r.set(u"NumeroSMP", 98765);
    r.set(u"AnoSMP", 2026);
    const auto& op = *platform::net::soap::findOperation(smp::ISMPDef(), u"InsereSMP");
    const std::string resposta = platform::net::soap::writeResponse(smp::module(), smp::ISMPDef(), op, r).toStdString();

    const fakes::CaTeste& ca = fakes::caTeste();
    httplib::SSLServer peer(ca.cert.c_str(), ca.key.c_str());
    peer.Post("/ApisulLog.Integracao.SMP.svc", [&resposta](const httplib::Request&, httplib::Response& rs) {
        rs.set_content(resposta, "text/xml; charset=utf-8");
    });
    const int porta = peer.bind_to_any_port("127.0.0.1");
    std::thread t([&] { peer.listen_after_bind(); });
    while (!peer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "https://127.0.0.1:" + std::to_string(porta);
    qputenv("VELMO_SERVICO_SMP", QByteArray::fromStdString(base));
    qputenv("VELMO_CA_FILE", QByteArray::fromStdString(ca.ca));

    bench::mustRun(conn,
                   "UPDATE velmo_ven.parametros SET layout_integracao = 'A', id_api_apisul = 9810, cnpj_embarcador_apisullog = '12345678000195' "
                   " WHERE codigo_empresa = 1;"
                   "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, usuario, senha, token) VALUES (9810, 'ApisulLog', 'usuario-smp', 'senha-smp', '4711');"
                   "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) VALUES (98101, 9810, 'SMP');"
                   "UPDATE velmo_ven.romaneio SET placa_carreta = 'BCD4E57', horario_saida = '06:45' WHERE sequencial_romaneio = 13;"
                   "INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, endereco, numero, bairro, codigo_cidade, cep) "
                   "SELECT 800000 + g, uf, cgc, tipo_pessoa, razao_social || ' ' || g, endereco, numero, bairro, codigo_cidade, cep "
                   "  FROM velmo_fin.cliente, generate_series(1, 999) g WHERE codigo_cliente = 1",
                   "smp");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    integrations::RegistraMonitoramentoApisul();

    int rc = 0;
    for (int pontos : {10, 1000}) {
        // The load's customers: that many less one (the company is the first point).
        bench::mustRun(conn,
                       "DELETE FROM velmo_ven.pedido WHERE sequencial_pedido >= 900000;"
                       "UPDATE velmo_ven.pedido SET sequencial_romaneio = 12 WHERE sequencial_romaneio = 13;"
                       "CREATE TEMP TABLE IF NOT EXISTS p_base AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 121;"
                       "CREATE TEMP TABLE p_n AS SELECT * FROM p_base, generate_series(1, " + std::to_string(pontos - 1) + ") g;"
                       "UPDATE p_n SET sequencial_pedido = 900000 + g, numero_pedido = 900000 + g, codigo_cliente = 800000 + g, "
                       "  ordem_carregamento = g, sequencial_romaneio = 13;"
                       "ALTER TABLE p_n DROP COLUMN g;"
                       "INSERT INTO velmo_ven.pedido SELECT * FROM p_n; DROP TABLE p_n",
                       "smp");
        const int envios = pontos == 10 ? 50 : 3;
        double nosso = 0, nu = 0;
        long long comandos = 0;
        QByteArray envelope;
        for (int i = 0; i < envios; ++i) {
            bench::mustRun(conn, "UPDATE velmo_ven.romaneio SET status_monitoramento = NULL, id_integracao_apisul = NULL WHERE sequencial_romaneio = 13",
                           "smp");
            integrations::TMonitoramentoViagens m;
            m.vCodigoEmpresa = 1;
            m.vSequencialRomaneio = 13;
            m.FormShow();
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            m.ExecutaBotao(QStringLiteral("Envia"));
            const auto t1 = Clock::now();
            comandos += db.log().count() - antes;
            nosso += bench::seconds(t0, t1);
            if (!m.TextoRetorno().contains(QStringLiteral("SMP Inserido"))) {
                std::fprintf(stderr, "smp: the send failed: %s (%d %s)\n", m.TextoRetorno().replace(u'\n', u'|').toUtf8().constData(), m.vStatusCode, m.vIdentificador.toUtf8().constData());
                rc = 1;
            }
            envelope = m.mmRequest.toUtf8();
        }
        platform::net::HttpRequest req;
        req.method = "POST";
        req.url = QString::fromStdString(base + "/ApisulLog.Integracao.SMP.svc");
        req.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"http://tempuri.org/ISMP/InsereSMP\""}};
        req.body = envelope;
        for (int i = 0; i < envios; ++i) {
            platform::net::Session sessao;
            const auto t2 = Clock::now();
            sessao.send(req);
            nu += bench::seconds(t2, Clock::now());
        }
        const double porPonto = nosso * 1000 / envios / pontos, nuPorPonto = nu * 1000 / envios / pontos;
        std::printf("%d points: %.4f ms per point to build and send (%.2f ms per SMP); the bare posting of the same envelope: %.4f ms per point; "
                    "%.2f statements per point (%lld per SMP); envelope %lld bytes\n",
                    pontos, porPonto, nosso * 1000 / envios, nuPorPonto, double(comandos) / envios / pontos, comandos / envios,
                    static_cast<long long>(envelope.size()));
        if (pontos == 1000) std::printf("ratio %.2f (ours/bare posting, ms per point of an SMP of 1,000 points)\n", porPonto / nuPorPonto);
    }
    peer.stop();
    t.join();
    db.close();
    PQfinish(conn);
    return rc;
}
