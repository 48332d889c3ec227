#pragma once
// The supplier's open advances on the third-generation import screen: the clerk picks those
// that pay the note, and each paid-out one becomes a title of the note marked as an advance.
// It works on the screen's own list of advances; it writes nothing but the selection table.
#include "frame/C_Single_Form.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Grid.h"

namespace purchase {

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    // Owned by the import screen whose advances it lists.
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(platform::ui::Form* owner);

    // The note's total.
    rtl::Decimal rVALOR_TOTAL;

    platform::ui::DBGrid* DBGrid1;
    platform::ui::SpeedButton* btnAdicionaVencimento;

    void FormShow(QObject* sender) override;
    void DBGrid1TitleClick(platform::ui::Grid& grid, int coluna);
    void btnAdicionaVencimentoClick(QObject* sender);
    // The open value of the selected rows.
    rtl::Decimal SomaValorAbertoSelecionados();

private:
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* tela_;
};

extern platform::ui::GlobalForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3> F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;

}  // namespace purchase
