#pragma once
// The rules every table of a WCF data-contract module keeps, checked the same way for each
// module: members in the code-point order of their names, the declared types known, strings,
// records and arrays nillable, array members with item names, element classes as aliases, and
// operations with the framework's result element and parameter namespaces.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/net/SoapXml.h"

namespace wcf_tables {

struct Counts {
    size_t properties = 0;
    size_t nillableValues = 0;  // value-type members that may come as nil
    size_t arrayMembers = 0;
};

inline Counts checkClasses(const platform::net::soap::Module& m) {
    using namespace platform::net::soap;
    Registry& reg = Registry::instance();
    Counts n;
    std::set<std::string> typeNames;
    for (const ClassDef& c : m.classes) {
        SCOPED_TRACE(c.name);
        typeNames.insert(c.name);
        // The service orders members by ordinal comparison of their names.
        const char* before = "";
        for (const Member& mb : c.members) {
            EXPECT_LT(std::strcmp(before, mb.name), 0) << mb.name << " after " << before;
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
            EXPECT_EQ(mb.flags & Always, 0u) << mb.name;
        }
        EXPECT_EQ(c.name, std::string(c.xmlName) + c.name[std::strlen(c.name) - 1]);
        EXPECT_TRUE(std::isdigit(c.name[std::strlen(c.name) - 1]));
    }
    for (const Alias& a : m.aliases) {
        SCOPED_TRACE(a.name);
        EXPECT_EQ(reg.find(m, a.name).cls, &reg.cls(m, a.target));
        EXPECT_EQ(typeNames.count(a.name), 0u);
    }
    return n;
}

// Every operation answers in "<operation>Result", nillable, in `resultNs`, under the action
// `actionBase` + operation; a parameter of a record, array or enumeration carries its type's
// namespace, the others none; strings, date-times, records and arrays other than the byte
// stream are nillable.
inline void checkOperations(const platform::net::soap::Module& m, const platform::net::soap::InterfaceDef& intf, const std::string& actionBase,
                            const std::string& resultNs) {
    using namespace platform::net::soap;
    Registry& reg = Registry::instance();
    for (const Operation& o : intf.operations) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(soapAction(intf, o), QString::fromStdString(actionBase) + QString::fromUtf8(o.name));
        EXPECT_EQ(std::string(o.result.name), std::string(o.name) + "Result");
        EXPECT_TRUE(o.result.flags & Nillable);
        EXPECT_EQ(o.result.ns, resultNs);
        EXPECT_FALSE(o.refused);
        for (const Param& p : o.params) {
            const bool stream = p.kind == Kind::Array && std::strcmp(p.type, "StreamBody") == 0;
            const bool nillable = p.kind == Kind::String || p.kind == Kind::DateTime || p.kind == Kind::Class || (p.kind == Kind::Array && !stream);
            EXPECT_EQ(bool(p.flags & Nillable), nillable) << p.name;
            if (p.kind == Kind::Class || p.kind == Kind::Array || p.kind == Kind::Enum) {
                const TypeRef t = reg.find(m, p.type);
                EXPECT_STREQ(p.ns, t.cls ? t.cls->ns : t.array ? t.array->ns : t.enumeration->ns) << p.name;
            } else {
                EXPECT_EQ(p.ns, nullptr) << p.name;
            }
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
    case Kind::Enum: return EnumValue{int(reg.enumeration(m, mb.type).values.size()) - 1};
    case Kind::Class: return depth > 0 ? filled(m, mb.type, depth - 1) : Message(reg.cls(m, mb.type));
    case Kind::Array: {
        const ArrayDef& a = reg.array(m, mb.type);
        if (a.itemKind == Kind::String) return Array{QStringLiteral("11222333000181"), QStringLiteral("")};
        if (a.itemKind == Kind::Int) return Array{771, 772};
        return depth > 0 ? Array{filled(m, a.itemType, depth - 1)} : Array{};
    }
    default: throw std::logic_error("no sample");
    }
}

inline platform::net::soap::Message filled(const platform::net::soap::Module& m, const char* cls, int depth) {
    platform::net::soap::Message msg(platform::net::soap::Registry::instance().cls(m, cls));
    for (const platform::net::soap::Member& mb : msg.cls().members) msg.set(QString::fromUtf8(mb.name), sample(m, mb, depth));
    return msg;
}

}  // namespace wcf_tables
