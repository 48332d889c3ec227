// Writes, on the document-server panel, the TX2 text of a CT-e of 10 and of one of 1,000 NF-e
// documents (montarTX2CTe: the groups, the payer's recipients line and the stored copy) and
// prints, for each, the time per document beside the same text written bare (the writer's own
// statements prepared once and run through libpq, each group's rows written as its lines, the
// text stored: the least the same work needs), and the statements one CT-e sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare text per document; statements per CT-e the same for 10 and 1,000
// documents.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "CTeDocumentosBench.h"
#include "CTeTX2Nu.h"
#include "edoc/U_PainelEDoc.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "cte_tx2"); }

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_cte_tx2_servidor", "cte_tx2");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "cte_tx2");
    executa(conn, bench::kCTeDocumentos_SQL);
    // The payer (the sender) has a billing address.
    executa(conn, "INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                  "VALUES (9905, 9905, 'FA', 'fretes@bench.test')");

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    auto* painel = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
    PGconn* nua = bench::connect(dsn, "cte_tx2");
    bench::Bare sql(nua, "cte_tx2");
    bench::preparaTX2CTe(sql);

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [cte, n] : {std::pair{990010LL, 10}, std::pair{990011LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sTx2 = 0, sLeitura = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            edoc::TCTe t;
            t.id_cte = cte;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            painel->montarTX2CTe(t);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (t.CTe.count(QStringLiteral("incluirInfNFe")) != n || t.CTe.last() != QLatin1String("emaildestinatario=fretes@bench.test"))
                ++falhas;

            // The bare text: the same statements prepared once through libpq, the same lines.
            auto t2 = Clock::now();
            std::string texto;
            bench::tx2CTeNu(sql, std::to_string(cte), texto);
            auto t3 = Clock::now();
            sLeitura += bench::seconds(t2, t3);
            if (texto.find("incluirInfNFe") == std::string::npos) ++falhas;
        }
        statements[i++] = enviados;
        const double msTx2 = sTx2 * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d documents: panel TX2 %.3f ms per document, bare text %.3f ms per document, %lld statements per CT-e\n", n, msTx2,
                    msLeitura, enviados);
        if (n == 1000) {
            char b[240];
            std::snprintf(b, sizeof b,
                          "ratio %.2f (ours/bare ms per document, server panel's TX2 of a CT-e of 1,000 documents: %.3f/%.3f the same text "
                          "written bare), "
                          "%lld statements per CT-e",
                          msLeitura > 0 ? msTx2 / msLeitura : 0.0, msTx2, msLeitura, enviados);
            linha = b;
        }
    }
    painel->Free();
    PQfinish(nua);
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per CT-e differ: %lld for 10 documents, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
