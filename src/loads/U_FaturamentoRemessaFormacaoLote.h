#pragma once
// The lot-formation remittance of a load's export order: per order item, the lot note its goods
// came from, how much of the note it exports and under which export registration ("Número RE").
// Opened by name with the load; confirming writes every row in one transaction.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace velmo::telas {
inline constexpr char kFaturamentoRemessaFormacaoLote[] = "TF_FaturamentoRemessaFormacaoLote";
// The lot-formation links of a load's export orders.
struct RemessaFormacaoLoteRomaneio {
    double romaneio = 0;
};
}  // namespace velmo::telas

namespace loads {

class TF_FaturamentoRemessaFormacaoLote : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_FaturamentoRemessaFormacaoLote(Form* owner = nullptr);

    platform::ui::Label *lblRomaneio, *lblNomeCliente, *lblNomeDest, *pnlAguarde;
    platform::ui::Edit *edtPedido, *edtNFeLote, *edtNumeroRE;
    platform::ui::SpeedButton *btnPedido, *btnNFeLote, *B_Confirmar, *B_Cancelar;
    platform::db::Query* Q_Itens;
    platform::ui::DataSource* DS_Itens;
    platform::ui::Grid* grdItens;

    double FSequencialRomaneio = 0;
    long long FSequencialPedido = 0, FSequencialPedidoOLD = 0;
    long long FIDNotaFiscal = 0, FIDNotaFiscalOld = 0;
    long long FNumeroNFe = 0, FNumeroNFeOld = 0;

    void Abre(const velmo::telas::RemessaFormacaoLoteRomaneio& pedido);
    void FormShow(QObject* sender) override;
    void btnPedidoClick(QObject* sender);
    void edtPedidoExit(QObject* sender);
    void btnNFeLoteClick(QObject* sender);
    void edtNFeLoteEnter(QObject* sender);
    void edtNFeLoteExit(QObject* sender);
    void edtNumeroREExit(QObject* sender);
    void B_ConfirmarClick(QObject* sender);
    void Q_ItensAfterOpen(platform::db::DataSet& d);
    void Q_ItensBeforePost(platform::db::DataSet& d);

private:
    platform::db::UpdateSql semEscrita_;
};

// Registers the dialog under its name (called at library start).
void RegistraRemessaFormacaoLote();

}  // namespace loads
