/*
 * Keeps records in memory behind a cursor, with an edit buffer, a filter and the undo of changes
 * not yet sent, and gives each column typed reads and writes. A read looks in the edit buffer,
 * then in the row's written values, then in the source; a write is coerced into the edit buffer
 * and reaches the row in Post. Moving the cursor posts an open edit first. The counter mundo,
 * shared by the datasets, tells whether a filter's shown rows still hold, so code that changes
 * rows must count the change or reset visiveisEm_. Observers hear at once or, while controls are
 * disabled, in one pooled call.
 */
#include "platform/db/DataSet.h"
#include "platform/db/Filter.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"

namespace platform::db {

namespace {

[[noreturn]] void fail(const QString& m) { throw DbError(m); }

// Counts every change of any dataset (and of any filter), and the making of each. The shown rows
// a filter worked out hold until a dataset that was already there then changes: one made later
// is one the filter never read (a temporary query run meanwhile).
std::atomic<unsigned long long> mundo{1};
unsigned long long agora() { return mundo.load(std::memory_order_relaxed); }

struct Mudanca {
    unsigned long long em, nascido;  // the count after the change; when its dataset was made (0: any)
};
struct Mudancas {
    std::mutex mu;
    // Both rising: a change of an older dataset stands for the younger ones' before it.
    std::vector<Mudanca> v;
};
// Never destroyed: datasets of global forms still close at exit.
Mudancas& mudancas() {
    static auto* m = new Mudancas;
    return *m;
}

// Finds the first change counted after em. Births rise along the list, so if that change came from
// a dataset made after em, so did the later ones, and the rows hold. With changes {8, 2} and {12,
// 11}, rows worked out at 10 hold, since 11 > 10; rows worked out at 7 do not, since 2 <= 7. A
// zero em means never worked out, or thrown away.
bool valemSemTrava(unsigned long long em) {
    if (em == 0) return false;
    const auto& v = mudancas().v;
    const auto it = std::upper_bound(v.begin(), v.end(), em, [](unsigned long long t, const Mudanca& m) { return t < m.em; });
    return it == v.end() || it->nascido > em;
}

// Whether shown rows worked out at `em` still hold.
bool valem(unsigned long long em) {
    const std::lock_guard trava(mudancas().mu);
    return valemSemTrava(em);
}

// A change by the dataset made at `nascido`. Shown rows at `*manter` that held before it are
// told to hold after it too (the change cannot alter them).
void mudou(unsigned long long nascido = 0, unsigned long long* manter = nullptr) {
    auto& [mu, v] = mudancas();
    const std::lock_guard trava(mu);
    // Asked before the new entry goes in, which would itself make the rows look out of date.
    const bool valiam = manter && valemSemTrava(*manter);
    // An entry refuses the stamps from its birth up to its count. The new one has the latest
    // count, so it covers the entries born no earlier than it and they go; this also keeps both
    // columns rising, as the binary search needs.
    const unsigned long long em = mundo.fetch_add(1, std::memory_order_relaxed) + 1;
    while (!v.empty() && v.back().nascido >= nascido) v.pop_back();
    v.push_back({em, nascido});
    // Joining the two oldest only forgets how young some changes were: rows are worked out
    // again sooner, never kept wrongly.
    if (v.size() > 64) {
        v[0].em = v[1].em;
        v.erase(v.begin() + 1);
    }
    // The stamp moves past the caller's own change; one that was already out of date stays so.
    if (valiam) *manter = em;
}

QString numericToBrazilian(const QString& t) {
    rtl::Decimal d;
    // Text that does not parse as a decimal is shown as it stands.
    if (!rtl::Decimal::tryParse(t, d)) return t;
    return rtl::FloatToStr(d);
}

QString floatToBrazilian(double v) { return rtl::FloatToStr(v); }

// "-1234.56", "7": digits with at most one point between them, as programs write numbers.
bool plainDecimal(const QString& s) {
    if (s.size() > 300) return false;
    qsizetype i = s.startsWith(u'-') ? 1 : 0, digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
        } else if (c == u'.' && !point && digits > 0 && i + 1 < s.size()) {
            // Reached only with a digit before the point and a character after it, so ".5" and
            // "5." are left to the general path of parseNumber.
            point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

// Numbers as the users type them ("1234,56") or as programs write them ("1234.56").
bool parseNumber(const QString& text, QString& numericText) {
    QString s = text.trimmed();
    if (s.isEmpty()) return false;
    // The common case needs no conversion to check it.
    if (plainDecimal(s)) {
        numericText = s;
        return true;
    }
    // Only a comma makes the points thousands separators: "1.234,56" becomes "1234.56", while
    // "1.234" was already taken above as one and 234 thousandths.
    if (s.contains(u',')) {
        s.remove(u'.');
        s.replace(u',', u'.');
    }
    bool ok = false;
    s.toDouble(&ok);
    if (!ok) return false;
    // normalise: no leading '+', keep digits exactly
    if (s.startsWith(u'+')) s.remove(0, 1);
    // An exponent is written out with ten decimals, as the kept text has none: "1e3" gives
    // "1000.0000000000".
    if (s.contains(u'e') || s.contains(u'E')) s = QString::number(s.toDouble(), 'f', 10);
    numericText = s;
    return true;
}

// Takes the shortest digits that read back as the same double, so 0.1 gives "0.1". A form with an
// exponent is written out with twelve decimals and its trailing zeros are cut: 1e-7 gives
// "0.0000001", and 1e-13 ends as "0".
QString numericFromDouble(double v) {
    QString s = QString::number(v, 'g', QLocale::FloatingPointShortest);
    if (s.contains(u'e') || s.contains(u'E')) {
        s = QString::number(v, 'f', 12);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0')) s.chop(1);
            if (s.endsWith(u'.')) s.chop(1);
        }
    }
    return s;
}

// A plain day ("10/03/2015" or "2015-03-10") is by far the most common text: read its digits
// directly (the general parser costs microseconds a try, and tries several forms first).
QDateTime plainDay(const QString& s) {
    if (s.size() != 10) return {};
    const bool brasil = s[2] == u'/' && s[5] == u'/';
    if (!brasil && !(s[4] == u'-' && s[7] == u'-')) return {};
    // Gives -1 at a character that is not a digit, which the check below tells apart from a value.
    auto num = [&](int from, int n) {
        int v = 0;
        for (int i = from; i < from + n; ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9') return -1;
            v = v * 10 + (c - u'0');
        }
        return v;
    };
    const int d = brasil ? num(0, 2) : num(8, 2), m = brasil ? num(3, 2) : num(5, 2), y = brasil ? num(6, 4) : num(0, 4);
    if (d < 0 || m < 0 || y < 0) return {};
    const QDate day(y, m, d);
    // "31/02/2015" has the right shape but names no day.
    if (!day.isValid()) return {};
    return QDateTime(day, QTime(0, 0));
}

// The day comes before the month: "03/04/2015" is 3 April. A form must match the whole trimmed
// text; an invalid result means that none did, and the field methods turn it into an error naming
// the text.
QDateTime parseBrazilianDateTime(const QString& text) {
    const QString s = text.trimmed();
    if (QDateTime dt = plainDay(s); dt.isValid()) return dt;
    for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy H:mm:ss", "d/M/yyyy",
                          "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
        if (dt.isValid()) return dt;
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------- Field

Field::Field(DataSet* ds, int index, QString serverName, FieldType type, int size)
    : ds_(ds), index_(index), name_(serverName.toUpper()), serverName_(std::move(serverName)), type_(type), size_(size) {
    DisplayLabel = name_;
}

namespace {
// The conversions of a value a field keeps (Field::Lido::tem).
enum : unsigned char { kValor = 1, kReal = 2, kInteiro = 4, kDecimal = 8, kTexto = 16 };
}  // namespace

// Reads the raw value once for each version of the dataset's values and each spot of the cursor. A
// new read clears tem, so the conversions kept from the old value are made again when asked for. A
// write that left both the version and the spot as they were would leave the old value showing
// here.
const Field::Lido& Field::lido() const {
    const unsigned long long versao = ds_->valuesVersion();
    const int onde = ds_->valueSpot();
    if (lido_.versao != versao || lido_.onde != onde) {
        lido_.bruto = ds_->valueAt(index_);
        lido_.versao = versao;
        lido_.onde = onde;
        lido_.tem = 0;
    }
    return lido_;
}

QVariant Field::Raw() const { return lido().bruto; }

bool Field::IsNull() const {
    const QVariant& v = lido().bruto;
    return v.isNull() || !v.isValid();
}

// A Numeric is kept as text and handed out as a number: "12" as the integer 12, "12.50" as the
// double 12.5. Whole numbers too large for a long long also become doubles; AsDecimal and
// AsNumericText keep the exact digits.
static QVariant presented(FieldType type, const QVariant& raw) {
    if (raw.isNull() || !raw.isValid()) return {};
    if (type == FieldType::Numeric) {
        QString t = raw.toString();
        if (!t.contains(u'.')) {
            bool ok = false;
            long long v = t.toLongLong(&ok);
            if (ok) return v;
        }
        return t.toDouble();
    }
    return raw;
}

QVariant Field::Value() const {
    const Lido& l = lido();
    // l refers to lido_ itself, so what is stored through lido_ is what the return reads. The flag
    // is set last: a conversion that raises leaves nothing marked as kept.
    if (!(l.tem & kValor)) {
        lido_.valor = presented(type_, l.bruto);
        lido_.tem |= kValor;
    }
    return l.valor;
}
QVariant Field::ValueOf(const QVariant& raw) const { return presented(type_, raw); }
// Converted anew at each call, since lido_ holds the present value only.
QVariant Field::OldValue() const { return presented(type_, ds_->oldValueAt(index_)); }

static QString textOf(FieldType type, const QVariant& v) {
    if (v.isNull() || !v.isValid()) return {};
    switch (type) {
    case FieldType::Numeric: return numericToBrazilian(v.toString());
    case FieldType::Float: return floatToBrazilian(v.toDouble());
    case FieldType::Date: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::DateTime: {
        QDateTime dt = v.toDateTime();
        // Midnight is shown as a day without a time, so a value whose time really is 00:00:00 also
        // loses it in the text.
        if (dt.time() == QTime(0, 0)) return dt.toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case FieldType::Time: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

QString Field::AsString() const {
    const Lido& l = lido();
    if (!(l.tem & kTexto)) {
        lido_.texto = textOf(type_, l.bruto);
        lido_.tem |= kTexto;
    }
    return l.texto;
}
QString Field::TextOf(const QVariant& raw) const { return textOf(type_, raw); }
QString Field::OldAsString() const { return textOf(type_, ds_->oldValueAt(index_)); }

QString Field::DisplayTextOf(const QVariant& raw, const QString& formato) const {
    // A mask passed in wins over DisplayFormat. It is applied only to values of its own kind,
    // numbers or dates; the rest fall back to the plain text of textOf, as does a null.
    const QString mascara = formato.isEmpty() ? DisplayFormat : formato;
    const bool numero = type_ == FieldType::Numeric || type_ == FieldType::Float || type_ == FieldType::Integer ||
                        type_ == FieldType::LargeInt;
    // A date takes a date mask ("dd/mm/yyyy"); a number mask handed to every column leaves it as it is.
    const bool data = (type_ == FieldType::Date || type_ == FieldType::DateTime) && !mascara.contains(u'0') && !mascara.contains(u'#');
    if (mascara.isEmpty() || raw.isNull() || !raw.isValid()) return textOf(type_, raw);
    if (data) return type_ == FieldType::Date ? rtl::FormatDateTime(mascara, raw.toDate()) : rtl::FormatDateTime(mascara, raw.toDateTime());
    if (!numero) return textOf(type_, raw);
    rtl::Decimal d;
    // Goes through Decimal so that long amounts keep their digits; only a text that does not parse
    // reaches the double at the end.
    if (type_ == FieldType::Numeric && rtl::Decimal::tryParse(raw.toString(), d)) return rtl::FormatFloat(mascara, d);
    if (type_ == FieldType::Integer || type_ == FieldType::LargeInt) return rtl::FormatFloat(mascara, std::int64_t(raw.toLongLong()));
    return rtl::FormatFloat(mascara, raw.toDouble());
}

QString Field::DisplayText(const QString& formato) const { return DisplayTextOf(lido().bruto, formato); }

// Gives the number with a point and no thousands separators, whatever the column's type. Null
// gives an empty text, which callers must tell from zero; a text that is not a number raises an
// error quoting it.
QString Field::AsNumericText() const {
    const QVariant& v = lido().bruto;
    if (v.isNull() || !v.isValid()) return {};
    switch (type_) {
    case FieldType::Numeric: return v.toString();
    case FieldType::Float: return numericFromDouble(v.toDouble());
    case FieldType::Integer: case FieldType::LargeInt: return QString::number(v.toLongLong());
    case FieldType::Boolean: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: {
        QString n;
        if (!parseNumber(v.toString(), n)) fail(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
        return n;
    }
    }
}

// v must be the field's current raw value, because the last case asks f for its text again instead
// of using v. Null counts as 0. Dates give days and fractions: noon on 31/12/1899 is 1.5.
static double floatOf(const Field& f, const QVariant& v) {
    if (v.isNull() || !v.isValid()) return 0;
    switch (f.DataType()) {
    case FieldType::Numeric: return v.toString().toDouble();
    case FieldType::Float: case FieldType::Integer: case FieldType::LargeInt: return v.toDouble();
    case FieldType::Boolean: return v.toBool() ? 1 : 0;
    case FieldType::Date: case FieldType::DateTime: {
        // days since 30/12/1899, as the product's date arithmetic counts
        QDateTime dt = f.DataType() == FieldType::Date ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        return double(base.msecsTo(dt)) / 86400000.0;
    }
    default: return f.AsNumericText().toDouble();
    }
}

double Field::AsFloat() const {
    const Lido& l = lido();
    if (!(l.tem & kReal)) {
        // A text that is not a number raises, and is asked again at the next read.
        lido_.real = floatOf(*this, l.bruto);
        lido_.tem |= kReal;
    }
    return l.real;
}

long long Field::AsInteger() const {
    const Lido& l = lido();
    if (!(l.tem & kInteiro)) {
        const QVariant& v = l.bruto;
        long long n = 0;
        if (!v.isNull() && v.isValid()) {
            switch (type_) {
            case FieldType::Integer: case FieldType::LargeInt: n = v.toLongLong(); break;
            case FieldType::Boolean: n = v.toBool() ? 1 : 0; break;
            // Rounds to the nearest whole number, and in the default rounding mode a half goes to
            // the even side: 2.5 gives 2 and 3.5 gives 4. The value passes through a double, so
            // beyond 2^53 the last digits may differ.
            default: n = (long long)std::nearbyint(AsFloat());
            }
        }
        lido_.inteiro = n;
        lido_.tem |= kInteiro;
    }
    return l.inteiro;
}

bool Field::AsBoolean() const {
    const QVariant& v = lido().bruto;
    if (v.isNull() || !v.isValid()) return false;
    if (type_ == FieldType::Boolean) return v.toBool();
    // Text is compared with a short list and never parsed as a number, so "2" is false here while
    // a numeric column holding 2 is true.
    if (type_ == FieldType::String || type_ == FieldType::Memo) {
        QString s = v.toString().trimmed().toUpper();
        return s == QLatin1String("TRUE") || s == QLatin1String("T") || s == QLatin1String("1") || s == QLatin1String("S");
    }
    return AsFloat() != 0;
}

QDateTime Field::AsDateTime() const {
    const QVariant& v = lido().bruto;
    if (v.isNull() || !v.isValid()) return {};
    switch (type_) {
    case FieldType::Date: return QDateTime(v.toDate(), QTime(0, 0));
    case FieldType::DateTime: return v.toDateTime();
    // A bare time is put on 30/12/1899, the day that floatOf counts as zero.
    case FieldType::Time: return QDateTime(QDate(1899, 12, 30), v.toTime());
    default: {
        QDateTime dt = parseBrazilianDateTime(v.toString());
        if (!dt.isValid()) fail(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
        return dt;
    }
    }
}

QDate Field::AsDate() const { return AsDateTime().date(); }

rtl::Decimal Field::AsDecimal() const {
    const Lido& l = lido();
    if (!(l.tem & kDecimal)) {
        // From the exact text, never through a double.
        const QString t = AsNumericText();
        // Null has an empty numeric text and gives a default Decimal rather than an error.
        lido_.decimal = t.isEmpty() ? rtl::Decimal() : rtl::Decimal::fromString(t);
        lido_.tem |= kDecimal;
    }
    return l.decimal;
}

rtl::Decimal Field::OldAsDecimal() const {
    const QVariant v = ds_->oldValueAt(index_);
    if (v.isNull() || !v.isValid()) return {};
    // Decided by the type of the stored value, not of the field: only a value held as a double is
    // converted from one, the rest from its text.
    if (v.typeId() == QMetaType::Double) return rtl::Decimal::fromDouble(v.toDouble());
    return rtl::Decimal::fromString(v.toString());
}

void Field::SetAsDecimal(const rtl::Decimal& v) { SetValue(v.toString()); }

QByteArray Field::AsBytes() const {
    const QVariant& v = lido().bruto;
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    return v.toString().toUtf8();
}

bool Field::Modified() const { return ds_->blobModified(index_); }

// Turns what a caller assigns into the one form the column's type is stored in, which the readers
// above rely on. An empty text becomes null, except in a Blob, where it is an empty content. Input
// that does not fit raises before anything is stored.
QVariant Field::coerce(const QVariant& v) const {
    if (v.isNull() || !v.isValid()) return {};
    const bool isText = v.typeId() == QMetaType::QString;
    if (isText && v.toString().isEmpty() && type_ != FieldType::Blob) return {};
    switch (type_) {
    case FieldType::String:
    case FieldType::Memo:
        // Numbers and dates put into a text column are written as the users read them, so 1.5 is
        // stored with a decimal comma.
        if (v.typeId() == QMetaType::Double) return floatToBrazilian(v.toDouble());
        if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return v.toString();
    case FieldType::Integer:
    case FieldType::LargeInt: {
        if (isText) {
            QString n;
            if (!parseNumber(v.toString(), n)) fail(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
            return (long long)std::nearbyint(n.toDouble());
        }
        if (v.typeId() == QMetaType::Double) return (long long)std::nearbyint(v.toDouble());
        return v.toLongLong();
    }
    case FieldType::Float: {
        if (isText) {
            QString n;
            if (!parseNumber(v.toString(), n)) fail(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
            return n.toDouble();
        }
        return v.toDouble();
    }
    case FieldType::Numeric: {
        switch (v.typeId()) {
        case QMetaType::Double: case QMetaType::Float: return numericFromDouble(v.toDouble());
        case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::ULongLong:
            return QString::number(v.toLongLong());
        case QMetaType::Bool: return QString::fromLatin1(v.toBool() ? "1" : "0");
        default: {
            QString n;
            if (!parseNumber(v.toString(), n)) fail(QStringLiteral("'%1' não é um valor numérico válido").arg(v.toString()));
            return n;
        }
        }
    }
    case FieldType::Date:
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
        if (v.typeId() == QMetaType::QDate) return v;
        {
            QDateTime dt = parseBrazilianDateTime(v.toString());
            if (!dt.isValid()) fail(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
            return dt.date();
        }
    case FieldType::DateTime:
        if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        if (v.typeId() == QMetaType::QDateTime) return v;
        {
            QDateTime dt = parseBrazilianDateTime(v.toString());
            if (!dt.isValid()) fail(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
            return dt;
        }
    case FieldType::Time:
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().time();
        if (v.typeId() == QMetaType::QTime) return v;
        return QTime::fromString(v.toString(), QStringLiteral("HH:mm:ss"));
    case FieldType::Boolean:
        if (isText) {
            QString s = v.toString().toUpper();
            return s == QLatin1String("TRUE") || s == QLatin1String("1") || s == QLatin1String("T");
        }
        return v.toBool();
    case FieldType::Blob:
        if (v.typeId() == QMetaType::QByteArray) return v;
        return v.toString().toUtf8();
    default:
        return v;
    }
}

// The read-only check and the conversion come first, so a refused value changes nothing. The value
// is written before OnValidate runs, because the handler reads it from the field; OnChange runs
// only once the value is accepted. Outside an edit or insert, setValueAt raises.
void Field::SetValue(const QVariant& v) {
    if (ReadOnly) fail(QStringLiteral("O campo '%1' não pode ser modificado").arg(name_));
    QVariant novo = coerce(v);
    if (type_ == FieldType::String && size_ > 0 && ds_->cutsLongTexts() && novo.toString().size() > size_)
        novo = novo.toString().left(size_);
    if (!OnValidate && !OnChange) {
        ds_->setValueAt(index_, novo);
        return;
    }
    // Read before the write, to be put back if the handler refuses the new value.
    const QVariant antes = ds_->valueAt(index_);
    ds_->setValueAt(index_, novo);
    if (OnValidate) {
        try {
            OnValidate(*this);
        } catch (...) {
            // The handler may itself have ended the edit; then there is no buffer to restore, and
            // writing would raise a second error over the first.
            if (ds_->Editing()) ds_->setValueAt(index_, antes);
            throw;
        }
    }
    if (OnChange) OnChange(*this);
}

void Field::SetAsString(const QString& v) { SetValue(v); }
void Field::SetAsNumeric(const QString& t) { SetValue(t); }

FilterEvent& FilterEvent::operator=(Fn f) {
    fn_ = std::move(f);
    // The event does not know its dataset, so the change is counted with birth 0: that drops every
    // entry of the list and makes the shown rows of all datasets be worked out again.
    mudou();
    return *this;
}

// ---------------------------------------------------------------- DataSet

DataSet::DataSet(QObject* owner) : QObject(owner), nascido_(mundo.fetch_add(1, std::memory_order_relaxed) + 1) {}
DataSet::~DataSet() = default;

// FindField ignores case, so "ID" and "id" count as repeated. With "ID" twice the second becomes
// "ID_1", and a third "ID_2". The index entries are made before the field is pushed, while the
// size still equals its position.
void DataSet::addField(const QString& serverName, FieldType type, int size) {
    QString name = serverName;
    // a repeated column name gets a suffix, so each field can be reached
    if (FindField(name)) {
        int k = 1;
        while (FindField(serverName + u'_' + QString::number(k))) ++k;
        name = serverName + u'_' + QString::number(k);
    }
    fieldIndex_.insert(name.toCaseFolded(), int(fields_.size()));
    fieldExact_.insert(name, int(fields_.size()));
    fields_.push_back(std::make_unique<Field>(this, int(fields_.size()), name, type, size));
}

// The two name indexes hold positions in fields_, so they are emptied with it. The Field objects
// are destroyed: pointers got from FindField or FieldByName must not be kept across this.
void DataSet::clearFields() {
    fields_.clear();
    fieldIndex_.clear();
    fieldExact_.clear();
}

// Puts back the display and update settings only; the handlers OnValidate and OnChange stay as
// they were set.
void DataSet::resetFieldSettings() {
    for (auto& f : fields_) {
        f->DisplayLabel = f->FieldName();
        f->DisplayFormat.clear();
        f->EditMask.clear();
        f->Required = false;
        f->ReadOnly = false;
        f->ProviderFlags = pfInUpdate | pfInWhere;
        f->Visible = true;
        f->DisplayWidth = 0;
    }
}

// Starts over with count rows, row i reading its values from source row i. The ids are new, so a
// bookmark taken before finds its record by position only. visiveisEm_ is reset because the old
// shown rows index a list that is gone.
void DataSet::resetRows(int count) {
    valoresMudaram();
    visiveisEm_ = 0;
    rows_.clear();
    deleted_.clear();
    rows_.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        rows_[size_t(i)].src = i;
        rows_[size_t(i)].id = nextId();
    }
}

Field* DataSet::FindField(const QString& name) {
    // The spelling as given is tried first, as it saves folding the case. A name not found is not
    // remembered, so a column added later under it is still found.
    if (const auto e = fieldExact_.constFind(name); e != fieldExact_.constEnd()) return fields_[size_t(*e)].get();
    const auto it = fieldIndex_.constFind(name.toCaseFolded());
    if (it == fieldIndex_.constEnd()) return nullptr;
    // The spelling is kept: rules name their fields the same way again and again.
    fieldExact_.insert(name, *it);
    return fields_[size_t(*it)].get();
}

Field& DataSet::FieldByName(const QString& name) {
    if (Field* f = FindField(name)) return *f;
    fail(QStringLiteral("%1: Campo '%2' não encontrado").arg(objectName().isEmpty() ? QStringLiteral("DataSet") : objectName(), name));
}

QStringList DataSet::FieldNames() const {
    QStringList out;
    for (auto& f : fields_) out << f->FieldName();
    return out;
}

// The answer of a dataset without a source: null for each cell. The two below are built on this
// one, so a source that gives only the value gets them too.
QVariant DataSet::sourceValue(int, int) const { return {}; }
QString DataSet::sourceText(int src, int field) const { return sourceValue(src, field).toString(); }
bool DataSet::sourceNull(int src, int field) const { return sourceValue(src, field).isNull(); }

// v_ is sorted by field with one entry for each, which the binary search needs. A null pointer
// means never written, so the source's value counts; a pointer to a null value means that null was
// written. The pointer holds only until the next poe, which may move the entries.
const QVariant* DataSet::Escritos::acha(int field) const {
    auto it = std::lower_bound(v_.begin(), v_.end(), field, [](const auto& e, int f) { return e.first < f; });
    return it != v_.end() && it->first == field ? &it->second : nullptr;
}

void DataSet::Escritos::poe(int field, QVariant v) {
    // Fields are mostly written in their order: at the end.
    if (v_.empty() || v_.back().first < field) {
        v_.emplace_back(field, std::move(v));
        return;
    }
    // With fields 0 and 3 written, field 1 goes between them; writing field 3 again replaces its
    // value.
    auto it = std::lower_bound(v_.begin(), v_.end(), field, [](const auto& e, int f) { return e.first < f; });
    if (it != v_.end() && it->first == field) it->second = std::move(v);
    else v_.emplace(it, field, std::move(v));
}

// A written value hides the source's, even when it is null. A row without a source position gives
// null for what was never written.
QVariant DataSet::rowValue(const Row& r, int field) const {
    if (r.cur)
        if (const QVariant* v = r.cur->acha(field)) return *v;
    return r.src >= 0 ? sourceValue(r.src, field) : QVariant();
}

// Without r.old there is no earlier version and the present value is the old one. With it, a field
// missing there had not been written before the change, so the answer is the source's value and
// not the one in r.cur.
QVariant DataSet::oldRowValue(const Row& r, int field) const {
    if (!r.old) return rowValue(r, field);
    if (const QVariant* v = r.old->acha(field)) return *v;
    return r.src >= 0 ? sourceValue(r.src, field) : QVariant();
}

std::vector<QVariant> DataSet::rowValues(const Row& r) const {
    std::vector<QVariant> v(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) v[i] = rowValue(r, int(i));
    return v;
}

std::vector<QVariant> DataSet::oldRowValues(const Row& r) const {
    std::vector<QVariant> v(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i) v[i] = oldRowValue(r, int(i));
    return v;
}

// Changes a value in a shown record, counted from 0, without an edit. It is written to the old
// version too and the status is left alone, so it does not count as a change to send. If that
// record is being edited, the edit buffer takes the value as well, or Post would put the earlier
// one back.
void DataSet::SetShownValue(int record, int field, const QVariant& v) {
    if (!Active() || record < 0 || field < 0 || field >= int(fields_.size())) return;
    int row = record;
    if (filtering()) {
        const std::vector<int>& vis = visibleRows();
        row = record < int(vis.size()) ? vis[size_t(record)] : -1;
    }
    if (row < 0 || row >= int(rows_.size())) return;
    const QVariant valor = fields_[size_t(field)]->coerce(v);
    Row& r = rows_[size_t(row)];
    if (!r.cur) r.cur = std::make_unique<Escritos>();
    r.cur->poe(field, valor);
    if (r.old) r.old->poe(field, valor);
    if (row == cur_ && Editing()) {
        edit_.poe(field, valor);
    }
    valoresMudaram();
    notifyChanged();
}

// Takes the values of fresh into the same records, matched by key, keeping their order and the
// current record. It gives up with false when changes are pending, when the counts differ, when
// fresh has a column unknown here, or when a key has no partner. Our columns that fresh lacks keep
// their values.
bool DataSet::RefreshValues(const QString& keyField, const DataSet& fresh) {
    if (!Active() || !fresh.Active() || UpdatesPending() || fresh.RecordCount() != int(rows_.size())) return false;
    Field* chave = FindField(keyField);
    const int chaveFresca = fresh.fieldIndex_.value(keyField.toCaseFolded(), -1);
    if (!chave || chaveFresca < 0) return false;
    std::vector<std::pair<int, int>> campos;  // fresh's field, ours
    for (const auto& f : fresh.fields_) {
        if (f->Index() == chaveFresca) continue;
        const int nosso = fieldIndex_.value(f->FieldName().toCaseFolded(), -1);
        if (nosso < 0) return false;
        campos.emplace_back(f->Index(), nosso);
    }
    QHash<QString, int> linhaDe;
    linhaDe.reserve(int(rows_.size()));
    // Keys are compared as text in our key column's type, so a key held as another type in fresh
    // still matches. Of equal keys here the last row stays in the table.
    for (int i = 0; i < int(rows_.size()); ++i) linhaDe.insert(chave->TextOf(rowValue(rows_[size_t(i)], chave->Index())), i);
    // Every record matched before any row is written.
    std::vector<int> linhas(rows_.size());
    std::vector<bool> vista(rows_.size(), false);
    for (int r = 0; r < int(linhas.size()); ++r) {
        const auto it = linhaDe.constFind(chave->TextOf(chave->coerce(fresh.RecordRaw(r, chaveFresca))));
        // A key met twice stops the refresh: with keys 1, 2, 2 on both sides, the second 2 finds
        // its row already taken.
        if (it == linhaDe.constEnd() || vista[size_t(*it)]) return false;
        vista[size_t(*it)] = true;
        linhas[size_t(r)] = *it;
    }
    for (int r = 0; r < int(linhas.size()); ++r) {
        Row& row = rows_[size_t(linhas[size_t(r)])];
        if (!row.cur) row.cur = std::make_unique<Escritos>();
        for (const auto& [deles, nosso] : campos) {
            QVariant valor = fields_[size_t(nosso)]->coerce(fresh.RecordRaw(r, deles));
            if (row.old) row.old->poe(nosso, valor);
            row.cur->poe(nosso, std::move(valor));
        }
    }
    valoresMudaram();
    notifyChanged();
    return true;
}

// During an edit the typed values are seen, otherwise the row's. accepted relies on this choice
// when it sets the state to browse for a filter. Without a current record the answer is null.
QVariant DataSet::valueAt(int field) const {
    if (cur_ < 0 || cur_ >= int(rows_.size())) return {};
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return editValue(field);
    return rowValue(rows_[size_t(cur_)], field);
}

// record counts from 0 among the shown records, not among all rows: with rows 1, 4 and 7 shown,
// record 1 is row 4. Out of range gives null. The record being edited answers with its typed
// values.
QVariant DataSet::RecordRaw(int record, int field) const {
    if (!Active() || record < 0 || field < 0 || field >= int(fields_.size())) return {};
    int row = record;
    if (filtering()) {
        const std::vector<int>& vis = visibleRows();
        row = record < int(vis.size()) ? vis[size_t(record)] : -1;
    }
    if (row < 0 || row >= int(rows_.size())) return {};
    if (row == cur_ && (state_ == DataSetState::Edit || state_ == DataSetState::Insert)) return editValue(field);
    return rowValue(rows_[size_t(row)], field);
}

// Reads the row and not the edit buffer, so during an edit it gives the value from before the
// typing even without cached updates.
QVariant DataSet::oldValueAt(int field) const {
    if (cur_ < 0 || cur_ >= int(rows_.size())) return {};
    return oldRowValue(rows_[size_t(cur_)], field);
}

// The only way a field's value enters the edit buffer while the user or a handler edits; the row
// itself stays untouched until Post, which is what lets Cancel drop the edit.
void DataSet::setValueAt(int field, const QVariant& v) {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        fail(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção"));
    edit_.poe(field, v);
    valoresMudaram();
    FieldType t = fields_[size_t(field)]->DataType();
    // Remembered on assignment, without comparing contents: writing the same blob again also
    // counts as modified.
    if (t == FieldType::Blob || t == FieldType::Memo) blobTouched_[size_t(field)] = true;
    notifyRecord(fields_[size_t(field)].get());
}

bool DataSet::blobModified(int field) const {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return false;
    return blobTouched_[size_t(field)];
}

// Asks the filter about a row by making it current for a moment, in browse, so that fields read
// its posted values. Cursor and state are put back even when the handler raises. The row being
// inserted passes unasked, since it may not meet the filter before its values are in.
bool DataSet::accepted(int row) {
    if (!filtering() || row == insertedAt_) return true;
    int keep = cur_;
    DataSetState keepState = state_;
    cur_ = row;
    state_ = DataSetState::Browse;
    bool ok = false;
    try {
        ok = (!filtro_ || filtro_->aceita(*this)) && (!OnFilterRecord || OnFilterRecord(*this));
    } catch (...) {
        cur_ = keep;
        state_ = keepState;
        throw;
    }
    cur_ = keep;
    state_ = keepState;
    return ok;
}

// Finds the nearest shown row at or after row, or at or before it when step is -1; -1 means none.
// With rows 1, 4 and 7 shown, 5 gives 7 forwards and 4 backwards. When the list is out of date the
// filter is asked row by row and only as far as needed, rather than for the whole set.
int DataSet::firstVisibleFrom(int row, int step) {
    if (filtering() && row >= 0 && row < int(rows_.size()) && valem(visiveisEm_)) {
        // The shown rows still hold: a walk asks the filter nothing.
        if (step > 0) {
            const auto it = std::lower_bound(visiveis_.begin(), visiveis_.end(), row);
            return it == visiveis_.end() ? -1 : *it;
        }
        const auto it = std::upper_bound(visiveis_.begin(), visiveis_.end(), row);
        return it == visiveis_.begin() ? -1 : *std::prev(it);
    }
    for (int i = row; i >= 0 && i < int(rows_.size()); i += step)
        if (accepted(i)) return i;
    return -1;
}

void DataSet::setCurrent(int row, bool notify) {
    cur_ = row;
    if (notify) notifyScroll();
}

// A closed dataset counts as empty, and so does one whose rows are all hidden by the filter. The
// search stops at the first shown row, so this is cheaper than RecordCount.
bool DataSet::IsEmpty() const {
    if (!Active()) return true;
    return const_cast<DataSet*>(this)->firstVisibleFrom(0, 1) < 0;
}

const std::vector<int>& DataSet::visibleRows() const {
    if (valem(visiveisEm_)) return visiveis_;
    // Taken before the first question, to be compared with the count after the last.
    const unsigned long long em = agora();
    std::vector<int> vis;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (const_cast<DataSet*>(this)->accepted(i)) vis.push_back(i);
    // Stored only when complete: a handler that raises halfway leaves the former list and its
    // stamp.
    visiveis_ = std::move(vis);
    // A handler that changed something while it was asked gives rows already out of date.
    visiveisEm_ = agora() == em ? em : 0;
    return visiveis_;
}

int DataSet::RecordCount() const {
    if (!Active()) return 0;
    if (!filtering()) return int(rows_.size());
    return int(visibleRows().size());
}

// The number among shown records, from 1, or 0 without a current one. It counts shown rows up to
// cur_: with rows 1, 4 and 7 shown, row 4 is number 2. A current row that the filter hides gets
// the number of the shown one before it.
int DataSet::RecNo() const {
    if (cur_ < 0) return 0;
    if (!filtering()) return cur_ + 1;
    const std::vector<int>& vis = visibleRows();
    return int(std::upper_bound(vis.begin(), vis.end(), cur_) - vis.begin());
}

// A number out of range leaves the current record where it is, but both scroll events still fire.
void DataSet::SetRecNo(int n) {
    ensureBrowse();
    fire(BeforeScroll);
    if (!filtering()) {
        // Every row is shown: the number is the row.
        if (n >= 1 && n <= int(rows_.size())) {
            setCurrent(n - 1);
            eof_ = bof_ = false;
        }
    } else {
        const std::vector<int>& vis = visibleRows();
        if (n >= 1 && n <= int(vis.size())) {
            setCurrent(vis[size_t(n - 1)]);
            eof_ = bof_ = false;
        }
    }
    fire(AfterScroll);
}

// Every move starts here. An open edit is posted first, and when that post is refused the error
// leaves before the cursor has moved.
void DataSet::ensureBrowse() {
    if (!Active()) fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados fechado"));
    CheckBrowseMode();
}

// Loads the cursor, compiles the filter, then goes to the first shown record. The state is browse
// before the first row is sought and before observers and AfterOpen run, so they meet an open
// dataset. An error before that leaves it closed.
void DataSet::Open() {
    if (Active()) return;
    std::optional<DbError> perdida;
    try {
        fire(BeforeOpen);
        openCursor();
    } catch (const DbError& e) {
        // A query whose session was lost and taken again opens once more on the new session
        // (what BeforeOpen prepares on the session too), so the screen keeps its rows; the
        // caller still learns what happened.
        if (!e.sessaoRefeita) throw;
        perdida = e;
        fire(BeforeOpen);
        openCursor();
    }
    try {
        // Compiled only now because the filter text names fields, which openCursor has just made.
        // A text that does not compile undoes the opening.
        filtro_ = FiltroTexto::compila(filterText_, *this);
    } catch (...) {
        closeCursor();
        rows_.clear();
        visiveisEm_ = 0;
        throw;
    }
    deleted_.clear();
    edit_.limpa();
    insertedAt_ = -1;
    state_ = DataSetState::Browse;
    int first = firstVisibleFrom(0, 1);
    cur_ = first;
    bof_ = true;
    eof_ = first < 0;
    notifyChanged();
    notifyState();
    // The formats AfterOpen gives the fields show in the bound controls at once, as a field's
    // changed format shows in them.
    std::vector<QString> formatos;
    formatos.reserve(fields_.size());
    for (const auto& f : fields_) formatos.push_back(f->DisplayFormat);
    fire(AfterOpen);
    for (size_t i = 0; i < fields_.size() && i < formatos.size(); ++i)
        if (fields_[i]->DisplayFormat != formatos[i]) {
            notifyChanged();
            break;
        }
    fire(AfterScroll);
    // Thrown last, with the dataset already open and its events fired: a caller that catches this
    // error can go on using the rows.
    if (perdida) throw *perdida;
}

// Reads the rows again after the session was replaced. An open edit or cached changes would be
// lost by closing, so such a dataset is left as it is and false is returned.
bool DataSet::sessionRenewed() {
    if (state_ != DataSetState::Browse || CachedUpdates) return false;
    const int registro = RecNo();
    Close();
    try {
        Open();
    } catch (...) {
        // The loss is what the clerk is told; a dataset that cannot read again (or whose open
        // handlers refuse) stays closed and opens at its next use.
        return false;
    }
    // The place is kept by number and not by key: number 8, when only 5 records come back, becomes
    // 5. Number 1 needs no move, since Open already stands there.
    if (registro > 1 && RecordCount() > 0) SetRecNo(std::min(registro, RecordCount()));
    return true;
}

// Drops an open edit and unsent changes without posting them. BeforeClose runs while the records
// can still be read and is the last chance to stop, by raising; AfterClose runs on an empty,
// inactive dataset.
void DataSet::Close() {
    if (!Active()) return;
    fire(BeforeClose);
    closeCursor();
    rows_.clear();
    visiveisEm_ = 0;
    deleted_.clear();
    edit_.limpa();
    insertedAt_ = -1;
    cur_ = -1;
    eof_ = bof_ = true;
    state_ = DataSetState::Inactive;
    notifyChanged();
    notifyState();
    fire(AfterClose);
}

void DataSet::First() {
    ensureBrowse();
    fire(BeforeScroll);
    int f = firstVisibleFrom(0, 1);
    setCurrent(f);
    bof_ = true;
    eof_ = f < 0;
    fire(AfterScroll);
}

void DataSet::Last() {
    ensureBrowse();
    fire(BeforeScroll);
    int l = firstVisibleFrom(int(rows_.size()) - 1, -1);
    setCurrent(l);
    eof_ = true;
    bof_ = l < 0;
    fire(AfterScroll);
}

// When no shown record follows, the cursor stays on the last one and only eof_ is set; a loop that
// runs until Eof therefore ends with that record still current. The scroll events fire in both
// cases.
void DataSet::Next() {
    ensureBrowse();
    fire(BeforeScroll);
    int n = cur_ < 0 ? -1 : firstVisibleFrom(cur_ + 1, 1);
    if (n < 0) {
        eof_ = true;
    } else {
        setCurrent(n);
        eof_ = false;
        bof_ = false;
    }
    fire(AfterScroll);
}

void DataSet::Prior() {
    ensureBrowse();
    fire(BeforeScroll);
    // Row 0 has nothing before it; the cursor then stays and bof_ tells the caller so.
    int p = cur_ <= 0 ? -1 : firstVisibleFrom(cur_ - 1, -1);
    if (p < 0) {
        bof_ = true;
    } else {
        setCurrent(p);
        bof_ = false;
        eof_ = false;
    }
    fire(AfterScroll);
}

// Goes step by step, so each record passed fires its scroll events, and stops early at either end.
void DataSet::MoveBy(int n) {
    if (n > 0)
        for (int i = 0; i < n && !eof_; ++i) Next();
    else
        for (int i = 0; i < -n && !bof_; ++i) Prior();
}

// Looks from the first row for one whose named fields all match, skipping rows the filter hides.
// Numbers and dates are compared as such, other types as text, where PartialKey accepts a matching
// beginning. Null or empty text wanted matches only a null field. The cursor stays put when
// nothing is found.
bool DataSet::Locate(const QString& fieldNames, const QVariantList& values, int options) {
    ensureBrowse();
    QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    if (names.size() != values.size()) fail(QStringLiteral("Locate: número de campos e valores diferente"));
    std::vector<Field*> fs;
    for (auto& n : names) fs.push_back(&FieldByName(n.trimmed()));
    const bool ci = options & int(LocateOption::CaseInsensitive);
    const bool partial = options & int(LocateOption::PartialKey);
    // The wanted values in each field's terms, once for every row.
    struct Procurado {
        bool nulo;
        double numero = 0;
        QDate data;
        QDateTime momento;
        QString texto;
    };
    std::vector<Procurado> procurados;
    for (size_t k = 0; k < fs.size(); ++k) {
        const QVariant& want = values[int(k)];
        Procurado p{want.isNull() || !want.isValid() || (want.typeId() == QMetaType::QString && want.toString().isEmpty())};
        if (!p.nulo) {
            switch (fs[k]->DataType()) {
            case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Numeric:
                // Converted as an assignment would be, so "1234,56" finds 1234.56, and a text that
                // is no number raises before the search starts.
                p.numero = fs[k]->coerce(want).toDouble();
                break;
            case FieldType::Date: p.data = fs[k]->coerce(want).toDate(); break;
            case FieldType::DateTime: p.momento = fs[k]->coerce(want).toDateTime(); break;
            default: p.texto = want.toString();
            }
        }
        procurados.push_back(p);
    }
    const auto cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int keep = cur_;
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (!accepted(i)) continue;
        // The cursor is moved silently so that the fields read row i; observers and events must
        // not notice the search.
        cur_ = i;
        bool all = true;
        for (size_t k = 0; k < fs.size() && all; ++k) {
            Field* f = fs[k];
            const Procurado& p = procurados[k];
            if (f->IsNull() || p.nulo) {
                all = f->IsNull() && p.nulo;
                continue;
            }
            switch (f->DataType()) {
            case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Numeric:
                all = f->AsFloat() == p.numero;
                break;
            case FieldType::Date: all = f->AsDate() == p.data; break;
            case FieldType::DateTime: all = f->AsDateTime() == p.momento; break;
            default: {
                const QString have = f->AsString();
                all = partial ? have.startsWith(p.texto, cs) : have.compare(p.texto, cs) == 0;
            }
            }
        }
        if (all) {
            // Back to the former record first, so that BeforeScroll handlers still see the one
            // being left.
            cur_ = keep;
            fire(BeforeScroll);
            setCurrent(i);
            eof_ = bof_ = false;
            fire(AfterScroll);
            return true;
        }
    }
    cur_ = keep;
    return false;
}

// Holds the record's id and its position: the id follows the record when rows before it come or
// go, the position serves when the id no longer exists.
Bookmark DataSet::GetBookmark() const {
    if (cur_ < 0 || cur_ >= int(rows_.size())) return {};
    return {rows_[size_t(cur_)].id, cur_};
}

bool DataSet::BookmarkValid(const Bookmark& b) const {
    if (!b.valid() || !Active()) return false;
    for (auto& r : rows_)
        if (r.id == b.id) return true;
    // The id is gone, but a record at the old position will do, as GotoBookmark falls back to it
    // in the same way.
    return b.position < int(rows_.size());
}

void DataSet::GotoBookmark(const Bookmark& b) {
    ensureBrowse();
    int target = -1;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].id == b.id) { target = i; break; }
    // After a reopening the ids are new: a mark taken on position 3 then leads to whatever record
    // stands at position 3.
    if (target < 0 && b.position >= 0 && b.position < int(rows_.size())) target = b.position;
    if (target < 0) fail(QStringLiteral("Registro não encontrado"));
    fire(BeforeScroll);
    setCurrent(target);
    eof_ = bof_ = false;
    fire(AfterScroll);
}

void DataSet::Edit() {
    if (!Active()) fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados fechado"));
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
    if (!canModify()) fail(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    // With no record to edit, a new one is begun, so callers can assign values after Edit in
    // either case. They must then expect the state Insert.
    if (IsEmpty()) {
        Insert();
        return;
    }
    // Fired before anything changes, so a handler that raises leaves the dataset in browse.
    fire(BeforeEdit);
    startEditBuffer();
    setState(DataSetState::Edit);
    fire(AfterEdit);
}

// An edit holds only the values assigned during it; the others are read from the row.
void DataSet::startEditBuffer() {
    edit_.limpa();
    // One mark for each field; setValueAt and blobModified index it by field without checking.
    blobTouched_.assign(fields_.size(), false);
}

// An assigned null is found in the buffer and returned as such, without falling back to the row.
// cur_ must point at a row.
QVariant DataSet::editValue(int field) const {
    if (const QVariant* v = edit_.acha(field)) return *v;
    return rowValue(rows_[size_t(cur_)], field);
}

// Puts an empty row before position, or at the end when it is negative, and opens an edit on it.
// The row joins rows_ at once, so Cancel has to remove it again. BeforeInsert and BeforeScroll run
// while the former record is current, and raising there leaves no row behind.
void DataSet::startInsert(int position) {
    if (!Active()) fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados fechado"));
    CheckBrowseMode();
    if (!canModify()) fail(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    fire(BeforeInsert);
    fire(BeforeScroll);
    if (position < 0) position = int(rows_.size());
    Row r;
    r.id = nextId();
    r.status = Row::Inserted;
    rows_.insert(rows_.begin() + position, std::move(r));
    // The rows after the new one have shifted, so the positions in the shown list are wrong.
    visiveisEm_ = 0;
    insertedAt_ = position;
    cur_ = position;
    eof_ = bof_ = false;
    startEditBuffer();
    state_ = DataSetState::Insert;
    // The controls take the new record once its defaults are in: an edit goes from the last
    // record's text straight to the default's, not through an empty one and each value set.
    ++disableCount_;
    // Ends the silence that starts just above. If someone else still keeps the controls disabled,
    // the news is left to their EnableControls; otherwise the single notice of the insertion
    // replaces what was gathered. It runs after a failed handler too, because the new row stays
    // and must be shown.
    const auto mostra = [this] {
        --disableCount_;
        if (disableCount_ > 0) return missed(nullptr);
        pendingAll_ = false;
        pendingFields_.clear();
        // Among the rows shown: a filter may hide some before it.
        notifyInserted(RecNo() - 1);
    };
    try {
        fire(OnNewRecord);
        fire(AfterInsert);
    } catch (...) {
        mostra();
        throw;
    }
    mostra();
    fire(AfterScroll);
}

// Adds many records in one go, without an edit, insert or post event for each. All of them are
// converted and checked before the first is added, so an error leaves the rows as they were.
// Unlike Post, it cuts a text too long for its column where cutsLongTexts() allows, and otherwise
// refuses it.
void DataSet::appendRecords(const QStringList& names, const std::vector<std::vector<QVariant>>& rows) {
    if (!Active()) fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados fechado"));
    CheckBrowseMode();
    if (!canModify()) fail(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    std::vector<Field*> campos;
    for (const QString& n : names) {
        Field& f = FieldByName(n);
        if (f.ReadOnly) fail(QStringLiteral("O campo '%1' não pode ser modificado").arg(f.FieldName()));
        campos.push_back(&f);
    }
    std::vector<Row> novas;
    novas.reserve(rows.size());
    for (const std::vector<QVariant>& linha : rows) {
        if (linha.size() != campos.size())
            fail(QStringLiteral("%1 valores para %2 campos").arg(linha.size()).arg(campos.size()));
        Row r;
        // Only with cached updates does a new row wait to be sent.
        r.status = CachedUpdates ? Row::Inserted : Row::Unmodified;
        r.cur = std::make_unique<Escritos>();
        for (size_t i = 0; i < campos.size(); ++i) {
            const Field& f = *campos[i];
            QVariant v = f.coerce(linha[i]);
            if (f.DataType() == FieldType::String && f.Size() > 0 && !v.isNull() && v.toString().size() > f.Size()) {
                if (!cutsLongTexts())
                    fail(QStringLiteral("O campo '%1' aceita no máximo %2 caracteres; o texto informado tem %3.")
                             .arg(f.DisplayLabel)
                             .arg(f.Size())
                             .arg(v.toString().size()));
                v = v.toString().left(f.Size());
            }
            // Nulls are left out, and the check for required fields below depends on that: an
            // entry missing means null or not named.
            if (!v.isNull()) r.cur->poe(f.Index(), std::move(v));
        }
        for (auto& f : fields_)
            if (f->Required && !r.cur->acha(f->Index())) fail(QStringLiteral("O campo '%1' deve ser informado").arg(f->DisplayLabel));
        novas.push_back(std::move(r));
    }
    if (novas.empty()) return;
    fire(BeforeScroll);
    for (Row& r : novas) {
        r.id = nextId();
        rows_.push_back(std::move(r));
    }
    visiveisEm_ = 0;
    const int ultima = firstVisibleFrom(int(rows_.size()) - 1, -1);
    // Ends on the last shown record, which may not be one of the new ones when the filter hides
    // them.
    cur_ = ultima;
    eof_ = bof_ = ultima < 0;
    notifyChanged();
    fire(AfterScroll);
}

// The new row takes the place of the current one, which moves one down; without a current record
// it goes to the start.
void DataSet::Insert() { startInsert(cur_ < 0 ? 0 : cur_); }
void DataSet::Append() { startInsert(-1); }

void DataSet::UpdateRecord() {
    // Runs over a copy, so an observer may add or remove itself while being called.
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->beforePostRequested(*this);
}

// Asks the observers, runs BeforePost, checks, and only then writes the buffer into the row. An
// error in the first three steps leaves the edit open with its values, so the user can correct
// them. Outside an edit it does nothing.
void DataSet::Post() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    UpdateRecord();
    firePooled({&BeforePost});
    // Taken only after BeforePost, whose handlers may still assign values and so move the buffer's
    // storage. Both the buffer and fields_ run in index order, so one pass pairs them.
    auto atribuido = edit_.todos().begin();
    const auto fim = edit_.todos().end();
    for (auto& f : fields_) {
        const int i = f->Index();
        if (f->Required) {
            // Checked for unassigned fields too, so an old row with a missing value cannot be
            // posted until it is filled in.
            const QVariant v = editValue(i);
            if (v.isNull() || !v.isValid()) fail(QStringLiteral("O campo '%1' deve ser informado").arg(f->DisplayLabel));
        }
        // A text longer than its column is refused here, naming the field, before the server would.
        // Only what this edit assigned: the rest is what the row already held.
        while (atribuido != fim && atribuido->first < i) ++atribuido;
        if (atribuido == fim || atribuido->first != i) continue;
        const QVariant& v = atribuido->second;
        if (f->DataType() == FieldType::String && f->Size() > 0 && !v.isNull() && v.toString().size() > f->Size())
            fail(QStringLiteral("O campo '%1' aceita no máximo %2 caracteres; o texto informado tem %3.")
                     .arg(f->DisplayLabel)
                     .arg(f->Size())
                     .arg(v.toString().size()));
    }
    // Shown rows worked out before the post hold for every row but this one: it alone is asked again.
    const bool mantidas = filtering() && valem(visiveisEm_);
    Row& r = rows_[size_t(cur_)];
    // Only the edit's values are written; the old ones are what the row held before them.
    if (!r.cur) r.cur = std::make_unique<Escritos>();
    // The old version is copied at the first change only. Further edits keep it, so it stays what
    // the row held before any unsent change; a row still marked Inserted needs none.
    if (state_ == DataSetState::Edit && CachedUpdates && r.status == Row::Unmodified) {
        r.old = std::make_unique<Escritos>(*r.cur);
        r.status = Row::Modified;
    }
    for (const auto& [campo, valor] : edit_.todos()) r.cur->poe(campo, valor);
    edit_.limpa();
    // A filter asked during the edit read the row as it was.
    valoresMudaram();
    insertedAt_ = -1;
    if (!CachedUpdates) r.status = Row::Unmodified;
    mudou(nascido_);
    // Done after the change is counted, so the list gets a stamp later than it. The posted record
    // stays current even if the filter now hides it.
    if (mantidas) reveLinha(cur_);
    state_ = DataSetState::Browse;
    notifyPosted();
    fire(AfterPost);
}

// Drops the buffer. The row of an edit was never touched; the row of an insert is removed and
// another record becomes current.
void DataSet::Cancel() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    fire(BeforeCancel);
    bool wasInsert = state_ == DataSetState::Insert;
    if (wasInsert) {
        rows_.erase(rows_.begin() + insertedAt_);
        visiveisEm_ = 0;
        int at = std::min(insertedAt_, int(rows_.size()) - 1);
        insertedAt_ = -1;
        // The record that took the removed row's place comes next, or a shown one after it;
        // failing that, one before. After an insert at row 2 of four rows is cancelled, row 2 is
        // current again.
        cur_ = at < 0 ? -1 : firstVisibleFrom(at, 1);
        if (cur_ < 0 && at >= 0) cur_ = firstVisibleFrom(at, -1);
        eof_ = cur_ < 0;
        bof_ = cur_ < 0;
    }
    edit_.limpa();
    // The record edited again must not find what this edit typed.
    valoresMudaram();
    state_ = DataSetState::Browse;
    if (wasInsert) notifyChanged();
    else notifyRecord(nullptr);
    notifyState();
    fire(AfterCancel);
    if (wasInsert) fire(AfterScroll);
}

// In an insert this only cancels it; in an edit the typed values are dropped rather than posted.
// BeforeDelete and BeforeScroll run while the record still exists, and raising in them keeps it.
void DataSet::Delete() {
    if (!Active()) fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados fechado"));
    if (state_ == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (IsEmpty()) fail(QStringLiteral("Não é possível executar esta operação em um conjunto de dados vazio"));
    if (!canModify()) fail(QStringLiteral("Não é possível modificar um conjunto de dados somente leitura"));
    fire(BeforeDelete);
    fire(BeforeScroll);
    if (state_ == DataSetState::Edit) {
        edit_.limpa();
        state_ = DataSetState::Browse;
    }
    Row r = std::move(rows_[size_t(cur_)]);
    rows_.erase(rows_.begin() + cur_);
    valoresMudaram();
    visiveisEm_ = 0;
    // A row inserted and not yet sent leaves no trace, as there is nothing to delete elsewhere.
    // The position is kept for CancelUpdates.
    if (CachedUpdates && r.status != Row::Inserted) deleted_.push_back({std::move(r), cur_});
    int at = std::min(cur_, int(rows_.size()) - 1);
    cur_ = at < 0 ? -1 : firstVisibleFrom(at, 1);
    if (cur_ < 0 && at >= 0) cur_ = firstVisibleFrom(at, -1);
    eof_ = cur_ < 0;
    bof_ = cur_ < 0;
    notifyChanged();
    notifyState();
    fire(AfterDelete);
    fire(AfterScroll);
}

void DataSet::CheckBrowseMode() {
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) Post();
}

void DataSet::applyChange(UpdateKind, const std::vector<QVariant>&, const std::vector<QVariant>&) {}

// Hands each pending change to applyChange: deletes first, so a new row that reuses a deleted
// row's key is sent after that delete, then the rest in row order. Statuses and old values stay,
// so the changes remain pending until CommitUpdates.
void DataSet::ApplyUpdates() {
    if (!Active()) return;
    CheckBrowseMode();
    for (auto& d : deleted_) {
        std::vector<QVariant> before = oldRowValues(d.row);
        applyChange(UpdateKind::Delete, before, before);
    }
    if (ModificacoesEmLote) {
        std::vector<std::pair<std::vector<QVariant>, std::vector<QVariant>>> lote;
        bool inserida = false;
        for (auto& r : rows_) {
            if (r.status == Row::Inserted) inserida = true;
            if (r.status != Row::Modified) continue;
            std::vector<QVariant> now = rowValues(r);
            std::vector<QVariant> before = r.old ? oldRowValues(r) : now;
            lote.emplace_back(std::move(now), std::move(before));
        }
        // The batch is tried only for two or more modified rows and no inserted one. When
        // applyModifies answers false, the loop below sends the rows singly.
        if (!inserida && lote.size() >= 2 && applyModifies(lote)) return;
    }
    for (auto& r : rows_) {
        if (r.status == Row::Unmodified) continue;
        std::vector<QVariant> now = rowValues(r);
        if (r.status == Row::Inserted) applyChange(UpdateKind::Insert, now, now);
        else applyChange(UpdateKind::Modify, now, r.old ? oldRowValues(r) : now);
    }
}

// Makes the present values the accepted ones by forgetting the statuses, old versions and deleted
// rows. Values written stay in r.cur.
void DataSet::CommitUpdates() {
    for (auto& r : rows_) {
        r.status = Row::Unmodified;
        r.old.reset();
    }
    deleted_.clear();
}

// Returns to the rows as they were before the unsent changes: drops the inserted, restores the
// modified and puts back the deleted, then looks for the former current record by its id.
void DataSet::CancelUpdates() {
    if (!Active()) return;
    Cancel();
    Bookmark keep = GetBookmark();
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    for (auto& r : rows_) {
        if (r.status == Row::Inserted) continue;
        if (r.status == Row::Modified) {
            r.cur = std::move(r.old);
            r.status = Row::Unmodified;
        }
        kept.push_back(std::move(r));
    }
    rows_ = std::move(kept);
    visiveisEm_ = 0;
    // Taken back in reverse, because each position was noted after the earlier deletions. From A B
    // C D, deleting B and then C notes position 1 twice; C goes back first, giving A C D, then B,
    // giving A B C D.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        Row r = std::move(it->row);
        if (r.old) { r.cur = std::move(r.old); }
        r.status = Row::Unmodified;
        // Inserted rows that counted in the position are gone by now, so it may lie past the end.
        int pos = std::min(it->position, int(rows_.size()));
        rows_.insert(rows_.begin() + pos, std::move(r));
    }
    deleted_.clear();
    valoresMudaram();
    int target = -1;
    for (int i = 0; i < int(rows_.size()); ++i)
        if (rows_[size_t(i)].id == keep.id) target = i;
    cur_ = target >= 0 ? target : firstVisibleFrom(0, 1);
    eof_ = bof_ = cur_ < 0;
    notifyChanged();
}

// An open edit counts as pending, with cached updates or without, even if nothing was assigned in
// it.
bool DataSet::UpdatesPending() const {
    if (!deleted_.empty()) return true;
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return true;
    for (auto& r : rows_)
        if (r.status != Row::Unmodified) return true;
    return false;
}

void DataSet::SetFiltered(bool on) {
    // Asked again, a handler reading other state than the records is asked again.
    mudou(nascido_);
    if (filtered_ == on) return;
    // Posted under the former setting; while closed there is no edit, and the flag alone is kept
    // for the next opening.
    CheckBrowseMode();
    filtered_ = on;
    if (Active()) refilter();
}

void DataSet::SetFilter(const QString& text) {
    mudou(nascido_);
    if (text == filterText_) return;
    if (Active()) {
        CheckBrowseMode();
        // Compiled before the text is stored: one that does not compile raises and leaves the
        // former filter in force. On a closed dataset the compiling waits for Open, which has the
        // fields.
        filtro_ = FiltroTexto::compila(text, *this);
    }
    filterText_ = text;
    if (Active() && filtered_) refilter();
}

// Corrects the shown list for one row and gives it a new stamp. The caller must know that the list
// was right for the other rows and that no row has moved since; Post checks the first before it
// writes.
void DataSet::reveLinha(int row) {
    const unsigned long long em = agora();
    try {
        const bool mostra = accepted(row);
        const auto it = std::lower_bound(visiveis_.begin(), visiveis_.end(), row);
        const bool estava = it != visiveis_.end() && *it == row;
        if (mostra && !estava) visiveis_.insert(it, row);
        if (!mostra && estava) visiveis_.erase(it);
        visiveisEm_ = agora() == em ? em : 0;
    } catch (...) {
        // Whoever reads the rows next asks the filter again, and learns its failure there.
        visiveisEm_ = 0;
    }
}

// The current record may be hidden now, so the cursor goes to the first shown one.
void DataSet::refilter() {
    cur_ = firstVisibleFrom(0, 1);
    bof_ = true;
    eof_ = cur_ < 0;
    notifyChanged();
    fire(AfterScroll);
}

// Calls nest: each needs its own EnableControls, and change notices wait until the last.
void DataSet::DisableControls() { ++disableCount_; }

void DataSet::EnableControls() { enableControls(true); }

// With semFalta the observers are told to read everything again even if nothing was missed, which
// is what EnableControls promises its callers. Without it, nothing pending means no notice. A call
// without a matching disable does nothing.
void DataSet::enableControls(bool semFalta) {
    if (disableCount_ <= 0 || --disableCount_ > 0) return;
    if (!semFalta && !pendingAll_ && pendingFields_.empty()) return;
    std::vector<Field*> campos;
    // Emptied before the observers are called, since they may cause changes that are gathered
    // anew.
    campos.swap(pendingFields_);
    const bool tudo = pendingAll_ || campos.empty();
    pendingAll_ = false;
    if (tudo) {
        // What changed meanwhile was counted when it changed: the shown rows worked out since hold.
        mudouSoFora();
        if (disableCount_) return missed(nullptr);
        for (auto* o : std::vector<DataSetObserver*>(observers_)) o->dataSetChanged(*this);
        return;
    }
    // Only values of the current record changed: the controls of those fields show them, the
    // others stay as they are.
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->fieldsChanged(*this, campos);
}

// Runs the handlers with notices held back, so a BeforePost that sets ten fields causes one
// notice. The hold is released on an error too, or the controls would stay silent for good.
void DataSet::firePooled(std::initializer_list<const Event*> eventos) {
    ++disableCount_;
    try {
        for (const Event* e : eventos) fire(*e);
    } catch (...) {
        enableControls(false);
        throw;
    }
    enableControls(false);
}

// Notes what the observers did not hear. A null field stands for everything and makes the list of
// fields needless; a field is listed once, however often it changed.
void DataSet::missed(Field* f) {
    if (pendingAll_) return;
    if (!f) {
        pendingAll_ = true;
        pendingFields_.clear();
    } else if (std::find(pendingFields_.begin(), pendingFields_.end(), f) == pendingFields_.end()) {
        pendingFields_.push_back(f);
    }
}

ControlsOff::ControlsOff(DataSet& ds, Option option) : ds_(ds), keep_(option == KeepRecord) {
    ds_.DisableControls();
    if (keep_) mark_ = ds_.GetBookmark();
}

ControlsOff::~ControlsOff() {
    // Goes back before the controls are enabled, so they show the restored record without passing
    // through the others.
    if (keep_ && ds_.BookmarkValid(mark_)) ds_.GotoBookmark(mark_);
    ds_.EnableControls();
}

// An observer is listed once, however often it is added. The pointer is kept as it is, so an
// observer must be removed before it is destroyed.
void DataSet::addObserver(DataSetObserver* o) {
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void DataSet::removeObserver(DataSetObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void DataSet::setState(DataSetState s) {
    state_ = s;
    notifyState();
}

void DataSet::notifyChanged() {
    // Counted even while controls are disabled: filters depend on the count, not on the notices.
    // This dataset's own shown rows are given up as well.
    mudou(nascido_);
    if (disableCount_) return missed(nullptr);
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->dataSetChanged(*this);
}

// Makes other datasets' filters ask again but carries this dataset's shown rows over the change.
// Only for changes that cannot alter which rows its own filter shows.
void DataSet::mudouSoFora() { mudou(nascido_, &visiveisEm_); }

// A value typed into an edit, or an edit ended: the filter reads the rows as posted, so this
// dataset's own shown rows stay (a post counts its row itself).
void DataSet::notifyRecord(Field* f) {
    mudouSoFora();
    if (disableCount_) return missed(f);
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->recordChanged(*this, f);
}

void DataSet::notifyScroll() {
    // Another dataset's filter may read this record; this dataset's own rows stay as they were.
    mudouSoFora();
    if (disableCount_) return missed(nullptr);
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->scrolled(*this);
}

void DataSet::notifyState() {
    // The filter reads every row in browse: the state changes nothing it shows here.
    mudouSoFora();
    if (disableCount_) return missed(nullptr);
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->stateChanged(*this);
}

void DataSet::notifyInserted(int position) {
    // As a change of the rows and of the state, heard at once.
    mudou(nascido_);
    mudouSoFora();
    if (disableCount_) return missed(nullptr);
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->recordInserted(*this, position);
}

void DataSet::notifyPosted() {
    // Post has already counted the change of the row and asked the filter about it, so the shown
    // rows are kept here.
    mudouSoFora();
    if (disableCount_) return missed(nullptr);
    for (auto* o : std::vector<DataSetObserver*>(observers_)) o->recordPosted(*this);
}

// ---------------------------------------------------------------- MemTable

MemTable::MemTable(QObject* owner) : DataSet(owner) {}

// Takes effect at the next opening, when openCursor makes the fields from the definitions.
void MemTable::AddFieldDef(const QString& name, FieldType type, int size) {
    if (Active()) fail(QStringLiteral("Não é possível alterar os campos de uma tabela aberta"));
    defs_.push_back({name, type, size});
}

// Closes first, so the rows go too and no open table is left with fields that its definitions
// lack.
void MemTable::ClearFieldDefs() {
    if (Active()) Close();
    defs_.clear();
}

void MemTable::CopyStructure(DataSet& from) {
    ClearFieldDefs();
    for (int i = 0; i < from.FieldCount(); ++i)
        defs_.push_back({from.Fields(i).ServerName(), from.Fields(i).DataType(), from.Fields(i).Size()});
}

void MemTable::openCursor() {
    // The fields are made anew at each opening: Field pointers from before are gone, and so are
    // formats and handlers set on them.
    clearFields();
    for (auto& d : defs_) addField(d.name, d.type, d.size);
    resetRows(0);
}

// Closes and opens again, so the open and close events fire and the field settings start over as
// well.
void MemTable::EmptyTable() {
    if (!Active()) return;
    Close();
    Open();
}

// Appends the records that from shows, after those already here, pairing fields by name; columns
// from lacks keep what the insert gave them. An open edit in from is posted first, and its current
// record is restored on success. Each record passes through Append and Post, with their events and
// checks.
void MemTable::LoadFromDataSet(DataSet& from) {
    if (!Active()) Open();
    from.CheckBrowseMode();
    Bookmark keep = from.GetBookmark();
    from.DisableControls();
    try {
        from.First();
        while (!from.Eof()) {
            Append();
            for (auto& f : fields_)
                if (Field* src = from.FindField(f->FieldName())) f->SetValue(src->Raw());
            Post();
            from.Next();
        }
    } catch (...) {
        // The source's controls must come back on an error too; records copied until then stay.
        from.EnableControls();
        throw;
    }
    if (from.BookmarkValid(keep)) from.GotoBookmark(keep);
    from.EnableControls();
    First();
}

}  // namespace platform::db
