#pragma once
// The shipped quantities of a re-billed return order typed by hand (plants billing by
// "METODO_E"): the orders under key 0 of the selection table, and per item the shipped quantity
// and weight, each row written as soon as it is posted (the quantity to bill follows the shipped
// quantity). Opened modally by the goods-return wizard, which releases it.
#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace invoicing {

class TF_DevolucaoExportacaoProdutosManual : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoExportacaoProdutosManual(Form* owner = nullptr);

    velmo::TNumEdit* EditPedido;
    platform::ui::SpeedButton* b_pedido;
    platform::ui::Label* Label4;
    platform::db::Query* Q_Item_Pedido;
    platform::db::UpdateSql Upd_Item;
    platform::ui::DataSource* DS_Item;
    platform::ui::DBGrid* DBGrid1;

    void FormShow(QObject* sender) override;
    void EditPedidoExit(QObject* sender);
    void b_pedidoClick(QObject* sender);

private:
    void postaEmEdicao();
};

extern platform::ui::GlobalForm<TF_DevolucaoExportacaoProdutosManual> F_DevolucaoExportacaoProdutosManual;

}  // namespace invoicing
