// The three automatic entry-tax rule lookups (ICMS, IPI, PIS/COFINS) for each item of a note of
// 10 and of 1,000 items, as the import screens look them up per item, beside a bare single-row
// select by key on each rule table. Prints microseconds and statements per item. Needs the test
// cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a
// database with the schema.
// Goal: one statement per lookup, three per item, at 10 and at 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "purchase/taxrules/U_RegraImpostoEntrada.h"

using Clock = std::chrono::steady_clock;
using namespace purchase::taxrules;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // The demo's rules of category 2701 (two levels of each tax) and 200 more of other
    // classifications, so the lookups choose among many rows.
    bench::Biblioteca b("velmo_bench_purchase_tax_rules", "purchase_tax_rules", R"SQL(
INSERT INTO velmo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem, uf_destino,
       id_classificacao_fiscal, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota)
SELECT 28900 + g, 2701, 'PR', 'PR', 100 + g, DATE '2026-01-01', 1102, '000', 12 FROM generate_series(1, 200) g;
INSERT INTO velmo_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, id_classificacao_fiscal,
       data_inicial, codigo_situacao_tributaria, aliquota)
SELECT 28900 + g, 2701, 100 + g, DATE '2026-01-01', '00', 5 FROM generate_series(1, 200) g;
INSERT INTO velmo_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada, id_classificacao_fiscal,
       data_inicial, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins)
SELECT 28900 + g, 2701, 100 + g, DATE '2026-01-01', '50', 1.65, 7.6 FROM generate_series(1, 200) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    const QDateTime entrada(QDate(2026, 6, 1), QTime(10, 0));
    int falhas = 0;
    double razao[2] = {};
    long long comandos[2] = {};
    for (int k = 0; k < 2; ++k) {
        const int n = k == 0 ? 10 : 1000;
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) {
            // Items of alternating classifications: one of the extra rules, or none of them.
            const qint64 ncm = i % 2 ? 101 + i % 200 : 1;
            if (!RegraEncontrada(BuscaParametroImpostoEntradaICMS(2701, QStringLiteral("PR"), QStringLiteral("PR"), 0, 0, ncm, entrada))) ++falhas;
            if (!RegraEncontrada(BuscaParametroImpostoEntradaIPI(2701, ncm, 2501, entrada))) ++falhas;
            if (!RegraEncontrada(BuscaParametroImpostoEntradaPISCOFINS(2701, ncm, 0, 2501, entrada))) ++falhas;
        }
        auto t1 = Clock::now();
        comandos[k] = db.log().count() - antes;
        auto t2 = Clock::now();
        for (int i = 0; i < n; ++i)
            for (const char* sql : {"SELECT * FROM velmo_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = :ID",
                                    "SELECT * FROM velmo_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = :ID",
                                    "SELECT * FROM velmo_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = :ID"}) {
                platform::db::Sql bare(sql, {{"ID", 28901 + i % 200}});
                if (bare.Open().IsEmpty()) ++falhas;
            }
        auto t3 = Clock::now();
        const double usOurs = bench::seconds(t0, t1) * 1e6 / n, usBare = bench::seconds(t2, t3) * 1e6 / n;
        razao[k] = usBare > 0 ? usOurs / usBare : 0;
        std::printf("%4d items: %.1f us and %.2f statements per item for the three lookups; bare selects by key %.1f us, 3 statements\n", n,
                    usOurs, double(comandos[k]) / n, usBare);
    }
    if (comandos[0] != 30 || comandos[1] != 3000) ++falhas;
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("ratio %.2f (ours/bare time per item at 1,000 items; %.2f at 10), %.2f statements per item at 1,000, %.2f at 10\n", razao[1],
                razao[0], double(comandos[1]) / 1000, double(comandos[0]) / 10);
    return falhas ? 2 : 0;
}
