#pragma once
// "Impressão Comprovantes": which delivery documents of the selected notes to produce (the
// delivery receipt, the stub list, or both) and whether to print or preview them. It produces
// nothing itself: the opener reads the boxes and vVisualiza when the result is OK.
#include "frame/C_Print_Form.h"
#include "platform/ui/Controls.h"

namespace edoc {

class TF_eDoc_Impressao_Comprovantes : public velmo::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc_Impressao_Comprovantes(platform::ui::Form* owner = nullptr);

    platform::ui::CheckBox* cbxComprovanteEntrega;
    platform::ui::CheckBox* cbxRelacaoCanhotos;
    // Preview when true, print when false.
    bool vVisualiza = false;

    void FormShow(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;
    void B_VisualizaClick(QObject* sender) override;
    void B_SairClick(QObject* sender) override;

private:
    // OK with at least one box ticked; otherwise the warning, and the dialog stays.
    void confirma(bool visualiza);
};

// Registers the dialog by its class name; called at the library's start-up.
void RegistraImpressaoComprovantes();

}  // namespace edoc
