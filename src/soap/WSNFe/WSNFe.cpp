#include "soap/WSNFe/WSNFe.h"

#include "soap/SGT/SGT.h"
#include "soap/WSNFe/WSNFeTables.h"

namespace soap::wsnfe {

using namespace platform::net::soap;

namespace {

const Module& registered() {
    // The tables point into the URIs: both live as long as the process.
    static const Uris u = sgt::uris("INFe", kContracts, kContractCount);
    static const Module& m = added(tables(u));
    return m;
}

QString defaultAddress(bool useWSDL) {
    return sgt::address("NFe.svc", QStringLiteral("de NF-e da gestão de transportes"), useWSDL);
}

Message envelopeOf(const Value& v, const char* cls) { return sgt::envelopeOf(v, Registry::instance().cls(registered(), cls)); }

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& INFeDef() { return *registered().interfaces.begin(); }

Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

Message Protocolos4(qint32 protocoloIntegracaoCarga, qint32 protocoloIntegracaoPedido) {
    Message m = newMessage("Protocolos4");
    m.set(u"protocoloIntegracaoCarga", protocoloIntegracaoCarga).set(u"protocoloIntegracaoPedido", protocoloIntegracaoPedido);
    return m;
}

Message TokenNF2(const QString& token) {
    Message m = newMessage("TokenNF2");
    const EnumDef& tipo = Registry::instance().enumeration(registered(), "TipoNotaFiscalIntegrada");
    m.set(u"TipoNotaFiscalIntegrada", EnumValue{enumOrdinal(tipo, u"Faturamento")}).set(u"Token", token);
    return m;
}

QString RetornoOfstring2::Objeto() const { return envelope.get(u"Objeto").toString(); }

bool RetornoOfboolean2::Objeto() const { return envelope.get(u"Objeto").toBool(); }

INFe::INFe(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), INFeDef(), useWSDL, addr, rio, ServiceBinding{"NFe", "BasicHttpBinding_INFe", defaultAddress}) {}

RetornoOfstring2 INFe::EnviarArquivoXMLNFe(const QByteArray& arquivo) {
    return {envelopeOf(call("EnviarArquivoXMLNFe", {arquivo}), "RetornoOfstring2")};
}

RetornoOfboolean2 INFe::IntegrarNotasFiscais(const Message& protocolo, const std::vector<Message>& TokensXMLNotasFiscais) {
    Array tokens(TokensXMLNotasFiscais.begin(), TokensXMLNotasFiscais.end());
    return {envelopeOf(call("IntegrarNotasFiscais", {protocolo, std::move(tokens)}), "RetornoOfboolean2")};
}

std::unique_ptr<INFe> GetINFe(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<INFe>(new INFe(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::wsnfe
