// The clerk's product change on the second-generation import grid: on NF-e of 10 and of 990 items
// (the most the layout allows), mapped in a category that learned nothing, every row's material
// typed into its cell, each change completing the row (name, units, factor, quantities, stock
// location), in ms per change beside the bare change: the material read by one prepared
// statement on a raw connection and the same six fields assigned to a plain memory table, then
// posted. And the statements of one change. Needs the test cluster (scripts/pg start test) and
// its template database. Goal: the statements of a change the same for 10 and for 990 rows.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "fixtures/DocumentosFornecedor.h"
#include "frame/NumEdit.h"
#include "platform/db/DataSet.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "grid_lookup";

// Materials "GL1" ... "GL990" (KG, boxes of 12) and a category that learned nothing.
const char kFixture[] =
    "INSERT INTO velmo_mat.material (codigo_material, descricao, unidade_medida, situacao, codigo_almoxarifado) "
    "SELECT 'GL' || i, 'MATERIAL ' || i, 'KG', 'D', 2501 FROM generate_series(1, 990) i;"
    "INSERT INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) "
    "SELECT 'GL' || i, 'CX', 12 FROM generate_series(1, 990) i;"
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao) VALUES (4229, 'SEM APRENDIZADO');"
    "ANALYZE;";

// The bare change: the material read, six fields of a plain memory table assigned and posted.
double bare(bench::Bare& b, int n, int vezes) {
    platform::db::MemTable t;
    for (const char* c : {"ProdutoPara", "DescricaoProdutoPara", "UnidadeMaterial", "UnidadeEstoque", "FatorConversao", "QuantidadeConvertida"})
        t.AddFieldDef(QString::fromLatin1(c), platform::db::FieldType::String, 60);
    t.Open();
    for (int i = 0; i < n; ++i) {
        t.Append();
        t.Post();
    }
    const auto t0 = Clock::now();
    for (int v = 0; v < vezes; ++v)
        for (int i = 1; i <= n; ++i) {
            const std::string codigo = "GL" + std::to_string(i);
            PGresult* r = b.query("material", {{"MATERIAIS", "{" + codigo + "}"}, {"CODIGO_EMPRESA", "1"}});
            const QString nome = QString::fromUtf8(PQgetvalue(r, 0, 1)), unidade = QString::fromUtf8(PQgetvalue(r, 0, 2));
            const QString fator = QString::fromUtf8(PQgetvalue(r, 0, 7));
            PQclear(r);
            t.SetRecNo(i);
            t.Edit();
            t.FieldByName(QStringLiteral("ProdutoPara")).SetValue(QString::fromStdString(codigo));
            t.FieldByName(QStringLiteral("DescricaoProdutoPara")).SetValue(nome);
            t.FieldByName(QStringLiteral("UnidadeMaterial")).SetValue(unidade);
            t.FieldByName(QStringLiteral("UnidadeEstoque")).SetValue(unidade);
            t.FieldByName(QStringLiteral("FatorConversao")).SetValue(fator);
            t.FieldByName(QStringLiteral("QuantidadeConvertida")).SetValue(fator);
            t.Post();
        }
    return bench::seconds(t0, Clock::now()) * 1000 / vezes;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_grade_importacao", kQuem, kFixture, 1);
    auto& db = lib.db();
    PGconn* cru = bench::connect(lib.dsn(), kQuem);
    bench::Bare b(cru, kQuem);
    b.prepare("material", purchase::Q_MaterialImportacao_SQL);
    double pior = 0;
    for (int n : {10, 990}) {
        fakes::NFe310 nfe;
        nfe.itens = n;
        auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
        t->CodigoEmpresa = 1;
        t->nEspecie = QStringLiteral("NFE");
        t->XMLDocument1.XML = fakes::DocumentoNFe(nfe);
        t->ExecutaWS(t->nEspecie);
        t->FormShow(t);
        t->edt_Data->SetDate(QDate(2015, 3, 12));
        t->edt_CategoriaEntrada->setText(QStringLiteral("4229"));
        t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
        const int vezes = n > 100 ? 2 : 20;
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v)
            for (int i = 0; i < n; ++i)
                if (!t->cxGrid1DBBandedTableView1->EditCell(i, QStringLiteral("ProdutoPara"), QStringLiteral("GL%1").arg(i + 1)))
                    std::printf("(row %d refused)\n", i);
        const double nosso = bench::seconds(t0, Clock::now()) * 1000 / vezes;
        const double comandos = double(db.log().count() - antes) / (double(vezes) * n);
        t->Free();
        const double puro = bare(b, n, vezes * 4);
        std::printf("%s: %d rows: a product change %.4f ms (%.2f statements a change), a bare change %.4f ms (%.2fx)\n", kQuem, n, nosso / n,
                    comandos, puro / n, nosso / puro);
        if (n > 100) pior = std::max(pior, nosso / puro);
    }
    PQfinish(cru);
    std::printf("ratio %.2f (ours/bare change: material read by one statement, six fields assigned; 990 rows)\n", pior);
    return 0;
}
