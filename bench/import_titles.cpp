// The payable titles a CT-e's category exit rebuilds on the second-generation import screen: the
// carrier's plan of 10 and of 1,000 instalments, and the document's own 10 and 1,000
// instalments, in µs per title, beside the bare work they cannot do without: the carrier's rules
// and the supplier's name read once (the same statements, prepared on a raw connection), the
// same titles appended to a memory table of the same fields with their values. And the
// statements of one rebuild. Needs the test cluster (scripts/pg start test) and its template
// database. Goal: at most 3x the bare appends, flat from 10 to 1,000 titles.
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "TitulosImportacaoBench.h"
#include "fixtures/DocumentosFornecedor.h"
#include "frame/NumEdit.h"
#include "platform/db/DataSet.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "import_titles";

// Supplier 9471 is a carrier with a rule set of its own, in a freight category, with the
// freight financial closing on.
const char kFixture[] =
    "UPDATE velmo.config_velmo SET utiliza_fechamento_fin_frete = 1;"
    "INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, frete) VALUES (4420, 'FRETE BENCH', 1);"
    "INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, id_transp_parametros_regras) "
    "VALUES (4420, 'Transportes Bench', 9471, 4420);"
    "ANALYZE;";

// n instalments of equal percent, the last with what the rounding leaves.
std::string regras(int n) {
    return "INSERT INTO velmo_ven.transp_parametros_parcelas (id_transp_parametros_parcelas, id_transp_parametros_regras, numero, "
           "percentual, dias_vencimento) SELECT 442000 + i, 4420, i, round(100.0 / " +
           std::to_string(n) + ", 4), i FROM generate_series(1, " + std::to_string(n) + ") i";
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_titulos_importacao", kQuem, kFixture, 1);
    auto& db = lib.db();
    PGconn* nua = bench::connect(lib.dsn(), kQuem);
    bench::Bare sql(nua, kQuem);
    sql.prepare("transportadora", purchase::Q_VerificaTransportadora_SQL);
    sql.prepare("razao", purchase::Q_RazaoSocialFornecedor_SQL);
    double pior = 0;
    for (const bool plano : {true, false}) {
        for (int n : {10, 1000}) {
            fakes::CTe200 cte;
            if (plano) {
                db.exec(QStringLiteral("DELETE FROM velmo_ven.transp_parametros_parcelas WHERE id_transp_parametros_regras = 4420"));
                db.exec(QString::fromStdString(regras(n)));
            } else {
                for (int i = 1; i <= n; ++i) cte.dups.push_back({QString::number(i), QStringLiteral("2015-04-10"), QStringLiteral("1.00")});
            }
            auto* t = platform::ui::Form::Create<purchase::TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(nullptr);
            t->CodigoEmpresa = 1;
            t->nEspecie = QStringLiteral("CTE");
            t->XMLDocument1.XML = fakes::DocumentoCTe(cte);
            t->ExecutaWS(t->nEspecie);
            t->FormShow(t);
            t->edt_CategoriaEntrada->setText(plano ? QStringLiteral("4420") : QString());
            const int vezes = n > 100 ? 5 : 100;
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            for (int v = 0; v < vezes; ++v) t->geraTitulosAutomaticos();
            const double nosso = bench::seconds(t0, Clock::now()) * 1e6 / vezes / n;
            const double comandos = double(db.log().count() - antes) / vezes;
            const int titulos = t->RxMTitulos->RecordCount();
            t->Free();
            const double puro = bench::TitulosPuros(sql, "9471", plano ? "4420" : "0", n, vezes, QDate(2015, 3, 10));
            std::printf("%s: %s %d: %d titles, %.2f us per title (%.1f statements a rebuild), bare append %.2f us per title (%.2fx)\n", kQuem,
                        plano ? "carrier plan" : "document instalments", n, titulos, nosso, comandos, puro, nosso / puro);
            pior = std::max(pior, nosso / puro);
        }
    }
    PQfinish(nua);
    std::printf("ratio %.2f (ours/bare: the same two reads and memory-table appends of the same titles; worst case)\n", pior);
    return 0;
}
