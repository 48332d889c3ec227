#include "platform/db/Database.h"

#include <libpq-fe.h>

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/db/DataSet.h"
#include "platform/db/SessaoCurta.h"

namespace platform::db {

namespace {

std::vector<Database*>& registry() {
    static std::vector<Database*> r;
    return r;
}

// The session's time-outs end a wait the clerk did not choose: the message says what happened
// and that the statement's work was undone, in place of the server's English text.
QString mensagemDeLimite(const QString& state) {
    if (state == QLatin1String("55P03"))
        return QStringLiteral("O registro está em uso por outra estação e não foi liberado a tempo. Nada foi gravado; "
                              "tente novamente em instantes.");
    if (state == QLatin1String("57014"))
        return QStringLiteral("A operação excedeu o tempo limite e foi cancelada. Nada foi gravado.");
    if (state == QLatin1String("25P03"))
        return QStringLiteral("A conexão ficou parada com uma transação aberta além do tempo limite e foi encerrada pelo "
                              "servidor. A transação foi desfeita: nada foi gravado.");
    return {};
}

[[noreturn]] void raise(PGconn* c, PGresult* r) {
    QString msg, state, detail;
    if (r) {
        const char* m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const char* d = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL);
        msg = QString::fromUtf8(m ? m : PQresultErrorMessage(r));
        state = QString::fromUtf8(s ? s : "");
        detail = QString::fromUtf8(d ? d : "");
    }
    if (msg.isEmpty()) msg = QString::fromUtf8(c ? PQerrorMessage(c) : "sem conexão com o banco de dados").trimmed();
    QString limite = mensagemDeLimite(state);
    if (state == QLatin1String("22001")) {
        // The column's size is the one number of the server's text ("character varying(60)").
        const QRegularExpressionMatch tamanho = QRegularExpression(QStringLiteral("\\((\\d+)\\)")).match(msg);
        limite = QStringLiteral("Um texto informado é maior do que o campo do banco de dados aceita") +
                 (tamanho.hasMatch() ? QStringLiteral(" (no máximo %1 caracteres)").arg(tamanho.captured(1)) : QString()) +
                 QStringLiteral(". Nada foi gravado; encurte o texto e grave novamente.");
    }
    if (!limite.isEmpty()) {
        DbError e(limite, state, detail);
        e.serverMessage = msg;
        throw e;
    }
    throw DbError(msg, state, detail);
}

QString textoDoServidor(PGconn* c, PGresult* r) {
    const char* m = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString t = QString::fromUtf8(m ? m : (r ? PQresultErrorMessage(r) : "")).trimmed();
    return t.isEmpty() && c ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : t;
}

bool okStatus(PGresult* r) {
    auto s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

void ignoreNotice(void*, const char*) {}

QString quoteConnValue(const QString& v) {
    QString out = v;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + out + u'\'';
}

// The statements a session keeps prepared: the server parses and plans a long text once and
// then only runs it (a per-document query of a hundred columns costs more to plan than to run).
// Named by a hash of the text and its parameter types, so that two holders of one session agree
// on the names; a name the server no longer knows (a discarded session) is prepared again.
class Preparadas {
public:
    // The server session the names were prepared on: a handle the host reset or closed, whose
    // address a new one took, is a new session that holds none of them.
    int sessao = 0;
    static constexpr size_t kLimite = 400;
    bool tem(const QByteArray& nome) const { return usos_.count(nome) > 0; }
    // A text seen the second time is prepared; one that runs once goes unnamed, as before.
    bool vale(const QByteArray& nome) {
        if (tem(nome) || vistas_.count(nome)) return true;
        if (vistas_.size() >= 4 * kLimite) vistas_.clear();
        vistas_.emplace(nome, 0);
        return false;
    }
    // Notes the name as prepared; answers the name to deallocate when the session holds too many.
    QByteArray guarda(const QByteArray& nome) {
        usos_[nome] = ++relogio_;
        if (usos_.size() <= kLimite) return {};
        auto velho = usos_.begin();
        for (auto it = usos_.begin(); it != usos_.end(); ++it)
            if (it->second < velho->second) velho = it;
        QByteArray fora = velho->first;
        usos_.erase(velho);
        return fora;
    }
    void usa(const QByteArray& nome) { usos_[nome] = ++relogio_; }
    void esquece(const QByteArray& nome) { usos_.erase(nome); }

private:
    std::unordered_map<QByteArray, unsigned long long> usos_, vistas_;
    unsigned long long relogio_ = 0;
};

std::unordered_map<PGconn*, Preparadas>& preparadasPorSessao() {
    static std::unordered_map<PGconn*, Preparadas> m;
    return m;
}

Preparadas& preparadasDe(PGconn* c) {
    Preparadas& p = preparadasPorSessao()[c];
    const int sessao = PQbackendPID(c);
    if (p.sessao != sessao) {
        p = Preparadas();
        p.sessao = sessao;
    }
    return p;
}

void esqueceSessao(PGconn* c) { preparadasPorSessao().erase(c); }

// Statements whose plan is worth keeping: queries and row writes. Commands, calls and anything
// else go unnamed as before.
bool preparavel(const QByteArray& sql) {
    int i = 0;
    const int n = int(sql.size());
    for (;;) {
        while (i < n && (sql[i] == ' ' || sql[i] == '\n' || sql[i] == '\r' || sql[i] == '\t')) ++i;
        if (i + 1 < n && sql[i] == '/' && sql[i + 1] == '*') {
            const int f = int(sql.indexOf("*/", i + 2));
            if (f < 0) return false;
            i = f + 2;
        } else if (i + 1 < n && sql[i] == '-' && sql[i + 1] == '-') {
            const int f = int(sql.indexOf('\n', i));
            if (f < 0) return false;
            i = f + 1;
        } else {
            break;
        }
    }
    int f = i;
    while (f < n && ((sql[f] >= 'A' && sql[f] <= 'Z') || (sql[f] >= 'a' && sql[f] <= 'z'))) ++f;
    const QByteArray palavra = sql.mid(i, f - i).toUpper();
    return palavra == "SELECT" || palavra == "WITH" || palavra == "INSERT" || palavra == "UPDATE" || palavra == "DELETE";
}

QByteArray nomePreparada(const QByteArray& sql, int n, const unsigned* types) {
    unsigned long long h = 1469598103934665603ULL;
    const auto mistura = [&h](const char* p, size_t k) {
        for (size_t i = 0; i < k; ++i) {
            h ^= static_cast<unsigned char>(p[i]);
            h *= 1099511628211ULL;
        }
    };
    mistura(sql.constData(), size_t(sql.size()));
    if (types) mistura(reinterpret_cast<const char*>(types), sizeof(unsigned) * size_t(n));
    return "velmo_p" + QByteArray::number(h, 16) + '_' + QByteArray::number(n);
}

QByteArray estadoDe(PGresult* r) {
    const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return s ? QByteArray(s) : QByteArray();
}

// A prepared name the server does not hold, or a plan whose result columns a change of the
// table made stale: the statement is prepared again and run once more.
bool preparadaPerdida(PGresult* r) {
    const QByteArray e = estadoDe(r);
    if (e == "26000") return true;
    if (e != "0A000") return false;
    const char* m = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    return m && QByteArray(m).contains("cached plan");
}

}  // namespace

DbError::DbError(const QString& message, QString state, QString det)
    : std::runtime_error(message.toStdString()), sqlState(std::move(state)), detail(std::move(det)) {}

Result::Result(PGresult* r) : r_(r, PQclear) {}
int Result::rows() const { return r_ ? PQntuples(r_.get()) : 0; }
int Result::columns() const { return r_ ? PQnfields(r_.get()) : 0; }
QString Result::text(int row, int col) const {
    return QString::fromUtf8(PQgetvalue(r_.get(), row, col), PQgetlength(r_.get(), row, col));
}
bool Result::isNull(int row, int col) const { return PQgetisnull(r_.get(), row, col); }
long long Result::rowsAffected() const {
    const char* t = r_ ? PQcmdTuples(r_.get()) : "";
    return *t ? atoll(t) : 0;
}

void StatementLog::record(const QString& sql) {
    ++count_;
    if (!keepTexts) return;
    if (last_.size() >= 20000) last_.erase(last_.begin(), last_.begin() + 10000);
    last_.push_back(sql);
}

void StatementLog::recordSent(const QByteArray& sql, int n, const unsigned* types, const char* const* values) {
    if (!keepSent) return;
    SentStatement s{sql, {}, {}};
    for (int i = 0; i < n; ++i) {
        s.types.push_back(types ? types[i] : 0);
        s.values.push_back(values && values[i] ? std::optional<QByteArray>(QByteArray(values[i])) : std::nullopt);
    }
    sent_.push_back(std::move(s));
}

void StatementLog::clear() {
    count_ = 0;
    preparedAgain_ = 0;
    last_.clear();
    sent_.clear();
}

Database::Database(const QString& databaseName) : name_(databaseName) { registry().push_back(this); }

Database::~Database() {
    close();
    // Screens may outlive the connection (a search dialog still open at library exit): their
    // datasets stay closed and no longer point here.
    for (DataSet* ds : datasets_) ds->databaseGone(this);
    datasets_.clear();
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Database* Database::find(const QString& databaseName) {
    // The newest of a name wins, so a connection made for a while (a test's, a screen's own)
    // stands in front of the long-lived one until it goes.
    auto& r = registry();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->name_.compare(databaseName, Qt::CaseInsensitive) == 0) return *it;
    return nullptr;
}

Database& Database::byName(const QString& databaseName) {
    if (Database* d = find(databaseName)) return *d;
    throw DbError(QStringLiteral("Banco de dados '%1' não encontrado").arg(databaseName));
}

void Database::setHandle(PGconn* handle) {
    if (conn_ == handle) return;
    if (conn_) close();
    conn_ = handle;
    owned_ = false;
    if (conn_) PQsetNoticeProcessor(conn_, ignoreNotice, nullptr);
}

bool Database::connected() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

QString Database::param(const QString& name) const {
    for (const QString& line : params) {
        int eq = int(line.indexOf(u'='));
        QString key = eq < 0 ? line : line.left(eq);
        if (key.trimmed().compare(name, Qt::CaseInsensitive) == 0) return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return {};
}

QString Database::conninfo() const {
    QString ci = param(QStringLiteral("CONNINFO"));
    if (ci.isEmpty()) ci = param(QStringLiteral("SERVER NAME"));
    QString user = param(QStringLiteral("USER NAME"));
    QString pass = param(QStringLiteral("PASSWORD"));
    if (!user.isEmpty()) ci += QStringLiteral(" user=") + quoteConnValue(user);
    if (!pass.isEmpty()) ci += QStringLiteral(" password=") + quoteConnValue(pass);
    return ci.trimmed();
}

void Database::open() {
    if (connected()) return;
    if (conn_) close();
    PGconn* c = PQconnectdb(conninfo().toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        QString m = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw DbError(m, QStringLiteral("08001"));
    }
    conn_ = c;
    owned_ = true;
    PQsetNoticeProcessor(conn_, ignoreNotice, nullptr);
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close() {
    auto open = datasets_;
    for (DataSet* ds : open) ds->Close();
    if (conn_) SessaoCurta::fechaGuardadas(conn_);
    if (conn_ && owned_) {
        esqueceSessao(conn_);
        PQfinish(conn_);
    }
    conn_ = nullptr;
    owned_ = false;
}

void Database::falha(PGresult* r, bool emTransacao) {
    if (!conn_ || PQstatus(conn_) != CONNECTION_BAD) raise(conn_, r);
    // The session is gone (the server ended it, the network fell): the clerk learns what became
    // of the work, and the session is taken again so that the next action works.
    const QString servidor = textoDoServidor(conn_, r);
    const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    QString estado = QString::fromUtf8(s ? s : "");
    QString msg = mensagemDeLimite(estado);
    if (msg.isEmpty()) {
        msg = emTransacao ? QStringLiteral("A conexão com o banco de dados foi perdida e a transação em andamento foi desfeita: "
                                           "nada do que ela gravou foi salvo.")
                          : QStringLiteral("A conexão com o banco de dados foi perdida durante o comando; confira se ele foi "
                                           "concluído antes de repeti-lo.");
        estado = QStringLiteral("08006");
    }
    const bool refeita = reconecta();
    // What the open datasets hold was read on the lost session, some of it perhaps inside the
    // transaction that was undone: they read again on the new one.
    bool relidos = false;
    if (refeita)
        for (DataSet* ds : std::vector<DataSet*>(datasets_))
            if (std::find(datasets_.begin(), datasets_.end(), ds) != datasets_.end() && ds->sessionRenewed()) relidos = true;
    msg += refeita ? QStringLiteral(" A conexão foi refeita.")
                   : QStringLiteral(" Não foi possível refazer a conexão; verifique a rede e o servidor.");
    if (relidos) msg += QStringLiteral(" Os dados das telas abertas foram lidos novamente.");
    DbError e(msg, estado);
    e.serverMessage = servidor;
    e.sessaoRefeita = refeita;
    throw e;
}

bool Database::reconecta() {
    if (!conn_) return false;
    esqueceSessao(conn_);
    SessaoCurta::fechaGuardadas(conn_);
    if (owned_) {
        PQfinish(conn_);
        conn_ = nullptr;
        owned_ = false;
        try {
            open();
        } catch (const std::exception&) {
            return false;
        }
        return connected();
    }
    // The host's session: the same handle, connected again with its own parameters, then set up
    // as a session of the library's own.
    PQreset(conn_);
    if (PQstatus(conn_) != CONNECTION_OK) return false;
    PQsetNoticeProcessor(conn_, ignoreNotice, nullptr);
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

void Database::attach(DataSet* ds) { datasets_.push_back(ds); }
void Database::detach(DataSet* ds) { datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), ds), datasets_.end()); }

bool Database::inTransaction() const {
    if (!conn_) return false;
    auto s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

void Database::simple(const char* sql) {
    if (!connected()) open();
    log_.record(QString::fromLatin1(sql));
    log_.recordSent(sql, 0, nullptr, nullptr);
    const bool emTransacao = inTransaction();
    Result r(PQexec(conn_, sql));
    if (!okStatus(r.get())) falha(r.get(), emTransacao);
}

void Database::startTransaction() {
    if (!connected()) open();
    if (inTransaction()) throw DbError(QStringLiteral("Já existe uma transação ativa"));
    simple("BEGIN");
}

void Database::commit() {
    if (!inTransaction()) return;
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        simple("ROLLBACK");
        throw DbError(QStringLiteral("A transação falhou e foi desfeita; nada foi gravado"), QStringLiteral("25P02"));
    }
    log_.record(QStringLiteral("COMMIT"));
    log_.recordSent("COMMIT", 0, nullptr, nullptr);
    Result r(PQexec(conn_, "COMMIT"));
    if (!okStatus(r.get())) falha(r.get(), true);
    // A deferred constraint can turn the commit into a rollback.
    if (QByteArray(PQcmdStatus(r.get())) == "ROLLBACK")
        throw DbError(QStringLiteral("A transação falhou e foi desfeita; nada foi gravado"), QStringLiteral("40000"));
}

void Database::rollback() {
    if (!inTransaction()) return;
    simple("ROLLBACK");
}

void Database::commitWork() {
    bool wasOpen = inTransaction();
    if (!wasOpen) return;  // outside a transaction every statement committed already
    commit();
    simple("BEGIN");
}

namespace {
QByteArray comandoPreparada(const char* comando, const QString& gid) {
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_]{1,190}$"));
    if (!valido.match(gid).hasMatch()) throw DbError(QStringLiteral("Identificador de transação inválido: ") + gid);
    return QByteArray(comando) + " '" + gid.toLatin1() + "'";
}
}  // namespace

void Database::prepare(const QString& gid) {
    if (!inTransaction()) throw DbError(QStringLiteral("Não há transação ativa para preparar"));
    if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
        simple("ROLLBACK");
        throw DbError(QStringLiteral("A transação falhou e foi desfeita; nada foi gravado"), QStringLiteral("25P02"));
    }
    simple(comandoPreparada("PREPARE TRANSACTION", gid).constData());
}

void Database::commitPrepared(const QString& gid) { simple(comandoPreparada("COMMIT PREPARED", gid).constData()); }

namespace {
QByteArray comandoSavepoint(const char* comando, const QString& nome) {
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    if (!valido.match(nome).hasMatch()) throw DbError(QStringLiteral("Nome de savepoint inválido: ") + nome);
    return QByteArray(comando) + ' ' + nome.toLatin1();
}
}  // namespace

void Database::setReadOnly() {
    if (!inTransaction()) throw DbError(QStringLiteral("Não há transação ativa"));
    simple("SET LOCAL transaction_read_only = on");
}

void Database::savepoint(const QString& name) { simple(comandoSavepoint("SAVEPOINT", name).constData()); }
void Database::releaseSavepoint(const QString& name) { simple(comandoSavepoint("RELEASE SAVEPOINT", name).constData()); }
void Database::rollbackToSavepoint(const QString& name) { simple(comandoSavepoint("ROLLBACK TO SAVEPOINT", name).constData()); }

void Database::rollbackPrepared(const QString& gid) { simple(comandoPreparada("ROLLBACK PREPARED", gid).constData()); }

Result Database::run(const QByteArray& sql, int n, const unsigned* types, const char* const* values,
                     const int* lengths, bool logIt, bool kept) {
    if (!connected()) open();
    if (logIt) {
        log_.record(QString::fromUtf8(sql));
        log_.recordSent(sql, n, types, values);
    }
    // A statement marked kept is prepared from its first run; any other query or row write from its
    // second.
    const QByteArray nome = kept || preparavel(sql) ? nomePreparada(sql, n, types) : QByteArray();
    Preparadas* cache = nome.isEmpty() ? nullptr : &preparadasDe(conn_);
    const bool preparada = cache && (cache->vale(nome) || kept);
    // A statement the session lets go of; inside a transaction under a savepoint of its own, so
    // that a name the server no longer knows does not end the caller's transaction.
    const auto descarta = [&](const QByteArray& fora) {
        if (fora.isEmpty()) return;
        const QByteArray comando = "DEALLOCATE " + fora;
        if (PQtransactionStatus(conn_) != PQTRANS_INTRANS) {
            Result d(PQexec(conn_, comando.constData()));
            return;
        }
        Result a(PQexec(conn_, "SAVEPOINT velmo_desaloca"));
        Result d(PQexec(conn_, comando.constData()));
        if (!okStatus(d.get())) Result v(PQexec(conn_, "ROLLBACK TO SAVEPOINT velmo_desaloca"));
        Result f(PQexec(conn_, "RELEASE SAVEPOINT velmo_desaloca"));
    };
    const auto perdida = [&](PGresult* r) {
        log_.recordPreparedAgain();
        cache->esquece(nome);
        // A stale plan is dropped by its name; a name the server lost has nothing to drop.
        if (estadoDe(r) != "26000") descarta(nome);
    };
    if (PQtransactionStatus(conn_) != PQTRANS_INTRANS) {
        const bool emTransacao = inTransaction();
        if (!preparada) {
            Result r(PQexecParams(conn_, sql.constData(), n, types, values, lengths, nullptr, 0));
            if (!okStatus(r.get())) falha(r.get(), emTransacao);
            return r;
        }
        for (int vez = 0;; ++vez) {
            if (!cache->tem(nome)) {
                Result p(PQprepare(conn_, nome.constData(), sql.constData(), n, types));
                if (!okStatus(p.get()) && estadoDe(p.get()) != "42P05") falha(p.get(), emTransacao);
                descarta(cache->guarda(nome));
            } else {
                cache->usa(nome);
            }
            Result r(PQexecPrepared(conn_, nome.constData(), n, values, lengths, nullptr, 0));
            if (okStatus(r.get())) return r;
            if (vez == 0 && PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) == PQTRANS_IDLE && preparadaPerdida(r.get())) {
                perdida(r.get());
                continue;
            }
            falha(r.get(), emTransacao);
        }
    }
    // Inside a transaction: savepoint, statement and release go in one round trip, so that a
    // failing statement undoes only itself.
    for (int vez = 0;; ++vez) {
        const bool prepara = preparada && !cache->tem(nome);
        if (!PQenterPipelineMode(conn_)) raise(conn_, nullptr);
        PQsendQueryParams(conn_, "SAVEPOINT velmo_stmt", 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (prepara) PQsendPrepare(conn_, nome.constData(), sql.constData(), n, types);
        if (preparada) PQsendQueryPrepared(conn_, nome.constData(), n, values, lengths, nullptr, 0);
        else PQsendQueryParams(conn_, sql.constData(), n, types, values, lengths, nullptr, 0);
        PQsendQueryParams(conn_, "RELEASE SAVEPOINT velmo_stmt", 0, nullptr, nullptr, nullptr, nullptr, 0);
        PQpipelineSync(conn_);
        const int k = prepara ? 4 : 3;
        Result results[4];
        for (int j = 0; j < k; ++j) {
            while (PGresult* r = PQgetResult(conn_)) {
                if (!results[j]) results[j] = Result(r);
                else PQclear(r);
            }
        }
        if (PGresult* sync = PQgetResult(conn_)) PQclear(sync);
        Result failure;
        for (int j = 0; j < k; ++j)
            if (!results[j] || PQresultStatus(results[j].get()) == PGRES_FATAL_ERROR) { failure = results[j]; break; }
        PQexitPipelineMode(conn_);
        const int comando = prepara ? 2 : 1;
        if (!failure && results[comando]) {
            if (prepara) descarta(cache->guarda(nome));
            else if (preparada) cache->usa(nome);
            return results[comando];
        }
        if (PQstatus(conn_) == CONNECTION_BAD) falha(failure.get(), true);
        Result undo(PQexec(conn_, "ROLLBACK TO SAVEPOINT velmo_stmt; RELEASE SAVEPOINT velmo_stmt"));
        if (preparada && vez == 0 && failure) {
            // Another holder of the session prepared it already; or the server lost it.
            if (prepara && estadoDe(failure.get()) == "42P05") {
                cache->guarda(nome);
                continue;
            }
            if (!prepara && preparadaPerdida(failure.get())) {
                perdida(failure.get());
                continue;
            }
        }
        raise(conn_, failure.get());
    }
}

namespace {
// Parameters travel as C texts: a NUL would cut the value there ("AB\0CD" would arrive as "AB"),
// and the server takes no NUL in a text anyway. Refused before anything is sent.
void recusaNul(const QByteArray& valor, const QString& nome) {
    if (valor.contains('\0'))
        throw DbError(QStringLiteral("O valor do parâmetro %1 contém o caractere nulo (NUL), que um texto do banco de dados não "
                                     "admite; nada foi enviado ao banco de dados.")
                          .arg(nome));
}
}  // namespace

Result Database::execRaw(const QString& pgSql, const std::vector<QByteArray>& values,
                         const std::vector<bool>& nulls, const std::vector<unsigned>& types) {
    std::vector<const char*> v(values.size());
    std::vector<int> len(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        v[i] = nulls[i] ? nullptr : values[i].constData();
        len[i] = int(values[i].size());
        if (!nulls[i]) recusaNul(values[i], QStringLiteral("$%1").arg(i + 1));
    }
    return run(pgSql.toUtf8(), int(values.size()), types.empty() ? nullptr : types.data(), v.data(),
               len.data(), true);
}

Result Database::exec(const QString& sql, const Params& params, bool kept) {
    ParsedSql p = parseSql(sql);
    const int n = int(p.bound.size());
    std::vector<QByteArray> wire(static_cast<size_t>(n));
    std::vector<const char*> values(size_t(n), nullptr);
    std::vector<int> lengths(size_t(n), 0);
    std::vector<unsigned> types(size_t(n), 0);
    for (int i = 0; i < n; ++i) {
        // Lists built from the text hold its names in the same order: the same place first.
        const QString& nome = p.bound[size_t(i)];
        const Param* prm = i < params.count() && params[i].name().size() == nome.size() &&
                                   params[i].name().compare(nome, Qt::CaseInsensitive) == 0
                               ? &params[i]
                               : params.find(nome);
        if (!prm) throw DbError(QStringLiteral("Parâmetro '%1' não encontrado").arg(p.bound[size_t(i)]));
        if (prm->toWire(wire[size_t(i)])) {
            recusaNul(wire[size_t(i)], p.bound[size_t(i)]);
            values[size_t(i)] = wire[size_t(i)].constData();
            lengths[size_t(i)] = int(wire[size_t(i)].size());
        }
        types[size_t(i)] = prm->wireType();
    }
    // Untyped parameters let the server take each one's type from where it stands; where the
    // text does not tell (":p IS NULL"), the parameter's own type decides.
    std::vector<unsigned> untyped(size_t(n), 0);
    try {
        return run(p.pgSql, n, untyped.data(), values.data(), lengths.data(), true, kept);
    } catch (const DbError& e) {
        if (e.sqlState != QLatin1String("42P18") && e.sqlState != QLatin1String("42P08") && e.sqlState != QLatin1String("42725")) throw;
    }
    return run(p.pgSql, n, types.data(), values.data(), lengths.data(), false, kept);
}

std::vector<unsigned> Database::tiposDosParametros(const QByteArray& pgSql, int n) {
    if (!connected()) open();
    if (PQbackendPID(conn_) != sessaoDosTipos_) {
        tipos_.clear();
        sessaoDosTipos_ = PQbackendPID(conn_);
    }
    if (auto it = tipos_.find(pgSql); it != tipos_.end()) return it->second;
    const PGTransactionStatusType estado = PQtransactionStatus(conn_);
    if (estado != PQTRANS_IDLE && estado != PQTRANS_INTRANS) return {};
    log_.record(QString::fromUtf8(pgSql));
    // Inside a transaction under a savepoint of its own: a text the server refuses here is run
    // row by row afterwards, and says why there.
    if (estado == PQTRANS_INTRANS) Result s(PQexec(conn_, "SAVEPOINT velmo_tipos"));
    std::vector<unsigned> tipos;
    Result p(PQprepare(conn_, "", pgSql.constData(), n, nullptr));
    if (okStatus(p.get())) {
        Result d(PQdescribePrepared(conn_, ""));
        if (okStatus(d.get()) && PQnparams(d.get()) == n)
            for (int i = 0; i < n; ++i) tipos.push_back(PQparamtype(d.get(), i));
    }
    if (estado == PQTRANS_INTRANS) {
        if (tipos.empty()) Result v(PQexec(conn_, "ROLLBACK TO SAVEPOINT velmo_tipos"));
        Result f(PQexec(conn_, "RELEASE SAVEPOINT velmo_tipos"));
    }
    tipos_[pgSql] = tipos;
    return tipos;
}

QVariant Database::scalar(const QString& sql, const Params& params) {
    Result r = exec(sql, params);
    if (r.rows() == 0 || r.columns() == 0 || r.isNull(0, 0)) return {};
    return r.text(0, 0);
}

}  // namespace platform::db
