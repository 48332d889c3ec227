#pragma once
// The recipient-manifestation history of one access key: every event sent with its description,
// date, user and justification, newest first, and the authority's whole answer of the current row
// below the grid. Nothing is typed, added or deleted here; opened from a purchase note, the save
// button reads "&Sincronizar" and reads the history again.
#include "frame/C_DetailGrid5.h"
#include "frame/U_Telas.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace purchase {

class TF_HistoricoManifesto : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_HistoricoManifesto(Form* owner = nullptr);

    platform::db::Query* Q_Historico;
    platform::ui::DataSource* DS_Historico;
    platform::ui::Grid* cxGridHistorico;
    platform::ui::DBMemo* mmRetorno;
    // The key shown, and the kind and company of the note it was opened from.
    QString chave, sEspecie, empresa;

    void Abre(const velmo::telas::HistoricoManifesto& pedido);
    void B_GravaClick(QObject* sender) override;
};

extern platform::ui::GlobalForm<TF_HistoricoManifesto> F_HistoricoManifesto;

void RegistraHistoricoManifesto();

}  // namespace purchase
