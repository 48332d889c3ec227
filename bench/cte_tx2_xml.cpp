// Writes the TX2 text of a CT-e of 10 and of one of 1,000 documents (gerarTX2CTe, as the panel's
// send does) and converts it with the kit's CT-e component (GerarXMLporTX2, schema check
// included); prints, for each, the time per document of the text and of the XML beside a bare
// read of the same document rows, and the statements one CT-e sends.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: statements per CT-e the same for 10 and 1,000 documents; time per document near the bare
// read's for the text.
#include <libpq-fe.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "CTeDocumentosBench.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/fiscal/spdCTe.h"

using Clock = std::chrono::steady_clock;

static void executa(PGconn* c, const std::string& sql) { bench::mustRun(c, sql, "cte_tx2_xml"); }

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bench::OwnDatabase banco("velmo_bench_cte_tx2", "cte_tx2_xml");
    std::string dsn = banco.dsn();
    PGconn* conn = bench::connect(dsn, "cte_tx2_xml");
    executa(conn, bench::kCTeDocumentos_SQL);

    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    platform::fiscal::TspdCTe kit;

    std::string linha;
    long long statements[2] = {0, 0};
    int i = 0;
    int falhas = 0;
    for (const auto& [cte, n] : {std::pair{990010LL, 10}, std::pair{990011LL, 1000}}) {
        const int vezes = n == 10 ? 50 : 5;
        double sTx2 = 0, sXml = 0, sLeitura = 0;
        long long enviados = 0;
        for (int v = 0; v < vezes; ++v) {
            edoc::TCTe t;
            t.id_cte = cte;
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            edoc::gerarTX2CTe(t);
            auto t1 = Clock::now();
            enviados = db.log().count() - antes;
            sTx2 += bench::seconds(t0, t1);
            if (t.CTe.count(QStringLiteral("incluirInfNFe")) != n) ++falhas;

            auto t2 = Clock::now();
            const QString xml = kit.GerarXMLporTX2(QStringLiteral("Formato=tx2\r\n") + t.CTe.join(QStringLiteral("\r\n")));
            auto t3 = Clock::now();
            sXml += bench::seconds(t2, t3);
            if (xml.startsWith(QLatin1String("EXCEPTION|"))) {
                if (v == 0) std::printf("%s\n", qPrintable(xml.left(300)));
                ++falhas;
            }

            // The bare read: the CT-e's document rows, every column read.
            auto t4 = Clock::now();
            platform::db::Query q(nullptr);
            q.SetSql(QStringLiteral("SELECT * FROM velmo_fis.cte_documento WHERE id_cte = :id ORDER BY id_cte_documento"));
            q.ParamByName("id").setAsInteger(cte);
            q.Open();
            int valores = 0;
            for (q.First(); !q.Eof(); q.Next())
                for (int c = 0; c < q.FieldCount(); ++c) valores += q.Fields(c).AsString().isEmpty() ? 0 : 1;
            auto t5 = Clock::now();
            sLeitura += bench::seconds(t4, t5);
            if (valores <= 0) ++falhas;
        }
        statements[i++] = enviados;
        const double msTx2 = sTx2 * 1000 / vezes / n, msXml = sXml * 1000 / vezes / n, msLeitura = sLeitura * 1000 / vezes / n;
        std::printf("%4d documents: TX2 %.3f ms per document, XML %.3f ms per document, bare read %.3f ms per document, "
                    "%lld statements per CT-e\n",
                    n, msTx2, msXml, msLeitura, enviados);
        if (n == 1000) {
            char b[240];
            std::snprintf(b, sizeof b,
                          "%.3f ms per document writing the TX2 of a CT-e of 1,000 documents, %.3f converting it (bare read %.3f), "
                          "%lld statements per CT-e",
                          msTx2, msXml, msLeitura, enviados);
            linha = b;
        }
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    if (statements[0] != statements[1]) {
        std::printf("statements per CT-e differ: %lld for 10 documents, %lld for 1,000\n", statements[0], statements[1]);
        ++falhas;
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
