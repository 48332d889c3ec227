#pragma once
// An other tax or retention of a purchase note ("Detalhes Imposto"), edited on the note screen's
// "Outros Impostos" list: its type with the type's rules (category, fixed rate, retention code),
// base, rate and amount, which follows base and rate unless it was typed by hand.
#include "frame/C_DetailGrid2.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(Form* owner = nullptr);

    platform::ui::DBEdit *DBEdit4 = nullptr, *DBEdit5 = nullptr, *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit3 = nullptr;
    platform::ui::SpeedButton *b_imposto = nullptr, *b_CodigoRetencao = nullptr;
    platform::ui::DBText *DBText3 = nullptr, *DBText1 = nullptr;
    platform::ui::Panel* PanelCodigoRetencao = nullptr;
    platform::ui::DBCheckBox* chkLiberadoImposto = nullptr;
    rtl::Decimal baseCalculo_Old, baseCalculo_New, aliquota_Old, aliquota_New;

    void FormShow(QObject* sender) override;
    // The type's name and rules on the line; a type the note's category may not use is refused.
    void DBEdit4Exit(QObject* sender);
    void DBEdit4KeyDown(QObject* sender, int key);
    void b_impostoClick(QObject* sender);
    // The retention code must be one the line's type allows.
    void DBEdit5Exit(QObject* sender);
    void DBEdit5KeyDown(QObject* sender, int key);
    void b_CodigoRetencaoClick(QObject* sender);
    // A changed base or rate drops an amount typed by hand and computes it again.
    void DBEdit1Exit(QObject* sender);
    void DBEdit2Exit(QObject* sender);
    void chkLiberadoImpostoClick(QObject* sender);

private:
    bool editando() const;
    // What the note's state and the line's (new or stored, fixed rate) let the clerk type.
    void habilitaCampos();
    void baseOuAliquotaAlterada(rtl::Decimal& antigo, rtl::Decimal& novo, const char* coluna);
    void calculaImposto();
};

// Registers the dialog by its class name; the note screen creates it with itself.
void RegistraOutraTributacaoNotaEntrada();

}  // namespace purchase
