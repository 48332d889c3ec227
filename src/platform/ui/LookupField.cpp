/*
 * Joins a code editor, a search button and a description label into one field checked against a
 * register. Leaving the editor and choosing from the search both end in Check(), which reads the
 * code through Value(), asks the source to describe it, and either refuses it or keeps the answer
 * and calls OnAccept. The editor is bound to a dataset field or stands free, and bound codes are
 * checked only while the dataset is editing.
 */
#include "platform/ui/LookupField.h"

#include <QHBoxLayout>

#include "platform/rtl/Abort.h"

namespace platform::ui {

using platform::db::DataSetState;

LookupField::LookupField(QWidget* parent, const QString& name, LookupSource source, DataSource* ds, const QString& codeField,
                         const QString& descriptionField)
    : QWidget(parent), source_(std::move(source)), ds_(ds), codeField_(codeField), descriptionField_(descriptionField) {
    edit_ = new DBEdit(this, QString(), ds, codeField);
    build(name);
}

LookupField::LookupField(QWidget* parent, const QString& name, LookupSource source) : QWidget(parent), source_(std::move(source)) {
    edit_ = new Edit(this);
    build(name);
}

void LookupField::build(const QString& name) {
    setObjectName(name);
    button_ = new SpeedButton(this, QString(), QStringLiteral("..."));
    label_ = new Label(this);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edit_);
    l->addWidget(button_);
    l->addWidget(label_, 1);
    edit_->OnExit = [this](QObject*) { Check(); };
    edit_->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        button_->Click();
    };
    button_->OnClick = [this](QObject*) { Search(); };
}

// Sets `type` only when it returns a text, so read it only then. With no inactive text in the
// source, an inactive code is accepted.
QString LookupRefusal(const LookupSource& source, const LookupAnswer& answer, MsgDlgType& type) {
    if (!answer.found) {
        type = source.notFoundType;
        return source.notFound;
    }
    if (!answer.active && !source.inactive.isEmpty()) {
        type = source.inactiveType;
        return source.inactive;
    }
    return {};
}

void LookupField::NameParts(const QString& edit, const QString& button, const QString& label) {
    edit_->setObjectName(edit);
    button_->setObjectName(button);
    label_->setObjectName(label);
}

// Null means no code. In a free editor "1.001" gives 1001 and "12a" gives -1; a 0 gives null only
// under ZeroIsEmpty.
QVariant LookupField::Value() const {
    QString text;
    if (auto* e = BoundCode()) {
        platform::db::Field* f = e->BoundField();
        if (!f || f->IsNull()) return {};
        text = f->AsString();
    } else {
        // Typed with thousand separators ("1.001").
        text = edit_->text();
        text.remove(u'.');
    }
    text = text.trimmed();
    if (text.isEmpty()) return {};
    bool ok = false;
    const long long code = text.toLongLong(&ok);
    if (!ok) return QVariant(-1LL);   // no register has such a code: refused as unknown
    if (code == 0 && ZeroIsEmpty) return {};
    return code;
}

// An empty text shows EmptyText in the label but stores null in the description field, never the
// placeholder.
void LookupField::showDescription(const QString& text) {
    label_->setText(text.isEmpty() ? EmptyText : text);
    if (descriptionField_.isEmpty() || !ds_ || !ds_->DataSet()) return;
    ds_->DataSet()->FieldByName(descriptionField_).SetValue(text.isEmpty() ? QVariant() : QVariant(text));
}

void LookupField::refuse(const QString& message, MsgDlgType type) {
    MessageDlg(message, type, mbOK);
    if (auto* f = qobject_cast<Form*>(window())) f->SetActiveControl(edit_);
    rtl::Abort();
}

void LookupField::Check() {
    if (BoundCode()) {
        edit_->CommitPendingEdit();
        auto* ds = ds_ ? ds_->DataSet() : nullptr;
        // A row that is only browsed shows what is stored.
        if (!ds || !ds->Editing()) return;
    }
    // Cleared first, so a refused code does not leave the previous code's answer behind. An empty
    // code also reaches OnAccept, with this blank answer.
    answer_ = LookupAnswer();
    const QVariant code = Value();
    if (code.isNull()) {
        showDescription(QString());
    } else {
        LookupAnswer a = source_.describe(code.toLongLong());
        showDescription(a.found ? a.description : QString());
        MsgDlgType type;
        if (const QString m = LookupRefusal(source_, a, type); !m.isEmpty()) refuse(m, type);
        answer_ = std::move(a);
    }
    if (OnAccept) OnAccept(*this);
}

void LookupField::Search() {
    if (BoundCode()) {
        // What was typed goes to the field first, so the chosen code is not overwritten by it.
        edit_->CommitPendingEdit();
        // Check() returns early on a row that is only browsed, so the dataset must be editing
        // before the chosen code is stored and checked.
        if (auto* ds = ds_ ? ds_->DataSet() : nullptr) ds->Edit();
    }
    if (auto* f = qobject_cast<Form*>(window())) f->SetActiveControl(edit_);
    else edit_->setFocus();
    if (!source_.search) return;
    const QVariant chosen = source_.search();
    // A search that chose nothing leaves the code as it was and checks nothing.
    if (chosen.isNull()) return;
    if (BoundCode()) {
        ds_->DataSet()->FieldByName(codeField_).SetValue(chosen);
    } else {
        edit_->setText(QString::number(chosen.toLongLong()));
    }
    Check();
}

}  // namespace platform::ui
