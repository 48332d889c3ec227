// Posts one lot of a purchase item that carries 10 and one that carries 1,000 lots, as the clerk
// does on the item screen's "Lote Validade" page ("Modifica", the quantity typed into the grid),
// and prints the statements and time of one post (its checks, the total it would reach, the write
// and the total shown again), beside the least a post needs: the total the lots would reach with
// the typed quantity, weighed before the write (a lot above the note's quantity is refused unwritten,
// so the post cannot do without it), the lot's row written and a bare SUM of the same lots in the
// material's unit. Needs
// the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming
// a database with the schema.
// Goal: the statements of one post the same for 10 and for 1,000 lots.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/LotesImportacaoItem_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 3897 and 3898 of company 1, one lot-controlled item each (38971 with 10 lots, 38981
    // with 1,000), 10,000 KG each so every post stays within the item's quantity.
    bench::Biblioteca b("velmo_bench_purchase_item_lots", "purchase_item_lots", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55' FROM (VALUES (3897), (3898)) v(k);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, codigo_natureza_operacao, utiliza_lote_validade)
VALUES (38971, 3897, '25001', 2501, 10000, 10000, 10000, 100, 100, 1102, 'S'),
       (38981, 3898, '25001', 2501, 10000, 10000, 10000, 10000, 10000, 1102, 'S');
INSERT INTO velmo_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade, data_validade,
       numero_lote_fabrica)
SELECT 38970000 + g, CASE WHEN g <= 10 THEN 38971 ELSE 38981 END, 2501, 1, DATE '2099-12-31', 'L' || g FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_item_lots");

    std::string linha;
    long long comandos[2] = {0, 0};
    int i = 0, falhas = 0;
    double razao10 = 0;
    long long nota = 0, item = 0;
    int n = 0;
    for (const auto& caso : {std::tuple{3897LL, 38971LL, 10}, std::tuple{3898LL, 38981LL, 1000}}) {
        std::tie(nota, item, n) = caso;
        const int vezes = 20;
        double sOurs = 0, sBare = 0;
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            const bool item_aberto = notas.abreItem(tela, item, [&](purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo& t) {
                t.PageControl1->setCurrentWidget(t.tsLoteValidade);
                if (t.DBGrid2->ViewRowCount() != n) ++falhas;
                for (int v = 0; v < vezes; ++v) {
                    t.b_ModificaLote->Press();
                    const long long antes = db.log().count();
                    const auto t0 = Clock::now();
                    if (!t.DBGrid2->EditCell(0, QStringLiteral("QUANTIDADE"), v % 2 ? QStringLiteral("1") : QStringLiteral("2"))) ++falhas;
                    const auto t1 = Clock::now();
                    comandos[i] = db.log().count() - antes;
                    sOurs += bench::seconds(t0, t1);
                    // The lot the post wrote, written again as it now stands, and the total read.
                    const QVariant lote = t.Q_LoteValidade->FieldByName(QStringLiteral("ID_LOTE_VALIDADE")).Value();
                    const QVariant produto = t.Q_LoteValidade->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value();
                    const auto t2 = Clock::now();
                    const QVariant pesado = platform::db::Sql(purchase::item::TotalLoteComLinha_SQL,
                                                              {{"ITEM", item}, {"LOTE", lote}, {"PRODUTO", produto}, {"QUANTIDADE", v % 2 ? 1 : 2}})
                                                .Value();
                    platform::db::Sql("UPDATE velmo_mat.lote_validade SET quantidade = :Q WHERE id_lote_validade = :LOTE",
                                      {{"Q", v % 2 ? 1 : 2}, {"LOTE", lote}})
                        .Exec();
                    const QVariant total = platform::db::Sql("SELECT SUM(velmo_ven.pkg_conta_corrente_produto__quantidade_convertida("
                                                             "sequencial_produto, quantidade)) FROM velmo_mat.lote_validade "
                                                             "WHERE sequencial_item_entrada = :ITEM",
                                                             {{"ITEM", item}})
                                               .Value();
                    sBare += bench::seconds(t2, Clock::now());
                    if (total.toDouble() != n + (v % 2 ? 0 : 1) || pesado.toDouble() != total.toDouble()) ++falhas;
                }
            });
            if (!item_aberto) ++falhas;
        });
        if (!aberta) ++falhas;
        const double msOurs = sOurs * 1000 / vezes, msBare = sBare * 1000 / vezes;
        const double razao = msBare > 0 ? msOurs / msBare : 0;
        if (n == 10) razao10 = razao;
        std::printf("%4d lots: one post in %.2f ms with %lld statements; bare check, write and SUM of the lots %.2f ms, 3 statements\n", n, msOurs,
                    comandos[i], msBare);
        char buf[260];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare time of one lot post at 1,000 lots: %.2f ms / %.2f ms; %.2f at 10), %lld statements "
                      "per post at 1,000, %lld at 10",
                      razao, msOurs, msBare, razao10, comandos[i], comandos[0]);
        linha = buf;
        ++i;
    }
    if (comandos[0] != comandos[1]) ++falhas;
    return bench::Conclui(b, falhas, linha);
}
