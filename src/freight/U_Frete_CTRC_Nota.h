#pragma once
// One transported note of a freight bill, on the detail's note list: an NF-e (model 55), the
// company's own outgoing note or another issuer's known by its access key, or a printed note of
// model 1A whose data are typed. Every note of a bill has the bill's first note's model; a 1A
// note is always another issuer's. Each note is saved and committed on its own.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace freight {

class TF_Fretes_CTRC_Detalhe;

class TF_Frete_CTRC_Nota : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Frete_CTRC_Nota(Form* owner, TF_Fretes_CTRC_Detalhe* detalhe);

    platform::ui::DataSource* DS_Nota;
    platform::ui::DBRadioGroup* RG_Modelo;  // "  Espécie  "
    platform::ui::Panel *Panel_Modelo1A, *Panel_NFe, *Panel_Propria, *Panel_Terceiros;
    platform::ui::DBDateEdit* DBDateEdit_Emissao;
    platform::ui::DBEdit *DBEdit_CFOP, *DBEdit_Serie, *DBEdit_Documento, *DBEdit_BaseICMS, *DBEdit_ICMS, *DBEdit_BaseICMSST,
        *DBEdit_ICMSST, *DBEdit_TotalProdutos, *DBEdit_TotalNF;
    platform::ui::DBCheckBox* DBCheckBox_Propria;  // "Nota Fiscal Própria"
    platform::ui::DBEdit *DBEdit_NotaSaida, *DBEdit_ChaveAcesso;
    platform::ui::SpeedButton* B_PesquisaNota;
    platform::ui::Label* Label_Chave;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    // The panels of the chosen model (and, for an NF-e, of its issuer).
    void MostraModelo();
    void RG_ModeloClick();
    void DBCheckBox_PropriaClick();
    void B_PesquisaNotaClick();
    void DBEdit_NotaSaidaExit();
    void Q_FreteCTRCNotaAfterInsert(platform::db::DataSet& ds);
    void Q_FreteCTRCNotaBeforePost(platform::db::DataSet& ds);

private:
    TF_Fretes_CTRC_Detalhe* detalhe_;
    // The model's click empties the fields only once the screen shows a note.
    bool mostrando_ = false;
};

}  // namespace freight
