#pragma once
// The FIFO campaign of an order item: offered when the product has a campaign of the order's
// company in force at its date, open to its representative and table; a campaign in force at
// the order's date reprices the item and locks its price.
#include <QObject>

#include "platform/db/DataSet.h"

namespace orders {

class TF_DigitacaoPedidoDetalheProduto;

class CampanhaItem : public QObject {
    Q_OBJECT
public:
    explicit CampanhaItem(TF_DigitacaoPedidoDetalheProduto& tela);
    // After the product: the panel shown and focused when a campaign is offered, else hidden and
    // the item's campaign cleared.
    void OfereceCampanha();
    bool CampanhaVigente(const QString& codigoProduto);
    void B_CampanhaClick(QObject* sender);
    void edtI_CamanhaFIFOExit(QObject* sender);

private:
    TF_DigitacaoPedidoDetalheProduto& tela_;
    platform::db::Field& item(const char* nome) const;
    platform::db::Field& pedido(const char* nome) const;
};

}  // namespace orders
