#pragma once
// The confirmation of an NF-e cancellation on the in-process e-document panel: the
// justification and, for notes of billed loads shipped by label reader, the reason with the
// closed physical reception ("Desistência da Venda") or the destination order the note's boxes
// move to first ("Novo Faturamento"). It cancels nothing itself: OK hands the data to the panel
// through pProcedure (vCancelar True), and the destruction hands it again (vCancelar False).
// Leaving without OK moves the boxes back; a refused move back keeps the dialog open.
#include <QRadioButton>

#include <functional>

#include "edoc/IDadosCancelamento.h"
#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace invoicing {

class TF_eDocNFeCancelamento : public velmo::TF_Single_Form5, public edoc::IDadosCancelamento {
    Q_OBJECT
public:
    // The panel's selected notes (working columns edited in memory only), its sales-parameter row,
    // whether it shows its load tab, and its notification.
    TF_eDocNFeCancelamento(Form* AOwner, platform::db::DataSet* Q_NFeSelecionada, platform::db::DataSet* Q_ParametrosVendas,
                           bool pTabRomaneioVisible, std::function<void(QObject*)> pProcedure);

    platform::ui::SpeedButton* B_OK;
    platform::ui::Memo* MemoJustificativaCancelamento;
    platform::ui::Panel *pnlMotivo, *pnlRecepcaoFisica, *pnlPedidoDestino, *pnlDocumentosLeitor, *pnlRealizaTransferencia;
    QRadioButton *rdbDesistenciaVenda, *rdbNovoFaturamento;
    platform::ui::Edit *edtRecepcaoFisica, *edtPedidoDestino;
    platform::ui::SpeedButton *btnRecepcaoFisica, *btnPedidoDestino, *btnTranferenciaExpedicao;
    platform::ui::GroupBox* grbDocumentosLeitor;
    platform::ui::DataSource* DS_NFeSelecionada;
    platform::ui::Grid* grdDocumentos;
    platform::ui::CheckBox* ckbRealizaTransferencia;
    // The reprint choice, offered when an outgoing note is among the notes.
    platform::ui::CheckBox* ckbReimprime;

    int imprime = 0;
    int vReimprime = 0;
    QString vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;
    bool vCancelar = false;

    void informacoesCancelamento(QObject*) {}
    // 1: an outgoing note is among the notes, and the reprint choice is offered.
    void validaReimpressao(int notaSaida) override;
    void validaJustificativa(const QString& justificativa);
    void ValidarRecepcaoFisica();
    bool ValidaPedido(double vOrigem, double vDestino, double vOldDestino);
    void ValidaPedidoDestino();

    void FormShow(QObject* sender) override;
    void FormDestroy(QObject* sender) override;
    void B_OKClick(QObject* sender);
    void rdbDesistenciaVendaClick(QObject* sender);
    void rdbNovoFaturamentoClick(QObject* sender);
    void edtRecepcaoFisicaExit(QObject* sender);
    void edtPedidoDestinoExit(QObject* sender);
    void btnRecepcaoFisicaClick(QObject* sender);
    void btnPedidoDestinoClick(QObject* sender);
    void btnTranferenciaExpedicaoClick(QObject* sender);
    // The grid's buttons on the current note and Enter in its editor.
    void grdRecepcaoFisicaButtonClick();
    void grdPedidoDestinoButtonClick();
    void grdTransferenciaButtonClick();
    void grdDocumentosEnter();
    // A data change of the grid while "Desistência da Venda" is selected.
    void grdDocumentosChange();

    bool Confirmado() const { return vConfirma; }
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

private:
    void VerificaItensLeitor();
    void PreparaDocumentosComLeitor();
    void CarregaParametrosCancelamento();
    void AjustaTelaMotivo();
    void AjustaTransferenciaExpedicao();
    void ColetaInformacoesCancelamento();
    bool VerificaTransferenciaConcluida();
    bool DesfazTransferenciasExpedicao();
    bool DesfazTransferenciaPedido(double origem, double destino);
    bool transfere(double origem, double destino);
    bool notasAbertas() const;
    bool umaNota() const { return vQtdNfeSelecComLeitor == 1; }
    bool variasNotas() const { return vQtdNfeSelecComLeitor > 1; }
    void pesquisaGrade(const char* sql, const char* campo, bool daNota);
    void filtraNotas(bool on);
    QVariant campo(const char* nome) const;
    void grava(const char* nome, const QVariant& valor);

    platform::db::DataSet* vQ_NFeSelecionada;
    platform::db::DataSet* vQ_ParametrosVendas;
    bool vTabRomaneioVisible;
    std::function<void(QObject*)> pProcedure_;
    bool vNotaFaturamento = false;
    bool vExistePedidoItensLeitor = false;
    int vQtdNfeSelecComLeitor = 0;
    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    double oldPedido = 0, newPedido = 0;
    bool vConfirma = false;
    // The destination the row held before the editor's change (Enter in the grid).
    QVariant destinoAnteriorGrade_;
    bool edicaoPendente_ = false;
    // The panel's own handler of its selection's posts, chained while the dialog lives.
    platform::db::DataSet::Event afterPostPainel_;
};

extern platform::ui::GlobalForm<TF_eDocNFeCancelamento> F_eDocNFeCancelamento;

// Hands the in-process panel the maker of this dialog; called at the library's start-up.
void RegistraCancelamentoEDoc();

}  // namespace invoicing
