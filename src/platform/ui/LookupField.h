#pragma once
// A code + description + search field: the code edit (bound to a dataset field or plain), the
// search button beside it (F3 in the edit presses it) and the label with the code's
// description. Leaving the edit checks the code against its register: an unknown or inactive
// code shows the register's message and the focus stays in the edit (silent abort); an empty
// code clears the description. The register itself (what to read, how to search) comes from
// the caller, so this widget knows no table.
#include <QVariantMap>
#include <QWidget>

#include <functional>

#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace platform::ui {

// What a register says of one code.
struct LookupAnswer {
    bool found = false;
    bool active = true;
    QString description;
    // Every column read, by upper-case name, for what a screen does after the check.
    QVariantMap columns;
};

// One register as a lookup field uses it.
struct LookupSource {
    QString key;
    std::function<LookupAnswer(long long code)> describe;
    // The code the user chose in the register's search, or null when cancelled.
    std::function<QVariant()> search;
    QString notFound;
    MsgDlgType notFoundType = MsgDlgType::mtError;
    // Empty: the register knows no inactive rows.
    QString inactive;
    MsgDlgType inactiveType = MsgDlgType::mtError;
};

// The register's refusal of an answer: its message and type, empty when the code is accepted.
QString LookupRefusal(const LookupSource& source, const LookupAnswer& answer, MsgDlgType& type);

class LookupField : public QWidget {
    Q_OBJECT
public:
    // Bound: the code is `codeField` of the source's dataset and the description, when
    // `descriptionField` is given, is written to that field too; a browsed row is not checked.
    LookupField(QWidget* parent, const QString& name, LookupSource source, DataSource* ds, const QString& codeField,
                const QString& descriptionField = {});
    // Plain: the code is the edit's text (thousand separators allowed).
    LookupField(QWidget* parent, const QString& name, LookupSource source);

    CustomEdit* Code() const { return edit_; }
    DBEdit* BoundCode() const { return dynamic_cast<DBEdit*>(edit_); }
    SpeedButton* SearchButton() const { return button_; }
    Label* Description() const { return label_; }
    const LookupSource& Source() const { return source_; }
    // The last accepted code's answer.
    const LookupAnswer& Answer() const { return answer_; }

    // Names the parts as the screen knows them.
    void NameParts(const QString& edit, const QString& button, const QString& label);
    // The label's text for an empty code ("<Todos>").
    QString EmptyText;
    // A code of 0 counts as empty (0 meaning "all").
    bool ZeroIsEmpty = false;
    // After a code was accepted, empty or not (the screen's own follow-up).
    std::function<void(LookupField&)> OnAccept;

    // The code, or null when empty.
    QVariant Value() const;
    bool IsEmpty() const { return Value().isNull(); }
    // The exit check; refuses with the register's message and a silent abort.
    void Check();
    // The search: puts a bound row in edit mode, focuses the edit, and a chosen code goes in
    // and is checked.
    void Search();
    // Clears the label (the field is left alone).
    void ClearDescription() { label_->setText(EmptyText); }

private:
    void build(const QString& name);
    void showDescription(const QString& text);
    [[noreturn]] void refuse(const QString& message, MsgDlgType type);

    LookupSource source_;
    DataSource* ds_ = nullptr;
    QString codeField_, descriptionField_;
    CustomEdit* edit_ = nullptr;
    SpeedButton* button_ = nullptr;
    Label* label_ = nullptr;
    LookupAnswer answer_;
};

}  // namespace platform::ui
