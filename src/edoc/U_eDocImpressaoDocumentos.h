#pragma once
// The documents of the CT-e ticked on an e-document panel (filed by the panel under selection
// key 16): for now the freight letter, which the opening panel prints itself. Created owned by
// the panel, shown modally and released for each use.
#include <functional>

#include "frame/C_Print_Form.h"

namespace platform::db {
class Query;
}

namespace edoc {

class TF_eDocImpressaoDocumentos : public velmo::TF_Print_Form5 {
    Q_OBJECT
public:
    // The panel's freight-letter print: `visualizar` true from the preview button, false from the
    // print button.
    using ImprimeCartaFrete = std::function<void(bool visualizar)>;
    TF_eDocImpressaoDocumentos(platform::ui::Form* owner, ImprimeCartaFrete cartaFrete);

    platform::ui::CheckBox* chkCartaFrete;
    // The CT-e under key 16 with a document to print, with their state and mode.
    platform::db::Query* ppQ_Reports;

    void FormShow(QObject* sender) override;
    // Preview (B_Visualiza) or print (B_Imprime): refused when no box is ticked or a CT-e of
    // normal emission is not authorised; then the ticked documents, and "Processo Concluído!".
    void B_VisualizaClick(QObject* sender) override;

private:
    ImprimeCartaFrete cartaFrete_;
};

extern platform::ui::GlobalForm<TF_eDocImpressaoDocumentos> F_eDocImpressaoDocumentos;

}  // namespace edoc
