// The slip query (laser text) of a manual run over 10, 100 and 1,000 titles: milliseconds per
// title through the slip service's dataset, beside the same text bare through libpq, and the
// statements one opening takes. Needs the test cluster (scripts/pg start test) or VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchDb.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "slips/U_EdocImpressaoBoleto.h"

using Clock = std::chrono::steady_clock;

// Times the same query by two paths over the same rows and prints the ratio, so the figure shows
// what the dataset layer costs on top of libpq rather than how fast the server is.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    bench::OwnDatabase own("bench_slip_query", "slip_query");
    PGconn* conn = bench::connect(own.dsn(), "slip_query");
    bench::loadDemo(conn, "slip_query");
    // 1,000 titles of the demo's billed notes, at the demo banks.
    bench::mustRun(conn,
                   "CREATE TEMP TABLE bench_notas AS SELECT g, n.sequencial_nota_saida, n.sequencial_pedido, n.codigo_empresa, "
                   "n.codigo_cliente, n.data_emissao FROM generate_series(1, 1000) g "
                   "JOIN LATERAL (SELECT * FROM velmo_mat.nota_saida ORDER BY sequencial_nota_saida OFFSET (g % 8) LIMIT 1) n ON true;"
                   "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa_local, "
                   "codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, multa, mora_diaria) "
                   "SELECT 900000 + g, 'B' || g, 1, codigo_empresa, codigo_cliente, CASE WHEN g % 2 = 0 THEN 237 ELSE 341 END, 1, "
                   "data_emissao, data_emissao + interval '30 days', 100 + g, 2, 0.05 FROM bench_notas;"
                   "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) "
                   "SELECT 900000 + g, sequencial_nota_saida, sequencial_pedido FROM bench_notas; ANALYZE;",
                   "slip_query");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    db.log().keepTexts = false;
    auto* servico = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);

    std::printf("%8s %12s %12s %8s %12s\n", "titles", "ms/title", "bare ms/t", "ratio", "statements");
    double ultimaRazao = 0;
    // The sizes go up so that the 1,000 titles come last; the closing line reports the ratio left
    // by the final pass.
    for (int n : {10, 100, 1000}) {
        // The list under key 10 is emptied first. Otherwise the numbers of the smaller size would
        // remain beside the new ones and be listed twice.
        velmo::LimpaClausulaIn(10);
        bench::mustRun(conn, "INSERT INTO velmo.clausula_in (chave, numero) SELECT 10, 900000 + g FROM generate_series(1, " +
                                 std::to_string(n) + ") g", "slip_query");
        // Starts far above any real time, so the first round always replaces it.
        double melhor = 1e9, melhorBare = 1e9;
        long long statements = 0;
        std::string bare;
        // The best of five rounds is kept for each path, which leaves out the slower first round,
        // when caches are cold, and passing noise from the machine.
        for (int rodada = 0; rodada < 5; ++rodada) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            servico->AbreConsultaBoletos(false, "M", 0, QDateTime::currentDateTime());
            int linhas = 0;
            // Counts from wherever the opening left the cursor, without calling First(). The walk
            // is part of the timed span, so the cost of moving through the rows is included.
            for (auto& q = *servico->Q_Impressao_Boleto_Laser; !q.Eof(); q.Next()) ++linhas;
            melhor = std::min(melhor, bench::seconds(t0, Clock::now()));
            // Overwritten on each round, so the table shows the statements of the last opening and
            // not a sum of five.
            statements = db.log().count() - antes;
            if (linhas != n) {
                std::fprintf(stderr, "slip_query: %d rows for %d titles\n", linhas, n);
                return 1;
            }
            // The text is taken from the dataset once per size, after an opening, so both paths
            // run the same SQL. PQexec knows no named parameters, so the two names are replaced by
            // literal values.
            if (bare.empty()) {
                bare = servico->Q_Impressao_Boleto_Laser->SqlText().toStdString();
                for (auto [de, para] : {std::pair<std::string, std::string>{":OPCAO_VALOR", "0"},
                                        {":DATA_BASE", "CAST(now() AS timestamp)"}}) {
                    // Replaces every occurrence, searching again from the start each time. It ends
                    // because neither replacement contains the name being looked for.
                    for (size_t p; (p = bare.find(de)) != std::string::npos;) bare.replace(p, de.size(), para);
                }
            }
            // Started after the text is ready, so the replacement work is not charged to the bare
            // time.
            auto t1 = Clock::now();
            // PQexec returns once the whole result has arrived, so this time covers running the
            // query and receiving all the rows, though no field is read.
            PGresult* r = PQexec(conn, bare.c_str());
            if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != n) {
                std::fprintf(stderr, "slip_query: bare: %s\n", PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
            melhorBare = std::min(melhorBare, bench::seconds(t1, Clock::now()));
        }
        // Ratio of the two best times: 0.030 s against 0.020 s prints 1.50.
        ultimaRazao = melhor / melhorBare;
        std::printf("%8d %12.3f %12.3f %8.2f %12lld\n", n, melhor * 1000 / n, melhorBare * 1000 / n, ultimaRazao, statements);
    }
    // The service is freed while the connection is still open, since its dataset was opened over
    // it.
    servico->Free();
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("slip query, 1,000 titles: %.2f times the bare libpq time\n", ultimaRazao);
    return 0;
}
