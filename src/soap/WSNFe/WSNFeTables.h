#pragma once
// The type tables of the NF-e service module. Their namespace URIs are settings, so the
// tables are built once, from the URIs in force when the module is first used.
#include "platform/net/SoapTypes.h"
#include "soap/SGT/SGT.h"

namespace soap::wsnfe {

// The CLR namespaces whose data-contract namespaces the tables of the service's modules use.
enum Contract {
    SGTWebService,
    EmbarcadorNFe,
    WebServiceNFe,
    WebServiceCarga,
    WebServicePedido,
    EmbarcadorPedido,
    EmbarcadorProdutos,
    EmbarcadorFinanceiro,
    EmbarcadorFilial,
    EmbarcadorCarga,
    EmbarcadorFrota,
    EmbarcadorFrete,
    EmbarcadorICMS,
    EmbarcadorISS,
    MDFe,
    EmbarcadorPessoas,
    ObjetosDeValor,
    EmbarcadorLocalidade,
    WebService,
    EmbarcadorEnumeradores,
    Enumeradores,
    Enumerador,
    WebServiceMDFe,
    kContractCount
};
extern const char* const kContracts[kContractCount];

using sgt::Uris;

// Built on the first call; later calls give the same tables whatever they pass.
const platform::net::soap::Module& tables(const Uris& u);

}  // namespace soap::wsnfe
