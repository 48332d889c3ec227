#pragma once
// The CT-e component of the fiscal kit, held by the e-document panel as `spdCTe`. Its calls are
// added the same way as the NF-e component's: a public call that runs its work through Responde().
#include "platform/fiscal/spdComponente.h"

namespace platform::fiscal {

class TspdCTe : public TspdComponente {
public:
    TspdCTe();
    ~TspdCTe() override;
};

}  // namespace platform::fiscal
