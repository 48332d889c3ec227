// Goal: saving a new receivable title through its screen costs at most 3x the database work it
// needs, flat from 10 to 1,000 titles. Saves 10 and 1,000 new titles of company 1 through the
// title detail's protocol (defaults, the save rules, the post, the update object, the due-date
// check, commit), offscreen: the milliseconds per title beside its bare reference, the very
// statements the saves sent (the rules' reads, the insert, the checks, the transaction's bounds)
// sent again with the same values straight through libpq, prepared, with the saved rows taken out
// first and everything rolled back after; also a bare insert of the row alone, and the statements
// each save sends. Works on a database of its own with the demo rows.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "Reenvio.h"
#include "platform/db/Database.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

using Clock = std::chrono::steady_clock;
using receivables::TF_Titulo_Receber_Novo;

namespace {

using bench::ms;

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca lib("velmo_bench_titulo_gravacao", "receivables_save", bench::visibilidade({"visualizar_titulo_receber", "alterar_titulo"}), 1);
    receivables::RegistraTituloReceberNovo();
    double razao = 0;
    int lote = 0;
    for (int n : {10, 1000}) {
        ++lote;
        auto* lista = platform::ui::Form::Create<TF_Titulo_Receber_Novo>(nullptr);
        lista->AbreTitulos(1, -1, "N", "N", "N");
        auto* d = lista->Detalhe;
        d->MainTable = lista->Q_Titulo_Receber;
        auto& q = *lista->Q_Titulo_Receber;
        auto& log = lib.db().log();
        long long porGravacao = 0;
        log.clear();
        log.keepSent = true;
        const auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) {
            d->Novo();
            q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(9951);
            q.FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).SetValue(QStringLiteral("Empório Serra do Mar Ltda"));
            q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(1101);
            q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetValue(QStringLiteral("DM"));
            q.FieldByName(QStringLiteral("NUMERO_TITULO")).SetValue(QStringLiteral("BENCH-%1-%2").arg(lote).arg(i));
            q.FieldByName(QStringLiteral("VALOR")).SetValue(QStringLiteral("1000.00"));
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(QDateTime(QDate(2027, 1, 12), QTime()));
            const long long antes = log.count();
            d->Grava();
            porGravacao = log.count() - antes;
        }
        const double gravacao = ms(t0, Clock::now()) / n;
        log.keepSent = false;
        lista->Free();
        // The saved titles go (inside the replay's transaction) so that their inserts run again.
        const bench::Reenviado reenvio = bench::reenvia(
            lib.conn, log.sent(), "DELETE FROM velmo_fin.titulo_receber WHERE numero_titulo LIKE 'BENCH-" + std::to_string(lote) + "-%'",
            "receivables_save");
        double bare = 0;
        for (int i = 0; i < n; ++i) {
            const std::string sql =
                "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, parcela, codigo_empresa, codigo_empresa_local,"
                " codigo_cliente, codigo_empenho, codigo_especie, sequencial_especie_titulo, data_emissao, data_vencimento, valor, origem, manual)"
                " SELECT nextval('velmo_fin.sq_titulo_receber'), 'BARE-" + std::to_string(lote) + "-" + std::to_string(i) +
                "', 1, 1, 1, 9951, 1101, 'DM', 9601, date_trunc('day', velmo.sysdate()), DATE '2027-01-12', 1000.00, 'D', 1";
            const auto b0 = Clock::now();
            PGresult* r = PQexec(lib.conn, sql.c_str());
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "receivables_save: %s\n", PQresultErrorMessage(r));
                return 1;
            }
            PQclear(r);
            bare += ms(b0, Clock::now());
        }
        std::printf("%d new titles: %.2f ms per title saved through the screen, bare %.2f ms (the insert alone %.2f ms), %lld statements per save\n",
                    n, gravacao, reenvio.ms / n, bare / n, porGravacao);
        razao = gravacao / (reenvio.ms / n);
    }
    std::printf("ratio %.2f (ours/bare, one new title saved through the screen / its statements sent bare, batch of 1,000)\n", razao);
    return 0;
}
