#pragma once
// The steps of the document-server panel's actions by tab that later modules own. An empty step
// answers "Tela não disponível nesta versão." when the action reaches it.
#include <QString>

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
// Sets ConferenciaNFSe to the panel's own NFS-e conference report.
void RegistraConferenciaNFSe();

// A PDF rendered by the server: the request's answer is its address (an error answer raises
// first); only an address on the server itself is fetched, into the temporary folder as nome +
// ".pdf". Another address or a failed download: a red line and no file (empty).
QString baixarPdfServidor(TF_eDoc& p, const QString& pedido, const QString& nome);

}  // namespace edoc
