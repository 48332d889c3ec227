// The PIS and COFINS credit rates of every item of a note (BuscaAliquotaPisCofins for tax 3 and 4,
// as the note's post of each item asks them) on notes of 10 and of 1,000 items, inside one run of
// reads as the note's refresh of its items makes; beside a bare reference doing the least the same
// work needs: the presumed credit and both observation rates of each material, CFOP and company of
// the note read in one statement, then each row's own looked up and multiplied out. Prints microseconds and statements per item. Needs the test cluster
// (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database with
// the schema.
// Goal: at most 3x the bare reference, the same per item at 10 and at 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>

#include <QHash>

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
    "SELECT i.sequencial_item_entrada, i.codigo_material, n.codigo_empresa, i.codigo_natureza_operacao FROM velmo_mat.item_entrada i "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "WHERE i.sequencial_nota_entrada = CAST(:NOTA AS numeric) ORDER BY i.sequencial_item_entrada";

const char kTaxas[] =
    "SELECT x.codigo_material, x.codigo_empresa, x.codigo_natureza_operacao, "
    "(SELECT COALESCE(cp.credito_presumido_pis_cofins, cm.credito_presumido_pis_cofins) / 100 FROM velmo_mat.material m "
    "LEFT JOIN velmo_fis.classificacao_fiscal cm ON cm.codigo_classificacao_fiscal = m.codigo_classificacao_fiscal "
    "LEFT JOIN velmo_ven.produto p ON p.codigo_material = m.codigo_material "
    "LEFT JOIN velmo_fis.classificacao_fiscal cp ON cp.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal "
    "WHERE m.codigo_material = x.codigo_material ORDER BY p.sequencial_produto LIMIT 1) AS presumido, "
    "(SELECT o.aliquota FROM velmo_mat.observacao_imposto o WHERE o.sequencial_natureza_operacao = x.codigo_natureza_operacao "
    "AND o.codigo_tipo_imposto = 3 AND COALESCE(o.codigo_empresa, x.codigo_empresa) = x.codigo_empresa "
    "ORDER BY o.codigo_empresa NULLS LAST, o.id_observacao_imposto LIMIT 1) AS pis, "
    "(SELECT o.aliquota FROM velmo_mat.observacao_imposto o WHERE o.sequencial_natureza_operacao = x.codigo_natureza_operacao "
    "AND o.codigo_tipo_imposto = 4 AND COALESCE(o.codigo_empresa, x.codigo_empresa) = x.codigo_empresa "
    "ORDER BY o.codigo_empresa NULLS LAST, o.id_observacao_imposto LIMIT 1) AS cofins "
    "FROM (SELECT DISTINCT i.codigo_material, n.codigo_empresa, i.codigo_natureza_operacao FROM velmo_mat.item_entrada i "
    "JOIN velmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada "
    "WHERE i.sequencial_nota_entrada = CAST(:NOTA AS numeric)) x";

// The rates of each material, CFOP and company of the note read in one statement, then each row's
// own found by its three values and multiplied out.
Decimal bare(platform::db::DataSet& q, qint64 nota) {
    platform::db::Sql leitura(kTaxas, {{"NOTA", nota}});
    auto& r = leitura.Open();
    QHash<QString, std::pair<Decimal, Decimal>> taxas;
    const auto chave = [](platform::db::DataSet& d) {
        return d.FieldByName(QStringLiteral("CODIGO_MATERIAL")).AsString() + QLatin1Char('|') + d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString() +
               QLatin1Char('|') + d.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString();
    };
    for (r.First(); !r.Eof(); r.Next()) {
        const Decimal presumido = r.FieldByName(QStringLiteral("PRESUMIDO")).AsDecimal();
        const Decimal fator = presumido > Decimal() ? presumido : Decimal(1);
        taxas.insert(chave(r), {(fator * r.FieldByName(QStringLiteral("PIS")).AsDecimal()).divide(Decimal(100), 10),
                                (fator * r.FieldByName(QStringLiteral("COFINS")).AsDecimal()).divide(Decimal(100), 10)});
    }
    Decimal soma;
    for (q.First(); !q.Eof(); q.Next()) {
        const auto& t = taxas[chave(q)];
        soma = soma + t.first + t.second;
    }
    return soma;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 4032 and 4033 of company 1 with 10 and 1,000 fillet items of CFOP 1102, whose material's
    // classification gives a presumed credit of 50 %.
    bench::Biblioteca b("velmo_bench_purchase_item_credit_rates", "purchase_item_credit_rates", R"SQL(
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, credito_presumido_pis_cofins) VALUES (4032, '02013000', 50);
UPDATE velmo_mat.material SET codigo_classificacao_fiscal = 4032 WHERE codigo_material = '25001';
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 4030, 2701, 'A', 'M', 2501, '55', n * 100 FROM (VALUES (4032, 10), (4033, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, codigo_natureza_operacao,
       codigo_situacao_tributaria, situacao_pis, situacao_cofins, codigo_unidade_medida, utilizacao)
SELECT 40320000 + g, CASE WHEN g <= 10 THEN 4032 ELSE 4033 END, '25001', 2501, 1, 1, 1, 100, 100, 1102, '000', '50', '50', 'KG', 'C'
  FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    auto* tela = platform::ui::Form::Create<purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo>(nullptr);

    bench::FigurasPorItem figuras(1);
    int falhas = 0;
    for (const auto& [nota, n] : {std::tuple{4032LL, 10}, std::tuple{4033LL, 1000}}) {
        platform::db::Sql itens(kItens, {{"NOTA", nota}});
        auto& q = itens.Open();
        if (q.RecordCount() != n) ++falhas;
        const int vezes = n == 10 ? 200 : 5;
        double sOurs = 0, sBare = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            Decimal soma;
            {
                const purchase::taxrules::LeiturasDaExecucao leituras;
                for (q.First(); !q.Eof(); q.Next()) soma = soma + tela->BuscaAliquotaPisCofins(q, 3) + tela->BuscaAliquotaPisCofins(q, 4);
            }
            auto t1 = Clock::now();
            comandos = db.log().count() - antes;
            sOurs += bench::seconds(t0, t1);
            auto t2 = Clock::now();
            const Decimal somaBare = bare(q, nota);
            sBare += bench::seconds(t2, Clock::now());
            // 0.5 x (1,65 + 7,6) / 100 a row.
            if (soma != somaBare || soma != Decimal::fromString(u"0.04625") * Decimal(n)) ++falhas;
        }
        figuras.mede(n, sOurs, sBare, vezes, comandos);
    }
    tela->Free();
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", figuras.linha.c_str());
    return falhas ? 2 : 0;
}
