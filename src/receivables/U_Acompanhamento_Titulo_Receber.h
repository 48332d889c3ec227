#pragma once
// The collection follow-up dialog: one comment on a receivable title and, optionally, the date
// of the next follow-up. It edits the current row of the title detail's comment dataset.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace receivables {

class TF_Acompanhamento_Titulo_Receber : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Acompanhamento_Titulo_Receber(Form* owner, platform::ui::DataSource* Ds_Comentario);

    platform::ui::DBMemo* DBRichEdit_Comentario;
    platform::ui::CheckBox* CB_ProximoAcompanhamento;
    platform::ui::DBDateEdit* DBDateEdit_ProximaOcorrencia;

    void FormShow(QObject* sender) override;
    void CB_ProximoAcompanhamentoClick(QObject* sender);

private:
    void habilitaData();
};

}  // namespace receivables
