#pragma once
// Client of the transport-management MDF-e service "MDFe" (SOAP 1.1, document/literal): the
// interface IMDFe with its 11 operations, all callable through Proxy::call with the generic
// messages; typed only what the freight integration reads of BuscarMDFesPorCarga. Host and
// namespaces are the transport-management service's (soap/SGT/SGT.h); most contracts are the NF-e module's.
#include <QString>

#include <memory>
#include <vector>

#include "soap/WSNFe/WSNFe.h"

namespace soap::wsmdfe {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& IMDFeDef();
// A new message of the module's class (or element class) by program name, every member unset.
Message newMessage(const char* className);

// The ordinals of the two enumerations the library uses.
enum class TipoDocumentoRetorno { Nenhum, PDF, XML, Todos };
enum class StatusMDFe {
    Todos,
    EmDigitacao,
    Pendente,
    Enviado,
    Autorizado,
    EmEncerramento,
    Encerrado,
    EmCancelamento,
    Cancelado,
    Rejeicao,
    EmitidoContingencia,
    AguardandoCompraValePedagio,
    EventoInclusaoMotoristaEnviado
};

struct MDFe2 {
    Message manifesto;
    QString Chave() const;
    qint32 Numero() const;
    qint32 Serie() const;
    QString DataEmissao() const;
    // Todos, not marked, when the answer did not carry it.
    StatusMDFe statusMDFe() const;
    bool IsStatusMDFeStored() const;
    QString PDF() const;  // the manifest's PDF as base64 text
};

struct RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 : sgt::Envelope {
    qint32 NumeroTotalDeRegistro() const;  // of the page in Objeto
    std::vector<MDFe2> Itens() const;
};

class IMDFe : public platform::net::soap::Proxy {
public:
    // SoapFault for a fault of the service, NetError for every other failure.
    RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 BuscarMDFesPorCarga(qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                  qint32 inicio, qint32 limite);

private:
    friend std::unique_ptr<IMDFe> GetIMDFe(bool, const QString&, HttpRio*);
    IMDFe(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives the service address on the configured host, or with UseWSDL its
// description address ("?wsdl"), the service "MDFe" and the port "BasicHttpBinding_IMDFe";
// HTTPRIO, when given, stays the caller's. NetError when the host is needed and not configured,
// or is not an https address.
std::unique_ptr<IMDFe> GetIMDFe(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::wsmdfe
