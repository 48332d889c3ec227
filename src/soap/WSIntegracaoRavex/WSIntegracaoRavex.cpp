#include "soap/WSIntegracaoRavex/WSIntegracaoRavex.h"

#include "soap/WSIntegracaoRavex/WSIntegracaoRavexTables.h"

namespace soap::ravex {

using namespace platform::net::soap;

namespace {

Uris read() {
    Uris u;
    u.serviceNs = setting("VELMO_RAVEX_NAMESPACE", "http://tempuri.org/sivirafull/Service.asmx");
    while (u.serviceNs.size() > 1 && u.serviceNs.back() == '/') u.serviceNs.pop_back();
    u.actionBase = u.serviceNs + "/%operationName%";
    return u;
}

const Module& registered() {
    // The tables point into the URIs: both live as long as the process.
    static const Uris u = read();
    static const Module& m = added(tables(u));
    return m;
}

QString defaultAddress(bool useWSDL) {
    const QString base = httpsBase("VELMO_SERVICO_RAVEX", QStringLiteral("de monitoramento de viagens"));
    return base + QStringLiteral("/sivirafull/Service.asmx") + (useWSDL ? QStringLiteral("?WSDL") : QString());
}

Retorno2 retornoOf(const Value& v) { return {v.isNil() ? Message(Registry::instance().cls(registered(), "Retorno2")) : v.message()}; }

}  // namespace

const Module& module() { return registered(); }

const InterfaceDef& SiviraFullWebServiceSoapDef() { return *registered().interfaces.begin(); }

Message newMessage(const char* className) { return Message(Registry::instance().cls(registered(), className)); }

qint32 Retorno2::Id() const { return qint32(retorno.get(u"Id").toInt()); }
QString Retorno2::Mensagem() const { return retorno.get(u"Mensagem").toString(); }
bool Retorno2::IsMensagemStored() const { return retorno.isStored(u"Mensagem"); }
QString Retorno2::Identificador() const { return retorno.get(u"Identificador").toString(); }

SiviraFullWebServiceSoap::SiviraFullWebServiceSoap(bool useWSDL, const QString& addr, HttpRio* rio)
    : Proxy(registered(), SiviraFullWebServiceSoapDef(), useWSDL, addr, rio,
            ServiceBinding{"SiviraFullWebService", "SiviraFullWebServiceSoap12", defaultAddress}) {}

Retorno2 SiviraFullWebServiceSoap::ImportarViagem(const QString& Login, const QString& Senha, const Message& Viagem) {
    return retornoOf(call("ImportarViagem", {Login, Senha, Viagem}));
}

Retorno2 SiviraFullWebServiceSoap::CancelarViagem(const QString& Login, const QString& Senha, qint32 IdViagem, const QString& Identificador,
                                                  const QString& Cnpj, const QString& Anomalia) {
    return retornoOf(call("CancelarViagem", {Login, Senha, IdViagem, Identificador, Cnpj, Anomalia}));
}

void SiviraFullWebServiceSoap::GravarLog(const QString& Login, const QString& Senha, const QString& Texto, const QString& Arquivo) {
    call("GravarLog", {Login, Senha, Texto, Arquivo});
}

std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL, const QString& Addr, HttpRio* HTTPRIO) {
    return std::unique_ptr<SiviraFullWebServiceSoap>(new SiviraFullWebServiceSoap(UseWSDL, Addr, HTTPRIO));
}

}  // namespace soap::ravex
