#pragma once
// The orders of a load and of its child loads, read-only; when the company bills order by
// order, a shipped order can be sent back to expedition.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

namespace billing {

class TF_Faturamento_Detalhe : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe(Form* owner = nullptr);
    platform::db::Query* Q_Pedido;
    platform::ui::DataSource* ds_Pedido;
    platform::ui::Grid* cxGrid1DBTableView1;
    platform::ui::SpeedButton* b_volta_expedicao;
    QString v_forma_faturamento;

    void FormShow(QObject* sender) override;
    void Q_PedidoAfterScroll(platform::db::DataSet& ds);
    void b_volta_expedicaoClick(QObject* sender);
};

extern platform::ui::GlobalForm<TF_Faturamento_Detalhe> F_Faturamento_Detalhe;

}  // namespace billing
