#include "platform/db/Params.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QTime>

#include "platform/db/Database.h"
#include "platform/rtl/Decimal.h"

namespace platform::db {

bool Param::isNull() const {
    if (value_.isNull() || !value_.isValid()) return true;
    if (value_.typeId() == QMetaType::QString && value_.toString().isEmpty()) return true;
    return false;
}

Param& Param::setValue(const QVariant& v) {
    value_ = v;
    if (type_ == FieldType::Unknown) {
        switch (v.typeId()) {
        case QMetaType::QString: type_ = FieldType::String; break;
        case QMetaType::Int: case QMetaType::Short: case QMetaType::UShort: case QMetaType::UInt:
            type_ = FieldType::Integer; break;
        case QMetaType::LongLong: case QMetaType::ULongLong: type_ = FieldType::LargeInt; break;
        case QMetaType::Double: case QMetaType::Float: type_ = FieldType::Float; break;
        case QMetaType::QDate: type_ = FieldType::Date; break;
        case QMetaType::QDateTime: type_ = FieldType::DateTime; break;
        case QMetaType::QTime: type_ = FieldType::Time; break;
        case QMetaType::Bool: type_ = FieldType::Boolean; break;
        case QMetaType::QByteArray: type_ = FieldType::Blob; break;
        default: break;
        }
    }
    return *this;
}

Param& Param::setAsString(const QString& v) { type_ = FieldType::String; value_ = v; return *this; }
Param& Param::setAsInteger(long long v) { type_ = FieldType::Integer; value_ = v; return *this; }
Param& Param::setAsFloat(double v) { type_ = FieldType::Float; value_ = v; return *this; }
Param& Param::setAsNumeric(const QString& t) { type_ = FieldType::Numeric; value_ = t; return *this; }
Param& Param::setAsDecimal(const rtl::Decimal& v) { return setAsNumeric(v.toString()); }
// An empty date edit gives an invalid date: it goes to the statement as null.
Param& Param::setAsDate(const QDate& v) { type_ = FieldType::Date; value_ = v.isValid() ? QVariant(v) : QVariant(); return *this; }
Param& Param::setAsDateTime(const QDateTime& v) {
    type_ = FieldType::DateTime;
    value_ = v.isValid() ? QVariant(v) : QVariant();
    return *this;
}
Param& Param::setAsBlob(const QByteArray& v) { type_ = FieldType::Blob; value_ = v; return *this; }
Param& Param::clear() { value_ = QVariant(); return *this; }

static QByteArray dateTimeText(const QDateTime& dt) {
    QString f = dt.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return dt.toString(f).toUtf8();
}

bool Param::toWire(QByteArray& out) const {
    if (isNull()) return false;
    switch (value_.typeId()) {
    case QMetaType::QDate:
        if (type_ == FieldType::DateTime) out = dateTimeText(QDateTime(value_.toDate(), QTime(0, 0)));
        else out = value_.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        return true;
    case QMetaType::QDateTime:
        if (type_ == FieldType::Date) out = value_.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        else out = dateTimeText(value_.toDateTime());
        return true;
    case QMetaType::QTime:
        out = value_.toTime().toString(QStringLiteral("HH:mm:ss")).toUtf8();
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        out = QByteArray::number(value_.toDouble(), 'g', QLocale::FloatingPointShortest);
        return true;
    case QMetaType::Bool:
        // Flags of the product's tables are numbers.
        out = value_.toBool() ? "1" : "0";
        return true;
    case QMetaType::QByteArray: {
        // The hex form of bytea, written in one pass: an attachment's megabytes are not copied twice.
        static const char digitos[] = "0123456789abcdef";
        const QByteArray b = value_.toByteArray();
        out.resize(2 + 2 * b.size());
        char* o = out.data();
        *o++ = '\\';
        *o++ = 'x';
        for (const char c : b) {
            *o++ = digitos[(uchar(c) >> 4) & 0xf];
            *o++ = digitos[uchar(c) & 0xf];
        }
        return true;
    }
    default:
        out = value_.toString().toUtf8();
        return true;
    }
}

unsigned Param::wireType() const {
    switch (type_) {
    case FieldType::String: case FieldType::Memo: return 25;     // text
    case FieldType::Integer: case FieldType::LargeInt: return 20; // int8
    case FieldType::Float: return 701;                            // float8
    case FieldType::Numeric: return 1700;
    case FieldType::Date: return 1082;
    case FieldType::DateTime: return 1114;
    case FieldType::Time: return 1083;
    case FieldType::Boolean: return 20;
    case FieldType::Blob: return 17;
    default: return 25;
    }
}

Params::Params(std::initializer_list<std::pair<QString, QVariant>> values) {
    for (auto& [n, v] : values) add(n).setValue(v);
}

Param* Params::find(const QString& name) {
    // Case folding keeps a name's length: the cheap test rules out most names of a long list
    // (an update of every column of a row binds some 200) before the folded comparison.
    for (auto& p : items_)
        if (p.name().size() == name.size() && p.name().compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

const Param* Params::find(const QString& name) const {
    return const_cast<Params*>(this)->find(name);
}

Param& Params::byName(const QString& name) {
    if (Param* p = find(name)) return *p;
    throw DbError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

Param& Params::add(const QString& name) {
    if (Param* p = find(name)) return *p;
    items_.emplace_back(name);
    return items_.back();
}

Param& Params::append(const QString& name) {
    items_.emplace_back(name);
    return items_.back();
}

void Params::assignValues(const Params& from) {
    for (auto& p : items_)
        if (const Param* f = from.find(p.name())) p = Param(p.name()).setDataType(f->dataType()).setValue(f->value());
}

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

ParsedSql parseSqlTexto(const QString& sql);

}  // namespace

// A pure function of the text, asked again for every run of the same statement: kept per thread
// (forgotten all at once past a bound, for the texts built with values in them).
ParsedSql parseSql(const QString& sql) {
    thread_local QHash<QString, ParsedSql> lidas;
    if (const auto it = lidas.constFind(sql); it != lidas.constEnd()) return *it;
    if (lidas.size() >= 2000) lidas.clear();
    return *lidas.insert(sql, parseSqlTexto(sql));
}

namespace {

ParsedSql parseSqlTexto(const QString& sql) {
    ParsedSql out;
    QString pg;
    pg.reserve(sql.size() + 16);
    const int n = int(sql.size());
    auto noteName = [&](const QString& name) {
        for (auto& x : out.names)
            if (x.compare(name, Qt::CaseInsensitive) == 0) return;
        out.names.push_back(name);
    };
    auto boundIndex = [&](const QString& name) {
        for (size_t i = 0; i < out.bound.size(); ++i)
            if (out.bound[i].compare(name, Qt::CaseInsensitive) == 0) return int(i) + 1;
        out.bound.push_back(name);
        return int(out.bound.size());
    };
    // Parameter tokens inside a comment count as parameters of the text, but the comment goes
    // to the server as written.
    auto scanComment = [&](int from, int to) {
        for (int j = from; j < to; ++j) {
            if (sql[j] == u':' ) {
                if (j + 1 < to && sql[j + 1] == u':') { ++j; continue; }
                int k = j + 1;
                if (k < to && (isNameStart(sql[k]) || sql[k].isDigit())) {
                    while (k < to && isNameChar(sql[k])) ++k;
                    noteName(sql.mid(j + 1, k - j - 1));
                    j = k - 1;
                }
            }
        }
    };
    int i = 0;
    while (i < n) {
        QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            j = std::min(j + 1, n);
            pg += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = int(sql.indexOf(u'\n', i));
            if (j < 0) j = n;
            scanComment(i, j);
            pg += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int j = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            j = j < 0 ? n : j + 2;
            scanComment(i, j);
            pg += QStringView(sql).mid(i, j - i);
            i = j;
        } else if (c == u'$' && i + 1 < n && (sql[i + 1] == u'$' || isNameStart(sql[i + 1]))) {
            // dollar-quoted body: $tag$ ... $tag$
            int j = i + 1;
            while (j < n && sql[j] != u'$' && isNameChar(sql[j])) ++j;
            if (j < n && sql[j] == u'$') {
                QString tag = sql.mid(i, j - i + 1);
                int end = int(sql.indexOf(tag, j + 1));
                end = end < 0 ? n : end + int(tag.size());
                pg += QStringView(sql).mid(i, end - i);
                i = end;
            } else {
                pg += c;
                ++i;
            }
        } else if (c == u':') {
            if (i + 1 < n && sql[i + 1] == u':') {
                pg += u':';
                i += 2;
            } else if (i + 1 < n && (isNameStart(sql[i + 1]) || sql[i + 1].isDigit())) {
                int j = i + 1;
                while (j < n && isNameChar(sql[j])) ++j;
                QString name = sql.mid(i + 1, j - i - 1);
                noteName(name);
                pg += u'$';
                pg += QString::number(boundIndex(name));
                i = j;
            } else {
                pg += c;
                ++i;
            }
        } else {
            pg += c;
            ++i;
        }
    }
    out.pgSql = pg.toUtf8();
    return out;
}

}  // namespace

}  // namespace platform::db
