#pragma once
// The orders of a load and of its child loads, shown before a company that bills order by
// order starts the billing run of the load.
#include <functional>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace billing {

class TF_Faturamento_Consulta_Pedidos : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Faturamento_Consulta_Pedidos(Form* owner = nullptr);

    platform::ui::SpeedButton* b_faturar;
    // Parameter sequencial_romaneio: the load.
    platform::db::Query* Q_Pedidos;
    platform::ui::DataSource* DS_Pedidos;
    platform::ui::Grid* cxGrid1DBTableView1;

    // The billing run of the billing screen on its current load; the billing screen sets it.
    std::function<void()> faturar;

    void b_faturarClick(QObject* sender);
};

extern platform::ui::GlobalForm<TF_Faturamento_Consulta_Pedidos> F_Faturamento_Consulta_Pedidos;

}  // namespace billing
