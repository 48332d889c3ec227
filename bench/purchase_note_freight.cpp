// The carried notes of a freight note: the note screen's list statement opened and read through
// the dataset layer for freight notes carrying 10 and 1,000 notes, beside the bare libpq run of
// the same statement with every value read. Needs the test cluster (scripts/pg start test) and
// its template database, or VELMO_BENCH_DSN naming a database with the schema.
#include <libpq-fe.h>

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <string>

#include "Aplicacao.h"
#include "BenchDb.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "purchase/FreteNotaEntrada_SQL.h"

using Clock = std::chrono::steady_clock;

// Both sides share one connection and take turns within each run, bare first, so the two times of
// a pair come from the same session and data. The exit code is 0 whatever the ratio; the result is
// only in the printed lines.
int main(int argc, char** argv) {
    bench::Aplicacao app(argc, argv);
    bench::OwnDatabase banco("velmo_bench_rateio_frete", "purchase_note_freight");
    PGconn* conn = bench::connect(banco.dsn(), "purchase_note_freight");
    // Freight note 9901 carries notes 1-10, freight note 9902 notes 11-1010.
    bench::mustRun(conn, R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (9901, 'Frigorífico Bench') ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (9901, 'Fornecedor Bench') ON CONFLICT DO NOTHING;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, codigo_fornecedor,
       valor_total, situacao)
SELECT g, 9901, g, '1', 'NF', 9901, g * 10.5, 'A' FROM generate_series(1, 1010) g;
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao)
VALUES (9901, 9901, 9901, 'A'), (9902, 9901, 9902, 'A');
INSERT INTO velmo_mat.frete_nota_entrada (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada)
SELECT g, CASE WHEN g <= 10 THEN 9901 ELSE 9902 END, g FROM generate_series(1, 1010) g;
ANALYZE;)SQL",
                   "purchase_note_freight");
    platform::db::Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);
    const int runs = 8;
    double figura10 = 0, figura1000 = 0;
    for (const int frete : {9901, 9902}) {
        const std::string bare = std::string(purchase::Q_Frete_Nota_SQL);
        const std::string chave = std::to_string(frete);
        // Starting values far above any real run, so the first run replaces them and std::min then
        // keeps the fastest of the eight.
        double melhorBare = 1e9, melhorNosso = 1e9;
        long long linhas = 0;
        for (int i = 0; i < runs; ++i) {
            auto b0 = Clock::now();
            // libpq takes numbered parameters, so the named one is rewritten to $1. The 24 is the
            // length of the name with its colon and must change with it. Only the first occurrence
            // is replaced, and a statement without the name makes replace throw std::out_of_range.
            const std::string texto = [&] {
                std::string t = bare;
                t.replace(t.find(":SEQUENCIAL_NOTA_ENTRADA"), 24, "$1");
                return t;
            }();
            const char* valores[] = {chave.c_str()};
            // With no parameter types given the server infers the key's type from the statement;
            // the final 0 asks for the values as text.
            PGresult* r = PQexecParams(conn, texto.c_str(), 1, nullptr, valores, nullptr, nullptr, 0);
            long long soma = 0;
            for (int l = 0; l < PQntuples(r); ++l)
                for (int c = 0; c < PQnfields(r); ++c) soma += PQgetlength(r, l, c);
            PQclear(r);
            melhorBare = std::min(melhorBare, bench::seconds(b0, Clock::now()));
            auto t0 = Clock::now();
            // A new query in each run, so setting the text and binding the parameter count in our
            // time, as the rewriting does in the bare one.
            platform::db::Query q(nullptr);
            q.SetSql(QString::fromUtf8(purchase::Q_Frete_Nota_SQL));
            q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(frete);
            q.Open();
            linhas = 0;
            for (q.First(); !q.Eof(); q.Next()) {
                for (int c = 0; c < q.FieldCount(); ++c) soma += q.Fields(c).AsString().size();
                ++linhas;
            }
            melhorNosso = std::min(melhorNosso, bench::seconds(t0, Clock::now()));
            // A sum of lengths does not go below zero, so nothing is printed; the test uses the
            // sum, which keeps the reads from being optimised away.
            if (soma < 0) std::printf("?");
        }
        // For example, 0.0020 s bare and 0.0050 s ours give 2.50.
        const double ratio = melhorNosso / melhorBare;
        (frete == 9901 ? figura10 : figura1000) = ratio;
        std::printf("freight note carrying %lld notes: bare %.4f s, ours %.4f s, ratio %.2f\n", linhas, melhorBare, melhorNosso, ratio);
    }
    // The handle is taken back before the connection is closed, because db lives until main
    // returns and would otherwise still hold a freed connection.
    db.setHandle(nullptr);
    PQfinish(conn);
    std::printf("ratio %.2f (ours/bare carried-note list at 1,000 notes; %.2f at 10)\n", figura1000, figura10);
    return 0;
}
