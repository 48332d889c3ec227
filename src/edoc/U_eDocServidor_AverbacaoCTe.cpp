// The document-server panel's cargo-insurance endorsement of its CT-e: the "Averbar Seguro"
// buttons and the step at the end of a CT-e send, resolve and cancellation, over the routines
// both panels share.
#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_AverbacaoSeguro_Painel.h"
#include "edoc/U_PainelEDoc.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::Query;
using namespace platform::ui;

void TF_eDoc::btnAverbarSeguroClick(QObject*) {
    // 1.
    if (FSemControle) {
        MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    // 2.
    RichProgresso->clear();
    exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), clBlack);
    // 3. What the run itself does not catch (the selection, the re-ticking) is told in red, not
    // dropped: the clerk would take the run for done.
    try {
        if (Query* selecao = selecionarCTe()) averbarCTes(*selecao, false);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(ExceptionMessage(e), clRed);
    }
}

void TF_eDoc::averbarCTes(Query& query, bool status) {
    edoc::finalizarEnvioCTe(
        *this, query, *Q_CTeSelecionado, [this](DataSet& d) { remarcarSelecaoCTe(d); },
        [&] {
            // 1.
            if (status && query.Active() && !query.IsEmpty()) consultarStatusServicoCTe();
        });
}

void TF_eDoc::processarAverbacao(DataSet& query) { enviarAverbacaoSeguroCTe(*this, query); }

void TF_eDoc::gravarRetornoAverbacao(const TXMLAverbacao& retorno, bool cancelamento, long long id_cte) {
    edoc::gravarRetornoAverbacao(retorno, cancelamento, id_cte);
}

Query* TF_eDoc::selecionarCTeAverbacaoPendente() { return &edoc::selecionarCTeAverbacaoPendente(*Q_CTeSelecionado); }

}  // namespace edoc
