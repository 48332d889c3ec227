// The checks before a purchase item is stored, run as its post runs them (the note screen's
// before-post handler: category, stock quantity, deferral, CIAP, warehouse, CST, ST rules and
// the normalisation) on every item of notes of 10 and of 1,000 items, one run over the note as the
// unit-cost refresh posts its rows; beside a bare post of the same rows (each row's update alone).
// Prints the time and statements per item. Needs the test cluster (scripts/pg start test) and its
// template database, or VELMO_BENCH_DSN naming a database with the schema.
// Goal: at most 3x the bare post, the same statements per item at 10 and at 1,000 items.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 4096 (10 items) and 4097 (1,000 items) of company 1, each item checked as a post of
    // the item screen would be.
    bench::Biblioteca b("velmo_bench_purchase_item_checks", "purchase_item_checks", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos,
       desconto_valor, valor_total, codigo_indice, importada)
SELECT k, 1, k, '9', 'NF', velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55', 100 * n, 0, 100 * n, 1, 0
  FROM (VALUES (4096, 10), (4097, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario, valor_total, valor_mercadoria,
       codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms, valor_icms, situacao_pis, situacao_cofins,
       codigo_base_credito, codigo_tipo_credito, situacao_ipi)
SELECT v.k * 10000 + g, v.k, '25001', 2501, 2, 2, 2, 50, 50, 100, 100, 1102, '000', 100, 12, 12, '70', '70', '01', '101', '02'
  FROM (VALUES (4096, 10), (4097, 1000)) v(k, n), generate_series(1, 1000) g
 WHERE g <= v.n;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_item_checks");

    int falhas = 0;
    double razao[2] = {};
    double comandos[2] = {};
    int i = 0;
    long long nota = 0;
    int n = 0;
    for (const auto& caso : {std::pair{4096LL, 10}, std::pair{4097LL, 1000}}) {
        std::tie(nota, n) = caso;
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            auto& q = *tela.Q_Item_Entrada;
            if (q.RecordCount() != n) ++falhas;
            double ours = 0, bare = 0;
            for (int vez = 0; vez < 3; ++vez) {
                // Ours: each row in edit, a value typed, the checks its post runs, the edit given up.
                const long long antes = db.log().count();
                double s = 0;
                for (q.First(); !q.Eof(); q.Next()) {
                    q.Edit();
                    q.FieldByName(QStringLiteral("DETALHES")).SetValue(QStringLiteral("conferido"));
                    const auto t0 = Clock::now();
                    try {
                        q.BeforePost(q);
                    } catch (...) {
                        ++falhas;
                    }
                    s += bench::seconds(t0, Clock::now());
                    q.Cancel();
                }
                comandos[i] = double(db.log().count() - antes) / n;
                // Bare: the same rows posted, each updated alone.
                const auto t2 = Clock::now();
                for (int g = 1; g <= n; ++g)
                    platform::db::Sql("UPDATE velmo_mat.item_entrada SET detalhes = 'conferido' WHERE sequencial_item_entrada = :k",
                                      {{"k", nota * 10000 + g}})
                        .Exec();
                const double b0 = bench::seconds(t2, Clock::now());
                if (vez == 0 || s < ours) ours = s;
                if (vez == 0 || b0 < bare) bare = b0;
            }
            razao[i] = bare > 0 ? ours / bare : 0;
            std::printf("%4d items: the checks %.1f us and %.2f statements per item; bare post %.1f us per item (best of 3)\n", n,
                        ours * 1e6 / n, comandos[i], bare * 1e6 / n);
        });
        if (!aberta) ++falhas;
        if (comandos[i] == 0) ++falhas;
        ++i;
    }
    if (comandos[1] > comandos[0]) ++falhas;
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("ratio %.2f (ours/bare time per item of the checks against a bare post, the worse of 1,000 items (%.2f) and 10 (%.2f)), "
                "%.2f statements per item at 1,000, %.2f at 10\n",
                std::max(razao[0], razao[1]), razao[1], razao[0], comandos[1], comandos[0]);
    return falhas ? 2 : 0;
}
