#pragma once
// The CT-e side of the in-process panel; its per-CT-e work record, twin of TNFe, is the TX2 writer's.
#include <functional>

#include "edoc/U_eDoc_Nativo_TX2_CTe.h"
#include "frame/U_RetornoSefaz.h"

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

// Fills the panel's CT-e hooks (send, resolve, the checks of the XML export and e-mail, the
// e-mail, the trip tab read again); called with the panel's registration at the library's start-up.
void RegistraCTeNativo();

}  // namespace edoc
