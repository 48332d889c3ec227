#pragma once
// The reason a clerk types for cancelling a load at the transport-management service: at least
// 20 characters, its lines joined by CR LF.
#include "frame/C_Single_Form.h"

namespace freight {

class TF_MultiCTeMotivoCancelamento : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MultiCTeMotivoCancelamento(platform::ui::Form* owner = nullptr);

    platform::ui::SpeedButton* B_Confirmar;
    platform::ui::Memo* edtMotivo;

    void FormShow(QObject* sender) override;
    // Closes with the OK result once the reason has 20 characters; else an error box.
    void B_ConfirmarClick(QObject* sender);
    // The reason as typed, CR LF between its lines.
    QString Motivo() const;
};

}  // namespace freight
