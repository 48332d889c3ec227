// The stock unit cost of every item of a purchase note of 10 and of 1,000 items, over a chain of
// complementary notes of length 1 and 5, as the import screens cost each row after an import (one
// run over the note's rows, posted into the screen's cached rows); beside a bare reference doing
// the least the same work needs: the same chain walk and the other notes' rows read through the
// same statements prepared on a raw connection, then the same formula on each row's values as its
// result gives them, the cost kept beside the row. Both sides start from the note's rows already
// read and leave the store to the note's save. Prints microseconds and statements per item.
// Needs the test cluster (scripts/pg start test) and its template database, or VELMO_BENCH_DSN
// naming a database with the schema.
// Goal: at most 3x the bare reference; the chain walk's statements once a run, the same at 10 and
// at 1,000 items.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "platform/db/Database.h"
#include "platform/rtl/Decimal.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"

using Clock = std::chrono::steady_clock;
using rtl::Decimal;

namespace {

// A row's columns the cost reads, by their place in a result.
struct Colunas {
    int mercadoria, desconto, frete, creditaIpi, ipi, valorIpi, creditaIcms, reducao, icms, creditaPis, pis, creditaCofins, cofins,
        creditaSt, st, stRetido, dif, quantidade;
    explicit Colunas(const PGresult* r)
        : mercadoria(PQfnumber(r, "valor_mercadoria")), desconto(PQfnumber(r, "valor_desconto_item")), frete(PQfnumber(r, "valor_frete")),
          creditaIpi(PQfnumber(r, "credita_ipi")), ipi(PQfnumber(r, "ipi")), valorIpi(PQfnumber(r, "valor_ipi")),
          creditaIcms(PQfnumber(r, "credita_icms")), reducao(PQfnumber(r, "reducao_icms")), icms(PQfnumber(r, "icms")),
          creditaPis(PQfnumber(r, "credita_pis")), pis(PQfnumber(r, "valor_pis_nfe")), creditaCofins(PQfnumber(r, "credita_cofins")),
          cofins(PQfnumber(r, "valor_cofins_nfe")), creditaSt(PQfnumber(r, "credita_icms_st")), st(PQfnumber(r, "valor_icms_st")),
          stRetido(PQfnumber(r, "valor_icms_st_retido")), dif(PQfnumber(r, "valor_diferencial_aliquota")),
          quantidade(PQfnumber(r, "quantidade_und")) {}
};

Decimal valor(const PGresult* r, int i, int c) {
    return c < 0 || PQgetisnull(r, i, c) ? Decimal() : Decimal::fromString(QString::fromLatin1(PQgetvalue(r, i, c)));
}

Decimal r2(const Decimal& v) { return v.roundHalfAwayFromZero(2); }

// The cost of one row on plain values: the first-generation formula (the goods before the item's
// discount, the note share cut to cents).
Decimal custo(const PGresult* r, int i, const Colunas& c, const Decimal& produtos, const Decimal& descontos, const Decimal& despesas) {
    const Decimal mercadoria = valor(r, i, c.mercadoria), bruto = mercadoria + valor(r, i, c.desconto);
    Decimal s = produtos.isZero() ? Decimal() : (bruto * Decimal(100)).divide(produtos, 10);
    const Decimal inteiro = s.round(0, rtl::Rounding::Truncate);
    s = inteiro + ((s - inteiro) * Decimal(100) + Decimal::fromString(u"0.0001")).round(0, rtl::Rounding::Truncate).divide(Decimal(100), 2);
    const Decimal d = r2(descontos * s.divide(Decimal(100), 12)), e = r2(despesas * s.divide(Decimal(100), 12));
    const Decimal um(1);
    const Decimal ipi = valor(r, i, c.creditaIpi) == um ? r2(valor(r, i, c.ipi) * mercadoria.divide(Decimal(100), 10)) : Decimal();
    Decimal icms;
    if (valor(r, i, c.creditaIcms) == um) {
        const Decimal m = r2(bruto) - d;
        const Decimal b = r2(m - m * r2(valor(r, i, c.reducao)).divide(Decimal(100), 10));
        icms = r2(r2(valor(r, i, c.icms)) * (b.isZero() ? m : b).divide(Decimal(100), 10));
    }
    const Decimal pis = valor(r, i, c.creditaPis) == um ? r2(valor(r, i, c.pis)) : Decimal();
    const Decimal cofins = valor(r, i, c.creditaCofins) == um ? r2(valor(r, i, c.cofins)) : Decimal();
    Decimal st, retido;
    if (valor(r, i, c.creditaSt) == um) {
        st = r2(valor(r, i, c.st));
        if (valor(r, i, c.stRetido) > Decimal() && valor(r, i, c.st).isZero()) retido = r2(valor(r, i, c.stRetido));
    }
    return r2(r2(bruto) + r2(valor(r, i, c.valorIpi)) - ipi - icms - pis - cofins - d + e + r2(valor(r, i, c.frete)) + st + retido +
              r2(valor(r, i, c.dif)));
}

}  // namespace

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
    PGconn* nua = bench::connect(b.dsn(), "purchase_item_cost");
    bench::Bare sql(nua, "purchase_item_cost");
    sql.prepare("itens", purchase::Q_Item_Entrada_SQL);
    sql.prepare("categoria", purchase::item::Q_DevolucaoCategoria_SQL);
    sql.prepare("complementar", purchase::item::Q_NF_Complementar_SQL);
    sql.prepare("origem", purchase::item::Q_NF_Origem_SQL);
    sql.prepare("linha", purchase::item::Q_NF_Item_SQL);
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
        // Ours: one run over the note's rows.
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        {
            purchase::item::CustoItensNota execucao;
            for (itens.First(); !itens.Eof(); itens.Next()) {
                itens.Edit();
                purchase::item::AtualizaValorUnitarioItensNota(itens, cabecalho, &execucao);
                itens.Post();
            }
        }
        auto t1 = Clock::now();
        const long long feitos = db.log().count() - antes;
        // The cost of the first row: (10 + 1 - the discount share, less the 12 % credit) plus 2 a complement, over 3.
        itens.First();
        const Decimal nosso = itens.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal();
        // Bare: the chain walked, the other notes' row of the material read once, each row costed.
        const std::string chave = std::to_string(nota);
        PGresult* linhas = sql.query("itens", {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        const Colunas col(linhas);
        auto t2 = Clock::now();
        const std::string fornecedor = "2501", empresa = "1";
        const std::string devolucao = sql.run("categoria", {{"SEQUENCIAL_CATEGORIA_ENTRADA", "2701"}});
        std::string atual = chave;
        auto segue = [&](const char* nome) {
            PGresult* r = sql.query(nome, {{"EMPRESA", empresa}, {"SEQUENCIAL_NOTA_ENTRADA", atual}, {"DEVOLUCAO", devolucao}, {"CLI_FOR", fornecedor}});
            const bool ha = PQntuples(r) > 0;
            if (ha) atual = PQgetvalue(r, 0, 0);
            PQclear(r);
            return ha;
        };
        while (segue("complementar")) {
        }
        std::vector<std::string> notas;
        do notas.push_back(atual);
        while (segue("origem"));
        // Each other note's row of the material, in the chain's order (the rows share one material).
        const int material = PQfnumber(linhas, "codigo_material");
        struct Outra {
            bool propria, existe;
            Decimal custo, quantidade;
        };
        std::vector<Outra> outras;
        for (const std::string& outra : notas) {
            if (outra == chave) {
                outras.push_back({true, true, {}, {}});
                continue;
            }
            PGresult* r = sql.query("linha", {{"SEQUENCIAL_NOTA_ENTRADA", outra}, {"CODIGO_MATERIAL", PQgetvalue(linhas, 0, material)}});
            Outra o{false, PQntuples(r) > 0, {}, {}};
            if (o.existe) {
                const Colunas c(r);
                o.custo = custo(r, 0, c, valor(r, 0, PQfnumber(r, "total_produtos_nota")), valor(r, 0, PQfnumber(r, "descontos_nota")),
                                valor(r, 0, PQfnumber(r, "despesas_acessorias_nota")));
                o.quantidade = valor(r, 0, c.quantidade);
            }
            outras.push_back(o);
            PQclear(r);
        }
        // The header's totals, as its row already read gives them.
        const Decimal produtos(10000), descontos(100), despesas;
        std::vector<Decimal> unitarios(std::size_t(PQntuples(linhas)));
        for (int i = 0; i < PQntuples(linhas); ++i) {
            Decimal t, divisor;
            for (const Outra& o : outras) {
                if (o.propria) {
                    t = r2(custo(linhas, i, col, produtos, descontos, despesas) + t);
                    divisor = valor(linhas, i, col.quantidade);
                } else if (o.existe) {
                    t = r2(o.custo + t);
                    divisor = o.quantidade;
                }
            }
            unitarios[std::size_t(i)] = t.divide(divisor.isZero() ? Decimal(1) : divisor, 7);
        }
        auto t3 = Clock::now();
        PQclear(linhas);
        const Decimal soma = unitarios.empty() ? Decimal() : unitarios.front();
        if (soma != nosso || soma.isZero()) ++falhas;
        const double usOurs = bench::seconds(t0, t1) * 1e6 / n, usBare = bench::seconds(t2, t3) * 1e6 / n;
        const int c = cadeia == 1 ? 0 : 1, k = n == 10 ? 0 : 1;
        razao[c][k] = usBare > 0 ? usOurs / usBare : 0;
        comandos[c][k] = feitos;
        std::printf("%4d items, chain of %d: %.1f us and %.2f statements per item; bare %.3f us per item\n", n, cadeia, usOurs,
                    double(feitos) / n, usBare);
    }
    // The statements are the run's, not the rows'.
    for (int c = 0; c < 2; ++c)
        if (comandos[c][0] != comandos[c][1]) ++falhas;
    if (falhas) std::printf("%d checks failed\n", falhas);
    char buf[300];
    std::snprintf(buf, sizeof buf,
                  "ratio %.2f (ours/bare time per item at 1,000 items, chain of 5; %.2f with a chain of 1; %.2f and %.2f at 10 items), "
                  "%lld statements a run with a chain of 5, %lld with a chain of 1, the same at 10 and 1,000 items (the chain walk)",
                  razao[1][1], razao[0][1], razao[1][0], razao[0][0], comandos[1][1], comandos[0][1]);
    std::printf("%s\n", buf);
    PQfinish(nua);
    return falhas ? 2 : 0;
}
