#pragma once
// What a host that prints outgoing invoices by note key sets up first: the invoiced-notes
// screen (created hidden when the session has none) with the keys under selection key 0.
#include <vector>

namespace printing {

// The address of the screen's global variable, the argument of the invoice exports.
void* PreparaContextoImpressao(const std::vector<long long>& chaves);

}  // namespace printing
