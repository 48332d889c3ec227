#pragma once
// The values of SOAP messages: one generic message object per table class, holding one slot per
// member with its presence mark; nested messages and arrays are owned (copies are deep). The
// messages of an answer keep their slots in one pool of the answer, and its longer texts as views
// of the received buffer, which they share: reading an answer allocates per pool block, not per
// element, and a copy of a read message copies no text.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

#include <atomic>
#include <cstddef>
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

namespace detail {

struct Builder;

// The slot storage of the messages of one answer: taken in blocks while the answer is read and
// given back all at once when the last message using it goes. Once the reader closes it, it
// hands out nothing more (a message grown later takes its room from the heap), so that the
// messages of one answer may be used apart from each other.
class Arena {
public:
    Arena();
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void* allocate(std::size_t bytes, std::size_t align);
    bool open() const { return open_; }
    void close() { open_ = false; }
    bool owns(const void* p) const;
    static void ref(Arena* a) {
        if (a) a->refs_.fetch_add(1, std::memory_order_relaxed);
    }
    static void unref(Arena* a) {
        if (a && a->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete a;
    }

private:
    struct Block {
        Block* next;
        std::size_t size;
    };
    std::atomic<int> refs_{0};
    bool open_ = true;
    Block* blocks_ = nullptr;
    mutable std::atomic<const Block*> lastFound_{nullptr};
    char* cur_ = nullptr;
    char* end_ = nullptr;
};

// An allocator from an arena that it keeps alive, or from the heap (no arena). Copies of a
// container go to the heap.
template <class T>
class ArenaAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    ArenaAllocator() noexcept = default;
    explicit ArenaAllocator(Arena* a) noexcept : a_(a) { Arena::ref(a_); }
    ArenaAllocator(const ArenaAllocator& o) noexcept : a_(o.a_) { Arena::ref(a_); }
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& o) noexcept : a_(o.arena()) {  // NOLINT: rebinding converts implicitly
        Arena::ref(a_);
    }
    ArenaAllocator& operator=(const ArenaAllocator& o) noexcept {
        Arena::ref(o.a_);
        Arena::unref(a_);
        a_ = o.a_;
        return *this;
    }
    ~ArenaAllocator() { Arena::unref(a_); }

    T* allocate(std::size_t n) {
        if (a_ && a_->open()) return static_cast<T*>(a_->allocate(n * sizeof(T), alignof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (a_ && a_->owns(p)) return;  // given back with the arena
        std::allocator<T>().deallocate(p, n);
    }
    ArenaAllocator select_on_container_copy_construction() const { return {}; }
    Arena* arena() const { return a_; }
    template <class U>
    bool operator==(const ArenaAllocator<U>& o) const noexcept {
        return a_ == o.arena();
    }

private:
    Arena* a_ = nullptr;
};

}  // namespace detail

// A message of one table class. Reading a member never set gives its empty value; set()
// marks it present for good, and only present members are written (Always members always).
class Message {
public:
    // Only the reader makes one: a message whose slots are taken from its answer's pool.
    class InPool {
        friend struct detail::Builder;
        explicit InPool(detail::Arena* a) : arena(a) {}
        detail::Arena* arena;
        friend class Message;
    };

    explicit Message(const ClassDef& cls);
    Message(const ClassDef& cls, InPool pool);
    Message(const Message&);
    Message(Message&&) noexcept;
    Message& operator=(const Message&);
    Message& operator=(Message&&) noexcept;
    ~Message();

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
    void reserve(int members);
    // The members that hold a slot (set, or asked for by valueAt).
    int slotCount() const;

    bool operator==(const Message& o) const;

private:
    friend struct detail::Builder;
    // Only the members set or reached for change have a slot, by position: a class of a hundred
    // members read with ten costs ten.
    struct Slot;
    using Slots = std::vector<Slot, detail::ArenaAllocator<Slot>>;
    int index(QStringView member) const;
    const Slot* find(int index) const;
    Slot& slot(int index);
    const ClassDef* cls_;
    Slots slots_;
};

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
    Value(Value&&) noexcept;
    Value& operator=(const Value& o);
    Value& operator=(Value&&) noexcept;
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
    friend struct detail::Builder;
    struct Text {
        std::string utf8;
    };
    // A text inside a buffer it shares (the answer it was read from).
    struct Shared {
        QByteArray owner;
        const char* data;
        qsizetype size;
    };
    std::string_view text() const;  // either form of a text; empty otherwise
    std::variant<std::monostate, Text, qint64, double, bool, rtl::Decimal, XsDateTime, QByteArray, XmlText, EnumValue, Message, Array, Shared>
        v_;
};

struct Message::Slot {
    Slot(int i, bool s) : index(i), stored(s) {}
    Slot(int i, bool s, Value v) : index(i), stored(s), value(std::move(v)) {}
    int index;
    bool stored = false;
    Value value;
};

}  // namespace platform::net::soap
