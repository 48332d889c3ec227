#pragma once
// The order detail as the order benchmarks open it: the order's emission day (the browser lists
// one day's orders), and the detail over the browser's current order.
#include <QDate>

#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/Database.h"

namespace bench {

inline QDate emissaoPedido(platform::db::Database& db, long long pedido) {
    return db.scalar(QStringLiteral("SELECT data_emissao FROM velmo_ven.pedido WHERE sequencial_pedido = %1").arg(pedido)).toDateTime().date();
}

// edita: the browser's order goes into edit first, as the browser's "change" does; mostra: shown.
inline orders::TF_DigitacaoPedidoDetalhe* abreDetalhePedido(orders::TF_DigitacaoPedido* browser, bool edita, bool mostra = true) {
    if (edita) browser->MainTable->Edit();
    auto* d = platform::ui::Form::Create<orders::TF_DigitacaoPedidoDetalhe>(browser);
    d->MainTable = browser->MainTable;
    if (mostra) d->Show();
    return d;
}

}  // namespace bench
