#pragma once
// The two dialogs of the automatic entry-tax rules: the viewer of the three rules an item was
// given, and the notice of the rules not found for an item (with what the lookup searched by).
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Form.h"

namespace purchase::taxrules {

class TF_Nota_Entrada_Detalhe_Item_RegrasImposto : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_RegrasImposto(platform::ui::Form* owner = nullptr);
    // Shows the rules of the three keys (0: that group stays empty) until "Sair".
    void ChamaTela(qint64 ID_ParametroICMS, qint64 ID_ParametroIPI, qint64 ID_ParametroPISCOFINS);

    qint64 vID_ParametroICMS = 0, vID_ParametroIPI = 0, vID_ParametroPISCOFINS = 0;
    platform::db::Query *Q_ICMS, *Q_IPI, *Q_PISCOFINS;
    platform::ui::GroupBox *grpICMS, *grpIPI, *grpPISCOFINS;
    platform::ui::Button* B_Sair;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

class TF_MsgRegraNaoLocalizada : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_MsgRegraNaoLocalizada(platform::ui::Form* owner = nullptr);
    // What the dialog shows of the note and the item: the header (entry date, category, states,
    // supplier, nature, framing) and the item (material, NCM).
    void Dados(const platform::db::DataSet* cabecalho, const platform::db::DataSet* item);
    // Shows the groups of the missing rules, the others hidden, until "OK".
    void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

    platform::ui::Label* lblAviso;
    platform::ui::GroupBox *grpItem, *grpICMS, *grpIPI, *grpPISCOFINS;
    platform::ui::Button* B_OK;

private:
    platform::ui::Label* texto(platform::ui::GroupBox* g, const char* nome);
    const platform::db::DataSet *cabecalho_ = nullptr, *item_ = nullptr;
};

// Both dialogs under their names.
void RegistraRegrasImposto();

}  // namespace purchase::taxrules
