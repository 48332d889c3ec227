// "Anexos" of the payable detail: the title's files listed without their content, added, changed
// and deleted through the attachment dialog, the chosen file read before the row is posted and
// written with it in the save's transaction; a click on a name opens that file. " &Anexos" of
// "Nota Entrada" shows the attachments of the selected note.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_VELMO.h"
#include "payables/AnexosArquivo_SQL.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace payables {

using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;

// Builds the tab from the data side outwards: query, update statements and data source first, then
// the buttons, grid and menu that use them. The events are lambdas that read the member pointers
// when they fire, so the query must not be opened before this method ends: its AfterOpen touches
// buttons and menu items created further down.
void TF_Titulo_Pagar_Detalhe::montaAnexos() {
    Q_TituloPagarAnexos = velmo::CriaConsulta(this, "Q_TituloPagarAnexos", Q_TituloPagarAnexos_SQL);
    velmo::LigaAtualizacao(*Q_TituloPagarAnexos, UPD_TituloPagarAnexos, UPD_TituloPagarAnexos_Insert_SQL, UPD_TituloPagarAnexos_Modify_SQL,
                           UPD_TituloPagarAnexos_Delete_SQL);
    DS_TituloPagarAnexos = new DataSource(this, QStringLiteral("DS_TituloPagarAnexos"), Q_TituloPagarAnexos);
    // Only the key filling and the file reading hang on the dataset's events. Writing the content
    // goes through the dialog's OnCommit, set in dialogoAnexo, because it must run inside the
    // save's transaction.
    Q_TituloPagarAnexos->AfterInsert = [this](DataSet& d) { Q_TituloPagarAnexosAfterInsert(d); };
    Q_TituloPagarAnexos->BeforePost = [this](DataSet& d) { Q_TituloPagarAnexosBeforePost(d); };
    // Change and delete follow the list after each opening; a screen opened read-only stays so.
    Q_TituloPagarAnexos->AfterOpen = [this](DataSet& d) {
        if (NO_Update) return;
        for (QWidget* b : {static_cast<QWidget*>(b_ModificaAnexo), static_cast<QWidget*>(b_ExcluiAnexo)}) b->setEnabled(!d.IsEmpty());
        for (MenuItem* m : {ModificaAnexo1, ExcluiAnexo1}) m->setEnabled(!d.IsEmpty());
    };
    auto* v = new QVBoxLayout(tabAnexos);
    auto* h = new QHBoxLayout;
    b_AdicionaAnexo = new SpeedButton(tabAnexos, QStringLiteral("b_AdicionaAnexo"), QStringLiteral("&Adiciona"));
    b_ModificaAnexo = new SpeedButton(tabAnexos, QStringLiteral("b_ModificaAnexo"), QStringLiteral("&Modifica"));
    b_ExcluiAnexo = new SpeedButton(tabAnexos, QStringLiteral("b_ExcluiAnexo"), QStringLiteral("E&xclui"));
    for (auto* b : {b_AdicionaAnexo, b_ModificaAnexo, b_ExcluiAnexo}) h->addWidget(b);
    h->addStretch(1);
    v->addLayout(h);
    DBGrid_Anexos = new DBGrid(tabAnexos, QStringLiteral("DBGrid_Anexos"), DS_TituloPagarAnexos);
    DBGrid_Anexos->ReadOnly = true;
    // The name column is a link with its own click, which opens the file; a double click on the
    // grid goes to the change handler instead.
    AddColumns(DBGrid_Anexos,
               {{.Name = QStringLiteral("DBGrid_AnexosDESCRICAO"), .Caption = QString::fromUtf8("Descrição"),
                 .FieldName = QStringLiteral("DESCRICAO"), .Width = 320},
                {.Name = QStringLiteral("DBGrid_AnexosNOME_ARQUIVO"), .Caption = QStringLiteral("Arquivo"), .FieldName = QStringLiteral("NOME_ARQUIVO"),
                 .Width = 260, .OnButtonClick = [this](Grid& g, int) { DBGrid_AnexosNOME_ARQUIVOPropertiesStartClick(&g); }, .Link = true}});
    v->addWidget(DBGrid_Anexos, 1);
    auto* menu = new PopupMenu(this, QStringLiteral("PopupMenuAnexos"));
    AdicionaAnexo1 = menu->AddItem(QStringLiteral("AdicionaAnexo1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), false);
    ModificaAnexo1 = menu->AddItem(QStringLiteral("ModificaAnexo1"), QStringLiteral("&Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), false);
    ExcluiAnexo1 = menu->AddItem(QStringLiteral("ExcluiAnexo1"), QStringLiteral("E&xclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), false);
    AttachPopupMenu(DBGrid_Anexos, menu);
    // Each button and its menu item share one handler, and the handlers test the button's enabled
    // state themselves, so a double click on the grid of a locked screen opens no dialog.
    b_AdicionaAnexo->OnClick = [this](QObject* s) { b_AdicionaAnexoClick(s); };
    b_ModificaAnexo->OnClick = [this](QObject* s) { b_ModificaAnexoClick(s); };
    b_ExcluiAnexo->OnClick = [this](QObject* s) { b_ExcluiAnexoClick(s); };
    AdicionaAnexo1->OnClick = [this](QObject* s) { b_AdicionaAnexoClick(s); };
    ModificaAnexo1->OnClick = [this](QObject* s) { b_ModificaAnexoClick(s); };
    ExcluiAnexo1->OnClick = [this](QObject* s) { b_ExcluiAnexoClick(s); };
    DBGrid_Anexos->OnDblClick = [this](QObject* s) { b_ModificaAnexoClick(s); };
    aberturasAnexos_ = std::make_unique<anexos::Aberturas>(this);
}

// Reads the list for the title that is current now. The query is closed before the parameter
// changes so that Open runs it again with the new key, and AfterOpen then sets the change and
// delete controls.
void TF_Titulo_Pagar_Detalhe::AbreAnexos() {
    Q_TituloPagarAnexos->Close();
    Q_TituloPagarAnexos->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setValue(lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_TituloPagarAnexos->Open();
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(QObject*) {
    // Without the right to change the title its files are only viewed.
    if (NO_Update) return;
    b_AdicionaAnexo->setEnabled(true);
    AdicionaAnexo1->setEnabled(true);
    // Active is tested first, so a list not opened yet counts as having no rows: Add is on, change
    // and delete are off.
    const bool linhas = Q_TituloPagarAnexos->Active() && !Q_TituloPagarAnexos->IsEmpty();
    for (QWidget* b : {static_cast<QWidget*>(b_ModificaAnexo), static_cast<QWidget*>(b_ExcluiAnexo)}) b->setEnabled(linhas);
    for (MenuItem* m : {ModificaAnexo1, ExcluiAnexo1}) m->setEnabled(linhas);
}

// Hands out the shared attachment dialog, or says it is not available and aborts, so callers need
// no null test. The dialog is one global form, hence OnCommit is pointed at this screen on every
// call. A deletion has no content to write and skips the step.
TDialogoAnexo& TF_Titulo_Pagar_Detalhe::dialogoAnexo() {
    auto* d = qobject_cast<TDialogoAnexo*>(F_Titulo_Pagar_Detalhe_Anexos.get());
    if (!d) {
        ScreenRegistry::NotAvailable();
        rtl::Abort();
    }
    d->OnCommit = [this](bool exclusao) {
        if (!exclusao) Q_TituloPagarAnexosAfterPost();
    };
    return *d;
}

void TF_Titulo_Pagar_Detalhe::b_AdicionaAnexoClick(QObject*) {
    if (!b_AdicionaAnexo->isEnabled()) return;
    // Fetched before the title is saved: when the dialog is not available the abort comes here and
    // a new title stays unsaved.
    TDialogoAnexo& dialogo = dialogoAnexo();
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // A new title is stored first: its attachments name it.
    if (t.State() == DataSetState::Insert) GravaTituloAberto();
    dialogo.NovoRegistro(Q_TituloPagarAnexos);
    // The title goes back to edit after the dialog if it was left browsing, except when it belongs
    // to a closed purchase note.
    if (!v_nota_entrada_fechado && !t.Editing()) t.Edit();
    AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::b_ModificaAnexoClick(QObject*) {
    if (!b_ModificaAnexo->isEnabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    TDialogoAnexo& dialogo = dialogoAnexo();
    if (lista_->Q_TituloPagar->State() == DataSetState::Insert) GravaTituloAberto();
    dialogo.AlteraRegistro(Q_TituloPagarAnexos);
    AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::b_ExcluiAnexoClick(QObject*) {
    if (!b_ExcluiAnexo->isEnabled() || !Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    // Deleted and applied at once in every mode: a delete left in the cache would come back when
    // the list is read again.
    dialogoAnexo().ExcluiRegistro(Q_TituloPagarAnexos, true, mrYes);
    AbreAnexos();
}

// The key is drawn from the sequence at insert, not at post, because the content is written
// afterwards under that same key. An abandoned insert leaves a gap in the numbering.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fin.sq_titulo_pagar_anexos")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(DataSet& d) {
    // Dropped first, so that content left over from a row whose save failed cannot be written to
    // this one.
    conteudoAnexo_.reset();
    anexos::VerificaLinha(d);
    auto* dialogo = qobject_cast<TDialogoAnexo*>(F_Titulo_Pagar_Detalhe_Anexos.get());
    // With no file chosen the content stays unset and the stored file is kept, as when only the
    // description changes.
    if (dialogo && !dialogo->arquivoAnexado.isEmpty()) conteudoAnexo_ = anexos::LeArquivo(dialogo->arquivoAnexado);
}

// Takes the key from the list's current row, so the cursor must still be on the row just saved.
// The content and the chosen path are cleared only after the write succeeds; if it raises, the
// path remains and a new post reads the file again.
void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterPost() {
    if (!conteudoAnexo_) return;
    anexos::GravaConteudo(anexos::Origem::Titulo, Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsInteger(),
                          *conteudoAnexo_);
    conteudoAnexo_.reset();
    if (auto* dialogo = qobject_cast<TDialogoAnexo*>(F_Titulo_Pagar_Detalhe_Anexos.get())) dialogo->arquivoAnexado.clear();
}

// Tests no button, so the files can still be opened when the screen is read-only.
void TF_Titulo_Pagar_Detalhe::DBGrid_AnexosNOME_ARQUIVOPropertiesStartClick(QObject*) {
    if (!Q_TituloPagarAnexos->Active() || Q_TituloPagarAnexos->IsEmpty()) return;
    aberturasAnexos_->Abre(anexos::Origem::Titulo, Q_TituloPagarAnexos->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).AsInteger());
}

// Works on the selected row of the notes list, not on the title, and passes the viewer only the
// note's key.
void TF_Titulo_Pagar_Detalhe::b_AnexosNotaClick(QObject*) {
    if (!b_AnexosNota->isEnabled() || !Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()) return;
    const qint64 nota = Q_NotaEntrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    ScreenRegistry::Open(QString::fromLatin1(kTituloPagarAnexosNotaEntrada), this, AnexosNotaEntrada{nota});
}

}  // namespace payables
