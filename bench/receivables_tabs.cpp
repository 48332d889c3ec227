// Entering the title detail's "Conversão" tab for a title in 10 and 1,000 conversions, beside the
// bare origin query over the same selection; with the statements each entry sends. Needs the test
// cluster (scripts/pg start test) and its template.
// Goal: ms per conversion close to the bare query's; the same few statements per entry whatever the
// number of conversions.
#include <QTabBar>

#include <chrono>
#include <cstdio>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "platform/db/Sql.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "receivables_tabs";

// Titles 1830010 (in 10 conversions) and 1831000 (in 1,000), each conversion with one more origin
// and one destination.
const char kConversoes[] = R"SQL(
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor, valor_recebido,
       origem, manual, codigo_empenho, sequencial_especie_titulo, codigo_especie, codigo_indice, codigo_representante,
       multa, mora_diaria, desconto, usuario_criacao, data_criacao)
SELECT k, 'CV' || k, 1, 1, 1, 9951, 237, 2, h.d - interval '10 days', h.d + interval '20 days', h.d + interval '20 days', 100, 0,
       'D', 0, 1101, 9601, 'DM', 1, 1, 2, 0.10, 0, 'VELMO_LOGIN', h.d - interval '10 days'
  FROM (VALUES (1830010), (1831000), (1839999)) v (k)
  CROSS JOIN (SELECT CAST(date_trunc('day', velmo.sysdate()) AS timestamp(0)) AS d) h;
INSERT INTO velmo_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
SELECT 18300000 + n, TIMESTAMP '2029-12-01', 9951 FROM generate_series(1, 1010) n;
INSERT INTO velmo_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino)
SELECT 18300000 + n, CASE WHEN n <= 10 THEN 1830010 ELSE 1831000 END, CAST(NULL AS numeric) FROM generate_series(1, 1010) n
UNION ALL SELECT 18300000 + n, 1839999, NULL FROM generate_series(1, 1010) n
UNION ALL SELECT 18300000 + n, NULL, 1839999 FROM generate_series(1, 1010) n;
ANALYZE;
)SQL";

}  // namespace

// Runs two passes over one list form, with the title in 10 and then 1,000 conversions. Each pass
// opens the title, times the switch to the tab, then times the origin query alone. State left by
// one pass carries into the next, so the resets inside the loop matter.
int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_abas_titulo", kQuem, bench::visibilidade({"alterar_titulo"}) + kConversoes, 1);
    auto& db = lib.db();
    receivables::RegistraTituloReceberNovo();
    auto* lista = platform::ui::Form::Create<receivables::TF_Titulo_Receber_Novo>(nullptr);
    double razao = 0;
    for (int conversoes : {10, 1000}) {
        // These keys and sizes mirror kConversoes, where n <= 10 goes to 1830010 and the other
        // 1,000 of the 1,010 rows go to 1831000. Change both together, or the per-conversion
        // figures divide by the wrong number.
        const qint64 titulo = conversoes == 10 ? 1830010 : 1831000;
        lista->AbreTitulos(1, titulo, "S", "S", "S");
        // With no title there would be no conversions to load and the timings would mean nothing,
        // so the run ends with exit code 1.
        if (lista->Q_Titulo_Receber->IsEmpty()) {
            std::fprintf(stderr, "title %lld not listed\n", titulo);
            return 1;
        }
        double nossa = 0;
        long long comandos = 0;
        int linhas = 0;
        auto* d = lista->Detalhe;
        d->PreparaAlteracao(lista->Q_Titulo_Receber);
        d->FormShow(nullptr);
        // QTabBar emits currentChanged only when the index really changes. Going back to the first
        // tab makes the timed switch a real one even on the second pass, after the first ended on
        // the conversion tab.
        d->PageControl1->tabBar()->setCurrentIndex(0);
        // Read after the preparation, so the statements that open the title and set up the detail
        // are not counted.
        const long long antes = db.log().count();
        auto t0 = Clock::now();
        d->PageControl1->tabBar()->setCurrentIndex(d->TabConversao->PageIndex());
        nossa = bench::seconds(t0, Clock::now());
        comandos = db.log().count() - antes;
        linhas = d->DBGrid_Origem->ViewRowCount();
        lista->Q_Titulo_Receber->Cancel();
        // No value is bound to this query, so it depends on the selection the tab entry left
        // behind and must stay after the switch. The inner block destroys q before the clock is
        // read, so its cleanup counts too.
        auto b0 = Clock::now();
        {
            platform::db::Sql q(QString::fromUtf8(receivables::Q_Origem_SQL));
            q.Open();
        }
        const double nua = bench::seconds(b0, Clock::now());
        // Seconds over conversions times 1000 gives milliseconds each: 0.5 s for 1,000 conversions
        // prints 0.500.
        std::printf("%d conversions (%d origin rows): ours %.3f ms per conversion, bare origin query %.3f ms per conversion, %lld statements\n",
                    conversoes, linhas, nossa / conversoes * 1000, nua / conversoes * 1000, comandos);
        // Whole times suffice here, as the division by conversions would cancel out.
        if (conversoes == 1000) razao = nossa / nua;
    }
    lista->Free();
    std::printf("ratio %.2f (ours/bare origin query, title in 1000 conversions)\n", razao);
    return 0;
}
