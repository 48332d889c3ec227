#pragma once
// One statement text of a bank and the credit and debit bank-history codes a statement line
// with it is booked under, on the bank record's statement dataset (list/record protocol).
#include "frame/C_DetailGrid2.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/LookupField.h"

namespace velmo {

class TF_Banco_Detalhe_Extrato_Bancario : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe_Extrato_Bancario(Form* owner = nullptr);
    platform::ui::DataSource* DS_HistConcBanco;
    platform::ui::Label *Label1, *Label2, *Label3;
    platform::ui::DBEdit* DBEdit1;
    // Credit and debit codes: the code edits DBEdit2 and DBEdit3, the buttons b_banco and
    // b_bancoDeb (F3 in the edit), the codes' descriptions beside them.
    platform::ui::LookupField *lkCredito, *lkDebito;
    platform::ui::DBEdit *DBEdit_DescCredito, *DBEdit_DescDebito;
    platform::ui::DBCheckBox* DBCheckBox1;
    platform::ui::DBRadioGroup* DBRadioGroup1;

    platform::ui::DBEdit* DBEdit2() const { return lkCredito->BoundCode(); }
    platform::ui::DBEdit* DBEdit3() const { return lkDebito->BoundCode(); }
    platform::ui::SpeedButton* b_banco() const { return lkCredito->SearchButton(); }
    platform::ui::SpeedButton* b_bancoDeb() const { return lkDebito->SearchButton(); }
};

extern platform::ui::GlobalForm<TF_Banco_Detalhe_Extrato_Bancario> F_Banco_Detalhe_Extrato_Bancario;

}  // namespace velmo
