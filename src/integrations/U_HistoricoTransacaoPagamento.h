#pragma once
// "Histórico Transação Pagamento": the card transactions of one order, in date order, read only.
#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace integrations {

class TF_HistoricoTransacaoPagamento : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_HistoricoTransacaoPagamento(Form* owner = nullptr);
    platform::db::Query* Q_HistoricoTransacaoPagamento;
    platform::ui::DataSource* DS_HistoricoTransacaoPagamento;
    platform::ui::Grid* cxGridHistorico;
    double VSequencialPedido = 0;
    void SetSequencialPedido(double sequencialPedido) { VSequencialPedido = sequencialPedido; }
    void Recebe(const velmo::telas::HistoricoTransacaoPagamento& i) { SetSequencialPedido(i.sequencialPedido); }
    void FormShow(QObject* sender) override;
};

extern platform::ui::GlobalForm<TF_HistoricoTransacaoPagamento> F_HistoricoTransacaoPagamento;

void RegistraHistoricoTransacaoPagamento();

}  // namespace integrations
