// The save of new purchase notes through the header's record rules, 10 and then 1,000 notes one
// after the other, each posted, applied and committed as the note screen saves it: the defaults,
// every check, the numbering. Beside it the least the same work needs: the very statements the
// saves sent (the note's key and day drawn, the checks' read of another note of the same number,
// the row inserted, each note in its transaction) sent again bare on the same session, in one
// transaction rolled back; and, for scale, the bare insert alone with its commit. Prints
// milliseconds and statements per note. Needs the test cluster (scripts/pg start test) and its
// template database, or VELMO_BENCH_DSN naming a database with the schema.
// Goal: at most 3x the bare replay and the same per note at 10 and at 1,000 notes, with a fixed
// number of statements per note.

#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>
#include <string>

#include "Aplicacao.h"
#include "BenchBiblioteca.h"
#include "Reenvio.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using Clock = std::chrono::steady_clock;

namespace {

const char kBare[] =
    "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, codigo_fornecedor, "
    "id_categoria_nota_entrada, codigo_modelo_documento, situacao, origem, data_entrada, valor_total) "
    "VALUES (nextval('velmo_mat.sq_nota_entrada'), 1, CAST(:numero AS numeric), '7', 'NF', 2501, 2501, '01', 'A', 'M', "
    "date_trunc('day', velmo.sysdate()), 0)";

}  // namespace

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::Biblioteca b("velmo_bench_note_post", "note_post", "UPDATE velmo.config_velmo SET ativa_log_auditoria = 0; ANALYZE;", 1);
    auto& db = b.db();
    auto* modulo = platform::ui::Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    modulo->FormShow(modulo);
    modulo->AbreNotas(1, -1);
    auto& q = *modulo->Q_Nota_Entrada;

    std::string linha;
    double ms10 = 0, razao10 = 0;
    long long comandos10 = 0;
    int falhas = 0;
    long long numero = 500000;
    for (const int n : {10, 1000}) {
        long long comandos = 0;
        const long long primeiro = numero + 1;
        std::vector<platform::db::SentStatement> enviadas;
        std::optional<bench::GravaEnviadas> grava(std::in_place, db, enviadas);
        auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) {
            const long long antes = db.log().count();
            q.Insert();
            q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(2501);
            q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).SetValue(2501);
            q.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).SetValue(QStringLiteral("01"));
            q.FieldByName(QStringLiteral("NOTA_ENTRADA")).SetValue(++numero);
            q.FieldByName(QStringLiteral("SERIE")).SetValue(QStringLiteral("7"));
            q.FieldByName(QStringLiteral("ESPECIE")).SetValue(QStringLiteral("NF"));
            try {
                db.startTransaction();
                q.Post();
                q.ApplyUpdates();
                db.commit();
                q.CommitUpdates();
            } catch (...) {
                ++falhas;
                if (db.inTransaction()) db.rollback();
                q.Cancel();
                q.CancelUpdates();
            }
            comandos = db.log().count() - antes;
        }
        const double ours = bench::seconds(t0, Clock::now()) * 1e3 / n;
        grava.reset();
        // The replay inserts the same keys again: the notes it wrote go first, inside its
        // rolled-back transaction.
        const double replay = bench::reenvia(b.conn, enviadas,
                                             "DELETE FROM velmo_mat.nota_entrada WHERE codigo_empresa = 1 AND serie = '7' AND nota_entrada BETWEEN " +
                                                 std::to_string(primeiro) + " AND " + std::to_string(numero),
                                             "note_post")
                                  .ms /
                              n;
        auto t1 = Clock::now();
        for (int i = 0; i < n; ++i)
            platform::db::EmTransacao(db, [&] { platform::db::Sql(kBare, {{"numero", ++numero}}).Exec(); });
        const double bare = bench::seconds(t1, Clock::now()) * 1e3 / n;
        const double razao = replay > 0 ? ours / replay : 0;
        if (n == 10) {
            ms10 = ours;
            razao10 = razao;
            comandos10 = comandos;
        }
        std::printf("%4d notes: %.2f ms per note, %lld statements a note; its statements replayed bare %.2f ms per note; the bare insert "
                    "alone %.2f ms per note, 1 statement and its commit\n",
                    n, ours, comandos, replay, bare);
        char buf[300];
        std::snprintf(buf, sizeof buf,
                      "ratio %.2f (ours/bare replay per note at 1,000 notes: %.2f ms / %.2f ms; %.2f at 10 with %.2f ms), %lld statements a "
                      "note at 1,000, %lld at 10",
                      razao, ours, replay, razao10, ms10, comandos, comandos10);
        linha = buf;
    }
    modulo->Free();
    if (falhas) {
        std::printf("%d saves failed\n", falhas);
        for (const auto& r : b.script.shown) std::printf("  %s: %s\n", qPrintable(r.kind), qPrintable(r.text));
    }
    std::printf("%s\n", linha.c_str());
    return falhas ? 2 : 0;
}
