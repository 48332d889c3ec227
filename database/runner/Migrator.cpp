#include "Migrator.h"

#include <libpq-fe.h>
#include <openssl/sha.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace migrate {
namespace {

struct ResultDeleter { void operator()(PGresult* r) const { PQclear(r); } };
using Result = std::unique_ptr<PGresult, ResultDeleter>;

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw MigrationError(p.string(), "cannot read the file");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string sha256(const std::string& text) {
    unsigned char md[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), md);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned char c : md) { out += hex[c >> 4]; out += hex[c & 15]; }
    return out;
}

std::string errorText(PGconn* c, PGresult* r) {
    const char* m = r ? PQresultErrorMessage(r) : PQerrorMessage(c);
    std::string s = m ? m : "unknown error";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

Result exec(PGconn* c, const std::string& sql, const std::vector<std::string>& params = {}) {
    std::vector<const char*> values;
    for (auto& p : params) values.push_back(p.c_str());
    PGresult* r = params.empty() ? PQexec(c, sql.c_str())
                                 : PQexecParams(c, sql.c_str(), int(values.size()), nullptr,
                                                values.data(), nullptr, nullptr, 0);
    return Result(r);
}

bool ok(PGresult* r) {
    auto s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

}  // namespace

std::vector<std::filesystem::path> sqlFiles(const std::filesystem::path& dir, bool recursive) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(dir)) return files;
    auto take = [&](const std::filesystem::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == ".sql") files.push_back(e.path());
    };
    if (recursive)
        for (auto& e : std::filesystem::recursive_directory_iterator(dir)) take(e);
    else
        for (auto& e : std::filesystem::directory_iterator(dir)) take(e);
    std::sort(files.begin(), files.end());
    return files;
}

Migrator::Migrator(PGconn* conn, std::filesystem::path dir) : conn_(conn), dir_(std::move(dir)) {}

void Migrator::ensureBookkeeping() {
    Result r = exec(conn_,
        "SET client_min_messages = warning;"
        "CREATE TABLE IF NOT EXISTS public.velmo_migration ("
        " name text PRIMARY KEY, checksum text NOT NULL, repeatable boolean NOT NULL,"
        " applied_at timestamptz NOT NULL DEFAULT clock_timestamp())");
    if (!ok(r.get())) throw MigrationError("velmo_migration", errorText(conn_, r.get()));
}

void Migrator::runInTransaction(const std::string& key, const std::string& sql,
                                const std::string& record, const std::vector<std::string>& recordParams) {
    Result b = exec(conn_, "BEGIN");
    if (!ok(b.get())) throw MigrationError(key, errorText(conn_, b.get()));
    Result r = exec(conn_, sql);
    if (!ok(r.get())) {
        std::string msg = errorText(conn_, r.get());
        exec(conn_, "ROLLBACK");
        throw MigrationError(key, msg);
    }
    Result rec = exec(conn_, record, recordParams);
    if (!ok(rec.get())) {
        std::string msg = errorText(conn_, rec.get());
        exec(conn_, "ROLLBACK");
        throw MigrationError(key, msg);
    }
    Result c = exec(conn_, "COMMIT");
    if (!ok(c.get())) throw MigrationError(key, errorText(conn_, c.get()));
}

bool Migrator::applyVersioned(const std::filesystem::path& file, const std::string& key) {
    std::string sql = readFile(file);
    std::string sum = sha256(sql);
    Result seen = exec(conn_, "SELECT checksum FROM public.velmo_migration WHERE name = $1", {key});
    if (!ok(seen.get())) throw MigrationError(key, errorText(conn_, seen.get()));
    if (PQntuples(seen.get()) > 0) {
        // An applied file never runs again, so an edit to it would never reach this database.
        if (sum != PQgetvalue(seen.get(), 0, 0))
            throw MigrationError(key, "the file changed after it was applied to this database; "
                                      "put the change in a new migration file");
        return false;
    }
    runInTransaction(key, sql,
                     "INSERT INTO public.velmo_migration(name, checksum, repeatable) VALUES ($1, $2, false)",
                     {key, sum});
    return true;
}

bool Migrator::applyRepeatable(const std::filesystem::path& file, const std::string& key) {
    std::string sql = readFile(file);
    std::string sum = sha256(sql);
    Result seen = exec(conn_, "SELECT checksum FROM public.velmo_migration WHERE name = $1", {key});
    if (!ok(seen.get())) throw MigrationError(key, errorText(conn_, seen.get()));
    if (PQntuples(seen.get()) > 0 && sum == PQgetvalue(seen.get(), 0, 0)) return false;
    runInTransaction(key, sql,
                     "INSERT INTO public.velmo_migration(name, checksum, repeatable) VALUES ($1, $2, true) "
                     "ON CONFLICT (name) DO UPDATE SET checksum = EXCLUDED.checksum, applied_at = clock_timestamp()",
                     {key, sum});
    return true;
}

std::vector<std::string> Migrator::migrate(bool withDemo) {
    if (PQstatus(conn_) != CONNECTION_OK) throw MigrationError("connection", PQerrorMessage(conn_));
    ensureBookkeeping();
    std::vector<std::string> applied;
    auto rel = [&](const std::filesystem::path& p) { return std::filesystem::relative(p, dir_).generic_string(); };
    for (auto& f : sqlFiles(dir_ / "schema", false))
        if (applyVersioned(f, rel(f))) applied.push_back(rel(f));
    for (auto& f : sqlFiles(dir_ / "packages", true))
        if (applyRepeatable(f, rel(f))) applied.push_back(rel(f));
    if (withDemo)
        for (auto& f : sqlFiles(dir_ / "demo", false))
            if (applyVersioned(f, rel(f))) applied.push_back(rel(f));
    return applied;
}

}  // namespace migrate
