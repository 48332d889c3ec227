#pragma once
// What the database benchmarks share: running a script on a raw connection, and a DSN pointed at
// another database.
#include <libpq-fe.h>

#include <cstdio>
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

}  // namespace bench
