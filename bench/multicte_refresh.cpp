// The transport-management integration screen's refresh (the load, its notes with their joins
// and integration rows, the company's API, sender and carrier) for a load of 10 and of 1,000
// notes, in ms per note beside the bare refresh (the refresh's statements, recorded with their
// values from a refresh of ours, each prepared once and sent again through libpq, every row read:
// the least the same work needs); the statements of a refresh, and of one call's log row. Needs
// the test cluster (scripts/pg start test) and its template database.
// Goal: ms per note flat from 10 to 1,000 notes and at most 3x the bare refresh; a refresh's
// statements the same for both loads; three statements per log row.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Aplicacao.h"
#include "Reenvio.h"
#include "BenchBiblioteca.h"
#include "freight/U_MultiCTe.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "multicte_refresh";

// Load 13 of the demo gets 8 more authorised notes (10 in all), load 11 998 more (1,000).
const char kNotas[] = R"SQL(
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, numero_documento, especie, serie)
SELECT 9700000 + g, 'A', 1, 600000 + g, 'NF', 1 FROM generate_series(1, 1006) g;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa, sequencial_pedido,
       sequencial_romaneio, codigo_cliente)
SELECT 9700000 + g, 9700000 + g, 600000 + g, 1, CASE WHEN g <= 8 THEN 121 ELSE 118 END, CASE WHEN g <= 8 THEN 13 ELSE 11 END, 1
  FROM generate_series(1, 1006) g;
ANALYZE;
)SQL";

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_multicte", kQuem, kNotas, 1);
    auto& db = lib.db();
    const int runs = 7;
    double razao = 0;
    PGconn* nua = bench::connect(lib.dsn(), kQuem);
    bench::Reenvio reenvio(nua, bench::Reenvio::ComoEnviado, kQuem);
    reenvio.naSessaoDe(db);
    for (long long romaneio : {13LL, 11LL}) {
        auto* tela = platform::ui::Form::Create<freight::TF_MultiCTe>(nullptr);
        tela->Integra({romaneio});
        tela->Show();
        const int n = tela->cxGridNotasFiscaisDBBTV->ViewRowCount();
        std::vector<double> ours, bare;
        const long long antes = db.log().count();
        for (int i = 0; i < runs; ++i) {
            const auto t0 = Clock::now();
            tela->B_LocalizaClick(tela);
            ours.push_back(bench::seconds(t0, Clock::now()) * 1000 / n);
        }
        const double comandos = double(db.log().count() - antes) / runs;
        // The bare refresh: the refresh's statements, recorded with their values, sent again
        // through libpq and every row read.
        std::vector<platform::db::SentStatement> enviados;
        {
            bench::GravaEnviadas grava(db, enviados);
            tela->B_LocalizaClick(tela);
        }
        for (int i = 0; i < runs; ++i) {
            std::string texto;
            const auto t0 = Clock::now();
            reenvio.envia(enviados, texto);
            bare.push_back(bench::seconds(t0, Clock::now()) * 1000 / n);
        }
        const long long antesLog = db.log().count();
        tela->GravaLogIntegracao(QStringLiteral("BuscarCTesPorCarga"), QString::number(romaneio), QByteArray("<r/>"), QByteArray("<q/>"), true,
                                 QStringLiteral("404 - x"), QStringLiteral("bench"));
        const long long log = db.log().count() - antesLog;
        razao = mediana(ours) / mediana(bare);
        std::printf("%s: %d notes: refresh %.3f ms per note (%.1f statements), its statements sent bare %.3f ms per note; a log row %lld "
                    "statements\n",
                    kQuem, n, mediana(ours), comandos, mediana(bare), log);
        tela->Free();
    }
    reenvio.solta();
    PQfinish(nua);
    std::printf("ratio %.2f (ours/bare: the refresh's statements sent through libpq, every row read, 1,000 notes)\n", razao);
    return 0;
}
