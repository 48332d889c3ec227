/*
 * Builds the tables of the WSTransacional interface around a namespace taken from a setting, and
 * composes its request message. Lookups of the interface and of the message classes go through one
 * function, so the tables are built and added before they are used.
 */
#include "soap/WS_PamCard/WS_PamCard.h"

#include <string>

namespace soap::pamcard {

using namespace platform::net::soap;

namespace {

// The tables are built on the first call; a later call with another ns would still return the
// first ones.
const Module& tables(const char* ns) {
    // Every element below the operation goes without namespace.
    static const Module m{
        "WS_PamCard",
        {
            {"requestTO", "requestTO", ns,
             {{"context", Kind::String, nullptr, Optional | Unqualified},
              {"fields", Kind::Array, "responseTO", Optional | Nillable | Unqualified | Unwrapped}}},
            {"fieldTO", "fieldTO", ns, {{"key", Kind::String, nullptr, Optional | Unqualified}, {"value", Kind::String, nullptr, Optional | Unqualified}}},
        },
        {{"responseTO", "responseTO", ns, Kind::Class, "fieldTO", "fields"}},
        {},
        {{"WSTransacional", ns, "", Style::Document, Version::Soap11,
          {{"execute", {{"arg0", Kind::Class, "requestTO", Unqualified}}, {"return", Kind::Array, "responseTO", Unqualified, nullptr, "fields"}, true}}}},
    };
    return m;
}

// The namespace string is static, so the pointer handed to tables() stays valid after this
// function returns.
const Module& registered() {
    static const std::string ns = setting("VELMO_PAMCARD_NAMESPACE", "http://tempuri.org/WSTransacional");
    static const Module& m = added(tables(ns.c_str()));
    return m;
}

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& WSTransacionalDef() { return *registered().interfaces.begin(); }

Message requestTO(const QString& context, const std::vector<std::pair<QString, QString>>& fields) {
    const Registry& reg = Registry::instance();
    Message rq(reg.cls(registered(), "requestTO"));
    rq.set(u"context", context);
    if (fields.empty()) return rq;
    Array items;
    // Pairs keep their order and repeated keys are not merged: (a, 1) and (a, 2) give two fieldTO
    // items.
    for (const auto& [key, value] : fields) items.push_back(Message(reg.cls(registered(), "fieldTO")).set(u"key", key).set(u"value", value));
    rq.set(u"fields", std::move(items));
    return rq;
}

}  // namespace soap::pamcard
