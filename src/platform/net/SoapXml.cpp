#include "platform/net/SoapXml.h"

#include <pugixml.hpp>

#include <QDebug>
#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <optional>
#include <cstdint>
#include <cstring>
#include <functional>
#include <algorithm>
#include <limits>
#include <unordered_map>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/net/SoapReading.h"
#include "platform/rtl/Errors.h"

namespace platform::net::soap {

namespace {

using namespace reading;

constexpr const char* kEnc11 = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char* kEnc12 = "http://www.w3.org/2003/05/soap-encoding";

// The text between the characters replaced goes in runs, not a character at a time.
void escapeInto(std::string& out, std::string_view text, bool attribute) {
    const char* run = text.data();
    const char* const end = run + text.size();
    for (const char* p = run; p < end; ++p) {
        const char* with = nullptr;
        switch (*p) {
        case '&': with = "&amp;"; break;
        case '<': with = "&lt;"; break;
        case '>': with = "&gt;"; break;
        case '"': if (attribute) with = "&quot;"; break;
        case '\r': with = "&#13;"; break;
        case '\t': if (attribute) with = "&#9;"; break;
        case '\n': if (attribute) with = "&#10;"; break;
        default: break;
        }
        if (!with) continue;
        out.append(run, size_t(p - run));
        out.append(with);
        run = p + 1;
    }
    out.append(run, size_t(end - run));
}
void escapeInto(std::string& out, QByteArrayView text, bool attribute) {
    escapeInto(out, std::string_view(text.data(), size_t(text.size())), attribute);
}

// Builds the envelope text directly: the prefixes are chosen here, one per namespace the first
// time it is needed in a scope, so that the same message always reads the same. The text grows in
// a plain buffer (an element costs a dozen appends) and is handed over whole at the end; element
// names are the module tables' own texts, kept by reference until their element ends.
class EnvelopeWriter {
public:
    EnvelopeWriter() { out_.reserve(4096); }

    // The text written, handed over.
    QByteArray take() {
        closeTag();
        QByteArray texto(out_.data(), qsizetype(out_.size()));
        out_.clear();
        return texto;
    }

    void fixed(const char* uri, const char* prefix) { fixed_.push_back({uri, prefix}); }

    void start(const char* ns, QByteArrayView local) {
        closeTag();
        Frame f;
        f.declStart = decls_.size();
        f.local = local;
        const char* uri = ns ? ns : "";
        bool semPadrao = false, declara = false;
        if (!*uri) {
            if (!currentDefault().isEmpty()) {
                semPadrao = true;
                f.setsDefault = true;
            }
        } else if (currentDefault() == uri) {
        } else if (const QByteArray* p = prefixOf(uri)) {
            f.prefix = *p;
        } else {
            f.prefix = "NS" + QByteArray::number(++counter_);
            decls_.push_back({QByteArray(uri), f.prefix});
            declara = true;
        }
        out_ += '<';
        name(f);
        if (semPadrao) {
            out_ += " xmlns=\"\"";
        } else if (declara) {
            out_ += " xmlns:";
            append(f.prefix);
            out_ += "=\"";
            escapeInto(out_, std::string_view(uri), true);
            out_ += '"';
        }
        stack_.push_back(std::move(f));
        open_ = true;
    }
    // An element in the given namespace as the default one of its content.
    void startDefault(const char* ns, QByteArrayView local) {
        closeTag();
        Frame f;
        f.declStart = decls_.size();
        f.local = local;
        f.defaultNs = QByteArray(ns);
        f.setsDefault = true;
        out_ += '<';
        append(local);
        out_ += " xmlns=\"";
        escapeInto(out_, std::string_view(ns), true);
        out_ += '"';
        stack_.push_back(std::move(f));
        open_ = true;
    }
    void declare(const char* uri, const char* prefix) {
        decls_.push_back({QByteArray(uri), QByteArray(prefix)});
        out_ += " xmlns:";
        out_ += prefix;
        out_ += "=\"";
        escapeInto(out_, std::string_view(uri), true);
        out_ += '"';
    }
    // Declares a prefix for the namespace on the open element when none is in scope, so that
    // the children of a record or array share one declaration.
    void ensure(const char* ns) {
        if (!ns || !*ns || currentDefault() == ns || prefixOf(ns)) return;
        declare(ns, ("NS" + QByteArray::number(++counter_)).constData());
    }
    void attr(QByteArrayView qname, QByteArrayView value) {
        out_ += ' ';
        append(qname);
        out_ += "=\"";
        escapeInto(out_, value, true);
        out_ += '"';
    }
    // A prefixed name for a type in a namespace, declaring the prefix on the open element.
    QByteArray qualified(const char* ns, const char* local) {
        if (const QByteArray* p = prefixOf(ns)) return *p + ':' + local;
        QByteArray prefix = "NS" + QByteArray::number(++counter_);
        declare(ns, prefix.constData());
        return prefix + ':' + local;
    }
    void text(QByteArrayView utf8) {
        if (utf8.isEmpty()) return;
        closeTag();
        escapeInto(out_, utf8, false);
    }
    void raw(QByteArrayView xml) {
        closeTag();
        append(xml);
    }
    // The number's `numeric` text with its own scale, as Decimal::toString gives it, without
    // the round trip through a QString.
    void decimal(const rtl::Decimal& d) {
        closeTag();
        const QByteArray ds = d.digits();
        const qsizetype escala = d.scale();
        if (d.isNegative()) out_ += '-';
        if (escala == 0) {
            append(ds);
        } else if (ds.size() <= escala) {
            out_ += "0.";
            out_.append(size_t(escala - ds.size()), '0');
            append(ds);
        } else {
            out_.append(ds.constData(), size_t(ds.size() - escala));
            out_ += '.';
            out_.append(ds.constData() + ds.size() - escala, size_t(escala));
        }
    }
    void end() {
        Frame& f = stack_.back();
        if (open_) {
            out_ += "/>";
            open_ = false;
        } else {
            out_ += "</";
            name(f);
            out_ += '>';
        }
        decls_.resize(f.declStart);
        stack_.pop_back();
    }

private:
    struct Frame {
        QByteArray prefix;
        QByteArrayView local;
        QByteArray defaultNs;
        bool setsDefault = false;
        size_t declStart = 0;
    };
    struct Decl {
        QByteArray uri, prefix;
    };
    void append(QByteArrayView t) { out_.append(t.data(), size_t(t.size())); }
    void name(const Frame& f) {
        if (!f.prefix.isEmpty()) {
            append(f.prefix);
            out_ += ':';
        }
        append(f.local);
    }
    void closeTag() {
        if (open_) {
            out_ += '>';
            open_ = false;
        }
    }
    const QByteArray& currentDefault() const {
        static const QByteArray nenhum;
        for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
            if (it->setsDefault) return it->defaultNs;
        return nenhum;
    }
    const QByteArray* prefixOf(const char* uri) const {
        const QByteArrayView u(uri);
        for (auto it = decls_.rbegin(); it != decls_.rend(); ++it)
            if (it->uri == u) return &it->prefix;
        for (auto& d : fixed_)
            if (d.uri == u) return &d.prefix;
        return nullptr;
    }
    std::string out_;
    std::vector<Frame> stack_;
    std::vector<Decl> decls_;
    std::vector<Decl> fixed_;
    int counter_ = 0;
    bool open_ = false;
};

// A class whose members all go without namespace declares none for them.
bool anyQualified(const ClassDef& c) {
    for (const Member& m : c.members)
        if (!(m.flags & Unqualified)) return true;
    return false;
}


class ValueWriter {
public:
    ValueWriter(const InterfaceDef& intf, EnvelopeWriter& w)
        : reg_(Registry::instance()), rpc_(intf.style == Style::Rpc), v12_(intf.version == Version::Soap12), w_(w) {}

    void element(const char* ns, const char* name, const Shape& s, const Value& v, int depth = 0) {
        if (depth > kMaxDepth) throw std::logic_error("SOAP message nested too deep");
        const QByteArrayView local(name);
        if (s.kind == Kind::Array && (s.flags & Unwrapped)) {
            const ArrayDef& a = reg_.array(*s.mod, s.type);
            for (const Value& item : v.array()) element(ns, name, Shape{a.itemKind, a.itemType, Optional, nullptr, nullptr, &reg_.moduleOf(a)}, item, depth + 1);
            return;
        }
        w_.start(ns, local);
        if (v.isNil() && (s.flags & Nillable)) {
            w_.attr("xsi:nil", "true");
            w_.end();
            return;
        }
        content(s, v, depth);
        w_.end();
    }

private:
    const char* memberNs(const char* ns, const Member& m, const char* override, std::string& held) const {
        if (rpc_ || (m.flags & Unqualified)) return "";
        if (m.ns) return wireNs(m.ns, held);
        return override ? override : ns;
    }

    // The namespace as it goes on the wire: a setting's value in place of its mark (`held` keeps
    // the text). Refused before anything is sent while that setting is unset.
    static const char* wireNs(const char* ns, std::string& held) {
        const std::string_view name = namespaceSetting(ns);
        if (name.empty()) return ns;
        const std::string key(name);
        const std::string value = setting(key.c_str(), "");
        if (value.empty())
            throw NetError(QStringLiteral("A mensagem não pode ser enviada: falta a configuração %1, que completa o namespace %2")
                               .arg(QString::fromStdString(key), QString::fromUtf8(ns, qsizetype(std::strlen(ns) - name.size() - 2))));
        held.assign(ns, std::strlen(ns) - name.size() - 2);
        held += value;
        return held.c_str();
    }

    void content(const Shape& s, const Value& v, int depth) {
        switch (s.kind) {
        case Kind::Class: {
            const ClassDef& c = reg_.cls(*s.mod, s.type);
            const Module* cm = &reg_.moduleOf(c);
            if (rpc_) {
                std::string held;
                w_.attr("xsi:type", w_.qualified(wireNs(c.ns, held), c.xmlName));
            }
            // Nil where no nil is written is the class's empty value: its always-written members too.
            const bool always = std::any_of(c.members.begin(), c.members.end(), [](const Member& m) { return (m.flags & Always) != 0; });
            if (v.isNil() && !always) return;
            const Message empty(c);
            const Message& msg = v.isNil() ? empty : v.message();
            // Members go by position: another class's message would put its values under these names.
            if (&msg.cls() != &c)
                throw std::logic_error("SOAP: a message of " + std::string(msg.cls().name) + " where " + c.name + " is declared");
            std::string heldNs, heldContent;
            const char* ns = wireNs(c.ns, heldNs);
            const char* contentNs = s.contentNs ? wireNs(s.contentNs, heldContent) : nullptr;
            if (!rpc_ && anyQualified(c)) w_.ensure(contentNs ? contentNs : ns);
            // Inherited members' namespaces are declared once on the record too.
            if (!rpc_) {
                int k = 0;
                for (const Member& m : c.members) {
                    if (m.ns && !(m.flags & Unqualified) && (msg.isStored(k) || (m.flags & Always))) {
                        std::string held;
                        w_.ensure(wireNs(m.ns, held));
                    }
                    ++k;
                }
            }
            int i = 0;
            for (const Member& m : c.members) {
                if ((m.flags & Valued) && msg.at(i).isNil())
                    throw std::logic_error("SOAP: " + std::string(c.xmlName) + "." + m.name + " is required and holds no value");
                if (msg.isStored(i) || (m.flags & Always)) {
                    std::string heldMember;
                    element(memberNs(ns, m, contentNs, heldMember), m.name, Shape{m.kind, m.type, m.flags, m.itemName, nullptr, cm}, msg.at(i),
                            depth + 1);
                }
                ++i;
            }
            return;
        }
        case Kind::Array: {
            const ArrayDef& a = reg_.array(*s.mod, s.type);
            const Module& am = reg_.moduleOf(a);
            if (isByteArray(a)) {
                if (rpc_) w_.attr("xsi:type", "xsd:base64Binary");
                w_.text(v.toBytes().toBase64());
                return;
            }
            const Array& items = v.array();
            const char* itemName = s.itemName ? s.itemName : a.itemName;
            std::string heldItem;
            if (rpc_) {
                QByteArray itemType;
                if (a.itemKind == Kind::Class)
                    itemType = w_.qualified(wireNs(reg_.cls(am, a.itemType).ns, heldItem), reg_.cls(am, a.itemType).xmlName);
                else if (a.itemKind == Kind::Enum)
                    itemType = w_.qualified(reg_.enumeration(am, a.itemType).ns, reg_.enumeration(am, a.itemType).xmlName);
                else
                    itemType = QByteArray("xsd:") + xsdTypeName(a.itemKind);
                if (v12_) {
                    w_.attr("enc:itemType", itemType);
                    w_.attr("enc:arraySize", QByteArray::number(qsizetype(items.size())));
                } else {
                    w_.attr("xsi:type", "SOAP-ENC:Array");
                    w_.attr("SOAP-ENC:arrayType", itemType + '[' + QByteArray::number(qsizetype(items.size())) + ']');
                }
            }
            const char* itemNs = rpc_ ? "" : wireNs(s.contentNs ? s.contentNs : a.ns, heldItem);
            if (!items.empty()) w_.ensure(itemNs);
            for (const Value& item : items) element(itemNs, itemName, Shape{a.itemKind, a.itemType, Nillable, nullptr, nullptr, &am}, item, depth + 1);
            return;
        }
        case Kind::Enum: {
            const EnumDef& e = reg_.enumeration(*s.mod, s.type);
            if (rpc_) w_.attr("xsi:type", w_.qualified(e.ns, e.xmlName));
            w_.text(QByteArray(enumWireName(e, v.toEnum())));
            return;
        }
        case Kind::Any: {
            const Kind k = v.simpleKind();
            w_.attr("xsi:type", QByteArray("xsd:") + xsdTypeName(k));
            w_.text(scalarText(k, v));
            return;
        }
        case Kind::Xml:
            w_.raw(v.toXml().xml.toUtf8());
            return;
        default: break;
        }
        if (rpc_) w_.attr("xsi:type", QByteArray("xsd:") + xsdTypeName(s.kind));
        if (s.kind == Kind::Decimal)
            w_.decimal(v.toDecimal());
        else
            w_.text(scalarText(s.kind, v));
    }

    static QByteArray scalarText(Kind k, const Value& v) {
        switch (k) {
        case Kind::String: return v.toUtf8();
        case Kind::Int: case Kind::Long: case Kind::Short: case Kind::UnsignedByte: return QByteArray::number(v.toInt());
        case Kind::Double: {
            const double d = v.toDouble();
            if (std::isnan(d)) return "NaN";
            if (std::isinf(d)) return d < 0 ? "-INF" : "INF";
            return QByteArray::number(d, 'g', 17);
        }
        case Kind::Boolean: return v.toBool() ? "true" : "false";
        case Kind::Decimal: return v.toDecimal().toString().toUtf8();
        case Kind::DateTime:
            return v.isNil() ? QByteArray("0001-01-01T00:00:00") : v.toDateTime().toString().toUtf8();
        case Kind::Base64: return v.toBytes().toBase64();
        default: return {};
        }
    }

    const Registry& reg_;
    bool rpc_, v12_;
    EnvelopeWriter& w_;
};

void openEnvelope(EnvelopeWriter& w, const InterfaceDef& intf) {
    const bool v12 = intf.version == Version::Soap12;
    w.raw("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    w.start(nullptr, "soap:Envelope");
    w.declare(v12 ? kEnv12 : kEnv11, "soap");
    w.declare(kXsi, "xsi");
    w.declare(kXsd, "xsd");
    if (intf.style == Style::Rpc) w.declare(v12 ? kEnc12 : kEnc11, v12 ? "enc" : "SOAP-ENC");
}

void openBody(EnvelopeWriter& w, const InterfaceDef& intf) {
    w.start(nullptr, "soap:Body");
    if (intf.style == Style::Rpc) w.attr("soap:encodingStyle", intf.version == Version::Soap12 ? kEnc12 : kEnc11);
}


// The operation's wrapper element, in the interface's namespace.
void openOperation(EnvelopeWriter& w, const InterfaceDef& intf, const QByteArray& name) {
    if (intf.style == Style::Rpc)
        w.start(intf.ns, name);
    else
        w.startDefault(intf.ns, name);
}

const char* paramNs(const InterfaceDef& intf, const Param& p) {
    if (intf.style == Style::Rpc || (p.flags & Unqualified)) return "";
    return intf.ns;
}

// ---- reading


// Names are short: compared and scanned in line, without a library call per element.
inline const char* localName(const char* qname) {
    for (const char* p = qname; *p; ++p)
        if (*p == ':') return p + 1;
    return qname;
}

inline bool same(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// The parsed tree read through the parser's own node records: each step of the walk is a field
// read in line, where the library's accessors cost a call each (most of a read's time went to
// them). The records are the library's layout, compared with its accessors before first use.
namespace raw {

struct Attr {
    std::uintptr_t header;
    char* name;
    char* value;
    Attr* prev;
    Attr* next;
};

struct Node {
    std::uintptr_t header;
    char* name;
    char* value;
    Node* parent;
    Node* firstChild;
    Node* prev;
    Node* next;
    Attr* firstAttribute;
};

inline pugi::xml_node_type type(const Node* n) { return pugi::xml_node_type(n->header & 15); }
inline const char* name(const Node* n) { return n->name ? n->name : ""; }
inline const char* value(const Node* n) { return n->value ? n->value : ""; }
inline const char* name(const Attr* a) { return a->name ? a->name : ""; }
inline const char* value(const Attr* a) { return a->value ? a->value : ""; }
inline Node* of(pugi::xml_node n) { return reinterpret_cast<Node*>(n.internal_object()); }
inline pugi::xml_node node(Node* n) { return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct*>(n)); }

// A tree of every kind of node the reader meets, read both ways.
bool sameLayout() {
    static const char kSample[] = "<?xml version=\"1.0\"?><!DOCTYPE a><a x=\"1\" y=\"\">t<b z=\"2\">u</b><!--c--><![CDATA[d]]><?p q?><c/>v</a>";
    pugi::xml_document doc;
    if (!doc.load_string(kSample, pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata | pugi::parse_comments |
                                       pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype))
        return false;
    bool same = true;
    // The same text, or both empty (the library's empty text is its own).
    auto text = [](const char* ours, const char* lib) { return ours == lib || (!*ours && !*lib); };
    auto check = [&](auto&& self, pugi::xml_node n) -> void {
        const Node* r = of(n);
        same = same && type(r) == n.type() && text(name(r), n.name()) && text(value(r), n.value()) && r->parent == of(n.parent()) &&
               r->firstChild == of(n.first_child()) && r->next == of(n.next_sibling()) &&
               r->firstAttribute == reinterpret_cast<Attr*>(n.first_attribute().internal_object());
        for (pugi::xml_attribute a = n.first_attribute(); a && same; a = a.next_attribute()) {
            const Attr* ra = reinterpret_cast<Attr*>(a.internal_object());
            same = text(name(ra), a.name()) && text(value(ra), a.value()) && ra->next == reinterpret_cast<Attr*>(a.next_attribute().internal_object());
        }
        for (pugi::xml_node c = n.first_child(); c && same; c = c.next_sibling()) self(self, c);
    };
    check(check, doc);
    return same;
}

void requireLayout() {
    static const bool ok = sameLayout();
    if (!ok) throw std::logic_error("SOAP: the XML parser library lays out its nodes otherwise than this build expects");
}

}  // namespace raw

// The namespace of a prefix ("" for the default one) at a node.
const char* namespaceOf(const raw::Node* n, const char* qname) {
    const char* colon = std::strchr(qname, ':');
    if (colon && std::strncmp(qname, "xml:", 4) == 0) return "http://www.w3.org/XML/1998/namespace";
    // The declaring attribute, "xmlns:prefix" or "xmlns", compared in place.
    const std::string_view prefix = colon ? std::string_view(qname, size_t(colon - qname)) : std::string_view();
    for (const raw::Node* p = n; p; p = p->parent) {
        if (raw::type(p) != pugi::node_element) continue;
        for (const raw::Attr* a = p->firstAttribute; a; a = a->next) {
            const char* name = raw::name(a);
            if (std::strncmp(name, "xmlns", 5) != 0) continue;
            if (colon ? (name[5] == ':' && std::string_view(name + 6) == prefix) : name[5] == '\0') return raw::value(a);
        }
    }
    return "";
}

const char* namespaceOf(pugi::xml_node n, const char* qname) { return namespaceOf(raw::of(n), qname); }

bool is(pugi::xml_node n, const char* ns, const char* local) {
    return n.type() == pugi::node_element && std::strcmp(localName(n.name()), local) == 0 && std::strcmp(namespaceOf(n, n.name()), ns) == 0;
}

pugi::xml_node firstElement(pugi::xml_node n) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) return c;
    return {};
}

pugi::xml_node childByLocal(pugi::xml_node n, const char* local) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(localName(c.name()), local) == 0) return c;
    return {};
}

// The text of an element: a view of the parsed buffer when it is one piece (the usual case),
// otherwise its pieces joined in `scratch`.
std::string_view textView(const raw::Node* n, std::string& scratch) {
    auto isText = [](const raw::Node* c) { return raw::type(c) == pugi::node_pcdata || raw::type(c) == pugi::node_cdata; };
    const char* embedded = raw::value(n);
    const raw::Node* c = n->firstChild;
    while (c && !isText(c)) c = c->next;
    if (!c) return embedded;
    const raw::Node* more = c->next;
    while (more && !isText(more)) more = more->next;
    if (!*embedded && !more) return raw::value(c);
    scratch.assign(embedded);
    for (; c; c = c->next)
        if (isText(c)) scratch += raw::value(c);
    return scratch;
}

QByteArray textOf(pugi::xml_node n) {
    if (!n) return {};
    std::string scratch;
    const std::string_view t = textView(raw::of(n), scratch);
    return QByteArray(t.data(), qsizetype(t.size()));
}

QString innerXml(pugi::xml_node n) {
    std::ostringstream os;
    // Text ahead of the first child element is kept on the element itself by the parser.
    if (*n.value()) {
        std::string lead;
        escapeInto(lead, std::string_view(n.value()), false);
        os << lead;
    }
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) c.print(os, "", pugi::format_raw);
    return QString::fromStdString(os.str());
}

// nsOf(node, qname) gives a prefix's namespace at the node.
template <class Ns>
bool isNilAttr(raw::Node* n, Ns&& nsOf) {
    for (const raw::Attr* a = n->firstAttribute; a; a = a->next) {
        const char* name = raw::name(a);
        const char* local = localName(name);
        if (local == name || !same(local, "nil")) continue;
        if (!same(nsOf(n, name), kXsi)) continue;
        return same(raw::value(a), "true") || same(raw::value(a), "1");
    }
    return false;
}

class ValueReader : ReaderCore {
public:
    // References may share a value, but never make more values than the text has bytes.
    // `buffer` is the parsed text, when the reader may keep texts as views of it.
    ValueReader(const InterfaceDef& intf, pugi::xml_node body, qsizetype size, const QByteArray* buffer = nullptr)
        : ReaderCore(intf, buffer), body_(body), budget_(size) {
        raw::requireLayout();
    }

    // A multi-reference value's element (href="#id"), or the element itself.
    raw::Node* deref(raw::Node* node) {
        if (!node->firstAttribute) return node;
        const pugi::xml_node n = raw::node(node);
        pugi::xml_attribute href = n.attribute("href");
        if (!href || href.value()[0] != '#') return node;
        if (!indexed_) {
            indexed_ = true;
            for (pugi::xml_node d = body_; d;) {
                if (d.type() == pugi::node_element)
                    if (pugi::xml_attribute id = d.attribute("id")) ids_.emplace(id.value(), d);
                if (d.first_child()) d = d.first_child();
                else {
                    while (d && !d.next_sibling() && d != body_) d = d.parent();
                    if (!d || d == body_) break;
                    d = d.next_sibling();
                }
            }
        }
        auto it = ids_.find(href.value() + 1);
        if (it == ids_.end()) unreadable(QStringLiteral("a referência %1 não aponta para nenhum elemento").arg(qs(href.value())));
        return raw::of(it->second);
    }

    Value read(pugi::xml_node node, const Shape& s, const Where& where) {
        escopo_ = raw::of(node);
        prefixos_.clear();
        Value v;
        read(raw::of(node), resolve(s), where, 0, v);
        return v;
    }

private:
    // Reads into a value still nil.
    void read(raw::Node* node, const Resolved& s, const Where& where, int depth, Value& into) {
        if (depth > kMaxDepth) unreadable(QStringLiteral("a mensagem tem níveis demais"));
        if (--budget_ < 0) unreadable(QStringLiteral("as referências entre elementos formam valores demais"));
        const bool comAtributos = node->firstAttribute != nullptr;
        const Marcas m = comAtributos ? marcas(node) : Marcas{};
        raw::Node* n = m.href ? deref(node) : node;
        const Escopo escopo(*this, node, n, comAtributos, m.declara);
        if ((n == node ? m.nil : n->firstAttribute != nullptr) && isNilAttr(n, [this](raw::Node* x, const char* q) { return nsOf(x, q); })) {
            if (!(s.flags & Nillable)) unreadable(QStringLiteral("o elemento %1 veio nulo e não admite valor nulo").arg(where.text()));
            return;
        }
        if (s.settingNs) requireSetting(s.settingNs, where);
        switch (s.kind) {
        case Kind::Class: return readClass(n, *s.cls, depth, into);
        case Kind::Array:
            if (isByteArray(*s.array)) return scalar(Kind::Base64, nullptr, textView(n, scratch_), where, into);
            return readArray(n, *s.array, s.itemName, where, depth, into);
        case Kind::Xml: into = XmlText{innerXml(raw::node(n))}; return;
        case Kind::Any: return scalar(anyKind(n, where), nullptr, textView(n, scratch_), where, into);
        default: return scalar(s.kind, s.enumeration, textView(n, scratch_), where, into);
        }
    }

    // What an element's attributes tell the reader, in one pass over them: a reference (the first
    // href), a namespace declared, and a nil mark that may be the schema instance's one.
    struct Marcas {
        bool href = false;
        bool declara = false;
        bool nil = false;
    };
    static Marcas marcas(const raw::Node* n) {
        Marcas m;
        bool hrefVisto = false;
        for (const raw::Attr* a = n->firstAttribute; a; a = a->next) {
            const char* name = raw::name(a);
            // In line: most attributes of an encoded answer are xsi:type, which share the initial.
            if (name[0] == 'x' && name[1] == 'm' && name[2] == 'l' && name[3] == 'n' && name[4] == 's' && (name[5] == '\0' || name[5] == ':'))
                m.declara = true;
            if (!hrefVisto && same(name, "href")) {
                hrefVisto = true;
                m.href = raw::value(a)[0] == '#';
            }
            const char* local = localName(name);
            if (local != name && same(local, "nil")) m.nil = true;
        }
        return m;
    }

    void readClass(raw::Node* n, const ClassDef& c, int depth, Value& into) {
        Message& msg = Builder::message(into, c, arena_);
        ClassPlan& p = plan(c);
        // The messages of a class in one answer mostly hold the same members: room for as many
        // as the last one held, the first counted from its children.
        if (p.ultimo > 0) msg.reserve(p.ultimo);
        else {
            int children = 0;
            for (const raw::Node* ch = n->firstChild; ch; ch = ch->next) ++children;
            msg.reserve(std::min(children, int(c.members.size())));
        }
        int next = 0;
        for (raw::Node* ch = n->firstChild; ch; ch = ch->next) {
            if (raw::type(ch) != pugi::node_element) continue;
            // The local name: after the first colon, which ends the prefix when there is one.
            const char* const qname = raw::name(ch);
            const char* q = qname;
            while (*q && *q != ':') ++q;
            const char* local = *q ? q + 1 : qname;
            const size_t length = *q ? std::strlen(local) : size_t(q - qname);
            const int i = findMember(p, c, std::string_view(local, length), next);
            if (i < 0) continue;
            intoMember(msg, p, c, i, next, [&](const Resolved& shape, const Where& where, Value& v) { read(ch, shape, where, depth + 1, v); });
        }
        p.ultimo = std::max(msg.slotCount(), 1);
    }

    void readArray(raw::Node* n, const ArrayDef& a, const char* itemName, const Where& where, int depth, Value& into) {
        Array& items = Builder::array(into);
        const char* name = itemName ? itemName : a.itemName;
        const Resolved item = itemShape(a);
        // Room for a short array counted ahead; a long one grows as read, since counting all its
        // items first would be a second pass over them, out of cache.
        size_t children = 0;
        for (const raw::Node* ch = n->firstChild; ch && children < 64; ch = ch->next) ++children;
        items.reserve(children);
        for (raw::Node* ch = n->firstChild; ch; ch = ch->next) {
            if (raw::type(ch) != pugi::node_element) continue;
            // Encoded arrays name their items freely; literal ones by the registered item name.
            if (!rpc_ && !same(localName(raw::name(ch)), name)) continue;
            read(ch, item, where, depth + 1, items.emplace_back());
        }
    }

    // The kind an anyType value names in its xsi:type; a text when it names none.
    Kind anyKind(raw::Node* n, const Where& where) {
        for (const raw::Attr* at = n->firstAttribute; at; at = at->next) {
            const pugi::xml_attribute a(reinterpret_cast<pugi::xml_attribute_struct*>(const_cast<raw::Attr*>(at)));
            if (std::strcmp(localName(a.name()), "type") != 0 || !std::strchr(a.name(), ':')) continue;
            if (std::strcmp(nsOf(n, a.name()), kXsi) != 0) continue;
            const char* local = localName(a.value());
            if (std::strcmp(nsOf(n, a.value()), kXsd) == 0)
                for (Kind k : {Kind::String, Kind::Int, Kind::Long, Kind::Short, Kind::UnsignedByte, Kind::Double, Kind::Boolean, Kind::Decimal,
                               Kind::DateTime, Kind::Base64})
                    if (std::strcmp(local, xsdTypeName(k)) == 0) return k;
            unreadable(QStringLiteral("o elemento %1 traz um valor do tipo '%2', que não é um tipo simples conhecido")
                           .arg(where.text(), QString::fromUtf8(a.value()).left(60)));
        }
        return Kind::String;
    }

    pugi::xml_node body_;
    qsizetype budget_;
    bool indexed_ = false;
    std::unordered_map<std::string, pugi::xml_node> ids_;

    // A prefix's namespace at a node being read. The reader descends through every element it
    // reads and keeps the nearest one that declares a namespace (escopo_): nothing between it and
    // the node declares one, so a prefix is looked up once per such element, not at each node.
    // A value reached through a reference has no known scope and is looked up at each node.
    const char* nsOf(raw::Node* n, const char* qname) {
        if (!escopo_) return namespaceOf(n, qname);
        const char* colon = std::strchr(qname, ':');
        const std::string_view prefixo = colon ? std::string_view(qname, size_t(colon - qname)) : std::string_view();
        const void* onde = escopo_;
        for (const auto& c : prefixos_)
            if (c.escopo == onde && c.prefixo == prefixo) return c.ns;
        const char* ns = namespaceOf(escopo_, qname);
        if (prefixos_.size() >= 16) prefixos_.clear();
        prefixos_.push_back({onde, std::string(prefixo), ns});
        return ns;
    }
    // The scope of the element being read, put back when it is done.
    struct Escopo {
        ValueReader& r;
        raw::Node* antes;
        Escopo(ValueReader& leitor, raw::Node* no, raw::Node* lido, bool comAtributos, bool declara) : r(leitor), antes(leitor.escopo_) {
            if (!comAtributos) return;
            if (lido != no) r.escopo_ = nullptr;
            else if (r.escopo_ && declara) r.escopo_ = no;
        }
        ~Escopo() { r.escopo_ = antes; }
    };
    struct PrefixoVisto {
        const void* escopo;
        std::string prefixo;
        const char* ns;
    };
    raw::Node* escopo_ = nullptr;
    std::vector<PrefixoVisto> prefixos_;
};

struct Parsed {
    QByteArray buffer;  // the text parsed in place: texts read may share it
    pugi::xml_document doc;
    pugi::xml_node body;
};


// Text kept on its element rather than as a node of its own: one node per leaf value.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

// Every answer and request is read through here. With `inPlace` the text is parsed in the
// given buffer (which then belongs to `p`), with no copy of it.
void parseEnvelope(Parsed& p, const QByteArray& xml, Version v, QByteArray* inPlace = nullptr) {
    if (hasNul(xml)) unreadable(QStringLiteral("o conteúdo traz o caractere nulo, que o XML não admite"));
    // The text is parsed in a buffer of its own, which the texts read may then share.
    if (inPlace) p.buffer = std::move(*inPlace);
    else p.buffer = QByteArray(xml.constData(), xml.size());
    const pugi::xml_parse_result r = p.doc.load_buffer_inplace(p.buffer.data(), size_t(p.buffer.size()), kParseOptions);
    if (!r) {
        const QString detalhe = QStringLiteral("%1 (offset %2)").arg(qs(r.description())).arg(qint64(r.offset));
        qWarning().noquote() << "SOAP: resposta ilegível:" << detalhe;
        throw RespostaIlegivel(QStringLiteral("Resposta do serviço inválida: o conteúdo não é um XML válido (posição %1)").arg(qint64(r.offset)),
                               detalhe);
    }
    pugi::xml_node env = p.doc.document_element();
    const char* want = v == Version::Soap12 ? kEnv12 : kEnv11;
    if (!is(env, want, "Envelope")) {
        if (is(env, v == Version::Soap12 ? kEnv11 : kEnv12, "Envelope"))
            unreadable(QStringLiteral("o envelope é de outra versão do SOAP"));
        unreadable(QStringLiteral("falta o envelope SOAP"));
    }
    for (pugi::xml_node c = env.first_child(); c; c = c.next_sibling())
        if (is(c, want, "Body")) p.body = c;
    if (!p.body) unreadable(QStringLiteral("falta o corpo (Body) do envelope SOAP"));
}

void raiseIfFault(pugi::xml_node body, Version v) {
    pugi::xml_node f = firstElement(body);
    const char* envNs = v == Version::Soap12 ? kEnv12 : kEnv11;
    if (!is(f, envNs, "Fault")) return;
    if (v == Version::Soap11) {
        throw SoapFault(QString::fromUtf8(textOf(childByLocal(f, "faultcode")).trimmed()), QString::fromUtf8(textOf(childByLocal(f, "faultstring"))),
                        innerXml(childByLocal(f, "detail")));
    }
    throw SoapFault(QString::fromUtf8(textOf(childByLocal(childByLocal(f, "Code"), "Value")).trimmed()),
                    QString::fromUtf8(textOf(childByLocal(childByLocal(f, "Reason"), "Text"))), innerXml(childByLocal(f, "Detail")));
}

QString faultMessage(const QString& code, const QString& text) {
    return QStringLiteral("O serviço recusou a chamada: ") + (text.isEmpty() ? code : text);
}

}  // namespace

RespostaIlegivel::RespostaIlegivel(const QString& m, const QString& d) : NetError(m), detalhe(d) {}

SoapFault::SoapFault(const QString& c, const QString& t, const QString& d, long status)
    : NetError(faultMessage(c, t), 0, status), code(c), text(t), detail(d) {}

const char* envelopeNamespace(Version v) { return v == Version::Soap12 ? kEnv12 : kEnv11; }

QByteArray contentType(Version v, const QString& action, const char* encoding) {
    const QByteArray charset = encoding ? QByteArray(encoding) : QByteArray("utf-8");
    if (v == Version::Soap12) return "application/soap+xml; charset=" + charset + "; action=\"" + action.toUtf8() + '"';
    return "text/xml; charset=" + charset;
}

QString soapAction(const InterfaceDef& intf, const Operation& op) {
    QString a = QString::fromUtf8(intf.actionPattern);
    a.replace(QLatin1String("%operationName%"), QLatin1String(op.name));
    return a;
}

namespace {

// The envelope, written in UTF-8, in the interface's character set: only Latin-1 is asked for.
// The markup is ASCII, so every character above 0xFF is in a text or an attribute value, where a
// character reference stands for it.
QByteArray inCharset(const InterfaceDef& intf, QByteArray utf8) {
    if (!intf.encoding || qstricmp(intf.encoding, "utf-8") == 0) return utf8;
    if (qstricmp(intf.encoding, "ISO-8859-1") != 0) throw std::logic_error(std::string("SOAP: character set not supported: ") + intf.encoding);
    static const QByteArray kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    if (utf8.startsWith(kDecl)) utf8.replace(0, kDecl.size(), QByteArray("<?xml version=\"1.0\" encoding=\"") + intf.encoding + "\"?>");
    const QString text = QString::fromUtf8(utf8);
    QByteArray out;
    out.reserve(utf8.size());
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        if (c <= 0xFF)
            out += char(c);
        else
            out += "&#" + QByteArray::number(quint32(c)) + ';';
    }
    return out;
}

// The envelope of one operation's wrapper element; `fill` writes its content.
QByteArray operationEnvelope(const InterfaceDef& intf, const QByteArray& wrapper, const QList<QByteArray>& headers,
                             const std::function<void(ValueWriter&)>& fill) {
    EnvelopeWriter w;
    openEnvelope(w, intf);
    if (!headers.isEmpty()) {
        w.start(nullptr, "soap:Header");
        for (auto& h : headers) w.raw(h);
        w.end();
    }
    openBody(w, intf);
    openOperation(w, intf, wrapper);
    ValueWriter vw(intf, w);
    fill(vw);
    w.end();
    w.end();
    w.end();
    return inCharset(intf, w.take());
}

}  // namespace

QByteArray writeRequest(const Module& module, const InterfaceDef& intf, const Operation& op, const std::vector<Value>& args,
                        const QList<QByteArray>& headers) {
    if (args.size() != op.params.size())
        throw std::logic_error("SOAP " + std::string(op.name) + ": " + std::to_string(op.params.size()) + " arguments expected");
    return operationEnvelope(intf, op.name, headers, [&](ValueWriter& vw) {
        size_t i = 0;
        for (const Param& p : op.params) vw.element(paramNs(intf, p), p.name, paramShape(module, p), args[i++]);
    });
}

QByteArray writeResponse(const Module& module, const InterfaceDef& intf, const Operation& op, const Value& result) {
    return operationEnvelope(intf, QByteArray(op.name) + "Response", {}, [&](ValueWriter& vw) {
        if (op.result.name) vw.element(paramNs(intf, op.result), op.result.name, paramShape(module, op.result), result);
    });
}

QByteArray writeFault(Version v, const QString& code, const QString& text, const QString& detailXml) {
    EnvelopeWriter w;
    w.raw("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    w.start(nullptr, "soap:Envelope");
    w.declare(envelopeNamespace(v), "soap");
    w.start(nullptr, "soap:Body");
    w.start(nullptr, "soap:Fault");
    if (v == Version::Soap11) {
        w.start(nullptr, "faultcode"), w.text(code.toUtf8()), w.end();
        w.start(nullptr, "faultstring"), w.text(text.toUtf8()), w.end();
        if (!detailXml.isEmpty()) w.start(nullptr, "detail"), w.raw(detailXml.toUtf8()), w.end();
    } else {
        w.start(nullptr, "soap:Code"), w.start(nullptr, "soap:Value"), w.text(code.toUtf8()), w.end(), w.end();
        w.start(nullptr, "soap:Reason"), w.start(nullptr, "soap:Text"), w.attr("xml:lang", "pt"), w.text(text.toUtf8()), w.end(), w.end();
        if (!detailXml.isEmpty()) w.start(nullptr, "soap:Detail"), w.raw(detailXml.toUtf8()), w.end();
    }
    w.end();
    w.end();
    w.end();
    return w.take();
}

namespace {

Value readParsed(const Module& module, const InterfaceDef& intf, const Operation& op, const Parsed& p, qsizetype size) {
    raiseIfFault(p.body, intf.version);
    pugi::xml_node wrapper = firstElement(p.body);
    if (!wrapper) unreadable(QStringLiteral("o corpo do envelope está vazio"));
    if (!op.result.name) return {};
    pugi::xml_node result = childByLocal(wrapper, op.result.name);
    // Encoded answers name their result element freely: the first one is it.
    if (!result && intf.style == Style::Rpc) result = firstElement(wrapper);
    if (!result) return {};
    ValueReader r(intf, p.body, size, &p.buffer);
    return r.read(result, paramShape(module, op.result), Where{op.name, op.result.name});
}

}  // namespace

Value readResponse(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    if (std::optional<Value> v = reading::streamed(module, intf, op, xml)) return std::move(*v);
    Parsed p;
    parseEnvelope(p, xml, intf.version);
    return readParsed(module, intf, op, p, xml.size());
}

Value readResponse(const Module& module, const InterfaceDef& intf, const Operation& op, QByteArray&& xml) {
    QByteArray own = std::move(xml);
    if (std::optional<Value> v = reading::streamed(module, intf, op, own, true)) return std::move(*v);
    Parsed p;
    const qsizetype size = own.size();
    parseEnvelope(p, own, intf.version, &own);
    return readParsed(module, intf, op, p, size);
}

namespace detail {

Value readResponseParsed(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    Parsed p;
    parseEnvelope(p, xml, intf.version);
    return readParsed(module, intf, op, p, xml.size());
}

}  // namespace detail

std::vector<Value> readRequest(const Module& module, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    Parsed p;
    parseEnvelope(p, xml, intf.version);
    pugi::xml_node wrapper = firstElement(p.body);
    if (!wrapper || std::strcmp(localName(wrapper.name()), op.name) != 0 || std::strcmp(namespaceOf(wrapper, wrapper.name()), intf.ns) != 0)
        unreadable(QStringLiteral("o corpo não traz a operação %1").arg(qs(op.name)));
    ValueReader r(intf, p.body, xml.size(), &p.buffer);
    std::vector<Value> args;
    for (const Param& prm : op.params) {
        pugi::xml_node n = childByLocal(wrapper, prm.name);
        args.push_back(n ? r.read(n, paramShape(module, prm), Where{op.name, prm.name}) : Value());
    }
    return args;
}

QString maskedForLog(const QByteArray& xml, std::initializer_list<const char*> alsoSecret) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return QStringLiteral("(conteúdo que não é XML, %1 bytes)").arg(xml.size());
    auto secretName = [alsoSecret](const char* qname) {
        const QString l = QString::fromUtf8(localName(qname)).toLower();
        for (const char* extra : alsoSecret)
            if (l == QString::fromUtf8(extra).toLower()) return true;
        return l.contains(QLatin1String("senha")) || l.contains(QLatin1String("password")) || l.contains(QLatin1String("token")) ||
               l.contains(QLatin1String("hashaut")) || l.contains(QLatin1String("secret"));
    };
    struct Masker : pugi::xml_tree_walker {
        std::function<bool(const char*)> secret;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() != pugi::node_pcdata && n.type() != pugi::node_cdata) return true;
            bool hide = false;
            for (pugi::xml_node p = n.parent(); p && !hide; p = p.parent()) {
                if (p.type() != pugi::node_element) continue;
                hide = secret(p.name()) || std::strcmp(localName(p.name()), "Header") == 0;
            }
            if (hide) n.set_value("***");
            return true;
        }
    } masker;
    masker.secret = secretName;
    doc.traverse(masker);
    for (pugi::xml_node n = doc.document_element(); n;) {
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
            if (secretName(a.name())) a.set_value("***");
        if (n.first_child()) n = n.first_child();
        else {
            while (n && !n.next_sibling()) n = n.parent();
            if (n) n = n.next_sibling();
        }
    }
    std::ostringstream os;
    doc.save(os, "", pugi::format_raw | pugi::format_no_declaration);
    return QString::fromStdString(os.str());
}

}  // namespace platform::net::soap
