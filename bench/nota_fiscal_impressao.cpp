// "&Nota Fiscal" of the invoiced-notes screen on 10, 100 and 200 ticked notes of the billed load,
// the configured routine a stand-in that prints nothing: the time and the statements of the
// action (each note costs the same few statements: its branch and its selection row). Needs the
// test cluster (scripts/pg start test) and its template database.
#include <QItemSelectionModel>
#include <QTableView>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "NotasFaturadasBench.h"
#include "frame/U_Impressao.h"
#include "invoicing/U_Nota_Faturada.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "nota_fiscal_impressao";
int gChamadas = 0;
void rotinaVazia(void*) { ++gChamadas; }
// The name must match the imprime_nota_saida value written by the fixture in main. The pointer's
// real type is erased by the cast, so FormaArgumentos::A has to describe a routine taking one
// void*, or the call goes through the wrong signature.
const velmo::RotinaImpressao kRotina[] = {{"ex_impressao_nota_saida_bench", velmo::FormaArgumentos::A,
                                            reinterpret_cast<void (*)()>(&rotinaVazia), velmo::TipoDocumento::NotaSaida}};

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    const std::string fixture =
        "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (99921, upper(session_user), 'Bench')"
        " ON CONFLICT DO NOTHING;"
        "UPDATE velmo.config_velmo SET controla_formulario = 0, imprime_nota_saida = 'ex_impressao_nota_saida_bench';"
        "UPDATE velmo_ven.parametros SET utiliza_nfe = 0;"
        "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio,"
        " especie, serie, situacao, origem, valor_total)"
        " SELECT 996000 + k, 996000 + k, 1, 9, 'NF', 'BEN', 'G', 'A', 10 FROM generate_series(1, 200) k;"
        "ANALYZE;";
    bench::Biblioteca lib("velmo_bench_nota_fiscal_impressao", kQuem, fixture, 1);
    velmo::RegistraRotinasImpressao(kRotina, 1);
    auto& db = lib.db();
    invoicing::TF_Nota_Faturada* aberta = bench::AbreNotasFaturadas(kQuem);
    if (!aberta) return 1;
    auto& lista = *aberta;
    int rc = 0;
    // Distinct statement costs per extra note. Three run sizes give two differences, and one
    // surviving value means both agree.
    std::set<long long> porNota;
    long long anterior = -1;
    int notasAntes = 0;
    for (int n : {10, 100, 200}) {
        auto& g = *lista.DBGrid1;
        // Without this the rows ticked for the previous size would stay selected and be printed
        // again.
        g.View()->clearSelection();
        int marcadas = 0;
        // Only the fixture's notes, 996001 to 996200, pass the filter, so other notes of the load
        // stay unticked. Ticking stops at n; if fewer are listed, marcadas falls short and the
        // check after the click fails the run.
        for (int r = 0; r < g.ViewRowCount(); ++r)
            if (g.Value(g.RecordOfViewRow(r), QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toLongLong() > 996000 && marcadas < n) {
                g.View()->selectionModel()->select(g.View()->model()->index(r, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
                ++marcadas;
            }
        // Done before the counter and the clock are read, so neither ticking nor positioning is
        // charged to the action.
        lista.Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 996001);
        const int chamadas = gChamadas;
        const long long antes = db.log().count();
        const auto t0 = Clock::now();
        lista.b_imprime_notaClick(nullptr);
        const double s = bench::seconds(t0, Clock::now());
        const long long comandos = db.log().count() - antes;
        if (marcadas != n || gChamadas != chamadas + 1) {
            std::fprintf(stderr, "%s: %d notes ticked, routine called %d times\n", kQuem, marcadas, gChamadas - chamadas);
            rc = 1;
        }
        std::printf("%3d notes: %.4f s, %lld statements\n", n, s, comandos);
        // Subtracting the previous run cancels the fixed cost of a click: 50 statements for 10
        // notes and 410 for 100 would give 360 / 90 = 4. The division drops any remainder. The
        // first size has no predecessor and is skipped.
        if (anterior >= 0) porNota.insert((comandos - anterior) / (n - notasAntes));
        anterior = comandos;
        notasAntes = n;
    }
    // The set is ordered, so the value printed is the largest cost. It cannot be empty here, since
    // the second and third sizes both insert.
    std::printf("statements per note: %s (%lld)\n", porNota.size() == 1 ? "constant" : "NOT constant", *porNota.rbegin());
    bench::FechaNotasFaturadas();
    return rc;
}
