#pragma once
// One line of a purchase note's equipment history: the asset, which must be one the note's items
// were charged to, and the free text of what was done to it.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(Form* owner = nullptr);

    platform::ui::DBEdit* DBEdit4 = nullptr;
    platform::ui::SpeedButton* b_equipamento = nullptr;
    platform::ui::DBText* DBText5 = nullptr;
    platform::ui::DBMemo* DBMemo1 = nullptr;

    void FormCreate(QObject* sender) override;
    // The note's apportioned assets, searched by their description.
    void b_equipamentoClick(QObject* sender);
    // The typed code must name an asset of the note's apportionment; its key and description follow.
    void DBEdit4Exit(QObject* sender);
    void DBEdit4KeyDown(QObject* sender, int& key);
};

// Registers the dialog by its class name; the note screen creates it with itself.
void RegistraHistoricoEquipamentoNotaEntrada();

}  // namespace purchase
