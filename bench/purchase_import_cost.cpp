// The average unit cost an import's save gives the stored items of its note
// (AtualizaCustoMedioItensNota: each row's DIFAL by the entry rules, then its cost over the note's
// chain, all written back in one statement) on notes of 10 and of 1,000 items; beside a bare
// reference doing the least the same work needs on a raw connection: the chain walked, the rows
// read with their DIFAL in one statement, the same formula on each row's values, the costs written
// in one statement. Prints microseconds and statements per item. Needs the test cluster
// (scripts/pg start test) and its template database, or VELMO_BENCH_DSN naming a database with the
// schema.
// Goal: at most 3x the bare reference, the same per item at 10 and at 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "DifalNu.h"
#include "platform/db/Database.h"
#include "platform/rtl/Decimal.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

using Clock = std::chrono::steady_clock;
using rtl::Decimal;

namespace {

Decimal valor(const PGresult* r, int i, int c) {
    return c < 0 || PQgetisnull(r, i, c) ? Decimal() : Decimal::fromString(QString::fromLatin1(PQgetvalue(r, i, c)));
}

Decimal r2(const Decimal& v) { return v.roundHalfAwayFromZero(2); }

// The rows' cost columns and their DIFAL, one statement.
const char kLinhas[] =
    "SELECT ie.sequencial_item_entrada, ie.valor_mercadoria, ie.valor_ipi, ie.credita_icms, ie.aliquota_icms, ie.reducao_base_icms, "
    "ie.valor_frete, ie.quantidade_und, d.forma, d.base, d.valor "
    "FROM velmo_mat.item_entrada ie JOIN (" /* the DIFAL of each row */ "%s) d USING (sequencial_item_entrada) "
    "WHERE ie.sequencial_nota_entrada = CAST(:NOTA AS numeric) ORDER BY ie.sequencial_item_entrada";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    // Notes 4740 and 4741 of company 1 from supplier 4040 (SP), 10 and 1,000 interstate items of
    // R$ 100 with a 12 % ICMS credit, on a note discount of R$ 1 an item.
    bench::Biblioteca b("velmo_bench_purchase_import_cost", "purchase_import_cost", R"SQL(
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_entrada,
       codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_funcionario, codigo_modelo_documento, total_produtos,
       desconto_valor, importada)
SELECT k, 1, k, '1', 'NF', velmo.sysdate(), 4040, 2701, 'A', 'M', 2501, '55', n * 100, n, 1 FROM (VALUES (4740, 10), (4741, 1000)) v(k, n);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
       quantidade, quantidade_conversao, quantidade_und, valor_total, valor_mercadoria, valor_unitario, codigo_natureza_operacao,
       codigo_situacao_tributaria, credita_icms, aliquota_icms, base_icms, aliquota_estado_origem, aliquota_icms_interno,
       diferencial_aliquota, codigo_unidade_medida, utilizacao)
SELECT 47400000 + g, CASE WHEN g <= 10 THEN 4740 ELSE 4741 END, '25001', 2501, 4, 4, 4, 100, 100, 25, 2102, '000', 1, 12, 100, 12, 18, 6,
       'KG', 'C'
  FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                        1);
    auto& db = b.db();
    PGconn* nua = bench::connect(b.dsn(), "purchase_import_cost");
    bench::Bare sql(nua, "purchase_import_cost");
    {
        std::string linhas(sizeof kLinhas + sizeof bench::kDifalNu, '\0');
        linhas.resize(std::size_t(std::snprintf(linhas.data(), linhas.size(), kLinhas, bench::kDifalNu)));
        sql.prepare("linhas", linhas);
    }
    sql.prepare("cabecalho", purchase::item::Q_CabecalhoCustoNota_SQL);
    sql.prepare("complementar", purchase::item::Q_NF_Complementar_SQL);
    sql.prepare("origem", purchase::item::Q_NF_Origem_SQL);
    sql.prepare("grava", purchase::item::Q_GravaCustoItensNota_SQL);
    std::string linha;
    int falhas = 0;
    double razao10 = 0, us10 = 0;
    long long comandos10 = 0;
    for (const auto& [nota, n] : {std::tuple{4740LL, 10}, std::tuple{4741LL, 1000}}) {
        const int vezes = n == 10 ? 100 : 3;
        double sOurs = 0, sBare = 0;
        long long comandos = 0;
        const std::string chave = std::to_string(nota);
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            if (purchase::item::AtualizaCustoMedioItensNota(nota) != n) ++falhas;
            auto t1 = Clock::now();
            comandos = db.log().count() - antes;
            sOurs += bench::seconds(t0, t1);
            auto t2 = Clock::now();
            {
                PGresult* h = sql.query("cabecalho", {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
                const Decimal produtos = valor(h, 0, PQfnumber(h, "total_produtos")), descontos = valor(h, 0, PQfnumber(h, "descontos")),
                              despesas = valor(h, 0, PQfnumber(h, "despesas_acessorias"));
                const std::string empresa = PQgetvalue(h, 0, PQfnumber(h, "codigo_empresa")),
                                  fornecedor = PQgetvalue(h, 0, PQfnumber(h, "codigo_fornecedor"));
                PQclear(h);
                // The chain: a note alone has none either way.
                for (const char* passo : {"complementar", "origem"})
                    if (!sql.run(passo, {{"EMPRESA", empresa}, {"SEQUENCIAL_NOTA_ENTRADA", chave}, {"DEVOLUCAO", "0"}, {"CLI_FOR", fornecedor}})
                             .empty())
                        ++falhas;
                PGresult* r = sql.query("linhas", {{"NOTA", chave}});
                const int cItem = PQfnumber(r, "sequencial_item_entrada"), cMerc = PQfnumber(r, "valor_mercadoria"),
                          cIpi = PQfnumber(r, "valor_ipi"), cCred = PQfnumber(r, "credita_icms"), cAliq = PQfnumber(r, "aliquota_icms"),
                          cRed = PQfnumber(r, "reducao_base_icms"), cFrete = PQfnumber(r, "valor_frete"),
                          cQtd = PQfnumber(r, "quantidade_und"), cForma = PQfnumber(r, "forma"), cBase = PQfnumber(r, "base"),
                          cValor = PQfnumber(r, "valor");
                std::string itens = "{", unitarios = "{", formas = "{", bases = "{", valores = "{";
                for (int i = 0; i < PQntuples(r); ++i) {
                    // The item screen's formula on the values this note carries (no IPI, PIS, COFINS or ST credit).
                    const Decimal m = valor(r, i, cMerc);
                    const Decimal s = produtos.isZero() ? Decimal() : (m * Decimal(100)).divide(produtos, 10);
                    const Decimal d = r2(descontos * s.divide(Decimal(100), 12)), e = r2(despesas * s.divide(Decimal(100), 12));
                    Decimal icms;
                    if (valor(r, i, cCred) == Decimal(1)) {
                        const Decimal liquido = r2(m) - d;
                        const Decimal base = r2(liquido - liquido * r2(valor(r, i, cRed)).divide(Decimal(100), 10));
                        icms = r2(r2(valor(r, i, cAliq)) * (base.isZero() ? liquido : base).divide(Decimal(100), 10));
                    }
                    const Decimal custo = r2(r2(m) + r2(valor(r, i, cIpi)) - icms - d + e + r2(valor(r, i, cFrete)) + r2(valor(r, i, cValor)));
                    const Decimal q = valor(r, i, cQtd);
                    const char* sep = i ? "," : "";
                    itens.append(sep).append(PQgetvalue(r, i, cItem));
                    unitarios.append(sep).append(custo.divide(q.isZero() ? Decimal(1) : q, 7).toString().toStdString());
                    formas.append(sep).append(PQgetvalue(r, i, cForma));
                    bases.append(sep).append(valor(r, i, cBase).toString().toStdString());
                    valores.append(sep).append(valor(r, i, cValor).toString().toStdString());
                }
                PQclear(r);
                for (std::string* a : {&itens, &unitarios, &formas, &bases, &valores}) a->append("}");
                PQclear(sql.query("grava", {{"SEQUENCIAL_NOTA_ENTRADA", chave}, {"ITENS", itens}, {"UNITARIOS", unitarios}, {"FORMAS", formas},
                                            {"BASES", bases}, {"VALORES", valores}}));
            }
            sBare += bench::seconds(t2, Clock::now());
        }
        // (100 - 1 - 11.88 + the DIFAL of 6) over 4 on both sides.
        PGresult* c = PQexec(nua, ("SELECT string_agg(DISTINCT CAST(valor_unitario AS text), ',') FROM velmo_mat.item_entrada "
                                   "WHERE sequencial_nota_entrada = " + chave).c_str());
        const std::string custos = PQntuples(c) > 0 ? PQgetvalue(c, 0, 0) : "";
        PQclear(c);
        if (custos != "23.2800") ++falhas, std::printf("cost %s\n", custos.c_str());
        const double usOurs = sOurs * 1e6 / vezes / n, usBare = sBare * 1e6 / vezes / n;
        const double razao = usBare > 0 ? usOurs / usBare : 0;
        if (n == 10) {
            razao10 = razao;
            us10 = usOurs;
            comandos10 = comandos;
        }
        std::printf("%4d items: %.1f us per item, %lld statements a run; bare %.1f us per item, 6 statements a run\n", n, usOurs, comandos,
                    usBare);
        char buf[300];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare per item at 1,000 items: %.1f us / %.1f us; %.2f at 10 with %.1f us), %lld statements a run "
                      "at 1,000, %lld at 10",
                      razao, usOurs, usBare, razao10, us10, comandos, comandos10);
        linha = buf;
    }
    if (falhas) std::printf("%d checks failed\n", falhas);
    std::printf("%s\n", linha.c_str());
    PQfinish(nua);
    return falhas ? 2 : 0;
}
