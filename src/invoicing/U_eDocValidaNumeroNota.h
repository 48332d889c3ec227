#pragma once
// The confirmation of the first note number before the e-document panels print their selected
// notes on a customer's printed layout: the caller sets v_numero_nota to the first note's number,
// shows the dialog modally and prints only when it closes with OK, which "&OK" gives only when
// the typed number is that one.
#include "frame/U_FiltroGlobal.h"
#include "platform/ui/Controls.h"

namespace invoicing {

class TF_eDocValidaNumeroNota : public velmo::TFilter5 {
    Q_OBJECT
public:
    explicit TF_eDocValidaNumeroNota(Form* owner = nullptr);

    platform::ui::GroupBox* GroupBox1;
    platform::ui::Label* Label1;
    platform::ui::Edit* Edit1;
    double v_numero_nota = 0;

    void SpeedButton2Click(QObject* sender) override;
};

extern platform::ui::GlobalForm<TF_eDocValidaNumeroNota> F_eDocValidaNumeroNota;

}  // namespace invoicing
