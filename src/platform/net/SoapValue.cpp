/*
 * Holds the values of SOAP messages in memory: date-times parsed and printed as text, tagged
 * values with their accessors, and messages as sparse lists of member slots. Callers reach a
 * member by name through index(), or by position, and both ways end in find() or slot(), which
 * rely on the slots staying sorted by position. A message made with a pool takes its slot storage
 * from an Arena while that is open; the arena frees nothing piecemeal and gives up its blocks when
 * it is destroyed. Blocks of the standard size then pass through one process-wide list, under a
 * lock, to later arenas.
 */
#include "platform/net/SoapValue.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <stdexcept>

#include "platform/rtl/Errors.h"

namespace platform::net::soap {

namespace {

// Reports the text as the caller gave it, untrimmed. Being noreturn, it can end fromString without
// a return value.
[[noreturn]] void badDateTime(QStringView text) {
    throw rtl::EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(text.toString()));
}

// Reads exactly n digits at pos; -1 when the text ends too soon or another character stands there,
// so a sign or space never passes as part of a number.
int digitsAt(QStringView s, qsizetype pos, int n) {
    if (pos + n > s.size()) return -1;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = s[pos + i];
        if (!c.isDigit()) return -1;
        v = v * 10 + c.digitValue();
    }
    return v;
}

}  // namespace

// Works by fixed positions: the 19 characters up to the seconds must be there with their
// separators, then an optional fraction, then at most one zone mark that must end the text.
// Anything left over is refused.
XsDateTime XsDateTime::fromString(QStringView text) {
    const QStringView s = text.trimmed();
    // yyyy-mm-ddThh:mm:ss[.f{1,7}][Z|(+|-)hh:mm]
    if (s.size() < 19 || s[4] != u'-' || s[7] != u'-' || s[10] != u'T' || s[13] != u':' || s[16] != u':') badDateTime(text);
    const int y = digitsAt(s, 0, 4), mo = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
    const int h = digitsAt(s, 11, 2), mi = digitsAt(s, 14, 2), se = digitsAt(s, 17, 2);
    XsDateTime r;
    r.date = QDate(y, mo, d);
    r.time = QTime(h, mi, se);
    // A -1 from digitsAt makes the month, day or time invalid by itself, but QDate accepts
    // negative years, so the year needs its own test.
    if (y < 0 || !r.date.isValid() || !r.time.isValid()) badDateTime(text);
    qsizetype p = 19;
    if (p < s.size() && s[p] == u'.') {
        ++p;
        while (p < s.size() && s[p].isDigit()) r.fraction += s[p++];
        // A point without digits is refused, and so are more than seven digits. The digits stay
        // text, so "120" keeps its trailing zero when written again.
        if (r.fraction.isEmpty() || r.fraction.size() > 7) badDateTime(text);
    }
    if (p == s.size()) return r;
    if (s[p] == u'Z' && p + 1 == s.size()) {
        r.zone = Zone::Utc;
        return r;
    }
    // The length is tested before s[p + 3] is read, which keeps that index inside the text.
    if ((s[p] == u'+' || s[p] == u'-') && p + 6 == s.size() && s[p + 3] == u':') {
        const int oh = digitsAt(s, p + 1, 2), om = digitsAt(s, p + 4, 2);
        if (oh < 0 || om < 0 || oh > 14 || om > 59) badDateTime(text);
        r.zone = Zone::Offset;
        // The sign covers hours and minutes together: "-03:30" gives -(3 * 60 + 30) = -210.
        r.offsetMinutes = (oh * 60 + om) * (s[p] == u'-' ? -1 : 1);
        return r;
    }
    badDateTime(text);
}

QString XsDateTime::toString() const {
    QString s = date.toString(QStringLiteral("yyyy-MM-dd")) + u'T' + time.toString(QStringLiteral("HH:mm:ss"));
    if (!fraction.isEmpty()) s += u'.' + fraction;
    if (zone == Zone::Utc) s += u'Z';
    if (zone == Zone::Offset) {
        // The sign is taken off first because / and % on a negative number would give negative
        // parts: -210 becomes 210, then 3 and 30, written "-03:30".
        const int m = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        s += QStringLiteral("%1%2:%3").arg(QChar(offsetMinutes < 0 ? u'-' : u'+')).arg(m / 60, 2, 10, QChar(u'0')).arg(m % 60, 2, 10, QChar(u'0'));
    }
    return s;
}

namespace detail {

namespace {

// Blocks of one size, kept for the next answer when one is given back: reading answer after
// answer then takes no fresh pages from the system for its messages.
constexpr std::size_t kBlock = 256 * 1024;
// At most 32 blocks of 256 KiB wait here, 8 MiB in all; further ones go back to the heap.
constexpr std::size_t kKeptBlocks = 32;

// Shared by all arenas of the process, hence the lock around each use of the list. What is still
// kept is freed when the static object is destroyed.
struct KeptBlocks {
    std::mutex lock;
    std::vector<void*> blocks;
    ~KeptBlocks() {
        for (void* b : blocks) ::operator delete(b);
    }
};

KeptBlocks& kept() {
    static KeptBlocks k;
    return k;
}

}  // namespace

Arena::Arena() = default;

// Runs no destructors for what was placed in the blocks: containers must have destroyed their
// elements before. The next pointer is read first, since the block may be freed or already taken
// by another arena afterwards.
Arena::~Arena() {
    for (Block* b = blocks_; b;) {
        Block* next = b->next;
        bool guardado = false;
        // Only blocks of exactly the standard size are interchangeable; a larger one made for a
        // single big request is freed.
        if (b->size == kBlock) {
            KeptBlocks& k = kept();
            const std::lock_guard<std::mutex> g(k.lock);
            if (k.blocks.size() < kKeptBlocks) {
                k.blocks.push_back(b);
                guardado = true;
            }
        }
        if (!guardado) ::operator delete(b);
        b = next;
    }
}

// Hands out room by moving cur_ forward. There is no lock on cur_ and end_, so one thread at a
// time may allocate. What remains of the current block when a new one is started is not used
// again.
void* Arena::allocate(std::size_t bytes, std::size_t align) {
    auto fits = [&]() -> void* {
        if (!cur_) return nullptr;
        // Rounds up to the alignment, which must be a power of two: address 1003 with align 8
        // gives 1010 & ~7 = 1008.
        const std::uintptr_t at = (reinterpret_cast<std::uintptr_t>(cur_) + align - 1) & ~(std::uintptr_t(align) - 1);
        if (at + bytes > reinterpret_cast<std::uintptr_t>(end_)) return nullptr;
        cur_ = reinterpret_cast<char*>(at + bytes);
        return reinterpret_cast<void*>(at);
    };
    if (void* p = fits()) return p;
    // A new block: one of the kept ones when there is one, or a block of its own for a room
    // larger than a block.
    constexpr std::size_t kHeader = (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    // Counting the header and a full alignment step on top of the bytes guarantees that the second
    // fits() succeeds. A request of 100 bytes gets a 262144-byte block, one of 300000 bytes a
    // block just above its own size.
    const std::size_t size = std::max(kBlock, bytes + align + kHeader);
    void* room = nullptr;
    if (size == kBlock) {
        KeptBlocks& k = kept();
        const std::lock_guard<std::mutex> g(k.lock);
        if (!k.blocks.empty()) {
            room = k.blocks.back();
            k.blocks.pop_back();
        }
    }
    auto* b = static_cast<Block*>(room ? room : ::operator new(size));
    b->next = blocks_;
    b->size = size;
    blocks_ = b;
    cur_ = reinterpret_cast<char*>(b) + kHeader;
    end_ = reinterpret_cast<char*>(b) + size;
    return fits();
}

// Tells the allocator whether storage came from here or from the heap, where a message that grew
// after the arena was closed has its slots.
bool Arena::owns(const void* p) const {
    // Messages go mostly in the order they were made: the block of the last one found first.
    auto in = [p](const Block* b) {
        const char* begin = reinterpret_cast<const char*>(b);
        return static_cast<const char*>(p) >= begin && static_cast<const char*>(p) < begin + b->size;
    };
    // The remembered block is only a shortcut. Blocks live as long as the arena, so an outdated
    // one is still valid to test, and relaxed ordering is enough.
    const Block* last = lastFound_.load(std::memory_order_relaxed);
    if (last && in(last)) return true;
    for (const Block* b = blocks_; b; b = b->next)
        if (in(b)) {
            lastFound_.store(b, std::memory_order_relaxed);
            return true;
        }
    return false;
}

}  // namespace detail

Value::Value(Message m) : v_(std::move(m)) {}
Value::Value(Array a) : v_(std::move(a)) {}
Value::~Value() = default;
Value::Value(const Value& o) = default;
Value::Value(Value&& o) noexcept = default;
Value& Value::operator=(const Value& o) = default;
Value& Value::operator=(Value&& o) noexcept = default;

// The view points into this value or the buffer it shares, so it must not outlive a change to the
// value.
std::string_view Value::text() const {
    if (auto* s = std::get_if<Text>(&v_)) return s->utf8;
    if (auto* s = std::get_if<Shared>(&v_)) return std::string_view(s->data, size_t(s->size));
    return {};
}

// Texts compare by their bytes whichever way they are held, so a text read from an answer equals
// the same one set by a program. Otherwise the held types must match: integer 1 differs from
// double 1.0, and nil differs from an empty text.
bool Value::operator==(const Value& o) const {
    const bool texto = std::holds_alternative<Text>(v_) || std::holds_alternative<Shared>(v_);
    const bool outroTexto = std::holds_alternative<Text>(o.v_) || std::holds_alternative<Shared>(o.v_);
    if (texto || outroTexto) return texto == outroTexto && text() == o.text();
    if (v_.index() != o.v_.index()) return false;
    return std::visit(
        [&o](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // Neither text form has an operator==, and the visitor is compiled for every
            // alternative, so this branch must exist although it is not reached.
            if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, Shared>) return false;  // compared above
            else return x == std::get<T>(o.v_);
        },
        v_);
}

Value Value::fromUtf8(std::string_view utf8) {
    Value v;
    v.v_ = Text{std::string(utf8)};
    return v;
}

// Nil and an empty text both come back as a null QString; isNil() tells them apart.
QString Value::toString() const {
    const std::string_view t = text();
    return t.empty() ? QString() : QString::fromUtf8(t.data(), qsizetype(t.size()));
}
QByteArray Value::toUtf8() const {
    const std::string_view t = text();
    return t.empty() ? QByteArray() : QByteArray(t.data(), qsizetype(t.size()));
}
// This accessor and those after it convert nothing: a value of another type gives the zero or
// empty result, so the text "12" reads as 0.
qint64 Value::toInt() const {
    if (auto* i = std::get_if<qint64>(&v_)) return *i;
    return 0;
}
double Value::toDouble() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    return 0;
}
bool Value::toBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return false;
}
rtl::Decimal Value::toDecimal() const {
    if (auto* d = std::get_if<rtl::Decimal>(&v_)) return *d;
    return {};
}
XsDateTime Value::toDateTime() const {
    if (auto* d = std::get_if<XsDateTime>(&v_)) return *d;
    return {};
}
QByteArray Value::toBytes() const {
    if (auto* b = std::get_if<QByteArray>(&v_)) return *b;
    return {};
}
XmlText Value::toXml() const {
    if (auto* x = std::get_if<XmlText>(&v_)) return *x;
    return {};
}
// Nil gives 0, which is also the ordinal of the enumeration's first member.
int Value::toEnum() const {
    if (auto* e = std::get_if<EnumValue>(&v_)) return e->ordinal;
    return 0;
}

Kind Value::simpleKind() const {
    if (std::holds_alternative<Text>(v_) || std::holds_alternative<Shared>(v_)) return Kind::String;
    // 2147483647 is an Int and 2147483648 a Long; the narrower integer kinds are never reported,
    // since the value does not remember them.
    if (auto* i = std::get_if<qint64>(&v_)) return *i >= INT_MIN && *i <= INT_MAX ? Kind::Int : Kind::Long;
    if (std::holds_alternative<double>(v_)) return Kind::Double;
    if (std::holds_alternative<bool>(v_)) return Kind::Boolean;
    if (std::holds_alternative<rtl::Decimal>(v_)) return Kind::Decimal;
    if (std::holds_alternative<XsDateTime>(v_)) return Kind::DateTime;
    if (std::holds_alternative<QByteArray>(v_)) return Kind::Base64;
    throw std::logic_error("SOAP: an anyType value holds no simple value");
}

const Message& Value::message() const {
    if (auto* m = std::get_if<Message>(&v_)) return *m;
    throw std::logic_error("SOAP value holds no message");
}
Message& Value::message() {
    if (auto* m = std::get_if<Message>(&v_)) return *m;
    throw std::logic_error("SOAP value holds no message");
}
const Array& Value::array() const {
    static const Array empty;
    if (auto* a = std::get_if<Array>(&v_)) return *a;
    return empty;
}
// Meant for filling: whatever else the value held, nil or not, is replaced by a new empty array.
// The const form leaves the value alone.
Array& Value::array() {
    if (auto* a = std::get_if<Array>(&v_)) return *a;
    return v_.emplace<Array>();
}

Message::Message(const ClassDef& cls) : cls_(&cls) {}
Message::Message(const ClassDef& cls, InPool pool) : cls_(&cls), slots_(detail::ArenaAllocator<Slot>(pool.arena)) {}
// These are defined here because they handle the slots' elements, and Slot is complete only after
// Value. A copy takes its slots from the heap even when the source uses a pool; a move
// construction carries the pool storage along.
Message::Message(const Message&) = default;
Message::Message(Message&&) noexcept = default;
Message& Message::operator=(const Message&) = default;
Message& Message::operator=(Message&&) noexcept = default;
Message::~Message() = default;

void Message::reserve(int members) { slots_.reserve(size_t(members)); }
int Message::slotCount() const { return int(slots_.size()); }

int Message::index(QStringView member) const {
    const int i = memberIndex(*cls_, member);
    if (i < 0) throw std::logic_error(("SOAP class " + QString::fromUtf8(cls_->name) + " has no member " + member.toString()).toStdString());
    return i;
}

// Binary search, valid only while the slots are sorted by index with no duplicates. Null means the
// member was neither set nor reached for change.
const Message::Slot* Message::find(int i) const {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), i, [](const Slot& s, int k) { return s.index < k; });
    return it != slots_.end() && it->index == i ? &*it : nullptr;
}

// Finds or creates the slot, keeping the order: with slots 0, 2 and 5, asking for 3 inserts it
// ahead of 5. The new slot is nil and not marked as set. Adding a slot may move the others, so
// references obtained earlier must not be kept.
Message::Slot& Message::slot(int i) {
    // Members are mostly set in table order: the new slot goes at the end.
    if (slots_.empty() || slots_.back().index < i) return slots_.emplace_back(Slot{i, false, Value()});
    auto it = std::lower_bound(slots_.begin(), slots_.end(), i, [](const Slot& s, int k) { return s.index < k; });
    if (it != slots_.end() && it->index == i) return *it;
    return *slots_.insert(it, Slot{i, false, Value()});
}

bool Message::isStored(int i) const {
    const Slot* s = find(i);
    return s && s->stored;
}

// An absent member gives one shared nil, so reading never adds a slot.
const Value& Message::at(int i) const {
    static const Value nil;
    const Slot* s = find(i);
    return s ? s->value : nil;
}

// Creates the slot but does not mark it: a member filled only this way still counts as unset for
// isStored(), which the writer consults. Use set() or setAt() to mark it.
Value& Message::valueAt(int i) { return slot(i).value; }

Message& Message::set(QStringView member, Value value) {
    setAt(index(member), std::move(value));
    return *this;
}

void Message::setAt(int i, Value value) {
    // In table order the value is moved straight into a new last slot.
    if (slots_.empty() || slots_.back().index < i) {
        slots_.push_back(Slot{i, true, std::move(value)});
        return;
    }
    Slot& s = slot(i);
    s.stored = true;
    s.value = std::move(value);
}

bool Message::isStored(QStringView member) const { return isStored(index(member)); }
const Value& Message::get(QStringView member) const { return at(index(member)); }
Value& Message::get(QStringView member) { return valueAt(index(member)); }

// Walks both sorted slot lists side by side, taking the lower position and comparing it with unset
// nil where the other side has no slot. With slots 0, 2 against 0, 1, 2, position 1 passes only if
// it is unset and nil. Classes compare by table address, not by name.
bool Message::operator==(const Message& o) const {
    if (cls_ != o.cls_) return false;
    // A member without slot is one unset and nil.
    static const Value nil;
    auto a = slots_.begin(), b = o.slots_.begin();
    while (a != slots_.end() || b != o.slots_.end()) {
        // INT_MAX stands for a finished list, so the other side goes first and an end iterator is
        // never dereferenced.
        const int ia = a != slots_.end() ? a->index : INT_MAX, ib = b != o.slots_.end() ? b->index : INT_MAX;
        const bool sa = ia <= ib && a->stored, sb = ib <= ia && b->stored;
        const Value& va = ia <= ib ? a->value : nil;
        const Value& vb = ib <= ia ? b->value : nil;
        if (sa != sb || !(va == vb)) return false;
        // Equal positions advance both sides; otherwise only the side with the lower one moves.
        if (ia <= ib) ++a;
        if (ib <= ia) ++b;
    }
    return true;
}

}  // namespace platform::net::soap
