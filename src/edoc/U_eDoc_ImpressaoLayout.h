#pragma once
// Printing notes on the band-report layout of their category, for companies that issue no NF-e,
// as both e-document panels do it: the checks of the selection, the number of the first form, one
// report per note fed by the note's pipelines (found by name among the panel's children), one
// print dialog and one job for the run (a cancelled dialog prints nothing), each note marked
// printed ("A") once its pages went to the job, and the cancellation of a printed note.
// Each panel hands its own datasets and list over in an ImpressaoLayoutPainel; its members of the
// same names call these.
#include <QString>

#include <functional>
#include <memory>

#include "edoc/U_PainelEDoc_Base.h"

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db
namespace platform::print {
class Relatorio;
}
class QBoxLayout;
namespace platform::ui {
class Button;
class Form;
class GroupBox;
class Panel;
class TabSheet;
}  // namespace platform::ui

namespace edoc {

namespace cancelamento {
struct DadosBanco;
}

// What a panel's printing works on.
struct ImpressaoLayoutPainel {
    platform::ui::Form* painel = nullptr;  // owns the report and the note's pipelines
    TPainelEDoc* log = nullptr;
    platform::db::Query *Q_NFeSelecionada = nullptr, *Q_UsuarioPreferencias = nullptr;
    platform::db::Query *Q_NotaFiscal = nullptr, *Q_ItemNota = nullptr, *ppQ_Reports = nullptr;
    platform::print::Relatorio** CurrentReport = nullptr;
    // The active list read again with the notes of the selection ticked.
    std::function<void(platform::db::Query& selecao)> remarcarSelecao;
    // The load tab: the form-only cancellation is there alone.
    platform::ui::TabSheet* abaRomaneio = nullptr;
};

// The printing panel's three groups and their buttons.
struct GruposImpressaoLayout {
    platform::ui::GroupBox *operacoes, *cancelamento, *extras;
    platform::ui::Button *imprime, *integral, *formulario, *comprovante, *documentos;
};

namespace impressaoLayout {
// "Operações" (btnImprimeNota), "Cancelamento" (BtnCancelaIntegral, BtnCancelaFormulario) and
// "Extras" (btnComprovantePy, btnDocumentosPy) side by side in the row.
GruposImpressaoLayout montaGrupos(platform::ui::Panel& painel, QBoxLayout& linha);
// The note, items and template queries of a panel (the note's scroll reads its items).
void montaConsultas(platform::ui::Form& painel, platform::db::Query*& notaFiscal, platform::db::Query*& itemNota,
                    platform::db::Query*& reports);
// The selection (key 1) may be printed: one to 50 notes, all in typing; each refusal warned.
bool validarImpressaoLayout(ImpressaoLayoutPainel& p);
void imprimirNotasLayout(ImpressaoLayoutPainel& p, platform::db::Query& selecao);
void CriaNovoReport(ImpressaoLayoutPainel& p);
void AtribuiPropriedadesImpressora();
void criarPipelinesNota(ImpressaoLayoutPainel& p, long long id_nota_fiscal);
void removerPipelinesNota(platform::ui::Form& painel);
void Q_NotaFiscalAfterScroll(platform::db::Query& itemNota, platform::db::DataSet& ds);
// "A" on the note, committed; raises the marking error with the database's message.
void setarNotaImpressa(long long id_nota_fiscal);
// The cancel and extras buttons; the form button only while the load tab is the active one.
void habilitaControlesImpressao(platform::ui::Button* integral, platform::ui::Button* formulario, platform::ui::Button* documentos,
                                platform::ui::Button* comprovante, bool abaRomaneioAtiva, bool habilitar, bool habilitarCasoException);
// One printed note cancelled in the run of the cancellation dialog: a note not printed is refused
// with its warning (false); without the user's confirmation nothing happens (false). The database
// step, then the note cancelled ("C"), or back in typing when only its form was cancelled
// (reprint 1), in the caller's transaction when one is open. An error is told (outside country
// 5860), rolled back and raised again with its text.
bool cancelarNotaImpressa(long long id_nota_fiscal, bool confirmado, const cancelamento::DadosBanco& dados);
}  // namespace impressaoLayout

// A panel's cancellation run as the printing panel's cancel buttons use it.
class CancelamentoImpressaoEDoc {
public:
    virtual ~CancelamentoImpressaoEDoc() = default;
    // Aborts after its warning when the selection may not be cancelled.
    virtual void verificaSelecao(platform::db::Query& selecao) = 0;
    // The dialog and, when the user confirms, the run over the selection (`selecao` is the one
    // the run worked on); 0 cancels the notes wholly, 1 only their forms. True when confirmed.
    virtual bool cancela(platform::db::Query*& selecao, int imprime) = 0;
};

// The printing panel of both e-document panels, written once: its groups, buttons and queries,
// and the routines their Parts name. A panel derives from it and gives what differs: what the
// printing works on, its selection and its cancellation run.
class TImpressaoLayoutEDoc {
public:
    virtual ~TImpressaoLayoutEDoc() = default;

    platform::ui::GroupBox *GroupBoxOperacoes = nullptr, *GroupBoxCancelamentoImpressao = nullptr, *GroupBoxExtras = nullptr;
    platform::ui::Button *btnImprimeNota = nullptr, *BtnCancelaIntegral = nullptr, *BtnCancelaFormulario = nullptr,
                         *btnComprovantePy = nullptr, *btnDocumentosPy = nullptr;
    // The note and items the stored templates read, and the template of a layout.
    platform::db::Query *Q_NotaFiscal = nullptr, *Q_ItemNota = nullptr, *ppQ_Reports = nullptr;
    // The report of the note being printed, owned by the panel.
    platform::print::Relatorio* CurrentReport = nullptr;

    void btnImprimeNotaClick(QObject* sender);
    // Each selected note printed on its category's layout and marked printed ("A") once its job
    // was produced; the list ticked again however the run ends.
    void imprimirNotasLayout(platform::db::Query& selecao);
    bool validarImpressaoLayout();
    void CriaNovoReport();
    void AtribuiPropriedadesImpressora();
    void criarPipelinesNota(long long id_nota_fiscal);
    void removerPipelinesNota();
    void Q_NotaFiscalAfterScroll(platform::db::DataSet& ds);
    // "A" on the note, committed; raises the marking error with the database's message.
    void setarNotaImpressa(long long id_nota_fiscal);
    void BtnCancelaIntegralClick(QObject* sender);
    void BtnCancelaFormularioClick(QObject* sender);
    // 0 cancels the printed notes wholly, 1 only their forms (the notes can be printed again).
    void cancelarImpressao(int pImprime);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    // The per-note cancellation of the panel's cancellation run for companies without NF-e.
    virtual void cancelarNotaImpressa(long long id_nota_fiscal) = 0;
    // The ticked notes under selection key 1.
    virtual platform::db::Query* selecionarNFe() = 0;

protected:
    // The three groups in the row of `painel`, the print and cancel buttons wired, the queries
    // made as children of `dono`.
    void montaPainelImpressao(platform::ui::Panel& painel, QBoxLayout& linha, platform::ui::Form& dono);
    virtual ImpressaoLayoutPainel painelImpressaoLayout() = 0;
    virtual std::unique_ptr<CancelamentoImpressaoEDoc> cancelamentoImpressao() = 0;
};

}  // namespace edoc
