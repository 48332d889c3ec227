#pragma once
// Client of the trip-monitoring service "SiviraFullWebService" (SOAP 1.1, document/literal):
// the interface SiviraFullWebServiceSoap with its 27 operations, all callable through
// Proxy::call; typed what the trip integration sends and reads. The two plain-HTTP interfaces
// of the contract are declared in the tables, without a factory, and refused. The host is the
// setting VELMO_SERVICO_RAVEX (an https base address); the namespace is VELMO_RAVEX_NAMESPACE,
// read once when the module is first used. Login and Senha go in every body, never in the log.
#include <QString>

#include <memory>

#include "platform/net/SoapClient.h"

namespace soap::ravex {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& SiviraFullWebServiceSoapDef();
// A new message of the module's class by program name: optional members unset, the
// always-written ones at their empty value.
Message newMessage(const char* className);

// The service's report of an import or a cancellation.
struct Retorno2 {
    Message retorno;
    qint32 Id() const;
    QString Mensagem() const;
    bool IsMensagemStored() const;
    QString Identificador() const;
};

class SiviraFullWebServiceSoap : public platform::net::soap::Proxy {
public:
    // Each raises SoapFault for a fault of the service and NetError for every other failure;
    // an answer without its result gives a Retorno2 with every member unset.
    Retorno2 ImportarViagem(const QString& Login, const QString& Senha, const Message& Viagem);
    Retorno2 CancelarViagem(const QString& Login, const QString& Senha, qint32 IdViagem, const QString& Identificador, const QString& Cnpj,
                            const QString& Anomalia);
    void GravarLog(const QString& Login, const QString& Senha, const QString& Texto, const QString& Arquivo);

private:
    friend std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool, const QString&, HttpRio*);
    SiviraFullWebServiceSoap(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives "/sivirafull/Service.asmx" on the configured host, or with UseWSDL that
// address with "?WSDL", the service "SiviraFullWebService" and the port
// "SiviraFullWebServiceSoap12"; HTTPRIO, when given, stays the caller's. NetError when the host
// is needed and not configured, or is not an https address.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::ravex
