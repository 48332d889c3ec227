#pragma once
// The contract of the outside NF-e query service: one NF-e by its key, and the NF-e of a kind in
// a month, each answered as one text. Declared only: nothing in the library calls it, so both
// operations are refused and no factory exists. The namespace is the setting
// VELMO_INVOICECARE_NAMESPACE (ending in "/"), read once when the module is first used.
#include "platform/net/SoapTypes.h"

namespace soap::invoicecare {

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& InvoiceCareServicesSoapDef();

}  // namespace soap::invoicecare
