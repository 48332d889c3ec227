#pragma once
// The type tables of the NF-e service module. Their namespace URIs are settings, so the
// tables are built once, from the URIs in force when the module is first used.
#include <string>
#include <vector>

#include "platform/net/SoapTypes.h"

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

struct Uris {
    std::string serviceNs;   // the service's default namespace, ending in "/"
    std::string actionBase;  // serviceNs + "INFe/%operationName%"
    std::string messageNs;   // the framework's message namespace
    std::string arraysNs;    // the framework's serialization-arrays namespace
    std::vector<std::string> contracts;  // by Contract: the data-contract prefix + the CLR name

    const char* service() const { return serviceNs.c_str(); }
    const char* action() const { return actionBase.c_str(); }
    const char* message() const { return messageNs.c_str(); }
    const char* arrays() const { return arraysNs.c_str(); }
    const char* dc(Contract c) const { return contracts[size_t(c)].c_str(); }
};

// Built on the first call; later calls give the same tables whatever they pass.
const platform::net::soap::Module& tables(const Uris& u);

// The URIs in force, read from the settings when first asked; the service's other modules
// (MDF-e) share them and the tables of this one.
const Uris& uris();

}  // namespace soap::wsnfe
