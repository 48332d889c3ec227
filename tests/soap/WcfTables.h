#pragma once
// The rules every table of a WCF data-contract module keeps, checked the same way for each
// module: members in the code-point order of their names, the declared types known, strings,
// records and arrays nillable, array members with item names, element classes as aliases,
// operations with the framework's result element and parameter namespaces, and the factories.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/net/SoapXml.h"

namespace wcf_tables {

struct Counts {
    size_t properties = 0;
    size_t nillableValues = 0;  // value-type members that may come as nil
    size_t arrayMembers = 0;
    Counts& operator+=(const Counts& o) {
        properties += o.properties, nillableValues += o.nillableValues, arrayMembers += o.arrayMembers;
        return *this;
    }
};

// One class, whichever module declared it: its member types are found in that module. A class
// whose elements are all required (`tableOrder`) keeps the service's own order instead, which is
// not alphabetical, and writes them all.
inline Counts checkClass(const platform::net::soap::ClassDef& c, bool tableOrder = false) {
    using namespace platform::net::soap;
    SCOPED_TRACE(c.name);
    const Registry& reg = Registry::instance();
    const Module& m = reg.moduleOf(c);
    Counts n;
    // The service orders members by ordinal comparison of their names.
    const char* before = "";
    for (const Member& mb : c.members) {
        if (!tableOrder) {
            EXPECT_LT(std::strcmp(before, mb.name), 0) << mb.name << " after " << before;
        }
        before = mb.name;
        ++n.properties;
        const bool valueType = mb.kind != Kind::String && mb.kind != Kind::Class && mb.kind != Kind::Array;
        if (valueType && (mb.flags & Nillable)) ++n.nillableValues;
        if (!valueType) {
            EXPECT_TRUE(mb.flags & Nillable) << mb.name;
        }
        if (mb.kind == Kind::Array) {
            ++n.arrayMembers;
            EXPECT_NE(mb.itemName, nullptr) << mb.name;
        }
        if (mb.type) {
            EXPECT_TRUE(reg.find(m, mb.type)) << mb.name << " names " << mb.type;
        }
        EXPECT_EQ(mb.flags & Always, tableOrder ? unsigned(Always) : 0u) << mb.name;
        // Only a required value without a nil form refuses to go without one.
        EXPECT_EQ(bool(mb.flags & Valued), tableOrder && !(mb.flags & Nillable) && mb.kind == Kind::DateTime) << mb.name;
    }
    EXPECT_EQ(c.name, std::string(c.xmlName) + c.name[std::strlen(c.name) - 1]);
    EXPECT_TRUE(std::isdigit(c.name[std::strlen(c.name) - 1]));
    return n;
}

// The module's own classes, and its aliases of them.
inline bool listed(std::initializer_list<const char*> names, const char* name) {
    return std::any_of(names.begin(), names.end(), [name](const char* n) { return std::strcmp(n, name) == 0; });
}

inline Counts checkClasses(const platform::net::soap::Module& m, std::initializer_list<const char*> tableOrder = {}) {
    using namespace platform::net::soap;
    Registry& reg = Registry::instance();
    Counts n;
    std::set<std::string> typeNames;
    for (const ClassDef& c : m.classes) {
        typeNames.insert(c.name);
        n += checkClass(c, listed(tableOrder, c.name));
    }
    for (const Alias& a : m.aliases) {
        if (a.from) continue;  // a shared contract: see knownTypes
        SCOPED_TRACE(a.name);
        EXPECT_EQ(reg.find(m, a.name).cls, &reg.cls(m, a.target));
        EXPECT_EQ(typeNames.count(a.name), 0u);
    }
    return n;
}

// Every type a module knows by name: its own, those its aliases name within it, and those it
// names from the modules whose data contracts it shares (`shared`, or none).
struct KnownTypes {
    std::set<const platform::net::soap::ClassDef*> classes;
    std::set<const platform::net::soap::ArrayDef*> arrays;
    std::set<const platform::net::soap::EnumDef*> enums;
    size_t classNames = 0;  // program names of classes, aliases included
    size_t ownAliases = 0;
    size_t sharedAliases = 0;
    Counts counts;  // over `classes`
};

inline KnownTypes knownTypes(const platform::net::soap::Module& m, std::initializer_list<const platform::net::soap::Module*> shared,
                             std::initializer_list<const char*> tableOrder = {}) {
    using namespace platform::net::soap;
    Registry& reg = Registry::instance();
    KnownTypes k;
    k.classNames = m.classes.size();
    for (const ClassDef& c : m.classes) k.classes.insert(&c);
    for (const ArrayDef& a : m.arrays) k.arrays.insert(&a);
    for (const EnumDef& e : m.enums) k.enums.insert(&e);
    for (const Alias& a : m.aliases) {
        SCOPED_TRACE(a.name);
        const TypeRef t = reg.find(m, a.name);
        EXPECT_TRUE(t);
        if (a.from) {
            EXPECT_NE(std::find(shared.begin(), shared.end(), a.from), shared.end()) << a.from->name;
            ++k.sharedAliases;
        } else {
            ++k.ownAliases;
        }
        if (t.cls) k.classes.insert(t.cls), ++k.classNames;
        if (t.array) k.arrays.insert(t.array);
        if (t.enumeration) k.enums.insert(t.enumeration);
    }
    for (const ClassDef* c : k.classes) k.counts += checkClass(*c, listed(tableOrder, c->name));
    return k;
}

inline KnownTypes knownTypes(const platform::net::soap::Module& m, const platform::net::soap::Module* shared) {
    return shared ? knownTypes(m, {shared}) : knownTypes(m, std::initializer_list<const platform::net::soap::Module*>{});
}

// A document/literal SOAP 1.1 interface whose every operation answers in "<operation>Result",
// nillable, in `resultNs`, under the action `actionBase` + operation; a parameter of a record,
// array or enumeration carries its type's namespace, the others none.
inline void checkOperations(const platform::net::soap::Module& m, const platform::net::soap::InterfaceDef& intf, const std::string& actionBase,
                            const std::string& resultNs) {
    using namespace platform::net::soap;
    Registry& reg = Registry::instance();
    EXPECT_EQ(intf.style, Style::Document);
    EXPECT_EQ(intf.version, Version::Soap11);
    for (const Operation& o : intf.operations) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(soapAction(intf, o), QString::fromStdString(actionBase) + QString::fromUtf8(o.name));
        EXPECT_EQ(std::string(o.result.name), std::string(o.name) + "Result");
        EXPECT_TRUE(o.result.flags & Nillable);
        EXPECT_EQ(o.result.ns, resultNs);
        EXPECT_FALSE(o.refused);
        for (const Param& p : o.params) {
            if (p.kind == Kind::Class || p.kind == Kind::Array || p.kind == Kind::Enum) {
                const TypeRef t = reg.find(m, p.type);
                EXPECT_STREQ(p.ns, t.cls ? t.cls->ns : t.array ? t.array->ns : t.enumeration->ns) << p.name;
            } else {
                EXPECT_EQ(p.ns, nullptr) << p.name;
            }
        }
    }
}

// Parameters of a service whose date-times are nullable: strings, date-times, records and
// arrays other than the byte stream are nillable, the others not.
inline void checkNillableParams(const platform::net::soap::InterfaceDef& intf) {
    using namespace platform::net::soap;
    for (const Operation& o : intf.operations) {
        SCOPED_TRACE(o.name);
        for (const Param& p : o.params) {
            const bool stream = p.kind == Kind::Array && std::strcmp(p.type, "StreamBody") == 0;
            const bool nillable = p.kind == Kind::String || p.kind == Kind::DateTime || p.kind == Kind::Class || (p.kind == Kind::Array && !stream);
            EXPECT_EQ(bool(p.flags & Nillable), nillable) << p.name;
        }
    }
}

// A message of `cls` with every member set, nested classes down to `depth` levels, arrays of
// records with one item and of texts or ints with two.
inline platform::net::soap::Message filled(const platform::net::soap::Module& m, const char* cls, int depth);

inline platform::net::soap::Value sample(const platform::net::soap::Module& m, const platform::net::soap::Member& mb, int depth) {
    using namespace platform::net::soap;
    Registry& reg = Registry::instance();
    switch (mb.kind) {
    case Kind::String: return QString::fromUtf8(mb.name) + QStringLiteral(" ç");
    case Kind::Int: return int(std::strlen(mb.name));
    case Kind::Long: return qint64(9007199254740993LL);
    case Kind::Double: return 11222333000181.5;
    case Kind::Boolean: return true;
    case Kind::Decimal: return rtl::Decimal::fromString(QStringLiteral("1234.5678"));
    case Kind::DateTime: return XsDateTime::fromString(u"2026-12-17T06:40:00-03:00");
    case Kind::Any: return rtl::Decimal::fromString(QStringLiteral("12.50"));
    case Kind::Enum: return EnumValue{int(reg.enumeration(m, mb.type).values.size()) - 1};
    case Kind::Class: return depth > 0 ? filled(m, mb.type, depth - 1) : Message(reg.cls(m, mb.type));
    case Kind::Array: {
        const ArrayDef& a = reg.array(m, mb.type);
        if (a.itemKind == Kind::String) return Array{QStringLiteral("11222333000181"), QStringLiteral("")};
        if (a.itemKind == Kind::Int) return Array{771, 772};
        if (a.itemKind == Kind::Any) return Array{5, QStringLiteral("a"), true};
        if (a.itemKind == Kind::Enum) return Array{EnumValue{0}};
        // The item type is a name of the module that declared the array.
        return depth > 0 ? Array{filled(reg.moduleOf(a), a.itemType, depth - 1)} : Array{};
    }
    default: throw std::logic_error("no sample");
    }
}

inline platform::net::soap::Message filled(const platform::net::soap::Module& m, const char* cls, int depth) {
    platform::net::soap::Registry& reg = platform::net::soap::Registry::instance();
    platform::net::soap::Message msg(reg.cls(m, cls));
    // The member types are names of the module that declared the class (a shared one's own).
    const platform::net::soap::Module& own = reg.moduleOf(msg.cls());
    for (const platform::net::soap::Member& mb : msg.cls().members) msg.set(QString::fromUtf8(mb.name), sample(own, mb, depth));
    return msg;
}

// A factory's remote-interface object after GetX(useWSDL, addr).
struct FactoryCase {
    const char* name;
    bool useWSDL;
    QString addr;
    QString url, wsdl, service, port;
};

template <class Get>
void checkFactory(Get get, std::initializer_list<FactoryCase> cases) {
    for (const FactoryCase& k : cases) {
        SCOPED_TRACE(k.name);
        auto proxy = get(k.useWSDL, k.addr);
        EXPECT_EQ(proxy->rio().url, k.url);
        EXPECT_EQ(proxy->rio().wsdlLocation, k.wsdl);
        EXPECT_EQ(proxy->rio().service, k.service);
        EXPECT_EQ(proxy->rio().port, k.port);
    }
}

}  // namespace wcf_tables
