#pragma once
// What the database benchmarks share: running a script on a raw connection, and a DSN pointed at
// another database.
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

#ifdef VELMO_SOURCE_DIR
// The demo rows of the main job, file by file in their order, on a benchmark's own database.
inline void loadDemo(PGconn* c, const char* who) {
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(VELMO_SOURCE_DIR) / "database/demo"))
        if (e.path().extension() == ".sql") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        mustRun(c, text.str(), who);
    }
}

// The database a benchmark works on: the one VELMO_BENCH_DSN names, left as it is, or else a
// clone of the test cluster's template under `name`, dropped again when this goes away.
// GCC 12 takes the joined names below for overflows of the short-string buffer (a known false
// alarm of its string inlining at -O2).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Wstringop-overread"
class OwnDatabase {
public:
    OwnDatabase(const std::string& name, const char* who) : name_(name), who_(who) {
        if (const char* env = std::getenv("VELMO_BENCH_DSN")) {
            dsn_ = env;
            return;
        }
        PGconn* adm = connect(base() + "postgres", who_);
        mustRun(adm, "DROP DATABASE IF EXISTS " + name_, who_);
        mustRun(adm, "CREATE DATABASE " + name_ + " TEMPLATE velmo_template", who_);
        PQfinish(adm);
        dsn_ = base() + name_;
        own_ = true;
    }
    ~OwnDatabase() {
        if (!own_) return;
        PGconn* adm = connect(base() + "postgres", who_);
        run(adm, "DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)", who_);
        PQfinish(adm);
    }
    OwnDatabase(const OwnDatabase&) = delete;
    OwnDatabase& operator=(const OwnDatabase&) = delete;
    const std::string& dsn() const { return dsn_; }

private:
    static std::string base() { return std::string("host=") + VELMO_SOURCE_DIR + "/.pg/test/run user=postgres dbname="; }
    std::string name_, dsn_;
    const char* who_;
    bool own_ = false;
};
#pragma GCC diagnostic pop
#endif

}  // namespace bench
