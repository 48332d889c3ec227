#pragma once
// What the modules of the transport-management service (NF-e, CT-e, MDF-e) share: its host and the
// namespace URIs of its framework, one set of settings for all of them.
#include <QString>

#include "platform/net/SoapValue.h"

#include <string>
#include <vector>

namespace soap::sgt {

struct Namespaces {
    std::string service;    // the service's default namespace, ending in "/"
    std::string contracts;  // the data-contract prefix, before the CLR namespace
    std::string message;    // the framework's message namespace
    std::string arrays;     // the framework's serialization-arrays namespace
};

// The settings VELMO_NFE_NAMESPACE, VELMO_NFE_CONTRATOS, VELMO_NFE_MENSAGEM and VELMO_NFE_ARRAYS,
// read on the first call, with the framework's published values when unset.
const Namespaces& namespaces();

// The URIs a module's tables point into, built once per module from the settings: they must
// live as long as the tables.
struct Uris {
    std::string serviceNs;   // the service's default namespace
    std::string actionBase;  // serviceNs + the interface + "/%operationName%"
    std::string messageNs;
    std::string arraysNs;
    std::vector<std::string> contracts;  // by the module's own numbering: the prefix + the CLR name

    const char* service() const { return serviceNs.c_str(); }
    const char* action() const { return actionBase.c_str(); }
    const char* message() const { return messageNs.c_str(); }
    const char* arrays() const { return arraysNs.c_str(); }
    const char* dc(int contract) const { return contracts[size_t(contract)].c_str(); }
};
// The URIs of the interface `intf` whose tables use the CLR namespaces `clrs`, in that order.
Uris uris(const char* intf, const char* const* clrs, int count);

// The address of one of the service's endpoints ("NFe.svc") on the host VELMO_SERVICO_NFE, or
// with useWSDL its description address. NetError naming `service` when the host is not set or
// is not an https address.
QString address(const char* endpoint, const QString& service, bool useWSDL);

// The members every result envelope of the service has; the service's own failures come in
// them, and the caller judges them.
struct Envelope {
    platform::net::soap::Message envelope;
    qint32 CodigoMensagem() const;
    QString DataRetorno() const;
    QString Mensagem() const;
    bool Status() const;
};

// The envelope an answer gave, or one of class `cls` with every member unset when the answer
// carried no result element.
platform::net::soap::Message envelopeOf(const platform::net::soap::Value& result, const platform::net::soap::ClassDef& cls);

}  // namespace soap::sgt
