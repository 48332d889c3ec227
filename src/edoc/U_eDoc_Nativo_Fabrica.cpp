// What the library's start-up registers of the e-document factory (U_eDocFabrica).
#include "billing/U_Faturamento_ComponenteNFe.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_Nativo.h"
#include "platform/fiscal/spdNFe.h"

namespace edoc {

void RegistraEDocNativo() {
    billing::RegistraEDocInterface([](long long empresa) { return CreateEDocInterface(empresa); });
    billing::RegistraComponenteNFeKit([](int empresa) { return CriaComponenteNFe(empresa); });
    RegistraCTeNativo();
    RegistraVerificacoesNativo();
}

}  // namespace edoc
