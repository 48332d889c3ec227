#pragma once
// Client of the transport-management CT-e service "CTe" (SOAP 1.1, document/literal): the
// interface ICTe with its 42 operations, all callable through Proxy::call with the generic
// messages; typed only what the freight integration reads of a load's CT-e. The host and the
// namespace URIs are the transport-management settings of soap/SGT.
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "platform/net/SoapClient.h"
#include "soap/SGT/SGT.h"

namespace soap::wscte {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& ICTeDef();
// A new message of the module's class (or element class) by program name, every member unset.
Message newMessage(const char* className);

// The documents a query returns with each CT-e, by ordinal as the service numbers them.
enum class TipoDocumentoRetorno { Nenhum, PDF, XML, Todos };

// A CT-e of a page, as the freight integration reads it.
struct CTe4 {
    Message record;
    // The first of ProtocolosDePedidos; none when the answer carried no order protocol.
    std::optional<qint32> PrimeiroProtocoloDePedido() const;
    qint32 Numero() const;
    qint32 Serie() const;
    QString Chave() const;
    QString DataEmissao() const;  // as the service wrote it
    // The state's ordinal, only when the answer carried it: a CT-e without state is never
    // read as ordinal 0 ("Autorizada").
    std::optional<int> SituacaoCTeSefaz() const;
    QString XML() const;
    QString PDF() const;  // base64 text, as sent
};

// The envelope of the CT-e queries; the caller judges CodigoMensagem (0 to 299 is success).
struct RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 : sgt::Envelope {
    std::vector<CTe4> Itens() const;
    qint32 NumeroTotalDeRegistro() const;
};

class ICTe : public platform::net::soap::Proxy {
public:
    // Raises SoapFault for a fault of the service and NetError for every other failure; an
    // answer without its result element gives an envelope with every member unset.
    RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 BuscarCTesPorCarga(qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno,
                                                                qint32 inicio, qint32 limite);

private:
    friend std::unique_ptr<ICTe> GetICTe(bool, const QString&, HttpRio*);
    ICTe(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives the service address on the configured host, or with UseWSDL its
// description address ("?wsdl"), the service "CTe" and the port "BasicHttpBinding_ICTe";
// HTTPRIO, when given, stays the caller's. NetError when the host is needed and not configured,
// or is not an https address.
std::unique_ptr<ICTe> GetICTe(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::wscte
