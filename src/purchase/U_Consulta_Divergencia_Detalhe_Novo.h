#pragma once
// The open divergences of a purchase note, shown after its validation: the mandatory ones in red.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Grid.h"

namespace purchase {

class TF_Consulta_Divergencia_Detalhe_Novo : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Detalhe_Novo(platform::ui::Form* owner = nullptr);
    // The note's unresolved divergences that no console occurrence holds.
    platform::db::Query* Q_Compra;
    platform::ui::DataSource* DS_Compra;
    platform::ui::DBGrid* grdDivergencias;

    void FormShow(QObject* sender) override;
    // Reopens the list for the note: whether it has rows.
    bool AbreDivergencias(qint64 sequencial_nota_entrada);
    platform::ui::GridRowStyle grdDivergenciasDrawColumnCell(const platform::ui::GridCell& cell);
};

// Registers the viewer by its class name; the note screen creates it with itself.
void RegistraConsultaDivergencia();

}  // namespace purchase
