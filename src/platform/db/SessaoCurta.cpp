#include "platform/db/SessaoCurta.h"

#include <libpq-fe.h>
#include <poll.h>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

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

// Sessions kept idle for the next short session beside their principal's connection. Never
// destroyed at exit: a principal closed late must still find the list.
struct Guardada {
    PGconn* principal;
    QString chave;
    std::unique_ptr<Database> db;
};
constexpr std::size_t kGuardadasPorPrincipal = 2;
std::mutex& trava() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<Guardada>& guardadas() {
    static auto* g = new std::vector<Guardada>;
    return *g;
}
// Bumped when a principal's connection closes, so a session taken before does not come back to a
// later connection at the same address.
std::unordered_map<PGconn*, unsigned long long>& geracoes() {
    static auto* g = new std::unordered_map<PGconn*, unsigned long long>;
    return *g;
}

// Idle, outside any transaction, and not ended by the server meanwhile (a terminated session's
// last message is read without waiting).
bool sa(Database& db) {
    PGconn* c = db.handle();
    if (!c || PQstatus(c) != CONNECTION_OK || PQtransactionStatus(c) != PQTRANS_IDLE) return false;
    // A terminated session leaves its last message and then the end of the stream: both are read.
    for (int i = 0; i < 2; ++i) {
        pollfd p{PQsocket(c), POLLIN, 0};
        if (p.fd < 0) return false;
        if (poll(&p, 1, 0) <= 0) break;
        if (!PQconsumeInput(c) || PQstatus(c) != CONNECTION_OK) return false;
    }
    while (PGnotify* n = PQnotifies(c)) PQfreemem(n);
    return !PQisBusy(c);
}

}  // namespace

SessaoCurta::SessaoCurta(Database& principal) : principal_(principal.handle()) {
    const QString ci = principal_ ? parametrosDaSessao(principal_) : principal.conninfo();
    const QString empresa = principal.param(QStringLiteral("DEFAULT COMPANY")).trimmed();
    chave_ = ci + QLatin1Char('\n') + empresa;
    if (principal_) {
        std::unique_ptr<Database> tomada;
        {
            std::lock_guard<std::mutex> l(trava());
            geracao_ = geracoes()[principal_];
            auto& g = guardadas();
            for (auto it = g.begin(); it != g.end(); ++it)
                if (it->principal == principal_ && it->chave == chave_) {
                    tomada = std::move(it->db);
                    g.erase(it);
                    break;
                }
        }
        if (tomada && sa(*tomada)) {
            db_ = std::move(tomada);
            db_->log().clear();
            return;
        }
    }
    static std::atomic<int> serie{0};
    db_ = std::make_unique<Database>(principal.databaseName() + QStringLiteral("_curta_%1").arg(++serie));
    db_->params = {QStringLiteral("CONNINFO=") + ci};
    // The connect handler sets the principal's company on this session too.
    if (!empresa.isEmpty()) db_->params << QStringLiteral("DEFAULT COMPANY=") + empresa;
    db_->afterConnect = principal.afterConnect;
    db_->open();
}

SessaoCurta::~SessaoCurta() {
    if (!principal_ || !db_ || !sa(*db_)) return;
    std::lock_guard<std::mutex> l(trava());
    // Only beside the same connection still open.
    if (geracoes()[principal_] != geracao_) return;
    auto& g = guardadas();
    std::size_t irmas = 0;
    for (const Guardada& x : g)
        if (x.principal == principal_) ++irmas;
    if (irmas >= kGuardadasPorPrincipal) return;
    g.push_back({principal_, chave_, std::move(db_)});
}

void SessaoCurta::fechaGuardadas(PGconn* principal) {
    std::vector<Guardada> fora;
    {
        std::lock_guard<std::mutex> l(trava());
        ++geracoes()[principal];
        auto& g = guardadas();
        for (auto it = g.begin(); it != g.end();)
            if (it->principal == principal) {
                fora.push_back(std::move(*it));
                it = g.erase(it);
            } else {
                ++it;
            }
    }
}

}  // namespace platform::db
