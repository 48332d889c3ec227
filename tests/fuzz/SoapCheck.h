#pragma once
// What every SOAP answer target checks: an answer reads or raises NetError (SoapFault for a
// fault), nothing else; what reads writes back to an envelope that reads to the same text.
#include <cstdio>
#include <cstdlib>

#include "platform/net/SoapXml.h"

namespace fuzzcheck {

using namespace platform::net::soap;

[[noreturn]] inline void fail(const char* what, const QByteArray& a, const QByteArray& b) {
    std::fprintf(stderr, "%s\n--- first:\n%s\n--- second:\n%s\n", what, a.constData(), b.constData());
    std::abort();
}

inline void response(const Module& m, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    Value v;
    try {
        v = readResponse(m, intf, op, xml);
    } catch (const platform::net::NetError&) {
        return;
    }
    const QByteArray once = writeResponse(m, intf, op, v);
    Value again;
    try {
        again = readResponse(m, intf, op, once);
    } catch (const platform::net::NetError& e) {
        fail(e.what(), xml, once);
    }
    const QByteArray twice = writeResponse(m, intf, op, again);
    if (once != twice) fail("the answer written back reads differently", once, twice);
}

inline void request(const Module& m, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    try {
        readRequest(m, intf, op, xml);
    } catch (const platform::net::NetError&) {
    }
}

}  // namespace fuzzcheck
