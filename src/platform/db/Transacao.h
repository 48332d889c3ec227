#pragma once
// Work that is all-or-nothing on a connection: a transaction is started unless one is open,
// committed when the work ends and rolled back when it fails (the error passes on). A caller's
// open transaction is committed with it, as the blocks that commit by themselves do.
#include <utility>

#include "platform/db/Database.h"

namespace platform::db {

template <class F>
void EmTransacao(Database& db, F&& trabalho) {
    if (!db.inTransaction()) db.startTransaction();
    try {
        std::forward<F>(trabalho)();
        if (db.inTransaction()) db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        throw;
    }
}

}  // namespace platform::db
