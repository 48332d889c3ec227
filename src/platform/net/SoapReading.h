#pragma once
// What the two readers of answers share: the namespaces they look for, the shapes of the values
// resolved once per answer, the scalars read from their text, and the pool the messages of an
// answer take their slots from. Internal to the SOAP runtime.
#include <QByteArray>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/net/Net.h"
#include "platform/net/SoapTypes.h"
#include "platform/net/SoapValue.h"
#include "platform/rtl/Errors.h"

namespace platform::net::soap {

namespace reading {

inline constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char* kEnv11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kEnv12 = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr int kMaxDepth = 200;

inline const char* xsdTypeName(Kind k) {
    switch (k) {
    case Kind::String: return "string";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Short: return "short";
    case Kind::UnsignedByte: return "unsignedByte";
    case Kind::Double: return "double";
    case Kind::Boolean: return "boolean";
    case Kind::Decimal: return "decimal";
    case Kind::DateTime: return "dateTime";
    case Kind::Base64: return "base64Binary";
    default: return nullptr;
    }
}

struct Shape {
    Kind kind;
    const char* type;
    unsigned flags;
    const char* itemName;
    const char* contentNs;  // overrides the namespace of the content (parameters)
    const Module* mod;      // the module whose names `type` is in
};

inline Shape paramShape(const Module& m, const Param& p) { return Shape{p.kind, p.type, p.flags, p.itemName, p.ns, &m}; }

[[noreturn]] inline void unreadable(const QString& what) {
    throw NetError(QStringLiteral("Resposta do serviço inválida: ") + what);
}

inline QString qs(const char* s) { return QString::fromUtf8(s); }

// The element a value came from, made into text only for an error.
struct Where {
    const char* owner;
    const char* member;
    QString text() const { return QString::fromUtf8(owner) + u'.' + QString::fromUtf8(member); }
};

// XML white space around a scalar, as the schema types collapse it.
inline std::string_view trimmedView(std::string_view t) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    return t;
}

inline QByteArray bytesOf(std::string_view t) { return QByteArray::fromRawData(t.data(), qsizetype(t.size())); }

// A value's shape with its type found: what the reader needs of a member, an array item or a
// parameter, resolved once per reader instead of by name at every element.
struct Resolved {
    Kind kind;
    unsigned flags;
    const char* itemName;
    const ClassDef* cls = nullptr;
    const ArrayDef* array = nullptr;
    const EnumDef* enumeration = nullptr;
    const char* settingNs = nullptr;  // the record's or array's namespace, when it ends in a setting
};

// XML has no NUL character; the parser would take one from a character reference and cut the
// text there, so that a value read would silently lose its end.
inline bool hasNul(const QByteArray& xml) {
    const char* const begin = xml.constData();
    const char* const end = begin + xml.size();
    if (std::memchr(begin, '\0', size_t(xml.size()))) return true;
    // Each "&#", found by its '#': far rarer than '&' in an answer carrying escaped documents.
    for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '#', size_t(end - p)))); ++p) {
        if (p == begin || p[-1] != '&') continue;
        const char* j = p + 1;
        if (j < end && (*j == 'x' || *j == 'X')) ++j;
        const char* digits = j;
        while (j < end && *j == '0') ++j;
        if (j > digits && j < end && *j == ';') return true;
    }
    return false;
}

}  // namespace reading

namespace detail {


// What the reader builds in place: a message in the answer's pool, a slot at its end, a text
// kept in the buffer it was read from.
struct Builder {
    static Message& message(Value& into, const ClassDef& c, Arena* arena) { return into.v_.emplace<Message>(c, Message::InPool(arena)); }
    static bool endsBefore(const Message& m, int index) { return m.slots_.empty() || m.slots_.back().index < index; }
    static Value& append(Message& m, int index) { return m.slots_.emplace_back(index, true).value; }
    static Array& array(Value& into) { return into.v_.emplace<Array>(); }
    template <class T>
    static void put(Value& into, T&& v) {
        into.v_.emplace<std::decay_t<T>>(std::forward<T>(v));
    }
    static void text(Value& into, std::string_view t) { into.v_.emplace<Value::Text>(Value::Text{std::string(t)}); }
    static void shared(Value& into, const QByteArray& owner, std::string_view t) {
        into.v_.emplace<Value::Shared>(Value::Shared{owner, t.data(), qsizetype(t.size())});
    }
    // f(owner, data, size) for each text of `v` kept in a buffer it shares, at any depth.
    template <class F>
    static void eachShared(Value& v, F&& f) {
        if (auto* s = std::get_if<Value::Shared>(&v.v_)) f(s->owner, s->data, s->size);
        else if (auto* m = std::get_if<Message>(&v.v_))
            for (Message::Slot& slot : m->slots_) eachShared(slot.value, f);
        else if (auto* a = std::get_if<Array>(&v.v_))
            for (Value& item : *a) eachShared(item, f);
    }
};

}  // namespace detail

namespace reading {

using detail::Builder;

// What both readers share: the shapes of the classes and arrays resolved once per answer, the
// scalars read from their text, and the pool the messages of the answer take their slots from.
class ReaderCore {
public:
    ReaderCore(const InterfaceDef& intf, const QByteArray* buffer)
        : reg_(Registry::instance()), rpc_(intf.style == Style::Rpc), buffer_(buffer), arena_(new detail::Arena) {
        detail::Arena::ref(arena_);
    }
    ~ReaderCore() {
        arena_->close();
        detail::Arena::unref(arena_);
    }
    ReaderCore(const ReaderCore&) = delete;
    ReaderCore& operator=(const ReaderCore&) = delete;

protected:
    // The members of a class, each with its shape resolved, in wire order.
    struct ClassPlan {
        std::vector<Resolved> members;
        std::vector<Resolved> unwrappedItems;  // the item shape of an unwrapped array member
        int ultimo = 0;                        // the members the last message of the class held
        std::vector<std::uint32_t> keys;       // each member's name length and initial, in table order
    };

    // A name's length and first letter in one word, compared at once.
    static std::uint32_t nameKey(const char* name, size_t length) {
        return std::uint32_t(std::min<size_t>(length, 0xFFFFFF)) << 8 | static_cast<unsigned char>(name[0]);
    }

    Resolved resolve(const Shape& s) {
        Resolved r{s.kind, s.flags, s.itemName};
        switch (s.kind) {
        case Kind::Class: r.cls = &reg_.cls(*s.mod, s.type); break;
        case Kind::Array: r.array = &reg_.array(*s.mod, s.type); break;
        case Kind::Enum: r.enumeration = &reg_.enumeration(*s.mod, s.type); break;
        default: break;
        }
        const char* ns = r.cls ? r.cls->ns : r.array ? r.array->ns : nullptr;
        if (!namespaceSetting(ns).empty()) r.settingNs = ns;
        return r;
    }

    ClassPlan& plan(const ClassDef& c) {
        auto it = classes_.find(&c);
        if (it != classes_.end()) return it->second;
        const Module* cm = &reg_.moduleOf(c);
        ClassPlan p;
        for (const Member& m : c.members) {
            p.members.push_back(resolve(Shape{m.kind, m.type, m.flags, m.itemName, nullptr, cm}));
            p.keys.push_back(nameKey(m.name, std::strlen(m.name)));
            Resolved item{Kind::String, Nillable, nullptr};
            if (m.kind == Kind::Array && (m.flags & Unwrapped)) item = itemShape(*p.members.back().array);
            p.unwrappedItems.push_back(item);
        }
        return classes_.emplace(&c, std::move(p)).first->second;
    }

    Resolved itemShape(const ArrayDef& a) {
        auto it = items_.find(&a);
        if (it != items_.end()) return it->second;
        const Resolved r = resolve(Shape{a.itemKind, a.itemType, Nillable, nullptr, nullptr, &reg_.moduleOf(a)});
        items_.emplace(&a, r);
        return r;
    }

    // Members come in table order, those unset left out: each is looked for from the one after
    // the last found (`next`), the members between passed over by their length and initial.
    static int findMember(const ClassPlan& p, const ClassDef& c, std::string_view local, int next) {
        if (local.empty()) return -1;
        const int count = int(c.members.size());
        const Member* members = c.members.begin();
        const std::uint32_t key = nameKey(local.data(), local.size());
        const std::uint32_t* keys = p.keys.data();
        auto look = [&](int from, int to) {
            for (int j = from; j < to; ++j)
                if (keys[j] == key && std::memcmp(members[j].name, local.data(), local.size()) == 0) return j;
            return -1;
        };
        const int i = look(next, count);
        return i >= 0 ? i : look(0, next);
    }

    // Member `i` read by `read(shape, where, value)`: an item of an unwrapped array appended, in
    // table order straight into a new last slot, otherwise set over what it held.
    template <class Read>
    static void intoMember(Message& msg, const ClassPlan& p, const ClassDef& c, int i, int& next, Read&& read) {
        const int count = int(c.members.size());
        const Member& found = c.members.begin()[i];
        const Where where{c.xmlName, found.name};
        if (found.kind == Kind::Array && (found.flags & Unwrapped)) {
            if (!msg.isStored(i)) msg.setAt(i, Array{});
            Array& items = msg.valueAt(i).array();
            read(p.unwrappedItems[size_t(i)], where, items.emplace_back());
            next = i;  // the next item of the same array
            return;
        }
        if (Builder::endsBefore(msg, i)) {
            read(p.members[size_t(i)], where, Builder::append(msg, i));
        } else {
            Value v;
            read(p.members[size_t(i)], where, v);
            msg.setAt(i, std::move(v));
        }
        next = i + 1 < count ? i + 1 : 0;
    }

    // A value of a namespace that ends in a setting is read only while the setting is set.
    static void requireSetting(const char* ns, const Where& where) {
        const std::string name(namespaceSetting(ns));
        if (setting(name.c_str(), "").empty())
            unreadable(QStringLiteral("o elemento %1 é de um namespace que depende da configuração %2, que não está definida")
                           .arg(where.text(), QString::fromStdString(name)));
    }

    // A text longer than a short string's own room stays in the parsed buffer, shared.
    // Into a value still nil.
    void scalar(Kind k, const EnumDef* e, std::string_view text, const Where& where, Value& into) {
        auto wrong = [&](const QString& what) {
            unreadable(QStringLiteral("o elemento %1 tem o valor '%2', que não é %3")
                           .arg(where.text(), QString::fromUtf8(text.data(), qsizetype(std::min<size_t>(text.size(), 60))), what));
        };
        switch (k) {
        case Kind::String:
            // A text longer than a short string's own room stays in the parsed buffer, shared.
            if (buffer_ && text.size() >= 16 && text.data() >= buffer_->constData() && text.data() + text.size() <= buffer_->constData() + buffer_->size())
                Builder::shared(into, *buffer_, text);
            else
                Builder::text(into, text);
            return;
        case Kind::Int: case Kind::Long: case Kind::Short: case Kind::UnsignedByte: {
            // An optional sign and digits, nothing else.
            const std::string_view t = trimmedView(text);
            const bool plus = !t.empty() && t.front() == '+';
            const std::string_view d = plus ? t.substr(1) : t;
            qint64 v = 0;
            const auto [end, erro] = std::from_chars(d.data(), d.data() + d.size(), v);
            const bool ok = !d.empty() && !(plus && d.front() == '-') && erro == std::errc() && end == d.data() + d.size();
            const bool fits = k == Kind::Long || (k == Kind::Int && v >= INT32_MIN && v <= INT32_MAX) ||
                              (k == Kind::Short && v >= -32768 && v <= 32767) || (k == Kind::UnsignedByte && v >= 0 && v <= 255);
            if (!ok || !fits) wrong(QStringLiteral("um número inteiro do tipo %1").arg(qs(xsdTypeName(k))));
            Builder::put(into, v);
            return;
        }
        case Kind::Decimal:
            if (const std::optional<rtl::Decimal> d = plainDecimal(trimmedView(text))) {
                Builder::put(into, *d);
                return;
            }
            break;
        default: break;
        }
        into = scalar(k, e, text, where);
    }

    // "-123.4500" (at most 18 digits) as the decimal it writes; none for any other form, which
    // the full parse reads.
    static std::optional<rtl::Decimal> plainDecimal(std::string_view t) {
        size_t i = 0;
        const bool negative = !t.empty() && t[0] == '-';
        if (negative) ++i;
        qint64 units = 0;
        int digits = 0, scale = -1;
        for (; i < t.size(); ++i) {
            const char c = t[i];
            if (c == '.' && scale < 0 && digits > 0) {
                scale = 0;
                continue;
            }
            if (c < '0' || c > '9' || ++digits > 18) return std::nullopt;
            units = units * 10 + (c - '0');
            if (scale >= 0) ++scale;
        }
        if (digits == 0 || scale == 0) return std::nullopt;
        return rtl::Decimal::fromUnits(negative ? -units : units, scale < 0 ? 0 : scale);
    }

    // The other kinds, less frequent.
    Value scalar(Kind k, const EnumDef* e, std::string_view text, const Where& where) {
        auto wrong = [&](const QString& what) -> Value {
            unreadable(QStringLiteral("o elemento %1 tem o valor '%2', que não é %3")
                           .arg(where.text(), QString::fromUtf8(text.data(), qsizetype(std::min<size_t>(text.size(), 60))), what));
        };
        const std::string_view t = trimmedView(text);
        switch (k) {
        case Kind::Double: {
            if (t == "INF") return std::numeric_limits<double>::infinity();
            if (t == "-INF") return -std::numeric_limits<double>::infinity();
            if (t == "NaN") return std::numeric_limits<double>::quiet_NaN();
            bool ok = false;
            const double d = bytesOf(t).toDouble(&ok);
            if (!ok) return wrong(QStringLiteral("um número"));
            return d;
        }
        case Kind::Boolean:
            if (t == "true" || t == "1") return true;
            if (t == "false" || t == "0") return false;
            return wrong(QStringLiteral("verdadeiro ou falso"));
        case Kind::Decimal: {
            // The number as Latin-1 UTF-16 on the stack, with a leading '+' dropped and a bare
            // leading point given its zero.
            std::string_view u = !t.empty() && t.front() == '+' ? t.substr(1) : t;
            QVarLengthArray<char16_t, 64> w;
            if (!u.empty() && (u.front() == '.' || (u.size() > 1 && u[0] == '-' && u[1] == '.'))) {
                if (u.front() == '-') w.append(u'-'), u.remove_prefix(1);
                w.append(u'0');
            }
            for (char c : u) w.append(char16_t(static_cast<unsigned char>(c)));
            rtl::Decimal d;
            if (t.empty() || !rtl::Decimal::tryParse(QStringView(w.constData(), w.size()), d)) return wrong(QStringLiteral("um número decimal"));
            return d;
        }
        case Kind::DateTime:
            try {
                return XsDateTime::fromString(QString::fromUtf8(t.data(), qsizetype(t.size())));
            } catch (const rtl::EConvertError&) {
                return wrong(QStringLiteral("uma data e hora"));
            }
        case Kind::Base64: {
            // Decoded straight from the parsed text into the value's own buffer.
            auto r = QByteArray::fromBase64Encoding(bytesOf(t), QByteArray::AbortOnBase64DecodingErrors);
            if (!r) return wrong(QStringLiteral("um conteúdo em base64"));
            return std::move(*r);
        }
        case Kind::Enum: {
            int ord = 0;
            for (const char* v : e->values) {
                if (v && t == v) return EnumValue{ord};
                ++ord;
            }
            unreadable(QStringLiteral("'%1' não é um valor da enumeração %2 (elemento %3)")
                           .arg(QString::fromUtf8(t.data(), qsizetype(std::min<size_t>(t.size(), 60))), qs(e->xmlName), where.text()));
        }
        default: return {};
        }
    }

    const Registry& reg_;
    bool rpc_;
    const QByteArray* buffer_;
    detail::Arena* arena_;
    std::unordered_map<const ClassDef*, ClassPlan> classes_;
    std::unordered_map<const ArrayDef*, Resolved> items_;
    std::string scratch_;
};

// The answer read straight from its text, or none when it is the tree's to read. `owned`: the
// text is the caller's to give, and its long texts may be decoded in it.
std::optional<Value> streamed(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml, bool owned = false);

}  // namespace reading

}  // namespace platform::net::soap
