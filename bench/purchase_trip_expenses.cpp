// "&Grava" of the trip-expense distribution of a note item: 10 and 1,000 ticked expenses become
// lines with their links. Prints ms per expense beside the bare statements that write the same
// lines and links (one insert and one update over the keys, in one transaction) and the
// statements per run the dataset layer sent.
// Needs the test cluster (scripts/pg start test) and its template database.
// Goal: at most 3x the bare work, statements per run constant whatever the number of expenses.
#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/ui/Screens.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "purchase_trip_expenses";

// Suppliers 4170 (10 expenses) and 4171 (1,000) for the dialog, 4172 and 4173 the same for the
// bare side, all on trip 4170 of company 1 with account 12 and cost object "Frota"; one note item
// each with room for them all.
const char kDespesas[] = R"SQL(
INSERT INTO velmo_mat.fornecedor
SELECT (jsonb_populate_record(f, jsonb_build_object('codigo_fornecedor', k, 'razao_social', 'Bench ' || k, 'cgc', '4170000000' || k))).*
  FROM velmo_mat.fornecedor f, generate_series(4170, 4173) k WHERE f.codigo_fornecedor = 2501;
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k, 'nota_entrada', k, 'codigo_fornecedor', k))).*
  FROM velmo_mat.nota_entrada n, generate_series(4170, 4173) k WHERE n.sequencial_nota_entrada = 2701;
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (4170, 1);
INSERT INTO velmo_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, id_bem, codigo_conta_contabil,
       codigo_objeto_custo, quantidade, despesa_valor)
SELECT 4170000 + g, 4170, CASE WHEN g <= 10 THEN 4170 WHEN g <= 1010 THEN 4171 WHEN g <= 1020 THEN 4172 ELSE 4173 END,
       3741, 99101, 9911, 1, 10.00
  FROM generate_series(1, 2020) g;
ANALYZE;
)SQL";

const char kBareInsert[] =
    "INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_objeto_custo, "
    "valor, id_bem, codigo_material, quantidade_combustivel) "
    "SELECT 9000000 + d.id_cte_viagem_despesa, CAST(:nota AS numeric), d.codigo_objeto_custo, d.despesa_valor, d.id_bem, '3662', "
    "d.quantidade FROM velmo_fis.cte_viagem_despesa d WHERE d.codigo_fornecedor = CAST(:fornecedor AS numeric)";
const char kBareUpdate[] =
    "UPDATE velmo_fis.cte_viagem_despesa d SET id_objeto_custo_item_entrada = 9000000 + d.id_cte_viagem_despesa "
    "WHERE d.codigo_fornecedor = CAST(:fornecedor AS numeric)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca b("velmo_bench_purchase_trip_expenses", kQuem, kDespesas, 1);
    purchase::item::RegistraDespesaViagemItem();

    int falhas = 0;
    double razao = 0;
    for (int despesas : {10, 1000}) {
        const qint64 nosso = despesas == 10 ? 4170 : 4171, nu = despesas == 10 ? 4172 : 4173;
        purchase::item::DespesasViagemItem item;
        item.codigo_empresa = 1;
        item.codigo_fornecedor = nosso;
        item.sequencial_nota_entrada = nosso;
        item.codigo_material = QStringLiteral("3662");
        item.valor_item = rtl::Decimal::fromString(u"100000");
        long long statements = 0;
        double nossas = 0, marcar = 0;
        b.script.ExpectModal(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Despesa_Novo"), [&](platform::ui::Form& f) {
            auto& t = static_cast<purchase::item::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo&>(f);
            const auto t00 = Clock::now();
            t.btnMarcarTodosImportar->Press();
            marcar = bench::seconds(t00, Clock::now());
            const long long antes = b.db().log().count();
            const auto t0 = Clock::now();
            t.btnGravar->Press();
            nossas = bench::seconds(t0, Clock::now());
            statements = b.db().log().count() - antes;
        });
        platform::ui::ScreenRegistry::Open(QString::fromLatin1(purchase::item::kDespesaViagemItem), nullptr, item);
        const auto t1 = Clock::now();
        platform::db::EmTransacao(b.db(), [&] {
            platform::db::Sql(kBareInsert, {{"nota", nu}, {"fornecedor", nu}}).Exec();
            platform::db::Sql(kBareUpdate, {{"fornecedor", nu}}).Exec();
        });
        const double puro = bench::seconds(t1, Clock::now());
        const long long feitas = platform::db::Sql(
                                     "SELECT count(*) FROM velmo_fis.cte_viagem_despesa WHERE codigo_fornecedor = CAST(:f AS numeric) "
                                     "AND id_objeto_custo_item_entrada IS NOT NULL",
                                     {{"f", nosso}})
                                     .Value()
                                     .toLongLong();
        if (feitas != despesas) {
            std::printf("%d expenses: %lld linked\n", despesas, feitas);
            ++falhas;
        }
        std::printf("%5d expenses: Grava %.3f ms per expense, bare insert and update %.3f ms per expense, %lld statements per run; "
                    "\"Selecionar Todos\" %.3f ms per expense\n",
                    despesas, nossas * 1000 / despesas, puro * 1000 / despesas, statements, marcar * 1000 / despesas);
        if (despesas == 1000) razao = puro > 0 ? nossas / puro : 0;
    }
    std::printf("ratio %.2f (ours/bare insert and update, 1,000 expenses)\n", razao);
    return falhas ? 2 : 0;
}
