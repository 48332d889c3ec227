#pragma once
// The choice of an existing, still open load of the last 90 days, of a sales region or team
// granted to the session user, to put orders on.
#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"

namespace loads {

class TF_DigitacaoPedidoSelecionaRomaneio : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoSelecionaRomaneio(platform::ui::Form* owner = nullptr);

    QString vFiltroDigitacaoPedido = QStringLiteral("R");  // "R": by region, else by team
    bool cancela = false;
    // The confirmed load; 0 when none was confirmed (also when closed by the window's box).
    long long romaneioEscolhido = 0;

    velmo::TNumEdit* NumEdit1;
    platform::ui::SpeedButton *SpeedButton1, *SpeedButton3;
    platform::ui::MenuItem* Confirma1;

    void SpeedButton1Click(QObject* sender);
    void B_SairClick(QObject* sender) override;
    void SpeedButton3Click(QObject* sender);

private:
    QString texto() const;
};

}  // namespace loads
