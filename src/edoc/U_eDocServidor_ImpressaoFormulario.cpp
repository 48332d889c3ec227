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
    const GruposImpressaoLayout g = impressaoLayout::montaGrupos(*Pnl_Impressao, *h);
    GroupBoxOperacoes = g.operacoes;
    GroupBoxCancelamentoImpressao = g.cancelamento;
    GroupBoxExtras = g.extras;
    btnImprimeNota = g.imprime;
    BtnCancelaIntegral = g.integral;
    BtnCancelaFormulario = g.formulario;
    btnComprovantePy = g.comprovante;
    btnDocumentosPy = g.documentos;
    Pnl_Impressao->hide();
    lateral->addWidget(Pnl_Impressao);
    btnImprimeNota->OnClick = [this](QObject* s) { btnImprimeNotaClick(s); };
    BtnCancelaIntegral->OnClick = [this](QObject* s) { BtnCancelaIntegralClick(s); };
    BtnCancelaFormulario->OnClick = [this](QObject* s) { BtnCancelaFormularioClick(s); };
    // The paper layout hides the e-document buttons: its extras are the way to these two.
    btnComprovantePy->OnClick = [this](QObject* s) { btnComprovanteClick(s); };
    btnDocumentosPy->OnClick = [this](QObject*) {
        if (auto& f = GanchosServidor().Documentos) f(*this);
    };

    impressaoLayout::montaConsultas(*this, Q_NotaFiscal, Q_ItemNota, ppQ_Reports);
}

// ---- printing ----------------------------------------------------------------------------------

namespace {

ImpressaoLayoutPainel painelLayoutServidor(TF_eDoc& p) {
    return {&p, &p, p.Q_NFeSelecionada, p.Q_UsuarioPreferencias, p.Q_NotaFiscal, p.Q_ItemNota, p.ppQ_Reports, &p.CurrentReport,
            [&p](Query& selecao) { p.remarcarSelecao(selecao); }};
}

}  // namespace

void TF_eDoc::btnImprimeNotaClick(QObject*) { imprimirNotasLayout(*selecionarNFe()); }

bool TF_eDoc::validarSelecaoImpressao() {
    auto p = painelLayoutServidor(*this);
    return impressaoLayout::validarImpressaoLayout(p);
}

void TF_eDoc::imprimirNotasLayout(Query& selecao) {
    auto p = painelLayoutServidor(*this);
    impressaoLayout::imprimirNotasLayout(p, selecao);
}

void TF_eDoc::CriaNovoReport() {
    auto p = painelLayoutServidor(*this);
    impressaoLayout::CriaNovoReport(p);
}

void TF_eDoc::AtribuiPropriedadesImpressora() { impressaoLayout::AtribuiPropriedadesImpressora(); }

void TF_eDoc::criarPipelinesNota(long long id_nota_fiscal) {
    auto p = painelLayoutServidor(*this);
    impressaoLayout::criarPipelinesNota(p, id_nota_fiscal);
}

void TF_eDoc::removerPipelinesNota() { impressaoLayout::removerPipelinesNota(*this); }

void TF_eDoc::Q_NotaFiscalAfterScroll(DataSet& ds) { impressaoLayout::Q_NotaFiscalAfterScroll(*Q_ItemNota, ds); }

void TF_eDoc::setarNotaImpressa(long long id_nota_fiscal) { impressaoLayout::setarNotaImpressa(id_nota_fiscal); }

// ---- cancelling printed notes -------------------------------------------------------------------

void TF_eDoc::BtnCancelaIntegralClick(QObject*) { cancelarImpressao(0); }
void TF_eDoc::BtnCancelaFormularioClick(QObject*) { cancelarImpressao(1); }

void TF_eDoc::cancelarImpressao(int pImprime) {
    CancelamentoServidor cancelamento(*this);
    Query* selecao = nullptr;
    try {
        // 1.
        selecao = selecionarNFe();
        cancelamento.verificaSelecaoCancelamento(*selecao);
        // 2.
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
            cancelamento.imprime = pImprime;
            vDadosCancelamento.justificativa.clear();
            vDadosCancelamento.confirmado = false;
            habilitaControlesImpressao(false, false);
            selecao = selecionarNFe();
            cancelamento.gerenciaCancelamento(*selecao);
            // 3. This panel has no protocol panel to hide.
            if (vDadosCancelamento.confirmado && TabSheetNFe->TabVisible()) {
                GroupCancelamento->setFixedHeight(50);
                GroupCancelamento->show();
            }
        }
    } catch (const rtl::EAbort&) {
        habilitaControlesImpressao(true, false);
        throw;
    } catch (const std::exception& e) {
        // 4.
        if (selecao) remarcarSelecao(*selecao);
        exibirLog(QString(), clRed);
        exibirLog(ExceptionMessage(e), clRed);
    }
    // 5.
    habilitaControlesImpressao(true, false);
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    impressaoLayout::habilitaControlesImpressao(BtnCancelaIntegral, BtnCancelaFormulario, btnDocumentosPy, btnComprovantePy,
                                                pcDocumentos->ActivePage() == TabSheetRomaneio, habilitar, habilitarCasoException);
}

// The cancellation of a printed note is the no-NF-e road of the cancellation run.
void TF_eDoc::cancelarNotaImpressa(long long id_nota_fiscal) { CancelamentoServidor(*this).cancelarNotaSemNFe(id_nota_fiscal); }

}  // namespace edoc
