/*
 * Builds three fiscal document components: each constructor gives its base class a short lowercase
 * document key, then passes DefineImpressao the address of a settings object and an uppercase
 * print name.
 */
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"

namespace platform::fiscal {

TspdNFCe::TspdNFCe() : TspdNFe(QStringLiteral("nfce")) { DefineImpressao(&DanfceSettings, QStringLiteral("DANFCE")); }
TspdNFCe::~TspdNFCe() = default;

TspdCTe::TspdCTe() : TspdComponente(QStringLiteral("cte")) { DefineImpressao(&DacteSettings, QStringLiteral("DACTE")); }
TspdCTe::~TspdCTe() = default;

TspdMDFe::TspdMDFe() : TspdComponente(QStringLiteral("mdfe")) { DefineImpressao(&DAMDFESettings, QStringLiteral("DAMDFE")); }
TspdMDFe::~TspdMDFe() = default;

}  // namespace platform::fiscal
