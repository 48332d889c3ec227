#pragma once
// Data-aware controls bound to a dataset through a data source. A control shows its field of
// the current record; what the user types is a pending edit that is written to the field when
// the focus leaves the control, when the dataset posts, or on demand (CommitPendingEdit, the
// "active control := nil" idiom).
#include <QComboBox>
#include <QDate>
#include <QPointer>

#include <vector>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"

namespace platform::ui {

class DataSource;

// What a bound control implements.
class DataLink {
public:
    virtual ~DataLink();
    void SetDataSource(DataSource* s);
    DataSource* Source() const { return source_; }
    QString DataField;
    void SetDataField(const QString& f) { DataField = f; refresh(); }
    platform::db::DataSet* DataSet() const;
    // The bound field, or null (no source, dataset closed, no such field).
    platform::db::Field* BoundField() const;
    virtual void refresh() = 0;
    // The dataset moved to another record; by default the same as a change.
    virtual void scrolled() { refresh(); }
    // A value of the current record changed, or the dataset's state (edit, insert, browse):
    // by default the same as a change.
    virtual void recordChanged() { refresh(); }
    virtual void stateChanged() { refresh(); }
    // The record posted: state and values at once. A control that hears the two differently
    // says how it takes both.
    virtual void recordPosted() { refresh(); }
    // A record inserted at `position` and being typed: rows and state at once.
    virtual void recordInserted(int /*position*/) { refresh(); }
    virtual void commit() {}
    // A control that shows its DataField alone: a change of another value of the record leaves
    // it as it is.
    virtual bool ShowsOnlyItsField() const { return false; }
    bool Shows(const platform::db::Field* f) const {
        // Names of another length differ: a value set asks every control of the source.
        return !f || !ShowsOnlyItsField() ||
               (DataField.size() == f->FieldName().size() && DataField.compare(f->FieldName(), Qt::CaseInsensitive) == 0);
    }
    // Puts the dataset in edit mode (when it browses and the source allows it).
    bool startEdit();

private:
    friend class DataSource;
    DataSource* source_ = nullptr;
    // While this control puts the dataset in edit mode it keeps what the user just typed or
    // clicked: the notifications of that change do not reload it.
    bool startingEdit_ = false;
};

class DataSource : public QObject, public platform::db::DataSetObserver {
    Q_OBJECT
public:
    explicit DataSource(QObject* owner, const QString& name = {}, platform::db::DataSet* ds = nullptr);
    ~DataSource() override;
    platform::db::DataSet* DataSet() const { return ds_.data(); }
    void SetDataSet(platform::db::DataSet* ds);
    bool AutoEdit = true;
    Notify OnDataChange;
    // The dataset's state changed (browse, edit, insert, open, closed).
    Notify OnStateChange;

    void link(DataLink* l);
    void unlink(DataLink* l);

    void dataSetChanged(platform::db::DataSet&) override;
    void recordChanged(platform::db::DataSet&, platform::db::Field* f) override;
    void fieldsChanged(platform::db::DataSet&, const std::vector<platform::db::Field*>& fs) override;
    void scrolled(platform::db::DataSet&) override;
    void stateChanged(platform::db::DataSet&) override;
    void recordPosted(platform::db::DataSet&) override;
    void recordInserted(platform::db::DataSet&, int position) override;
    void beforePostRequested(platform::db::DataSet&) override;

private:
    void refreshAll();
    QPointer<platform::db::DataSet> ds_;
    std::vector<DataLink*> links_;
};

// TDBEdit.
class DBEdit : public CustomEdit, public DataLink {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});
    void CommitPendingEdit() override { commit(); }
    void refresh() override;
    void commit() override;
    bool Modified() const { return modified_; }
    bool ShowsOnlyItsField() const override { return true; }

protected:
    void userEdited() override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // The text written to the field (descendants convert it).
    virtual void writeField(platform::db::Field& f, const QString& text);
    virtual QString fieldText(platform::db::Field& f);
    bool modified_ = false;

private:
    // The field's edit mask ("lll 9a99;0;_") this edit applied, as the field gave it.
    QString mascaraCampo_;
    // The length this edit took from its field's column (0: none).
    int limiteCampo_ = 0;
    void aplicaMascaraCampo(const platform::db::Field* f);
};

// A date edit (TcxDateEdit): "dd/mm/yyyy" under the mask "99/99/9999", empty for none. It reports
// a change when its text becomes a date or empty, not while a date is half typed. Leaving it with
// a text that is no date ("31/02/2026") is refused with "'31/02/2026' não é uma data válida" and
// the focus stays, as in the bound date edits.
class DateEdit : public CustomEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent, const QString& name = {});
    // Null when empty or when the text is no date.
    QDate Date() const;
    void SetDate(const QDate& d);
    void CommitPendingEdit() override;

protected:
    bool reportsChange() const override;
};

// TcxDBDateEdit.
class DBDateEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});
    QDate Date() const;

protected:
    void writeField(platform::db::Field& f, const QString& text) override;
    QString fieldText(platform::db::Field& f) override;
};

// A bound time edit: "hh:mm" under the mask "99:99", written as typed, empty as null; a text
// that is no time ("99:99") is refused with "'99:99' não é um horário válido".
class DBTimeEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBTimeEdit(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});

protected:
    void writeField(platform::db::Field& f, const QString& text) override;
};

// TDBDateEdit (the older date edit; same behaviour, another class).
class DBDateEditOld : public DBDateEdit {
    Q_OBJECT
public:
    using DBDateEdit::DBDateEdit;
};

// Numeric data edits: TcxDBCalcEdit, TcxDBCurrencyEdit, TcxDBSpinEdit. Typed in the Brazilian
// form ("1.234,50"); written exactly.
class DBNumberEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBNumberEdit(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});

protected:
    void writeField(platform::db::Field& f, const QString& text) override;
};
class DBCalcEdit : public DBNumberEdit { Q_OBJECT public: using DBNumberEdit::DBNumberEdit; };
// Shows its amount with two decimals ("35,50") unless the field has a display format of its own.
class DBCurrencyEdit : public DBNumberEdit {
    Q_OBJECT
public:
    explicit DBCurrencyEdit(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});

protected:
    QString fieldText(platform::db::Field& f) override;
};
class DBSpinEdit : public DBNumberEdit { Q_OBJECT public: using DBNumberEdit::DBNumberEdit; };

// TDBMemo.
class DBMemo : public Memo, public DataLink {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});
    void CommitPendingEdit() override { commit(); }
    void refresh() override;
    void commit() override;
    bool ShowsOnlyItsField() const override { return true; }

private:
    bool modified_ = false;
    bool loading_ = false;
};
// TcxDBMemo.
class CxDBMemo : public DBMemo { Q_OBJECT public: using DBMemo::DBMemo; };

// TDBCheckBox: the field holds ValueChecked or ValueUnchecked ("1"/"0" by default).
class DBCheckBox : public CheckBox, public DataLink {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent, const QString& name = {}, const QString& caption = {},
                        DataSource* src = nullptr, const QString& field = {});
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");
    void refresh() override;
    bool ShowsOnlyItsField() const override { return true; }

protected:
    void clicked_() override;
};
// TcxDBCheckBox.
class CxDBCheckBox : public DBCheckBox { Q_OBJECT public: using DBCheckBox::DBCheckBox; };

// TcxRadioGroup (unbound, of the grid pack).
class CxRadioGroup : public RadioGroup { Q_OBJECT public: using RadioGroup::RadioGroup; };

// TcxDBRadioGroup / TDBRadioGroup: the field holds Values[i] (or the item text without values).
class DBRadioGroup : public RadioGroup, public DataLink {
    Q_OBJECT
public:
    explicit DBRadioGroup(QWidget* parent, const QString& name = {}, const QString& caption = {},
                          DataSource* src = nullptr, const QString& field = {});
    QStringList Values;
    void refresh() override;
    bool ShowsOnlyItsField() const override { return true; }

protected:
    void indexChanged() override;

private:
    bool loading_ = false;
};

// TDBComboBox: the field holds the chosen item's text.
class DBComboBox : public QComboBox, public Control, public DataLink {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});
    void refresh() override;
    bool ShowsOnlyItsField() const override { return true; }
    bool ReadOnly = false;
    // The user's choice.
    bool Choose(int index);

private:
    bool loading_ = false;
};

// TDBLookupComboBox: the list comes from ListSource (KeyField, ListField); the bound field
// holds the key.
class DBLookupComboBox : public QComboBox, public Control, public DataLink {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});
    DataSource* ListSource = nullptr;
    // ListField may name several fields ("NUMERO;DATA"): the drop-down then shows one column
    // per field, titled by ListCaptions, and the box the first field.
    QString KeyField, ListField;
    QStringList ListCaptions;
    bool ReadOnly = false;
    void refresh() override;
    // Rereads the list.
    void LoadList();
    QVariant KeyValue() const;
    void SetKeyValue(const QVariant& v);
    bool ChooseKey(const QVariant& key);
    void showPopup() override;

private:
    // Hears the list's dataset: the list is read again when it opens, closes or changes.
    class ListLink : public DataLink {
    public:
        explicit ListLink(DBLookupComboBox* c) : combo_(c) {}
        void refresh() override;

    private:
        DBLookupComboBox* combo_;
    };
    void followList();
    void useColumns(const QStringList& fields);
    std::vector<QVariant> keys_;
    bool loading_ = false;
    bool listLoaded_ = false;
    bool following_ = false;
    ListLink listLink_{this};
};

// TDBText: a label showing its field's text; the user cannot change it.
class DBText : public Label, public DataLink {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent, const QString& name = {}, DataSource* src = nullptr, const QString& field = {});
    void refresh() override;
    bool ShowsOnlyItsField() const override { return true; }
};

// A number typed in the Brazilian form ("1.234,50") as the field's numeric text ("1234.50");
// empty for an empty text. Throws "'x' não é um valor numérico válido" for anything else.
QString TypedNumber(const QString& typed);

// Reads every row of a dataset without firing its scroll events and puts the cursor back.
void ForEachRecord(platform::db::DataSet& ds, const std::function<void()>& f);

}  // namespace platform::ui
