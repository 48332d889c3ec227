// Shows one purchase-note item that carries 10 and one that carries 1,000 distribution lines and
// lots, as the clerk's "Modifica" on the note's item list does, and prints the statements the show
// sends and its time to shown, beside a bare open of the same three lists. Needs the test cluster
// (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database with
// the schema.
// Goal: the statements of one show the same for 10 and for 1,000 lines.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

using Clock = std::chrono::steady_clock;

// Both cases run the same path: open the note, find the item, press the button repeatedly, and
// time each show up to the moment the dialog's handler runs. Failed checks only add to falhas, so
// a run goes on and still prints its figures.
int main(int argc, char** argv) {
    // Declared first, so it is built before the database and the forms and destroyed after them.
    bench::Aplicacao app(argc, argv);
    // Notes 2895 and 2896 of company 1, one lot-controlled item each (28951 with 10 lines and
    // lots, 28961 with 1,000), on the purchase category made to distribute its items.
    bench::Biblioteca b("velmo_bench_purchase_item_show", "purchase_item_show", R"SQL(
UPDATE velmo_mat.categoria_nota_entrada SET objeto_custo_item_nota_entrada = 1 WHERE id_categoria_nota_entrada = 2701;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55' FROM (VALUES (2895), (2896)) v(k);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, codigo_natureza_operacao, utiliza_lote_validade)
VALUES (28951, 2895, '25001', 2501, 10, 10, 10, 100, 100, 1102, 'S'), (28961, 2896, '25001', 2501, 1000, 1000, 1000, 10000, 10000, 1102, 'S');
INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor)
SELECT 28950000 + g, CASE WHEN g <= 10 THEN 2895 ELSE 2896 END, '25001', 2501, 1101, 1101, 10 FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, quantidade, data_validade, numero_lote_fabrica)
SELECT 28950000 + g, CASE WHEN g <= 10 THEN 28951 ELSE 28961 END, 1, DATE '2027-12-31', 'L' || g FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_item_show");

    std::string linha;
    // One slot per case, 0 for 10 lines and 1 for 1,000. Each repetition overwrites its slot, so
    // the count of the last show is the one compared.
    long long comandos[2] = {0, 0};
    int i = 0, falhas = 0;
    double razao10 = 0;
    // Plain variables, not a structured binding: the lambdas below capture them (clang 14 refuses bindings).
    long long nota = 0, item = 0;
    int n = 0;
    // The seed's g from 1 to 10 goes to the first item and 11 to 1010 to the second, giving 10 and
    // 1,000 rows. The small case must come first, because razao10 is set in its pass and printed
    // in the next.
    for (const auto& caso : {std::tuple{2895LL, 28951LL, 10}, std::tuple{2896LL, 28961LL, 1000}}) {
        std::tie(nota, item, n) = caso;
        const int vezes = n == 10 ? 20 : 5;
        double sOurs = 0, sBare = 0;
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            // Puts the list on the row that b_modifica_item is to open.
            if (!tela.Q_Item_Entrada->Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item)) {
                std::fprintf(stderr, "purchase_item_show: item %lld not listed (%d rows, button %d)\n", item, tela.Q_Item_Entrada->RecordCount(), int(tela.b_modifica_item->isEnabled()));
                ++falhas;
            }
            for (int v = 0; v < vezes; ++v) {
                long long antes = 0, mostrado = 0;
                Clock::time_point t0, t1;
                // Queued before the press, because the dialog opens and closes inside Press. The
                // handler fills t1 and mostrado by reference, and both are read once Press has
                // returned.
                b.script.ExpectModal(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Novo"), [&](platform::ui::Form& fi) {
                    // Clock and statement count are taken before anything else, so the checks and
                    // the closing below stay out of the figures.
                    t1 = Clock::now();
                    mostrado = db.log().count();
                    auto& t = static_cast<purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo&>(fi);
                    // Proves the show really loaded both lists and offers both pages; a show that
                    // skipped them would look fast.
                    if (t.Q_LoteValidade->RecordCount() != n || t.Q_Objeto_Custo_Empenho->RecordCount() != n ||
                        !t.tsLoteValidade->TabVisible() || !t.tsDistribuicao->TabVisible())
                        ++falhas;
                    t.B_Sair->Press();
                });
                antes = db.log().count();
                t0 = Clock::now();
                tela.b_modifica_item->Press();
                sOurs += bench::seconds(t0, t1);
                // Statements between the press and the handler's start: 40 before and 65 at the
                // show would give 25. Those sent while closing are not counted.
                comandos[i] = mostrado - antes;

                auto t2 = Clock::now();
                for (const char* sql : {purchase::item::Q_LoteValidade_SQL, purchase::item::Q_TotalLote_SQL,
                                        purchase::item::Q_Objeto_Custo_Empenho_SQL}) {
                    platform::db::Query bare(nullptr);
                    bare.SetSql(QString::fromUtf8(sql));
                    // All four values are offered to each statement, and find skips the names a
                    // statement does not have.
                    for (const auto& [p, v] : {std::pair{"SEQUENCIAL_ITEM_ENTRADA", QVariant(item)}, std::pair{"MATERIAL", QVariant("25001")},
                                               std::pair{"ALMOXARIFADO", QVariant(2501)}, std::pair{"SEQUENCIAL_NOTA_ENTRADA", QVariant(nota)}})
                        if (auto* prm = bare.ParamsList().find(QString::fromLatin1(p))) prm->setValue(v);
                    bare.Open();
                    // Compares addresses, not text, which works because the loop takes its
                    // pointers from these same constants. The total is left out, as its row count
                    // does not follow n.
                    if (sql != purchase::item::Q_TotalLote_SQL && bare.RecordCount() != n) ++falhas;
                }
                auto t3 = Clock::now();
                sBare += bench::seconds(t2, t3);
            }
        });
        if (!aberta) ++falhas;
        // Mean per show in milliseconds: 0.5 s over 20 shows is 25 ms.
        const double msOurs = sOurs * 1000 / vezes, msBare = sBare * 1000 / vezes;
        const double razao = msBare > 0 ? msOurs / msBare : 0;
        if (n == 10) razao10 = razao;
        std::printf("%4d lines and lots: shown in %.2f ms with %lld statements; bare open of the three lists %.2f ms, 3 statements\n", n,
                    msOurs, comandos[i], msBare);
        char buf[260];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare time to shown at 1,000 lines and lots: %.2f ms / %.2f ms; %.2f at 10), %lld statements "
                      "per show at 1,000, %lld at 10",
                      razao, msOurs, msBare, razao10, comandos[i], comandos[0]);
        // Replaced on each pass, so only the line of the 1,000 case, which holds both cases'
        // figures, reaches the end.
        linha = buf;
        ++i;
    }
    // Only the statement counts decide the goal, and one statement of difference is a failure; the
    // time ratio is printed but not checked.
    if (comandos[0] != comandos[1]) ++falhas;
    return bench::Conclui(b, falhas, linha);
}
