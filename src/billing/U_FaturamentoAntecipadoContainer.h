#pragma once
// Early billing of containers: the user picks the outgoing note, issued earlier for the
// customers of the load, that the load's orders are tied to instead of being billed again.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"

namespace billing {

class TF_FaturamentoAntecipadoContainer : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_FaturamentoAntecipadoContainer(Form* owner = nullptr);

    // The billing screen's load list (current row: SEQUENCIAL_ROMANEIO) and company list
    // (RAZAO_SOCIAL); the caller sets them before showing the dialog.
    platform::db::DataSet* Q_Romaneio = nullptr;
    platform::db::DataSet* Q_Empresa = nullptr;

    // The key (SEQUENCIAL_NOTA_SAIDA) of the chosen note; 0 when none.
    long long SequencialNotaFiscalAntecipada = 0;

    platform::ui::SpeedButton* B_Confirma;
    platform::ui::Label *lblEmpresa, *lblNotaFiscal, *txtNotaFiscal, *lblAte;
    platform::ui::Edit* edtEmpresa;
    platform::ui::Edit* edtNotaFiscal;
    platform::ui::SpeedButton* btnNotaFiscal;
    platform::ui::CheckBox* ckbPeriodo;
    platform::ui::DateEdit *edtDataInicial, *edtDataFinal;

    void FormShow(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void B_ConfirmaClick(QObject* sender);
    void ckbPeriodoClick(QObject* sender);
    void btnNotaFiscalClick(QObject* sender);
    void edtNotaFiscalExit(QObject* sender);

private:
    long long romaneio() const;
    bool modoPesquisa_ = false;
    QString notaLocalizada_;
};

}  // namespace billing
