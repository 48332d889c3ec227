#pragma once
// The reason a user gives for releasing an order whose customer the taxpayer registry could not
// clear. Writes nothing: the caller reads `ok` and the memo.
#include "frame/C_Single_Form.h"

namespace orders {

class TF_MotivoSintegra : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MotivoSintegra(Form* owner = nullptr);
    platform::ui::SpeedButton* SpeedButton1;
    platform::ui::Memo* Memo1;
    // True only when confirmed with a reason.
    bool ok = false;

    void FormShow(QObject* sender) override;
    void B_SairClick(QObject* sender) override;
    void SpeedButton1Click(QObject* sender);
    void FormClose(QObject* sender, platform::ui::CloseAction& action);
};

extern platform::ui::GlobalForm<TF_MotivoSintegra> F_MotivoSintegra;

}  // namespace orders
