#pragma once
// Client of the transport-management NF-e service "NFe" (SOAP 1.1, document/literal): the
// interface INFe with its 34 operations, all callable through Proxy::call with the generic
// messages; typed only what the freight integration builds and reads. The host is the setting
// VELMO_SERVICO_NFE (an https base address, shared with the CT-e and MDF-e services); the namespace URIs are the settings
// VELMO_NFE_NAMESPACE, VELMO_NFE_CONTRATOS, VELMO_NFE_MENSAGEM and VELMO_NFE_ARRAYS, read once
// when the module is first used, with the service framework's published values when unset.
#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#include "platform/net/SoapClient.h"
#include "soap/SGT/SGT.h"

namespace soap::wsnfe {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& INFeDef();
// A new message of the module's class (or element class) by program name, every member unset.
Message newMessage(const char* className);

// The load's and the order's integration protocols, the other four members unset.
Message Protocolos4(qint32 protocoloIntegracaoCarga, qint32 protocoloIntegracaoPedido);
// The token of an uploaded NF-e XML, of a billing note; AverbacaoNF unset.
Message TokenNF2(const QString& token);

// The result envelopes the library reads.
struct RetornoOfstring2 : sgt::Envelope {
    QString Objeto() const;
};
struct RetornoOfboolean2 : sgt::Envelope {
    bool Objeto() const;
};

class INFe : public platform::net::soap::Proxy {
public:
    // Both raise SoapFault for a fault of the service and NetError for every other failure;
    // an answer without its result element gives an envelope with every member unset.
    RetornoOfstring2 EnviarArquivoXMLNFe(const QByteArray& arquivo);
    RetornoOfboolean2 IntegrarNotasFiscais(const Message& protocolo, const std::vector<Message>& TokensXMLNotasFiscais);

private:
    friend std::unique_ptr<INFe> GetINFe(bool, const QString&, HttpRio*);
    INFe(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives the service address on the configured host, or with UseWSDL its
// description address ("?wsdl"), the service "NFe" and the port "BasicHttpBinding_INFe";
// HTTPRIO, when given, stays the caller's. NetError when the host is needed and not configured,
// or is not an https address.
std::unique_ptr<INFe> GetINFe(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::wsnfe
