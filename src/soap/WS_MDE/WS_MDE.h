#pragma once
// Client of the product's XML document service, which keeps the NF-e that suppliers addressed
// to the company and their state: an RPC/encoded SOAP 1.1 service. Its host is the setting
// VELMO_SERVICO_MDE (an https base address); there is no built-in host. The service's generic
// data-provider operations (a command text for its provider) are not part of this client.
#include <QString>

#include <memory>
#include <vector>

#include "platform/net/SoapClient.h"

namespace soap::ws_mde {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

const platform::net::soap::Module& module();
// The library's start-up: the module and its interface registered before any call.
void RegistraIKorvid();
const platform::net::soap::ClassDef& NFeStruct();
// A new NFeStruct: chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento,
// docdestinatario, nomedestinatario, cnpj, nnf, codnf, xmldestinatario, eventos, email.
Message newNFeStruct();
using NFeStructArray = std::vector<Message>;

class IKorvid : public platform::net::soap::Proxy {
public:
    // Both raise SoapFault for a fault of the service and NetError for every other failure.
    quint8 XmlArmazenado(const QString& grupo, const QString& chave);
    // `customwhere` is a filter in the service's own query language: it is the caller's fixed
    // text, never anything a user typed.
    NFeStructArray ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial, const QString& datafinal,
                                           int limit, const QString& customwhere);

private:
    friend std::unique_ptr<IKorvid> GetIKorvid(bool, const QString&, HttpRio*);
    IKorvid(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives the default address on the configured host (its description address
// with UseWSDL, service "IKorvidservice", port "IKorvidPort"); HTTPRIO, when given, stays the
// caller's. NetError when the host is needed and not configured, or is not an https address.
std::unique_ptr<IKorvid> GetIKorvid(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::ws_mde
