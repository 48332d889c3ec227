#pragma once
// The shared connection over libpq. Outside a transaction every statement commits at once;
// StartTransaction opens one that lasts until Commit or Rollback. Inside a transaction a failing
// statement undoes only itself (as the product's database always did), so a caller that catches
// an error can go on with the rest of its work.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/db/Params.h"

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace platform::db {

// A database error; what() is the server's own message, unchanged, except for the ends of the
// session's time-outs (a lock not granted in time, a cancelled statement, an idle transaction
// ended), whose what() is the clerk's Portuguese text and serverMessage the server's.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, QString sqlState = {}, QString detail = {});
    QString message() const { return QString::fromUtf8(what()); }
    QString sqlState;
    QString detail;
    QString serverMessage;
    // The session was lost under the statement and has been taken again.
    bool sessaoRefeita = false;
};

// An owned libpq result.
class Result {
public:
    Result() = default;
    explicit Result(PGresult* r);
    PGresult* get() const { return r_.get(); }
    explicit operator bool() const { return bool(r_); }
    int rows() const;
    int columns() const;
    QString text(int row, int col) const;
    bool isNull(int row, int col) const;
    long long rowsAffected() const;

private:
    std::shared_ptr<PGresult> r_;
};

// A statement as it went to the server: its text, the parameters' types and texts (none: NULL).
struct SentStatement {
    QByteArray sql;
    std::vector<unsigned> types;
    std::vector<std::optional<QByteArray>> values;
};

// Every statement our layer sends, for tests and benchmarks. With keepSent on it also keeps each
// statement with its parameters, in order, so that a benchmark can send the same work bare.
class StatementLog {
public:
    void record(const QString& sql);
    void recordSent(const QByteArray& sql, int n, const unsigned* types, const char* const* values);
    long long count() const { return count_; }
    // Runs of a kept statement the server refused because the session no longer held its name or
    // its plan had gone stale; each was prepared again and run once more.
    long long preparedAgain() const { return preparedAgain_; }
    void recordPreparedAgain() { ++preparedAgain_; }
    const std::vector<QString>& statements() const { return last_; }
    const std::vector<SentStatement>& sent() const { return sent_; }
    void clear();
    bool keepTexts = true;
    bool keepSent = false;

private:
    long long count_ = 0;
    long long preparedAgain_ = 0;
    std::vector<QString> last_;
    std::vector<SentStatement> sent_;
};

class Database {
public:
    explicit Database(const QString& databaseName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The registered database of that name (names match without regard to case), or null.
    static Database* find(const QString& databaseName);
    // As find, but an unknown name is an error.
    static Database& byName(const QString& databaseName);

    const QString& databaseName() const { return name_; }

    // Adopts an outside session: no connect handler runs, the session keeps its role, settings
    // and current company. The handle stays the caller's: close() only lets go of it.
    void setHandle(PGconn* handle);
    PGconn* handle() const { return conn_; }
    bool connected() const;
    // Opens a session of its own from the parameter list and runs afterConnect.
    void open();
    // Closes the datasets on this connection, then the session (an adopted one is only released).
    void close();

    // "NAME=value" lines.
    QStringList params;
    QString param(const QString& name) const;
    std::function<void(Database&)> afterConnect;
    // The conninfo that open() uses: CONNINFO, or SERVER NAME with USER NAME and PASSWORD.
    QString conninfo() const;

    bool inTransaction() const;
    void startTransaction();
    void commit();
    void rollback();
    // The commit of a block that commits by itself: the work so far becomes permanent; a caller's
    // transaction that was open goes on in a new one, so its later writes and its final
    // Commit or Rollback act as before.
    void commitWork();
    // Two-phase commit: prepare stores the open transaction under gid (letters, digits and "_")
    // and leaves the session free; commitPrepared or rollbackPrepared then ends it. A prepare
    // that fails rolls the transaction back.
    void prepare(const QString& gid);
    void commitPrepared(const QString& gid);
    void rollbackPrepared(const QString& gid);
    // The open transaction, or the savepoint made last, turned read-only until it ends. Sent at
    // that level itself: under a statement's own savepoint the server would undo it at once.
    void setReadOnly();
    // Savepoints of the open transaction (name: letters, digits and "_").
    void savepoint(const QString& name);
    void releaseSavepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);

    // One statement with :name parameters. A query or row write the session runs a second time is
    // kept prepared on the server for the session (parsed once, with its plan once the server
    // settles on one); a kept statement is so from its first run.
    Result exec(const QString& sql, const Params& params = {}, bool kept = false);
    // One statement already in the server's form ($1, $2 ...), values as text (null for NULL).
    Result execRaw(const QString& pgSql, const std::vector<QByteArray>& values,
                   const std::vector<bool>& nulls, const std::vector<unsigned>& types = {});
    // The types the server gives the parameters of a text in its form, each where it stands; empty
    // when the server cannot tell them. Asked once a text for the session.
    std::vector<unsigned> tiposDosParametros(const QByteArray& pgSql, int n);
    // The first value of the first row, or Null.
    QVariant scalar(const QString& sql, const Params& params = {});

    StatementLog& log() { return log_; }

    // Datasets register themselves so that close() can close them.
    void attach(class DataSet* ds);
    void detach(class DataSet* ds);

private:
    Result run(const QByteArray& sql, int n, const unsigned* types, const char* const* values,
               const int* lengths, bool logIt, bool kept = false);
    void simple(const char* sql);
    // Raises the failure of a statement; a lost session is taken again first and the open
    // datasets read again on it, and the message says whether the open transaction's work was
    // undone, whether the session was taken again and whether the datasets were read again.
    [[noreturn]] void falha(PGresult* r, bool emTransacao);
    bool reconecta();
    QString name_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    StatementLog log_;
    std::vector<class DataSet*> datasets_;
    // tiposDosParametros's answers, for the session of that server process.
    std::map<QByteArray, std::vector<unsigned>> tipos_;
    int sessaoDosTipos_ = 0;
};

}  // namespace platform::db
