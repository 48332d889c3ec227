#pragma once
// A short session of its own beside a connection: same server, database and user, for work that
// must commit by itself without ending the transaction open on that connection. The connection's
// connect handler and its company ("DEFAULT COMPANY") are the session's too. Statements reach
// it by nome() (Sql, Query); it is closed when the object goes.
#include <QString>
#include <memory>

#include "platform/db/Database.h"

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

private:
    std::unique_ptr<Database> db_;
};

}  // namespace platform::db
