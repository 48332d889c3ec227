#pragma once
// TF_Receituarios: the prescriptions issued for the notes of a prescription action, from which
// the user ticks those to print on the pre-printed form.
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace invoicing {

class TF_Receituarios : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Receituarios(Form* owner = nullptr);
    platform::ui::SpeedButton *btSelecionaTodos, *b_imprimir;
    platform::db::Query* Q_ReceituarioB;
    platform::ui::DataSource* DS_ReceituarioB;
    platform::ui::DBGrid* DBGrid1;
    platform::ui::PopupMenu* PopupMenu1;
    platform::ui::MenuItem *SelecionarTodos1, *Imprimir1;

    void btSelecionaTodosClick(QObject* sender);
    // The ticked prescriptions under key 0, printed by the invoiced-notes screen.
    void b_imprimirClick(QObject* sender);
};

extern platform::ui::GlobalForm<TF_Receituarios> F_Receituarios;

}  // namespace invoicing
