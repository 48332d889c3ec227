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

namespace platform::db {

// Work on the shared connection that may also write on a second site (another database reached
// through a connection of its own). The local transaction starts with the object unless one is
// open; the other site's starts at its first use (Remoto). Confirma commits both in one
// two-phase commit (both prepare, then both commit what they prepared), or only the local one
// when the other site was not used; Desfaz rolls back both. A failing prepare rolls both back
// and raises.
class TransacaoEntreSites {
public:
    explicit TransacaoEntreSites(Database& local);
    ~TransacaoEntreSites();
    TransacaoEntreSites(const TransacaoEntreSites&) = delete;
    TransacaoEntreSites& operator=(const TransacaoEntreSites&) = delete;

    Database& Local() { return local_; }
    Database& Remoto(Database& outro);
    void Confirma();
    void Desfaz();

private:
    Database& local_;
    Database* remoto_ = nullptr;
};

}  // namespace platform::db
