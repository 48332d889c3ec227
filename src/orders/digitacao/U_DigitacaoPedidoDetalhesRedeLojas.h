#pragma once
// The stores of the chain of the order detail's customer that receive a distributed order: at
// most 50 ticked, none blocked. "&Confirmar" writes the changes to the order's distribution rows
// in one call that commits; "&Sair" leaves without writing.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_DigitacaoPedidoDetalhesRedeLojas : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoDetalhesRedeLojas(Form* owner = nullptr);
    ~TF_DigitacaoPedidoDetalhesRedeLojas() override;

    // One row per store; only SELECIONADO changes, and the dataset is never written back.
    platform::db::Query* Q_RedesLojas;
    platform::db::UpdateSql UPD_RedesLojas;
    platform::ui::DataSource* DS_RedesLojas;
    platform::ui::Grid* cxGridRedesLojas;
    platform::ui::SpeedButton* B_Adicionar;
    // The stores ticked at the moment.
    int qtdeAdicionada = 0;

    void FormShow(QObject* sender) override;
    // Refuses a blocked store and a 51st one (the tick taken back), else keeps the counter.
    void cxGridRedesLojasDBTVSELECIONADOPropertiesChange(platform::db::DataSet& d);
    void B_AdicionarClick(QObject* sender);
    // Clearing every store deletes the rows with their quantities, once the user agrees; else the
    // removed stores leave their columns and each new one takes the lowest free column.
    void GravaLojasSelecionadas();
    // Blocked stores in red, the selected row white on dark blue.
    static platform::ui::GridCellStyle cxGridRedesLojasDBTVCustomDrawCell(const QString& situacaoCliente, bool selecionada);

private:
    QVariant pedido() const;
    QString antes_;
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalhesRedeLojas> F_DigitacaoPedidoDetalhesRedeLojas;

}  // namespace orders
