#pragma once
// Applies the database's ordered migration files once each, and the stored routines whenever
// their text changed. Each file runs in a transaction of its own: a failing file leaves the
// database as it was before that file, and the run stops there.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

typedef struct pg_conn PGconn;

namespace migrate {

struct MigrationError : std::runtime_error {
    MigrationError(const std::string& file, const std::string& message)
        : std::runtime_error(file + ": " + message), file(file) {}
    std::string file;
};

class Migrator {
public:
    // dir holds schema/ (versioned, applied once, in name order), packages/ (routines,
    // re-applied when changed, in path order) and demo/ (versioned, only when asked for).
    Migrator(PGconn* conn, std::filesystem::path dir);

    // Returns the files applied by this run, in order; throws MigrationError.
    std::vector<std::string> migrate(bool withDemo = false);

private:
    void ensureBookkeeping();
    bool applyVersioned(const std::filesystem::path& file, const std::string& key);
    bool applyRepeatable(const std::filesystem::path& file, const std::string& key);
    void runInTransaction(const std::string& key, const std::string& sql, const std::string& record,
                          const std::vector<std::string>& recordParams);
    PGconn* conn_;
    std::filesystem::path dir_;
};

std::vector<std::filesystem::path> sqlFiles(const std::filesystem::path& dir, bool recursive);

}  // namespace migrate
