#pragma once
// One line of a purchase note's financial cost distribution: the amount, the commitment, the cost
// object and the ledger account, typed on the note screen's distribution list. Whether the line
// is stored is decided by the note screen's checks.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Custo_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Custo_Novo(Form* owner = nullptr);

    int plano_contas_unificado = 0;
    // Shown and focused once: the note screen clears it before every modify.
    bool vchecaFormShow = false;
    platform::ui::GroupBox* GroupBox1 = nullptr;
    platform::ui::Panel *Panel1 = nullptr, *Panel2 = nullptr;
    platform::ui::Label* Label2 = nullptr;
    platform::ui::DBEdit *DBEdit4 = nullptr, *DBEdit2 = nullptr, *DBEdit1 = nullptr, *DBEdit3 = nullptr;
    platform::ui::DBText *DBText1 = nullptr, *DBText2 = nullptr, *DBText3 = nullptr;
    platform::ui::DBText *DBTextDistribuido = nullptr, *DBTextADistribuir = nullptr;

    // The commitment when its edit was entered and when it was left (0 for none).
    qint64 old_conta = 0, new_conta = 0;

    void FormShow(QObject* sender) override;
    // Each code is checked as its edit is left, once the dialog has been shown.
    void DBEdit2Enter(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void DBEdit1Exit(QObject* sender);
    void DBEdit3Exit(QObject* sender);
};

// Registers the dialog by its class name; the note screen creates it with itself.
void RegistraCustoNotaEntrada();

}  // namespace purchase
