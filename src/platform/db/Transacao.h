#pragma once
// Work that is all-or-nothing on a connection: a transaction is started unless one is open,
// committed when the work ends and rolled back when it fails (the error passes on). A caller's
// open transaction is committed with it, as the blocks that commit by themselves do.
#include <utility>

#include "platform/db/Database.h"
#include "platform/rtl/Errors.h"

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

// Undoes what an open transaction holds and ends it (a screen reading its lists afresh after an
// action that may have left one open); nothing when none is open.
inline void DesfazTransacaoAberta(Database& db) {
    if (db.inTransaction()) db.rollback();
}

// Work that is all-or-nothing without ending a caller's transaction: inside one it runs under a
// savepoint (undone alone when it fails, the caller's earlier work kept open); outside one it
// runs in a transaction of its own, committed when it ends.
template <class F>
void EmSavepoint(Database& db, const QString& nome, F&& trabalho) {
    if (!db.inTransaction()) return EmTransacao(db, std::forward<F>(trabalho));
    db.savepoint(nome);
    try {
        std::forward<F>(trabalho)();
    } catch (...) {
        if (db.inTransaction()) {
            db.rollbackToSavepoint(nome);
            db.releaseSavepoint(nome);
        }
        throw;
    }
    db.releaseSavepoint(nome);
}

// The names a call site uses, so that whose transaction it is shows where the work is done.

// Joins the caller's open transaction (its commit or rollback decides; a failure undoes only
// this work); with none open, a transaction of its own, committed when the work ends.
template <class F>
void NaTransacaoDoChamador(Database& db, F&& trabalho) {
    EmSavepoint(db, QStringLiteral("transacao_do_chamador"), std::forward<F>(trabalho));
}

// Commits by itself, as the blocks that do so: the work (all-or-nothing) and whatever the
// caller's open transaction holds become permanent; the caller's transaction goes on in a new
// one, so its later writes and its final Commit or Rollback act as before.
template <class F>
void ConfirmaComOTrabalhoDoChamador(Database& db, F&& trabalho) {
    const bool doChamador = db.inTransaction();
    if (!doChamador) return EmTransacao(db, std::forward<F>(trabalho));
    EmSavepoint(db, QStringLiteral("confirma_com_o_chamador"), std::forward<F>(trabalho));
    db.commitWork();
}

// One statement that commits by itself, its result answered: outside a transaction the server
// runs and commits it alone, all or nothing, in one round trip; inside the caller's open
// transaction as ConfirmaComOTrabalhoDoChamador. Only for work of one statement: two would commit
// apart.
template <class F>
auto ConfirmaComando(Database& db, F&& comando) {
    if (!db.inTransaction()) return std::forward<F>(comando)();
    decltype(comando()) resultado{};
    ConfirmaComOTrabalhoDoChamador(db, [&] { resultado = std::forward<F>(comando)(); });
    return resultado;
}

// Work whose outcome is known only after it (a print job the printer may or may not take): a
// transaction of its own, started here, which `decide` commits when its argument is true and rolls
// back otherwise; ended without a decision (a failure on the way) it rolls back. Refuses to start
// inside the caller's open transaction, which the work has no right to end.
class TransacaoADecidir {
public:
    explicit TransacaoADecidir(Database& db) : db_(db) {
        if (db.inTransaction()) throw rtl::Exception(QStringLiteral("Já existe uma transação em aberto."));
        db.startTransaction();
    }
    ~TransacaoADecidir() {
        try {
            if (db_.inTransaction()) db_.rollback();
        } catch (...) {
        }
    }
    TransacaoADecidir(const TransacaoADecidir&) = delete;
    TransacaoADecidir& operator=(const TransacaoADecidir&) = delete;
    void decide(bool confirma) {
        if (!db_.inTransaction()) return;
        if (confirma)
            db_.commit();
        else
            db_.rollback();
    }

private:
    Database& db_;
};

// Work that must only read (statements written by users, run as they stand): a read-only
// transaction of its own, or inside the caller's transaction a savepoint turned read-only and
// rolled back afterwards, so the caller's transaction keeps its mode and its work. Whatever the
// work tried to write is refused by the server with its own error, which passes on.
template <class F>
void SomenteLeitura(Database& db, F&& trabalho) {
    const bool doChamador = db.inTransaction();
    const QString nome = QStringLiteral("somente_leitura");
    if (doChamador) {
        db.savepoint(nome);
    } else {
        db.startTransaction();
    }
    try {
        db.setReadOnly();
        std::forward<F>(trabalho)();
    } catch (...) {
        if (db.inTransaction()) {
            if (doChamador) {
                db.rollbackToSavepoint(nome);
                db.releaseSavepoint(nome);
            } else {
                db.rollback();
            }
        }
        throw;
    }
    if (doChamador) {
        db.rollbackToSavepoint(nome);
        db.releaseSavepoint(nome);
    } else {
        db.rollback();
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
