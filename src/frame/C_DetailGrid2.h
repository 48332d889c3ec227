#pragma once
// The record screens of the list/record protocol: the list hands over its own query and the
// screen inserts, edits or deletes its current row with cached updates. Saving posts, applies
// the cached updates, runs the commit hook and commits, all in one transaction on the shared
// connection. Without the update right the screen opens read-only: it saves the state of its
// buttons, menu items and grids, disables them, and a new-record opening restores them.
// TDetailGrid holds what generations 2 and 5 share.
#include <functional>
#include <vector>

#include "frame/C_Single_Form.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"

namespace velmo {

struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    platform::ui::Notify OnShow;
};
using TSavedObjects = std::vector<TSavedObject>;

class TDetailGrid : public TF_Global_Form {
    Q_OBJECT
public:
    platform::ui::PopupMenu *PopupMenu1, *PopupMenu2;
    platform::ui::MenuItem *Novo1, *Grava1, *Sair1, *Adiciona1, *Modifica1, *Exclui1;
    platform::ui::SpeedButton *B_Novo, *B_Grava, *B_Sair;

    platform::db::Query* MainTable = nullptr;
    int ButtonResult = platform::ui::mrNone;
    QWidget* FirstTabField = nullptr;
    // The data source of the screen's controls, when they edit the list's row: bound to the list
    // whenever a new or an existing row is opened.
    platform::ui::DataSource* ListSource = nullptr;
    bool NO_Insert = false, NO_Update = false, NO_Delete = false;
    std::function<void(bool Exclusao)> OnCommit;
    std::function<void()> OnCancel;

    void NovoRegistro(platform::db::Query*& MTable);
    void AlteraRegistro(platform::db::Query*& MTable);
    // What AlteraRegistro does before it shows the screen, for a screen shown by its opener.
    void PreparaAlteracao(platform::db::Query*& MTable);
    void ConsultaRegistro(platform::db::Query*& MTable);
    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    void ExecutaOnExit();

    virtual void B_NovoClick(QObject* sender);
    virtual void B_GravaClick(QObject* sender);
    void B_SairClick(QObject* sender) override;
    virtual void Novo1Click(QObject*) { B_Novo->Click(); }
    virtual void Grava1Click(QObject*) { B_Grava->Click(); }
    virtual void Sair1Click(QObject*) { B_Sair->Click(); }
    virtual void FormCreate(QObject* sender);
    virtual void FormShow(QObject* sender);
    virtual void FormClose(QObject* sender, platform::ui::CloseAction& action);
    virtual void FormActivate(QObject* sender);
    virtual void FormKeyPress(QObject* sender, QChar& key);

    int SavedObjectsCount() const { return int(SavedObjects.size()); }

protected:
    TDetailGrid(Form* owner, int generation);
    // Deletes the current row in one transaction; the row comes back when that fails.
    void exclui(platform::db::Query*& MTable);
    void contextMenuEvent(QContextMenuEvent*) override;
    QString pergunta(const char* id) const;

    TSavedObjects SavedObjects;
    bool SaveObjectsNow = false;
    QString LogVelmo;

    // The row as the screen showed it for a change, once its show handlers had run: what they
    // wrote (a default, a derived column) is not the clerk's change, so closing does not ask.
    void lembraMostrado();
    bool alteradoPeloUsuario() const;
    // A value the screen writes into the row for showing after it was shown (not the clerk's change).
    void mostraNoCampo(platform::db::Field& f, const QVariant& v);

private:
    std::vector<QString> mostrado_;
};

class TF_DetailGrid2 : public TDetailGrid {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(Form* owner = nullptr);
    void ExcluiRegistro(platform::db::Query*& MTable);
};

}  // namespace velmo
