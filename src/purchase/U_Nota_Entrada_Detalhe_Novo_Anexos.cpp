// "Anexos" of the purchase-note screen: the note's own files and those of the titles it is paid
// by in one list; the note's own lines added, changed and deleted through the attachment dialog
// (the header saved first while it is being edited), the chosen file read before the line is
// posted and written with it in the save's transaction; a click on a file name opens that file.
#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "payables/AnexosArquivo_SQL.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::DataSet;
using namespace platform::ui;
namespace anexos = payables::anexos;

namespace {
// The current line is the note's own: a title's line is only viewed here.
bool linhaDaNota(platform::db::Query& q) {
    // The order of the tests matters: TIPO is read only once the query is known to be open and to
    // have a row. A closed or empty list gives false, so callers need no check of their own.
    return q.Active() && !q.IsEmpty() && q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
}
}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::ligaAnexos() {
    velmo::LigaAtualizacao(*Q_NotaEntradaAnexos, UPD_NotaEntradaAnexos, payables::UPD_NotaEntradaAnexos_Insert_SQL,
                           payables::UPD_NotaEntradaAnexos_Modify_SQL, payables::UPD_NotaEntradaAnexos_Delete_SQL);
    Q_NotaEntradaAnexos->SetSql(QString::fromUtf8(payables::Q_NotaEntradaAnexos_SQL));
    Q_NotaEntradaAnexos->AfterInsert = [this](DataSet& d) { Q_NotaEntradaAnexosAfterInsert(d); };
    Q_NotaEntradaAnexos->BeforePost = [this](DataSet& d) { Q_NotaEntradaAnexosBeforePost(d); };
    Q_NotaEntradaAnexos->AfterScroll = [this](DataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };
    // Opening goes through the scroll handler too, so the buttons match the first row at once, and
    // an empty list turns change and delete off.
    Q_NotaEntradaAnexos->AfterOpen = [this](DataSet& d) { Q_NotaEntradaAnexosAfterScroll(d); };
    B_AdicionaAnexos->OnClick = [this](QObject* s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](QObject* s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](QObject* s) { B_ExcluiAnexosClick(s); };
    view_Anexos->OnDblClick = [this](QObject* s) { view_AnexosDblClick(s); };
    // The menu entries call the same handlers as the buttons, so the checks at the top of each
    // handler also cover the shortcuts: Insert does nothing while B_AdicionaAnexos is disabled.
    PopupMenuAnexos =
        menuDaLista("PopupMenuAnexos", view_Anexos,
                    {{"AdicionaAnexo1", "Adiciona", &AdicionaAnexo1, &TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick, QKeySequence(Qt::Key_Insert)},
                     {"ModificaAnexo1", "Modifica", &ModificaAnexo1, &TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick,
                      QKeySequence(Qt::ALT | Qt::Key_Return)},
                     {"ExcluiAnexo1", "Exclui", &ExcluiAnexo1, &TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick,
                      QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    // The file name click uses this object without a null check, so this method must have run
    // before the list can be clicked.
    aberturasAnexos_ = std::make_unique<anexos::Aberturas>(this);
}

// Returns the attachment dialog with its commit hook set again on each call. The cast is
// unchecked: the form made under this name must be a TDialogoAnexo. The hook skips deletions,
// which have no file content to write.
payables::TDialogoAnexo& TF_Nota_Entrada_Detalhe_Novo::dialogoAnexo() {
    auto& d = static_cast<payables::TDialogoAnexo&>(DialogoNotaEntrada("TF_Nota_Entrada_Detalhe_Anexos_Novo"));
    d.OnCommit = [this](bool exclusao) {
        if (!exclusao) Q_NotaEntradaAnexosAfterPost();
    };
    return d;
}

void TF_Nota_Entrada_Detalhe_Novo::B_AdicionaAnexosClick(QObject*) {
    if (!B_AdicionaAnexos->isEnabled()) return;
    payables::TDialogoAnexo& dialogo = dialogoAnexo();
    // Comes before the new line is begun, because that line takes the note's key from the header.
    // An exception here ends the method before the dialog is used for input.
    gravaPendente();
    dialogo.NovoRegistro(Q_NotaEntradaAnexos);
    reabreLista(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ModificaAnexosClick(QObject*) {
    // Tests the row again instead of relying on the button state, so a title's line is not changed
    // from here even if the button happens to be enabled.
    if (!B_ModificaAnexos->isEnabled() || !linhaDaNota(*Q_NotaEntradaAnexos)) return;
    payables::TDialogoAnexo& dialogo = dialogoAnexo();
    gravaPendente();
    dialogo.AlteraRegistro(Q_NotaEntradaAnexos);
    reabreLista(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe_Novo::B_ExcluiAnexosClick(QObject*) {
    if (!B_ExcluiAnexos->isEnabled() || !linhaDaNota(*Q_NotaEntradaAnexos)) return;
    payables::TDialogoAnexo& dialogo = dialogoAnexo();
    gravaPendente();
    dialogo.ExcluiRegistro(Q_NotaEntradaAnexos, true, mrYes);
    reabreLista(Q_NotaEntradaAnexos);
}

// Fills a new line so that it already looks like one of the note's own in the list. The sequence
// number goes into both the key and ID_ANEXO, the field used to open files, and TIPO "N" makes
// linhaDaNota true for it.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterInsert(DataSet& d) {
    const qint64 id = velmo::RetornaSequencia(QStringLiteral("velmo_mat.sq_nota_entrada_anexos"));
    d.FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).SetValue(id);
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    d.FieldByName(QStringLiteral("TIPO")).SetValue(QStringLiteral("N"));
    d.FieldByName(QStringLiteral("ORIGEM")).SetValue(QStringLiteral("Nota Entrada"));
    d.FieldByName(QStringLiteral("ID_ANEXO")).SetValue(id);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosBeforePost(DataSet& d) {
    // Drops content left over from an earlier post that did not reach its end; otherwise that file
    // could be written to this line.
    conteudoAnexo_.reset();
    anexos::VerificaLinha(d);
    auto* dialogo = qobject_cast<payables::TDialogoAnexo*>(F_Nota_Entrada_Detalhe_Anexos_Novo.get());
    // An empty name means no new file was chosen. conteudoAnexo_ then stays empty and the content
    // step after the post is skipped, so a change of the line's data alone does not rewrite the
    // file.
    if (dialogo && !dialogo->arquivoAnexado.isEmpty()) conteudoAnexo_ = anexos::LeArquivo(dialogo->arquivoAnexado);
}

// Runs from the dialog's OnCommit, not from a dataset event, and relies on the content that
// BeforePost has read. The current row must still be the posted one, as its key says where the
// content goes.
void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterPost() {
    if (!conteudoAnexo_) return;
    anexos::GravaConteudo(anexos::Origem::Nota, Q_NotaEntradaAnexos->FieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).AsInteger(),
                          *conteudoAnexo_);
    conteudoAnexo_.reset();
    // Forgets the file name once the content is written, so the next post does not read and store
    // the same file again.
    if (auto* dialogo = qobject_cast<payables::TDialogoAnexo*>(F_Nota_Entrada_Detalhe_Anexos_Novo.get())) dialogo->arquivoAnexado.clear();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaAnexosAfterScroll(DataSet&) {
    const QString situacao = Campo("SITUACAO").AsString();
    // In these three states the buttons are left as they already are, whatever row is current.
    if (situacao == QLatin1String("F") || situacao == QLatin1String("C") || situacao == QLatin1String("R")) return;
    // A screen opened without the right to change keeps its buttons off.
    if (NO_Update) return;
    const bool daNota = linhaDaNota(*Q_NotaEntradaAnexos);
    B_ModificaAnexos->setEnabled(daNota);
    B_ExcluiAnexos->setEnabled(daNota);
    // The menu entries can still be null, because ligaAnexos sets the dataset events before it
    // builds the menu.
    if (ModificaAnexo1) ModificaAnexo1->setEnabled(daNota);
    if (ExcluiAnexo1) ExcluiAnexo1->setEnabled(daNota);
}

void TF_Nota_Entrada_Detalhe_Novo::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*) {
    auto& q = *Q_NotaEntradaAnexos;
    if (!q.Active() || q.IsEmpty()) return;
    // TIPO decides where ID_ANEXO is looked up, since the number alone does not tell the origin.
    // With ID_ANEXO 15, an "N" line opens file 15 of the notes and any other line opens file 15 of
    // the titles.
    const bool daNota = q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("N");
    aberturasAnexos_->Abre(daNota ? anexos::Origem::Nota : anexos::Origem::Titulo, q.FieldByName(QStringLiteral("ID_ANEXO")).AsInteger());
}

}  // namespace purchase
