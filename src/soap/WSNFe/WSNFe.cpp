#include "soap/WSNFe/WSNFe.h"

#include "soap/WSNFe/WSNFeTables.h"

namespace soap::wsnfe {

using namespace platform::net::soap;

namespace {

std::string setting(const char* name, const char* fallback) {
    const QString v = qEnvironmentVariable(name).trimmed();
    return v.isEmpty() ? std::string(fallback) : v.toStdString();
}

Uris uris() {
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
    // The tables point into the URIs: both live as long as the process.
    static const Uris u = uris();
    static const Module& m = []() -> const Module& {
        const Module& t = tables(u);
        Registry::instance().add(t);
        return t;
    }();
    return m;
}

QString defaultAddress(bool useWSDL) {
    const QString base = httpsBase("VELMO_SERVICO_NFE", QStringLiteral("de NF-e da gestão de transportes"));
    return base + QStringLiteral("/SGT.WebService/NFe.svc") + (useWSDL ? QStringLiteral("?wsdl") : QString());
}

Message envelopeOf(const Value& v, const char* cls) { return v.isNil() ? newMessage(cls) : v.message(); }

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

qint32 RetornoOfstring2::CodigoMensagem() const { return qint32(envelope.get(u"CodigoMensagem").toInt()); }
QString RetornoOfstring2::DataRetorno() const { return envelope.get(u"DataRetorno").toString(); }
QString RetornoOfstring2::Mensagem() const { return envelope.get(u"Mensagem").toString(); }
QString RetornoOfstring2::Objeto() const { return envelope.get(u"Objeto").toString(); }
bool RetornoOfstring2::Status() const { return envelope.get(u"Status").toBool(); }

qint32 RetornoOfboolean2::CodigoMensagem() const { return qint32(envelope.get(u"CodigoMensagem").toInt()); }
QString RetornoOfboolean2::DataRetorno() const { return envelope.get(u"DataRetorno").toString(); }
QString RetornoOfboolean2::Mensagem() const { return envelope.get(u"Mensagem").toString(); }
bool RetornoOfboolean2::Objeto() const { return envelope.get(u"Objeto").toBool(); }
bool RetornoOfboolean2::Status() const { return envelope.get(u"Status").toBool(); }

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
