#pragma once
// The cancellation dialog of an outgoing note: the reason (at most 40 characters, kept in the
// note's observation for the fiscal books) and whether a replacement note is generated for
// printing. Created by the invoiced-notes screen for one use, on its current note; OK asks for
// confirmation and cancels in one transaction (note, boxes, order), or leaves everything as it
// was on any error.
#include "frame/U_FiltroGlobal.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"

namespace invoicing {

class TF_Nota_Fiscal_Cancela : public velmo::TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Fiscal_Cancela(Form* owner = nullptr);

    platform::ui::Label* Label1;
    platform::ui::Edit* Edit1;
    platform::ui::CheckBox* CheckBox1;
    platform::db::Query* Q_Nota;

    void FormShow(QObject* sender);
    void B_OKClick(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action);

private:
    // The list's current note when OK is pressed (closing the dialog reads the list again).
    struct Alvo {
        QVariant chave, pedido;
        long long empresa = 0;
    };
    void cancela(const Alvo& nota);
};

extern platform::ui::GlobalForm<TF_Nota_Fiscal_Cancela> F_Nota_Fiscal_Cancela;

}  // namespace invoicing
