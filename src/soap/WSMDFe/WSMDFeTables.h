#pragma once
// The type tables of the MDF-e service module. The service shares its namespaces and most of
// its data contracts with the NF-e service: those types are the NF-e module's, named here.
#include <string>

#include "platform/net/SoapTypes.h"
#include "soap/WSNFe/WSNFeTables.h"

namespace soap::wsmdfe {

// Built on the first call, on the NF-e module (already added) and URIs of the NF-e contracts for
// the interface IMDFe.
const platform::net::soap::Module& tables(const wsnfe::Uris& u, const platform::net::soap::Module& nfe);

}  // namespace soap::wsmdfe
