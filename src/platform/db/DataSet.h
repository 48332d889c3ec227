#pragma once
// Datasets: a query's rows (or rows kept in memory) with a current record, the browse, edit and
// insert states, the events around each operation, and cached updates written through an
// update object. The events run in the order the screens rely on; an exception thrown by a
// Before event (the silent abort among them) cancels the operation and leaves the state as it was.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/rtl/Decimal.h"

namespace platform::db {

class DataSet;
class FiltroTexto;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Insert, Modify, Delete };

// How a field takes part in the statements a provider writes: in the updated columns, in the
// where clause, in the key.
enum ProviderFlag : unsigned { pfInUpdate = 1u, pfInWhere = 2u, pfInKey = 4u };
using ProviderFlagSet = unsigned;

class Field {
public:
    Field(DataSet* ds, int index, QString serverName, FieldType type, int size = 0);

    // Upper case, as the product's database reports names; lookups ignore case.
    const QString& FieldName() const { return name_; }
    // The server's own spelling, for texts that go back into SQL.
    const QString& ServerName() const { return serverName_; }
    FieldType DataType() const { return type_; }
    int Size() const { return size_; }
    int Index() const { return index_; }
    DataSet* Owner() const { return ds_; }

    QString DisplayLabel;   // defaults to the name
    QString DisplayFormat;
    QString EditMask;
    bool Required = false;
    bool ReadOnly = false;
    ProviderFlagSet ProviderFlags = pfInUpdate | pfInWhere;
    bool Visible = true;
    int DisplayWidth = 0;
    // Run on every assignment of a value, from a control or from code. OnValidate sees the new
    // value in place; when it raises, the old value is put back and the raise passes on.
    // OnChange runs after a value was accepted.
    std::function<void(Field&)> OnValidate, OnChange;

    bool IsNull() const;
    // Dates, numbers, texts as the value; numbers with decimals as double; Null when null.
    QVariant Value() const;
    QVariant OldValue() const;
    // The text of the value: numbers in the Brazilian general form ("1234,5"), dates as
    // "dd/mm/yyyy" (with " hh:nn:ss" when there is a time); "" when null.
    QString AsString() const;
    // The text of the value the record had (before its cached changes).
    QString OldAsString() const;
    double AsFloat() const;
    long long AsInteger() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QDate AsDate() const;
    QByteArray AsBytes() const;
    // Exact numeric text ("1234.50"); "" when null.
    QString AsNumericText() const;
    // The exact value; zero when null.
    rtl::Decimal AsDecimal() const;
    // The exact value the record had (before its cached changes); zero when null.
    rtl::Decimal OldAsDecimal() const;
    // The stored value, exact: numeric text for Numeric fields.
    QVariant Raw() const;
    bool Modified() const;   // a large object changed in the current edit

    void SetValue(const QVariant& v);
    void SetAsString(const QString& v);
    void SetAsFloat(double v) { SetValue(v); }
    void SetAsInteger(long long v) { SetValue(v); }
    void SetAsDateTime(const QDateTime& v) { SetValue(v); }
    void SetAsNumeric(const QString& numericText);
    void SetAsDecimal(const rtl::Decimal& v);
    void Clear() { SetValue(QVariant()); }

    // The value converted to this field's storage (numeric text for Numeric fields).
    QVariant coerce(const QVariant& v) const;
    // Value() and AsString() of a stored value of this field (see DataSet::RecordRaw).
    QVariant ValueOf(const QVariant& raw) const;
    QString TextOf(const QVariant& raw) const;
    // The text a grid cell or a report shows: a number formatted by formato, else by
    // DisplayFormat, from its exact value (",0.00"); without a format, or for other types, the
    // plain text.
    QString DisplayTextOf(const QVariant& raw, const QString& formato = QString()) const;
    QString DisplayText(const QString& formato = QString()) const;

private:
    DataSet* ds_;
    int index_;
    QString name_;
    QString serverName_;
    FieldType type_;
    int size_;
    // The current value and what it was converted to, kept while the dataset's values stay as
    // they were and the record is the same: rules read the same field many times a record, and
    // a numeric field holds text.
    struct Lido {
        unsigned long long versao = 0;  // DataSet::valores_ when read; 0 never
        int onde = -1;                  // the record, and whether it was the edit's value
        unsigned char tem = 0;          // which conversions below are made
        QVariant bruto, valor;
        double real = 0;
        long long inteiro = 0;
        rtl::Decimal decimal;
        QString texto;
    };
    mutable Lido lido_;
    const Lido& lido() const;
};

// What data-aware controls hear from a dataset.
class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void dataSetChanged(DataSet&) {}    // opened, closed, reloaded, rows added or removed
    virtual void recordChanged(DataSet&, Field*) {}  // a value of the current record (null: all)
    // Controls enabled again after only these values of the current record changed.
    virtual void fieldsChanged(DataSet& ds, const std::vector<Field*>&) { dataSetChanged(ds); }
    virtual void scrolled(DataSet&) {}          // the current record moved
    virtual void stateChanged(DataSet&) {}
    // A record inserted at `position` (0-based among the rows shown), in insert state with its defaults:
    // the rows and the state heard at once.
    virtual void recordInserted(DataSet& ds, int /*position*/) {
        dataSetChanged(ds);
        stateChanged(ds);
    }
    // The current record posted: its new state and its values heard at once, so that a control
    // refreshes once for both.
    virtual void recordPosted(DataSet& ds) {
        stateChanged(ds);
        recordChanged(ds, nullptr);
    }
    virtual void beforePostRequested(DataSet&) {}  // commit a control's pending edit now
};

// The statements that write a dataset's cached changes: :FIELD is the new value, :OLD_FIELD the
// value the row had. A statement that is empty or only comments writes nothing: the change
// stays in memory.
class UpdateSql {
public:
    QString InsertSQL;
    QString ModifySQL;
    QString DeleteSQL;
};

struct Bookmark {
    unsigned id = 0;
    int position = -1;
    bool valid() const { return position >= 0; }
};

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };

// The record filter handler. Giving it another handler tells the dataset that the records it
// shows must be worked out again.
class FilterEvent {
public:
    using Fn = std::function<bool(DataSet&)>;
    FilterEvent() = default;
    FilterEvent(const FilterEvent&) = delete;
    FilterEvent& operator=(const FilterEvent& o) { return *this = o.fn_; }
    FilterEvent& operator=(Fn f);
    FilterEvent& operator=(std::nullptr_t) { return *this = Fn(); }
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<bool, F&, DataSet&> && !std::is_same_v<std::decay_t<F>, Fn>>>
    FilterEvent& operator=(F&& f) { return *this = Fn(std::forward<F>(f)); }
    explicit operator bool() const { return bool(fn_); }
    const Fn& function() const { return fn_; }
    bool operator()(DataSet& d) const { return fn_(d); }

private:
    Fn fn_;
};

class DataSet : public QObject {
    Q_OBJECT
public:
    explicit DataSet(QObject* owner = nullptr);
    ~DataSet() override;

    using Event = std::function<void(DataSet&)>;
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    FilterEvent OnFilterRecord;

    // A session lost under the open (or its BeforeOpen) and taken again: the dataset opens on
    // the new session and the loss is still raised.
    void Open();
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool on) { on ? Open() : Close(); }
    DataSetState State() const { return state_; }
    // The current record is being edited or inserted.
    bool Editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const;
    int RecordCount() const;
    // 1-based position of the current record among the visible ones; 0 when empty.
    int RecNo() const;
    void SetRecNo(int n);
    void MoveBy(int n);

    bool Locate(const QString& fieldNames, const QVariantList& values, int options = 0);
    bool Locate(const QString& fieldName, const QVariant& value, int options = 0) {
        return Locate(fieldName, QVariantList{value}, options);
    }

    Bookmark GetBookmark() const;
    bool BookmarkValid(const Bookmark& b) const;
    void GotoBookmark(const Bookmark& b);

    int FieldCount() const { return int(fields_.size()); }
    Field& Fields(int i) { return *fields_[size_t(i)]; }
    Field* FindField(const QString& name);
    Field& FieldByName(const QString& name);
    QStringList FieldNames() const;

    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    // Posts a pending edit or insert (navigation and closing go through it).
    void CheckBrowseMode();

    bool CachedUpdates = false;
    UpdateSql* UpdateObject = nullptr;
    // Two modified rows or more (and none inserted) go back in one statement when the update
    // object's modify text is a plain UPDATE ... WHERE: every row written with the same values
    // as one by one. Off, or for any other text, each row goes back on its own.
    bool ModificacoesEmLote = false;
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    bool UpdatesPending() const;

    bool Filtered() const { return filtered_; }
    void SetFiltered(bool on);
    // A condition on the records' values, applied in memory while Filtered is on (with
    // OnFilterRecord, both must accept). Read against the fields when set on an open dataset
    // and when the dataset opens: a field it does not have, or a text that does not parse, is
    // refused with DbError and the filter in force stays.
    const QString& Filter() const { return filterText_; }
    void SetFilter(const QString& text);

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return disableCount_ > 0; }
    void addObserver(DataSetObserver* o);
    void removeObserver(DataSetObserver* o);
    // Data-aware controls commit what they hold (before a post, or on demand).
    void UpdateRecord();

    // The database the dataset writes its cached updates to.
    virtual Database* database() const { return nullptr; }
    // internal, for Database: it is going away; the dataset was closed and lets go of it.
    virtual void databaseGone(Database*) {}
    // internal, for Database: its session was taken again. An open dataset reads its rows again
    // on the new session and goes back to the record it was on; one being edited, or holding
    // cached changes, keeps what it has. True when it read again.
    bool sessionRenewed();

    // The stored value of a field on a record (0-based among the visible records) without
    // moving to it: grids read their rows so, firing no scroll events. The record being edited
    // gives what is typed.
    QVariant RecordRaw(int record, int field) const;
    // A value a record shows without it being a change of the record (a figure worked out for
    // display): the state, the cached changes and the update statements ignore it, and the
    // next open forgets it. The controls refresh.
    void SetShownValue(int record, int field, const QVariant& v);
    // The values of `fresh` (read again from the server after a write) taken into the rows in
    // place, matched by `keyField`, as the rows' own values: for columns a statement moved on
    // every row, without the list's whole statement read again. `fresh` has the key and some
    // of this dataset's fields, one record for each row here. Nothing changes, and false comes
    // back, when the two do not match (a row missing on either side, a field this dataset does
    // not have) or when this dataset holds an edit or cached changes: the caller opens it again.
    // The controls refresh once; the record stays the current one.
    bool RefreshValues(const QString& keyField, const DataSet& fresh);

    // internal, for Field
    QVariant valueAt(int field) const;
    // A value read stays valid while both stay the same: the version moves when a value may
    // have changed under the record (a value written, rows read, inserted or removed, values
    // taken in place); the spot is the record and whether its edit is what is read.
    unsigned long long valuesVersion() const { return valores_; }
    int valueSpot() const { return cur_ * 2 + (Editing() ? 1 : 0); }
    QVariant oldValueAt(int field) const;
    void setValueAt(int field, const QVariant& v);
    bool blobModified(int field) const;

protected:
    // Values written in memory over a row of the result: only the fields written hold one (a
    // wide row edited in one field is not read out whole).
    class Escritos {
    public:
        const QVariant* acha(int field) const;
        void poe(int field, QVariant v);
        bool vazio() const { return v_.empty(); }
        void limpa() { v_.clear(); }
        const std::vector<std::pair<int, QVariant>>& todos() const { return v_; }

    private:
        std::vector<std::pair<int, QVariant>> v_;  // by field
    };
    struct Row {
        int src = -1;                   // row of the result, or -1
        std::unique_ptr<Escritos> cur;  // values, once the row was written in memory
        std::unique_ptr<Escritos> old;  // values before the first cached change
        enum Status : unsigned char { Unmodified, Modified, Inserted } status = Unmodified;
        unsigned id = 0;
    };
    struct DeletedRow {
        Row row;
        int position;
    };

    // Subclasses fill fields_ and rows_ here.
    virtual void openCursor() = 0;
    virtual void closeCursor() {}
    virtual QVariant sourceValue(int src, int field) const;
    virtual QString sourceText(int src, int field) const;
    virtual bool sourceNull(int src, int field) const;
    // Writes one cached change; a subclass without a database keeps it in memory.
    virtual void applyChange(UpdateKind kind, const std::vector<QVariant>& now, const std::vector<QVariant>& before);
    // The modified rows (now, before) in one write; false when it cannot be (each goes on its own).
    virtual bool applyModifies(const std::vector<std::pair<std::vector<QVariant>, std::vector<QVariant>>>& rows) {
        (void)rows;
        return false;
    }
public:
    // Whether an assigned text longer than its field is cut to the field's size.
    virtual bool cutsLongTexts() const { return false; }

protected:
    // Whether rows may change at all (a query without cached updates is read-only).
    virtual bool canModify() const { return true; }

    void addField(const QString& serverName, FieldType type, int size = 0);
    void clearFields();
    // The fields of the last opening again, with the settings a new field has (label, format,
    // flags): for an opening whose columns did not change.
    void resetFieldSettings();
    void resetRows(int count);
    unsigned nextId() { return ++idCounter_; }
    // Rows appended at the end in one go (see MemTable::AppendRecords).
    void appendRecords(const QStringList& fields, const std::vector<std::vector<QVariant>>& rows);
    std::vector<QVariant> rowValues(const Row& r) const;
    QVariant rowValue(const Row& r, int field) const;
    QVariant oldRowValue(const Row& r, int field) const;
    std::vector<QVariant> oldRowValues(const Row& r) const;

    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Row> rows_;
    std::vector<DeletedRow> deleted_;

private:
    // The fields by their case-folded names: every control and rule looks fields up by name,
    // many times per record, and a list query has hundreds of them.
    QHash<QString, int> fieldIndex_;
    QHash<QString, int> fieldExact_;  // as spelled: most look-ups spell the name so, and skip the folding
    bool accepted(int row);
    bool filtering() const { return filtered_ && (OnFilterRecord || filtro_); }
    // The rows the filter shows, in order, worked out again after any change of any dataset
    // made before them (a handler may read another one), of the filter, or a request to filter
    // again. Moving
    // through these same rows, editing one and posting it keep them (a post asks the filter
    // about its row alone); walks take them without asking the filter.
    const std::vector<int>& visibleRows() const;
    mutable std::vector<int> visiveis_;
    mutable unsigned long long visiveisEm_ = 0;
    const unsigned long long nascido_;  // when it was made, on the count of changes
    void reveLinha(int row);
    // Tells the others that this dataset changed, keeping what its own filter showed.
    void mudouSoFora();
    void refilter();
    int firstVisibleFrom(int row, int step);
    void setCurrent(int row, bool notify = true);
    void setState(DataSetState s);
    void notifyChanged();
    void notifyRecord(Field* f);
    void notifyScroll();
    void notifyState();
    void notifyPosted();
    void notifyInserted(int position);
    void fire(const Event& e) { if (e) e(*this); }
    // Runs the handlers with the controls quiet: the values they assign reach each control once,
    // when the last handler ends or raises (a new record's defaults, the rules of a post).
    void firePooled(std::initializer_list<const Event*> eventos);
    // With semFalta false, controls that missed nothing are left alone.
    void enableControls(bool semFalta);
    void ensureBrowse();
    void startInsert(int position);

    DataSetState state_ = DataSetState::Inactive;
    int cur_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool filtered_ = false;
    QString filterText_;
    std::shared_ptr<const FiltroTexto> filtro_;
    int disableCount_ = 0;
    // What the controls missed while disabled: only these fields' values, or (pendingAll_)
    // anything else, which reloads them all when they are enabled again.
    bool pendingAll_ = false;
    std::vector<Field*> pendingFields_;
    void missed(Field* f);
    bool pendingChange_ = false;
    unsigned idCounter_ = 0;
    // the record being edited or inserted: the values assigned since Edit or Insert
    Escritos edit_;
    void startEditBuffer();
    QVariant editValue(int field) const;
    std::vector<bool> blobTouched_;
    int insertedAt_ = -1;
    std::vector<DataSetObserver*> observers_;
    unsigned long long valores_ = 1;
    void valoresMudaram() { ++valores_; }
};

// The dataset's controls stay quiet for the rest of the scope: DisableControls now,
// EnableControls when the scope ends (the controls then refresh once). With KeepRecord the
// record current now is current again before the controls come back, when it still exists.
class [[nodiscard]] ControlsOff {
public:
    enum Option { MoveFreely, KeepRecord };
    explicit ControlsOff(DataSet& ds, Option option = MoveFreely);
    ~ControlsOff();
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    DataSet& ds_;
    Bookmark mark_;
    bool keep_;
};

// A query on a database named by its database name ("Data_Base").
class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject* owner = nullptr, const QString& databaseName = QStringLiteral("Data_Base"));
    ~Query() override;

    QString DatabaseName;

    // The SQL as lines; changing it closes the query and re-reads its parameters, keeping the
    // values of those whose names stay.
    const QStringList& SQL() const { return sql_; }
    QString SqlText() const { return sql_.join(u'\n'); }
    void SetSql(const QString& text);
    void SetSqlLines(const QStringList& lines);
    void AddSql(const QString& line);
    void ClearSql() { SetSqlLines({}); }
    void SetSqlLine(int i, const QString& line);

    Params& ParamsList() { return params_; }
    int ParamCount() const { return params_.count(); }
    Param& ParamByName(const QString& name) { return params_.byName(name); }
    Param& ParamAt(int i) { return params_[i]; }

    // Runs a statement that returns no rows.
    void ExecSQL();
    long long RowsAffected() const { return rowsAffected_; }
    // A prepared query is kept on the server for the session (Database::exec's kept statement):
    // for one opened again and again. Changing its text keeps it prepared.
    void Prepare() { prepared_ = true; }
    void Unprepare() { prepared_ = false; }
    bool Prepared() const { return prepared_; }

    Database* database() const override;
    void databaseGone(Database* db) override;

protected:
    void openCursor() override;
    void closeCursor() override;
    QVariant sourceValue(int src, int field) const override;
    QString sourceText(int src, int field) const override;
    bool sourceNull(int src, int field) const override;
    void applyChange(UpdateKind kind, const std::vector<QVariant>& now, const std::vector<QVariant>& before) override;
    bool applyModifies(const std::vector<std::pair<std::vector<QVariant>, std::vector<QVariant>>>& rows) override;
    bool canModify() const override { return CachedUpdates; }

private:
    void sqlChanged();
    QStringList sql_;
    Params params_;
    Result result_;
    std::vector<unsigned> oids_;
    // The columns (names, types, sizes) the fields were built from: a query opened again with
    // the same columns keeps them.
    QByteArray colunas_;
    // How each kind of cached change binds its statement to the fields, read once for its text
    // and the fields of the opening (a run of changes writes many rows with one text).
    struct Escrita {
        QString sql;
        QByteArray colunas;
        bool escreve = false;  // not only comments
        bool dml = false;
        std::vector<std::pair<int, bool>> campos;  // field, old value: by the statement's names
        QStringList nomes;
    };
    Escrita escritas_[3];
    const Escrita& escritaDe(UpdateKind kind, const QString& sql);
    // The modify text made one UPDATE of many rows (empty: it cannot be), for its server text.
    QByteArray loteDe_, loteSql_;
    long long rowsAffected_ = 0;
    bool prepared_ = false;
    Database* attachedTo_ = nullptr;
};

// Rows kept in memory only: fields are defined by the screen or copied from another dataset.
class MemTable : public DataSet {
    Q_OBJECT
public:
    explicit MemTable(QObject* owner = nullptr);
    void AddFieldDef(const QString& name, FieldType type, int size = 0);
    void ClearFieldDefs();
    // Texts longer than their field are cut to its size when assigned (instead of refused at
    // the post), as the memory tables of the import screens keep what fits.
    bool CortaTextos = false;
    bool cutsLongTexts() const override { return CortaTextos; }
    // Takes the field definitions of another dataset.
    void CopyStructure(DataSet& from);
    // Appends every record of another dataset (fields matched by name).
    void LoadFromDataSet(DataSet& from);
    // Appends rows at the end in one go: each row's values in the order of `fields`, each
    // converted to its field as an assignment converts it, long texts cut or refused and required
    // fields checked as a post does, but without the events of a record or of its fields (the
    // caller ran once the checks those make). Nothing is appended when a row is refused. Ends on
    // the last row.
    void AppendRecords(const QStringList& fields, const std::vector<std::vector<QVariant>>& rows) { appendRecords(fields, rows); }
    // Empties the rows, keeping the fields.
    void EmptyTable();

protected:
    void openCursor() override;

private:
    struct Def {
        QString name;
        FieldType type;
        int size;
    };
    std::vector<Def> defs_;
};

}  // namespace platform::db
