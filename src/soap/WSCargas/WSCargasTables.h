#pragma once
// The type tables of the cargo service module. Their namespace URIs are settings, so the
// tables are built once, from the URIs in force when the module is first used. The data
// contracts it shares unchanged with the NF-e and CT-e services are those modules', named here.
#include "platform/net/SoapTypes.h"
#include "soap/SGT/SGT.h"

namespace soap::wscargas {

// The CLR namespaces whose data-contract namespaces the module's own types use.
enum Contract {
    SGTWebService,
    WebServiceCarga,
    WebServiceCarregamentoEncaixeRetira,
    EmbarcadorCarga,
    EmbarcadorEnumeradores,
    Enumeradores,
    Enumerador,
    EmbarcadorLogistica,
    ObjetosDeValor,
    WebServiceCargaCancelamento,
    WebServiceCargaResumo,
    WebService,
    WebServicePedido,
    EmbarcadorDocumentos,
    EmbarcadorFinanceiro,
    WebServiceRest,
    RestFirma,
    WebServiceGestaoPatio,
    WebServiceCargaAgrupamento,
    EmbarcadorPedido,
    EmbarcadorCargaMontagemCarga,
    EmbarcadorFrete,
    EmbarcadorUsuarios,
    kContractCount
};
extern const char* const kContracts[kContractCount];

// The setting that names the outside firm whose namespace, under the service's Rest one, holds
// the transport document's orders and stages. No firm is built in: while it is unset those
// records are neither sent nor read.
constexpr const char* kRestFirma = "VELMO_CARGAS_REST_FIRMA";

using sgt::Uris;

// Built on the first call, on the NF-e and CT-e modules (already added); later calls give the
// same tables whatever they pass.
const platform::net::soap::Module& tables(const Uris& u, const platform::net::soap::Module& nfe, const platform::net::soap::Module& cte);

}  // namespace soap::wscargas
