#include "orders/U_CieloCheckout_Servico.h"

#include "orders/U_CheckoutCartao.h"
#include "platform/rtl/Errors.h"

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

std::unique_ptr<CheckoutCartao> CriaCheckoutCartao() {
    auto cliente = CriaCieloCheckout();
    if (!cliente) throw rtl::Exception(QStringLiteral("Checkout de cartão não disponível nesta versão."));
    return cliente;
}

}  // namespace orders
