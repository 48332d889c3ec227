// Writes the NF-e TX2 text of a note of 10 and of one of 1,000 items (TX2NFe::gerarTX2NFe, as the
// panel's send does) and prints, for each, the time per item beside a bare read of the same item
// rows (the item view opened and read row by row) and the statements one note sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per note the same for 10 and 1,000 items; time per item near the bare read's.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "NotasTX2Bench.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "platform/db/Database.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "nfe_tx2"); }

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_nfe_tx2", "nfe_tx2");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "nfe_tx2");
    bench::notasTX2(conn, "nfe_tx2");
    executa(conn, "ANALYZE");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    edoc::TX2NFe escritor(QStringLiteral("Homologação"));

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [nota, n] : {std::pair{990010LL, 10}, std::pair{990011LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sTx2 = 0, sLeitura = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            edoc::TNFe nfe;
            nfe.id_nota = nota;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            escritor.gerarTX2NFe(nfe);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (nfe.NFe.count(QStringLiteral("INCLUIRITEM")) != n) ++falhas;

            // The bare read: the note's item rows, every row read.
            auto t2 = Clock::now();
            platform::db::Query q(nullptr);
            q.SetSql(QStringLiteral("SELECT * FROM velmo_nfe.vw_tags_item_nfe WHERE id_nota_fiscal = :id ORDER BY id_item_nota"));
            q.ParamByName("id").setAsInteger(nota);
            q.Open();
            int linhas = 0;
            for (q.First(); !q.Eof(); q.Next())
                for (int c = 0; c < q.FieldCount(); ++c) linhas += q.Fields(c).AsString().isEmpty() ? 0 : 1;
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (linhas <= 0) ++falhas;
        }
        statements[i++] = enviados;
        const double msTx2 = sTx2 * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d items: TX2 %.3f ms per item, bare item read %.3f ms per item, %lld statements per note\n", n, msTx2, msLeitura,
                    enviados);
        if (n == 1000) {
            char b[200];
            std::snprintf(b, sizeof b, "%.3f ms per item writing the TX2 of a note of 1,000 items (bare read %.3f), %lld statements per note",
                          msTx2, msLeitura, enviados);
            linha = b;
        }
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per note differ: %lld for 10 items, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
