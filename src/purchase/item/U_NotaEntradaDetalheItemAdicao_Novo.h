#pragma once
// "Adição": one addition of an item's import declaration, edited on the item screen's Q_Adicao:
// its number, the manufacturer by supplier code (an unknown or inactive code leaves it empty)
// and the discount. Its save stores the addition at once.
#include "frame/C_DetailGrid5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"

namespace purchase::item {

class TF_NotaEntradaDetalheItemAdicao_Novo : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheItemAdicao_Novo(Form* owner = nullptr);

    platform::ui::DBEdit *DBEdtNumeroAdicao, *DBEdtCodFabricante, *DBEdtDesconto;
    platform::ui::DBText* DBTxtFabricante;
    platform::ui::SpeedButton* B_CodFabricante;

    void B_CodFabricanteClick();
    void DBEdtCodFabricanteExit();
};

void RegistraAdicaoItemNotaEntrada();

}  // namespace purchase::item
