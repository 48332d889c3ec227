#pragma once
// The merge dialog: the loads the billing screen accepted, read-only, and "&Agrupar", which
// moves every order and note of them to the lowest load in one transaction.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/Grid.h"

namespace billing {

class TF_Faturamento_Agrupar_Romaneios : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `romaneios` is the billing screen's list of the loads to merge (selection key 14 holds them).
    TF_Faturamento_Agrupar_Romaneios(Form* owner, platform::ui::DataSource* romaneios);
    platform::ui::Grid* viewRomaneio;
    // Merges and closes; a refusal or an error of the database leaves everything where it was
    // and the dialog open.
    void B_GravaClick(QObject* sender) override;
};

}  // namespace billing
