// Goal: showing a title with 1,000 settlements stays within a few times the bare settlement query.
// Runs the show of "Detalhes do Título a Receber" (offscreen, every step of the show) on a title
// with 10 and with 1,000 settlement rows, ten times each: the milliseconds per show beside the
// bare settlement query through libpq, and the statements each show sends. Works on a database of
// its own with the demo rows.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "platform/db/Database.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"

using Clock = std::chrono::steady_clock;
using receivables::TF_Titulo_Receber_Novo;

namespace {

// The dollar demo title 9907 gets n settlements: its three of the demo and others in reais, dollars
// and euros in turn. They go in one insert, as a settled title takes no further receipt.
std::string baixas(int n) {
    return "CREATE TEMP TABLE IF NOT EXISTS baixas_demo AS SELECT * FROM velmo_fin.recebimento_titulo"
           " WHERE sequencial_titulo_receber = 9907 AND sequencial_recebimento_titulo < 5000000;"
           "DELETE FROM velmo_fin.recebimento_titulo WHERE sequencial_titulo_receber = 9907;"
           "INSERT INTO velmo_fin.recebimento_titulo SELECT * FROM baixas_demo UNION ALL"
           " SELECT (jsonb_populate_record(NULL::velmo_fin.recebimento_titulo, jsonb_build_object("
           "'sequencial_recebimento_titulo', 5000000 + g, 'sequencial_titulo_receber', 9907, 'codigo_tipo_baixa', 2,"
           " 'data_recebimento', date_trunc('day', velmo.sysdate()) - (g % 300) * interval '1 day', 'usuario', 'BENCH',"
           " 'valor_bruto', 1 + g % 7, 'valor_liquido', 1 + g % 7, 'moeda_recebimento', CASE g % 3 WHEN 0 THEN 1 WHEN 1 THEN 9601 ELSE 9602 END,"
           " 'valor_cotacao', 5.4))).* FROM generate_series(1, " + std::to_string(n) + " - (SELECT count(*) FROM baixas_demo)) g;"
           "ANALYZE velmo_fin.recebimento_titulo;";
}

using bench::ms;

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_titulo_detalhe", "receivables_detail_show", bench::visibilidade({"visualizar_titulo_receber", "alterar_titulo"}), 1);
    receivables::RegistraTituloReceberNovo();
    std::string bareSql = receivables::Q_Baixa_SQL;
    for (size_t p; (p = bareSql.find("CAST(:SEQUENCIAL AS numeric)")) != std::string::npos;) bareSql.replace(p, 28, "9907");
    double razao = 0;
    for (int n : {10, 1000}) {
        bench::mustRun(lib.conn, baixas(n), "receivables_detail_show");
        auto* lista = platform::ui::Form::Create<TF_Titulo_Receber_Novo>(nullptr);
        lista->AbreTitulos(1, 9907, "S", "S", "S");
        auto* d = lista->Detalhe;
        d->resize(1140, 720);
        auto& log = lib.db().log();
        constexpr int kVezes = 10;
        long long porExibicao = 0;
        int linhas = 0;
        const auto t0 = Clock::now();
        for (int i = 0; i < kVezes; ++i) {
            d->PreparaAlteracao(lista->Q_Titulo_Receber);
            const long long antes = log.count();
            d->FormShow(nullptr);
            porExibicao = log.count() - antes;
            linhas = d->Q_Baixa->RecordCount();
            lista->Q_Titulo_Receber->Cancel();
        }
        const double exibicao = ms(t0, Clock::now()) / kVezes;
        lista->Free();
        double bare = 0;
        for (int i = 0; i < kVezes; ++i) {
            const auto b0 = Clock::now();
            PGresult* r = PQexec(lib.conn, bareSql.c_str());
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                std::fprintf(stderr, "receivables_detail_show: %s\n", PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
            bare += ms(b0, Clock::now());
        }
        std::printf("%d settlement rows (%d shown): %.1f ms per show, bare settlement query %.1f ms, %lld statements per show\n", n,
                    linhas, exibicao, bare / kVezes, porExibicao);
        razao = exibicao / (bare / kVezes);
    }
    std::printf("ratio %.2f (ours/bare, one show of a title with 1,000 settlements / its bare settlement query)\n", razao);
    return 0;
}
