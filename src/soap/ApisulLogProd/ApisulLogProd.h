#pragma once
// Client of the ApisulLog trip-registration service (SMP), document/literal SOAP 1.1: the
// interface ISMP with its 12 operations, each taking the caller's integration token first and
// answering a new result message. Messages are the generic ones of the SOAP runtime: a type
// class ("SMPModeloIntegracao2") or its element class ("SMPModeloIntegracao") by name, whose
// members travel only once set (set() is the setter and the presence mark; reading an answer
// marks each member found).
//
// The service's host is the setting VELMO_SERVICO_SMP (an https base address; none is built in),
// so that the token, which travels in the body, never goes over plain HTTP.
#include <QString>

#include <memory>
#include <vector>

#include "platform/net/SoapClient.h"

namespace soap::apisullogprod {

using platform::net::soap::HttpRio;
using platform::net::soap::Message;

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& ISMPDef();
// The library's start-up: the module and its interface registered before any call.
void RegistraISMP();
// A new message of a type or element class, every member unset; std::logic_error for a name
// the module does not have.
Message newMessage(const char* className);

// Each operation raises SoapFault for a fault of the service and NetError for every other
// failure; an answer without its result element gives a result with every member unset. The
// service's own outcome is in the result (TransacaoOk, MensagensErro ...), for the caller.
class ISMP : public platform::net::soap::Proxy {
public:
    Message InsereSMP(qint32 token, const Message& smp);
    Message BuscaSMP(qint32 token, const Message& buscaSMPModeloIntegracao);
    Message BuscaListaSMP(qint32 token);
    Message CancelaSMP(qint32 token, const Message& cancelaSMPModeloIntegracao);
    Message InserePontoSMP(qint32 token, const std::vector<Message>& listPontoSMP, qint64 idSMP);
    Message FinalizaSMP(qint32 token, const Message& finalizaSMPModeloIntegracao);
    Message BuscaTiposCarga(qint32 token, const Message& buscaTiposCargaModeloIntegracao);
    Message BuscaTipoCarga(qint32 token, const Message& buscaTipoCargaModeloIntegracao);
    Message BuscaSMPPlanoViagem(qint32 token, const Message& buscaSMPPlanoViagem);
    Message AtualizaPreSMPCarregamento(qint32 token, const Message& preSMPModeloIntegracao);
    Message ReprogramaSMP(qint32 token, const Message& reprogramacaoModeloIntegracao);
    Message InserePreSMP(qint32 token, const Message& preSMP);

private:
    friend std::unique_ptr<ISMP> GetISMP(bool, const QString&, HttpRio*);
    ISMP(bool useWSDL, const QString& addr, HttpRio* rio);
    Message chama(const char* operacao, std::vector<platform::net::soap::Value> args);
};

// An empty Addr gives the service address "/ApisulLog.Integracao.SMP.svc" on the configured host,
// or with UseWSDL its description "?singleWsdl" with the service "SMP" and the port
// "BasicHttpBinding_ISMP"; a given Addr is used as it stands. HTTPRIO, when given, stays the
// caller's; otherwise the proxy has its own. NetError when the host is needed and not
// configured, or is not an https address.
std::unique_ptr<ISMP> GetISMP(bool UseWSDL = false, const QString& Addr = {}, HttpRio* HTTPRIO = nullptr);

}  // namespace soap::apisullogprod
