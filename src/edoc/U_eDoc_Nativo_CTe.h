#pragma once
// The CT-e side of the in-process panel; its per-CT-e work record, twin of TNFe, is the TX2 writer's.
#include <functional>
#include <vector>

#include "edoc/U_eDoc_Nativo_TX2_CTe.h"
#include "frame/U_RetornoSefaz.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Grid.h"

class QWidget;

namespace platform::ui {
class Button;
class Grid;
}
namespace platform::db {
class DataSet;
}

namespace edoc {

class TF_eDoc_Nativo;

// What other modules add to the CT-e side; each does nothing while empty.
struct GanchosPainelCTe {
    // A "C" answer stored on its CT-e (the cancellation writer, kind "R").
    std::function<void(TF_eDoc_Nativo&, const TRetornoManager&)> SetarSituacaoCTeCancelado;
    // The documents of a trip found by the trip-data loader (the trip's MDF-e).
    std::function<void(TF_eDoc_Nativo&, long long sequencial_romaneio, long long id_cte_viagem)> HabilitaEdocViagem;
};
GanchosPainelCTe& GanchosCTe();

// State "P" and the transmitting user; commits. Raises "Problemas ao setar a CTe em
// processamento", CR and the database's message.
void setarCTeProcessamento(long long id_cte);
// The send's mark: "P" only for a CT-e still in typing, so that two stations never send one CT-e
// twice; commits. A CT-e another station marked meanwhile is refused with the send's state text.
void marcarCTeEnvio(long long id_cte);

// The state writers both panels share, each committed by itself. Typing: "D" and the normal
// form; raises "Problemas ao setar a CTe em digitação", CR and the database's message. Denied:
// "G" under the replication mode (switched off again whatever happens), then the package's
// cancellation of kind 'G'; raises the database's message.
void setarCTeDigitacao(long long id_cte);
void setarCTeDenegado(long long id_cte);
// The undo of a CT-e's billing, committed by itself: the load variant (always trip 0) for a CT-e
// of the current load, else the trip's.
void desfaturarCTe(bool doRomaneio, long long id_cte_viagem, long long id_cte);
// Reopens a CT-e list with only the CT-e of the selection ticked (both panels).
void remarcarListaCTe(platform::db::DataSet& lista, platform::db::DataSet& selecao);
// The ticked rows of a CT-e grid added under selection key 1.
void marcarCTeSelecionados(platform::ui::Grid& grade);
// selecionarCTe of both panels: key 1 emptied, the ticked CT-e of the CT-e tab when it is shown,
// else of the trip tab, and `selecionados` read again.
platform::db::Query* selecionarCTeDaAba(const platform::ui::TabSheet& abaCTe, platform::ui::Grid& avulso, platform::ui::Grid& viagem,
                                        platform::db::Query& selecionados);
// The buttons of a panel the kind of the last selected CT-e decides (both panels).
struct BotoesSelecaoCTe {
    platform::ui::Button *imprime, *preview, *cancela;
    // Off for a paper CT, with the term button hidden.
    std::vector<platform::ui::Button*> soEmitidos;
    QWidget* termo;
    std::function<void(bool)> habilitarTodos;
};
// The selection as Q_CTeSelecionado reopened gives it (ordered by number), its last row deciding:
// a "CTe" every action, a paper "CT" only printing, any other kind (or none ticked) none; then a
// category issued in another system keeps "Cancela". Kinds compare without case ("CTE" is stored).
void habilitarBotoesPelaEspecieCTe(platform::db::DataSet& selecionados, const BotoesSelecaoCTe& botoes);
// The undo's selection check of both panels: no row, or a row in another state than typing that
// is neither of a billed order, a third party's CT-e nor a re-delivery, is refused with the text
// of the kind shown (MDF-e, CT-e, notes) and a silent abort.
void verificarSelecaoDesfazer(platform::db::DataSet& selecao, bool mdfe, bool cte);

// Fills the panel's CT-e hooks (send, resolve, the checks of the XML export and e-mail, the
// e-mail, the trip tab read again); called with the panel's registration at the library's start-up.
void RegistraCTeNativo();

}  // namespace edoc
