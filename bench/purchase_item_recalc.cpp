// The CST-driven tax recalculation of a purchase item (verifica_situacao with every flag) run on
// every item of a note of 10 and of 1,000 items, one run of code-table reads over the note, as the
// note's refresh of its items does with the item screen open; beside a bare reference doing the
// least the same work needs: the three CSTs and the CFOP read once, then the same ICMS, IPI,
// PIS/COFINS and ISS arithmetic on each row's values, written back into the row. Prints
// microseconds and statements per item. Needs the test cluster (scripts/pg start test) and its
// template database, or VELMO_BENCH_DSN naming a database with the schema.
// Goal: at most 3x the bare reference, the same per item at 10 and at 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

using Clock = std::chrono::steady_clock;
using rtl::Decimal;

namespace {

Decimal d(platform::db::DataSet& q, const char* c) {
    auto& f = q.FieldByName(QString::fromLatin1(c));
    return f.IsNull() ? Decimal() : f.AsDecimal();
}
void poe(platform::db::DataSet& q, const char* c, const Decimal& v) { q.FieldByName(QString::fromLatin1(c)).SetAsDecimal(v); }

// The bare run: the codes once, then each row's taxes by the same formulas.
void bare(platform::db::DataSet& q) {
    const QVariant icms = platform::db::Sql(purchase::item::Q_TipoTributacaoIcms_SQL, {{"SITUACAO_ICMS", QStringLiteral("000")}}).Value();
    const QVariant ipi = platform::db::Sql(purchase::item::Q_TipoTributacaoIpi_SQL, {{"SITUACAO_IPI", QStringLiteral("50")}}).Value();
    const QVariant pis = platform::db::Sql(purchase::item::Q_TipoTributacaoPisCofins_SQL, {{"SITUACAO_PIS_COFINS", QStringLiteral("50")}}).Value();
    const QVariant cfop = platform::db::Sql(purchase::item::Q_TipoNaturezaCfop_SQL, {{"CFOP", 1102}}).Value();
    const QVariant pais = velmo::RetornaConfig(QStringLiteral("codigo_pais_empresa"));
    const bool tributado = icms.toInt() == 1 && !cfop.isNull() && pais.toInt() != 5860;
    const Decimal cem(100);
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        const Decimal mercadoria = d(q, "VALOR_MERCADORIA"), frete = d(q, "VALOR_FRETE");
        const Decimal base = mercadoria + frete;
        poe(q, "BASE_CALCULO_ICMS", base.roundHalfEven(2));
        poe(q, "VALOR_ICMS_NFE", tributado ? (base * d(q, "ICMS")).divide(cem, 2, rtl::Rounding::HalfEven) : Decimal());
        poe(q, "BASE_CALCULO_IPI", base);
        poe(q, "VALOR_IPI_NFE", ipi.toInt() == 1 ? (base * d(q, "IPI")).divide(cem, 10) : Decimal());
        poe(q, "BASE_CALCULO_PIS", base);
        poe(q, "BASE_CALCULO_COFINS", base);
        poe(q, "VALOR_PIS_NFE", (base * d(q, "ALIQUOTA_PERCENTUAL_PIS")).divide(cem, 10));
        poe(q, "VALOR_COFINS_NFE", (base * d(q, "ALIQUOTA_PERCENTUAL_COFINS")).divide(cem, 10));
        poe(q, "BASE_CALCULO_ISS", mercadoria);
        poe(q, "VALOR_ISS", (mercadoria * d(q, "ALIQUOTA_ISS")).divide(cem, 10));
        q.Cancel();
    }
    (void)pis;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 3771 and 3772 of company 1 with 10 and 1,000 fillet items taxed ICMS 18 %, IPI 5 %,
    // PIS/COFINS 1,65 / 7,6 % and ISS 2 % on R$ 100 each.
    bench::Biblioteca b("velmo_bench_purchase_item_recalc", "purchase_item_recalc", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 2501, 2701, 'A', 'M', 2501, '55', n * 100 FROM (VALUES (3771, 10), (3772, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, codigo_natureza_operacao,
       codigo_situacao_tributaria, aliquota_icms, situacao_ipi, aliquota_ipi, situacao_pis, situacao_cofins, percentual_pis,
       percentual_cofins, aliquota_iss, codigo_unidade_medida, utilizacao)
SELECT 37710000 + g, CASE WHEN g <= 10 THEN 3771 ELSE 3772 END, '25001', 2501, 1, 1, 1, 100, 100, 1102, '000', 18, '50', 5, '50', '50',
       1.65, 7.6, 2, 'KG', 'C' FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_item_recalc");

    bench::FigurasPorItem figuras(5);
    int falhas = 0;
    long long nota = 0;
    int n = 0;
    for (const auto& caso : {std::tuple{3771LL, 10}, std::tuple{3772LL, 1000}}) {
        std::tie(nota, n) = caso;
        const int vezes = n == 10 ? 50 : 3;
        double sOurs = 0, sBare = 0;
        long long comandos = 0;
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            auto& q = *tela.Q_Item_Entrada;
            if (q.RecordCount() != n) ++falhas;
            q.First();
            const bool item_aberto = notas.abreItemAtual(tela, [&](purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo& t) {
                q.Cancel();
                for (int v = 0; v < vezes; ++v) {
                    const long long antes = db.log().count();
                    auto t0 = Clock::now();
                    {
                        const purchase::taxrules::LeiturasDaExecucao leituras;
                        for (q.First(); !q.Eof(); q.Next()) {
                            q.Edit();
                            t.verifica_situacao(QStringLiteral("000"), QStringLiteral("50"), QStringLiteral("50"), false, true, true, true, true, true,
                                                true, true, true, true, false);
                            if (q.FieldByName(QStringLiteral("VALOR_ICMS_NFE")).AsDecimal() != Decimal(18)) ++falhas;
                            q.Cancel();
                        }
                    }
                    auto t1 = Clock::now();
                    comandos = db.log().count() - antes;
                    sOurs += bench::seconds(t0, t1);
                    auto t2 = Clock::now();
                    bare(q);
                    sBare += bench::seconds(t2, Clock::now());
                }
                q.First();
                q.Edit();
            });
            if (!item_aberto) ++falhas;
        });
        if (!aberta) ++falhas;
        figuras.mede(n, sOurs, sBare, vezes, comandos);
    }
    if (falhas) {
        std::printf("%d checks failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
        for (const auto& f : b.script.failures) std::printf("  %s\n", qPrintable(f));
    }
    std::printf("%s\n", figuras.linha.c_str());
    return falhas ? 2 : 0;
}
