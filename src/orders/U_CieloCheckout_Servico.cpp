#include "orders/U_CieloCheckout_Servico.h"

namespace orders {

namespace cielocheckout {
FabricaCieloCheckout& fabricaCieloCheckout() {
    static FabricaCieloCheckout fabrica;
    return fabrica;
}
}  // namespace cielocheckout

void RegistraCieloCheckout(FabricaCieloCheckout fabrica) { cielocheckout::fabricaCieloCheckout() = std::move(fabrica); }

std::unique_ptr<TCieloCheckout> CriaCieloCheckout() {
    auto& fabrica = cielocheckout::fabricaCieloCheckout();
    return fabrica ? fabrica() : nullptr;
}

}  // namespace orders
