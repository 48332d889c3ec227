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

// Fills the in-process panel's printing hooks; called at the library's start-up.
void RegistraImpressaoLayoutNativo();

}  // namespace edoc
