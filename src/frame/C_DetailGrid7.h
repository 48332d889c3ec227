#pragma once
// The later, small record-screen base: only the tool bar and its menu twins; no list/record
// protocol and no transaction handling.
#include "frame/C_Single_Form.h"

namespace velmo {

class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_DetailGrid7(Form* owner = nullptr);
    platform::ui::PopupMenu *Detail_PopupMenu, *Child_PopupMenu;
    platform::ui::MenuItem *Novo1, *Grava1, *Sair1, *Adiciona1, *Modifica1, *Exclui1;
    platform::ui::SpeedButton *B_Novo, *B_Grava, *B_Sair;

    virtual void B_NovoClick(QObject* sender);
    virtual void B_Novo2Click(QObject*) { B_Novo->Click(); }
    virtual void B_Grava2Click(QObject*) { B_Grava->Click(); }
    void B_SairClick(QObject*) override { Close(); }
};

}  // namespace velmo
