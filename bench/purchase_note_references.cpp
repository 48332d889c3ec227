// A whole load referenced by a purchase note: the reference rows of its free outgoing notes
// written by the note screen's statement through the dataset layer, for loads of 10 and 1,000
// notes, beside the bare INSERT ... SELECT of the same rows through libpq; and the statements
// one posting sends. Needs the test cluster (scripts/pg start test) and its template database,
// or VELMO_BENCH_DSN naming a database with the schema.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "purchase/DocumentosRelacionadosNota_SQL.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_referencias", "purchase_note_references");
    PGconn* conn = bench::connect(banco.dsn(), "purchase_note_references");
    // Load 9910 with 10 outgoing notes, load 9911 with 1,000 (half of them in a transshipped child load).
    bench::mustRun(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9901, 'Frigorífico Bench') ON CONFLICT DO NOTHING;
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, transbordo_carga)
VALUES (9910, 9901, NULL, 0), (9911, 9901, NULL, 0), (9912, 9901, 9911, 1);
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio, situacao)
SELECT g, g, 9901, CASE WHEN g <= 10 THEN 9910 WHEN g <= 510 THEN 9911 ELSE 9912 END, 'F' FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao) VALUES (9901, 9901, 9901, 'A');
ANALYZE;)SQL",
                   "purchase_note_references");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    const int runs = 8;
    double figura10 = 0, figura1000 = 0;
    for (const int romaneio : {9910, 9911}) {
        const std::string bare =
            "INSERT INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, "
            "nota_saida_relacionada, tipo, sequencial_romaneio) SELECT nextval('velmo_mat.sq_nota_entrada_documentos'), 9901, "
            "ns.sequencial_nota_saida, 'S', ns.sequencial_romaneio FROM velmo_mat.nota_saida ns JOIN velmo_ven.romaneio r "
            "ON r.sequencial_romaneio = ns.sequencial_romaneio WHERE r.sequencial_romaneio = " +
            std::to_string(romaneio) + " OR r.sequencial_romaneio_mestre = " + std::to_string(romaneio);
        // The best of the runs, each in a transaction rolled back, past the server's first plannings.
        double melhorBare = 1e9, melhorNosso = 1e9;
        long long escritas = 0, statements = 0;
        for (int i = 0; i < runs; ++i) {
            bench::mustRun(conn, "BEGIN", "purchase_note_references");
            auto b0 = Clock::now();
            bench::mustRun(conn, bare, "purchase_note_references");
            melhorBare = std::min(melhorBare, bench::seconds(b0, Clock::now()));
            bench::mustRun(conn, "ROLLBACK", "purchase_note_references");
            db.startTransaction();
            const long long antes = db.log().count();
            auto t0 = Clock::now();
            escritas = platform::db::Sql(purchase::Q_InsereNotasRomaneioRef_SQL,
                                         {{"SEQUENCIAL_ROMANEIO", romaneio}, {"SEQUENCIAL_NOTA_ENTRADA", 9901}, {"FRETE", 1}})
                           .Value()
                           .toLongLong();
            melhorNosso = std::min(melhorNosso, bench::seconds(t0, Clock::now()));
            statements = db.log().count() - antes;
            db.rollback();
        }
        const double ratio = melhorNosso / melhorBare;
        (romaneio == 9910 ? figura10 : figura1000) = ratio;
        std::printf("load of %lld notes: bare %.4f s, ours %.4f s, %lld statement(s) per load, ratio %.2f\n", escritas, melhorBare,
                    melhorNosso, statements, ratio);
    }
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("ratio %.2f (ours/bare load posting at 1,000 notes; %.2f at 10)\n", figura1000, figura10);
    return 0;
}
