// Sends 10 and then 1,000 point-of-sale coupons of one item, one by one, to the fake document
// server on 127.0.0.1 (EnviarNFCe with a progress memo, as a point of sale does: checks, batch
// number, TX2, upload, query, stored outcome, XML and log) and prints the time per coupon beside
// a bare round trip of the fake, and the statements one coupon sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per coupon the same for 10 and 1,000 coupons.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "CuponsNFCe.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDocServidor.h"
#include "fixtures/FakeServidorEdoc.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfce_envio"); }

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fakes::FakeServidorEdoc servidor({"45678912000155", "BENCH", "caixa", "bench"});
    servidor.status("Homologação", "Normal");
    servidor.cupons();
    const bench::OwnDatabase banco("velmo_bench_nfce_envio", "nfce_envio");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "nfce_envio");
    // A company whose station reaches the fake, and 1,010 typing coupons of one item paid in cash.
    executa(conn, bench::cuponsNFCe(servidor.porta(), "D") + "ANALYZE;");

    // The point of sale's connection is the shared session here, so one log counts every statement.
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    bench::PainelMudo painel;
    platform::ui::Label ambiente(nullptr, QStringLiteral("lblAmbiente"), QStringLiteral("Homologação"));
    edoc::TeDocNFCe nfce(painel, false);
    nfce.lblAmbiente = &ambiente;
    nfce.conectarPDV(db);
    nfce.setarParametrosEDocNFCe(9907, edoc::TTipoConexao::tcDBE, 997, edoc::TOrigemEnvio_Log::oePDV);
    platform::ui::Memo fita(nullptr, QStringLiteral("mmFita"));
    const edoc::TFormaEmissao normal{1, QStringLiteral("Normal"), QString()};

    // The bare round trip: the fake's status answer, through the same client.
    edoc::TClienteServidorEdoc bare;
    bare.definirLogin(QStringLiteral("127.0.0.1"), QString::number(servidor.porta()), QStringLiteral("45678912000155"), QStringLiteral("BENCH"),
                      QStringLiteral("caixa"), QStringLiteral("bench"), QStringLiteral("|"));

    std::string linha;
    long long statements[2] = {0, 0};
    int falhas = 0, proximo = 1;
    for (int i = 0; i < 2; ++i) {
        const int n = i == 0 ? 10 : 1000;
        long long enviados = 0;
        const auto t0 = Clock::now();
        for (int k = 0; k < n; ++k, ++proximo) {
            fita.clear();
            const long long antes = db.log().count();
            if (!nfce.EnviarNFCe(9907000 + proximo, &fita, normal, edoc::TTipoEnvioNFCe::teNFCE)) ++falhas;
            enviados = db.log().count() - antes;
        }
        const auto t1 = Clock::now();
        for (int k = 0; k < n; ++k) bare.get(QStringLiteral("/VoruzizEROVad/nfce/status"));
        const auto t2 = Clock::now();
        statements[i] = enviados;
        const double ms = bench::seconds(t0, t1) * 1000 / n, msBare = bench::seconds(t1, t2) * 1000 / n;
        std::printf("%4d coupons: %.3f ms per coupon sent, bare round trip %.3f ms, %lld statements per coupon\n", n, ms, msBare, enviados);
        if (n == 1000) {
            char b[260];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare: %.3f ms per coupon sent to the fake document server, %.3f ms a bare round trip "
                          "of it), %lld statements per coupon",
                          ms / msBare, ms, msBare, enviados);
            linha = b;
        }
    }
    const long long autorizados =
        platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_pdv.cupom WHERE codigo_empresa = 9907 AND situacao = 'A'")).Value().toLongLong();
    if (autorizados != 1010) {
        std::printf("%lld of 1,010 coupons authorised\n", autorizados);
        ++falhas;
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per coupon differ: %lld for 10 coupons, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
