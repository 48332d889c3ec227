// The third-generation import screen's closing: every query and memory table it holds is closed,
// so the next document it shows starts from nothing of the last one.
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::MemTable;

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(QObject* sender, platform::ui::CloseAction& action) {
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::FormClose(sender, action);
    if (action == platform::ui::CloseAction::caNone) return;
    for (DataSet* d : findChildren<DataSet*>(QString(), Qt::FindDirectChildrenOnly)) d->Close();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::reabreTabelas() {
    for (MemTable* t : findChildren<MemTable*>(QString(), Qt::FindDirectChildrenOnly)) {
        t->Close();
        t->Open();
    }
}

}  // namespace purchase
