#pragma once
// Query parameters and the parsing of :name tokens in SQL texts.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace rtl {
class Decimal;
}

namespace platform::db {

enum class FieldType {
    Unknown,
    String,
    Memo,
    Integer,
    LargeInt,
    Float,
    Numeric,   // exact decimal: kept as its numeric text
    Date,
    DateTime,
    Time,
    Boolean,
    Blob,
};

class Param {
public:
    Param() = default;
    explicit Param(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }
    const QVariant& value() const { return value_; }
    FieldType dataType() const { return type_; }
    bool isNull() const;

    Param& setValue(const QVariant& v);
    Param& setAsString(const QString& v);
    Param& setAsInteger(long long v);
    Param& setAsFloat(double v);
    Param& setAsNumeric(const QString& numericText);
    Param& setAsDecimal(const rtl::Decimal& v);
    Param& setAsDate(const QDate& v);
    Param& setAsDateTime(const QDateTime& v);
    Param& setAsBlob(const QByteArray& v);
    Param& clear();
    Param& setDataType(FieldType t) { type_ = t; return *this; }

    // The value as the server reads it; empty text is NULL (the product's database always
    // treated it so).
    bool toWire(QByteArray& out) const;
    unsigned wireType() const;

private:
    QString name_;
    QVariant value_;
    FieldType type_ = FieldType::Unknown;
};

class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<QString, QVariant>> values);
    int count() const { return int(items_.size()); }
    Param& operator[](int i) { return items_[size_t(i)]; }
    const Param& operator[](int i) const { return items_[size_t(i)]; }
    Param* find(const QString& name);
    const Param* find(const QString& name) const;
    // The parameter of that name (without regard to case); an unknown name is an error.
    Param& byName(const QString& name);
    Param& add(const QString& name);
    // As add, for a name the list does not hold yet (the caller knows it): no search.
    Param& append(const QString& name);
    void clear() { items_.clear(); }
    // Keeps the values of parameters whose names occur in both lists.
    void assignValues(const Params& from);

private:
    std::vector<Param> items_;
};

// A SQL text in the server's form: :name tokens become $1, $2 ... (a repeated name is one
// parameter), "::" becomes ":", and quoted texts, quoted names and dollar-quoted bodies stay as
// written. Tokens inside comments are parameters of the text but are not sent.
struct ParsedSql {
    QByteArray pgSql;
    std::vector<QString> bound;   // the name of $1, $2 ...
    std::vector<QString> names;   // every parameter of the text, in order of first appearance
};
ParsedSql parseSql(const QString& sql);

}  // namespace platform::db
