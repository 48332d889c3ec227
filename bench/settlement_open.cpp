// Opens the settlement screen of a goods return on the demo's first customer and runs its
// settled tab over a period of 10 and one of 1,000 direct settlements, beside the bare movements
// query over the same periods; and times the screen's creation (which empties the session's
// work rows) beside the drop-and-create pair of a per-user work table, measured once. Prints the
// statements one opening sends. Needs the test cluster (scripts/pg start test) and its template.
// Goal: ms per movement of the tab close to the bare query's; the creation no slower than DDL.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "frame/U_Telas.h"
#include "platform/db/Sql.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "settlement_open";

// 1,010 settled titles of customer 1 at company 1, each with its cash settlement: 10 in
// January 2030, 1,000 in February 2030.
const char kBaixas[] = R"SQL(
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, codigo_especie, codigo_indice, origem)
SELECT 1700000 + n, 'BX' || n, 1, 1, 1, 1, 237, 1, TIMESTAMP '2029-12-01', TIMESTAMP '2030-01-01', TIMESTAMP '2030-01-01',
       100 + n, 100 + n, 'DM', 1, 'F'
  FROM generate_series(1, 1010) n;
INSERT INTO velmo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,
       data_recebimento, usuario, valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
SELECT 1700000 + n, 1700000 + n, 1, CASE WHEN n <= 10 THEN TIMESTAMP '2030-01-10' ELSE TIMESTAMP '2030-02-01' + (n % 27) * interval '1 day' END,
       'BENCH', 100 + n, 0, 0, 0, 0, 100 + n
  FROM generate_series(1, 1010) n;
ANALYZE;
)SQL";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_liquidacao", kQuem, kBaixas, 1);
    auto& db = lib.db();
    const int vezes = 5;

    // The creation, against the per-user table's drop and create (once, on a scratch name).
    double criacao = 0;
    for (int v = 0; v < vezes; ++v) {
        auto t0 = Clock::now();
        auto* tela = platform::ui::Form::Create<receivables::TF_Recebimento_Titulo>(nullptr);
        criacao += bench::seconds(t0, Clock::now());
        tela->Free();
    }
    auto t0 = Clock::now();
    db.exec(QStringLiteral("DROP TABLE IF EXISTS work_recebimento_ddl_bench"));
    db.exec(QStringLiteral("CREATE TABLE work_recebimento_ddl_bench (sequencial_movimento_bancario numeric, "
                           "sequencial_cheque_pre numeric, sequencial_titulo_receber numeric, conta_acrescimo1 numeric, "
                           "codigo_tipo_baixa numeric(3), valor_bruto numeric(12,2), valor_liquido numeric(12,2), "
                           "acrescimo1 numeric(8,2), acrescimo2 numeric(8,2), desconto1 numeric(8,2), desconto2 numeric(8,2), "
                           "data timestamp(0), conta_acrescimo2 numeric, conta_desconto1 numeric, conta_desconto2 numeric, "
                           "observacao varchar(512))"));
    const double ddl = bench::seconds(t0, Clock::now());
    db.exec(QStringLiteral("DROP TABLE work_recebimento_ddl_bench"));
    std::printf("creation %.2f ms (drop and create of a per-user table: %.2f ms)\n", criacao / vezes * 1000, ddl * 1000);

    velmo::telas::BaixaDevolucao baixa;
    baixa.codigoCliente = 1;
    long long comandosAbrir = 0;
    double abrir = 0;
    double razao = 0;
    for (int movimentos : {10, 1000}) {
        const QDate de = movimentos == 10 ? QDate(2030, 1, 1) : QDate(2030, 2, 1);
        const QDate ate = movimentos == 10 ? QDate(2030, 1, 31) : QDate(2030, 2, 28);
        double aba = 0, nua = 0;
        long long comandosAba = 0;
        int linhas = 0;
        for (int v = 0; v < vezes; ++v) {
            const long long antes = db.log().count();
            auto a0 = Clock::now();
            auto* tela = platform::ui::Form::Create<receivables::TF_Recebimento_Titulo>(nullptr);
            tela->BaixaDevolucao(baixa);
            tela->Show();
            QApplication::processEvents();
            abrir += bench::seconds(a0, Clock::now());
            comandosAbrir += db.log().count() - antes;
            const long long antesAba = db.log().count();
            auto b0 = Clock::now();
            tela->PageControl1->setCurrentWidget(tela->TabSheet2);
            tela->DataInicial->SetDate(de);
            tela->DataFinal->SetDate(ate);
            tela->SpeedButton1Click(nullptr);
            QApplication::processEvents();
            aba += bench::seconds(b0, Clock::now());
            comandosAba += db.log().count() - antesAba;
            linhas = tela->Q_Baixa->RecordCount();
            tela->Free();

            auto c0 = Clock::now();
            platform::db::Sql s(QString::fromUtf8(receivables::Q_Baixa_Movimentos_SQL));
            s.Bind("DATA_INICIAL", de).Bind("DATA_FINAL", ate).Bind("EMPRESA", 0).Bind("LOCAL", 1).Bind("TIPO_BAIXA", 0);
            auto& q = s.Open();
            while (!q.Eof()) q.Next();
            nua += bench::seconds(c0, Clock::now());
        }
        std::printf("%d movements (%d listed): settled tab %.3f ms per movement, bare query %.3f ms per movement, "
                    "%lld statements\n",
                    movimentos, linhas, aba / vezes / movimentos * 1000, nua / vezes / movimentos * 1000, comandosAba / vezes);
        if (movimentos == 1000) razao = aba / nua;
    }
    std::printf("opening %.2f ms, %lld statements per opening\n", abrir / (2 * vezes) * 1000, comandosAbrir / (2 * vezes));
    std::printf("ratio %.2f (ours/bare settled tab over 1000 movements)\n", razao);
    return 0;
}
