#pragma once
// What the database benchmarks share: running a script on a raw connection, and a DSN pointed at
// another database.
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

inline bool run(PGconn* c, const std::string& sql, const char* who) {
    PGresult* r = PQexec(c, sql.c_str());
    bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) std::fprintf(stderr, "%s: %s\n", who, PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

inline std::string withDb(std::string dsn, const std::string& name) {
    auto pos = dsn.find("dbname=");
    if (pos != std::string::npos) {
        auto end = dsn.find(' ', pos);
        dsn.erase(pos, end == std::string::npos ? std::string::npos : end - pos);
    }
    return dsn + " dbname=" + name;
}

// A connection, or the benchmark ends with the server's reason.
inline PGconn* connect(const std::string& dsn, const char* who) {
    PGconn* c = PQconnectdb(dsn.c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::fprintf(stderr, "%s: %s", who, PQerrorMessage(c));
        std::exit(1);
    }
    return c;
}

// A statement that must work, or the benchmark ends.
inline void mustRun(PGconn* c, const std::string& sql, const char* who) {
    if (!run(c, sql, who)) std::exit(1);
}

inline double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The database a benchmark works on: the one VELMO_BENCH_DSN names, or a copy of the test
// cluster's template under `name` (under `sourceDir`), which drop() removes again.
struct BenchDb {
    std::string dsn;
    std::string admin;  // empty when the database is not the benchmark's own
    std::string name;
    const char* who = "";

    static BenchDb open(const char* sourceDir, const std::string& name, const char* who) {
        BenchDb b;
        b.who = who;
        if (const char* env = std::getenv("VELMO_BENCH_DSN")) {
            b.dsn = env;
            return b;
        }
        const std::string base = std::string("host=") + sourceDir + "/.pg/test/run user=postgres dbname=";
        b.admin = base + "postgres";
        b.name = name;
        PGconn* adm = connect(b.admin, who);
        mustRun(adm, "DROP DATABASE IF EXISTS " + name, who);
        mustRun(adm, "CREATE DATABASE " + name + " TEMPLATE velmo_template", who);
        PQfinish(adm);
        b.dsn = base + name;
        return b;
    }
    void drop() const {
        if (admin.empty()) return;
        PGconn* adm = connect(admin, who);
        mustRun(adm, "DROP DATABASE IF EXISTS " + name, who);
        PQfinish(adm);
    }
};

}  // namespace bench
