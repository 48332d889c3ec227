#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"

namespace platform::fiscal {

TspdNFCe::TspdNFCe() : TspdNFe(QStringLiteral("nfce")) {}
TspdNFCe::~TspdNFCe() = default;

TspdCTe::TspdCTe() : TspdComponente(QStringLiteral("cte")) {}
TspdCTe::~TspdCTe() = default;

TspdMDFe::TspdMDFe() : TspdComponente(QStringLiteral("mdfe")) {}
TspdMDFe::~TspdMDFe() = default;

}  // namespace platform::fiscal
