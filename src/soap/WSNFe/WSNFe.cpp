#include "soap/WSNFe/WSNFe.h"

#include "soap/WSNFe/WSNFeTables.h"

namespace soap::wsnfe {

using namespace platform::net::soap;

namespace {

Uris read() {
    Uris u;
    u.serviceNs = setting("VELMO_NFE_NAMESPACE", "http://tempuri.org/");
    u.actionBase = u.serviceNs + "INFe/%operationName%";
    u.messageNs = setting("VELMO_NFE_MENSAGEM", "http://schemas.microsoft.com/Message");
    u.arraysNs = setting("VELMO_NFE_ARRAYS", "http://schemas.microsoft.com/2003/10/Serialization/Arrays");
    const std::string prefix = setting("VELMO_NFE_CONTRATOS", "http://schemas.datacontract.org/2004/07/");
    for (const char* clr : kContracts) u.contracts.push_back(prefix + clr);
    return u;
}

const Module& registered() {
    static const Module& m = added(tables(uris()));
    return m;
}

QString defaultAddress(bool useWSDL) { return serviceAddress("NFe.svc", QStringLiteral("de NF-e da gestão de transportes"), useWSDL); }

}  // namespace

const Uris& uris() {
    // The tables point into the URIs: both live as long as the process.
    static const Uris u = read();
    return u;
}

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

qint32 Retorno::CodigoMensagem() const { return qint32(envelope.get(u"CodigoMensagem").toInt()); }
QString Retorno::DataRetorno() const { return envelope.get(u"DataRetorno").toString(); }
QString Retorno::Mensagem() const { return envelope.get(u"Mensagem").toString(); }
bool Retorno::Status() const { return envelope.get(u"Status").toBool(); }

Message envelopeOf(const Value& result, const Module& module, const char* className) {
    return result.isNil() ? Message(Registry::instance().cls(module, className)) : result.message();
}

QString serviceAddress(const char* file, const QString& service, bool useWSDL) {
    const QString base = httpsBase("VELMO_SERVICO_NFE", service);
    return base + QStringLiteral("/SGT.WebService/") + QString::fromUtf8(file) + (useWSDL ? QStringLiteral("?wsdl") : QString());
}

QString RetornoOfstring2::Objeto() const { return envelope.get(u"Objeto").toString(); }
bool RetornoOfboolean2::Objeto() const { return envelope.get(u"Objeto").toBool(); }

INFe::INFe(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), INFeDef(), useWSDL, addr, rio, ServiceBinding{"NFe", "BasicHttpBinding_INFe", defaultAddress}) {}

RetornoOfstring2 INFe::EnviarArquivoXMLNFe(const QByteArray& arquivo) {
    return {{envelopeOf(call("EnviarArquivoXMLNFe", {arquivo}), module_, "RetornoOfstring2")}};
}

RetornoOfboolean2 INFe::IntegrarNotasFiscais(const Message& protocolo, const std::vector<Message>& TokensXMLNotasFiscais) {
    Array tokens(TokensXMLNotasFiscais.begin(), TokensXMLNotasFiscais.end());
    return {{envelopeOf(call("IntegrarNotasFiscais", {protocolo, std::move(tokens)}), module_, "RetornoOfboolean2")}};
}

std::unique_ptr<INFe> GetINFe(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<INFe>(new INFe(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::wsnfe
