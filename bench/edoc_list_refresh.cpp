// A panel's list read again after an action, keeping the clerk's ticks (the action's selection),
// on lists of 10 and of 1,000 notes that open all ticked, with every other note selected. Prints,
// for each, the time per refresh beside the bare work (the list closed, opened and each row's key
// and tick read once), and the statements one refresh sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per refresh the same for 10 and 1,000 notes; time per refresh at most 3x the
// bare work's.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchDb.h"
#include "edoc/U_PainelEDoc_Comum.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_edoc_list_refresh", "edoc_list_refresh");
    PGconn* conn = bench::connect(banco.dsn(), "edoc_list_refresh");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0, falhas = 0;
    for (const int n : {10, 1000}) {
        platform::db::Query lista(nullptr), selecao(nullptr);
        lista.CachedUpdates = true;  // the ticks are the list's own, as on the panels
        lista.SetSql(QStringLiteral("SELECT CAST(1 AS numeric) AS sel, CAST(g AS numeric) AS id_nota_fiscal FROM generate_series(1, %1) g").arg(n));
        selecao.SetSql(QStringLiteral("SELECT CAST(g AS numeric) AS id_nota_fiscal FROM generate_series(1, %1, 2) g").arg(n));
        lista.Open();
        selecao.Open();
        const int vezes = n == 10 ? 400 : 40;
        double sOurs = 0, sBare = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            edoc::reabrirComSelecao(lista, selecao, QStringLiteral("ID_NOTA_FISCAL"));
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sOurs += bench::seconds(t0, t1);
            long long marcadas = 0;
            for (lista.First(); !lista.Eof(); lista.Next()) marcadas += lista.FieldByName(QStringLiteral("SEL")).AsInteger();
            if (marcadas != (n + 1) / 2) ++falhas;

            // The bare work: the list read again and each row's key and tick read.
            auto t2 = Clock::now();
            lista.Close();
            lista.Open();
            long long soma = 0;
            for (lista.First(); !lista.Eof(); lista.Next())
                soma += lista.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() + lista.FieldByName(QStringLiteral("SEL")).AsInteger();
            auto t3 = Clock::now();
            sBare += bench::seconds(t2, t3);
            if (soma <= 0) ++falhas;
        }
        statements[i++] = enviados;
        const double msOurs = sOurs * 1000 / vezes, msBare = sBare * 1000 / vezes;
        std::printf("%4d notas: refresh %.3f ms, bare reopening %.3f ms, %lld statements per refresh\n", n, msOurs, msBare, enviados);
        if (n == 1000) {
            char b[220];
            std::snprintf(b, sizeof b, "ratio %.2f (ours/bare per refresh of 1,000 notes: %.3f ms / %.3f ms), %lld statements per refresh",
                          msBare > 0 ? msOurs / msBare : 0.0, msOurs, msBare, enviados);
            linha = b;
        }
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per refresh differ: %lld for 10 notes, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
