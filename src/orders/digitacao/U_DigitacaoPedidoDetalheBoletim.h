#pragma once
// The order detail in the re-billing of a return bulletin: its two bulletin actions, acting on the
// bulletin screen's context.
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento.h"

namespace orders {

class TF_DigitacaoPedidoDetalhe;

// Puts the screen in the bulletin's re-billing: its panel, popup entries and shipped-units column
// shown, the panel's buttons acting on `contexto` from now on.
void LigaBoletim(TF_DigitacaoPedidoDetalhe& tela, ContextoBoletim& contexto);
// Ties the order to the bulletin's load and adds the products still to re-bill.
void AdicionaItensBoletim(TF_DigitacaoPedidoDetalhe& tela, ContextoBoletim& contexto);
// Replaces the current item by one item per component of its product.
void ComposicaoItemBoletim(TF_DigitacaoPedidoDetalhe& tela, ContextoBoletim& contexto);

// On closing a re-billing order (inside the closing's transaction): its bulletin is pending again
// while the order holds goods shipped by hand.
void BoletimPendenteAoFechar(long long pedido);
// Leaving an open re-billing order: an item without price asks, and Yes deletes the order. False
// keeps the screen open.
bool SaidaPedidoBoletim(TF_DigitacaoPedidoDetalhe& tela);

}  // namespace orders
