// Confirms 10 and 1,000 pending lines of the collection-instruction screen (a plain instruction,
// then a species change that recomputes each title's fine and daily interest), beside one bare
// batch insert of the same rows; prints the statements each line sends. Needs the test cluster
// (scripts/pg start test) and its template.
// Goal: ms per line of the same order as a line's few statements; two statements a plain line,
// three a species change.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "BenchDb.h"
#include "platform/db/Sql.h"
#include "receivables/U_Instrucao_Titulo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kQuem[] = "instruction_confirm";

// 1,000 open titles of customer 1 at company 1, born of a return ("D") on bank 237.
const char kTitulos[] = R"SQL(
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, data_vencimento_original, valor,
       valor_recebido, codigo_especie, codigo_indice, origem)
SELECT 1710000 + n, 'IT' || n, 1, 1, 1, 1, 237, 1, TIMESTAMP '2029-12-01', TIMESTAMP '2030-01-01', TIMESTAMP '2030-01-01',
       100 + n, 0, 'DM', 1, 'D'
  FROM generate_series(1, 1000) n;
ANALYZE;
)SQL";

// The pending lines of n titles, as the screen's adding leaves them.
void linhas(receivables::TF_Instrucao_Titulo& tela, int n, bool especie) {
    auto& q = *tela.Q_Instrucao;
    q.Close();
    q.Open();
    for (int i = 1; i <= n; ++i) {
        q.Append();
        q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(1710000 + i);
        q.FieldByName(QStringLiteral("VALOR")).SetAsString(QString::number(100 + i));
        q.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(especie ? 1715 : 1713);
        q.FieldByName(QStringLiteral("DATA")).SetValue(QDate(2030, 1, 2));
        q.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(especie ? QStringLiteral("1712") : QStringLiteral("AVISO"));
        q.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("."));
        if (especie) {
            q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(1712);
            q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(4702);
        }
        q.Post();
    }
}

const char kBare[] =
    "INSERT INTO velmo_fin.instrucao_titulo (id_instrucao_titulo, codigo_instrucao, sequencial_titulo_receber, data, usuario, "
    "complemento, observacao) SELECT nextval('velmo_fin.sq_instrucao_titulo'), 1713, 1710000 + n, DATE '2030-01-02', "
    "CAST(velmo.uid() AS varchar), 'AVISO', '.' FROM generate_series(1, CAST(:n AS integer)) n";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_instrucao", kQuem, kTitulos, 1);
    auto& db = lib.db();
    auto* tela = platform::ui::Form::Create<receivables::TF_Instrucao_Titulo>(nullptr);
    tela->Show();
    QApplication::processEvents();
    const int vezes = 3;
    double razao = 0;
    for (bool especie : {false, true}) {
        for (int n : {10, 1000}) {
            double nosso = 0, nu = 0;
            long long comandos = 0;
            for (int v = 0; v < vezes; ++v) {
                db.exec(QStringLiteral("DELETE FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber > 1710000"));
                linhas(*tela, n, especie);
                const long long antes = db.log().count();
                auto t0 = Clock::now();
                tela->b_confirmarClick(nullptr);
                nosso += bench::seconds(t0, Clock::now());
                comandos += db.log().count() - antes;
                db.exec(QStringLiteral("DELETE FROM velmo_fin.instrucao_titulo WHERE sequencial_titulo_receber > 1710000"));
                auto b0 = Clock::now();
                platform::db::Sql(QString::fromUtf8(kBare)).Bind("n", n).Exec();
                nu += bench::seconds(b0, Clock::now());
            }
            // The confirmation's own fixed statements (settings, transaction) spread over the lines.
            std::printf("%s, %d lines: %.3f ms per line (bare batch insert %.3f ms per line), %.2f statements per line\n",
                        especie ? "species change" : "plain instruction", n, nosso / vezes / n * 1000, nu / vezes / n * 1000,
                        double(comandos) / vezes / n);
            if (!especie && n == 1000) razao = nosso / nu;
        }
    }
    tela->Free();
    std::printf("ratio %.2f (ours/bare confirmation of 1000 plain lines)\n", razao);
    return 0;
}
