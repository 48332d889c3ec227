// The document-server panel's CT-e grids as the clerk ticks them: the ticked CT-e under selection
// key 1, and the buttons the kind of the last one allows.
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "frame/U_VELMO.h"

namespace edoc {

using platform::db::Query;
using platform::ui::Button;

void TF_eDoc::selecionarCTeViagem() { marcarCTeSelecionados(*cxGridDBTViagem); }

void TF_eDoc::selecionarCTeAvulso() { marcarCTeSelecionados(*cxGridDBTCTeAvulso); }

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(QObject*) {
    // 1.
    velmo::LimpaClausulaIn(1);
    selecionarCTeViagem();
    habilitarBotoesSelecaoCTe();
}

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject*) {
    // 1.
    velmo::LimpaClausulaIn(1);
    selecionarCTeAvulso();
    habilitarBotoesSelecaoCTe();
}

void TF_eDoc::habilitarBotoesSelecaoCTe() {
    Query& q = *Q_CTeSelecionado;
    q.Close();
    q.Open();
    habilitarBotoesPelaEspecieCTe(q, {btnImprime, btnPreview, btnCancela,
                                      {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza, btnDocumentos, BtnCertificados},
                                      btnTermoCompromisso, [this](bool h) { habilitarBotoes(h, h); }});
}

}  // namespace edoc
