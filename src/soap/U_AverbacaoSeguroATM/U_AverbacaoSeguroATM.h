#pragma once
// Client of the insurer's cargo-insurance endorsement service (RPC/encoded SOAP 1.1, envelopes
// in ISO-8859-1). Its host is the setting VELMO_SERVICO_AVERBACAO (an https base address);
// there is no built-in host. Only averbaCTe20 is called; the other operations are declared so
// that the interface is the service's.
#include <QString>

#include <memory>

#include "platform/net/SoapClient.h"

namespace soap::averbacao {

using platform::net::soap::HttpRio;

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& interfaceDef();

class ATMWebSvrPortType : public platform::net::soap::Proxy {
public:
    // The insurer's answer text (an XML document of its own). SoapFault for a fault of the
    // service, NetError for every other failure. usuario and senha travel in the body, as the
    // service requires, and are masked in the exchange log.
    QString averbaCTe20(const QString& usuario, const QString& senha, const QString& codatm, const QString& xmlCTe);

private:
    friend std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool, const QString&, HttpRio*);
    ATMWebSvrPortType(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives the endpoint "/index.soap" on the configured host (its description
// "/index.soap?wsdl/averbaCTeRequest" with UseWSDL); HTTPRIO, when given, stays the caller's.
// NetError naming VELMO_SERVICO_AVERBACAO when the host is needed and not configured or not https.
std::unique_ptr<ATMWebSvrPortType> GetATMWebSvrPortType(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::averbacao
