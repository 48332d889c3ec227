// The stock unit cost of every item of a purchase note of 10 and of 1,000 items, over a chain of
// complementary notes of length 1 and 5, as the import screens cost each row after an import;
// beside a bare reference that works the same formula on plain numbers. Prints microseconds and
// statements per item. Needs the test cluster (scripts/pg start test) and its template database,
// or VELMO_BENCH_DSN naming a database with the schema.
// Goal: no statement for the roundings; the chain walk's statements only, the same per item at
// 10 and at 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Database.h"
#include "platform/rtl/Decimal.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

using Clock = std::chrono::steady_clock;
using rtl::Decimal;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 2893 (10 items) and 2894 (1,000 items) stand alone; notes 2895 (10) and 2896 (1,000)
    // are each complemented by a chain of four more notes (28951..28954, 28961..28964).
    bench::Biblioteca b("velmo_bench_purchase_item_cost", "purchase_item_cost", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos,
       desconto_valor, nota_complemento, serie_complemento)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55', 10000, 100,
       CASE WHEN k > 10000 THEN (CASE WHEN k % 10 = 1 THEN k / 10 ELSE k - 1 END) END, CASE WHEN k > 10000 THEN '1' END
  FROM (VALUES (2893), (2894), (2895), (2896), (28951), (28952), (28953), (28954), (28961), (28962), (28963), (28964)) v(k);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, valor_desconto_item, credita_icms, aliquota_icms,
       codigo_natureza_operacao)
SELECT 28930000 + g * 10 + n.i, n.k, '25001', 2501, 3, 3, 3, 10, 10, 1, 1, 12, 1102
  FROM (VALUES (2893, 10, 0), (2894, 1000, 1), (2895, 10, 2), (2896, 1000, 3)) n(k, itens, i), generate_series(1, 1000) g
 WHERE g <= n.itens;
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, codigo_natureza_operacao)
SELECT k, k, '25001', 2501, 3, 3, 3, 2, 2, 1102 FROM (VALUES (28951), (28952), (28953), (28954), (28961), (28962), (28963), (28964)) v(k);
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    std::string linha;
    int falhas = 0;
    double razao[2][2] = {};
    long long comandos[2][2] = {};
    for (const auto& [nota, n, cadeia] : {std::tuple{2893LL, 10, 1}, std::tuple{2894LL, 1000, 1}, std::tuple{2895LL, 10, 5},
                                          std::tuple{2896LL, 1000, 5}}) {
        platform::db::Query cabecalho(nullptr), itens(nullptr);
        cabecalho.SetSql(QStringLiteral("SELECT n.*, n.id_categoria_nota_entrada AS sequencial_categoria_entrada, n.desconto_valor AS descontos, "
                                        "n.valor_frete AS frete FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :N"));
        cabecalho.ParamByName(QStringLiteral("N")).setValue(nota);
        cabecalho.Open();
        platform::db::UpdateSql gravacao;
        itens.CachedUpdates = true;
        itens.UpdateObject = &gravacao;
        itens.SetSql(QString::fromUtf8(purchase::Q_Item_Entrada_SQL));
        itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        itens.Open();
        if (itens.RecordCount() != n) ++falhas;
        // Ours: each row costed over its chain.
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        for (itens.First(); !itens.Eof(); itens.Next()) {
            itens.Edit();
            purchase::item::AtualizaValorUnitarioItensNota(itens, cabecalho);
            itens.Post();
        }
        auto t1 = Clock::now();
        const long long feitos = db.log().count() - antes;
        // The cost of the first row: (10 + 1 - the discount share, less the 12 % credit) plus 2 a complement, over 3.
        itens.First();
        const Decimal custo = itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal();
        // Bare: the same formula on plain numbers, the chain's complements given.
        auto t2 = Clock::now();
        Decimal soma;
        for (int i = 0; i < n; ++i) {
            const Decimal bruto(11), total(10000), descontos(100);
            const Decimal s = (bruto * Decimal(100)).divide(total, 10).round(2, rtl::Rounding::Truncate);
            const Decimal d = (descontos * s.divide(Decimal(100), 12)).roundHalfAwayFromZero(2);
            const Decimal m = bruto.roundHalfAwayFromZero(2) - d;
            const Decimal icms = (Decimal(12) * m.divide(Decimal(100), 10)).roundHalfAwayFromZero(2);
            Decimal t = (bruto - icms - d).roundHalfAwayFromZero(2);
            for (int c = 1; c < cadeia; ++c) t = (t + Decimal(2)).roundHalfAwayFromZero(2);
            soma += t.divide(Decimal(3), 7);
        }
        auto t3 = Clock::now();
        if (soma.isZero() || custo.isZero()) ++falhas;
        const double usOurs = bench::seconds(t0, t1) * 1e6 / n, usBare = bench::seconds(t2, t3) * 1e6 / n;
        const int c = cadeia == 1 ? 0 : 1, k = n == 10 ? 0 : 1;
        razao[c][k] = usBare > 0 ? usOurs / usBare : 0;
        comandos[c][k] = feitos;
        std::printf("%4d items, chain of %d: %.1f us and %.2f statements per item; bare formula %.3f us per item\n", n, cadeia, usOurs,
                    double(feitos) / n, usBare);
    }
    for (int c = 0; c < 2; ++c)
        if (comandos[c][0] * 100 != comandos[c][1]) ++falhas;
    if (falhas) std::printf("%d checks failed\n", falhas);
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "ratio %.0f (ours/bare time per item at 1,000 items, chain of 5; %.0f with a chain of 1), %.1f statements per item "
                  "with a chain of 5, %.1f with a chain of 1, the same at 10 and 1,000 items (the chain walk; no rounding query)",
                  razao[1][1], razao[0][1], double(comandos[1][1]) / 1000, double(comandos[0][1]) / 1000);
    std::printf("%s\n", buf);
    return falhas ? 2 : 0;
}
