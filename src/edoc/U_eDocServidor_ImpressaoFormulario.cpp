// The document-server panel's printing panel for companies that issue no NF-e: the selected
// notes printed on the band-report template stored for their category, on the "Custom" paper
// form, each marked printed ("A") once its job was produced; printed notes cancelled wholly or
// only their forms.
#include "edoc/U_eDocServidor_ImpressaoFormulario.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_Cancelamento.h"
#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDoc_SQL.h"
#include "frame/U_Erro.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/db/Transacao.h"
#include "platform/print/Report.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace edoc {


using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

FormularioImpressaoEDoc& FormularioImpressao() {
    static FormularioImpressaoEDoc f;
    return f;
}

TPipelineNota::TPipelineNota(QObject* dono, const QString& nome, platform::ui::DataSource* fonte)
    : QObject(dono), DataSource(fonte), UserName(nome) {
    setObjectName(nome);
}

void TF_eDoc::montaImpressao(QBoxLayout* lateral) {
    Pnl_Impressao = new Panel(this, QStringLiteral("Pnl_Impressao"));
    auto* h = new QHBoxLayout(Pnl_Impressao);
    h->setContentsMargins(0, 0, 0, 0);
    montaPainelImpressao(*Pnl_Impressao, *h, *this);
    Pnl_Impressao->hide();
    lateral->addWidget(Pnl_Impressao);
    // The paper layout hides the e-document buttons: its extras are the way to these two.
    btnComprovantePy->OnClick = [this](QObject* s) { btnComprovanteClick(s); };
    btnDocumentosPy->OnClick = [this](QObject*) {
        if (auto& f = GanchosServidor().Documentos) f(*this);
    };
}

namespace {

class CancelamentoImpressaoServidor : public CancelamentoImpressaoEDoc {
public:
    explicit CancelamentoImpressaoServidor(TF_eDoc& p) : p_(p), c_(p) {}
    void verificaSelecao(Query& selecao) override { c_.verificaSelecaoCancelamento(selecao); }
    bool cancela(Query*& selecao, int imprime) override {
        c_.imprime = imprime;
        p_.vDadosCancelamento.justificativa.clear();
        p_.vDadosCancelamento.confirmado = false;
        selecao = p_.selecionarNFe();
        c_.gerenciaCancelamento(*selecao);
        return p_.vDadosCancelamento.confirmado;
    }

private:
    TF_eDoc& p_;
    CancelamentoServidor c_;
};

}  // namespace

ImpressaoLayoutPainel TF_eDoc::painelImpressaoLayout() {
    return {this, this, Q_NFeSelecionada, Q_UsuarioPreferencias, Q_NotaFiscal, Q_ItemNota, ppQ_Reports, &CurrentReport,
            [this](Query& selecao) { remarcarSelecao(selecao); }, TabSheetRomaneio};
}

std::unique_ptr<CancelamentoImpressaoEDoc> TF_eDoc::cancelamentoImpressao() { return std::make_unique<CancelamentoImpressaoServidor>(*this); }

bool TF_eDoc::validarSelecaoImpressao() { return validarImpressaoLayout(); }

// The cancellation of a printed note is the no-NF-e road of the cancellation run.
void TF_eDoc::cancelarNotaImpressa(long long id_nota_fiscal) { CancelamentoServidor(*this).cancelarNotaSemNFe(id_nota_fiscal); }

}  // namespace edoc
