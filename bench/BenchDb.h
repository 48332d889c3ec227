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

}  // namespace bench
