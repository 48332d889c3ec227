#include "soap/SGT/SGT.h"

#include "platform/net/SoapClient.h"

namespace soap::sgt {

using platform::net::soap::setting;

const Namespaces& namespaces() {
    static const Namespaces n{
        setting("VELMO_NFE_NAMESPACE", "http://tempuri.org/"),
        setting("VELMO_NFE_CONTRATOS", "http://schemas.datacontract.org/2004/07/"),
        setting("VELMO_NFE_MENSAGEM", "http://schemas.microsoft.com/Message"),
        setting("VELMO_NFE_ARRAYS", "http://schemas.microsoft.com/2003/10/Serialization/Arrays"),
    };
    return n;
}

Uris uris(const char* intf, const char* const* clrs, int count) {
    const Namespaces& n = namespaces();
    Uris u;
    u.serviceNs = n.service;
    u.actionBase = n.service + intf + "/%operationName%";
    u.messageNs = n.message;
    u.arraysNs = n.arrays;
    for (int i = 0; i < count; ++i) u.contracts.push_back(n.contracts + clrs[i]);
    return u;
}

QString address(const char* endpoint, const QString& service, bool useWSDL) {
    const QString base = platform::net::soap::httpsBase("VELMO_SERVICO_NFE", service);
    return base + QStringLiteral("/SGT.WebService/") + QString::fromUtf8(endpoint) + (useWSDL ? QStringLiteral("?wsdl") : QString());
}

qint32 Envelope::CodigoMensagem() const { return qint32(envelope.get(u"CodigoMensagem").toInt()); }
QString Envelope::DataRetorno() const { return envelope.get(u"DataRetorno").toString(); }
QString Envelope::Mensagem() const { return envelope.get(u"Mensagem").toString(); }
bool Envelope::Status() const { return envelope.get(u"Status").toBool(); }

platform::net::soap::Message envelopeOf(const platform::net::soap::Value& result, const platform::net::soap::ClassDef& cls) {
    return result.isNil() ? platform::net::soap::Message(cls) : result.message();
}

}  // namespace soap::sgt
