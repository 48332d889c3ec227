#pragma once
// The warning that a bank account's own-number range is ending or has ended.
#include <QVariant>

#include "frame/C_Single_Form.h"

namespace billing {

class TF_MensagemNossoNumero : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagemNossoNumero(Form* owner = nullptr);
    platform::ui::Label* lblMensagem;
    platform::ui::Label* lblObservacao;
    platform::ui::Button* btnOk;
    QVariant SeqNumeroConta;  // the account concerned
};

extern platform::ui::GlobalForm<TF_MensagemNossoNumero> F_MensagemNossoNumero;

}  // namespace billing
