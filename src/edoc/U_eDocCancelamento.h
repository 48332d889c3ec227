#pragma once
// The confirmation of a note cancellation, for both e-document panels: the justification and,
// for notes of billed loads shipped by label reader, the reason with the closed physical
// reception ("Desistência da Venda") or the destination order the note's boxes move to first
// ("Novo Faturamento"), per note or per row of the grid of several notes. It cancels nothing
// itself: the panel gets the answers and cancels. Leaving without OK moves the boxes back; a
// refused move back keeps the dialog open. The row values live in the panel's selection, in
// memory only.
//
// TCancelamentoNota holds the checks and the transfer mechanics; each panel's dialog says how
// its answers are handed over and how the transfer screen is reached.
#include <QRadioButton>

#include <functional>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace edoc {

class TF_eDoc;

// The box-transfer screen of the invoiced notes, as the dialogs reach it: a move of an order's
// shipped boxes to another order (true when nothing was left behind) and its undo (false when
// refused). Filled at the library's start-up; empty, a transfer is refused.
struct TransferenciaExpedicaoEDoc {
    std::function<bool(platform::ui::Form* dono, qint64 origem, qint64 destino)> transferir, desfazer;
};
TransferenciaExpedicaoEDoc& TransferenciaExpedicao();

class TCancelamentoNota : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    platform::ui::Memo* MemoJustificativaCancelamento;
    platform::ui::Panel *pnlMotivoCancelamento, *pnlRecepcaoFisica, *pnlPedidoDestino, *pnlDocumentosItensLeitor,
        *pnlRealizouTransferencia;
    QRadioButton *rdbDesistenciaVenda, *rdbNovoFaturamento;
    platform::ui::Edit *edtRecepcaoFisica, *edtPedidoDestino;
    platform::ui::SpeedButton *spBtnPesquisaRecepFisica, *spBtnPesquisaPedidoDestino, *btnTranferenciaExpedicao;
    platform::ui::GroupBox* grpBoxVariasNotasSelecionadas;
    platform::ui::DataSource* dtsDocumentosComLeitor;
    platform::ui::Grid* cxGrid2Level1NotasFat;
    platform::ui::CheckBox* ckbRealizaTransferencia;

    bool vExigeRecepcaoFisicaDesistencia = false;
    bool vNotaFaturamento = false;
    bool vRecepcaoAutomatica = false;
    bool vVariosDocumentosComLeitor = false;
    int imprime = 0;

    QString vMotivoCancelamento;
    int vRecepcaoFisica = 0;
    int vPedidoDestino = 0;

    void validaJustificativa(const QString& justificativa);
    void ValidarRecepcaoFisica();
    bool ValidaPedido(qint64 vOrigem, qint64 vDestino, qint64 vOldDestino);
    void ValidaPedidoDestino();

    void FormShow(QObject* sender) override;
    void rdbDesistenciaVendaClick(QObject* sender);
    void rdbNovoFaturamentoClick(QObject* sender);
    void edtRecepcaoFisicaExit(QObject* sender);
    void edtPedidoDestinoExit(QObject* sender);
    void edtRecepcaoFisicaKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void edtPedidoDestinoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void spBtnPesquisaRecepFisicaClick(QObject* sender);
    void spBtnPesquisaPedidoDestinoClick(QObject* sender);
    void btnTranferenciaExpedicaoClick(QObject* sender);
    // The grid's buttons on the current note, and Enter in its editor.
    void cxGrid2Level1NotasFatRecepcaoFisicaPropertiesButtonClick();
    void cxGrid2Level1NotasFatPedidoDestinoPropertiesButtonClick();
    void cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoPropertiesButtonClick();
    void cxGrid2Level1NotasFatEditKeyDown();
    // A data change of the grid while "Desistência da Venda" is chosen.
    void dtsDocumentosComLeitorDataChange();

    bool Confirmado() const { return vConfirma; }

protected:
    // The panel's selected notes (working columns edited in memory only) and its sales parameters.
    TCancelamentoNota(Form* AOwner, platform::db::DataSet* Q_NFeSelecionada, platform::db::DataSet* Q_ParametrosVendas);

    // Whether the panel shows its load tab.
    virtual bool abaRomaneioVisivel() const = 0;
    // The answers handed to the panel: on OK (confirmado) and when the dialog is left.
    virtual void entregaDados(bool confirmado) = 0;
    // The transfer screen's move and undo; by default through TransferenciaExpedicao().
    virtual bool transfere(qint64 origem, qint64 destino);
    virtual bool desfazTransferencia(qint64 origem, qint64 destino);
    // OK has passed its checks: the dialog may still change the print mode (the reprint choice).
    virtual void antesDeEntregar() {}

    // The reason is "Desistência da Venda" only while the reason panel is shown (the in-process
    // dialog's rule); otherwise the chosen button decides.
    bool motivoSoComPainel_ = false;

    // The confirmation; "stop" aborts silently and the dialog stays open.
    void confirma();
    // Leaving: the answers handed over unconfirmed, the filter off, closed.
    void sai();
    void atualizarDadosCancelamento();
    bool desfazerTransferencias();
    bool desfazerTransferenciaPedido(qint64 destino, qint64 origem);
    void filtraNotas(bool on);
    bool vConfirma = false;

    platform::db::DataSet* vQ_NFeSelecionada;
    platform::db::DataSet* vQ_ParametrosVendas;

private:
    void verificarItensLeitor();
    void contarDocumentosComLeitor();
    void carregarParametrosCancelamento();
    void configurarMotivo();
    void configurarTransferencia();
    void ajustarAltura();
    bool validarTransferenciaConcluida();
    bool notasAbertas() const;
    bool umaNota() const { return vQtdNfeSelecComLeitor == 1; }
    bool variasNotas() const { return vQtdNfeSelecComLeitor > 1; }
    void pesquisaGrade(const char* sql, const char* campo, bool daNota);
    QVariant campo(const char* nome) const;
    void grava(const char* nome, const QVariant& valor);

    bool vExistePedidoItensLeitor = false;
    int vQtdNfeSelecComLeitor = 0;
    qint64 oldPedido = 0, newPedido = 0;
    // The destination the row held before the editor's change (Enter in the grid).
    QVariant destinoAnteriorGrade_;
    bool edicaoPendente_ = false;
    // The row and reception the data change last checked; false when they are the same again.
    QString recepcaoVista_;
    bool recepcaoVistaAgora();
    // The panel's own handler of its selection's posts, chained while the dialog lives.
    platform::db::DataSet::Event afterPostPainel_;

protected:
    void FormDestroy(QObject* sender) override;
};

// The document-server panel's dialog: "&OK" (B_Sair) confirms, "&Sair" (SpeedButton3) leaves;
// both hand the answers to the panel's dadosCancelamento.
class TF_eDocCancelamento : public TCancelamentoNota {
    Q_OBJECT
public:
    // Owned by the panel, on its selection, sales parameters and load tab.
    TF_eDocCancelamento(Form* AOwner, TF_eDoc& painel);

    platform::ui::SpeedButton* SpeedButton3;

    // Kept for the panel's call before showing; the reprint is the panel's here.
    void validaReimpressao(const QString& tipo) { Q_UNUSED(tipo); }
    // OK.
    void SpeedButton3Click(QObject* sender);
    // Sair.
    void B_SairClick(QObject* sender) override;

protected:
    bool abaRomaneioVisivel() const override;
    void entregaDados(bool confirmado) override;

private:
    TF_eDoc& painel_;
};

extern platform::ui::GlobalForm<TF_eDocCancelamento> F_eDocCancelamento;

}  // namespace edoc
