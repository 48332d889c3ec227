#pragma once
// The justification of a divergence write-off: at most 250 characters, never empty nor blanks only.
#include "frame/U_FiltroGlobal.h"

namespace purchase {

class TF_Consulta_Divergencia_Baixar : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Consulta_Divergencia_Baixar(platform::ui::Form* owner = nullptr);
    platform::ui::Memo* Memo1;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem* Cancela1;

    void B_OKClick(QObject* sender) override;
    void B_CancelaClick(QObject* sender) override;
    // The justification as typed.
    QString Justificativa() const { return Memo1->toPlainText(); }
};

extern platform::ui::GlobalForm<TF_Consulta_Divergencia_Baixar> F_Consulta_Divergencia_Baixar;

}  // namespace purchase
