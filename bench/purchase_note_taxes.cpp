// "Processar" on the taxes tab of the purchase-note screen for notes of 10, 100 and 1,000 items:
// the note's generated tax lines deleted and made again from its items in one transaction, then
// both tax lists read again; beside the least the same work needs, the very statements it sent,
// sent again bare on a raw session, and, for scale, the tax package called alone. Each side takes
// its best of eight runs (the server's first plannings and a stall of the busy machine would be
// the figure otherwise). Prints the time and statements per item. Needs the test cluster
// (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database with
// the schema.
// Goal: at most 3x the bare statements at every size, the same statements whatever the size.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "Reenvio.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 3380 (10 items), 3381 (100) and 3382 (1,000) of company 1, ICMS at 12 % and PIS and
    // COFINS over two CFOPs, each with a typed ICMS line that stays.
    bench::Biblioteca b("velmo_bench_purchase_note_taxes", "purchase_note_taxes", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos,
       desconto_valor, valor_total, codigo_indice, importada)
SELECT k, 1, k, '9', 'NF', velmo.sysdate(), 2501, 3370, 'A', 'M', 2501, '55', 100 * n, 0, 100 * n, 1, 0
  FROM (VALUES (3380, 10), (3381, 100), (3382, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario, valor_total, valor_mercadoria,
       codigo_natureza_operacao, codigo_situacao_tributaria, base_icms, aliquota_icms, valor_icms, base_pis, percentual_pis, valor_pis,
       base_cofins, percentual_cofins, valor_cofins, situacao_pis, situacao_cofins)
SELECT v.k * 10000 + g, v.k, '25001', 2501, 2, 2, 2, 50, 50, 100, 100, CASE WHEN g % 2 = 0 THEN 1102 ELSE 1101 END, '000',
       100, 12, 12, 100, 1.65, 1.65, 100, 7.6, 7.6, '50', '50'
  FROM (VALUES (3380, 10), (3381, 100), (3382, 1000)) v(k, n), generate_series(1, 1000) g
 WHERE g <= v.n;
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
       codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem)
SELECT k, k, 1, 2, 1102, 10, 0, 0, 'M' FROM (VALUES (3380), (3381), (3382)) v(k);
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_note_taxes");

    int falhas = 0;
    const int tamanhos[] = {10, 100, 1000};
    double razao[3] = {};
    long long comandos[3] = {};
    for (int i = 0; i < 3; ++i) {
        const long long nota = 3380 + i;
        const int n = tamanhos[i];
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            tela.PageControl1->setCurrentWidget(tela.TabSheetImpostos);
            if (!tela.b_gera_tributacao->isEnabled()) {
                std::fprintf(stderr, "purchase_note_taxes: \"Processar\" is not enabled on note %lld\n", nota);
                ++falhas;
                return;
            }
            double ours = 0, bare = 0, pacote = 0;
            for (int vez = 0; vez < 8; ++vez) {
                std::vector<platform::db::SentStatement> enviadas;
                const long long antes = db.log().count();
                auto t0 = Clock::now();
                {
                    bench::GravaEnviadas grava(db, enviadas);
                    tela.b_gera_tributacao->Press();
                }
                auto t1 = Clock::now();
                comandos[i] = db.log().count() - antes;
                const double b0 = bench::reenvia(b.conn, enviadas, {}, "purchase_note_taxes").ms / 1000;
                auto t2 = Clock::now();
                platform::db::Sql(purchase::GeraTributacaoItem_SQL, {{"sequencial_nota", nota}}).Exec();
                auto t3 = Clock::now();
                const double o = bench::seconds(t0, t1), p = bench::seconds(t2, t3);
                if (vez == 0 || o < ours) ours = o;
                if (vez == 0 || b0 < bare) bare = b0;
                if (vez == 0 || p < pacote) pacote = p;
            }
            razao[i] = bare > 0 ? ours / bare : 0;
            std::printf("%4d items: \"Processar\" %.2f ms with %lld statements (%.3f per item); the same statements bare %.2f ms; "
                        "the package call alone %.2f ms (best of 8)\n",
                        n, ours * 1000, comandos[i], double(comandos[i]) / n, bare * 1000, pacote * 1000);
            // The typed line stays beside the lines the items give: ICMS, PIS and COFINS of two CFOPs and IPI "Outras".
            const long long linhas = platform::db::Sql("SELECT count(*) FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = :n",
                                                       {{"n", nota}})
                                         .Value()
                                         .toLongLong();
            if (linhas != 9 || tela.view_Tributacao->ViewRowCount() != 9) {
                std::fprintf(stderr, "purchase_note_taxes: note %lld has %lld tax lines, %d shown\n", nota, linhas,
                             tela.view_Tributacao->ViewRowCount());
                ++falhas;
            }
        });
        if (!aberta) ++falhas;
        if (comandos[i] == 0) {
            std::fprintf(stderr, "purchase_note_taxes: the screen of note %lld did not open\n", nota);
            ++falhas;
        }
    }
    // Flat: the statements do not grow with the items.
    if (comandos[2] > comandos[0]) ++falhas;
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("ratio %.2f (ours/bare time of \"Processar\" against its statements sent bare, the worst of 10 (%.2f), 100 (%.2f) and "
                "1,000 items (%.2f)); %lld statements at 10 items, %lld at 1,000\n",
                std::max({razao[0], razao[1], razao[2]}), razao[0], razao[1], razao[2], comandos[0], comandos[2]);
    return falhas ? 2 : 0;
}
