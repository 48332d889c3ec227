#pragma once
// The message model of the transport-management cargo service "Cargas" (SOAP 1.1,
// document/literal): its enumerations, array types and records, with the records it shares with
// the NF-e and CT-e services named from their modules. The namespace URIs are the settings
// VELMO_NFE_NAMESPACE, VELMO_NFE_CONTRATOS and VELMO_NFE_ARRAYS, one set for the service's
// modules, read once when the module is first used.
#include "platform/net/SoapValue.h"

namespace soap::wscargas {

using platform::net::soap::Message;

// The module, added to the registry on the first call.
const platform::net::soap::Module& module();
// A new message of the module's class (or element class) by program name, every member unset;
// std::logic_error for a name the module does not know.
Message newMessage(const char* className);

}  // namespace soap::wscargas
