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
    q.Last();
    // 2. The last CT-e of the selection decides; none is neither kind.
    const bool vazio = q.IsEmpty();
    const QString especie = vazio ? QString() : q.FieldByName(QStringLiteral("ESPECIE")).AsString().trimmed();
    // The kind is stored in capitals ("CTE") as well as the authority's spelling ("CTe").
    if (especie.compare(QLatin1String("CTe"), Qt::CaseInsensitive) == 0) {
        habilitarBotoes(true, true);
    } else if (especie.compare(QLatin1String("CT"), Qt::CaseInsensitive) == 0) {
        // A conventional transport document is only printed.
        for (Button* b : {btnImprime, btnPreview}) b->setEnabled(true);
        for (Button* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza, btnDocumentos, BtnCertificados})
            b->setEnabled(false);
        btnTermoCompromisso->hide();
    } else {
        habilitarBotoes(false, false);
    }
    // 3.
    if (!vazio && q.FieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")).AsInteger() == 1) btnCancela->setEnabled(true);
}

}  // namespace edoc
