// One change of a purchase note's discount typed on its header and left, on notes of 10 and of
// 1,000 items: every item's shares, ICMS, cost objects and unit value, the residue and the tax
// lines recomputed in one transaction, as the clerk gets it; beside a bare reference doing the
// least the same work needs: the note's amounts, the items' discount shares, ICMS bases, values and
// unit values, their cost objects, the generated tax lines made again and the changed columns read
// back for the list, in one transaction. Prints microseconds and statements per item and per run. Needs the
// test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a
// database with the schema.
// Goal: at most 3x the bare reference, the same per item at 10 and at 1,000 items, and the
// statements of a run growing by at most one or two per item.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "NotasEntradaBench.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Dialogs.h"
#include "purchase/ItensNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"

using Clock = std::chrono::steady_clock;
using rtl::Decimal;

namespace {

// The same rows written bare: the note's amounts, each item's discount share, ICMS base and value
// and unit value, its cost object brought to its value; then the note's generated tax lines made
// again and the items' changed columns read back for the list.
const char kBareNota[] =
    "UPDATE velmo_mat.nota_entrada SET desconto_valor = CAST(:desconto AS numeric), valor_total = total_produtos - CAST(:desconto AS numeric) "
    "WHERE sequencial_nota_entrada = CAST(:nota AS numeric)";
const char kBare[] =
    "UPDATE velmo_mat.item_entrada i SET desconto_nota = round(i.valor_mercadoria * CAST(:desconto AS numeric) / n.total_produtos, 2), "
    "base_icms = i.valor_mercadoria - round(i.valor_mercadoria * CAST(:desconto AS numeric) / n.total_produtos, 2), "
    "valor_icms = round((i.valor_mercadoria - round(i.valor_mercadoria * CAST(:desconto AS numeric) / n.total_produtos, 2)) "
    "* i.aliquota_icms / 100, 2), "
    "valor_unitario = (i.valor_mercadoria - round(i.valor_mercadoria * CAST(:desconto AS numeric) / n.total_produtos, 2)) / i.quantidade "
    "FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "AND i.sequencial_nota_entrada = CAST(:nota AS numeric)";
const char kBareCusto[] =
    "UPDATE velmo_mat.objeto_custo_item_entrada o SET valor = i.valor_mercadoria - i.desconto_nota FROM velmo_mat.item_entrada i "
    "WHERE i.sequencial_item_entrada = o.sequencial_item_entrada AND o.sequencial_nota_entrada = CAST(:nota AS numeric)";
const char kBareLeitura[] =
    "SELECT i.sequencial_item_entrada, i.desconto_nota, i.despesas_acessorias, i.base_icms, i.valor_icms, i.valor_unitario "
    "FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = CAST(:nota AS numeric) ORDER BY i.sequencial_item_entrada";

const char kSoma[] =
    "SELECT sum(desconto_nota) FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = CAST(:nota AS numeric)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 4010 and 4011 of company 1 (copies of the demo's open note 2501 without its access key, which is one a company) with 10 and 1,000
    // items of R$ 100 each, every one of its own material, ICMS 12 %, charged whole to one cost
    // object.
    bench::Biblioteca b("velmo_bench_purchase_header_recalc", "purchase_header_recalc", R"SQL(
INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, tipo_material, codigo_almoxarifado)
SELECT 'HR' || g, 'MATERIAL ' || g, 'UN', 'M', 2501 FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.nota, 'nota_entrada', k.nota, 'situacao', 'A', 'chave_acesso', NULL,
        'total_produtos', k.itens * 100, 'valor_total', k.itens * 100, 'valor_ipi', 0, 'valor_servico', 0, 'desconto_valor', 0,
        'despesas_acessorias', 0, 'valor_frete', 0))).*
  FROM velmo_mat.nota_entrada n, (VALUES (4010, 10), (4011, 1000)) k(nota, itens)
 WHERE n.sequencial_nota_entrada = 2501;
INSERT INTO velmo_mat.item_entrada
SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', 40100000 + g, 'sequencial_nota_entrada',
        CASE WHEN g <= 10 THEN 4010 ELSE 4011 END, 'codigo_material', 'HR' || g, 'valor_mercadoria', 100, 'valor_total', 100,
        'valor_unitario_item', 100, 'valor_unitario', 100, 'quantidade', 1, 'quantidade_und', 1, 'aliquota_icms', 12,
        'base_icms', 100, 'valor_icms', 12, 'desconto_nota', 0, 'despesas_acessorias', 0, 'acrescimo_nota', 0,
        'tributacao_alterada_manual', 0, 'valor_desconto_item', 0))).*
  FROM velmo_mat.item_entrada i, generate_series(1, 1010) g
 WHERE i.sequencial_item_entrada = 25011;
INSERT INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor, sequencial_item_entrada)
SELECT i.sequencial_item_entrada, i.sequencial_nota_entrada, i.codigo_material, i.codigo_almoxarifado, 2660, 2660, 100,
       i.sequencial_item_entrada
  FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada IN (4010, 4011);
UPDATE velmo.config_velmo SET ativa_log_auditoria = 0;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    bench::NotasEntrada notas(b, "purchase_header_recalc");

    std::string linha;
    double razao10 = 0, us10 = 0;
    long long comandos10 = 0;
    int falhas = 0;
    long long nota = 0;
    int n = 0;
    for (const auto& caso : {std::tuple{4010LL, 10}, std::tuple{4011LL, 1000}}) {
        std::tie(nota, n) = caso;
        const int vezes = n == 10 ? 30 : 4;
        double sOurs = 0, sBare = 0, melhorOurs = 1e9, melhorBare = 1e9;
        long long comandos = 0;
        const bool aberta = notas.altera(nota, [&](purchase::TF_Nota_Entrada_Detalhe_Novo& tela) {
            if (tela.Q_Item_Entrada->RecordCount() != n) ++falhas;
            for (int v = 0; v < vezes; ++v) {
                // 1,00 and 2,00 in turn, so that every run has something to apportion.
                const QString desconto = v % 2 ? QStringLiteral("2") : QStringLiteral("1");
                if (!tela.SetActiveControl(tela.DBEdit8) || tela.ActiveControl() != tela.DBEdit8) tela.SetActiveControl(tela.DBEdit8);
                tela.DBEdit8->TypeText(desconto);
                const long long antes = db.log().count();
                auto t0 = Clock::now();
                tela.SetActiveControl(tela.DBEdit4);
                const double s = bench::seconds(t0, Clock::now());
                comandos = db.log().count() - antes;
                sOurs += s;
                melhorOurs = std::min(melhorOurs, s);
                if (Decimal::fromVariant(platform::db::Sql(kSoma, {{"nota", nota}}).Value()) != Decimal(v % 2 ? 2 : 1)) ++falhas;
                auto t2 = Clock::now();
                platform::db::EmTransacao(db, [&] {
                    platform::db::Sql(kBareNota, {{"nota", nota}, {"desconto", desconto}}).Exec();
                    platform::db::Sql(kBare, {{"nota", nota}, {"desconto", desconto}}).Exec();
                    platform::db::Sql(kBareCusto, {{"nota", nota}}).Exec();
                    platform::db::Sql(purchase::ExcluiTributacaoAutomatica_SQL, {{"nota", nota}}).Exec();
                    platform::db::Sql(purchase::GeraTributacaoItem_SQL, {{"sequencial_nota", nota}}).Exec();
                    platform::db::Sql leitura(kBareLeitura, {{"nota", nota}});
                    if (leitura.Open().RecordCount() != n) ++falhas;
                });
                const double sb = bench::seconds(t2, Clock::now());
                sBare += sb;
                melhorBare = std::min(melhorBare, sb);
            }
        });
        if (!aberta) ++falhas;
        const double usOurs = melhorOurs * 1e6 / n, usBare = melhorBare * 1e6 / n;
        const double razao = usBare > 0 ? usOurs / usBare : 0;
        if (n == 10) {
            razao10 = razao;
            us10 = usOurs;
            comandos10 = comandos;
        }
        std::printf("%4d items: %.1f us per item, %lld statements a run (mean %.1f us per item); bare %.1f us per item, 6 statements\n", n,
                    usOurs, comandos, sOurs * 1e6 / vezes / n, usBare);
        char buf[300];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare per item at 1,000 items: %.1f us / %.1f us; %.2f at 10 with %.1f us), %lld statements a run "
                      "at 1,000, %lld at 10, one commit",
                      razao, usOurs, usBare, razao10, us10, comandos, comandos10);
        linha = buf;
    }
    return bench::Conclui(b, falhas, linha);
}
