#pragma once
// The CT-e side of the in-process panel; its per-CT-e work record, twin of TNFe, is the TX2 writer's.
#include "edoc/U_eDoc_Nativo_TX2_CTe.h"

namespace edoc {

// Fills the panel's CT-e hooks (the checks of the XML export and e-mail, the trip tab read
// again); called with the panel's registration at the library's start-up.
void RegistraCTeNativo();

}  // namespace edoc
