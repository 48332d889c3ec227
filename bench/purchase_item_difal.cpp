// The rate differential of every item of a note worked out outside the screen
// (CalculaDiferencialAliquotaItemExterno, as the supplier XML import does for each mapped row) on
// notes of 10 and of 1,000 items, inside one run of reads; beside a bare reference doing the least
// the same work needs: the DIFAL form looked up as the rules do (rule, classification, supplier)
// and the package's base and value, once for each set of keys and figures as a run's reads are, in
// one statement, written into the rows. Prints microseconds and statements per item. Needs the test
// cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database
// with the schema.
// Goal: at most 3x the bare reference, the same per item at 10 and at 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "DifalNu.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Decimal.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

using Clock = std::chrono::steady_clock;
using rtl::Decimal;

namespace {

const char kItens[] =
    "SELECT i.sequencial_item_entrada, i.codigo_material, i.codigo_situacao_tributaria, i.codigo_natureza_operacao, i.id_classificacao_fiscal, "
    "i.valor_mercadoria, i.base_icms AS base_calculo_icms, i.diferencial_aliquota, i.aliquota_estado_origem, i.aliquota_icms_interno, "
    "i.base_diferencial_aliquota, i.valor_diferencial_aliquota, i.forma_calculo_difal FROM velmo_mat.item_entrada i "
    "WHERE i.sequencial_nota_entrada = CAST(:NOTA AS numeric) ORDER BY i.sequencial_item_entrada";
const char kCabecalho[] =
    "SELECT n.sequencial_nota_entrada, n.codigo_fornecedor, n.id_categoria_nota_entrada AS sequencial_categoria_entrada, n.data_entrada, "
    "'PR' AS uf_empresa, 'SP' AS uf_cliente_fornecedor FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = CAST(:NOTA AS numeric)";
}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 4042 and 4043 of company 1 from supplier 4040 (SP) with 10 and 1,000 interstate fillet
    // items of R$ 100 at 12 % with an internal rate of 18 %.
    bench::Biblioteca b("velmo_bench_purchase_item_difal", "purchase_item_difal", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 4040, 2701, 'A', 'M', 2501, '55', n * 100 FROM (VALUES (4042, 10), (4043, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, codigo_natureza_operacao,
       codigo_situacao_tributaria, aliquota_icms, base_icms, aliquota_estado_origem, aliquota_icms_interno, diferencial_aliquota,
       codigo_unidade_medida, utilizacao)
SELECT 40420000 + g, CASE WHEN g <= 10 THEN 4042 ELSE 4043 END, '25001', 2501, 1, 1, 1, 100, 100, 2102, '000', 12, 100, 12, 18, 6, 'KG', 'C'
  FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::FigurasPorItem figuras(1);
    int falhas = 0;
    for (const auto& [nota, n] : {std::tuple{4042LL, 10}, std::tuple{4043LL, 1000}}) {
        platform::db::Sql itens(kItens, {{"NOTA", nota}});
        itens.query().CachedUpdates = true;  // the rows are edited, never stored
        auto& q = itens.Open();
        platform::db::Sql cab(kCabecalho, {{"NOTA", nota}});
        auto& h = cab.Open();
        if (q.RecordCount() != n) ++falhas;
        const int vezes = n == 10 ? 100 : 3;
        double sOurs = 0, sBare = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            {
                const purchase::taxrules::LeiturasDaExecucao leituras;
                for (q.First(); !q.Eof(); q.Next()) {
                    q.Edit();
                    purchase::item::CalculaDiferencialAliquotaItemExterno(q, h, 0, false);
                    if (q.FieldByName(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA")).AsDecimal() != Decimal(6)) ++falhas;
                    q.Cancel();
                }
            }
            auto t1 = Clock::now();
            comandos = db.log().count() - antes;
            sOurs += bench::seconds(t0, t1);
            auto t2 = Clock::now();
            {
                platform::db::Sql bare(bench::kDifalNu, {{"NOTA", nota}});
                auto& r = bare.Open();
                for (q.First(), r.First(); !q.Eof() && !r.Eof(); q.Next(), r.Next()) {
                    q.Edit();
                    q.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).SetValue(r.FieldByName(QStringLiteral("FORMA")).Value());
                    const Decimal base = r.FieldByName(QStringLiteral("BASE")).AsDecimal();
                    q.FieldByName(QStringLiteral("BASE_DIFERENCIAL_ALIQUOTA")).SetAsDecimal(base);
                    q.FieldByName(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA")).SetAsDecimal(r.FieldByName(QStringLiteral("VALOR")).AsDecimal());
                    if (q.FieldByName(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA")).AsDecimal() != Decimal(6)) ++falhas;
                    q.Cancel();
                }
            }
            sBare += bench::seconds(t2, Clock::now());
        }
        figuras.mede(n, sOurs, sBare, vezes, comandos);
    }
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", figuras.linha.c_str());
    return falhas ? 2 : 0;
}
