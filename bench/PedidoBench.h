#pragma once
// The order detail as the order benchmarks open it: the order's emission day (the browser lists
// one day's orders), and the detail over the browser's current order.
#include <QDate>
#include <QString>

#include <string>

#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "platform/db/Database.h"

namespace bench {

inline QDate emissaoPedido(platform::db::Database& db, long long pedido) {
    return db.scalar(QStringLiteral("SELECT data_emissao FROM velmo_ven.pedido WHERE sequencial_pedido = %1").arg(pedido)).toDateTime().date();
}

// Orders base + 1 to base + 3 of company 3 with 1, 20 and 200 items: copies of demo order 205
// and of its first item.
inline std::string copiasPedido205(int base) {
    return QStringLiteral(R"SQL(
CREATE TEMP TABLE p AS SELECT * FROM velmo_ven.pedido WHERE sequencial_pedido = 205;
CREATE TEMP TABLE i AS SELECT * FROM velmo_ven.item_pedido WHERE sequencial_pedido = 205 ORDER BY sequencial_item_pedido LIMIT 1;
DO $$
DECLARE itens int[] := ARRAY[1, 20, 200];
BEGIN
  FOR c IN 1..3 LOOP
    UPDATE p SET sequencial_pedido = %1 + c, numero_pedido = %1 + c;
    INSERT INTO velmo_ven.pedido SELECT * FROM p;
    FOR n IN 1..itens[c] LOOP
      UPDATE i SET sequencial_item_pedido = (%1 + c) * 1000 + n, sequencial_pedido = %1 + c;
      INSERT INTO velmo_ven.item_pedido SELECT * FROM i;
    END LOOP;
  END LOOP;
END $$;
)SQL")
        .arg(base)
        .toStdString();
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
