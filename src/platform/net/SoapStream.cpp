// The reader of answers straight from their text.
#include "platform/net/SoapReading.h"

#include <QByteArray>

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/net/SoapXml.h"

namespace platform::net::soap {

namespace reading {

namespace {

// The usual answer (UTF-8, no references between elements, no subtree kept as XML text) is read
// in one pass over its bytes, with no tree built: each element's value is made as its end tag
// goes by, and its text is a view of the answer when it holds no reference to decode. Whatever
// this reader does not take, from a form it leaves to the parser to an answer that raises, it
// hands over whole to the tree reader, which reads it or raises as it always has: both read the
// same answer to the same value.
struct ToTree {};
[[noreturn]] void toTree() { throw ToTree{}; }

// The parser's classes of characters: names start with a letter, '_', ':' or a byte of a UTF-8
// sequence, and go on with digits, '-' and '.' as well; white space is the four of XML.
struct CharClasses {
    bool start[256] = {};
    bool name[256] = {};
    bool space[256] = {};
    bool valueMark[256] = {};  // what an attribute value holds that the parser would change
    constexpr CharClasses() {
        for (int c = 0; c < 256; ++c) {
            start[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
            name[c] = start[c] || (c >= '0' && c <= '9') || c == '-' || c == '.';
        }
        for (int c : {' ', '\t', '\r', '\n'}) space[c] = true;
        for (int c : {'<', '&', '\t', '\r', '\n'}) valueMark[c] = true;
    }
};
constexpr CharClasses kChars;
inline bool isStart(char c) { return kChars.start[static_cast<unsigned char>(c)]; }
inline bool isName(char c) { return kChars.name[static_cast<unsigned char>(c)]; }
inline bool isSpace(char c) { return kChars.space[static_cast<unsigned char>(c)]; }

inline std::string_view localOf(std::string_view qname) {
    const size_t colon = qname.find(':');
    return colon == std::string_view::npos ? qname : qname.substr(colon + 1);
}

// Text with references and line ends decoded as the parser decodes them, written at `w` (which
// may be the text itself: the decoded text is never longer) or, with no `w`, only measured; -1 for
// a reference the parser would take otherwise (left as it stands, or a character it writes in its
// own way).
std::ptrdiff_t decodeText(const char* r, const char* e, char* w) {
    std::ptrdiff_t n = 0;
    auto put = [&](const char* from, size_t k) {
        if (w) std::memmove(w + n, from, k);
        n += std::ptrdiff_t(k);
    };
    auto one = [&](char c) {
        if (w) w[n] = c;
        ++n;
    };
    // Line ends are rare in a value: without them, the runs between references are found whole.
    const bool lineEnds = std::memchr(r, '\r', size_t(e - r)) != nullptr;
    while (r < e) {
        const char* run = r;
        if (lineEnds) {
            while (r < e && *r != '&' && *r != '\r') ++r;
        } else {
            r = static_cast<const char*>(std::memchr(r, '&', size_t(e - r)));
            if (!r) r = e;
        }
        put(run, size_t(r - run));
        if (r == e) break;
        if (*r == '\r') {
            one('\n');
            r += r + 1 < e && r[1] == '\n' ? 2 : 1;
            continue;
        }
        // A reference ends before the text does: the text ends where a tag starts.
        const char* q = r + 1;
        if (q[0] == 'l' && q[1] == 't' && q[2] == ';') one('<'), r = q + 3;
        else if (q[0] == 'g' && q[1] == 't' && q[2] == ';') one('>'), r = q + 3;
        else if (q[0] == 'a' && q[1] == 'm' && q[2] == 'p' && q[3] == ';') one('&'), r = q + 4;
        else if (q[0] == 'q' && q[1] == 'u' && q[2] == 'o' && q[3] == 't' && q[4] == ';') one('"'), r = q + 5;
        else if (q[0] == 'a' && q[1] == 'p' && q[2] == 'o' && q[3] == 's' && q[4] == ';') one('\''), r = q + 5;
        else {
            if (q[0] != '#') return -1;
            const bool hex = q[1] == 'x';
            const char* d = q + (hex ? 2 : 1);
            std::uint32_t cp = 0;
            int digits = 0;
            for (; *d != ';'; ++d, ++digits) {
                const char c = *d;
                const int v = c >= '0' && c <= '9' ? c - '0' : hex && (c | ' ') >= 'a' && (c | ' ') <= 'f' ? (c | ' ') - 'a' + 10 : -1;
                if (v < 0 || digits == 7) return -1;
                cp = cp * (hex ? 16 : 10) + std::uint32_t(v);
            }
            if (digits == 0 || cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return -1;
            r = d + 1;
            char u[4];
            size_t k = 0;
            if (cp < 0x80) {
                u[k++] = char(cp);
            } else if (cp < 0x800) {
                u[k++] = char(0xC0 | (cp >> 6));
                u[k++] = char(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                u[k++] = char(0xE0 | (cp >> 12));
                u[k++] = char(0x80 | ((cp >> 6) & 0x3F));
                u[k++] = char(0x80 | (cp & 0x3F));
            } else {
                u[k++] = char(0xF0 | (cp >> 18));
                u[k++] = char(0x80 | ((cp >> 12) & 0x3F));
                u[k++] = char(0x80 | ((cp >> 6) & 0x3F));
                u[k++] = char(0x80 | (cp & 0x3F));
            }
            put(u, k);
        }
    }
    return n;
}

// The shapes an answer's result may reach, once per operation: one that keeps a subtree as XML
// text is read from the tree.
bool reachesXmlText(const Registry& reg, const Module& module, const Param& result) {
    std::vector<const void*> seen;
    auto walk = [&](auto&& self, Kind kind, const char* type, const Module& m) -> bool {
        switch (kind) {
        case Kind::Xml: return true;
        case Kind::Class: {
            const ClassDef& c = reg.cls(m, type);
            if (std::find(seen.begin(), seen.end(), &c) != seen.end()) return false;
            seen.push_back(&c);
            const Module& cm = reg.moduleOf(c);
            for (const Member& mb : c.members)
                if (self(self, mb.kind, mb.type, cm)) return true;
            return false;
        }
        case Kind::Array: {
            const ArrayDef& a = reg.array(m, type);
            if (std::find(seen.begin(), seen.end(), &a) != seen.end()) return false;
            seen.push_back(&a);
            return self(self, a.itemKind, a.itemType, reg.moduleOf(a));
        }
        default: return false;
        }
    };
    return walk(walk, result.kind, result.type, module);
}

bool streamable(const Module& module, const Operation& op) {
    thread_local std::unordered_map<const Operation*, bool> known;
    auto it = known.find(&op);
    if (it == known.end()) it = known.emplace(&op, !op.result.name || !reachesXmlText(Registry::instance(), module, op.result)).first;
    return it->second;
}

class StreamReader : ReaderCore {
public:
    // `text` ends in the NUL that every owned byte array keeps after its last byte, and has no
    // other: scans stop at it without a bound of their own.
    // `writable`: the text is the reader's alone, and its long texts are decoded where they stand.
    StreamReader(const InterfaceDef& intf, const QByteArray& text, bool writable)
        : ReaderCore(intf, &text), p_(text.constData()), end_(text.constData() + text.size()),
          envNs_(intf.version == Version::Soap12 ? kEnv12 : kEnv11), writable_(writable) {
        attrs_.reserve(8);
    }

    Value answer(const Module& module, const Operation& op) {
        prolog();
        const Tag env = open();
        if (!is(env, envNs_, "Envelope") || env.empty) toTree();
        Value result;
        bool body = false;
        while (child()) {
            const Tag t = open();
            if (!is(t, envNs_, "Body")) {
                skip(t);
                continue;
            }
            if (body) toTree();  // the tree reads the last body
            body = true;
            result = readBody(t, module, op);
        }
        close(env);
        epilog();
        if (!body) toTree();
        decodePending(result);
        return result;
    }

private:
    struct Tag {
        std::string_view name;
        size_t scope;  // the declarations in force before its own
        bool empty;    // written <name/>
        bool attributes;
    };
    struct Attribute {
        std::string_view name, value;
        bool plain;  // as written is as the parser reads it
    };
    struct Declaration {
        std::string_view prefix;
        bool named;  // "xmlns:prefix", not "xmlns"
        std::string_view ns;
    };

    bool is(const Tag& t, const char* ns, std::string_view local) const { return localOf(t.name) == local && nsOf(t.name) == ns; }

    // A prefix's namespace where the reader stands.
    std::string_view nsOf(std::string_view qname) const {
        const size_t colon = qname.find(':');
        if (colon != std::string_view::npos && qname.substr(0, 4) == "xml:") return "http://www.w3.org/XML/1998/namespace";
        const bool named = colon != std::string_view::npos;
        const std::string_view prefix = named ? qname.substr(0, colon) : std::string_view();
        for (size_t i = decls_.size(); i-- > 0;)
            if (decls_[i].named == named && decls_[i].prefix == prefix) return decls_[i].ns;
        return {};
    }

    void prolog() {
        if (std::strncmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
        if (std::strncmp(p_, "<?xml", 5) == 0 && isSpace(p_[5])) {
            const char* close = find(p_ + 5, "?>");
            // An encoding other than UTF-8 is converted by the parser.
            const std::string_view decl(p_, size_t(close - p_));
            const size_t at = decl.find("encoding");
            if (at != std::string_view::npos) {
                const char* q = p_ + at + 8;
                while (isSpace(*q)) ++q;
                if (*q++ != '=') toTree();
                while (isSpace(*q)) ++q;
                if (*q != '"' && *q != '\'') toTree();
                const char* v = q + 1;
                const char* ve = static_cast<const char*>(std::memchr(v, *q, size_t(close - v)));
                if (!ve || ve - v != 5 || strncasecmp(v, "utf-8", 5) != 0) toTree();
            }
            p_ = close + 2;
        }
        misc();
        if (*p_ != '<' || !isStart(p_[1])) toTree();
    }

    void epilog() {
        misc();
        if (p_ != end_) toTree();
    }

    // White space and comments, outside the document element.
    void misc() {
        for (;;) {
            while (isSpace(*p_)) ++p_;
            if (std::strncmp(p_, "<!--", 4) != 0) return;
            p_ = find(p_ + 4, "-->") + 3;
        }
    }

    // The next `what` from `from` on; an answer that ends first goes to the tree.
    const char* find(const char* from, std::string_view what) const {
        for (const char* q = from;;) {
            q = static_cast<const char*>(std::memchr(q, what[0], size_t(end_ - q)));
            if (!q || size_t(end_ - q) < what.size()) toTree();
            if (std::memcmp(q, what.data(), what.size()) == 0) return q;
            ++q;
        }
    }

    // The start tag where the reader stands ('<' and a name), its attributes kept in attrs_ until
    // the next one and its namespace declarations in force until its end.
    Tag open() {
        const char* n = ++p_;
        while (isName(*p_)) ++p_;
        Tag t{std::string_view(n, size_t(p_ - n)), decls_.size(), false, false};
        attrs_.clear();
        for (;;) {
            const char* gap = p_;
            while (isSpace(*p_)) ++p_;
            if (*p_ == '>') {
                ++p_;
                break;
            }
            if (*p_ == '/') {
                if (p_[1] != '>') toTree();
                p_ += 2;
                t.empty = true;
                break;
            }
            if (p_ == gap || !isStart(*p_)) toTree();
            const char* an = p_;
            while (isName(*p_)) ++p_;
            const std::string_view name(an, size_t(p_ - an));
            while (isSpace(*p_)) ++p_;
            if (*p_ != '=') toTree();
            ++p_;
            while (isSpace(*p_)) ++p_;
            const char quote = *p_;
            if (quote != '"' && quote != '\'') toTree();
            const char* v = ++p_;
            const char* ve = static_cast<const char*>(std::memchr(v, quote, size_t(end_ - v)));
            if (!ve) toTree();
            p_ = ve + 1;
            bool plain = true;
            for (const char* c = v; c < ve; ++c)
                if (kChars.valueMark[static_cast<unsigned char>(*c)]) {
                    if (*c == '<') toTree();
                    plain = false;
                }
            // A reference to a value elsewhere in the answer is the tree's.
            if (name == "href") toTree();
            if (name.substr(0, 5) == "xmlns" && (name.size() == 5 || name[5] == ':')) {
                if (!plain) toTree();
                const bool named = name.size() > 5;
                const std::string_view prefix = named ? name.substr(6) : std::string_view();
                for (size_t i = t.scope; i < decls_.size(); ++i)
                    if (decls_[i].named == named && decls_[i].prefix == prefix) toTree();  // declared twice
                decls_.push_back({prefix, named, std::string_view(v, size_t(ve - v))});
            }
            attrs_.push_back({name, std::string_view(v, size_t(ve - v)), plain});
        }
        t.attributes = !attrs_.empty();
        return t;
    }

    // The end of an element whose start tag was read and whose content was passed: its
    // declarations go out of force.
    void close(const Tag& t) {
        if (t.empty) {
            decls_.resize(t.scope);
            return;
        }
        // p_ stands at "</".
        p_ += 2;
        if (std::strncmp(p_, t.name.data(), t.name.size()) != 0 || isName(p_[t.name.size()])) toTree();
        p_ += t.name.size();
        while (isSpace(*p_)) ++p_;
        if (*p_ != '>') toTree();
        ++p_;
        decls_.resize(t.scope);
    }

    // Passes an element's text, comments and character sections up to its next child element
    // (true) or its end tag (false).
    bool child() {
        for (;;) {
            while (isSpace(*p_)) ++p_;
            if (*p_ != '<') {
                p_ = static_cast<const char*>(std::memchr(p_, '<', size_t(end_ - p_)));
                if (!p_) toTree();
            }
            const char c = p_[1];
            if (isStart(c)) return true;
            if (c == '/') return false;
            if (std::strncmp(p_, "<!--", 4) == 0) p_ = find(p_ + 4, "-->") + 3;
            else if (std::strncmp(p_, "<![CDATA[", 9) == 0) p_ = find(p_ + 9, "]]>") + 3;
            else toTree();  // a processing instruction, a declaration or a stray '<'
        }
    }

    // An element passed whole, its tags still checked.
    void skip(const Tag& t) {
        if (t.empty) return close(t);
        const size_t base = open_.size();
        open_.push_back(t);
        while (open_.size() > base) {
            if (child()) {
                const Tag c = open();
                if (c.empty) close(c);
                else open_.push_back(c);
            } else {
                close(open_.back());
                open_.pop_back();
            }
        }
    }

    // A scalar's text as written: character data only, its end tag passed; `escaped` when it
    // holds a reference or a line end to decode.
    std::string_view written(const Tag& t, bool& escaped) {
        escaped = false;
        if (t.empty) {
            close(t);
            return {};
        }
        const char* start = p_;
        p_ = static_cast<const char*>(std::memchr(p_, '<', size_t(end_ - p_)));
        if (!p_ || p_[1] != '/') toTree();  // a child, a comment or a character section: the tree joins the pieces
        const std::string_view v(start, size_t(p_ - start));
        escaped = std::memchr(v.data(), '&', v.size()) || std::memchr(v.data(), '\r', v.size());
        close(t);
        return v;
    }

    // A text as written, decoded in the reader's scratch text.
    std::string_view decoded(std::string_view v) {
        scratch_.resize(v.size());
        const std::ptrdiff_t n = decodeText(v.data(), v.data() + v.size(), scratch_.data());
        if (n < 0) toTree();
        scratch_.resize(size_t(n));
        return scratch_;
    }

    // A scalar's text, decoded.
    std::string_view text(const Tag& t) {
        bool escaped;
        const std::string_view v = written(t, escaped);
        return escaped ? decoded(v) : v;
    }

    // A text value. A long text to decode is decoded where it stands, so that a page of escaped
    // documents costs no copy of each: in the answer when it is the reader's alone, once the whole
    // answer has read (until then the tree may still need it as it came); otherwise in one copy
    // of the answer, made at the first such text, which all the texts of the value then share.
    void readText(const Tag& t, const Where& where, Value& into) {
        bool escaped;
        const std::string_view v = written(t, escaped);
        if (!escaped) return scalar(Kind::String, nullptr, v, where, into);
        const char* const base = buffer_->constData();
        if (v.size() >= 16 && writable_) {
            if (decodeText(v.data(), v.data() + v.size(), nullptr) < 0) toTree();
            Builder::shared(into, *buffer_, v);
            pending_.push_back(v.data());
            return;
        }
        if (v.size() >= 16) {
            if (!out_) {
                copy_ = QByteArray(base, buffer_->size());
                out_ = copy_.data();  // taken while the copy is not yet shared, which would copy it again
            }
            char* const at = out_ + (v.data() - base);
            const std::ptrdiff_t n = decodeText(v.data(), v.data() + v.size(), at);
            if (n < 0) toTree();
            Builder::shared(into, copy_, std::string_view(at, size_t(n)));
            return;
        }
        scalar(Kind::String, nullptr, decoded(v), where, into);
    }

    // The texts left to decode, decoded in the answer; with a copy, every text moved to it.
    void decodePending(Value& v) {
        if (!pending_.empty()) {
            std::sort(pending_.begin(), pending_.end());
            Builder::eachShared(v, [&](QByteArray&, const char*& data, qsizetype& size) {
                if (std::binary_search(pending_.begin(), pending_.end(), data))
                    size = qsizetype(decodeText(data, data + size, const_cast<char*>(data)));
            });
        }
        if (!out_) return;
        const char* const base = buffer_->constData();
        Builder::eachShared(v, [&](QByteArray& owner, const char*& data, qsizetype&) {
            if (data < base || data > base + buffer_->size()) return;
            data = out_ + (data - base);
            owner = copy_;
        });
    }

    bool nilMark() const {
        for (const Attribute& a : attrs_) {
            const std::string_view local = localOf(a.name);
            if (local.size() == a.name.size() || local != "nil" || nsOf(a.name) != kXsi) continue;
            if (!a.plain) toTree();
            return a.value == "true" || a.value == "1";
        }
        return false;
    }

    // The kind an anyType value names in its xsi:type; a text when it names none.
    Kind anyKind() const {
        for (const Attribute& a : attrs_) {
            const std::string_view local = localOf(a.name);
            if (local.size() == a.name.size() || local != "type" || nsOf(a.name) != kXsi) continue;
            if (!a.plain || nsOf(a.value) != kXsd) toTree();
            const std::string_view type = localOf(a.value);
            for (Kind k : {Kind::String, Kind::Int, Kind::Long, Kind::Short, Kind::UnsignedByte, Kind::Double, Kind::Boolean, Kind::Decimal,
                           Kind::DateTime, Kind::Base64})
                if (type == xsdTypeName(k)) return k;
            toTree();
        }
        return Kind::String;
    }

    Value readBody(const Tag& body, const Module& module, const Operation& op) {
        if (body.empty || !child()) toTree();  // an empty body raises
        const Tag wrapper = open();
        if (is(wrapper, envNs_, "Fault")) toTree();
        Value result;
        if (!op.result.name) {
            skip(wrapper);
        } else if (wrapper.empty) {
            close(wrapper);
        } else {
            bool found = false, first = true;
            while (child()) {
                const Tag t = open();
                if (!found && localOf(t.name) == op.result.name) {
                    found = true;
                    read(t, resolve(paramShape(module, op.result)), Where{op.name, op.result.name}, 0, result);
                } else {
                    // Encoded answers name their result freely: the first element, when no other
                    // has its name, which only the tree knows ahead.
                    if (first && rpc_) toTree();
                    skip(t);
                }
                first = false;
            }
            close(wrapper);
        }
        while (child()) skip(open());
        close(body);
        return result;
    }

    // Reads the element whose start tag was just read into a value still nil.
    void read(const Tag& t, const Resolved& s, const Where& where, int depth, Value& into) {
        if (depth > kMaxDepth) toTree();
        if (t.attributes && nilMark()) {
            if (!(s.flags & Nillable)) toTree();
            return skip(t);
        }
        if (s.settingNs) requireSetting(s.settingNs, where);
        switch (s.kind) {
        case Kind::Class: return readClass(t, *s.cls, depth, into);
        case Kind::Array:
            if (isByteArray(*s.array)) return scalar(Kind::Base64, nullptr, text(t), where, into);
            return readArray(t, *s.array, s.itemName, where, depth, into);
        case Kind::Xml: toTree();
        case Kind::Any: {
            const Kind k = t.attributes ? anyKind() : Kind::String;
            return scalar(k, nullptr, text(t), where, into);
        }
        case Kind::String: return readText(t, where, into);
        default: return scalar(s.kind, s.enumeration, text(t), where, into);
        }
    }

    void readClass(const Tag& t, const ClassDef& c, int depth, Value& into) {
        Message& msg = Builder::message(into, c, arena_);
        ClassPlan& p = plan(c);
        // The messages of a class in one answer mostly hold the same members: room for as many
        // as the last one held.
        msg.reserve(p.ultimo > 0 ? p.ultimo : std::min(int(c.members.size()), 8));
        if (!t.empty) {
            int next = 0;
            while (child()) {
                const Tag ch = open();
                const int i = findMember(p, c, localOf(ch.name), next);
                if (i < 0) {
                    skip(ch);
                    continue;
                }
                intoMember(msg, p, c, i, next, [&](const Resolved& shape, const Where& where, Value& v) { read(ch, shape, where, depth + 1, v); });
            }
        }
        close(t);
        p.ultimo = std::max(msg.slotCount(), 1);
    }

    void readArray(const Tag& t, const ArrayDef& a, const char* itemName, const Where& where, int depth, Value& into) {
        Array& items = Builder::array(into);
        const std::string_view name = itemName ? itemName : a.itemName;
        const Resolved item = itemShape(a);
        if (t.empty) return close(t);
        while (child()) {
            const Tag ch = open();
            // Encoded arrays name their items freely; literal ones by the registered item name.
            if (!rpc_ && localOf(ch.name) != name) {
                skip(ch);
                continue;
            }
            read(ch, item, where, depth + 1, items.emplace_back());
        }
        close(t);
    }

    const char* p_;
    const char* const end_;
    const char* const envNs_;
    std::vector<Attribute> attrs_;
    std::vector<Declaration> decls_;
    std::vector<Tag> open_;
    const bool writable_;
    std::vector<const char*> pending_;
    QByteArray copy_;
    char* out_ = nullptr;
};

}  // namespace

std::optional<Value> streamed(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml, bool owned) {
    try {
        if (!streamable(module, op) || hasNul(xml)) return std::nullopt;
        // Scans stop at the NUL after the last byte, which a byte array over outside memory may lack.
        if (!const_cast<QByteArray&>(xml).data_ptr().isMutable() || xml.constData()[xml.size()] != '\0') {
            const QByteArray copy(xml.constData(), xml.size());
            return StreamReader(intf, copy, true).answer(module, op);
        }
        return StreamReader(intf, xml, owned && xml.isDetached()).answer(module, op);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace reading

std::optional<Value> detail::readResponseStreamed(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    return reading::streamed(module, intf, op, xml);
}

}  // namespace platform::net::soap
