#pragma once
// The confirmation of an NF-e cancellation on the in-process e-document panel: the dialog both
// panels share (edoc::TCancelamentoNota), under this panel's names. OK hands the data to the
// panel through pProcedure (vCancelar True), and the destruction hands it again (vCancelar
// False); the reprint choice is offered when an outgoing note is among the notes.
#include <functional>

#include "edoc/IDadosCancelamento.h"
#include "edoc/U_eDocCancelamento.h"

namespace invoicing {

class TF_eDocNFeCancelamento : public edoc::TCancelamentoNota, public edoc::IDadosCancelamento {
    Q_OBJECT
public:
    // The panel's selected notes (working columns edited in memory only), its sales-parameter row,
    // whether it shows its load tab, and its notification.
    TF_eDocNFeCancelamento(Form* AOwner, platform::db::DataSet* Q_NFeSelecionada, platform::db::DataSet* Q_ParametrosVendas,
                           bool pTabRomaneioVisible, std::function<void(QObject*)> pProcedure);

    platform::ui::SpeedButton* B_OK;
    // This panel's names of the shared dialog's controls.
    platform::ui::Panel*& pnlMotivo = pnlMotivoCancelamento;
    platform::ui::Panel*& pnlDocumentosLeitor = pnlDocumentosItensLeitor;
    platform::ui::Panel*& pnlRealizaTransferencia = pnlRealizouTransferencia;
    platform::ui::SpeedButton*& btnRecepcaoFisica = spBtnPesquisaRecepFisica;
    platform::ui::SpeedButton*& btnPedidoDestino = spBtnPesquisaPedidoDestino;
    platform::ui::GroupBox*& grbDocumentosLeitor = grpBoxVariasNotasSelecionadas;
    platform::ui::DataSource*& DS_NFeSelecionada = dtsDocumentosComLeitor;
    platform::ui::Grid*& grdDocumentos = cxGrid2Level1NotasFat;
    // The reprint choice, offered when an outgoing note is among the notes.
    platform::ui::CheckBox* ckbReimprime;

    int vReimprime = 0;
    bool vCancelar = false;

    void informacoesCancelamento(QObject*) {}
    // 1: an outgoing note is among the notes, and the reprint choice is offered.
    void validaReimpressao(int notaSaida) override;
    void FormDestroy(QObject* sender) override;
    void B_OKClick(QObject*) { confirma(); }
    void btnRecepcaoFisicaClick(QObject* s) { spBtnPesquisaRecepFisicaClick(s); }
    void btnPedidoDestinoClick(QObject* s) { spBtnPesquisaPedidoDestinoClick(s); }
    void grdRecepcaoFisicaButtonClick() { cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick(); }
    void grdPedidoDestinoButtonClick() { cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick(); }
    void grdTransferenciaButtonClick() { cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick(); }
    void grdDocumentosEnter() { cxGrid2Level1NotasFatEditKeyDown(); }
    void grdDocumentosChange() { dtsDocumentosComLeitorDataChange(); }

    bool VariosDocumentosComLeitor() const { return vVariosDocumentosComLeitor; }

    // --- edoc::IDadosCancelamento
    QString justificativaCancelamento() const override { return MemoJustificativaCancelamento->Text(); }
    int reimprime() const override { return vReimprime; }
    bool cancelar() const override { return vCancelar; }
    QString motivoCancelamento() const override { return vMotivoCancelamento; }
    int recepcaoFisica() const override { return vRecepcaoFisica; }
    int pedidoDestino() const override { return vPedidoDestino; }
    bool variosDocumentosComLeitor() const override { return vVariosDocumentosComLeitor; }
    void limpaJustificativa() override { MemoJustificativaCancelamento->clear(); }

protected:
    bool abaRomaneioVisivel() const override { return vTabRomaneioVisible; }
    void entregaDados(bool confirmado) override;
    bool transfere(qint64 origem, qint64 destino) override;
    bool desfazTransferencia(qint64 origem, qint64 destino) override;
    void antesDeEntregar() override;

private:
    bool vTabRomaneioVisible;
    std::function<void(QObject*)> pProcedure_;
};

extern platform::ui::GlobalForm<TF_eDocNFeCancelamento> F_eDocNFeCancelamento;

// Hands both panels this dialog's maker and the box-transfer screen; called at the library's
// start-up.
void RegistraCancelamentoEDoc();

}  // namespace invoicing
