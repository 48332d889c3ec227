#pragma once
// The NFC-e component of the fiscal kit, one per company, held by the e-document panel as
// `spdNFCe`: the consumer note shares the NF-e layout (model 65) and keeps its own folders.
#include "platform/fiscal/spdNFe.h"

namespace platform::fiscal {

class TspdNFCe : public TspdNFe {
public:
    TspdNFCe();
    ~TspdNFCe() override;
};

}  // namespace platform::fiscal
