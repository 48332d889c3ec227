// The purchase orders of a purchase note over 10 and over 1,000 rows: the order search of a note
// whose supplier has 10 or 1,000 open orders (every row read, as the search grid does) beside the
// same statement run bare through libpq, with the statements of one search, one lookup and one
// check; and the items generated from an order of 10 or 1,000 items (the dialog's block in its
// transaction) beside a bare INSERT ... SELECT of the same rows. Needs the test cluster
// (scripts/pg start test) and its template database.
// Goal: one statement per search, lookup and check whatever the orders; searching and generating
// at most 3x bare, the time per row flat from 10 to 1,000.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "purchase/OrdemCompraNota_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "purchase_order_search";

// Suppliers 3680 (10 open orders, 2025/1-10) and 3681 (1,000, 2025/1001-2000), one item to receive
// each, and their notes 3680 and 3681; orders 2025/5010 and 2025/5100 of 10 and 1,000 items of
// supplier 3682 for the generation, on its note 3682.
const char kOrdens[] = R"SQL(
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social, cgc) VALUES
  (3680, 'Fornecedor Dez', '36800000000100'), (3681, 'Fornecedor Mil', '36810000000100'), (3682, 'Fornecedor Itens', '36820000000100');
INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, previsao_entrega, valor_total,
  enviada, aprovado, codigo_empresa, codigo_fornecedor)
SELECT 2025, n, 'B-' || n, TIMESTAMP '2025-01-01 00:00:00', TIMESTAMP '2025-01-20 00:00:00', 100, 1, 'S', 1,
       CASE WHEN n <= 10 THEN 3680 ELSE 3681 END
  FROM generate_series(1, 2000) n WHERE n <= 10 OR n > 1000;
INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
  quantidade_recebida, aprovado, valor_unitario, valor_total)
SELECT 3680000 + n, 2025, n, '3660', 10, 0, 1, 10, 100 FROM generate_series(1, 2000) n WHERE n <= 10 OR n > 1000;
INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, data_emissao, valor_total, enviada, aprovado,
  codigo_empresa, codigo_fornecedor)
VALUES (2025, 5010, 'G-10', TIMESTAMP '2025-01-01 00:00:00', 100, 1, 'S', 1, 3682),
       (2025, 5100, 'G-1000', TIMESTAMP '2025-01-01 00:00:00', 10000, 1, 'S', 1, 3682);
INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade,
  quantidade_recebida, aprovado, valor_unitario, valor_total)
SELECT 3690000 + n, 2025, CASE WHEN n <= 10 THEN 5010 ELSE 5100 END, '3660', 1, 0, 1, 10, 10 FROM generate_series(1, 1010) n;
INSERT INTO velmo_mat.nota_entrada
SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', k.nota, 'nota_entrada', k.nota,
        'codigo_fornecedor', k.fornecedor))).*
  FROM velmo_mat.nota_entrada n, (VALUES (3680, 3680), (3681, 3681), (3682, 3682)) k(nota, fornecedor)
 WHERE n.sequencial_nota_entrada = 3660;
ANALYZE;
)SQL";

// The bare generation: the same rows written straight from the order's items.
const char kInsereNu[] =
    "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_compra, codigo_material, "
    "codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade, quantidade_und, valor_unitario, valor_unitario_item, "
    "valor_mercadoria, valor_total) SELECT nextval('velmo_mat.sq_item_entrada'), 3682, ic.id_item_compra, ic.codigo_material, 2501, "
    "ic.codigo_unidade_medida, ic.codigo_unidade_medida, ic.quantidade, ic.quantidade, ic.valor_unitario, ic.valor_unitario, "
    "ic.valor_total, ic.valor_total FROM velmo_mat.item_compra ic WHERE ic.ano_ordem_compra = 2025 AND ic.numero_ordem_compra = CAST(:ordem AS numeric)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_ordem_compra", kQuem, kOrdens, 1);
    auto& db = lib.db();
    bench::Bare nu(lib.conn, kQuem);
    nu.prepare("pesquisa", purchase::PesquisaOrdemCompraNota_SQL);
    const int vezes = 20;
    double razaoPesquisa = 0, razaoGeracao = 0;

    // The search, and the statements of a search, a lookup and a check.
    for (const auto& [nota, cnpj, ordens] : {std::tuple{3680, "36800000000100", 10}, std::tuple{3681, "36810000000100", 1000}}) {
        const QString fornecedor = QString::fromLatin1(cnpj);
        platform::db::Query q(nullptr, QStringLiteral("Data_Base"));
        q.SetSql(QString::fromUtf8(purchase::PesquisaOrdemCompraNota_SQL));
        int linhas = 0;
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            q.Close();
            q.ParamByName(QStringLiteral("fornecedor")).setValue(fornecedor);
            q.ParamByName(QStringLiteral("data_emissao")).setValue(QDateTime(QDate(2026, 12, 27), QTime(0, 0)));
            q.ParamByName(QStringLiteral("codigo_empresa")).setValue(1);
            q.Open();
            linhas = 0;
            for (q.First(); !q.Eof(); q.Next(), ++linhas)
                for (int c = 0; c < q.FieldCount(); ++c) (void)q.Fields(c).AsString();
        }
        const double nosso = bench::ms(t0, Clock::now()) / vezes;
        const double comandosPesquisa = double(db.log().count() - antes) / vezes;
        const auto t1 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            PGresult* r = nu.query("pesquisa", {{"fornecedor", cnpj}, {"data_emissao", "2026-12-27"}, {"codigo_empresa", "1"}});
            for (int i = 0; i < PQntuples(r); ++i)
                for (int c = 0; c < PQnfields(r); ++c) (void)PQgetvalue(r, i, c);
            PQclear(r);
        }
        const double bare = bench::ms(t1, Clock::now()) / vezes;
        const long long antesBusca = db.log().count();
        const QVariant numero = QStringLiteral("B-%1").arg(ordens == 10 ? 5 : 1500);
        platform::db::Sql busca(purchase::OrdemCompraDaNota_SQL,
                                {{"numero_ordem", numero}, {"fornecedor", fornecedor}, {"data_emissao", QDateTime(QDate(2026, 12, 27), QTime(0, 0))},
                                 {"codigo_empresa", 1}});
        const bool achou = !busca.Open().IsEmpty();
        const long long comandosBusca = db.log().count() - antesBusca;
        const long long antesCheca = db.log().count();
        platform::db::Sql checa(purchase::OrdemCompraDoVinculo_SQL, {{"numero_ordem", numero}, {"fornecedor", fornecedor}, {"codigo_empresa", 1}});
        const bool passou = !checa.Open().IsEmpty();
        const long long comandosCheca = db.log().count() - antesCheca;
        std::printf("%s: note %d, %d open orders: search %.2f ms (%d rows, %.1f statements), bare %.2f ms, %.4f ms per order; "
                    "lookup %lld statement(s)%s, check %lld statement(s)%s\n",
                    kQuem, nota, ordens, nosso, linhas, comandosPesquisa, bare, nosso / ordens, comandosBusca, achou ? "" : " NOT FOUND",
                    comandosCheca, passou ? "" : " NOT FOUND");
        if (ordens == 1000) razaoPesquisa = bare > 0 ? nosso / bare : 0;
    }

    // The generation of an order's items, the rows removed again between runs.
    nu.prepare("insere", kInsereNu);
    for (const auto& [numero, itens] : {std::pair{5010, 10}, std::pair{5100, 1000}}) {
        const int ordem = numero, geracoes = 10;
        double nosso = 0, bare = 0;
        long long comandos = 0;
        for (int v = 0; v < geracoes; ++v) {
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            platform::db::EmTransacao(db, [&] {
                platform::db::Sql(purchase::GeraItemEntradaOrdem_SQL, {{"sequencial_nota", 3682}, {"ano", 2025}, {"ordem", ordem}}).Exec();
            });
            nosso += bench::ms(t0, Clock::now());
            comandos += db.log().count() - antes;
            bench::mustRun(lib.conn, "DELETE FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 3682", kQuem);
            const auto t1 = Clock::now();
            nu.exec("BEGIN");
            nu.run("insere", {{"ordem", std::to_string(ordem)}});
            nu.exec("COMMIT");
            bare += bench::ms(t1, Clock::now());
            bench::mustRun(lib.conn, "DELETE FROM velmo_mat.item_entrada WHERE sequencial_nota_entrada = 3682", kQuem);
        }
        nosso /= geracoes;
        bare /= geracoes;
        std::printf("%s: an order of %d items: generation %.2f ms (%.1f statements), bare insert %.2f ms, %.4f ms per item\n", kQuem, itens,
                    nosso, double(comandos) / geracoes, bare, nosso / itens);
        if (itens == 1000) razaoGeracao = bare > 0 ? nosso / bare : 0;
    }
    std::printf("ratio %.2f (ours/bare, the worse of the search over 1,000 open orders (%.2f) and the generation of 1,000 items (%.2f))\n",
                std::max(razaoPesquisa, razaoGeracao), razaoPesquisa, razaoGeracao);
    return 0;
}
