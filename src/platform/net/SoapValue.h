#pragma once
// The values of SOAP messages: one generic message object per table class, holding one slot per
// member with its presence mark; nested messages and arrays are owned (copies are deep).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <memory>
#include <variant>
#include <vector>

#include "platform/net/SoapTypes.h"
#include "platform/rtl/Decimal.h"

namespace platform::net::soap {

// xs:dateTime as written: date, time to the second, up to 7 fraction digits and the offset
// (none, "Z", or hours and minutes), so that a value read goes back out unchanged.
struct XsDateTime {
    QDate date;
    QTime time;                // whole seconds
    QString fraction;          // the digits after the point, at most 7
    enum class Zone { None, Utc, Offset } zone = Zone::None;
    int offsetMinutes = 0;     // with Zone::Offset

    static XsDateTime fromString(QStringView text);  // raises rtl::EConvertError
    QString toString() const;
    bool operator==(const XsDateTime&) const = default;
};

struct EnumValue {
    int ordinal = 0;
    bool operator==(const EnumValue&) const = default;
};

// An XML subtree kept as its text.
struct XmlText {
    QString xml;
    bool operator==(const XmlText&) const = default;
};

class Message;
class Value;
using Array = std::vector<Value>;

class Value {
public:
    Value() = default;  // nil: no value
    Value(const QString& v) : v_(v) {}       // NOLINT: the values convert implicitly
    Value(const char* v) : v_(QString::fromUtf8(v)) {}  // NOLINT
    Value(int v) : v_(qint64(v)) {}          // NOLINT
    Value(qint64 v) : v_(v) {}               // NOLINT
    Value(double v) : v_(v) {}               // NOLINT
    Value(bool v) : v_(v) {}                 // NOLINT
    Value(const rtl::Decimal& v) : v_(v) {}  // NOLINT
    Value(const XsDateTime& v) : v_(v) {}    // NOLINT
    Value(const QByteArray& v) : v_(v) {}    // NOLINT
    Value(const XmlText& v) : v_(v) {}       // NOLINT
    Value(EnumValue v) : v_(v) {}            // NOLINT
    Value(Message m);                        // NOLINT
    Value(Array a);                          // NOLINT
    Value(const Value& o);
    Value(Value&&) noexcept = default;
    Value& operator=(const Value& o);
    Value& operator=(Value&&) noexcept = default;
    ~Value();

    bool isNil() const { return v_.index() == 0; }
    QString toString() const;  // a text; empty when nil
    qint64 toInt() const;
    double toDouble() const;
    bool toBool() const;
    rtl::Decimal toDecimal() const;
    XsDateTime toDateTime() const;
    QByteArray toBytes() const;
    XmlText toXml() const;
    int toEnum() const;
    const Message& message() const;  // raises std::logic_error when the value holds none
    Message& message();
    const Array& array() const;  // an empty array when nil
    Array& array();

    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, QString, qint64, double, bool, rtl::Decimal, XsDateTime, QByteArray, XmlText, EnumValue,
                 std::unique_ptr<Message>, std::unique_ptr<Array>>
        v_;
};

// A message of one table class. Reading a member never set gives its empty value; set()
// marks it present for good, and only present members are written (Always members always).
class Message {
public:
    explicit Message(const ClassDef& cls);

    const ClassDef& cls() const { return *cls_; }
    // Raises std::logic_error for a name the class does not have.
    Message& set(QStringView member, Value value);
    bool isStored(QStringView member) const;
    const Value& get(QStringView member) const;
    Value& get(QStringView member);

    // By position in the class table.
    bool isStored(int index) const { return slots_[size_t(index)].stored; }
    const Value& at(int index) const { return slots_[size_t(index)].value; }
    void setAt(int index, Value value);

    bool operator==(const Message& o) const;

private:
    struct Slot {
        bool stored = false;
        Value value;
        bool operator==(const Slot&) const = default;
    };
    int index(QStringView member) const;
    const ClassDef* cls_;
    std::vector<Slot> slots_;
};

}  // namespace platform::net::soap
