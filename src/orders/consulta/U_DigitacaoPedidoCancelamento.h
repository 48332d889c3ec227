#pragma once
// The order cancellation dialog: the reason, the void of a card payment made through a payment
// link on the checkout (an answer other than "OK" stops everything), and the cancellation.
#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"

namespace orders {

class TF_DigitacaoPedidoCancelamento : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoCancelamento(platform::ui::Form* owner = nullptr);

    double pedido = 0;
    platform::ui::ComboBox* cmbMotivo;
    platform::db::Query *Q_Motivo, *Q_Pedido;
    platform::ui::SpeedButton* btnConfirmar;

    void CancelaPedido(const velmo::telas::CancelaPedido& p) { pedido = p.sequencialPedido; }
    void FormShow(QObject* sender) override;
    void btnConfirmarClick(QObject* sender);
    // True when the cancellation may go on: no card link to undo, or the link's payment voided
    // and the link deleted on the checkout. A checkout failure raises its message.
    bool EstornaPagamentoCartao(const QString& idPedido);
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoCancelamento> F_DigitacaoPedidoCancelamento;

// Registers the move and cancellation dialogs under their names.
void RegistraConsultaPedido();

}  // namespace orders
