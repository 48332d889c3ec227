#pragma once
// One note whose freight a freight note carries, on the note screen's freight list: the
// supplier and the number typed (or chosen), resolved into the carried note's key when saved.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Frete_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Frete_Novo(Form* owner, TF_Nota_Entrada_Detalhe_Novo* nota);

    platform::ui::DataSource* DS_Frete;
    platform::ui::DBEdit *DBEdit1, *DBEdit2;
    platform::ui::DBText* DBText1;
    platform::ui::SpeedButton *b_fornecedor, *b_Nota;

    void FormShow(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    void B_GravaClick(QObject* sender) override;
    void DBEdit1Exit();
    void b_fornecedorClick();
    void b_NotaClick();
    // The carried note's key from the typed number, the row's supplier and the freight note's company.
    void ObtemSequencialNota();

private:
    TF_Nota_Entrada_Detalhe_Novo* nota_;
};

}  // namespace purchase
