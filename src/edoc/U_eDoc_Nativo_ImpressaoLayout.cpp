// The in-process panel's printing panel for companies that issue no NF-e: the selected notes
// printed on their category's stored layout, marked printed, and printed notes cancelled wholly or
// only their forms, through the routines both panels share; and the access-key copy of the note.
#include <QApplication>
#include <QClipboard>

#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "frame/U_Erro.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;

namespace {

ImpressaoLayoutPainel painelLayoutNativo(TF_eDoc_Nativo& p) {
    return {&p, &p, p.Q_NFeSelecionada, p.Q_UsuarioPreferencias, p.Q_NotaFiscal, p.Q_ItemNota, p.ppQ_Reports, &p.CurrentReport,
            [&p](Query& selecao) { EnvioNFe(p).remarcarNotas(selecao); }};
}

}  // namespace

void TF_eDoc_Nativo::montaImpressaoLayout(QBoxLayout& linha) {
    const GruposImpressaoLayout g = impressaoLayout::montaGrupos(*Pnl_Impressao, linha);
    GroupBoxOperacoes = g.operacoes;
    GroupBoxCancelamentoImpressao = g.cancelamento;
    GroupBoxExtras = g.extras;
    btnImprimeNota = g.imprime;
    BtnCancelaIntegral = g.integral;
    BtnCancelaFormulario = g.formulario;
    btnComprovantePy = g.comprovante;
    btnDocumentosPy = g.documentos;
    impressaoLayout::montaConsultas(*this, Q_NotaFiscal, Q_ItemNota, ppQ_Reports);
}

// ---- printing ----------------------------------------------------------------------------------

void TF_eDoc_Nativo::btnImprimeNotaClick(QObject*) { imprimirNotasLayout(*selecionarNFe()); }

bool TF_eDoc_Nativo::validarImpressaoLayout() {
    auto p = painelLayoutNativo(*this);
    return impressaoLayout::validarImpressaoLayout(p);
}

void TF_eDoc_Nativo::imprimirNotasLayout(Query& notas) {
    auto p = painelLayoutNativo(*this);
    impressaoLayout::imprimirNotasLayout(p, notas);
}

void TF_eDoc_Nativo::CriaNovoReport() {
    auto p = painelLayoutNativo(*this);
    impressaoLayout::CriaNovoReport(p);
}

void TF_eDoc_Nativo::AtribuiPropriedadesImpressora() { impressaoLayout::AtribuiPropriedadesImpressora(); }

void TF_eDoc_Nativo::criarPipelinesNota(long long id_nota_fiscal) {
    auto p = painelLayoutNativo(*this);
    impressaoLayout::criarPipelinesNota(p, id_nota_fiscal);
}

void TF_eDoc_Nativo::removerPipelinesNota() { impressaoLayout::removerPipelinesNota(*this); }

void TF_eDoc_Nativo::Q_NotaFiscalAfterScroll(DataSet& ds) { impressaoLayout::Q_NotaFiscalAfterScroll(*Q_ItemNota, ds); }

void TF_eDoc_Nativo::setarNotaImpressa(long long id_nota) { impressaoLayout::setarNotaImpressa(id_nota); }

// ---- cancelling printed notes -------------------------------------------------------------------

void TF_eDoc_Nativo::BtnCancelaIntegralClick(QObject*) { cancelarImpressao(0); }
void TF_eDoc_Nativo::BtnCancelaFormularioClick(QObject*) { cancelarImpressao(1); }

void TF_eDoc_Nativo::cancelarImpressao(int pImprime) {
    CancelamentoEDoc cancelamento(*this);
    Query* selecao = nullptr;
    try {
        // 1.
        selecao = selecionarNFe();
        cancelamento.verificaSelecaoCancelamento(*selecao);
        // 2.
        if (MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
            cancelamento.imprime = pImprime;
            cancelamento.vJustificativaCancelamento.clear();
            cancelamento.vCancelar = false;
            habilitaControlesImpressao(false, false);
            bool confirmado = false;
            cancelamento.mostraDialogo([&] {
                cancelamento.gerenciaCancelamento(*selecao);
                confirmado = cancelamento.vCancelar;
            });
            // 3. This panel has no protocol panel to hide.
            if (confirmado && TabSheetNFe->TabVisible()) {
                GroupCancelamento->setFixedHeight(50);
                GroupCancelamento->show();
            }
        }
    } catch (const rtl::EAbort&) {
        habilitaControlesImpressao(true, false);
        throw;
    } catch (const std::exception& e) {
        // 4.
        if (selecao) EnvioNFe(*this).remarcarNotas(*selecao);
        exibirLog(QString(), clRed);
        exibirLog(ExceptionMessage(e), clRed);
    }
    // 5.
    habilitaControlesImpressao(true, false);
}

void TF_eDoc_Nativo::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
    impressaoLayout::habilitaControlesImpressao(BtnCancelaIntegral, BtnCancelaFormulario, btnDocumentosPy, btnComprovantePy,
                                                PageControl1->ActivePage() == TabSheetRomaneio, habilitar, habilitarCasoException);
}

// The cancellation of a printed note is the no-NF-e road of the cancellation run.
void TF_eDoc_Nativo::cancelarNotaImpressa(long long id_nota) { CancelamentoEDoc(*this).cancelarNotaSemNFe(id_nota); }

void TF_eDoc_Nativo::CopiarChaveAcesso1Click(QObject*) {
    if (Q_NFe->Active() && !Q_NFe->IsEmpty())
        QApplication::clipboard()->setText(Q_NFe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
}

void RegistraImpressaoLayoutNativo() {
    Ganchos().ImprimeNota = [](TF_eDoc_Nativo& p) { p.btnImprimeNotaClick(p.btnImprimeNota); };
    Ganchos().CancelaIntegral = [](TF_eDoc_Nativo& p) { p.BtnCancelaIntegralClick(p.BtnCancelaIntegral); };
    Ganchos().CancelaFormulario = [](TF_eDoc_Nativo& p) { p.BtnCancelaFormularioClick(p.BtnCancelaFormulario); };
}

}  // namespace edoc
