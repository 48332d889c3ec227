// The third-generation import screen's distribution lines made at the save: a freight category's
// lines from the stock accounts of a related incoming note of 10 and of 990 items (one line per
// note item, its share of the freight), and the unattended freight entry's one line beside 10 and
// 990 lines already made, in ms per item and statements per item, beside the bare reading of the
// same rows: the note's items read by the same statement on a raw connection, each share worked
// out and kept in a plain vector, and the accounts read once. A lookup per line would be one
// statement per item.
// The lines from the linked orders for 10 and 990 direct-application items (two lines each, 60/40,
// from a direct order's cost lines) beside the bare reading of the same shares by the same
// statement on a raw connection, each item's six amounts shared and kept in a plain vector.
// Goal: at most 3x the bare reading, a constant count of statements, the ms per item flat from 10 to 990.
// Needs the test cluster (scripts/pg start test) and its template database.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/rtl/Decimal.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Distribuicao_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_distribution";

// Category 5220 charges freight to the stock accounts of a related note's items: materials
// "BD1" ... "BD990" of groups 5220/1 (account 5220) and 5220/2 (5221); incoming notes 5220 (10
// items) and 5221 (990 items) of company 1.
const char kFixture[] =
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, frete, obter_conta_doc_referenciado) "
    "VALUES (5220, 'BENCH FRETE', 1, 1);"
    "INSERT INTO velmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES "
    "(5220, 1, 5220, 'ESTOQUE A'), (5221, 1, 5221, 'ESTOQUE B');"
    "INSERT INTO velmo_ger.empenho (codigo_empenho, descricao, codigo_conta_contabil) VALUES (5220, 'ESTOQUE A', 5220), "
    "(5221, 'ESTOQUE B', 5221);"
    "INSERT INTO velmo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (5220, 1, 'A'), (5220, 2, 'B');"
    "INSERT INTO velmo_mat.grupo_conta_contabil (codigo_empresa, codigo_familia, codigo_grupo, conta_estoque) VALUES "
    "(1, 5220, 1, 5220), (1, 5220, 2, 5221);"
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_familia, codigo_grupo) "
    "SELECT 'BD' || i, 'MATERIAL ' || i, 'KG', 'D', 5220, 1 + i % 2 FROM generate_series(1, 990) i;"
    "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, situacao, especie, data_emissao, "
    "codigo_fornecedor, valor_total) VALUES (5220, 1, 5220, '1', 'F', 'NFE', TIMESTAMP '2026-12-14 00:00:00', 9471, 100), "
    "(5221, 1, 5221, '1', 'F', 'NFE', TIMESTAMP '2026-12-14 00:00:00', 9471, 100);"
    "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, valor_total) "
    "SELECT 5220000 + i, 5220, 'BD' || i, 10 + i FROM generate_series(1, 10) i UNION ALL "
    "SELECT 5221000 + i, 5221, 'BD' || i, 10 + i FROM generate_series(1, 990) i;"
    // The direct order 2026/5220 buys every material, each charged 60/40 to accounts 5220 and 5221.
    "INSERT INTO velmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, valor_total, enviada, aprovado, "
    "codigo_empresa, codigo_fornecedor, direta) VALUES (2026, 5220, 'BENCH', 99000, 1, 'S', 1, 9471, 1);"
    "INSERT INTO velmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, "
    "quantidade_recebida, aprovado, valor_unitario, valor_total, tipo_aplicacao) "
    "SELECT 5220000 + i, 2026, 5220, 'BD' || i, 10, 0, 1, 10, 100, 'A' FROM generate_series(1, 990) i;"
    "INSERT INTO velmo_mat.item_compra_custo (id_item_compra_custo, id_item_compra, codigo_empenho, valor) "
    "SELECT 5220000 + i, 5220000 + i, 5220, 60 FROM generate_series(1, 990) i UNION ALL "
    "SELECT 5230000 + i, 5220000 + i, 5221, 40 FROM generate_series(1, 990) i;";

using TelaV3 = purchase::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// The screen as the save finds it: one direct-application freight item of 1,000.00, category 5220 read, the note
// among the related documents.
TelaV3* tela(long long nota) {
    auto* t = platform::ui::Form::Create<TelaV3>(nullptr);
    t->CodigoEmpresa = 1;
    auto& q = *t->q_CategoriaEntrada;
    q.SetSql(QString::fromLatin1(purchase::Q_CategoriaEntradaV3_SQL));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(5220);
    q.Open();
    auto& d = *t->RxMemoryData;
    d.Append();
    d.FieldByName(QStringLiteral("id_item")).SetValue(1);
    d.FieldByName(QStringLiteral("AplicacaoDireta")).SetValue(1);
    d.FieldByName(QStringLiteral("ProdutoValor")).SetValue(QStringLiteral("1000.00"));
    d.FieldByName(QStringLiteral("ProdutoValorLiquido")).SetValue(QStringLiteral("1000.00"));
    d.Post();
    auto& r = *t->RxMemoryDocRelacionados;
    r.Append();
    r.FieldByName(QStringLiteral("tipo_doc")).SetValue(QStringLiteral("Entrada"));
    r.FieldByName(QStringLiteral("sequencial_nota")).SetValue(nota);
    r.Post();
    return t;
}

// The bare side: the note's items read, each share worked out and kept; the accounts read once.
double bare(bench::Bare& b, long long nota, int vezes) {
    const auto t0 = Clock::now();
    std::size_t soma = 0;
    for (int v = 0; v < vezes; ++v) {
        PGresult* r = b.query("itens", {{"SEQUENCIAL_NOTA", std::to_string(nota)}, {"CODIGO_EMPRESA", "1"}});
        std::vector<std::pair<std::string, rtl::Decimal>> linhas;
        rtl::Decimal total;
        for (int i = 0; i < PQntuples(r); ++i) {
            linhas.emplace_back(PQgetvalue(r, i, 0), rtl::Decimal::fromString(QString::fromLatin1(PQgetvalue(r, i, 1))));
            total += linhas.back().second;
        }
        PQclear(r);
        const rtl::Decimal frete = rtl::Decimal::fromString(QStringLiteral("1000.00"));
        for (auto& [conta, valor] : linhas) valor = (frete * valor).divide(total, 2, rtl::Rounding::HalfEven);
        for (const char* conta : {"5220", "5221"}) soma += b.run("conta", {{"CONTA", conta}, {"CODIGO_EMPRESA", "1"}}).size();
        soma += linhas.size();
    }
    if (soma == 0) std::printf("(nothing read)\n");
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

// The screen as the save finds it with `n` direct-application items of materials BD1 ... BDn
// (1,000.00 with 10.00 freight and 5.00 IPI each) and the direct order listed, no line yet.
TelaV3* telaOrdens(int n) {
    auto* t = platform::ui::Form::Create<TelaV3>(nullptr);
    t->CodigoEmpresa = 1;
    t->ordemCompraDireta = 1;
    t->Memo_OrdemCompra->SetText(QStringLiteral("2026/5220"));
    auto& d = *t->RxMemoryData;
    // The rows as the mapping left them: the material's own lookups are no part of the figure.
    auto& material = d.FieldByName(QStringLiteral("ProdutoPara"));
    const auto aoMudar = material.OnChange;
    material.OnChange = {};
    for (int i = 1; i <= n; ++i) {
        d.Append();
        d.FieldByName(QStringLiteral("id_item")).SetValue(i);
        d.FieldByName(QStringLiteral("ProdutoPara")).SetValue(QStringLiteral("BD%1").arg(i));
        d.FieldByName(QStringLiteral("AplicacaoDireta")).SetValue(1);
        d.FieldByName(QStringLiteral("ProdutoValor")).SetValue(QStringLiteral("1000.00"));
        d.FieldByName(QStringLiteral("ValorFrete")).SetValue(QStringLiteral("10.00"));
        d.FieldByName(QStringLiteral("ValorIPI")).SetValue(QStringLiteral("5.00"));
        d.Post();
    }
    material.OnChange = aoMudar;
    return t;
}

// The bare side of the order lines: the shares read by the same statement, each item's six
// amounts shared, rounded and kept.
double bareOrdens(bench::Bare& b, int n, int vezes) {
    std::string materiais = "{";
    for (int i = 1; i <= n; ++i) materiais += (i > 1 ? ",BD" : "BD") + std::to_string(i);
    materiais += "}";
    const auto t0 = Clock::now();
    std::size_t soma = 0;
    const rtl::Decimal valores[] = {rtl::Decimal::fromString(QStringLiteral("1000.00")), rtl::Decimal(), rtl::Decimal(),
                                    rtl::Decimal::fromString(QStringLiteral("10.00")), rtl::Decimal::fromString(QStringLiteral("5.00")),
                                    rtl::Decimal()};
    for (int v = 0; v < vezes; ++v) {
        PGresult* r = b.query("ordens", {{"ORDENS", "{2026/5220}"}, {"MATERIAIS", materiais}, {"DIRETA", "1"}});
        std::vector<std::pair<std::string, rtl::Decimal>> linhas;
        for (int i = 0; i < PQntuples(r); ++i) {
            const rtl::Decimal rateio = rtl::Decimal::fromString(QString::fromLatin1(PQgetvalue(r, i, 5)));
            rtl::Decimal valor;
            for (const rtl::Decimal& x : valores) valor += (rateio * x).roundHalfEven(2);
            linhas.emplace_back(PQgetvalue(r, i, 1), valor);
        }
        PQclear(r);
        soma += linhas.size();
    }
    if (soma == 0) std::printf("(nothing read)\n");
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_distribuicao_v3", kQuem, kFixture, 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::Bare b(cru, kQuem);
    b.prepare("itens", purchase::Q_ContaEstoqueDocReferenciado_SQL);
    b.prepare("conta", purchase::Q_ContaContabilDistribuicao_SQL);
    b.prepare("ordens", purchase::Q_RateioOrdemCompraV3_SQL);
    double pior = 0;
    for (const auto& [n, nota] : {std::pair{10, 5220LL}, std::pair{990, 5221LL}}) {
        const int vezes = n > 100 ? 5 : 50;
        long long comandos = 0, comandosCte = 0;
        Clock::duration passe{}, passeCte{};
        for (int v = 0; v < vezes; ++v) {
            TelaV3* t = tela(nota);
            long long antes = db.log().count();
            auto t0 = Clock::now();
            t->GeraDistribuicaoFrete();
            passe += Clock::now() - t0;
            comandos += db.log().count() - antes;
            // Counted as the save sees them, the grid's filter off.
            t->RxMDistribuicaoCusto->SetFiltered(false);
            if (t->RxMDistribuicaoCusto->RecordCount() != n) std::printf("(%d lines made of %d)\n", t->RxMDistribuicaoCusto->RecordCount(), n);
            // The freight entry's line finds the lines made and adds none.
            t->MultiCte_CONTA = 5220;
            antes = db.log().count();
            t0 = Clock::now();
            t->GeraDistribuicaoMultiCte();
            passeCte += Clock::now() - t0;
            comandosCte += db.log().count() - antes;
            t->RxMDistribuicaoCusto->SetFiltered(false);
            if (t->RxMDistribuicaoCusto->RecordCount() != n) std::printf("(the freight entry's line added to %d)\n", n);
            t->Free();
        }
        const double nosso = std::chrono::duration<double, std::milli>(passe).count() / vezes;
        const double cte = std::chrono::duration<double, std::milli>(passeCte).count() / vezes;
        const double puro = bare(b, nota, vezes * 4);
        std::printf("%s: note items %d: the freight lines %.4f ms per item (%.1f statements, %.3f per item), the freight entry's check "
                    "%.4f ms per line (%.1f statements), a bare reading %.4f ms per item (%.2fx)\n",
                    kQuem, n, nosso / n, double(comandos) / vezes, double(comandos) / vezes / n, cte / n, double(comandosCte) / vezes,
                    puro / n, nosso / puro);
        if (n > 100) pior = std::max(pior, nosso / puro);
    }
    double piorOrdens = 0;
    for (int n : {10, 990}) {
        const int vezes = n > 100 ? 5 : 50;
        long long comandos = 0;
        Clock::duration passe{};
        for (int v = 0; v < vezes; ++v) {
            TelaV3* t = telaOrdens(n);
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            t->GeraDistribuicaoOrdemCompra();
            passe += Clock::now() - t0;
            comandos += db.log().count() - antes;
            t->RxMDistribuicaoCusto->SetFiltered(false);
            if (t->RxMDistribuicaoCusto->RecordCount() != 2 * n) std::printf("(%d order lines made of %d)\n", t->RxMDistribuicaoCusto->RecordCount(), 2 * n);
            t->Free();
        }
        const double nosso = std::chrono::duration<double, std::milli>(passe).count() / vezes;
        const double puro = bareOrdens(b, n, vezes * 4);
        std::printf("%s: direct-application items %d: the order lines %.4f ms per item (%.1f statements, %.3f per item), a bare reading "
                    "%.4f ms per item (%.2fx)\n",
                    kQuem, n, nosso / n, double(comandos) / vezes, double(comandos) / vezes / n, puro / n, nosso / puro);
        if (n > 100) piorOrdens = std::max(piorOrdens, nosso / puro);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare reading, the worse of: the freight lines %.2f (the note's items read once, each share worked out, the "
                "accounts read once) and the order lines %.2f (the shares read once, each item's six amounts shared); 990 items)\n",
                std::max(pior, piorOrdens), pior, piorOrdens);
    return 0;
}
