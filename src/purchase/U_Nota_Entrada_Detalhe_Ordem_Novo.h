#pragma once
// One purchase order linked to a purchase note, typed on the note screen's order list: the order
// is searched (F3) or typed by its number and looked up on leaving the edit; saving the link can
// generate the note's items from the order and copies the orders' amounts into the note header.
// Whether a link is stored is decided by the note screen's checks.
#include "frame/C_DetailGrid2.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase {

class TF_Nota_Entrada_Detalhe_Ordem_Novo : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Ordem_Novo(Form* owner = nullptr);

    platform::ui::DBEdit* DBEdit1 = nullptr;
    platform::ui::SpeedButton* b_pesquisa = nullptr;
    // The order found: its issue date, its process and its value at the note's rate.
    platform::ui::Label *Edit1 = nullptr, *Edit2 = nullptr, *Edit4 = nullptr;
    platform::ui::PopupMenu* PopupMenu3 = nullptr;
    platform::ui::MenuItem* Enter1 = nullptr;

    void FormShow(QObject* sender) override;
    void b_pesquisaClick(QObject* sender);
    void DBEdit1KeyDown(QObject* sender, int& key);
    void DBEdit1Exit(QObject* sender);
    void Enter1Click(QObject* sender) { DBEdit1Exit(sender); }
    void B_GravaClick(QObject* sender) override;
    void B_NovoClick(QObject* sender) override;
    // Saves the link and generates the note's items from its order (only with the generation on
    // and the items tab shown); the block commits by itself.
    void GeraItemEntrada();
    // The sums of the linked orders' amounts into the note header, which stays in edit.
    void atualizaDados();

private:
    void limpaRotulos();
};

// Registers the order dialog and the order history window by their class names; the note screen
// creates the dialog with itself and the window on each use.
void RegistraOrdemCompraNotaEntrada();

}  // namespace purchase
