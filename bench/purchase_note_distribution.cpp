// A purchase note's financial cost distribution filled from an allocation table of 10 and of
// 1,000 items: the note's save and the inclusion in one transaction, as "Fin&anceiro" applies
// it; milliseconds and statements per line beside the least the same work needs, a bare insert of
// the same rows (each item's share of the note's value) in one statement. Each side takes its best
// run. Needs the test cluster (scripts/pg start test) and its template database.
// Goal: the same statements for 10 and for 1,000 lines, time per line flat, within 3x of the bare side.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "purchase/DistribuicaoCustoNota_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "purchase_note_distribution";

// Tables 3580 (10 items of 10 %) and 3581 (1,000 items of 0.1 %) over the packaging commitment;
// the demo's note 3580 (1.000,00) takes them.
const char kFixture[] = R"SQL(
INSERT INTO velmo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (3580, 'Dez'), (3581, 'Mil');
INSERT INTO velmo_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual)
  SELECT 358000 + n, 3580, 14, 9912, 10 FROM generate_series(1, 10) n
  UNION ALL SELECT 359000 + n, 3581, 14, 9913, 0.1 FROM generate_series(1, 1000) n;
ANALYZE;
)SQL";

const char kBruto[] =
    "INSERT INTO velmo_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor, "
    "origem) SELECT nextval('velmo_mat.sq_nota_entrada_custo'), 3580, i.codigo_empenho, i.codigo_objeto_custo, "
    "round(1000 * i.percentual / 100, 2), 'M' FROM velmo_ger.tabela_rateio_item i WHERE i.id_tabela_rateio = CAST(:tabela AS numeric)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_distribuicao", kQuem, kFixture, 1);
    auto& db = lib.db();
    double pior = 0;
    std::vector<double> porLinha;
    const auto limpa = [&db] { db.exec(QStringLiteral("DELETE FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 3580")); };
    for (const auto& [t, n] : {std::pair{3580, 10}, std::pair{3581, 1000}}) {
        const int tabela = t;
        const int vezes = n == 10 ? 20 : 5;
        double nosso = 0, bruto = 0;
        long long comandos = 0;
        for (int v = 0; v < vezes; ++v) {
            limpa();
            const long long antes = db.log().count();
            const auto t0 = Clock::now();
            platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
                db.exec(QStringLiteral("UPDATE velmo_mat.nota_entrada SET observacoes = 'rateio' WHERE sequencial_nota_entrada = 3580"));
                platform::db::Sql(purchase::IncluirNotaEntradaCusto_SQL, {{QStringLiteral("tabela"), tabela}, {QStringLiteral("nota"), 3580}})
                    .Exec();
            });
            const double n0 = bench::seconds(t0, Clock::now());
            comandos = db.log().count() - antes;
            if (v == 0 || n0 < nosso) nosso = n0;
            if (platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 3580"))
                    .Value()
                    .toInt() != n)
                return 1;
            limpa();
            const auto t1 = Clock::now();
            platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
                db.exec(QStringLiteral("UPDATE velmo_mat.nota_entrada SET observacoes = 'rateio' WHERE sequencial_nota_entrada = 3580"));
                platform::db::Sql(QString::fromLatin1(kBruto), {{QStringLiteral("tabela"), tabela}}).Exec();
            });
            const double b0 = bench::seconds(t1, Clock::now());
            if (v == 0 || b0 < bruto) bruto = b0;
        }
        const double msNosso = nosso * 1000 / n, msBruto = bruto * 1000 / n;
        std::printf("%s: %d lines: %.4f ms per line (%lld statements per inclusion, %.4f per line), bare %.4f ms (best of %d)\n", kQuem, n,
                    msNosso, comandos, double(comandos) / n, msBruto, vezes);
        pior = std::max(pior, msNosso / msBruto);
        porLinha.push_back(msNosso);
    }
    std::printf("ratio %.2f (ours/bare time per line, the worse of 10 and 1,000; 1,000/10 per line %.2f)\n", pior, porLinha[1] / porLinha[0]);
    return 0;
}
