#pragma once
// What other modules add to the document-server panel's CT-e send and resolve.
#include <functional>

#include "frame/U_RetornoSefaz.h"

namespace edoc {

class TF_eDoc;

struct GanchosEnvioCTeServidor {
    // A "C" answer stored on its CT-e (the cancellation writer, kind "R"); empty: nothing stored.
    std::function<void(TF_eDoc&, const TRetornoManager&)> SetarSituacaoCTeCancelado;
};
GanchosEnvioCTeServidor& GanchosEnvioCTe();

}  // namespace edoc
