#pragma once
// The online slip service's registration run for a panel whose progress log is plain text: the
// service writes its error and success lines to a rich memo of its own, and those lines reach
// the panel's log in their colours.
namespace platform::db {
class DataSet;
}
namespace edoc {
class TPainelEDoc;
}

namespace slips {

void IncluiBoletosPlugBoletoNoPainel(edoc::TPainelEDoc& painel, platform::db::DataSet* titulos, platform::db::DataSet* observacoes);

}  // namespace slips
