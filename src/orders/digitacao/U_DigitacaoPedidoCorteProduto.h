#pragma once
// The cut of a quantity of the order detail's current item, with a justification. The cut is
// written and committed by itself; the detail rereads its items afterwards.
#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"
#include "platform/ui/DataControls.h"

namespace orders {

class TF_DigitacaoPedidoCorteProduto : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoCorteProduto(Form* owner = nullptr);
    platform::ui::DBEdit *edtCodigoProduto, *edtNome, *edtQuantidade, *edtValorUnitario, *edtQuantidadeOriginal, *edtQuantidadeCorte;
    velmo::TNumEdit* nedtQtdeCortar;
    platform::ui::Memo* mmJustificativa;
    platform::ui::SpeedButton* btnCortarProduto;

    void FormShow(QObject* sender) override;
    void btnCortarProdutoClick(QObject* sender);
    void FormKeyUp(QObject* sender, int& key, Qt::KeyboardModifiers shift);
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoCorteProduto> F_DigitacaoPedidoCorteProduto;

}  // namespace orders
