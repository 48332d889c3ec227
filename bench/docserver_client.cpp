// The document server's client: answer lines read into records (lerRetornoConsulta, 10 and 1,000
// lines, per line) beside a bare split on the delimiter with its fields moved into the record's
// members (the least that reading a line into a record needs); GET requests per second to a fake server
// on 127.0.0.1; and the statements one parameter load sends. Needs the test cluster
// (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database with
// the schema.
// Goal: reading a line near a bare split's cost; one statement per parameter load.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "edoc/U_eDocServidor.h"
#include "fixtures/FakeServidorEdoc.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "docserver_client"); }

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_docserver", "docserver_client");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "docserver_client");
    fakes::FakeServidorEdoc servidor({"99888777000166", "BENCH", "bench", "bench-edoc"});
    servidor.servicoNFe();
    executa(conn, "INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES (9904, 'Bench', 'SP', '99.888.777/0001-66');"
                  "INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, edoc_host, edoc_porta, edoc_grupo, "
                  "edoc_usuario, edoc_senha) VALUES (9904, 'M', '|', '127.0.0.1', " + std::to_string(servidor.porta()) +
                      ", 'BENCH', 'bench', 'bench-edoc')");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    int falhas = 0;

    // Answer lines: each as the NF-e query by key answers it (situation "AUTORIZADA").
    const QString linha = QStringLiteral("135260000012345|35261299888777000166550010000012341000012347|100|Autorizado o uso da NF-e|"
                                         "AUTORIZADA|1|a@b.com||19/12/2026 10:00:00|1234|1|");
    double razao = 0;
    for (int n : {10, 1000}) {
        // The best round of each: the machine is shared, and a round's mean follows its neighbours.
        const int vezes = n == 10 ? 200 : 20;
        double sLeitura = 1e9, sSplit = 1e9;
        for (int v = 0; v < vezes; ++v) {
            auto t0 = Clock::now();
            for (int i = 0; i < n; ++i) {
                const TRetornoManager r = edoc::lerRetornoConsulta(linha, i, QStringLiteral("|"));
                if (r.situacao.isEmpty()) ++falhas;
            }
            auto t1 = Clock::now();
            long long campos = 0;
            for (int i = 0; i < n; ++i) {
                QStringList f = linha.split(u'|');
                if (f.size() < 12) continue;
                TRetornoManager r;
                r.id_documento = i;
                QString* membros[] = {&r.protocolo, &r.chaveAcesso, &r.codigoRetorno, &r.descricaoRetorno, &r.situacao,
                                      &r.eMailEnviado, &r.destinatariosEmail, &r.dataCancelamento, &r.dataAutorizacao,
                                      &r.numero_documento, &r.serie_documento, &r.protocoloCancelamento};
                for (int k = 0; k < 12; ++k) *membros[k] = std::move(f[k]);
                campos += r.situacao.size();
            }
            auto t2 = Clock::now();
            sLeitura = std::min(sLeitura, bench::seconds(t0, t1));
            sSplit = std::min(sSplit, bench::seconds(t1, t2));
            if (campos == 0) ++falhas;
        }
        const double usLeitura = sLeitura * 1e6 / n, usSplit = sSplit * 1e6 / n;
        std::printf("%4d lines: lerRetornoConsulta %.2f us per line, bare split into the record %.2f us per line\n", n, usLeitura, usSplit);
        if (n == 1000) razao = usSplit > 0 ? usLeitura / usSplit : 0;
    }

    edoc::TClienteServidorEdoc cliente;
    const long long antes = db.log().count();
    if (!cliente.carregar(9904, QVariant()).isEmpty()) ++falhas;
    const long long porCarga = db.log().count() - antes;
    const int pedidos = 200;
    auto t0 = Clock::now();
    for (int i = 0; i < pedidos; ++i)
        if (cliente.get(QStringLiteral("/VoruzizEROVad/nfe/status")).isEmpty()) ++falhas;
    const double s = bench::seconds(t0, Clock::now());
    std::printf("%.0f requests per second to the fake server; %lld statements per parameter load\n", pedidos / s, porCarga);
    if (porCarga != 1) ++falhas;
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("ratio %.2f (ours/bare us per answer line of 1,000: lerRetornoConsulta/split), %.0f requests/s, %lld statement per load\n",
                razao, pedidos / s, porCarga);
    return falhas ? 2 : 0;
}
