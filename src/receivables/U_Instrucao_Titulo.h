#pragma once
// The collection-instruction screen, with the members its callers set before showing it; the
// registration of it and of the settlement screen (U_Recebimento_Titulo).
#include <QDateEdit>

#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControls.h"
#include "receivables/U_Recebimento_Titulo.h"

namespace receivables {

class TF_Instrucao_Titulo : public velmo::TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Instrucao_Titulo(Form* owner = nullptr);

    platform::db::Query* Q_Titulo;  // the caller replaces its text and sets SEQUENCIAL_PEDIDO
    platform::ui::DataSource* DS_Titulo;
    QComboBox *ComboBox1, *ComboBox2;
    platform::ui::CheckBox* CheckBox1;
    platform::ui::DBLookupComboBox* DBLookupComboBox1;
    platform::ui::SpeedButton *B_Pesquisa, *b_seleciona;
    platform::ui::Edit* Edit_Instrucao;
    platform::ui::Label* Lb_Instrucao;
    // Set by the goods-return wizard: the checks read the return's values.
    bool devolucao = false;

    void InstrucaoDevolucao(const velmo::telas::InstrucaoDevolucao& pedido);
};

extern platform::ui::GlobalForm<TF_Instrucao_Titulo> F_Instrucao_Titulo;

// Registers both screens under their names, each shown modally on its goods-return intent.
void RegistraInstrucaoRecebimento();

}  // namespace receivables
