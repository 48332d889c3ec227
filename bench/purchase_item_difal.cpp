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
// The least the same work needs: the DIFAL form of each set of keys of the note's rows (a matching
// ICMS rule when the settings use them, the classification's exception, the supplier's), and the
// base and value by the package for each set of figures, looked up once each, as a run's reads
// are; every row with its own, all in one statement.
const char kBare[] =
    "WITH i AS (SELECT i.*, n.id_categoria_nota_entrada, n.codigo_fornecedor FROM velmo_mat.item_entrada i "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "WHERE i.sequencial_nota_entrada = CAST(:NOTA AS numeric)), "
    "k AS (SELECT DISTINCT codigo_material, codigo_situacao_tributaria, codigo_natureza_operacao, id_categoria_nota_entrada, "
    "codigo_fornecedor FROM i), "
    "kf AS (SELECT k.*, COALESCE((SELECT forma FROM ("
    "SELECT 0 AS ordem, r.difal_forma_calculo AS forma FROM velmo_fis.parametro_imp_ent_icms r "
    "WHERE (SELECT c.inicio_imposto_entrada_auto IS NOT NULL AND COALESCE(c.ativa_nota_entrada_unificada, 0) > 0 FROM velmo.config_velmo c "
    "LIMIT 1) AND r.uf_origem = 'SP' AND r.uf_destino = 'PR' AND r.sequencial_categoria_entrada = k.id_categoria_nota_entrada "
    "AND (COALESCE(r.codigo_natureza_operacao, 0) = 0 OR r.codigo_natureza_operacao = k.codigo_natureza_operacao) "
    "AND (COALESCE(NULLIF(r.codigo_situacao_tributaria, ''), '0') = '0' OR r.codigo_situacao_tributaria = k.codigo_situacao_tributaria) "
    "UNION ALL SELECT 9, c.forma_calculo_difal FROM velmo_mat.material m "
    "JOIN velmo_fis.classificacao_fiscal c ON c.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "WHERE m.codigo_material = k.codigo_material AND COALESCE(c.possui_excecao_regra_difal, 0) = 1 "
    "UNION ALL SELECT 10, fo.forma_calculo_difal FROM velmo_mat.fornecedor fo WHERE fo.codigo_fornecedor = k.codigo_fornecedor"
    ") d ORDER BY ordem LIMIT 1), 'U') AS forma FROM k), "
    "v AS (SELECT DISTINCT kf.forma, i.base_icms, i.diferencial_aliquota, i.aliquota_estado_origem, i.aliquota_icms_interno, "
    "i.base_diferencial_aliquota FROM i JOIN kf USING (codigo_material, codigo_situacao_tributaria, codigo_natureza_operacao, "
    "id_categoria_nota_entrada, codigo_fornecedor)), "
    "vb AS (SELECT v.*, velmo_mat.pkg_item_entrada__calcula_base_dif_aliquota(v.forma, v.base_icms, v.diferencial_aliquota, "
    "v.aliquota_estado_origem, v.aliquota_icms_interno, 0, v.base_diferencial_aliquota) AS base FROM v), "
    "vv AS (SELECT vb.*, velmo_mat.pkg_item_entrada__calcula_valor_dif_aliquota(vb.forma, vb.base_icms, vb.base, vb.diferencial_aliquota, "
    "vb.aliquota_icms_interno, vb.aliquota_estado_origem) AS valor FROM vb) "
    "SELECT i.sequencial_item_entrada, kf.forma, vv.base, vv.valor FROM i "
    "JOIN kf USING (codigo_material, codigo_situacao_tributaria, codigo_natureza_operacao, id_categoria_nota_entrada, codigo_fornecedor) "
    "JOIN vv ON vv.forma = kf.forma AND vv.base_icms = i.base_icms AND vv.diferencial_aliquota = i.diferencial_aliquota "
    "AND vv.aliquota_estado_origem = i.aliquota_estado_origem AND vv.aliquota_icms_interno = i.aliquota_icms_interno "
    "AND vv.base_diferencial_aliquota IS NOT DISTINCT FROM i.base_diferencial_aliquota "
    "ORDER BY i.sequencial_item_entrada";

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
                platform::db::Sql bare(kBare, {{"NOTA", nota}});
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
