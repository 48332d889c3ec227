#pragma once
// The order detail in the re-billing of a return bulletin: its two bulletin actions, acting on the
// bulletin screen's context.
#include "orders/digitacao/U_DigitacaoPedidoRefaturamento.h"

namespace orders {

class TF_DigitacaoPedidoDetalhe;

// The bulletin buttons and popup entries of the screen act on `contexto` from now on.
void LigaBoletim(TF_DigitacaoPedidoDetalhe& tela, ContextoBoletim& contexto);
// Ties the order to the bulletin's load and adds the products still to re-bill.
void AdicionaItensBoletim(TF_DigitacaoPedidoDetalhe& tela, ContextoBoletim& contexto);
// Replaces the current item by one item per component of its product.
void ComposicaoItemBoletim(TF_DigitacaoPedidoDetalhe& tela, ContextoBoletim& contexto);

}  // namespace orders
