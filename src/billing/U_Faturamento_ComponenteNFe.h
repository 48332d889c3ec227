#pragma once
// The NF-e component of the fiscal kit behind the billing screen's DANFE export.
#include <functional>
#include <memory>

namespace platform::fiscal {
class TspdNFe;
}

namespace billing {

// Registers the kit's NF-e component as the billing's TComponenteNFe (at the library's start):
// the component `cria` prepares for the company (the e-document set-up), or a bare one.
using CriaComponenteKit = std::function<std::unique_ptr<platform::fiscal::TspdNFe>(int empresa)>;
void RegistraComponenteNFeKit(CriaComponenteKit cria = {});

}  // namespace billing
