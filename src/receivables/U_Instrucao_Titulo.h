#pragma once
// The collection-instruction screen and the settlement screen, with the members their callers
// set before showing them; what they do with them comes with the accounts-receivable screens.
#include <QDateEdit>

#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataControls.h"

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

class TF_Recebimento_Titulo : public velmo::TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo(Form* owner = nullptr);

    bool devolucao = false, devolucao_integral = false;
    platform::db::Query *Q_Local, *Q_Empresa;
    platform::ui::DataSource *DS_Local, *DS_Empresa;
    platform::ui::DBLookupComboBox *DBLookupComboBox1, *DBLookupComboBox3;
    QDateEdit* DataBase;  // the settlement date
    QComboBox* ComboBox1;  // the settlement kind
    platform::ui::Edit *Edit2, *Edit_Mes;
    platform::ui::Label* Label2;
    platform::ui::SpeedButton* b_cliente;

    void BaixaDevolucao(const velmo::telas::BaixaDevolucao& pedido);
};

extern platform::ui::GlobalForm<TF_Instrucao_Titulo> F_Instrucao_Titulo;
extern platform::ui::GlobalForm<TF_Recebimento_Titulo> F_Recebimento_Titulo;

// Registers both screens under their names, each shown modally on its goods-return intent.
void RegistraInstrucaoRecebimento();

}  // namespace receivables
