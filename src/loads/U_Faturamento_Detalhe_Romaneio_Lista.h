#pragma once
// A list of rows of the load detail (toll vouchers, freight payments and their parts) worked on
// through the list's record dialog.
#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Form.h"

namespace loads {

enum class AcaoLista { Novo, Altera, Exclui };

// Creates the dialog owned by `dono`, held in `global` while it exists, and opens it for the
// action on the list (a new row, the current row, or the current row's delete with its question).
// The dialog is freed and the global cleared whatever happens; the list is read again only when
// the dialog returns normally.
template <class Dialogo>
void AbreDialogoLista(platform::ui::Form* dono, platform::ui::GlobalForm<Dialogo>& global, platform::db::Query* lista, AcaoLista acao) {
    global = platform::ui::Form::Create<Dialogo>(dono);
    rtl::ScopeExit libera{[&global] {
        if (auto* d = global.get()) d->Free();
        global.Clear();
    }};
    if (acao == AcaoLista::Novo) global->NovoRegistro(lista);
    else if (acao == AcaoLista::Altera) global->AlteraRegistro(lista);
    else global->ExcluiRegistro(lista, true, 0);
    lista->Close();
    lista->Open();
}

}  // namespace loads
