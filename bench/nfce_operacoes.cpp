// Resolves and then cancels 10 and then 1,000 point-of-sale coupons, one by one, against the fake
// document server on 127.0.0.1 (ResolverNFCe and CancelarNFCe with a progress memo, as a point of
// sale does), with the statements one coupon sends, beside a bare resolve and cancel of other
// coupons of the same kind: the least the same work needs, their statements (the coupon read, the
// authorisation, the closing check, the server's date, the cancellation fields and protocol in
// one transaction, the log once per operation) prepared once and run through libpq, and the same
// requests (query, resolve, query; cancel, query). Then writes the emission type and its log for
// the stations of a company of 10 and of one of 1,000.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare operations; statements per coupon the same for 10 and 1,000 coupons; one statement (in a transaction
// of its own) for the stations' update and one for their log, whatever their count.
#include <libpq-fe.h>

#include <QDateTime>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "CuponsNFCe.h"
#include "edoc/U_eDoc_NFCe.h"
#include "edoc/U_eDoc_NFCe_Comum.h"
#include "edoc/U_eDoc_NFCe_SQL.h"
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
    bench::Aplicacao app(argc, argv);
    fakes::FakeServidorEdoc servidor({"45678912000155", "BENCH", "caixa", "bench"});
    servidor.status("Homologação", "Normal");
    servidor.cupons();
    {
        auto r = servidor.roteiroCupom();
        for (int g = 1; g <= 2020; ++g) {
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
    executa(conn, bench::cuponsNFCe(servidor.porta(), "P", 2020) + R"SQL(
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

    // The bare operations, on a raw session of its own.
    PGconn* nua = bench::connect(dsn, "nfce_operacoes");
    bench::Bare sql(nua, "nfce_operacoes");
    using namespace edoc;
    using namespace edoc::nfce;
    for (const auto& [nome, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"log", GravarLogVendaCupom_SQL}, {"autorizada", NFCeAutorizada_SQL}, {"cupom", Q_Cancelamento_NFCe_SQL},
             {"fechamento", FechamentoCaixaCupom_SQL}, {"data", DataServidorPDV_SQL}, {"cancelado", CupomCancelado_SQL},
             {"protocolo", ProtocoloCancelamentoNFCe_SQL}})
        sql.prepare(nome, texto);
    const auto consulta = [&](const QString& chave) {
        return bare.get(QStringLiteral("/VoruzizEROVad/nfce/consulta?limite=1&Campos=") + kCampos + QStringLiteral("&Visao=TspdNFCe&Filtro=chave=") +
                        enc(chave))
            .split(u'|');
    };
    const auto operacoesNuas = [&](int g) {
        const std::string id = std::to_string(9907000 + g);
        const QString chave = QString::fromStdString(chaveDe(g));
        const std::pair<const char*, std::string> cupom{"ID_CUPOM", id};
        // Resolve.
        consulta(chave);
        bare.post(QStringLiteral("/VoruzizEROVad/nfce/resolve"), {QStringLiteral("chaveNota=") + enc(chave)}, true);
        const QStringList r = consulta(chave);
        sql.exec("BEGIN");
        sql.run("log", {cupom, {"LOG", "   Consultando a NFCe...\n   Resolvendo..."}});
        sql.run("autorizada", {cupom, {"PROTOCOLO", r.value(0).toStdString()}, {"DATA", "2026-12-19 10:21:05"}, {"CHAVE", chave.toStdString()}});
        sql.exec("COMMIT");
        sql.run("log", {cupom, {"LOG", "   Consultando a NFCe...\n   Resolvendo...\n   Autorizado o uso da NFCe"}});
        // Cancel.
        PQclear(sql.query("cupom", {cupom}));
        sql.exec("BEGIN");
        sql.run("fechamento", {cupom});
        const std::string agora = QDateTime::fromString(QString::fromStdString(sql.run("data")).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                      .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                      .toStdString();
        sql.run("cancelado", {cupom, {"DATA", agora}, {"MOTIVO", "Cliente desistiu da compra"}, {"USUARIO", "CAIXA"}});
        bare.post(QStringLiteral("/VoruzizEROVad/nfce/cancela"),
                  {QStringLiteral("ChaveNota=") + enc(chave), QStringLiteral("Justificativa=") + enc(QStringLiteral("Cliente desistiu da compra")),
                   QStringLiteral("CNPJ=45678912000155"), QStringLiteral("Grupo=BENCH")},
                  true);
        const QStringList c = consulta(chave);
        sql.run("protocolo", {cupom, {"PROTOCOLO", c.value(11).toStdString()}});
        sql.exec("COMMIT");
        sql.run("log", {cupom, {"LOG", "   Cancelando NFCe...\n   Evento Registrado e Vinculado a NFCe!"}});
    };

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
        const long long nuasAntes = sql.statements;
        for (int k = 0; k < n; ++k) operacoesNuas(1010 + primeiro + k);
        const auto t3 = Clock::now();
        for (int k = 0; k < n; ++k) bare.get(QStringLiteral("/VoruzizEROVad/nfce/status"));
        const auto t4 = Clock::now();
        proximo += n;
        const double msR = bench::seconds(t0, t1) * 1000 / n, msC = bench::seconds(t1, t2) * 1000 / n, msBare = bench::seconds(t2, t3) * 1000 / n,
                     msIda = bench::seconds(t3, t4) * 1000 / n;
        const double nuas = double(sql.statements - nuasAntes) / n;
        std::printf("%4d coupons: resolve %.3f ms (%lld statements), cancel %.3f ms (%lld statements) per coupon; bare operations %.3f ms "
                    "(%.0f statements); one round trip of the fake %.3f ms\n",
                    n, msR, porCupom[i][0], msC, porCupom[i][1], msBare, nuas, msIda);
        if (n == 1000) {
            char b[340];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare: %.3f ms per coupon resolved and cancelled at the fake document server, %.3f ms "
                          "the bare operations through libpq and the same requests), %lld statements per coupon against %.0f",
                          (msR + msC) / msBare, msR + msC, msBare, porCupom[i][0] + porCupom[i][1], nuas);
            linha = b;
        }
    }
    const long long cancelados =
        platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_pdv.cupom WHERE codigo_empresa = 9907 AND situacao = 'C' "
                                         "AND cancelamento_protocolo IS NOT NULL AND id_cupom <= 9908010")).Value().toLongLong();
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
    PQfinish(nua);
    for (int o = 0; o < 2; ++o)
        if (porCupom[0][o] != porCupom[1][o]) {
            std::printf("statements per coupon differ: %lld for 10 coupons, %lld for 1,000\n", porCupom[0][o], porCupom[1][o]);
            ++falhas;
        }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
