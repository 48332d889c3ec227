#pragma once
// The generation-5 record screen: the protocol of TDetailGrid with the questions of its
// translation component, the pending edit completed by its buttons, and the title-click order.
#include "frame/C_DetailGrid2.h"

namespace velmo {

class TF_DetailGrid5 : public TDetailGrid {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(Form* owner = nullptr);
    // Asks "Deseja excluir registro?" when Pergunta is set; otherwise Retorno is the answer.
    void ExcluiRegistro(platform::db::Query*& MTable, bool Pergunta, int Retorno);
    virtual void CliqueTitulo(platform::ui::Grid& grid, int column);
};

}  // namespace velmo
