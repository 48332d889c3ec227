#pragma once
// The purchase-note print dialogs: the confirmation before a note is printed (OK or cancel) and
// the single-note report of the note current in the note screen's main dataset.
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace purchase {

class TF_Nota_Entrada_Impressao : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Impressao(Form* owner = nullptr);
    platform::ui::Button *B_OK, *B_Cancela;
};

class TF_Rel_Nota_Entrada_Unica : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_Rel_Nota_Entrada_Unica(Form* owner = nullptr);
    platform::db::Query *Q_Nota, *Q_Itens;
    platform::print::Relatorio* Relatorio;
    platform::ui::Button *B_Visualizar, *B_Imprimir, *B_Sair;

    // The report of the note the note screen's main dataset stands on, shown or printed.
    void B_VisualizarClick(QObject* sender);
    void B_ImprimirClick(QObject* sender);

private:
    void abre();
};

}  // namespace purchase
