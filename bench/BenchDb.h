#pragma once
// What the database benchmarks share: running a script on a raw connection, and a DSN pointed at
// another database.
#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <map>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BancoProprio.h"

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

// The bare side of a benchmark: statements of a module's _SQL unit prepared once on a raw
// connection (each ":NAME" bind becomes $1, $2... in the order the names first appear) and run
// with text values by name, each result checked: the least a loop of the same statements needs.
class Bare {
public:
    explicit Bare(PGconn* c, const char* who) : c_(c), who_(who) {}
    void prepare(const std::string& name, std::string sql) {
        std::vector<std::string>& binds = binds_[name];
        bool literal = false;  // inside '...' (a ":MI" of a date mask is no bind)
        for (std::size_t at = 0; at < sql.size(); ++at) {
            if (sql[at] == '\'') literal = !literal;
            if (literal || sql[at] != ':') continue;
            std::size_t end = at + 1;
            while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
            const bool bind = end > at + 1 && std::isalpha(static_cast<unsigned char>(sql[at + 1])) && (at == 0 || sql[at - 1] != ':');
            if (!bind) continue;
            const std::string b = sql.substr(at + 1, end - at - 1);
            auto it = std::find(binds.begin(), binds.end(), b);
            if (it == binds.end()) it = binds.insert(binds.end(), b);
            const std::string to = "$" + std::to_string(it - binds.begin() + 1);
            sql.replace(at, end - at, to);
            at += to.size() - 1;
        }
        PGresult* r = PQprepare(c_, name.c_str(), sql.c_str(), int(binds.size()), nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok) std::fprintf(stderr, "%s: %s: %s\n", who_, name.c_str(), PQresultErrorMessage(r));
        PQclear(r);
        if (!ok) std::exit(1);
    }
    // The rows of a prepared statement, binds by name (a name not given is null).
    PGresult* query(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> values = {}) {
        std::vector<const char*> v;
        for (const std::string& b : binds_[name]) {
            const char* x = nullptr;
            for (const auto& [n, val] : values)
                if (b == n) x = val.c_str();
            v.push_back(x);
        }
        PGresult* r = PQexecPrepared(c_, name.c_str(), int(v.size()), v.data(), nullptr, nullptr, 0);
        const auto st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "%s: %s: %s\n", who_, name.c_str(), PQresultErrorMessage(r));
            std::exit(1);
        }
        ++statements;
        return r;
    }
    // The first column of the first row ("" when none).
    std::string run(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> values = {}) {
        PGresult* r = query(name, values);
        std::string first = PQntuples(r) > 0 && PQnfields(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return first;
    }
    // The rows of a prepared statement written as the documents' texts are: a "column=value" line
    // for each column not null, the rows framed by "incluir<grupo>" and "salvar<grupo>" lines when
    // a group is named. The rows.
    int linhas(const std::string& name, std::initializer_list<std::pair<const char*, std::string>> values, std::string& texto,
               const char* grupo = nullptr) {
        PGresult* r = query(name, values);
        const int n = PQntuples(r), colunas = PQnfields(r);
        for (int i = 0; i < n; ++i) {
            if (grupo) texto.append("incluir").append(grupo).append("\r\n");
            for (int c = 0; c < colunas; ++c)
                if (!PQgetisnull(r, i, c)) texto.append(PQfname(r, c)).append(1, '=').append(PQgetvalue(r, i, c)).append("\r\n");
            if (grupo) texto.append("salvar").append(grupo).append("\r\n");
        }
        PQclear(r);
        return n;
    }
    void exec(const char* sql) {
        mustRun(c_, sql, who_);
        ++statements;
    }
    long long statements = 0;

private:
    PGconn* c_;
    const char* who_;
    std::map<std::string, std::vector<std::string>> binds_;
};

inline double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

inline double ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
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
// clone of the test cluster's template under `name` (this process's, see ownName), dropped again
// when this goes away.
// GCC 12 takes the joined names below for overflows of the short-string buffer (a known false
// alarm of its string inlining at -O2).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Wstringop-overread"
class OwnDatabase {
public:
    OwnDatabase(const std::string& name, const char* who) : name_(ownName(name)), who_(who) {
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
