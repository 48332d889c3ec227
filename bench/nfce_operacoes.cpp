// Resolves and then cancels 10 and then 1,000 point-of-sale coupons, one by one, against the fake
// document server on 127.0.0.1 (ResolverNFCe and CancelarNFCe with a progress memo, as a point of
// sale does), beside a bare round trip of the fake, with the statements one coupon sends; then
// writes the emission type and its log for the stations of a company of 10 and of one of 1,000.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per coupon the same for 10 and 1,000 coupons; one statement (in a transaction
// of its own) for the stations' update and one for their log, whatever their count.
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

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfce_operacoes"); }

namespace {

std::string chaveDe(int g) {
    char b[64];
    std::snprintf(b, sizeof b, "4126124567891200015565001%09d1%08d0", g, g);
    return b;
}

std::string linhaConsulta(const std::string& k, const char* situacao, const char* nprotcanc) {
    return "141260000012345|" + k + "|100|Autorizado|" + situacao + "|N||19/12/2026 12:00:00|19/12/2026 10:21:05|1|1|" + nprotcanc + "|";
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fakes::FakeServidorEdoc servidor({"45678912000155", "BENCH", "caixa", "bench"});
    servidor.status("Homologação", "Normal");
    servidor.cupons();
    {
        auto r = servidor.roteiroCupom();
        for (int g = 1; g <= 1010; ++g) {
            const std::string k = chaveDe(g);
            r.consultas[k] = linhaConsulta(k, "REGISTRADA", "");
            r.aposResolver[k] = linhaConsulta(k, "AUTORIZADA", "");
            r.aposCancelar[k] = linhaConsulta(k, "CANCELADA", "135260000054321");
        }
        servidor.defineRoteiroCupom(r);
    }
    const bench::OwnDatabase banco("velmo_bench_nfce_operacoes", "nfce_operacoes");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "nfce_operacoes");
    // A company whose station reaches the fake and 1,010 coupons in processing; two companies of
    // 10 and 1,000 stations.
    executa(conn, bench::cuponsNFCe(servidor.porta(), "P") + R"SQL(
INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao)
SELECT 99080000 + g, 9908, 'Caixa ' || g FROM generate_series(1, 1000) g;
INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao)
SELECT 99090000 + g, 9909, 'Caixa ' || g FROM generate_series(1, 10) g;
ANALYZE;)SQL");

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

    edoc::TClienteServidorEdoc bare;
    bare.definirLogin(QStringLiteral("127.0.0.1"), QString::number(servidor.porta()), QStringLiteral("45678912000155"), QStringLiteral("BENCH"),
                      QStringLiteral("caixa"), QStringLiteral("bench"), QStringLiteral("|"));

    std::string linha;
    long long porCupom[2][2] = {{0, 0}, {0, 0}};
    int falhas = 0, proximo = 1;
    for (int i = 0; i < 2; ++i) {
        const int n = i == 0 ? 10 : 1000;
        const int primeiro = proximo;
        const auto t0 = Clock::now();
        for (int k = 0; k < n; ++k) {
            fita.clear();
            const long long antes = db.log().count();
            const int g = primeiro + k;
            nfce.ResolverNFCe(9907000 + g, QString::fromStdString(chaveDe(g)), &fita, edoc::TTipoEnvioNFCe::teNFCE);
            porCupom[i][0] = db.log().count() - antes;
        }
        const auto t1 = Clock::now();
        for (int k = 0; k < n; ++k) {
            fita.clear();
            const long long antes = db.log().count();
            const int g = primeiro + k;
            nfce.CancelarNFCe(9907000 + g, QString::fromStdString(chaveDe(g)), QStringLiteral("Cliente desistiu da compra"), &fita,
                              QStringLiteral("CAIXA"), edoc::TTipoEnvioNFCe::teNFCE);
            porCupom[i][1] = db.log().count() - antes;
        }
        const auto t2 = Clock::now();
        for (int k = 0; k < n; ++k) bare.get(QStringLiteral("/VoruzizEROVad/nfce/status"));
        const auto t3 = Clock::now();
        proximo += n;
        const double msR = bench::seconds(t0, t1) * 1000 / n, msC = bench::seconds(t1, t2) * 1000 / n, msBare = bench::seconds(t2, t3) * 1000 / n;
        std::printf("%4d coupons: resolve %.3f ms (%lld statements), cancel %.3f ms (%lld statements) per coupon, bare round trip %.3f ms\n", n,
                    msR, porCupom[i][0], msC, porCupom[i][1], msBare);
        if (n == 1000) {
            char b[300];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare: %.3f ms per coupon resolved and cancelled at the fake document server, %.3f ms a "
                          "bare round trip of it), %lld statements per coupon",
                          (msR + msC) / msBare, msR + msC, msBare, porCupom[i][0] + porCupom[i][1]);
            linha = b;
        }
    }
    const long long cancelados =
        platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_pdv.cupom WHERE codigo_empresa = 9907 AND situacao = 'C' "
                                         "AND cancelamento_protocolo IS NOT NULL")).Value().toLongLong();
    if (cancelados != 1010) {
        std::printf("%lld of 1,010 coupons cancelled\n", cancelados);
        ++falhas;
    }

    // The stations: one statement for the update and one for the log, each in its own transaction
    // (begin and commit), the same for 10 and 1,000 stations.
    long long contagem[2] = {-1, -1};
    for (const long long empresa : {9909LL, 9908LL}) {
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        nfce.AtualizarTipoEmissaoPDVs(QStringLiteral("9"), edoc::TTipoConexao::tcDBE, empresa, QStringLiteral("Sem internet"),
                                      QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        const long long atualizacao = db.log().count() - antes;
        nfce.InserirLogTipoEmissao(empresa * 10000 + 1, QStringLiteral("9"), 1, empresa, QStringLiteral("Sem internet"), QStringLiteral("CAIXA"),
                                   QStringLiteral("OFFLINE"), edoc::TTipoConexao::tcDBE);
        const auto t1 = Clock::now();
        const long long registro = db.log().count() - antes - atualizacao;
        const long long linhas = platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_pdv.pdv_log_tipo_emissao l JOIN velmo_pdv.pdv p "
                                                                  "ON p.sequencial_pdv = l.sequencial_pdv WHERE p.codigo_empresa = :E"),
                                                   {{QStringLiteral("E"), empresa}})
                                     .Value()
                                     .toLongLong();
        std::printf("%4lld stations: update and log %.3f ms, %lld and %lld statements, %lld log rows\n", linhas, bench::seconds(t0, t1) * 1000,
                    atualizacao, registro, linhas);
        if (contagem[0] < 0) contagem[0] = atualizacao, contagem[1] = registro;
        if (atualizacao != contagem[0] || registro != contagem[1]) ++falhas;
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    for (int o = 0; o < 2; ++o)
        if (porCupom[0][o] != porCupom[1][o]) {
            std::printf("statements per coupon differ: %lld for 10 coupons, %lld for 1,000\n", porCupom[0][o], porCupom[1][o]);
            ++falhas;
        }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
