/*
 * Carries values between dataset fields and the widgets bound to them. Towards the screen, a
 * DataSource observes one dataset and passes its notifications on to the linked controls, which
 * read their field again. Towards the data, a user's change first puts the dataset in edit through
 * startEdit(); text edits and memos then hold what was typed until commit(), called before a post,
 * while check boxes, radio groups and combos write at once. Flags such as loading_ and
 * startingEdit_ keep one direction from setting off the other, and ForEachRecord silences the
 * sources while it walks a dataset.
 */
#include "platform/ui/DataControls.h"

#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>

#include "platform/rtl/Format.h"
#include "platform/rtl/Mask.h"

#include "platform/rtl/ScopeExit.h"

namespace platform::ui {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::FieldType;

namespace {
// Number of ForEachRecord walks under way, over any dataset. It is a count and not a flag so that
// the end of a nested walk does not let notifications through while the outer one still runs.
int g_walk = 0;
}

void ForEachRecord(DataSet& ds, const std::function<void()>& f) {
    if (!ds.Active()) return;
    ++g_walk;
    auto before = std::move(ds.BeforeScroll);
    auto after = std::move(ds.AfterScroll);
    // A moved-from std::function is left in an unspecified state, so both handlers are emptied
    // explicitly before the walk moves the record.
    ds.BeforeScroll = nullptr;
    ds.AfterScroll = nullptr;
    // Puts the handlers back even when f raises. It is declared before `off`, so it is destroyed
    // after it: whatever ControlsOff does on leaving still happens without scroll handlers and
    // with g_walk raised.
    rtl::ScopeExit events{[&] {
        ds.BeforeScroll = std::move(before);
        ds.AfterScroll = std::move(after);
        --g_walk;
    }};
    platform::db::ControlsOff off{ds, platform::db::ControlsOff::KeepRecord};
    for (ds.First(); !ds.Eof(); ds.Next()) f();
}

// --- DataSource ------------------------------------------------------------------------

DataLink::~DataLink() {
    // Source and link may die in either order: a link takes itself off the source's list here, and
    // a dying source clears source_ in its links.
    if (source_) source_->unlink(this);
}

void DataLink::SetDataSource(DataSource* s) {
    if (source_) source_->unlink(this);
    source_ = s;
    if (s) s->link(this);
    // Runs for a null source too, so that the control drops the old value. When called from a
    // constructor it reaches the refresh() and fieldText() of the class being built, not those of
    // a descendant.
    refresh();
}

DataSet* DataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

Field* DataLink::BoundField() const {
    auto* ds = DataSet();
    if (!ds || !ds->Active() || DataField.isEmpty()) return nullptr;
    return ds->FindField(DataField);
}

// True means the dataset is in an editing state on return. A closed dataset, or a source with
// AutoEdit off whose dataset is not yet being edited, gives false.
bool DataLink::startEdit() {
    auto* ds = DataSet();
    if (!ds || !ds->Active()) return false;
    if (ds->Editing()) return true;
    if (!source_->AutoEdit) return false;
    // Edit() notifies the source, which would refresh this control as well and replace the user's
    // change with the field's old value. While the flag is up the source passes this link over;
    // the other controls are still told.
    rtl::FlagUp starting{startingEdit_};
    ds->Edit();
    return true;
}

DataSource::DataSource(QObject* owner, const QString& name, platform::db::DataSet* ds) : QObject(owner) {
    setObjectName(name);
    SetDataSet(ds);
}

DataSource::~DataSource() {
    if (ds_) ds_->removeObserver(this);
    for (DataLink* l : links_) l->source_ = nullptr;
}

void DataSource::SetDataSet(platform::db::DataSet* ds) {
    // Leaving the old dataset before joining the new one means that setting the same dataset again
    // does not register this source twice.
    if (ds_) ds_->removeObserver(this);
    ds_ = ds;
    if (ds) ds->addObserver(this);
    refreshAll();
}

void DataSource::link(DataLink* l) {
    // Linking the same control again changes nothing, so it is not notified twice.
    if (std::find(links_.begin(), links_.end(), l) == links_.end()) links_.push_back(l);
}

void DataSource::unlink(DataLink* l) { std::erase(links_, l); }

void DataSource::refreshAll() {
    if (g_walk) return;
    // The loop runs over a copy because a control may link or unlink while it refreshes, which
    // would upset iteration over links_ itself.
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (!l->startingEdit_) l->refresh();
    // Fired after the controls are refreshed, so the handler finds them showing the new data.
    if (OnDataChange) Dispatch(this, [this] { OnDataChange(this); });
}

void DataSource::dataSetChanged(platform::db::DataSet&) { refreshAll(); }
void DataSource::recordChanged(platform::db::DataSet&, Field* f) {
    if (g_walk) return;
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (!l->startingEdit_ && l->Shows(f)) l->recordChanged();
    if (OnDataChange) Dispatch(this, [this] { OnDataChange(this); });
}
// Several fields changed in one go cost each control at most one recordChanged() and fire
// OnDataChange once, however many of the fields it shows.
void DataSource::fieldsChanged(platform::db::DataSet&, const std::vector<Field*>& fs) {
    if (g_walk) return;
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (!l->startingEdit_ && std::any_of(fs.begin(), fs.end(), [l](Field* f) { return l->Shows(f); })) l->recordChanged();
    if (OnDataChange) Dispatch(this, [this] { OnDataChange(this); });
}
void DataSource::scrolled(platform::db::DataSet&) {
    if (g_walk) return;
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (!l->startingEdit_) l->scrolled();
    if (OnDataChange) Dispatch(this, [this] { OnDataChange(this); });
}
void DataSource::stateChanged(platform::db::DataSet&) {
    if (g_walk) return;
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (!l->startingEdit_) l->stateChanged();
    if (OnStateChange) OnStateChange(this);
}
void DataSource::recordPosted(platform::db::DataSet&) {
    if (g_walk) return;
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (!l->startingEdit_) l->recordPosted();
    // The state handler runs before the data handler here; recordInserted() fires them the other
    // way round.
    if (OnStateChange) OnStateChange(this);
    if (OnDataChange) Dispatch(this, [this] { OnDataChange(this); });
}
void DataSource::recordInserted(platform::db::DataSet&, int position) {
    if (g_walk) return;
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (!l->startingEdit_) l->recordInserted(position);
    if (OnDataChange) Dispatch(this, [this] { OnDataChange(this); });
    if (OnStateChange) OnStateChange(this);
}
// Unlike the other notifications this one ignores g_walk, so a post made during a walk still
// collects what was typed. An exception from a commit() passes on to whoever asked for the post,
// and the links after it are not committed.
void DataSource::beforePostRequested(platform::db::DataSet&) {
    for (DataLink* l : std::vector<DataLink*>(links_)) l->commit();
}

// --- Edits -----------------------------------------------------------------------------

DBEdit::DBEdit(QWidget* parent, const QString& name, DataSource* src, const QString& field) : CustomEdit(parent, name) {
    DataField = field;
    if (src) SetDataSource(src);
}

// A value shows under the field's display format where it has one; while the edit has the focus
// and takes typing it shows the plain text, which reads back as typed, and leaving it shows what
// was typed under the format again.
QString DBEdit::fieldText(Field& f) {
    if (f.DisplayFormat.isEmpty()) return f.AsString();
    return isReadOnly() || !hasFocus() ? f.DisplayText() : f.AsString();
}

void DBEdit::focusInEvent(QFocusEvent* e) {
    // Before the line edit's own handling, which selects the text a tab brings it to.
    if (!modified_) refresh();
    CustomEdit::focusInEvent(e);
}

void DBEdit::focusOutEvent(QFocusEvent* e) {
    CustomEdit::focusOutEvent(e);
    // Text not yet committed has to stay in the edit, because commit() reads it from there.
    if (!modified_) refresh();
}

void DBEdit::aplicaMascaraCampo(const Field* f) {
    const QString mascara = f ? f->EditMask : QString();
    // Acts only when the field's mask differs from the last one applied, so this can run on every
    // refresh without resetting the edit.
    if (mascara == mascaraCampo_) return;
    mascaraCampo_ = mascara;
    // Changing the mask rewrites the text, which must not be announced as a change.
    QSignalBlocker b(this);
    if (mascara.isEmpty()) {
        setInputMask(QString());
        return;
    }
    const rtl::QtInputMask m = rtl::ToQtInputMask(mascara);
    setInputMask(m.mask + QLatin1Char(';') + m.blank);
}

void DBEdit::refresh() {
    // Every record change reaches every edit of the source: the field is looked up once.
    Field* const campo = BoundField();
    aplicaMascaraCampo(campo);
    // A text field takes no more than its column holds, unless the screen set its own limit.
    if (Field* f = campo; f && f->DataType() == FieldType::String && f->Size() > 0 &&
                          (maxLength() == 32767 || maxLength() == limiteCampo_)) {
        // 32767 stands for no limit, and a limit equal to limiteCampo_ was set here for an earlier
        // field. So a field of size 40 sets 40 and a later one of size 60 raises it to 60, while a
        // limit of 10 set by the screen is left alone.
        limiteCampo_ = f->Size();
        if (maxLength() != limiteCampo_) setMaxLength(limiteCampo_);
    }
    // Typed text waiting for commit() is not overwritten as long as the dataset is still being
    // edited.
    if (modified_) {
        auto* ds = DataSet();
        // A cancel or a move drops what was typed.
        if (ds && ds->State() == DataSetState::Browse) modified_ = false;
        else return;
    }
    Field* f = campo;
    // A record change reaches every control of the source: one whose text stays keeps its
    // cursor and spares the edit's relayout.
    const QString t = f ? fieldText(*f) : QString();
    if (t == text()) return;
    QSignalBlocker b(this);
    setText(t);
}

// Only the first change since the last load or commit has to open the edit. When Dispatch returns
// false, the field's text is put back and modified_ stays down, so nothing is left to commit.
void DBEdit::userEdited() {
    if (!modified_) {
        if (!Dispatch(this, [this] { startEdit(); })) {
            refresh();
            return;
        }
    }
    modified_ = true;
}

void DBEdit::writeField(Field& f, const QString& text) {
    if (mascaraCampo_.isEmpty() || f.EditMask != mascaraCampo_) {
        f.SetAsString(text);
        return;
    }
    // Under a mask that does not keep its literals the field takes only what was typed.
    const rtl::QtInputMask m = rtl::ToQtInputMask(mascaraCampo_);
    if (m.keepLiterals) {
        f.SetAsString(text);
        return;
    }
    // displayText() keeps the literals and blanks in place, so position i matches m.literal[i].
    // With '/' as a literal and '_' as the blank, "12/3_" gives "123".
    const QString mostrado = displayText();
    QString valor;
    for (int i = 0; i < mostrado.size(); ++i) {
        const bool literal = i < int(m.literal.size()) && m.literal[size_t(i)];
        if (!literal && mostrado[i] != m.blank) valor += mostrado[i];
    }
    f.SetAsString(valor);
}

void DBEdit::commit() {
    if (!modified_) return;
    Field* f = BoundField();
    if (!f) {
        modified_ = false;
        return;
    }
    startEdit();
    // Lowered before the write, so that a refresh() set off by the field's own change shows the
    // stored value instead of returning early. If the write raises, the flag goes up again and the
    // typed text stays pending for the next commit.
    modified_ = false;
    try {
        writeField(*f, text());
    } catch (...) {
        modified_ = true;
        throw;
    }
}

namespace {
const QString kDateMask = QStringLiteral("99/99/9999;_");
const QString kTimeMask = QStringLiteral("99:99;_");

// Only the mask's separators and blanks: nothing typed.
bool blankText(const QString& t) {
    // An empty text counts as blank as well, since all_of holds for an empty range.
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c == u'/' || c == u':' || c == u'_' || c == u' '; });
}

// Null means either blank or not a date; checkedDate() is the one that tells the two apart. The
// second format takes a day and month of one digit.
QDate parseDate(const QString& t) {
    if (blankText(t)) return {};
    QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t.trimmed(), QStringLiteral("d/M/yyyy"));
    return d;
}

// The date of a typed text, null when blank; a text that is no date raises the system's text.
QDate checkedDate(const QString& text) {
    QDate d = parseDate(text);
    if (!d.isValid() && !blankText(text))
        throw std::runtime_error(QStringLiteral("'%1' não é uma data válida").arg(text).toStdString());
    return d;
}
}  // namespace

DateEdit::DateEdit(QWidget* parent, const QString& name) : CustomEdit(parent, name) { SetEditMask(kDateMask); }

QDate DateEdit::Date() const { return parseDate(text()); }
void DateEdit::SetDate(const QDate& d) { setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString()); }
// Only checks: the date is discarded, and the call matters for the exception it raises on a text
// that is no date.
void DateEdit::CommitPendingEdit() { checkedDate(text()); }
// A half-typed date is not reported as a change; a blank text or a complete, valid date is.
bool DateEdit::reportsChange() const { return blankText(text()) || Date().isValid(); }

DBDateEdit::DBDateEdit(QWidget* parent, const QString& name, DataSource* src, const QString& field)
    : DBEdit(parent, name, src, field) {
    // Stays in force while the field has no EditMask of its own, because aplicaMascaraCampo() does
    // nothing until the field's mask changes.
    SetEditMask(kDateMask);
}

QDate DBDateEdit::Date() const { return parseDate(text()); }

QString DBDateEdit::fieldText(Field& f) {
    return f.IsNull() ? QString() : f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void DBDateEdit::writeField(Field& f, const QString& text) {
    // Raises before the field is touched, so a wrong date leaves the stored value as it was. A
    // blank text gives an invalid date and clears the field.
    QDate d = checkedDate(text);
    if (d.isValid()) f.SetValue(d);
    else f.Clear();
}

DBTimeEdit::DBTimeEdit(QWidget* parent, const QString& name, DataSource* src, const QString& field)
    : DBEdit(parent, name, src, field) {
    SetEditMask(kTimeMask);
}

void DBTimeEdit::writeField(Field& f, const QString& text) {
    // The mask's colon alone, with no digits, clears the field instead of being parsed as a time.
    if (blankText(text)) {
        f.Clear();
        return;
    }
    // Raises "'99:99' não é um horário válido".
    f.SetAsString(rtl::StrToTime(text.trimmed()).toString(QStringLiteral("HH:mm")));
}

DBNumberEdit::DBNumberEdit(QWidget* parent, const QString& name, DataSource* src, const QString& field)
    : DBEdit(parent, name, src, field) {
    setAlignment(Qt::AlignRight);
}

QString TypedNumber(const QString& typed) {
    QString t = typed.trimmed();
    // Dots are thousands separators and go first; only then does the comma become the decimal
    // point. "1.234,50" turns into "1234.50", and "12.5" into "125". In the opposite order the
    // decimal point would be removed as well.
    t.remove(u'.');
    t.replace(u',', u'.');
    if (t.isEmpty()) return t;
    static const QRegularExpression num(QStringLiteral("^-?\\d*(\\.\\d*)?$"));
    // The pattern makes the digits on both sides optional, so ",5" passes as ".5"; a lone sign or
    // point would match too and is refused separately.
    if (!num.match(t).hasMatch() || t == QLatin1String("-") || t == QLatin1String("."))
        throw std::runtime_error(QStringLiteral("'%1' não é um valor numérico válido").arg(typed).toStdString());
    return t;
}

DBCurrencyEdit::DBCurrencyEdit(QWidget* parent, const QString& name, DataSource* src, const QString& field)
    : DBNumberEdit(parent, name, src, field) {
    refresh();  // the base showed the plain text while it was being built
}

// Unlike the plain edit, this shows the formatted value even while it has the focus. That still
// reads back, since TypedNumber() drops the thousands separators.
QString DBCurrencyEdit::fieldText(Field& f) {
    if (f.IsNull()) return {};
    return f.DisplayText(f.DisplayFormat.isEmpty() ? QStringLiteral(",0.00") : QString());
}

void DBNumberEdit::writeField(Field& f, const QString& text) {
    const QString t = TypedNumber(text);
    if (t.isEmpty()) f.Clear();
    else f.SetAsNumeric(t);
}

DBMemo::DBMemo(QWidget* parent, const QString& name, DataSource* src, const QString& field) : Memo(parent, name) {
    DataField = field;
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires when refresh() sets the text; without this test loading a record
        // would put the dataset in edit.
        if (loading_) return;
        if (!modified_ && !Dispatch(this, [this] { startEdit(); })) {
            refresh();
            return;
        }
        modified_ = true;
    });
    if (src) SetDataSource(src);
}

void DBMemo::refresh() {
    if (modified_) {
        auto* ds = DataSet();
        if (ds && ds->State() == DataSetState::Browse) modified_ = false;
        else return;
    }
    Field* f = BoundField();
    const QString t = f ? f->AsString() : QString();
    // setPlainText() resets the cursor and the undo history, so it is skipped when the text is
    // already the same.
    if (t == toPlainText()) return;
    loading_ = true;
    setPlainText(t);
    loading_ = false;
}

void DBMemo::commit() {
    if (!modified_) return;
    Field* f = BoundField();
    modified_ = false;
    if (!f) return;
    // modified_ is already down, so a refresh at this point would replace the typed text with the
    // field's. startEdit() prevents that by having the source pass this memo over while the edit
    // opens.
    startEdit();
    f->SetAsString(toPlainText());
}

// --- Check boxes, radio groups, combos ---------------------------------------------------

DBCheckBox::DBCheckBox(QWidget* parent, const QString& name, const QString& caption, DataSource* src, const QString& field)
    : CheckBox(parent, name, caption) {
    DataField = field;
    if (src) SetDataSource(src);
}

void DBCheckBox::refresh() {
    Field* f = BoundField();
    // A missing field, a null or a text other than ValueChecked shows as unchecked.
    bool on = f && f->AsString() == ValueChecked;
    if (on == isChecked()) return;
    // SetChecked() runs the click handling, and the flag tells clicked_() that the value came from
    // the field, so it is not written back and no edit starts.
    rtl::FlagUp fromData{settingFromData_};
    // The component library's check box fires its click handler on a change from the data too.
    Dispatch(this, [this, on] { SetChecked(on); });
}

void DBCheckBox::clicked_() {
    if (settingFromData_) return;
    Field* f = BoundField();
    if (!f) return;
    startEdit();
    f->SetAsString(isChecked() ? ValueChecked : ValueUnchecked);
}

DBRadioGroup::DBRadioGroup(QWidget* parent, const QString& name, const QString& caption, DataSource* src, const QString& field)
    : RadioGroup(parent, name, caption) {
    DataField = field;
    if (src) SetDataSource(src);
}

void DBRadioGroup::refresh() {
    Field* f = BoundField();
    int i = -1;
    if (f && !f->IsNull()) {
        // Without Values the captions themselves are what the field stores. With Values "S" and
        // "N", a field holding "N" selects item 1; a value that is not listed gives -1 and no item
        // is selected.
        const QStringList& vals = Values.isEmpty() ? Items() : Values;
        i = int(vals.indexOf(f->AsString()));
    }
    if (i == ItemIndex()) return;
    rtl::FlagUp loading{loading_};
    Dispatch(this, [this, i] { SetItemIndex(i); });
}

void DBRadioGroup::indexChanged() {
    // Set while refresh() moves the index, so that showing a record does not write to it.
    if (loading_) return;
    Field* f = BoundField();
    if (!f) return;
    startEdit();
    const QStringList& vals = Values.isEmpty() ? Items() : Values;
    // No item selected is stored as null.
    if (index_ < 0) f->Clear();
    else f->SetAsString(vals.value(index_));
}

DBText::DBText(QWidget* parent, const QString& name, DataSource* src, const QString& field) : Label(parent, name) {
    DataField = field;
    if (src) SetDataSource(src);
}

void DBText::refresh() {
    // A label shows the field as displayed: in its display format when it has one.
    Field* f = BoundField();
    setText(f && !f->IsNull() ? f->DisplayText() : QString());
}

DBComboBox::DBComboBox(QWidget* parent, const QString& name, DataSource* src, const QString& field) : QComboBox(parent) {
    setObjectName(name);
    DataField = field;
    // Qt emits activated for the user's choice only, not for setCurrentIndex(), so loading a
    // record does not come through here.
    connect(this, &QComboBox::activated, this, [this](int i) { Choose(i); });
    if (src) SetDataSource(src);
}

void DBComboBox::refresh() {
    Field* f = BoundField();
    loading_ = true;
    // A value that is not among the items gives -1, and the box shows no selection.
    setCurrentIndex(f ? findText(f->AsString()) : -1);
    loading_ = false;
}

bool DBComboBox::Choose(int index) {
    if (ReadOnly || !isEnabled()) {
        // By the time activated fires the box already shows the new item, so a refused choice has
        // to be undone from the field.
        refresh();
        return false;
    }
    return Dispatch(this, [this, index] {
        Field* f = BoundField();
        loading_ = true;
        setCurrentIndex(index);
        loading_ = false;
        if (f) {
            startEdit();
            f->SetAsString(itemText(index));
        }
        // The handlers come last, so they find both the box and the field already holding the new
        // value.
        if (OnChange) OnChange(this);
        if (OnClick) OnClick(this);
    });
}

DBLookupComboBox::DBLookupComboBox(QWidget* parent, const QString& name, DataSource* src, const QString& field)
    : QComboBox(parent) {
    setObjectName(name);
    DataField = field;
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && size_t(i) < keys_.size()) ChooseKey(keys_[size_t(i)]);
    });
    if (src) SetDataSource(src);
}

void DBLookupComboBox::followList() {
    if (listLink_.Source() == ListSource) return;
    // SetDataSource() calls the list link's refresh(), which would start LoadList() from inside
    // the LoadList() or SetKeyValue() that is running.
    rtl::FlagUp following{following_};
    listLink_.SetDataSource(ListSource);
}

void DBLookupComboBox::ListLink::refresh() {
    // A change in the list's dataset reads the whole list again, except while the box is filling
    // or selecting.
    if (!combo_->following_ && !combo_->loading_) combo_->LoadList();
}

void DBLookupComboBox::LoadList() {
    followList();
    // A box bound to no field keeps the key the user chose while its list is read again.
    const QVariant escolhida = BoundField() ? QVariant() : KeyValue();
    // Raised before the reading starts: the refresh() at the end goes through SetKeyValue(), which
    // would otherwise call LoadList() again without end.
    listLoaded_ = true;
    loading_ = true;
    clear();
    keys_.clear();
    const QStringList campos = ListField.split(u';', Qt::SkipEmptyParts);
    if (campos.size() > 1) useColumns(campos);
    if (ListSource && ListSource->DataSet()) {
        auto& ds = *ListSource->DataSet();
        auto* colunas = qobject_cast<QStandardItemModel*>(model());
        ForEachRecord(ds, [&] {
            // One key is added for each row, in the same order, so that keys_[i] belongs to item
            // i. KeyValue() and the activated handler rely on this.
            keys_.push_back(ds.FieldByName(KeyField).Value());
            if (campos.size() < 2) {
                addItem(ds.FieldByName(campos.isEmpty() ? KeyField : campos[0]).AsString());
                return;
            }
            QList<QStandardItem*> linha;
            for (const QString& campo : campos) linha << new QStandardItem(ds.FieldByName(campo).DisplayText());
            colunas->appendRow(linha);
        });
    }
    loading_ = false;
    // The chosen key is looked up in the new list; if its record is gone, nothing is selected.
    if (escolhida.isValid()) SetKeyValue(escolhida);
    else refresh();
}

void DBLookupComboBox::showPopup() {
    // A box bound to no field reads its list only when asked: dropped down, it reads it now.
    if (!listLoaded_) LoadList();
    QComboBox::showPopup();
}

void DBLookupComboBox::useColumns(const QStringList& fields) {
    auto* colunas = qobject_cast<QStandardItemModel*>(model());
    // A combo box starts with a QStandardItemModel of its own, so the view's type is what tells
    // whether the columns were set up already. Later loads reuse the same model and view.
    if (!colunas || !qobject_cast<QTreeView*>(view())) {
        colunas = new QStandardItemModel(this);
        setModel(colunas);
        auto* lista = new QTreeView(this);
        lista->setRootIsDecorated(false);
        lista->setItemsExpandable(false);
        lista->setSelectionBehavior(QAbstractItemView::SelectRows);
        setView(lista);
    }
    colunas->setColumnCount(int(fields.size()));
    // Column titles are set again at each load. Where ListCaptions is shorter than the field list,
    // the remaining columns take the field's name.
    for (int i = 0; i < fields.size(); ++i)
        colunas->setHeaderData(i, Qt::Horizontal, i < ListCaptions.size() ? ListCaptions[i] : fields[i]);
    setModelColumn(0);
}

void DBLookupComboBox::refresh() {
    Field* f = BoundField();
    // With no field there is nothing to follow, and the user's choice stays.
    if (!f) return;
    SetKeyValue(f->Value());
}

QVariant DBLookupComboBox::KeyValue() const {
    int i = currentIndex();
    return i >= 0 && size_t(i) < keys_.size() ? keys_[size_t(i)] : QVariant();
}

void DBLookupComboBox::SetKeyValue(const QVariant& v) {
    followList();
    // The list is read on first need. For a bound box LoadList() ends by selecting the field's own
    // key, and the search below then selects v.
    if (!listLoaded_) LoadList();
    // Keys are compared as text, so an integer 7 matches the string "7". A null key matches no
    // row, and of several equal keys the last one is selected.
    int at = -1;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (!v.isNull() && keys_[i].toString() == v.toString()) at = int(i);
    loading_ = true;
    setCurrentIndex(at);
    loading_ = false;
}

bool DBLookupComboBox::ChooseKey(const QVariant& key) {
    if (ReadOnly || !isEnabled()) {
        refresh();
        return false;
    }
    return Dispatch(this, [this, key] {
        SetKeyValue(key);
        if (Field* f = BoundField()) {
            startEdit();
            // The key is stored with its own type, not as the text shown. The box was moved first,
            // so a refresh() caused by this write selects the same row.
            f->SetValue(key);
        }
        if (OnChange) OnChange(this);
        if (OnClick) OnClick(this);
    });
}

}  // namespace platform::ui
