// The checks of a payable's cost distribution on titles of 10 and of 1,000 lines: the sum check
// against the title's value (Verifica_Rateio) and the checks before one line is stored, each in
// microseconds and statements beside the bare sum query of the title's lines. Needs the test
// cluster (scripts/pg start test) and its template database.
// Goal: the same statements for 10 and for 1,000 lines, and the sum check within 3x of the bare
// query.

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "ModalidadeBench.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/db/Sql.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "payable_cost_checks";

// Titles 99793 (10 lines) and 99794 (1,000) of the demo's supplier 99591 whose species requires
// the distribution, fully distributed on the fleet's fuel, which the session's user may use.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (99790, upper(CURRENT_USER), 'Faturista')
  ON CONFLICT DO NOTHING;
INSERT INTO velmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
  SELECT 9911, codigo_funcionario FROM velmo_rh.funcionario WHERE username = upper(CURRENT_USER) ON CONFLICT DO NOTHING;
UPDATE velmo_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE sequencial_especie_titulo = 25501;
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor, sequencial_especie_titulo) VALUES
  (99793, 'K-10', 1, 99591, date '2026-12-01', date '2026-12-31', 100, 25501),
  (99794, 'K-1000', 1, 99591, date '2026-12-01', date '2026-12-31', 10000, 25501);
INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
SELECT 9980000 + t * 10000 + n, 99792 + t, 12, 9911, 10 FROM generate_series(1, 2) t, generate_series(1, 1000) n WHERE t = 2 OR n <= 10;
ANALYZE;
)SQL";

const char kSomaBruta[] = "SELECT sum(valor) FROM velmo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = CAST(:t AS numeric)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_custo_checks", kQuem, std::string(kTitulos) + bench::titulosPagarVisiveis(), 1);
    auto& db = lib.db();
    double pior = 0;
    for (long long titulo : {99793LL, 99794LL}) {
        auto* lista = platform::ui::Form::Create<payables::TF_Titulo_Pagar>(nullptr);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("empresa")).setValue(1);
        lista->Q_TituloPagar->ParamByName(QStringLiteral("Chave")).setValue(titulo);
        lista->Show();
        auto* d = lista->Detalhe;
        d->AtivaOuDesativa = true;
        d->PreparaAlteracao(lista->Q_TituloPagar);
        d->Show();
        platform::db::Query* linhas = d->Q_Custo_Titulo_Pagar;
        const int n = linhas->RecordCount();
        const int vezes = 200;

        long long antes = db.log().count();
        auto t0 = Clock::now();
        for (int v = 0; v < vezes; ++v)
            if (!d->Verifica_Rateio()) return 1;
        const double rateio = bench::seconds(t0, Clock::now()) * 1e6 / vezes;
        const double comandosRateio = double(db.log().count() - antes) / vezes;

        // One line's checks: the line posted in the cache and dropped again, nothing stored.
        antes = db.log().count();
        t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) {
            linhas->First();
            linhas->Edit();
            linhas->FieldByName(QStringLiteral("VALOR")).SetAsString(QStringLiteral("10.00"));
            linhas->Post();
            linhas->CancelUpdates();
        }
        const double linha = bench::seconds(t0, Clock::now()) * 1e6 / vezes;
        const double comandosLinha = double(db.log().count() - antes) / vezes;

        antes = db.log().count();
        t0 = Clock::now();
        for (int v = 0; v < vezes; ++v) platform::db::Sql(QString::fromLatin1(kSomaBruta)).Bind("t", titulo).Value();
        const double bruto = bench::seconds(t0, Clock::now()) * 1e6 / vezes;
        const double comandosBruto = double(db.log().count() - antes) / vezes;
        std::printf("%s: %d lines: the sum check %.1f us (%.1f statements), one line's checks %.1f us (%.1f statements), "
                    "the bare sum query %.1f us (%.1f statements)\n",
                    kQuem, n, rateio, comandosRateio, linha, comandosLinha, bruto, comandosBruto);
        pior = std::max(pior, rateio / bruto);
        lista->Free();
    }
    std::printf("ratio %.2f (ours/bare time of the sum check, the worse of 10 and 1,000 lines)\n", pior);
    return 0;
}
