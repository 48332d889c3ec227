/*
 * Runs a modal screen over one row of a query the caller hands in, and deletes a row under the
 * same transaction pattern. New and change openings store the query in MainTable, put it in insert
 * or edit and show the form; Grava then posts, applies the cached updates, calls OnCommit and
 * commits, or rolls back and returns the row to edit. A change opening without update rights is
 * locked at activation, and the control states wait in SavedObjects for the next NovoRegistro.
 * Closing checks the row against the snapshot in mostrado_ before asking to save.
 */
#include "frame/C_DetailGrid2.h"

#include <QTableView>

#include <QContextMenuEvent>

#include "frame/C_EntryGrid2.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;
using platform::db::DataSetState;

namespace {
// The query's own connection wins; a null query, or one without a database, falls back to the
// connection named Data_Base.
platform::db::Database& conexaoDe(platform::db::Query* q) {
    if (q && q->database()) return *q->database();
    return platform::db::Database::byName(QStringLiteral("Data_Base"));
}
bool editando(platform::db::Query* q) {
    return q && q->Editing();
}
// Texts go in as Portuguese, Spanish, English, the order AddString is also given below; a swapped
// pair would show the wrong language.
void traducaoDetalhe(Form* f, const char* comp, const char* pt, const char* es, const char* en) {
    f->AddTranslation(QString::fromUtf8(comp), QStringLiteral("Caption"),
                      {QString::fromUtf8(pt), QString::fromUtf8(es), QString::fromUtf8(en)});
}
}  // namespace

TDetailGrid::TDetailGrid(Form* owner, int generation) : TF_Global_Form(owner, generation) {
    KeyPreview = true;
    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->AddItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->AddItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    PopupMenu1->addSeparator();
    // The child-grid menu serves descendants' grids; its shortcuts act only where a descendant
    // attaches it, so they are not the form's.
    PopupMenu2 = new PopupMenu(this, QStringLiteral("PopupMenu2"));
    Adiciona1 = new MenuItem(PopupMenu2, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = new MenuItem(PopupMenu2, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                             generation >= 5 ? QKeySequence(Qt::Key_Return) : QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = new MenuItem(PopupMenu2, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu2->addAction(Adiciona1);
    PopupMenu2->addAction(Modifica1);
    PopupMenu2->addAction(Exclui1);

    const bool g5 = generation >= 5;
    B_Novo = ToolBar1->AddButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                 g5 ? QStringLiteral("Gravar e inserir um registro") : QStringLiteral("Grava e insere um novo registro"));
    B_Grava = ToolBar1->AddButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                                  g5 ? QStringLiteral("Gravar e fechar a tela") : QStringLiteral("Grava e fecha a tela"));
    if (g5) {
        auto* sep = new Panel(ToolBar1, QStringLiteral("Template_Separator2"));
        sep->resize(1, 26);
        ToolBar1->AddControl(sep);
    }
    B_Sair = ToolBar1->AddButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                 g5 ? QStringLiteral("Fechar a janela") : QStringLiteral("Fechar a tela"));

    traducaoDetalhe(this, "B_Novo", "&Novo", "&Nuevo", "&New");
    traducaoDetalhe(this, "Novo1", "&Novo", "&Nuevo", "&New");
    traducaoDetalhe(this, "B_Sair", "&Sair", "&Salir", "E&xit");
    traducaoDetalhe(this, "Sair1", "&Sair", "&Salir", "E&xit");
    traducaoDetalhe(this, "Adiciona1", "&Adiciona", "&Añade", "&Adds");
    traducaoDetalhe(this, "Exclui1", "&Exclui", "&Borra", "&Delete");
    AddString(QStringLiteral("IDS_0"), {QStringLiteral("Deseja excluir registro?"), QStringLiteral("Desea borrar el registro?"),
                                        QStringLiteral("Do you delete record?")});
    AddString(QStringLiteral("IDS_1"), {QStringLiteral("Dados alterados. Deseja gravar o registro?"),
                                        QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?")});

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](QObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](QObject* s) { Grava1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    // The snapshot comes after FormActivate, so values that code has already put in the row by
    // then count as shown and do not by themselves raise the save question.
    OnActivate = [this](QObject* s) {
        FormActivate(s);
        lembraMostrado();
    };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TDetailGrid::contextMenuEvent(QContextMenuEvent* e) { PopupMenu1->popup(e->globalPos()); }

QString TDetailGrid::pergunta(const char* id) const {
    // Generation 2 asks in Portuguese whatever the language.
    if (generation_ < 5) {
        // Any id other than IDS_0 gets the save question here, so a further text would need its
        // own branch for the older generation.
        return QString::fromUtf8(id) == QLatin1String("IDS_0") ? QStringLiteral("Deseja excluir registro?")
                                                               : QStringLiteral("Dados alterados. Deseja gravar o registro?");
    }
    return Str(QString::fromUtf8(id));
}

void TDetailGrid::FormCreate(QObject*) {
    // Creation overwrites both hooks with empty functions, so a handler assigned before this point
    // is lost.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    SavedObjects.clear();
    // From generation 5 on, the control active at creation becomes the first field. Older screens
    // keep whatever FirstTabField already holds, and FormShow does nothing while it is null.
    if (generation_ >= 5) FirstTabField = ActiveControl();
}

void TDetailGrid::FormShow(QObject*) {
    if (!FirstTabField) return;
    if (generation_ < 5) {
        // A screen whose first field cannot take the focus simply shows.
        try {
            if (FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this)) SetActiveControl(FirstTabField);
        } catch (...) {
        }
    } else if (FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this)) {
        SetActiveControl(FirstTabField);
    }
}

// Turns Enter into a move: to the next column when the focus is in a grid or in something inside
// one, otherwise to the next control. The parent walk is needed because the focus may sit on a
// cell editor below the grid.
void TDetailGrid::FormKeyPress(QObject*, QChar& key) {
    if (key != QChar(13)) return;
    QWidget* active = ActiveControl();
    for (QWidget* w = active; w; w = w->parentWidget())
        if (auto* g = dynamic_cast<platform::ui::Grid*>(w)) {
            // Enter in a cell's editor is this move and no more: the move writes the cell, and the
            // editor, gone when the post reads the rows again, must not take the key after it.
            const bool editor = g->View() && g->View()->indexWidget(g->View()->currentIndex());
            g->SelectNextColumn();
            if (editor) key = QChar(0);
            return;
        }
    // A memo outside a grid keeps its Enter as a line break; the key is left untouched.
    if (active && dynamic_cast<Memo*>(active)) return;
    key = QChar(0);
    SelectNext(true);
}

// Carries out the lock that PreparaAlteracao asked for through SaveObjectsNow. The flag is cleared
// on both paths, so a later activation of the same opening does not lock or save again.
void TDetailGrid::FormActivate(QObject*) {
    if (!SaveObjectsNow) return;
    show();
    if (!SavedObjects.empty()) {
        // A second read-only opening before any new record: the states saved first are the
        // real ones; saving again would keep the disabled ones.
        OnShow = nullptr;
        // Entry 0 holds only the form's OnShow and no object, hence the start at 1. The static
        // casts rely on SavedClass having been written next to the matching qobject_cast further
        // down.
        for (size_t i = 1; i < SavedObjects.size(); ++i) {
            TSavedObject& s = SavedObjects[i];
            if (!s.SavedObject) continue;
            if (s.SavedClass == QLatin1String("TSpeedButton")) static_cast<SpeedButton*>(s.SavedObject.data())->setEnabled(false);
            else if (s.SavedClass == QLatin1String("TMenuItem")) static_cast<MenuItem*>(s.SavedObject.data())->setEnabled(false);
            else if (s.SavedClass == QLatin1String("TDBGrid")) static_cast<DBGrid*>(s.SavedObject.data())->ReadOnly = true;
        }
        SaveObjectsNow = false;
        return;
    }
    // This entry must be pushed first: NovoRegistro and PreparaAlteracao both read the saved
    // OnShow from index 0.
    TSavedObject tela;
    tela.OnShow = OnShow;
    SavedObjects.push_back(tela);
    OnShow = nullptr;
    for (QObject* o : Components()) {
        TSavedObject s;
        s.SavedObject = o;
        if (auto* b = qobject_cast<SpeedButton*>(o)) {
            // The exit button, like the exit menu item below, is neither locked nor saved, so a
            // read-only screen can still be left.
            if (b == B_Sair) continue;
            s.SavedClass = QStringLiteral("TSpeedButton");
            s.Enabled = b->isEnabled();
            b->setEnabled(false);
        } else if (auto* m = qobject_cast<MenuItem*>(o)) {
            if (m == Sair1) continue;
            s.SavedClass = QStringLiteral("TMenuItem");
            s.Enabled = m->isEnabled();
            m->setEnabled(false);
        } else if (auto* g = qobject_cast<DBGrid*>(o)) {
            s.SavedClass = QStringLiteral("TDBGrid");
            s.ReadOnly = g->ReadOnly;
            g->ReadOnly = true;
        } else {
            continue;
        }
        SavedObjects.push_back(s);
    }
    SaveObjectsNow = false;
}

// Undoes an earlier read-only opening before inserting: saved controls get their former state back
// and OnShow returns from entry 0. The list is then emptied, so the next locked opening saves
// fresh states.
void TDetailGrid::NovoRegistro(platform::db::Query*& MTable) {
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    for (size_t i = 0; i < SavedObjects.size(); ++i) {
        TSavedObject& s = SavedObjects[i];
        if (i == 0) {
            OnShow = s.OnShow;
            continue;
        }
        // An entry whose object is now null is skipped, not cast.
        if (!s.SavedObject) continue;
        if (s.SavedClass == QLatin1String("TSpeedButton")) static_cast<SpeedButton*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TMenuItem")) static_cast<MenuItem*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == QLatin1String("TDBGrid")) static_cast<DBGrid*>(s.SavedObject.data())->ReadOnly = s.ReadOnly;
    }
    SavedObjects.clear();
    MainTable = MTable;
    // Without this reset, a lock requested earlier but not yet carried out would hit the new
    // record at activation.
    SaveObjectsNow = false;
    Novo();
    ShowModal();
    // A row still in insert or edit when the screen closes is dropped, such as the blank one
    // B_NovoClick opens after a save.
    if (editando(MainTable)) MainTable->Cancel();
}

void TDetailGrid::AlteraRegistro(platform::db::Query*& MTable) {
    PreparaAlteracao(MTable);
    ShowModal();
    if (editando(MainTable)) MainTable->Cancel();
}

// Does everything for a change opening except show the form. The lock is only requested here;
// FormActivate applies it once the screen is active.
void TDetailGrid::PreparaAlteracao(platform::db::Query*& MTable) {
    MainTable = MTable;
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
    // FormActivate nulls OnShow when it locks, so a second opening takes the handler back from
    // entry 0.
    if (!OnShow && !SavedObjects.empty()) OnShow = SavedObjects[0].OnShow;
    SaveObjectsNow = NO_Update;
    // The row enters edit even without update rights. FormClose returns at once in that case and
    // AlteraRegistro cancels the edit after the modal run.
    Altera();
}

// Shows the row for viewing: neither Novo nor Altera is called, and saving and inserting are
// disabled while the screen is open.
void TDetailGrid::ConsultaRegistro(platform::db::Query*& MTable) {
    MainTable = MTable;
    QWidget* botoes[] = {B_Grava, B_Novo};
    QAction* itens[] = {Grava1, Novo1};
    const bool antes[] = {B_Grava->isEnabled(), B_Novo->isEnabled(), Grava1->isEnabled(), Novo1->isEnabled()};
    for (auto* b : botoes) b->setEnabled(false);
    for (auto* m : itens) m->setEnabled(false);
    // Runs on every way out, including an exception from ShowModal. Generation 5 and up gets the
    // earlier states back; older ones are simply enabled, even if they were disabled before.
    rtl::ScopeExit volta{[this, &antes] {
        const bool g5 = Generation() >= 5;
        B_Grava->setEnabled(g5 ? antes[0] : true);
        B_Novo->setEnabled(g5 ? antes[1] : true);
        Grava1->setEnabled(g5 ? antes[2] : true);
        Novo1->setEnabled(g5 ? antes[3] : true);
    }};
    ShowModal();
}

// Keeps the text of each field by index, only for an active row in edit. An insert leaves the list
// empty, which alteradoPeloUsuario takes as having no snapshot.
void TDetailGrid::lembraMostrado() {
    mostrado_.clear();
    if (!MainTable || !MainTable->Active() || MainTable->State() != DataSetState::Edit) return;
    mostrado_.reserve(size_t(MainTable->FieldCount()));
    for (int i = 0; i < MainTable->FieldCount(); ++i) mostrado_.push_back(MainTable->Fields(i).AsString());
}

bool TDetailGrid::alteradoPeloUsuario() const {
    // Inserts, and rows whose field count no longer fits the snapshot, are judged by
    // RegistroAlterado instead; this also keeps the index into mostrado_ in range.
    if (MainTable->State() != DataSetState::Edit || mostrado_.size() != size_t(MainTable->FieldCount())) return RegistroAlterado(MainTable);
    // A field counts when it differs from the stored row and from what the screen first showed.
    for (int i = 0; i < MainTable->FieldCount(); ++i) {
        platform::db::Field& f = MainTable->Fields(i);
        const bool objeto = f.DataType() == platform::db::FieldType::Blob || f.DataType() == platform::db::FieldType::Memo;
        // With "A" stored and "B" shown at opening, an untouched "B" is no change, a typed "C" is
        // one, and typing "A" back is none. Blob and memo fields use their Modified flag for the
        // first test.
        const bool mudou = objeto ? f.Modified() : f.AsString() != f.OldAsString();
        if (mudou && f.AsString() != mostrado_[size_t(i)]) return true;
    }
    return false;
}

// Sets a value from code and moves the snapshot along, so it is not taken for the user's typing.
// The text is read back from the field because that is the form compared later. Without a snapshot
// only the value is set.
void TDetailGrid::mostraNoCampo(platform::db::Field& f, const QVariant& v) {
    f.SetValue(v);
    if (size_t(f.Index()) < mostrado_.size()) mostrado_[size_t(f.Index())] = f.AsString();
}

void TDetailGrid::Novo() {
    // A snapshot left from an edited row must not be compared with the new one.
    mostrado_.clear();
    if (ListSource) ListSource->SetDataSet(MainTable);
    if (MainTable) MainTable->Insert();
}

void TDetailGrid::Altera() {
    if (ListSource) ListSource->SetDataSet(MainTable);
    if (MainTable) MainTable->Edit();
}

void TDetailGrid::Cancela() {
    if (MainTable) MainTable->CancelUpdates();
}

// Saves the row and its OnCommit work as one unit. A transaction that is already open is joined,
// and it is committed or rolled back here as well.
void TDetailGrid::Grava() {
    if (generation_ < 5) ExecutaOnExit();
    if (!MainTable) return;
    auto& db = conexaoDe(MainTable);
    if (!db.inTransaction()) db.startTransaction();
    try {
        MainTable->Post();
        MainTable->ApplyUpdates();
        // Called before the commit, so an exception from the hook undoes the row too. The argument
        // is false for a save and true for a deletion. The transaction is tested again afterwards
        // because the hook may have ended it.
        if (OnCommit) OnCommit(false);
        if (db.inTransaction()) db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        // The user corrects the row: it goes back to edit with what was typed.
        try {
            Altera();
        } catch (...) {
        }
        // Rethrows the save error itself; a failure while returning to edit was swallowed above so
        // that it cannot hide the cause.
        throw;
    }
    // The cache is cleared only after the database commit. After a failure it still holds the
    // change, so the user can try again.
    MainTable->CommitUpdates();
}

// Deletes without asking; the confirmation belongs to the caller, as in ExcluiRegistro.
void TDetailGrid::exclui(platform::db::Query*& MTable) {
    MainTable = MTable;
    if (!MainTable) return;
    auto& db = conexaoDe(MainTable);
    if (!db.inTransaction()) db.startTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(true);
        if (db.inTransaction()) db.commit();
    } catch (...) {
        if (db.inTransaction()) db.rollback();
        try {
            // Cancelling the cached updates brings the row back to the list after a failed
            // deletion.
            Cancela();
        } catch (...) {
        }
        throw;
    }
    MainTable->CommitUpdates();
}

// Makes the focused control finish as if the user had left it, since a save can start while the
// focus is still in the field. An exception from the exit handler passes to the caller and stops
// the save.
void TDetailGrid::ExecutaOnExit() {
    QWidget* ativo = ActiveControl();
    auto* edit = dynamic_cast<DBEdit*>(ativo);
    if (generation_ < 5 && !edit) return;
    Notify saida;
    if (edit) {
        saida = edit->OnExit;
        // The handler is detached while the focus is cleared and then called by hand, so it runs
        // once and not twice. The guard below attaches it again even if it throws.
        edit->OnExit = nullptr;
    }
    rtl::ScopeExit religa{[edit, &saida] {
        if (edit) edit->OnExit = saida;
    }};
    SetActiveControl(nullptr);
    if (edit && saida) saida(edit);
    // The exit handler may have disabled or hidden the control, so the focus returns only where it
    // can be taken.
    if (ativo && ativo->isEnabled() && ativo->isVisibleTo(this)) SetActiveControl(ativo);
}

// If Grava throws, no new row is opened and the typed one stays on screen.
void TDetailGrid::B_NovoClick(QObject* sender) {
    if (generation_ >= 5) ExecutaOnExit();
    Grava();
    Novo();
    // The form is already visible, so OnShow is called by hand to start the new row as an opening
    // does, with the focus on the first field.
    if (OnShow) OnShow(sender);
}

void TDetailGrid::B_GravaClick(QObject*) {
    if (generation_ >= 5) ExecutaOnExit();
    Grava();
    // Reached only after a successful save, when the row is posted and the cache cleared, so
    // FormClose normally has nothing to ask.
    Close();
}

void TDetailGrid::B_SairClick(QObject*) { Close(); }

// Asks about unsaved changes: yes saves and closes, no drops them and closes, anything else keeps
// the screen open. Read-only openings and queries without cached updates close unasked.
void TDetailGrid::FormClose(QObject*, CloseAction& action) {
    if (!MainTable || NO_Update) return;
    // Older generations run the exit handler inside Grava, so there it fires only if the user
    // answers yes.
    if (generation_ >= 5 && editando(MainTable)) ExecutaOnExit();
    if (!MainTable->CachedUpdates || !MainTable->Active()) return;
    // What the focused control holds counts as typed: without it a change would be lost unasked.
    if (editando(MainTable)) MainTable->UpdateRecord();
    // The row being edited counts only when it holds a change; the cache counts otherwise.
    const bool alterado = editando(MainTable) ? alteradoPeloUsuario() : MainTable->UpdatesPending();
    if (!alterado) return;
    const int r = MessageDlg(pergunta("IDS_1"), MsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
    if (r == mrYes) {
        try {
            Grava();
        } catch (...) {
            // A failed save must keep the screen open, or the typed data would go with it; the
            // error still reaches the user through the rethrow.
            action = CloseAction::caNone;
            throw;
        }
    } else if (r == mrNo) {
        Cancela();
    } else {
        action = CloseAction::caNone;
    }
}

// Fixes the generation at 2, which selects the older branch of every generation test above.
TF_DetailGrid2::TF_DetailGrid2(Form* owner) : TDetailGrid(owner, 2) { setObjectName(QStringLiteral("F_DetailGrid2")); }

void TF_DetailGrid2::ExcluiRegistro(platform::db::Query*& MTable) {
    if (MessageDlg(pergunta("IDS_0"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    exclui(MTable);
}

}  // namespace velmo
