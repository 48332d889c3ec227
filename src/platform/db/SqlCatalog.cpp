#include "platform/db/SqlCatalog.h"

#include <libpq-fe.h>

#include <QRegularExpression>

#include <map>
#include <memory>

#include "platform/db/Database.h"

namespace platform::db {

namespace {

// Filled by the static registrations of the *_SQL units, so built on first use.
std::map<QString, SqlCatalogEntry>& registeredTexts() {
    static std::map<QString, SqlCatalogEntry> c;
    return c;
}

// The second and later registrations of a name, while they last.
std::vector<SqlCatalogEntry>& duplicates() {
    static std::vector<SqlCatalogEntry> d;
    return d;
}

QString catalogKey(const QString& name) { return name.toLower(); }

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

PgResult simpleExec(PGconn* c, const char* sql) { return PgResult(PQexec(c, sql), PQclear); }

DbError prepareError(PGconn* c, PGresult* r) {
    const char* m = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char* s = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    const char* d = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    QString msg = QString::fromUtf8(m ? m : PQerrorMessage(c)).trimmed();
    return DbError(msg, QString::fromUtf8(s ? s : ""), QString::fromUtf8(d ? d : ""));
}

bool notOk(PGresult* r) { return !r || PQresultStatus(r) != PGRES_COMMAND_OK; }

// The sqlstates after which the layer sends the parameters with their own types.
bool untypedRefused(const char* state) {
    const QLatin1String s(state ? state : "");
    return s == QLatin1String("42P18") || s == QLatin1String("42P08") || s == QLatin1String("42725");
}

}  // namespace

void SqlCatalog::add(const char* name, const char* text) {
    auto [it, added] = registeredTexts().emplace(catalogKey(QString::fromUtf8(name)), SqlCatalogEntry{name, text});
    if (!added) duplicates().push_back({name, text});
}

void SqlCatalog::remove(const char* name, const char* text) {
    auto& d = duplicates();
    for (auto i = d.begin(); i != d.end(); ++i)
        if (i->text == text && catalogKey(QString::fromUtf8(i->name)) == catalogKey(QString::fromUtf8(name))) {
            d.erase(i);
            return;
        }
    auto it = registeredTexts().find(catalogKey(QString::fromUtf8(name)));
    if (it != registeredTexts().end() && it->second.text == text) registeredTexts().erase(it);
}

bool SqlCatalog::contains(const QString& name) { return registeredTexts().count(catalogKey(name)) != 0; }

QString SqlCatalog::text(const QString& name) {
    auto it = registeredTexts().find(catalogKey(name));
    if (it == registeredTexts().end()) throw DbError(QStringLiteral("Texto SQL '%1' não registrado").arg(name));
    return QString::fromUtf8(it->second.text);
}

std::vector<SqlCatalogEntry> SqlCatalog::entries() {
    std::vector<SqlCatalogEntry> out;
    out.reserve(registeredTexts().size());
    for (auto& [k, e] : registeredTexts()) out.push_back(e);
    return out;
}

QString switchSqlBlocks(const QString& text, const QStringList& names, bool on) {
    QString texto = text;
    for (const QString& n : names) {
        const QString abreR = QStringLiteral("/*") + n + QStringLiteral("(R)");
        const QString fechaR = n + QStringLiteral("(R)*/");
        const QString abreI = QStringLiteral("/*") + n + QStringLiteral("(I)*/");
        const QString fechaF = QStringLiteral("/*") + n + QStringLiteral("(F)*/");
        const QString& abre = on ? abreR : abreI;
        const QString& fecha = on ? fechaR : fechaF;
        const QString& novoAbre = on ? abreI : abreR;
        const QString& novoFecha = on ? fechaF : fechaR;
        for (;;) {
            int i = int(texto.indexOf(abre));
            if (i < 0) break;
            int j = int(texto.indexOf(fecha, i + int(abre.size())));
            if (j < 0) break;
            int fim = j + int(fecha.size());
            QString bloco = texto.mid(i, fim - i);
            bloco.replace(abre, novoAbre);
            bloco.replace(fecha, novoFecha);
            if (on) bloco.replace(QStringLiteral("::"), QStringLiteral(":"));
            else bloco.replace(QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(i) + bloco + texto.mid(fim);
        }
    }
    return texto;
}

QStringList sqlBlockNames(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"(/\*([^\s*()/]+)\((?:I|R)\))"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QString n = it.next().captured(1);
        if (!out.contains(n)) out << n;
    }
    return out;
}

std::vector<SqlForm> sqlForms(const QString& text) {
    const QStringList blocos = sqlBlockNames(text);
    if (blocos.isEmpty()) return {{QString(), text}};
    return {{QStringLiteral("blocos ligados"), switchSqlBlocks(text, blocos, true)},
            {QStringLiteral("blocos desligados"), switchSqlBlocks(text, blocos, false)}};
}

void prepareSql(Database& db, const QString& sql) {
    if (!db.connected()) db.open();
    PGconn* c = db.handle();
    const ParsedSql p = parseSql(sql);
    const bool tx = db.inTransaction();
    // Inside a transaction a failed parse would abort it: the check undoes only itself.
    if (tx && notOk(simpleExec(c, "SAVEPOINT velmo_sql_check").get())) throw prepareError(c, nullptr);
    static const char kNome[] = "velmo_sql_check";
    PgResult r(PQprepare(c, kNome, p.pgSql.constData(), 0, nullptr), PQclear);
    if (notOk(r.get()) && r && untypedRefused(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE))) {
        if (tx) simpleExec(c, "ROLLBACK TO SAVEPOINT velmo_sql_check");
        // A parameter the layer has no value for goes as text, as an untyped Param does.
        std::vector<Oid> types(p.bound.size(), 25);
        r = PgResult(PQprepare(c, kNome, p.pgSql.constData(), int(types.size()), types.data()), PQclear);
    }
    if (notOk(r.get())) {
        DbError e = prepareError(c, r.get());
        if (tx) simpleExec(c, "ROLLBACK TO SAVEPOINT velmo_sql_check; RELEASE SAVEPOINT velmo_sql_check");
        throw e;
    }
    simpleExec(c, "DEALLOCATE velmo_sql_check");
    if (tx) simpleExec(c, "RELEASE SAVEPOINT velmo_sql_check");
}

std::vector<SqlCheckFailure> checkSqlCatalog(Database& db) {
    std::vector<SqlCheckFailure> out;
    for (const SqlCatalogEntry& d : duplicates())
        out.push_back({QString::fromUtf8(d.name), QStringLiteral("Texto SQL registrado duas vezes")});
    for (const SqlCatalogEntry& e : SqlCatalog::entries()) {
        for (const SqlForm& f : sqlForms(QString::fromUtf8(e.text))) {
            const QString nome = f.label.isEmpty() ? QString::fromUtf8(e.name)
                                                   : QString::fromUtf8(e.name) + QStringLiteral(" [") + f.label + u']';
            try {
                prepareSql(db, f.sql);
            } catch (const DbError& err) {
                out.push_back({nome, err.message()});
            }
        }
    }
    return out;
}

}  // namespace platform::db
