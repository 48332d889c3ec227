#pragma once
// The NF-e component of the fiscal kit behind the billing screen's DANFE export.

namespace billing {

// Registers the kit's NF-e component as the billing's TComponenteNFe (at the library's start).
void RegistraComponenteNFeKit();

}  // namespace billing
