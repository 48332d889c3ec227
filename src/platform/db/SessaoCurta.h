#pragma once
// A short session of its own beside a connection: same server, database and user, for work that
// must commit by itself without ending the transaction open on that connection. The connection's
// connect handler and its company ("DEFAULT COMPANY") are the session's too. Statements reach
// it by nome() (Sql, Query). When the object goes, a session left idle and sound is kept for the
// next short session beside the same connection (a login per use costs more than the work), and
// closed with that connection.
#include <QString>
#include <memory>

#include "platform/db/Database.h"

typedef struct pg_conn PGconn;

namespace platform::db {

class SessaoCurta {
public:
    // Raises DbError when the session cannot be opened.
    explicit SessaoCurta(Database& principal);
    ~SessaoCurta();
    SessaoCurta(const SessaoCurta&) = delete;
    SessaoCurta& operator=(const SessaoCurta&) = delete;

    Database& db() { return *db_; }
    const QString& nome() const { return db_->databaseName(); }

    // Closes the sessions kept beside that connection (Database::close calls it).
    static void fechaGuardadas(PGconn* principal);

private:
    std::unique_ptr<Database> db_;
    PGconn* principal_ = nullptr;
    unsigned long long geracao_ = 0;
    QString chave_;  // the principal's parameters and company the session was opened with
};

}  // namespace platform::db
