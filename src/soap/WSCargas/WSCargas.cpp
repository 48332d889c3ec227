#include "soap/WSCargas/WSCargas.h"

#include "soap/WSCTe/WSCTe.h"
#include "soap/WSCargas/WSCargasTables.h"
#include "soap/WSNFe/WSNFe.h"

namespace soap::wscargas {

using namespace platform::net::soap;

namespace {

const Module& registered() {
    // The tables point into the URIs: both live as long as the process.
    static const Uris u = sgt::uris("ICargas", kContracts, kContractCount);
    static const Module& m = added(tables(u, wsnfe::module(), wscte::module()));
    return m;
}

}  // namespace

const Module& module() { return registered(); }

Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

Message Protocolos4(qint32 protocoloIntegracaoCarga, qint32 protocoloIntegracaoPedido) {
    Message m = newMessage("Protocolos4");
    m.set(u"protocoloIntegracaoCarga", protocoloIntegracaoCarga).set(u"protocoloIntegracaoPedido", protocoloIntegracaoPedido);
    return m;
}

Message Protocolos4(qint32 protocoloIntegracaoCarga) {
    Message m = newMessage("Protocolos4");
    m.set(u"protocoloIntegracaoCarga", protocoloIntegracaoCarga);
    return m;
}

namespace {

std::optional<qint32> protocolo(const Message& p, QStringView member) {
    if (!p.isStored(member) || p.get(member).isNil()) return std::nullopt;
    return qint32(p.get(member).toInt());
}

}  // namespace

std::optional<qint32> protocoloIntegracaoCarga(const Message& protocolos) { return protocolo(protocolos, u"protocoloIntegracaoCarga"); }
std::optional<qint32> protocoloIntegracaoPedido(const Message& protocolos) { return protocolo(protocolos, u"protocoloIntegracaoPedido"); }

}  // namespace soap::wscargas
