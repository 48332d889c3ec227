#pragma once
// The type tables of the trip-monitoring service module, in the service's one namespace (a
// setting, so the tables are built once from the namespace in force at first use).
#include <string>

#include "platform/net/SoapTypes.h"

namespace soap::ravex {

struct Uris {
    std::string serviceNs;   // the service's namespace: its address, without a trailing "/"
    std::string actionBase;  // serviceNs + "/%operationName%"
    const char* service() const { return serviceNs.c_str(); }
    const char* action() const { return actionBase.c_str(); }
};

// Built on the first call; later calls give the same tables whatever they pass.
const platform::net::soap::Module& tables(const Uris& u);

}  // namespace soap::ravex
