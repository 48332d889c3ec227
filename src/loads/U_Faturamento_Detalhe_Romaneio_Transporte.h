#pragma once
// The transport data of the load detail: the toll vouchers of the load (their grid with its
// footer and buttons on the sub-tab "Vale Pedágio", edited through the voucher dialog), the
// CT-e order of the carrier, the postal codes of the trip and the plate mask of the plate's
// state. The detail creates one and calls it from its show.
#include <QObject>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace loads {

class TF_Faturamento_Detalhe_Romaneio;

class TransporteRomaneio : public QObject {
    Q_OBJECT
public:
    TransporteRomaneio(TF_Faturamento_Detalhe_Romaneio& tela, QWidget* abaValePedagio);

    platform::db::Query* Q_CteValePedagio;
    platform::ui::DataSource* DS_CteValePedagio;
    platform::ui::Grid* grdValePedagioDBTV;
    platform::ui::Panel* pnlBotoesValePedagio;
    platform::ui::SpeedButton *btnInserirValePedagio, *btnAlterarValePedagio, *btnExcluirValePedagio;

    // The load detail is shown: the vouchers of its load.
    void AoExibir();

    void btnInserirValePedagioClick(QObject* sender);
    void btnAlterarValePedagioClick(QObject* sender);
    void btnExcluirValePedagioClick(QObject* sender);
    void Q_CteValePedagioBeforeOpen(platform::db::DataSet& d);
    void Q_CteValePedagioAfterOpen(platform::db::DataSet& d);
    void Q_CteValePedagioAfterInsert(platform::db::DataSet& d);
    void Q_CteValePedagioBeforePost(platform::db::DataSet& d);

    // The CT-e order: the search (also F3) sets or clears it; leaving the edit checks it.
    void btnPesquisaPedidoCTeClick(QObject* sender);
    void edtPedidoCTeExit(QObject* sender);
    // The postal codes: a search writes the code chosen and checks it; leaving an edit checks it.
    void B_CEPInicialClick(QObject* sender);
    void B_CEPFinalClick(QObject* sender);
    void DBE_CEPInicialExit(QObject* sender);
    void DBE_CEPFinalExit(QObject* sender);
    // The plate's edit mask follows the state left in the combo.
    void cmbUFExit(QObject* sender);

private:
    void pesquisaCEP(const char* campo, platform::ui::DBEdit* edit);
    void checaCEP(const char* campo, platform::ui::DBEdit* edit);
    platform::db::Field& campo(const char* nome) const;
    platform::db::DataSet& rom() const;
    TF_Faturamento_Detalhe_Romaneio& t_;
};

}  // namespace loads
