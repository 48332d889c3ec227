#pragma once
// The load detail's items shipped without a reader: the item list, each change written at once
// after the customer's credit and limits accept it; the credit box; closing and reopening the
// load for billing; the import of the weighed boxes from the orders' files.
#include <QObject>
#include <QString>

#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

namespace orders {
class CreditoCliente;
struct PedidoCredito;
}

namespace loads {

class TF_Faturamento_Detalhe_Romaneio;

using platform::db::Query;

class ItensSemLeitor : public QObject {
    Q_OBJECT
public:
    // Builds the item tab and the credit box into the screen's TabPedidoSemLeitor and GroupBox4.
    explicit ItensSemLeitor(TF_Faturamento_Detalhe_Romaneio& tela);

    Query *Q_Item_Pedido, *Q_TotalItem;
    // The customer's credit and limit tests, as the order detail has them, without the card
    // exemption and the chain limit; Q_Credito_Cliente is its query.
    orders::CreditoCliente* Credito;
    Query* Q_Credito_Cliente;
    platform::db::UpdateSql Upd_Item_Pedido;
    platform::ui::DataSource* DS_Item_Pedido;
    platform::ui::Grid* grdFamiliaGrupoDBTableView1;
    platform::ui::Label *lblValorTotal, *lblPesoTotal;
    platform::ui::SpeedButton* btnObterPeso;
    // The credit box: limit, tolerance, debit, pending orders, balance and per-order limit, for the
    // customer and for its chain.
    platform::ui::Label *lblObservacao, *lblSituacao, *lblCliente[6], *lblRede[6];

    // At show: opens the items, shows the check box and the button when there are any; later the
    // credit-history update and the tab.
    void AbreItens();
    void MostraAba();
    void AtualizaTotalItens();
    void AtualizaHistCreditoCliente();
    void ExibeLimitesCliente();
    // "Quantidade", "Peso" and "Em Falta" editable as the load and the current item allow.
    void AtualizaEdicaoColunas();

    // The other branches' tab: each row typed writes its item, and the order follows its items.
    Query *Q_ItensSemLeitorDastrova, *Q_TotalItensDastrova;
    platform::ui::DataSource* DS_ItensSemLeitorDastrova;
    platform::ui::Grid* grdDastrova;
    platform::ui::Label* lblTotaisDastrova;
    void AtualizaItensSemLeitorDastrova();
    void ReabreItensSemLeitorDastrova();
    // The ordered quantity with the decimals of its unit: whole units, kilos to the gram.
    QString QuantidadePedidoGetText(int record, const QString& texto) const;
    // What the save does first: pending item edits posted, the other branches' items written again.
    void AntesDeGravar();

    void btnEncerrarClick(QObject* sender);
    void b_ImportaPesosClick(QObject* sender);
    void CheckBox1Click(QObject* sender);
    // The current item's gross weight from its weight and boxes (VELMO_VEN.PESO_BRUTO_PRODUTO).
    void CalculaPesoBrutoItem();

    // Where the box files are looked for (the setting "PASTA_ARQUIVOS_PESOS", else the temporary
    // folder), and the file of one order.
    static QString PastaArquivosPesos();
    static QString ArquivoPesos(long long sequencialPedido);

private:
    void Q_ItensSemLeitorDastrovaBeforePost(platform::db::DataSet& d);
    void Q_ItensSemLeitorDastrovaAfterPost(platform::db::DataSet& d);
    bool regravandoDastrova_ = false;
    void Q_Item_PedidoBeforePost(platform::db::DataSet& d);
    void Q_Item_PedidoAfterPost(platform::db::DataSet& d);
    void Q_Item_PedidoAfterScroll(platform::db::DataSet& d);
    void grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged();
    bool UltrapassouLimiteCredito(const rtl::Decimal& valorPendente);
    bool UltrapassouLimitePedido(const rtl::Decimal& valorPendente);
    bool UltrapassouLimiteDia(const rtl::Decimal& valorPendente);
    // The current item's order as the credit tests read it.
    orders::PedidoCredito pedidoCredito() const;
    void RecalculaTotalPedido();
    static rtl::Decimal Arredonda(const rtl::Decimal& valor);
    bool aberto() const;
    void fecha();
    void reabre();
    void gravaRomaneio();
    void atualizaBotoesFrete();

    TF_Faturamento_Detalhe_Romaneio& tela_;
    bool importando_ = false;
};

}  // namespace loads
