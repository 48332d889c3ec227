#pragma once
// The order screens reach the card-payment checkout through the client its module registers
// (U_CieloCheckout_Servico.h): one interface for the order detail's link and the browser's
// cancellation.
#include <memory>

#include "orders/U_CieloCheckout_Servico.h"

namespace orders {

using CheckoutCartao = TCieloCheckout;

// A new client for one call; raises "Checkout de cartão não disponível nesta versão." without one.
std::unique_ptr<CheckoutCartao> CriaCheckoutCartao();

}  // namespace orders
