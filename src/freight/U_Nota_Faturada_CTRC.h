#pragma once
// The options of a load whose notes all have freight bills: "Editar CTRC" shows the load's bills
// in the bill list (the earliest bill's company and day to today, every state), "Gerar CTRC"
// the generation screen for the selected notes.
#include "frame/U_FiltroGlobal.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"

namespace freight {

class TF_Nota_Faturada_CTRC : public velmo::TFilter5 {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_CTRC(Form* owner = nullptr);

    platform::ui::RadioGroup* RadioGroup1;  // "Editar CTRC" 0, "Gerar CTRC" 1
    platform::db::Query* Q_FreteCTRC;

    void GeraFretes(const velmo::telas::GeraFretesNotas& pedido) { pedido_ = pedido; }
    void SpeedButton2Click(QObject* sender) override;
    // The list of the load's bills, for editing.
    void EditarFretes();

private:
    velmo::telas::GeraFretesNotas pedido_;
};

extern platform::ui::GlobalForm<TF_Nota_Faturada_CTRC> F_Nota_Faturada_CTRC;

}  // namespace freight
