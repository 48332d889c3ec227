#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <libpq-fe.h>

#include <array>
#include <cctype>
#include <cstdio>

#include "platform/db/DataSet.h"

namespace platform::db {

namespace {

FieldType typeOf(unsigned oid) {
    switch (oid) {
    case 16: return FieldType::Boolean;
    case 20: case 26: return FieldType::LargeInt;
    case 21: case 23: return FieldType::Integer;
    case 700: case 701: return FieldType::Float;
    case 1700: return FieldType::Numeric;
    case 1082: return FieldType::Date;
    case 1114: case 1184: return FieldType::DateTime;
    case 1083: return FieldType::Time;
    case 25: return FieldType::Memo;
    case 17: return FieldType::Blob;
    default: return FieldType::String;
    }
}

// The name a batch's row columns are declared with, for the parameter types of the server's own.
const char* nomeDoTipo(unsigned oid) {
    switch (oid) {
    case 16: return "boolean";
    case 17: return "bytea";
    case 20: return "bigint";
    case 21: return "smallint";
    case 23: return "integer";
    case 25: return "text";
    case 114: return "json";
    case 700: return "real";
    case 701: return "double precision";
    case 1042: return "bpchar";
    case 1043: return "varchar";
    case 1082: return "date";
    case 1083: return "time";
    case 1114: return "timestamp";
    case 1184: return "timestamptz";
    case 1186: return "interval";
    case 1700: return "numeric";
    case 2950: return "uuid";
    case 3802: return "jsonb";
    default: return nullptr;
    }
}

// The top-level words of a statement in the server's form (outside quotes, comments and
// parentheses), each with where it starts, in upper case.
std::vector<std::pair<QByteArray, int>> palavrasDeTopo(const QByteArray& s) {
    std::vector<std::pair<QByteArray, int>> palavras;
    int nivel = 0;
    const int n = int(s.size());
    for (int i = 0; i < n;) {
        const char c = s[i];
        if (c == '\'' || c == '"') {
            const int f = int(s.indexOf(c, i + 1));
            i = f < 0 ? n : f + 1;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            const int f = int(s.indexOf('\n', i));
            i = f < 0 ? n : f + 1;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const int f = int(s.indexOf("*/", i + 2));
            i = f < 0 ? n : f + 2;
        } else if (c == '$' && i + 1 < n && !std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            // A dollar-quoted body: nothing this form can batch.
            return {};
        } else if (c == '(') {
            ++nivel, ++i;
        } else if (c == ')') {
            --nivel, ++i;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            int f = i;
            while (f < n && (std::isalnum(static_cast<unsigned char>(s[f])) || s[f] == '_' || s[f] == '.')) ++f;
            if (nivel == 0) palavras.emplace_back(s.mid(i, f - i).toUpper(), i);
            i = f;
        } else {
            ++i;
        }
    }
    return palavras;
}

// "UPDATE t SET ... WHERE ..." with its $k read from the rows of one parameter (a JSON array
// of objects p1 ... pn) instead; empty when the text is any other kind.
QByteArray updateEmLote(const QByteArray& sql, const std::vector<unsigned>& tipos) {
    const auto palavras = palavrasDeTopo(sql);
    if (palavras.empty() || palavras.front().first != "UPDATE") return {};
    int onde = -1;
    for (const auto& [p, pos] : palavras) {
        if (p == "FROM" || p == "RETURNING" || p == "WITH" || p == "CURRENT") return {};
        if (p == "WHERE") {
            if (onde >= 0) return {};
            onde = pos;
        }
    }
    if (onde < 0) return {};
    QByteArray colunas;
    for (size_t k = 0; k < tipos.size(); ++k) {
        const char* tipo = nomeDoTipo(tipos[k]);
        if (!tipo) return {};
        if (k) colunas += ", ";
        colunas += "p" + QByteArray::number(qulonglong(k + 1)) + ' ' + tipo;
    }
    // $k outside quotes and comments become the batch row's columns.
    const auto troca = [&tipos](const QByteArray& parte) {
        QByteArray out;
        const int n = int(parte.size());
        for (int i = 0; i < n;) {
            const char c = parte[i];
            if (c == '\'' || c == '"' || (c == '/' && i + 1 < n && parte[i + 1] == '*') || (c == '-' && i + 1 < n && parte[i + 1] == '-')) {
                const QByteArray fim = c == '/' ? QByteArray("*/") : c == '-' ? QByteArray("\n") : QByteArray(1, c);
                const int f = int(parte.indexOf(fim, i + (c == '/' || c == '-' ? 2 : 1)));
                const int ate = f < 0 ? n : f + int(fim.size());
                out += parte.mid(i, ate - i);
                i = ate;
            } else if (c == '$' && i + 1 < n && std::isdigit(static_cast<unsigned char>(parte[i + 1]))) {
                int f = i + 1;
                while (f < n && std::isdigit(static_cast<unsigned char>(parte[f]))) ++f;
                const int k = parte.mid(i + 1, f - i - 1).toInt();
                if (k < 1 || k > int(tipos.size())) return QByteArray();
                out += "velmo_lote.p" + QByteArray::number(k);
                i = f;
            } else {
                out += c;
                ++i;
            }
        }
        return out;
    };
    const QByteArray antes = troca(sql.left(onde)), depois = troca(sql.mid(onde));
    if (antes.isEmpty() || depois.isEmpty()) return {};
    return antes + "FROM jsonb_to_recordset(CAST($1 AS jsonb)) AS velmo_lote(" + colunas + ") " + depois;
}

// A JSON text of a parameter's text as the server reads it.
void textoJson(QByteArray& out, const QByteArray& v) {
    out += '"';
    for (const char c : v) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
                out += u;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

QDateTime parseTimestamp(const char* t, int len, bool withZone) {
    QString s = QString::fromLatin1(t, len);
    s.replace(u' ', u'T');
    if (withZone) {
        // "+00" -> "+00:00"
        int sign = int(std::max(s.lastIndexOf(u'+'), s.lastIndexOf(u'-')));
        if (sign > 10 && s.size() - sign == 3) s += QStringLiteral(":00");
        return QDateTime::fromString(s, Qt::ISODateWithMs).toLocalTime();
    }
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    return dt;
}

// The server's hex form of bytea ("\\x", two digits a byte) decoded in one pass, without copying
// the text first; any other form as it came.
QByteArray byteaDoServidor(const char* t, int len) {
    if (len < 2 || t[0] != '\\' || t[1] != 'x') return QByteArray(t, len);
    static const auto valor = [] {
        std::array<unsigned char, 256> v{};
        for (int c = '0'; c <= '9'; ++c) v[size_t(c)] = uchar(c - '0');
        for (int c = 'a'; c <= 'f'; ++c) v[size_t(c)] = uchar(c - 'a' + 10);
        for (int c = 'A'; c <= 'F'; ++c) v[size_t(c)] = uchar(c - 'A' + 10);
        return v;
    }();
    const qsizetype n = (len - 2) / 2;
    QByteArray out(n, Qt::Uninitialized);
    const auto* p = reinterpret_cast<const unsigned char*>(t) + 2;
    char* o = out.data();
    for (qsizetype i = 0; i < n; ++i) o[i] = char((valor[p[2 * i]] << 4) | valor[p[2 * i + 1]]);
    return out;
}

bool isDml(const QByteArray& sql) {
    QByteArray s = sql.trimmed().left(8).toUpper();
    return s.startsWith("INSERT") || s.startsWith("UPDATE") || s.startsWith("DELETE");
}

}  // namespace

Query::Query(QObject* owner, const QString& databaseName) : DataSet(owner), DatabaseName(databaseName) {}

Query::~Query() {
    if (attachedTo_) attachedTo_->detach(this);
}

Database* Query::database() const { return &Database::byName(DatabaseName); }

void Query::databaseGone(Database* db) {
    if (attachedTo_ == db) attachedTo_ = nullptr;
}

void Query::sqlChanged() {
    Close();
    Params old = params_;
    params_.clear();
    for (auto& n : parseSql(SqlText()).names) params_.add(n);
    params_.assignValues(old);
}

void Query::SetSql(const QString& text) {
    sql_ = text.split(u'\n');
    if (text.isEmpty()) sql_.clear();
    sqlChanged();
}

void Query::SetSqlLines(const QStringList& lines) {
    sql_ = lines;
    sqlChanged();
}

void Query::AddSql(const QString& line) {
    sql_ << line;
    sqlChanged();
}

void Query::SetSqlLine(int i, const QString& line) {
    sql_[i] = line;
    sqlChanged();
}

void Query::openCursor() {
    Database* db = database();
    Result r = db->exec(SqlText(), params_, prepared_);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw DbError(QStringLiteral("O comando não retornou registros"));
    result_ = r;
    const int n = r.columns();
    QByteArray colunas;
    colunas.reserve(n * 24);
    for (int i = 0; i < n; ++i) {
        const unsigned oid = PQftype(r.get(), i);
        const int mod = PQfmod(r.get(), i);
        colunas.append(PQfname(r.get(), i)).append('\0');
        colunas.append(reinterpret_cast<const char*>(&oid), sizeof oid).append(reinterpret_cast<const char*>(&mod), sizeof mod);
    }
    if (colunas == colunas_ && FieldCount() == n) {
        resetFieldSettings();
    } else {
        clearFields();
        colunas_.clear();
        oids_.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            unsigned oid = PQftype(r.get(), i);
            oids_[size_t(i)] = oid;
            int mod = PQfmod(r.get(), i);
            int size = (oid == 1043 || oid == 1042) && mod > 4 ? mod - 4 : 0;
            addField(QString::fromUtf8(PQfname(r.get(), i)), typeOf(oid), size);
        }
        colunas_ = colunas;
    }
    resetRows(r.rows());
    if (attachedTo_ != db) {
        if (attachedTo_) attachedTo_->detach(this);
        db->attach(this);
        attachedTo_ = db;
    }
}

void Query::closeCursor() { result_ = Result(); }

QString Query::sourceText(int src, int field) const {
    return QString::fromUtf8(PQgetvalue(result_.get(), src, field), PQgetlength(result_.get(), src, field));
}

bool Query::sourceNull(int src, int field) const { return PQgetisnull(result_.get(), src, field); }

QVariant Query::sourceValue(int src, int field) const {
    PGresult* r = result_.get();
    if (!r || PQgetisnull(r, src, field)) return {};
    const char* t = PQgetvalue(r, src, field);
    const int len = PQgetlength(r, src, field);
    switch (oids_[size_t(field)]) {
    case 16: return t[0] == 't';
    case 21: case 23: return int(strtol(t, nullptr, 10));
    case 20: case 26: return (long long)strtoll(t, nullptr, 10);
    case 700: case 701: return strtod(t, nullptr);
    case 1700: return QString::fromLatin1(t, len);
    case 1082: return QDate::fromString(QString::fromLatin1(t, len), Qt::ISODate);
    case 1114: return parseTimestamp(t, len, false);
    case 1184: return parseTimestamp(t, len, true);
    case 1083: return QTime::fromString(QString::fromLatin1(t, len), Qt::ISODateWithMs);
    case 17: return byteaDoServidor(t, len);
    default: return QString::fromUtf8(t, len);
    }
}

const Query::Escrita& Query::escritaDe(UpdateKind kind, const QString& sql) {
    Escrita& e = escritas_[int(kind)];
    if (e.sql == sql && e.colunas == colunas_ && !colunas_.isEmpty()) return e;
    Escrita nova;
    ParsedSql p = parseSql(sql);
    // a statement made only of comments leaves the change in memory
    const QString body = QString::fromUtf8(p.pgSql);
    int i = 0;
    while (i < body.size() && !nova.escreve) {
        if (body.mid(i, 2) == QLatin1String("/*")) {
            int fim = int(body.indexOf(QStringLiteral("*/"), i + 2));
            i = fim < 0 ? int(body.size()) : fim + 2;
        } else if (body.mid(i, 2) == QLatin1String("--")) {
            int fim = int(body.indexOf(u'\n', i));
            i = fim < 0 ? int(body.size()) : fim + 1;
        } else {
            if (!body[i].isSpace() && body[i] != u';') nova.escreve = true;
            ++i;
        }
    }
    if (nova.escreve) {
        for (auto& name : p.bound) {
            bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
            Field* f = old ? FindField(name.mid(4)) : nullptr;
            if (!f) {
                f = FindField(name);
                old = false;
            }
            if (!f) throw DbError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
            nova.campos.emplace_back(f->Index(), old);
            nova.nomes << name;
        }
        nova.dml = isDml(p.pgSql);
    }
    nova.sql = sql;
    nova.colunas = colunas_;
    e = std::move(nova);
    return e;
}

void Query::applyChange(UpdateKind kind, const std::vector<QVariant>& now, const std::vector<QVariant>& before) {
    if (!UpdateObject) return;
    const QString& sql = kind == UpdateKind::Insert ? UpdateObject->InsertSQL
                       : kind == UpdateKind::Modify ? UpdateObject->ModifySQL
                                                    : UpdateObject->DeleteSQL;
    const Escrita& e = escritaDe(kind, sql);
    if (!e.escreve) return;
    Params params;
    for (size_t k = 0; k < e.campos.size(); ++k) {
        const auto [campo, old] = e.campos[k];
        // The names of a parsed text are each bound once.
        params.append(e.nomes[qsizetype(k)]).setDataType(fields_[size_t(campo)]->DataType()).setValue((old ? before : now)[size_t(campo)]);
    }
    Result r = database()->exec(sql, params);
    if (e.dml && r.rowsAffected() == 0)
        throw DbError(QStringLiteral("Falha na atualização: o registro não foi encontrado (alterado ou excluído por outro usuário)"));
}

bool Query::applyModifies(const std::vector<std::pair<std::vector<QVariant>, std::vector<QVariant>>>& rows) {
    if (!UpdateObject) return true;
    const Escrita& e = escritaDe(UpdateKind::Modify, UpdateObject->ModifySQL);
    if (!e.escreve) return true;
    if (!e.dml || e.campos.empty()) return false;
    const QByteArray servidor = parseSql(UpdateObject->ModifySQL).pgSql;
    if (loteDe_ != servidor || loteSql_.isEmpty()) {
        loteDe_ = servidor;
        const std::vector<unsigned> tipos = database()->tiposDosParametros(servidor, int(e.campos.size()));
        loteSql_ = tipos.size() == e.campos.size() ? updateEmLote(servidor, tipos) : QByteArray();
        // A text that cannot be batched is not asked about again.
        if (loteSql_.isEmpty()) loteSql_ = "-";
    }
    if (loteSql_ == "-") return false;
    QByteArray linhas = "[";
    QByteArray valor;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r) linhas += ',';
        linhas += '{';
        for (size_t k = 0; k < e.campos.size(); ++k) {
            const auto [campo, old] = e.campos[k];
            Param prm(e.nomes[qsizetype(k)]);
            prm.setDataType(fields_[size_t(campo)]->DataType()).setValue((old ? rows[r].second : rows[r].first)[size_t(campo)]);
            if (k) linhas += ',';
            linhas += "\"p" + QByteArray::number(qulonglong(k + 1)) + "\":";
            valor.clear();
            if (!prm.toWire(valor)) {
                linhas += "null";
                continue;
            }
            // A NUL goes row by row, refused there with its own message.
            if (valor.contains('\0')) return false;
            textoJson(linhas, valor);
        }
        linhas += '}';
    }
    linhas += ']';
    Result res = database()->execRaw(QString::fromUtf8(loteSql_), {linhas}, {false});
    if (res.rowsAffected() < qint64(rows.size()))
        throw DbError(QStringLiteral("Falha na atualização: o registro não foi encontrado (alterado ou excluído por outro usuário)"));
    return true;
}

void Query::ExecSQL() {
    Close();
    Result r = database()->exec(SqlText(), params_, prepared_);
    rowsAffected_ = r.rowsAffected();
}

}  // namespace platform::db
