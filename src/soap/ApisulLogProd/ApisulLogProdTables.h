#pragma once
// The type tables of the trip-registration (SMP) service: 44 data-contract classes, each with its
// element class as an alias, 19 lists and the interface ISMP.
#include <string>

#include "platform/net/SoapTypes.h"

namespace soap::apisullogprod {

// The contracts of the service, by the module's own numbering.
enum Contrato { IM, CH, IR, MR, FI, PS, NR, kContratos };
extern const char* const kNomesContratos[kContratos];

// The URIs the tables point into, built once from the settings: they live as long as the tables.
struct Uris {
    std::string serviceNs;   // the service's default namespace, ending in "/"
    std::string actionBase;  // serviceNs + "ISMP/%operationName%"
    std::string contracts[kContratos];

    const char* service() const { return serviceNs.c_str(); }
    const char* action() const { return actionBase.c_str(); }
    const char* dc(int c) const { return contracts[c].c_str(); }
};

// The settings VELMO_SMP_NAMESPACE (the service's namespace) and VELMO_SMP_CONTRATOS (the data-
// contract prefix), read once, with the framework's published values when unset.
const Uris& uris();

const platform::net::soap::Module& tables(const Uris& u);

}  // namespace soap::apisullogprod
