#pragma once
// The small dialogs of the load detail: pallets per order, the freight values of the load row,
// the boxes of a load's orders and one toll voucher. Each is registered by its name.
#include <functional>

#include "frame/C_DetailGrid2.h"
#include "frame/C_DetailGrid5.h"
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace velmo::telas {
struct AlteraRegistro;
struct ControlePalletRomaneio;
struct CaixasRomaneio;
}  // namespace velmo::telas

namespace loads {

class TF_ControlePallet : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControlePallet(Form* owner = nullptr);
    platform::ui::SpeedButton* SpeedButton1;
    platform::db::Query* q_pedidos;
    platform::ui::DataSource* ds_pedidos;
    platform::ui::Grid* grdPedidos;
    std::function<void(QObject*, int)> vAtualizaQtde;

    void Abre(const velmo::telas::ControlePalletRomaneio& pedido);
    void SpeedButton1Click(QObject* sender);
    // The check of a typed pallet quantity: the value the cell keeps, and the error that refuses it.
    void grdPedidosQtdePalletPropertiesValidate(int record, QVariant& valor, QString& erro);

private:
    std::unique_ptr<platform::db::UpdateSql> semEscrita_;
};

class TF_Faturamento_Detalhe_Romaneio_Frete : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_Romaneio_Frete(Form* owner = nullptr);
    platform::ui::Label* lblValorFrete;
    platform::ui::DBNumberEdit *edtValorFrete, *edtValorDescarga, *edtValorPedagio, *edtValorSeguro, *edtDespesaAdicional;
    platform::ui::DBMemo* memJustificativa;
    void EditaRegistro(const velmo::telas::AlteraRegistro& pedido);
    void FormShow(QObject* sender) override;
    void edtValorFreteExit(QObject* sender);
};

class TF_Faturamento_Detalhe_Romaneio_Remessa : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_Romaneio_Remessa(Form* owner = nullptr);
    platform::db::Query* Q_Item_Pedido_Lote;
    platform::ui::DataSource* DS_Item_Pedido_Lote;
    platform::ui::Grid* grdCaixas;
    platform::ui::Label *lblPesoTotal, *lblQuantidade, *lblMedia;
    void Abre(const velmo::telas::CaixasRomaneio& pedido);
    void FormShow(QObject* sender) override;
    void Q_Item_Pedido_LoteAfterOpen(platform::db::DataSet& d);
};

class TF_Faturamento_Detalhe_RomaneioValePedagio : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Detalhe_RomaneioValePedagio(Form* owner = nullptr);
    platform::db::Query *Q_TipoValePedagio, *Q_CombinacaoVeicular;
    platform::ui::DataSource *DS_TipoValePedagio, *DS_CombinacaoVeicular, *DS_Vale;
    platform::ui::DBEdit *edtFornecedorCnpj, *edtNumComprovante, *edtResponsavelCnpj, *edtValor;
    platform::ui::DBLookupComboBox *cmbTipo, *cmbCombinacao;
    // Edits the current voucher of the list (the load detail's vouchers).
    void EditaRegistro(const velmo::telas::AlteraRegistro& pedido);
    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
};

// Registers the four dialogs under their names (called at library start).
void RegistraDialogosDetalheRomaneio();

}  // namespace loads
