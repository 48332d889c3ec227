#pragma once
// Client of the transport-management cargo service "Cargas" (document/literal; its calls go out as
// SOAP 1.2, the version the freight integration sets on its client): the
// interface ICargas with its 101 operations, all callable by name through Proxy::call, typed only
// the four the freight integration uses; and the message model: its enumerations, array types,
// records and result envelopes, with those it shares with the NF-e and CT-e services named from
// their modules. The namespace URIs are the settings
// VELMO_NFE_NAMESPACE, VELMO_NFE_CONTRATOS and VELMO_NFE_ARRAYS, one set for the service's
// modules, read once when the module is first used. The transport document's orders and stages
// lie in a namespace whose last part is the setting VELMO_CARGAS_REST_FIRMA, read at each use:
// while it is unset, those records are neither sent nor read.
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

#include "platform/net/SoapClient.h"
#include "soap/SGT/SGT.h"

namespace soap::wscargas {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

// The module, added to the registry on the first call.
const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& ICargasDef();
// The library's start-up: the module and its interface registered before any call.
void RegistraICargas();
// A new message of the module's class (or element class) by program name, every member unset;
// std::logic_error for a name the module does not know.
Message newMessage(const char* className);

// The protocols that address a load: the load's and the order's, the other four members unset;
// or the load's alone, as the situation query sends it.
Message Protocolos4(qint32 protocoloIntegracaoCarga, qint32 protocoloIntegracaoPedido);
Message Protocolos4(qint32 protocoloIntegracaoCarga);
// The two protocols of a Protocolos4 read from an answer: none where the answer left the
// element out, so that an absent protocol is not taken for 0.
std::optional<qint32> protocoloIntegracaoCarga(const Message& protocolos);
std::optional<qint32> protocoloIntegracaoPedido(const Message& protocolos);

// How a cancellation request went, by ordinal as the service numbers it.
enum class RetornoSolicitacaoCancelamento { Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao };

// The answer of AdicionarCarga: the protocols of the load and of its order.
struct RetornoOfProtocolosVQbIXuKl2 : sgt::Envelope {
    // Null when the answer carried no Objeto (or a nil one).
    const Message* Objeto() const;
    bool IsObjetoStored() const;
};

// A load's situation as the situation query lists it.
struct CargaSituacao2 {
    Message record;
    // The situation's ordinal and its member name; none (empty) when the answer left it out, so
    // that a missing situation is not taken for ordinal 0 ("NaLogistica").
    std::optional<int> SituacaoCarga() const;
    QString NomeSituacaoCarga() const;
    std::optional<qint32> ProtocoloCarga() const;
    QString NumeroCarga() const;
    QString Mensagem() const;
};

// The answer of BuscarSituacaoCarga: the situations in the service's order.
struct RetornoOfArrayOfCargaSituacaoVQbIXuKl2 : sgt::Envelope {
    // Empty when the answer carried no list, a nil item skipped.
    std::vector<CargaSituacao2> Objeto() const;
    bool IsObjetoStored() const;
};

// The answer of SolicitarCancelamentoDaCarga.
struct RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 : sgt::Envelope {
    // None when the answer left it out: an absent answer is not "Cancelada".
    std::optional<RetornoSolicitacaoCancelamento> Objeto() const;
    bool IsObjetoStored() const;
};

// The details of a load's cancellation.
struct CargaCancelamento4 {
    Message record;
    std::optional<RetornoSolicitacaoCancelamento> SituacaoCancelamento() const;
    QString DataCancelamento() const;  // as the service wrote it
    QString MotivoCancelamento() const;
    QString MotivoRejeicaoCancelamento() const;
    QString UsuarioERP() const;
    QString UsuarioMultisoftware() const;
};

// The answer of ConsultarDetalhesCancelamentoDaCarga.
struct RetornoOfCargaCancelamentoVQbIXuKl2 : sgt::Envelope {
    std::optional<CargaCancelamento4> Objeto() const;
    bool IsObjetoStored() const;
};

// A refusal by the service is no error: it comes in the envelope's CodigoMensagem, Mensagem and
// Status, and the caller judges them. A fault raises SoapFault, every other failure NetError,
// each naming the operation; an answer without its result element gives an envelope with every
// member unset.
class ICargas : public platform::net::soap::Proxy {
public:
    // Any of the 101 operations by name, its answer always an envelope of the operation's result
    // class; std::logic_error for a name the interface lacks or a wrong number of arguments.
    sgt::Envelope envelope(const char* operation, std::vector<platform::net::soap::Value> args);

    RetornoOfProtocolosVQbIXuKl2 AdicionarCarga(const Message& cargaIntegracao);
    RetornoOfArrayOfCargaSituacaoVQbIXuKl2 BuscarSituacaoCarga(const Message& protocolo);
    RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 SolicitarCancelamentoDaCarga(qint32 protocoloIntegracaoCarga, const QString& motivoDoCancelamento,
                                                                                  const QString& usuarioERPSolicitouCancelamento);
    RetornoOfCargaCancelamentoVQbIXuKl2 ConsultarDetalhesCancelamentoDaCarga(qint32 protocoloIntegracaoCarga);

private:
    friend std::unique_ptr<ICargas> GetICargas(bool, const QString&, HttpRio*);
    ICargas(bool useWSDL, const QString& addr, HttpRio* rio);
};

// An empty Addr gives the service address "/SGT.WebService/Cargas.svc" on the host
// VELMO_SERVICO_NFE, or with UseWSDL its description address ("?wsdl"), the service "Cargas" and
// the port "BasicHttpBinding_ICargas"; a given Addr is used as it is. HTTPRIO, when given, stays
// the caller's (hooks and headers included) and is never freed here; one made here lives with
// the interface. NetError when the host is needed and not configured, or is not https.
std::unique_ptr<ICargas> GetICargas(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::wscargas
