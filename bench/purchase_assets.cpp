// Generates the assets of an asset item of 10 and of 1,000 units, as the note screen does when it
// stores a new asset item (the item screen's GerarBem: the unit rows, the item's assets removed
// and made again from the initial code, one per unit, each unit row given its asset), and the 48
// CIAP instalments of its credit ("Gerar Parcelas"'s routine); prints the time per unit and the
// statements of one run beside a bare multi-row insert of the same asset and unit rows. Each run
// is rolled back so every run starts from the same rows. Needs the test cluster (scripts/pg start
// test) and its template database, or VELMO_BENCH_DSN naming a database with the schema.
// Goal: at most 3x the bare insert, the statements of a run the same for 10 and 1,000 units.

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
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 4098 and 4099 of the asset category 2704, an asset item each (40981 of 10 units,
    // 40991 of 1,000) with its description and initial code.
    bench::Biblioteca b("velmo_bench_purchase_assets", "purchase_assets", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 2501, 2704, 'A', 'M', 2501, '55' FROM (VALUES (4098), (4099)) v(k);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_unitario_item, valor_unitario, valor_total, valor_mercadoria,
       codigo_natureza_operacao, descricao_bem, codigo_bem_inicial, gerar_ciap_bem, valor_base_ciap_bem, numero_parcela_ciap_bem)
VALUES (40981, 4098, '27601', 2501, 10, 10, 10, 100, 100, 1000, 1000, 1551, 'BEM 10', 900000, 1, 12, 48),
       (40991, 4099, '27601', 2501, 1000, 1000, 1000, 100, 100, 100000, 100000, 1551, 'BEM 1000', 910000, 1, 12, 48);
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_assets");

    std::string linha;
    long long comandos[2] = {0, 0};
    int i = 0, falhas = 0;
    double razao10 = 0;
    long long nota = 0, item = 0;
    int n = 0;
    for (const auto& caso : {std::tuple{4098LL, 40981LL, 10}, std::tuple{4099LL, 40991LL, 1000}}) {
        std::tie(nota, item, n) = caso;
        const int vezes = 10;
        double sOurs = 0, sBare = 0;
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            const bool item_aberto = notas.abreItem(tela, item, [&](purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo& t) {
                const QVariant chave = item;
                for (int v = 0; v < vezes; ++v) {
                    db.startTransaction();
                    const long long antes = db.log().count();
                    const auto t0 = Clock::now();
                    t.GerarBem();
                    platform::db::Sql("CALL velmo_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada(CAST(:ITEM AS numeric), 48, "
                                      "CAST(:CREDITO AS numeric), 0.25)",
                                      {{"ITEM", chave}, {"CREDITO", 12}})
                        .Exec();
                    const auto t1 = Clock::now();
                    comandos[i] = db.log().count() - antes;
                    const QVariant feitos =
                        platform::db::Sql("SELECT count(*) FROM velmo_fis.bem WHERE sequencial_item_entrada = :ITEM", {{"ITEM", chave}}).Value();
                    if (feitos.toInt() != n) ++falhas;
                    db.rollback();
                    sOurs += bench::seconds(t0, t1);
                    // The least the same rows need: the assets and the unit rows in one insert each,
                    // the instalments in a third.
                    db.startTransaction();
                    const auto t2 = Clock::now();
                    platform::db::Sql("INSERT INTO velmo_fis.bem (id_bem, codigo_bem, codigo_empresa, sequencial_item_entrada, descricao) "
                                      "SELECT nextval('velmo_fis.sq_bem'), CAST(920000 + g AS varchar), 1, CAST(:ITEM AS numeric), 'BEM' "
                                      "FROM generate_series(1, CAST(:N AS integer)) g",
                                      {{"ITEM", chave}, {"N", n}})
                        .Exec();
                    platform::db::Sql("INSERT INTO velmo_mat.item_entrada_bem (sequencial_item_entrada, id_bem) SELECT sequencial_item_entrada, id_bem "
                                      "FROM velmo_fis.bem WHERE sequencial_item_entrada = CAST(:ITEM AS numeric)",
                                      {{"ITEM", chave}})
                        .Exec();
                    platform::db::Sql("INSERT INTO velmo_mat.item_entrada_bem_ciap (sequencial_item_entrada, numero_parcela, valor) "
                                      "SELECT CAST(:ITEM AS numeric), g, 0.25 FROM generate_series(1, 48) g",
                                      {{"ITEM", chave}})
                        .Exec();
                    sBare += bench::seconds(t2, Clock::now());
                    db.rollback();
                }
            });
            if (!item_aberto) ++falhas;
        });
        if (!aberta) ++falhas;
        const double usOurs = sOurs * 1e6 / vezes / n, usBare = sBare * 1e6 / vezes / n;
        const double razao = usBare > 0 ? usOurs / usBare : 0;
        if (n == 10) razao10 = razao;
        std::printf("%4d units: assets and instalments in %.1f us a unit with %lld statements; bare inserts %.1f us a unit, 3 statements\n", n,
                    usOurs, comandos[i], usBare);
        char buf[260];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare time a unit at 1,000 units: %.1f us / %.1f us; %.2f at 10), %lld statements a run at 1,000, "
                      "%lld at 10",
                      razao, usOurs, usBare, razao10, comandos[i], comandos[0]);
        linha = buf;
        ++i;
    }
    if (comandos[0] != comandos[1]) ++falhas;
    return bench::Conclui(b, falhas, linha);
}
