#pragma once
// The items of a re-billing order: the bulletin's products still to bill again, added straight
// to the order (they skip the item entry screen), and the message of a re-billing that failed.
#include <functional>
#include <exception>

#include <QString>
#include <QVariant>

#include "orders/digitacao/U_DigitacaoPedidoRefaturamento.h"
#include "platform/rtl/Decimal.h"

namespace orders {

// Adds each product of the bulletin still to re-bill that the order has not yet. `aceita` gets
// each new item's value before it is written; false stops there (the items written stay). The
// order is marked shipped when the company re-bills without traceability and no product was
// refused. Returns the items added.
int IncluiProdutosBoletim(long long pedido, long long boletim, const QVariant& cliente,
                          const std::function<bool(const rtl::Decimal&)>& aceita);

// Undoes the re-billing of the order and gives the clerk's message for the failure: the
// routine's Portuguese line, with the database's own words only where they have a translation.
QString FalhaRefaturamento(ContextoBoletim& contexto, long long pedido, const std::exception& erro);

// What the clerk reads of a failure: its translation, never the database's own words untranslated.
QString MotivoFalha(const std::exception& erro);

// The message of a failure while the products are written or an item is replaced.
QString FalhaRefaturamentoItens(const std::exception& erro);

}  // namespace orders
