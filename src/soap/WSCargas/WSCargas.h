#pragma once
// The message model of the transport-management cargo service "Cargas" (SOAP 1.1,
// document/literal): its enumerations, array types and records, with the records it shares with
// the NF-e and CT-e services named from their modules. The namespace URIs are the settings
// VELMO_NFE_NAMESPACE, VELMO_NFE_CONTRATOS and VELMO_NFE_ARRAYS, one set for the service's
// modules, read once when the module is first used. The transport document's orders and stages
// lie in a namespace whose last part is the setting VELMO_CARGAS_REST_FIRMA, read at each use:
// while it is unset, those records are neither sent nor read.
#include <QtGlobal>

#include <optional>

#include "platform/net/SoapValue.h"

namespace soap::wscargas {

using platform::net::soap::Message;

// The module, added to the registry on the first call.
const platform::net::soap::Module& module();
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

}  // namespace soap::wscargas
