// The items tab of the purchase-note screen on notes of 10 and of 1,000 items: storing one item
// (the row, the note's tax lines made again from its items, the header's sums) and the refresh
// of every item's average unit cost (each row recomputed and stored, the tax lines made once),
// beside the least the same refresh needs: the note's items read once, each row's unit cost
// updated alone, the tax lines made again once with the screen's own two statements. Each side
// takes its best of three runs (one stall of the busy machine would be the figure otherwise).
// Prints the time and statements per item. Needs the test cluster (scripts/pg start test) and
// its template database, or VELMO_BENCH_DSN naming a database with the schema.
// Goal: the refresh at most 3x the bare one at 10 and at 1,000 items, the same statements per
// item at both.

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
#include "platform/db/Transacao.h"
#include "purchase/ItensNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 2991 (10 items) and 2992 (1,000 items) of company 1, ICMS at 12 % over two CFOPs.
    bench::Biblioteca b("velmo_bench_purchase_note_items", "purchase_note_items", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos,
       desconto_valor, valor_total, codigo_indice, importada)
SELECT k, 1, k, '9', 'NF', velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55', 100 * n - 10, 0, 100 * n - 10, 1, 0
  FROM (VALUES (2991, 10), (2992, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario, valor_total, valor_mercadoria,
       codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms, valor_icms, situacao_pis, situacao_cofins,
       codigo_base_credito, codigo_tipo_credito, situacao_ipi)
SELECT v.k * 10000 + g, v.k, '25001', 2501, 2, 2, 2, 50, 50, 100, 100, CASE WHEN g % 2 = 0 THEN 1102 ELSE 1101 END, '000',
       100, 12, 12, '70', '70', '01', '101', '02'
  FROM (VALUES (2991, 10), (2992, 1000)) v(k, n), generate_series(1, 1000) g
 WHERE g <= v.n;
-- The credit base and type the items carry, allowed for both CFOPs (the item's tax checks).
INSERT INTO velmo_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES ('01', 'Aquisição de bens para revenda') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES ('101', 'Alíquota básica, receita tributada') ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.base_credito_cfop (codigo_base_credito, codigo_natureza_operacao) VALUES ('01', 1101), ('01', 1102) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.tipo_credito_cfop (codigo_tipo_credito, codigo_natureza_operacao) VALUES ('101', 1101), ('101', 1102) ON CONFLICT DO NOTHING;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_note_items");

    int falhas = 0;
    double razaoGrava[2] = {}, razaoCusto[2] = {};
    long long comandosGrava[2] = {}, comandosCusto[2] = {};
    int i = 0;
    // Plain variables, not a structured binding: the lambdas below capture them (clang 14 refuses bindings).
    long long nota = 0;
    int n = 0;
    for (const auto& caso : {std::pair{2991LL, 10}, std::pair{2992LL, 1000}}) {
        std::tie(nota, n) = caso;
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            auto& q = *tela.Q_Item_Entrada;
            if (q.RecordCount() != n) ++falhas;
            // Ours: one item stored as the item screen's save does (post, apply, commit).
            q.Last();
            q.Edit();
            q.FieldByName(QStringLiteral("VALOR_ICMS_NFE")).SetValue(11);
            long long antes = db.log().count();
            auto t0 = Clock::now();
            platform::db::EmTransacao(db, [&] {
                q.Post();
                q.ApplyUpdates();
            });
            q.CommitUpdates();
            auto t1 = Clock::now();
            comandosGrava[i] = db.log().count() - antes;
            // Bare: the same row updated alone.
            const qint64 ultimo = nota * 10000 + n;
            auto t2 = Clock::now();
            platform::db::Sql("UPDATE velmo_mat.item_entrada SET valor_icms = 11 WHERE sequencial_item_entrada = :k",
                              {{"k", ultimo}})
                .Exec();
            auto t3 = Clock::now();
            razaoGrava[i] = bench::seconds(t2, t3) > 0 ? bench::seconds(t0, t1) / bench::seconds(t2, t3) : 0;
            std::printf("%4d items: one item stored in %.2f ms with %lld statements; bare update %.3f ms\n", n, bench::seconds(t0, t1) * 1000,
                        comandosGrava[i], bench::seconds(t2, t3) * 1000);
            // Ours: the unit-cost refresh of every item; bare: the same work at its least.
            const QString lista = q.SqlText();
            double ours = 0, bare = 0;
            for (int vez = 0; vez < 3; ++vez) {
                antes = db.log().count();
                auto t4 = Clock::now();
                try {
                    tela.atualizaDadosCustoMedioUnitario();
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "purchase_note_items: the refresh failed: %s\n", e.what());
                    ++falhas;
                }
                auto t5 = Clock::now();
                comandosCusto[i] = db.log().count() - antes;
                auto t6 = Clock::now();
                platform::db::EmTransacao(db, [&] {
                    platform::db::Sql leitura(lista, platform::db::Params{{"SEQUENCIAL_NOTA_ENTRADA", nota}});
                    if (leitura.Open().RecordCount() != n) ++falhas;
                    for (int g = 1; g <= n; ++g)
                        platform::db::Sql("UPDATE velmo_mat.item_entrada SET valor_unitario = 50 WHERE sequencial_item_entrada = :k",
                                          {{"k", nota * 10000 + g}})
                            .Exec();
                    platform::db::Sql(purchase::ExcluiTributacaoAutomatica_SQL, {{"nota", nota}}).Exec();
                    platform::db::Sql(purchase::GeraTributacaoItem_SQL, {{"sequencial_nota", nota}}).Exec();
                });
                auto t7 = Clock::now();
                const double o = bench::seconds(t4, t5), b0 = bench::seconds(t6, t7);
                if (vez == 0 || o < ours) ours = o;
                if (vez == 0 || b0 < bare) bare = b0;
            }
            razaoCusto[i] = bare > 0 ? ours / bare : 0;
            std::printf("%4d items: unit-cost refresh %.1f us and %.2f statements per item; bare refresh %.1f us per item (best of 3)\n", n,
                        ours * 1e6 / n, double(comandosCusto[i]) / n, bare * 1e6 / n);
            const long long linhas =
                platform::db::Sql("SELECT count(*) FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                  {{"n", nota}})
                    .Value()
                    .toLongLong();
            if (linhas != 4) ++falhas;
        });
        if (!aberta) ++falhas;
        // A note whose screen never opened measured nothing.
        if (comandosGrava[i] == 0) {
            std::fprintf(stderr, "purchase_note_items: the screen of note %lld did not open\n", nota);
            ++falhas;
        }
        ++i;
    }
    // Linear: the fixed part of the refresh over 10 items is at most the per-item part of 1,000.
    const double porItem10 = double(comandosCusto[0]) / 10, porItem1000 = double(comandosCusto[1]) / 1000;
    if (porItem1000 > porItem10) ++falhas;
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("ratio %.2f (ours/bare time of the unit-cost refresh, the worse of 1,000 items (%.2f) and 10 (%.2f)), %.2f statements "
                "per item at 1,000, %.2f at 10; storing one item: %lld statements at 1,000 items, %lld at 10 (ratio %.1f against the bare "
                "update)\n",
                std::max(razaoCusto[0], razaoCusto[1]), razaoCusto[1], razaoCusto[0], porItem1000, porItem10, comandosGrava[1],
                comandosGrava[0], razaoGrava[1]);
    return falhas ? 2 : 0;
}
