#pragma once
// Every operation of the modules whose name the answer mentions goes through the reader and
// the writer as an answer and as a request (the mention picks the operation as the service's
// element names do, and keeps each run short).
#include "SoapCheck.h"

namespace fuzzcheck {

inline void operations(std::initializer_list<const platform::net::soap::Module*> modules, const QByteArray& xml) {
    using namespace platform::net::soap;
    for (const Module* m : modules)
        for (const InterfaceDef& intf : m->interfaces)
            for (const Operation& op : intf.operations) {
                if (!xml.contains(op.name)) continue;
                response(*m, intf, op, xml);
                request(*m, intf, op, xml);
            }
}

// The answer of one operation as its proxy reads it; nil when it does not read.
inline platform::net::soap::Value answer(const platform::net::soap::Module& m, const char* operation, const QByteArray& xml) {
    using namespace platform::net::soap;
    const InterfaceDef& intf = *m.interfaces.begin();
    const Operation* op = findOperation(intf, QString::fromUtf8(operation));
    if (!op) fail("no such operation", operation, {});
    try {
        return readResponse(m, intf, *op, xml);
    } catch (const platform::net::NetError&) {
        return {};
    }
}

}  // namespace fuzzcheck
