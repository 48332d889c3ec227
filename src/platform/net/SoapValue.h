#pragma once
// The values of SOAP messages: one generic message object per table class, holding one slot per
// member with its presence mark; nested messages and arrays are owned (copies are deep).
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <memory>
#include <string>
#include <string_view>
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
    Value(const QString& v) : v_(Text{v.toStdString()}) {}  // NOLINT: the values convert implicitly
    Value(const char* v) : v_(Text{std::string(v)}) {}     // NOLINT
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

    // A text given as UTF-8, kept as it is: texts are held in UTF-8, as they travel (short
    // ones without an allocation of their own).
    static Value fromUtf8(std::string_view utf8);

    bool isNil() const { return v_.index() == 0; }
    QString toString() const;  // a text; empty when nil
    QByteArray toUtf8() const;  // a text in UTF-8; empty when nil
    qint64 toInt() const;
    double toDouble() const;
    bool toBool() const;
    rtl::Decimal toDecimal() const;
    XsDateTime toDateTime() const;
    QByteArray toBytes() const;
    XmlText toXml() const;
    int toEnum() const;
    // The kind of the simple value held, as an anyType element names it: Int for an integer
    // that fits 32 bits, Long for a larger one. std::logic_error for nil, an enumeration, a
    // message, an array or an XML subtree.
    Kind simpleKind() const;
    const Message& message() const;  // raises std::logic_error when the value holds none
    Message& message();
    const Array& array() const;  // an empty array when nil
    Array& array();

    bool operator==(const Value& o) const;

private:
    struct Text {
        std::string utf8;
        bool operator==(const Text&) const = default;
    };
    std::variant<std::monostate, Text, qint64, double, bool, rtl::Decimal, XsDateTime, QByteArray, XmlText, EnumValue,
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
    bool isStored(int index) const;
    const Value& at(int index) const;
    Value& valueAt(int index);
    void setAt(int index, Value value);
    // Room for that many members set, ahead of setting them.
    void reserve(int members) { slots_.reserve(size_t(members)); }

    bool operator==(const Message& o) const;

private:
    // Only the members set or reached for change have a slot, by position: a class of a hundred
    // members read with ten costs ten.
    struct Slot {
        int index;
        bool stored = false;
        Value value;
    };
    int index(QStringView member) const;
    const Slot* find(int index) const;
    Slot& slot(int index);
    const ClassDef* cls_;
    std::vector<Slot> slots_;
};

}  // namespace platform::net::soap
