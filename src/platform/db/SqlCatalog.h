#pragma once
// The named SQL texts of every module, registered by "Module.CONSTANT" from the module's *_SQL
// unit, so that one check can prepare each of them against the schema. The texts stay constants
// of their unit; the catalogue only points at them.
#include <QString>
#include <QStringList>

#include <vector>

namespace platform::db {

class Database;

struct SqlCatalogEntry {
    const char* name;
    const char* text;
};

class SqlCatalog {
public:
    // Registers a text under a name. A name registered twice keeps its first text and the
    // check reports it (registration runs before main, where nothing could catch an error).
    static void add(const char* name, const char* text);
    // Unregisters that registration of the name (a later duplicate's removal keeps the first).
    static void remove(const char* name, const char* text);
    static bool contains(const QString& name);
    // The text of that name (without regard to case); an unknown name is a DbError.
    static QString text(const QString& name);
    // Every registered text, in name order.
    static std::vector<SqlCatalogEntry> entries();
};

// Registers a text while it lives; a *_SQL unit holds one per constant (VELMO_SQL_CATALOG).
class SqlCatalogRegistration {
public:
    SqlCatalogRegistration(const char* name, const char* text) : name_(name), text_(text) {
        SqlCatalog::add(name, text);
    }
    ~SqlCatalogRegistration() { SqlCatalog::remove(name_, text_); }
    SqlCatalogRegistration(const SqlCatalogRegistration&) = delete;
    SqlCatalogRegistration& operator=(const SqlCatalogRegistration&) = delete;

private:
    const char* name_;
    const char* text_;
};

#define VELMO_SQL_CATALOG(module, constant)                                                   \
    static const ::platform::db::SqlCatalogRegistration velmo_sql_catalog_##module##_##constant{ \
        #module "." #constant, constant}

// Optional blocks of a text: on, a block reads "/*N(I)*/ ... /*N(F)*/"; off, it is one comment
// "/*N(R) ... N(R)*/" whose colons are doubled, so the statement no longer sees its parameters.
// Switches every block of each name on or off.
QString switchSqlBlocks(const QString& text, const QStringList& names, bool on);
// The names of the blocks of a text, on or off, in order of first appearance.
QStringList sqlBlockNames(const QString& text);

// The forms in which a text is run: as written, or, when it holds blocks, with every block on
// and with every block off.
struct SqlForm {
    QString label;   // "" for the text as written
    QString sql;
};
std::vector<SqlForm> sqlForms(const QString& text);

// Has the server parse and analyse the text as the dataset layer sends it (:name tokens as $n,
// untyped first and as text where the server cannot tell a parameter's type), without running
// it; raises the server's DbError when it does not prepare. Leaves no statement behind.
void prepareSql(Database& db, const QString& sql);

struct SqlCheckFailure {
    QString name;    // the catalogue name, with the form after a blank ("X.Y [blocos ligados]")
    QString message;
};
// Prepares every form of every registered text; the texts that fail, and the names registered
// twice, by name.
std::vector<SqlCheckFailure> checkSqlCatalog(Database& db);

}  // namespace platform::db
