// Settles 10 and then 1,000 open titles of the demo's first customer by bank on the settlement
// screen of a goods return (type 2, every title marked, the bank dialog confirmed), beside bare
// inserts of the same rows: one movement and one receipt per title in one transaction. Prints ms
// per title of both and the statements the screen sends per title. Needs the test cluster
// (scripts/pg start test) and its template.
// Goal: ms per title close to the bare inserts'; a constant number of statements per title.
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
#include "platform/db/Transacao.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Recebimento_Titulo.h"
#include "receivables/U_Recebimento_Titulo_Banco.h"
#include "receivables/U_Recebimento_Titulo_SQL.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "settlement_bank";

// 1,010 open titles of customer 1 at company 1: keys 1710001-1710010 and 1720001-1721000.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, codigo_especie, codigo_indice, origem)
SELECT k, 'BB' || k, 1, 1, 1, 1, 237, 1, TIMESTAMP '2029-12-01', TIMESTAMP '2031-01-01', TIMESTAMP '2031-01-01',
       100 + k % 97, 0, 'DM', 1, 'F'
  FROM (SELECT 1710000 + n AS k FROM generate_series(1, 10) n UNION ALL SELECT 1720000 + n FROM generate_series(1, 1000) n) s;
ANALYZE;
)SQL";

// Bare: the same movement and receipts, one bound insert each.
const char kMovimento[] =
    "INSERT INTO velmo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico, "
    "codigo_especie_movimento, documento, origem, valor, codigo_empresa) VALUES (nextval('velmo_fin.sq_movimento_bancario'), 4701, "
    "CAST(:DATA AS timestamp), 101, '1', 'DIVERSOS', 'B', CAST(:VALOR AS numeric), 1) RETURNING sequencial_movimento_bancario";
const char kRecebimento[] =
    "INSERT INTO velmo_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
    "valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data_recebimento) VALUES (CAST(:M AS numeric), CAST(:T AS numeric), 2, "
    "CAST(:V AS numeric), CAST(:V AS numeric), 0, 0, 0, 0, CAST(:DATA AS timestamp))";

// The settled titles open again for the next pass: their receipts go, and the movements the
// receipts hung on.
std::string reabre(long long de, long long ate) {
    return "WITH r AS (DELETE FROM velmo_fin.recebimento_titulo WHERE sequencial_titulo_receber BETWEEN " + std::to_string(de) +
           " AND " + std::to_string(ate) +
           " RETURNING sequencial_movimento_bancario) DELETE FROM velmo_fin.movimento_bancario WHERE sequencial_movimento_bancario IN "
           "(SELECT sequencial_movimento_bancario FROM r)";
}

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_liquidacao_banco", kQuem, kTitulos, 1);
    auto& db = lib.db();
    receivables::RegistraInstrucaoRecebimento();
    receivables::RegistraRecebimentoTituloBanco();
    const int vezes = 3;
    double razao = 0;
    for (int titulos : {10, 1000}) {
        const long long de = titulos == 10 ? 1710001 : 1720001, ate = de + titulos - 1;
        velmo::telas::BaixaDevolucao baixa;
        baixa.codigoCliente = 1;
        baixa.sqlTitulosAbertos = QString::fromUtf8(receivables::Q_Titulo_Aberto_Devolucao_SQL) +
                                  QStringLiteral("   AND V.SEQUENCIAL_TITULO_RECEBER BETWEEN %1 AND %2\n").arg(de).arg(ate);
        double nossa = 0, nua = 0;
        long long comandos = 0;
        int recebidos = 0;
        for (int v = 0; v < vezes; ++v) {
            auto* tela = platform::ui::Form::Create<receivables::TF_Recebimento_Titulo>(nullptr);
            tela->BaixaDevolucao(baixa);
            tela->Show();
            tela->Edit3->setText(QStringLiteral("2"));
            tela->Edit3Exit(nullptr);
            QApplication::processEvents();
            tela->DBGrid3->SelectAll();
            lib.script.ExpectModal("F_Recebimento_Titulo_Banco", [](platform::ui::Form& f) {
                static_cast<receivables::TF_Recebimento_Titulo_Banco&>(f).B_OK->Press();
            });
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            tela->b_baixarClick(nullptr);
            nossa += bench::seconds(t0, Clock::now());
            comandos += db.log().count() - antes;
            tela->Free();
            recebidos = platform::db::Sql(QStringLiteral("SELECT count(*) FROM velmo_fin.recebimento_titulo r JOIN velmo_fin.movimento_bancario m "
                                                         "ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario "
                                                         "WHERE m.origem = 'R' AND r.sequencial_titulo_receber BETWEEN :DE AND :ATE"))
                            .Bind("DE", de)
                            .Bind("ATE", ate)
                            .Value()
                            .toInt();
            bench::mustRun(lib.conn, reabre(de, ate), kQuem);

            auto b0 = Clock::now();
            platform::db::EmTransacao(db, [&] {
                const QDateTime hoje = QDateTime(QDate::currentDate(), QTime(0, 0));
                const QVariant m = platform::db::Sql(QString::fromUtf8(kMovimento)).Bind("DATA", hoje).Bind("VALOR", 100 * titulos).Value();
                for (long long t = de; t <= ate; ++t)
                    platform::db::Sql(QString::fromUtf8(kRecebimento)).Bind("M", m).Bind("T", t).Bind("V", 100 + t % 97).Bind("DATA", hoje).Exec();
            });
            nua += bench::seconds(b0, Clock::now());
            bench::mustRun(lib.conn, reabre(de, ate), kQuem);
        }
        std::printf("%d titles (%d receipts per settlement): screen %.3f ms per title, bare inserts %.3f ms per title, "
                    "%.2f statements per title\n",
                    titulos, recebidos, nossa / vezes / titulos * 1000, nua / vezes / titulos * 1000,
                    double(comandos) / vezes / titulos);
        if (titulos == 1000) razao = nossa / nua;
    }
    std::printf("ratio %.2f (ours/bare bank settlement of 1000 titles)\n", razao);
    return 0;
}
