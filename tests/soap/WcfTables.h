#pragma once
// The checks that the tables of every WCF-style service module pass, whichever module
// declared a class: members in the service's order, reference types nillable, names found.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>

#include "platform/net/SoapXml.h"

namespace wcf {

using namespace platform::net::soap;

struct Counts {
    size_t properties = 0, nillableValues = 0, arrayMembers = 0;
    Counts& operator+=(const Counts& o) {
        properties += o.properties, nillableValues += o.nillableValues, arrayMembers += o.arrayMembers;
        return *this;
    }
};

inline Counts checkClass(const ClassDef& c) {
    SCOPED_TRACE(c.name);
    const Registry& reg = Registry::instance();
    const Module& m = reg.moduleOf(c);
    Counts n;
    // The service orders members by ordinal comparison of their names.
    const char* before = "";
    for (const Member& mb : c.members) {
        EXPECT_LT(std::strcmp(before, mb.name), 0) << mb.name << " after " << before;
        before = mb.name;
        ++n.properties;
        const bool valueType = mb.kind != Kind::String && mb.kind != Kind::Class && mb.kind != Kind::Array;
        if (valueType && (mb.flags & Nillable)) ++n.nillableValues;
        if (!valueType) { EXPECT_TRUE(mb.flags & Nillable) << mb.name; }
        if (mb.kind == Kind::Array) {
            ++n.arrayMembers;
            EXPECT_NE(mb.itemName, nullptr) << mb.name;
        }
        if (mb.type) { EXPECT_TRUE(reg.find(m, mb.type)) << mb.name << " names " << mb.type; }
        EXPECT_EQ(mb.flags & Always, 0u) << mb.name;
    }
    EXPECT_EQ(c.name, std::string(c.xmlName) + c.name[std::strlen(c.name) - 1]);
    EXPECT_TRUE(std::isdigit(c.name[std::strlen(c.name) - 1]));
    return n;
}

// Actions are `actionBase` + the operation; results "<operation>Result" in `resultNs`.
inline void checkInterface(const Module& m, const InterfaceDef& intf, const QString& actionBase, const std::string& resultNs) {
    EXPECT_EQ(intf.style, Style::Document);
    EXPECT_EQ(intf.version, Version::Soap11);
    for (const Operation& o : intf.operations) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(soapAction(intf, o), actionBase + QString::fromUtf8(o.name));
        EXPECT_EQ(std::string(o.result.name), std::string(o.name) + "Result");
        EXPECT_TRUE(o.result.flags & Nillable);
        EXPECT_EQ(o.result.ns, resultNs);
        EXPECT_FALSE(o.refused);
        for (const Param& p : o.params) {
            if (p.kind != Kind::Class && p.kind != Kind::Array) continue;
            const TypeRef t = Registry::instance().find(m, p.type);
            EXPECT_STREQ(p.ns, t.cls ? t.cls->ns : t.array->ns) << p.name;
        }
    }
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

}  // namespace wcf
