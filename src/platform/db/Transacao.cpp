#include "platform/db/Transacao.h"

#include <QUuid>

namespace platform::db {

TransacaoEntreSites::TransacaoEntreSites(Database& local) : local_(local) {
    if (!local_.inTransaction()) local_.startTransaction();
}

TransacaoEntreSites::~TransacaoEntreSites() {
    try {
        Desfaz();
    } catch (...) {
    }
}

Database& TransacaoEntreSites::Remoto(Database& outro) {
    if (&outro == &local_) return local_;
    if (remoto_ && remoto_ != &outro) throw DbError(QStringLiteral("A transação já envolve outro site"));
    remoto_ = &outro;
    if (!outro.inTransaction()) outro.startTransaction();
    return outro;
}

void TransacaoEntreSites::Confirma() {
    if (!remoto_ || !remoto_->inTransaction()) {
        remoto_ = nullptr;
        if (local_.inTransaction()) local_.commit();
        return;
    }
    const QString base = QStringLiteral("velmo_") + QUuid::createUuid().toString(QUuid::Id128);
    const QString gidRemoto = base + QStringLiteral("_r"), gidLocal = base + QStringLiteral("_l");
    Database* remoto = remoto_;
    remoto_ = nullptr;
    try {
        remoto->prepare(gidRemoto);
    } catch (...) {
        if (local_.inTransaction()) local_.rollback();
        throw;
    }
    const bool local = local_.inTransaction();
    try {
        if (local) local_.prepare(gidLocal);
    } catch (...) {
        try {
            remoto->rollbackPrepared(gidRemoto);
        } catch (...) {
        }
        throw;
    }
    remoto->commitPrepared(gidRemoto);
    if (local) local_.commitPrepared(gidLocal);
}

void TransacaoEntreSites::Desfaz() {
    if (remoto_ && remoto_->inTransaction()) remoto_->rollback();
    remoto_ = nullptr;
    if (local_.inTransaction()) local_.rollback();
}

}  // namespace platform::db
