#pragma once
// A manual ICMS or IPI line of a purchase note (exempt or other operations), edited on the note
// screen's tax-line list. Generated lines, lines of another tax and every line of a freight note
// are shown locked.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(Form* owner = nullptr);

    platform::ui::Panel* PnlTributacao = nullptr;
    platform::ui::DBRadioGroup *rtipoimposto = nullptr, *cx = nullptr;
    platform::ui::DBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr;

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    // The fields open exactly for a new line, or a manual one being changed, of a note that is
    // not a freight note; of the taxation types only "Isentas" and "Outras" can be chosen.
    void HabilitaDesabilita();
    // Leaving the taxation type of a new line fills its observation for the CFOP and types.
    void cxExit(QObject* sender);
};

// Registers the dialog by its class name; the note screen creates it with itself.
void RegistraTributacaoNotaEntrada();

}  // namespace purchase
