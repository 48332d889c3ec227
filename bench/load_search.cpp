// Times the billing screen's load search (one company, a 30-day period) over 20,000 loads of
// 10 orders each, through the dataset layer and bare through libpq, and counts the statements
// the search sends. Works on a scratch database cloned from the migrations' template
// (scripts/test builds it); VELMO_BENCH_DSN names another maintenance database.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchDb.h"
#include "billing/U_Faturamento_SQL.h"
#include "platform/db/DataSet.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

// Runs the same search text seven times through Query and seven times through PQexecParams, on one
// connection, and compares the medians. An administrative connection creates the scratch database
// before the work and drops it afterwards, because a session cannot drop the database it is
// connected to. Both sides read the same two columns of every row into one checksum, so fetching
// and converting values is part of both times.
static bool run(PGconn* c, const std::string& sql) { return bench::run(c, sql, "load_search"); }
using bench::withDb;

// 20,000 loads over a year for two companies, 10 orders of one item each; older loads are billed
// (notes, half of them printed), recent ones ready or pending.
static const char* kFill = R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'Frigorífico Bench', 'FRIG'), (2, 'Outra', 'OUTR');
INSERT INTO velmo_ven.parametros (codigo_empresa) VALUES (1), (2);
INSERT INTO velmo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (1, 'Cliente', 'PR');
INSERT INTO velmo_ven.produto (sequencial_produto, descricao) VALUES (1, 'Alcatra');
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa, numero_lacre)
SELECT g, 1 + g % 2, timestamp '2030-06-30 12:00:00' - (g % 365) * interval '1 day' - (g % 7) * interval '1 hour',
       CASE WHEN g % 3 <> 0 THEN 'ABC1D23' END, 'PR', CASE WHEN g % 5 <> 0 THEN 'L' || g END
  FROM generate_series(1, 20000) g;
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido,
                              situacao, sequencial_romaneio)
SELECT r.sequencial_romaneio * 10 + k, r.sequencial_romaneio * 10 + k, r.codigo_empresa, 1, 1,
       CASE WHEN r.sequencial_romaneio % 4 >= 2 THEN 'F' ELSE 'A' END, r.sequencial_romaneio
  FROM velmo_ven.romaneio r CROSS JOIN generate_series(0, 9) k;
INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_faturar)
SELECT p.sequencial_pedido, p.sequencial_pedido, 1, 100, 100 FROM velmo_ven.pedido p;
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                  situacao, origem, data_saida)
SELECT p.sequencial_pedido, p.sequencial_pedido, p.codigo_empresa, p.sequencial_pedido, p.sequencial_romaneio,
       CASE WHEN p.sequencial_romaneio % 4 = 3 THEN 'I' ELSE 'G' END, 'A', timestamp '2030-06-30 12:00:00'
  FROM velmo_ven.pedido p WHERE p.situacao = 'F';
ANALYZE;
)SQL";

// Returns 1 if a connection, the clone, the fill or a bare query fails. The measured times and the
// ratio do not influence the exit code.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // This connection just creates and drops the scratch database; the search runs on a second
    // connection to the same server.
    std::string admin = std::getenv("VELMO_BENCH_DSN") ? std::getenv("VELMO_BENCH_DSN")
                                                        : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    const std::string name = bench::ownName("velmo_bench_load_search");
    PGconn* a = PQconnectdb(admin.c_str());
    if (PQstatus(a) != CONNECTION_OK) {
        std::fprintf(stderr, "load_search: %s", PQerrorMessage(a));
        return 1;
    }
    // Silences the notice that DROP DATABASE IF EXISTS sends when there is nothing to drop.
    PQclear(PQexec(a, "SET client_min_messages = warning"));
    // Removes what an interrupted run may have left; FORCE ends sessions still connected to it.
    // The result is not tested here, because a database that stayed would make the CREATE below
    // fail.
    run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    if (!run(a, "CREATE DATABASE " + name + " TEMPLATE velmo_template")) {
        std::fprintf(stderr, "load_search: the template database velmo_template is missing (run scripts/test)\n");
        return 1;
    }
    PGconn* conn = PQconnectdb(withDb(admin, name).c_str());
    int rc = 0;
    // The fill runs just when the connection succeeded. Either failure skips the measurement but
    // still reaches the clean-up at the end.
    if (PQstatus(conn) != CONNECTION_OK || !run(conn, kFill)) {
        rc = 1;
    } else {
        Database db(QStringLiteral("Data_Base"));
        db.setHandle(conn);
        // kFill dates load g at g % 365 days before 30 June, less up to 6 hours from noon, so
        // remainders 0 to 29 fall in the period. Company 1 has the even g, which leaves 824 loads
        // before the search applies its other conditions.
        const QDateTime de(QDate(2030, 6, 1), QTime(0, 0, 0)), ate(QDate(2030, 6, 30), QTime(23, 59, 59));
        const int runs = 7;
        long long checksum = 0;
        int rowsOurs = 0, rowsBare = 0;

        std::vector<double> ours, bare;
        // Taken before the first run and read again after the seventh, so it covers the Query side
        // alone.
        long long before = db.log().count();
        for (int i = 0; i < runs; ++i) {
            // The clock includes building the query, setting its text and binding the parameters,
            // not just Open and the walk.
            auto t0 = Clock::now();
            Query q;
            q.SetSql(QString::fromUtf8(billing::Q_Romaneio_SQL));
            q.ParamByName("DATA_INICIAL").setAsDateTime(de);
            q.ParamByName("DATA_FINAL").setAsDateTime(ate);
            q.ParamByName("CODIGO_EMPRESA").setAsInteger(1);
            // Sets all four flags to 1, as the bare side does by its default value. The parameters
            // are found by these spellings, so change one here only together with Q_Romaneio_SQL.
            for (auto p : {"PENDENTES", "APTOS", "FATURADOS", "AURORIZADOS"}) q.ParamByName(p).setAsInteger(1);
            q.Open();
            // The fields are looked up once after Open and follow the current row, which keeps the
            // name lookup out of the loop.
            Field& tipo = q.FieldByName("TIPO_ROMANEIO");
            Field& seq = q.FieldByName("SEQUENCIAL_ROMANEIO");
            // Reset on each run so that it ends as the count of one search, while checksum keeps
            // adding over the runs of both sides.
            rowsOurs = 0;
            for (q.First(); !q.Eof(); q.Next(), ++rowsOurs) checksum += seq.AsInteger() + tipo.AsString().size();
            ours.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        long long statements = db.log().count() - before;

        // The same text in the server's form, with the same values as text.
        ParsedSql parsed = parseSql(QString::fromUtf8(billing::Q_Romaneio_SQL));
        std::vector<std::string> values;
        // Values are sent by position, so one is added per entry of parsed.bound, in its order.
        // Names other than the two dates, meaning the company and the flags, get "1".
        for (auto& n : parsed.bound) {
            QString u = n.toUpper();
            values.push_back(u == "DATA_INICIAL" ? "2030-06-01 00:00:00" : u == "DATA_FINAL" ? "2030-06-30 23:59:59"
                                                                                            : "1");
        }
        // Filled in a second pass because these pointers lead into the strings of values: had
        // values still been growing, a reallocation could have moved them.
        std::vector<const char*> ptrs;
        for (auto& v : values) ptrs.push_back(v.c_str());
        for (int i = 0; i < runs; ++i) {
            auto t0 = Clock::now();
            // With no types given the server infers them from the statement; null lengths and
            // formats mean text parameters, and the last 0 asks for text results.
            PGresult* r = PQexecParams(conn, parsed.pgSql.constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr,
                                       nullptr, 0);
            // A failed run is reported and the loop goes on: the error result has no rows, so
            // nothing is added to the checksum.
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                std::fprintf(stderr, "load_search: %s\n", PQresultErrorMessage(r));
                rc = 1;
            }
            rowsBare = PQntuples(r);
            int ct = PQfnumber(r, "tipo_romaneio"), cs = PQfnumber(r, "sequencial_romaneio");
            // atoll matches AsInteger on the other side. PQgetlength counts bytes and QString's
            // size UTF-16 units, which agree for ASCII text.
            for (int k = 0; k < rowsBare; ++k) checksum += atoll(PQgetvalue(r, k, cs)) + PQgetlength(r, k, ct);
            PQclear(r);
            bare.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        // The median needs sorted times: with 7 runs, index 7 / 2 = 3 is the middle one, so a
        // single slow run does not shift the figure. Keep runs odd for a true middle.
        std::sort(ours.begin(), ours.end());
        std::sort(bare.begin(), bare.end());
        double o = ours[runs / 2], b = bare[runs / 2];
        std::printf("load search, 20000 loads x 10 orders, one company, 30 days: %d loads listed (bare %d)\n", rowsOurs,
                    rowsBare);
        std::printf("ours %.1f ms, bare libpq %.1f ms (median of %d; checksum %lld)\n", o, b, runs, checksum);
        // The statement count is an integer division, so a remainder over the seven runs is cut
        // off: 15 statements would print as 2.
        std::printf("ratio %.2f (ours/bare search time), %lld statements per search\n", o / b, statements / runs);
    }
    // db has already gone out of scope here, so the connection is closed after its last user.
    PQfinish(conn);
    run(a, "DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    PQfinish(a);
    return rc;
}
