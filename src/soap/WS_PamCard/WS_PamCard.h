#pragma once
// The contract of the freight-payment service: WSTransacional.execute takes a context and a list
// of key-value fields and answers with such a list. Declared only: nothing in the library calls
// it, so the operation is refused and no factory exists. The namespace is the setting
// VELMO_PAMCARD_NAMESPACE, read once when the module is first used.
#include <QString>

#include <vector>

#include "platform/net/SoapTypes.h"
#include "platform/net/SoapValue.h"

namespace soap::pamcard {

const platform::net::soap::Module& module();
const platform::net::soap::InterfaceDef& WSTransacionalDef();

// A requestTO of the context and the fields, each pair a fieldTO with key and value set; no
// fields leaves the member unset.
platform::net::soap::Message requestTO(const QString& context, const std::vector<std::pair<QString, QString>>& fields = {});

}  // namespace soap::pamcard
