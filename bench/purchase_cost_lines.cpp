// The cost-distribution lines of one purchase-note item of 10 and of 1,000 lines: opening the
// item's distribution page (its lines, what is left, the balance a line is checked against) beside
// a bare select of the same rows with the descriptions the page shows (commitment, cost object,
// asset, service order) and of their sum, with the statements one opening sends; and an allocation table of
// 10 and of 1,000 shares written on an item beside a bare insert of as many rows (each run rolled
// back). Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the statements of an opening and of a table the same for 10 and for 1,000 lines; each at
// most 3x its bare reference.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "purchase/item/DistribuicaoItem_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

using Clock = std::chrono::steady_clock;

// Runs the two fixture cases in turn and repeats four timed steps on each: the page's three reads,
// the bare select and sum, the allocation table, and the bare insert. A failed check only adds to
// falhas, so a run still reaches its printed figures and shows the failure in the exit code. The
// ratios are printed but do not affect that code. Both writing steps are undone within the pass,
// because the row checks rely on the item holding its fixture lines again at the next pass.
int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 4070 and 4071 of company 1, item 40701 with 10 lines and 40711 with 1,000; tables 4070
    // of 10 shares and 4071 of 1,000.
    bench::Biblioteca b("velmo_bench_purchase_cost_lines", "purchase_cost_lines", R"SQL(
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.nota, 'nota_entrada', k.nota,
        'chave_acesso', NULL))).*
  FROM velmo_mat.nota_entrada n, (VALUES (4070), (4071)) k (nota) WHERE n.sequencial_nota_entrada = 2760;
INSERT INTO velmo_mat.item_entrada
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', k.item, 'sequencial_nota_entrada', k.nota,
        'valor_mercadoria', k.valor, 'valor_total', k.valor))).*
  FROM velmo_mat.item_entrada i, (VALUES (40701, 4070, 20000), (40711, 4071, 20000)) k (item, nota, valor)
 WHERE i.sequencial_item_entrada = 27601;
INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, sequencial_item_entrada, codigo_empenho, codigo_objeto_custo, valor)
SELECT 40700000 + g, CASE WHEN g <= 10 THEN 4070 ELSE 4071 END, '25001', 2501, CASE WHEN g <= 10 THEN 40701 ELSE 40711 END,
       12, 9911, 1 FROM generate_series(1, 1010) g;
INSERT INTO velmo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (4070, 'Dez partes'), (4071, 'Mil partes');
INSERT INTO velmo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
SELECT 40700000 + g, CASE WHEN g <= 10 THEN 4070 ELSE 4071 END, 12, 9911, CASE WHEN g <= 10 THEN 10 ELSE 0.1 END
  FROM generate_series(1, 1010) g;
SELECT setval('velmo_mat.sq_objeto_custo_item_entrada', 40800000);
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    int falhas = 0;
    std::string linhas[2];
    // The first index is the case (0 for 10 lines, 1 for 1,000), the second the operation (0 for
    // opening the page, 1 for writing the table); comandos is laid out the same way.
    double razoes[2][2] = {{0, 0}, {0, 0}};
    long long comandos[2][2] = {{0, 0}, {0, 0}};
    int i = 0;
    // The note and the allocation table share a number in each case, but they are keys of
    // different tables; n is both the lines the item holds and the shares the table has.
    for (const auto& [nota, item, tabela, n] : {std::tuple{4070LL, 40701LL, 4070LL, 10}, std::tuple{4071LL, 40711LL, 4071LL, 1000}}) {
        // The small case is repeated more often, and the totals are divided by vezes further down,
        // so the means of both cases stay comparable.
        const int vezes = n == 10 ? 50 : 10;
        double sOurs = 0, sBare = 0, sTabela = 0, sInsert = 0;
        // Declared outside the repetition loop, so creating the queries and giving them their text
        // stays out of the timed intervals.
        platform::db::Query linhasItem(nullptr), total(nullptr), bare(nullptr);
        linhasItem.SetSql(QString::fromUtf8(purchase::item::Q_Objeto_Custo_Empenho_SQL));
        total.SetSql(QString::fromUtf8(purchase::item::Q_Total_Custo_SQL));
        // The joins must be outer ones: the fixture's lines name a commitment and a cost object
        // but no asset or service order, so an inner join on those would return no rows and fail
        // the count check below.
        bare.SetSql(QStringLiteral(
            "SELECT o.*, e.descricao, oc.descricao, b.descricao, b.codigo_bem, osf.data_abertura, osm.descricao_ordem_servico "
            "FROM velmo_mat.objeto_custo_item_entrada o LEFT JOIN velmo_ger.empenho e ON e.codigo_empenho = o.codigo_empenho "
            "LEFT JOIN velmo_ger.objeto_custo oc ON oc.codigo_objeto_custo = o.codigo_objeto_custo LEFT JOIN velmo_fis.bem b ON b.id_bem = o.id_bem "
            "LEFT JOIN velmo_fro.ordem_servico osf ON osf.sequencial_ordem_servico = o.num_os_frotas "
            "LEFT JOIN velmo_man.ordem_servico osm ON osm.sequencial_ordem_servico = o.num_os_manutencao_industrial "
            "WHERE o.sequencial_item_entrada = :item ORDER BY o.id_objeto_custo_item_entrada"));
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            // From the second pass on, the query is still open from the pass before, so it is
            // closed before it gets its parameters and is opened again.
            linhasItem.Close();
            for (const auto& [p, valor] : {std::pair{"ITEM_ENTRADA", QVariant(item)}, std::pair{"MATERIAL", QVariant("25001")},
                                           std::pair{"ALMOXARIFADO", QVariant(2501)}, std::pair{"SEQUENCIAL_NOTA_ENTRADA", QVariant(nota)}})
                linhasItem.ParamByName(QString::fromLatin1(p)).setValue(valor);
            linhasItem.Open();
            total.Close();
            total.ParamByName(QStringLiteral("ITEM_ENTRADA")).setValue(item);
            total.ParamByName(QStringLiteral("valor_desconto")).setValue(0);
            total.Open();
            // Id 0 matches none of the fixture's lines, whose ids start at 40700001, so no line is
            // left out of the sum.
            const QVariant outras = platform::db::Sql(purchase::item::SomaOutrasLinhas_SQL,
                                                      {{"ITEM_ENTRADA", item}, {"ID_OBJETO_CUSTO_ITEM_ENTRADA", 0}})
                                        .Value();
            // This reading ends the page's interval and starts the bare one, so anything added
            // between here and t2 is charged to the bare side.
            auto t1 = Clock::now();
            // Taken before the bare select runs, so only the page's statements are counted. Each
            // pass overwrites the value, and the last one is reported.
            comandos[i][0] = db.log().count() - antes;
            // Every fixture line is worth 1, so n serves as both the expected row count and the
            // expected sum: 1,000 lines add up to 1,000.
            if (linhasItem.RecordCount() != n || outras.toLongLong() != n) ++falhas;
            bare.Close();
            bare.ParamByName(QStringLiteral("item")).setValue(item);
            bare.Open();
            // What is left needs the lines' sum, which the check of a line reads as well.
            platform::db::Sql(QStringLiteral("SELECT sum(valor) FROM velmo_mat.objeto_custo_item_entrada WHERE sequencial_item_entrada = :item"),
                              platform::db::Params{{"item", item}})
                .Value();
            auto t2 = Clock::now();
            if (bare.RecordCount() != n) ++falhas;
            sOurs += bench::seconds(t0, t1);
            sBare += bench::seconds(t1, t2);

            // The table's lines, and as many rows inserted bare; both undone.
            db.startTransaction();
            // Read after the transaction has started, and compared before the rollback, so neither
            // of those enters the count or the time of the table.
            const long long antesTabela = db.log().count();
            auto t3 = Clock::now();
            const QVariant recusa = platform::db::Sql(purchase::item::IncluirDistribuicaoEntrada_SQL,
                                                      {{"p_id_tabela_rateio", tabela},
                                                       {"p_codigo_almoxarifado", 2501},
                                                       {"p_codigo_material", QStringLiteral("25001")},
                                                       {"p_sequencial_nota_entrada", nota},
                                                       {"p_sequencial_item_entrada", item}})
                                        .Value();
            auto t4 = Clock::now();
            comandos[i][1] = db.log().count() - antesTabela;
            // A null result means the table was accepted; any other value counts as a failure.
            if (!recusa.isNull()) ++falhas;
            // Takes the table's lines away before the bare insert, so both writes start from the
            // same rows.
            db.rollback();
            db.startTransaction();
            auto t5 = Clock::now();
            // The ids come from the sequence the fixture moved to 40800000, beyond its highest
            // line id, 40701010. A rollback does not give sequence values back, so each pass draws
            // new ids.
            platform::db::Sql(QStringLiteral("INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, "
                                             "sequencial_nota_entrada, codigo_material, codigo_almoxarifado, sequencial_item_entrada, "
                                             "codigo_empenho, codigo_objeto_custo, valor) SELECT nextval('velmo_mat.sq_objeto_custo_item_entrada'), "
                                             ":nota, '25001', 2501, :item, 12, 9911, 1 FROM generate_series(1, :n)"),
                              platform::db::Params{{"nota", nota}, {"item", item}, {"n", n}})
                .Exec();
            auto t6 = Clock::now();
            // Without this the 10-line item would hold 20 lines at the next pass, and its row
            // check would fail.
            db.rollback();
            sTabela += bench::seconds(t3, t4);
            sInsert += bench::seconds(t5, t6);
        }
        // Seconds summed over the passes become mean milliseconds per pass: 0.1 s over 50 passes
        // gives 2 ms.
        const double msOurs = sOurs * 1000 / vezes, msBare = sBare * 1000 / vezes, msTabela = sTabela * 1000 / vezes,
                     msInsert = sInsert * 1000 / vezes;
        // A reference time of zero gives a ratio of 0 instead of a division by zero.
        razoes[i][0] = msBare > 0 ? msOurs / msBare : 0;
        razoes[i][1] = msInsert > 0 ? msTabela / msInsert : 0;
        std::printf("%4d lines: page opened in %.2f ms with %lld statements, bare select and sum %.2f ms; table of %d shares %.2f ms with %lld "
                    "statements, bare insert %.2f ms\n",
                    n, msOurs, comandos[i][0], msBare, n, msTabela, comandos[i][1], msInsert);
        ++i;
    }
    // Equal counts for both sizes show that the number of statements does not grow with the lines;
    // a difference in either operation, or in both, adds one failure.
    if (comandos[0][0] != comandos[1][0] || comandos[0][1] != comandos[1][1]) ++falhas;
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("ratio %.2f (ours/bare opening of an item's page at 1,000 lines; %.2f at 10), table of shares %.2f at 1,000 (%.2f at 10); "
                "%lld statements per opening, %lld per table\n",
                razoes[1][0], razoes[0][0], razoes[1][1], razoes[0][1], comandos[1][0], comandos[1][1]);
    // Exit code 2 reports at least one failed check, after all figures have been printed.
    return falhas ? 2 : 0;
}
