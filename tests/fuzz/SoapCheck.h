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

// The answer read straight from its text reads as its parsed tree does, and is never one the
// tree refuses.
inline void bothReaders(const Module& m, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    const std::optional<Value> streamed = detail::readResponseStreamed(m, intf, op, xml);
    if (!streamed) return;
    Value parsed;
    try {
        parsed = detail::readResponseParsed(m, intf, op, xml);
    } catch (const platform::net::NetError& e) {
        fail("the streaming reader took an answer the tree refuses", xml, e.what());
    }
    const QByteArray a = writeResponse(m, intf, op, *streamed), b = writeResponse(m, intf, op, parsed);
    if (a != b) fail("the two readers read the answer differently", a, b);
}

inline void response(const Module& m, const InterfaceDef& intf, const Operation& op, const QByteArray& xml) {
    bothReaders(m, intf, op, xml);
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
