#include "frame/C_DetailGrid5.h"

#include "frame/U_Marcadores.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;

TF_DetailGrid5::TF_DetailGrid5(Form* owner) : TDetailGrid(owner, 5) { setObjectName(QStringLiteral("F_DetailGrid5")); }

void TF_DetailGrid5::ExcluiRegistro(platform::db::Query*& MTable, bool Pergunta, int Retorno) {
    const int r = Pergunta ? MessageDlg(pergunta("IDS_0"), MsgDlgType::mtConfirmation, mbYes | mbNo) : Retorno;
    if (r != mrYes) return;
    exclui(MTable);
}

void TF_DetailGrid5::CliqueTitulo(platform::ui::Grid& grid, int column) {
    OrdenaPeloTitulo(grid, column, InclusaoWhere::SemOrdemAnterior);
}

}  // namespace velmo
