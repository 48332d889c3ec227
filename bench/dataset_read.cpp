// Reads a 100,000-row query through the dataset layer and through bare libpq, in one run, and
// prints the ratio of their rows per second. Needs the test cluster (scripts/pg start test) or
// VELMO_BENCH_DSN.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/db/DataSet.h"

using namespace platform::db;
using Clock = std::chrono::steady_clock;

static const char* kSql = "SELECT id, nome, valor, data FROM bench_rows ORDER BY id";
static const int kRows = 100000;

static QVariant bareValue(PGresult* r, int row, int col) {
    if (PQgetisnull(r, row, col)) return {};
    const char* t = PQgetvalue(r, row, col);
    int len = PQgetlength(r, row, col);
    switch (PQftype(r, col)) {
    case 23: return int(strtol(t, nullptr, 10));
    case 1700: return QString::fromLatin1(t, len);
    case 1114: {
        QString s = QString::fromLatin1(t, len);
        s.replace(u' ', u'T');
        return QDateTime::fromString(s, Qt::ISODateWithMs);
    }
    default: return QString::fromUtf8(t, len);
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::string dsn = std::getenv("VELMO_BENCH_DSN") ? std::getenv("VELMO_BENCH_DSN")
                                                      : std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname=postgres";
    PGconn* conn = PQconnectdb(dsn.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::fprintf(stderr, "dataset_read: %s", PQerrorMessage(conn));
        return 1;
    }
    PQclear(PQexec(conn, "CREATE TEMP TABLE bench_rows AS SELECT CAST(g AS int) id, "
                         "CAST('Cliente ' || g AS varchar(60)) nome, CAST(g * 1.25 AS numeric(15,2)) valor, "
                         "CAST(timestamp '2026-01-01' + g * interval '1 minute' AS timestamp(0)) data "
                         "FROM generate_series(1, 100000) g"));
    Database db(QStringLiteral("Data_Base"));
    db.setHandle(conn);

    long long checksum = 0;
    auto ours = [&] {
        Query q;
        q.SetSql(kSql);
        q.Open();
        Field& id = q.FieldByName("ID");
        Field& nome = q.FieldByName("NOME");
        Field& valor = q.FieldByName("VALOR");
        Field& data = q.FieldByName("DATA");
        int n = 0;
        while (!q.Eof()) {
            QVariant a = id.Value(), b = nome.Raw(), c = valor.Raw(), d = data.Raw();
            checksum += a.toInt() + b.toString().size() + c.toString().size() + d.toDateTime().time().minute();
            q.Next();
            ++n;
        }
        return n;
    };
    auto bare = [&] {
        PGresult* r = PQexecParams(conn, kSql, 0, nullptr, nullptr, nullptr, nullptr, 0);
        int rows = PQntuples(r);
        for (int i = 0; i < rows; ++i) {
            QVariant a = bareValue(r, i, 0), b = bareValue(r, i, 1), c = bareValue(r, i, 2), d = bareValue(r, i, 3);
            checksum += a.toInt() + b.toString().size() + c.toString().size() + d.toDateTime().time().minute();
        }
        PQclear(r);
        return rows;
    };
    auto best = [](auto&& f) {
        double bestSec = 1e9;
        for (int i = 0; i < 5; ++i) {
            auto t0 = Clock::now();
            int n = f();
            double s = std::chrono::duration<double>(Clock::now() - t0).count();
            if (n != kRows) { std::fprintf(stderr, "dataset_read: %d rows read\n", n); std::exit(1); }
            bestSec = std::min(bestSec, s);
        }
        return kRows / bestSec;
    };
    ours();  // warm the server's cache
    double bareRate = best(bare);
    double oursRate = best(ours);
    std::printf("bare libpq: %.0f rows/s\ndataset layer: %.0f rows/s\n(checksum %lld)\n", bareRate, oursRate, checksum);
    std::printf("ratio %.2f (ours/bare rows per second)\n", oursRate / bareRate);
    db.setHandle(nullptr);
    PQfinish(conn);
    return 0;
}
