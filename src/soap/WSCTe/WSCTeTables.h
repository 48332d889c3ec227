#pragma once
// The type tables of the CT-e service module. Their namespace URIs are settings, so the
// tables are built once, from the URIs in force when the module is first used. The data
// contracts it shares unchanged with the NF-e service are the NF-e module's, named here.
#include "platform/net/SoapTypes.h"
#include "soap/SGT/SGT.h"

namespace soap::wscte {

// The CLR namespaces whose data-contract namespaces the tables use.
enum Contract {
    SGTWebService,
    WebServiceCTe,
    WebServiceCarga,
    WebServiceOcorrencia,
    WebService,
    EmbarcadorEscrituracao,
    ObjetosDeValorCTe,
    EmbarcadorCTe,
    EmbarcadorCarga,
    EmbarcadorFrota,
    EmbarcadorPessoas,
    EmbarcadorLocalidade,
    ObjetosDeValor,
    EmbarcadorFrete,
    EmbarcadorICMS,
    EmbarcadorISS,
    EmbarcadorConfiguracaoContabil,
    EmbarcadorFinanceiro,
    Enumeradores,
    Enumerador,
    EmbarcadorEnumeradores,
    kContractCount
};
extern const char* const kContracts[kContractCount];

using sgt::Uris;

// Built on the first call, on the NF-e module (already added); later calls give the same
// tables whatever they pass.
const platform::net::soap::Module& tables(const Uris& u, const platform::net::soap::Module& nfe);

}  // namespace soap::wscte
