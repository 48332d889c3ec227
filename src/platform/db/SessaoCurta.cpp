#include "platform/db/SessaoCurta.h"

#include <libpq-fe.h>

#include <atomic>

namespace platform::db {

namespace {

QString valorConexao(const char* v) {
    QString s = QString::fromUtf8(v);
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// The parameters libpq used for the session (the password too when one was given), so the short
// session reaches the same server as the same user.
QString parametrosDaSessao(PGconn* conn) {
    QString ci;
    PQconninfoOption* opts = PQconninfo(conn);
    for (PQconninfoOption* o = opts; o && o->keyword; ++o) {
        if (!o->val || !*o->val) continue;
        const QString k = QString::fromLatin1(o->keyword);
        if (k == QLatin1String("replication")) continue;
        ci += k + QLatin1Char('=') + valorConexao(o->val) + QLatin1Char(' ');
    }
    PQconninfoFree(opts);
    return ci.trimmed();
}

}  // namespace

SessaoCurta::SessaoCurta(Database& principal) {
    static std::atomic<int> serie{0};
    db_ = std::make_unique<Database>(principal.databaseName() + QStringLiteral("_curta_%1").arg(++serie));
    const QString ci = principal.handle() ? parametrosDaSessao(principal.handle()) : principal.conninfo();
    db_->params = {QStringLiteral("CONNINFO=") + ci};
    // The connect handler sets the principal's company on this session too.
    const QString empresa = principal.param(QStringLiteral("DEFAULT COMPANY")).trimmed();
    if (!empresa.isEmpty()) db_->params << QStringLiteral("DEFAULT COMPANY=") + empresa;
    db_->afterConnect = principal.afterConnect;
    db_->open();
}

SessaoCurta::~SessaoCurta() = default;

}  // namespace platform::db
