#pragma once
// The steps of the document-server panel's actions by tab that later modules own. An empty step
// answers "Tela não disponível nesta versão." when the action reaches it.
#include <functional>

namespace edoc {

class TF_eDoc;

struct GanchosAcoesServidor {
    // The manifest tab's cancellation (its checks, question and run) and preview.
    std::function<void(TF_eDoc&)> CancelarMDFe, PreviewMDFe;
    // The service notes' conference report of the notes under key 5, on the screen.
    std::function<void(TF_eDoc&)> ConferenciaNFSe;
};
GanchosAcoesServidor& GanchosAcoes();

}  // namespace edoc
