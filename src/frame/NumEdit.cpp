#include "frame/NumEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFrame>

#include "platform/rtl/Abort.h"

namespace velmo {

using namespace platform::ui;

TNumEdit::TNumEdit(QWidget* parent, const QString& name) : CustomEdit(parent, name) {
    setAlignment(alignment_);
}

void TNumEdit::SetAlignment(Qt::Alignment a) {
    alignment_ = a;
    setAlignment(a);
    if (focused_) selectAll();
}

void TNumEdit::SetDecimals(int d) {
    double v = Value();
    decimals_ = std::clamp(d, 0, 255);
    SetValue(v);
}

double TNumEdit::Value() const {
    QString t = text();
    if (!objectName().isEmpty() && t == objectName()) return 0;
    QString kept = QStringLiteral("0");
    bool sepSeen = false;
    for (QChar ch : t) {
        if (ch.isDigit()) kept += ch;
        else if (ch == sep() && !sepSeen) {
            kept += u'.';
            sepSeen = true;
        }
    }
    double v = kept.toDouble();
    if (kept != QLatin1String("0") && t.startsWith(u'-')) v = -v;
    return v;
}

QString TNumEdit::fixed(double v) const {
    QString s = QString::number(v, 'f', decimals_);
    s.replace(u'.', sep());
    return s;
}

void TNumEdit::SetValue(double x) {
    if (DesignTime && x == 0) setText(objectName());
    else setText(fixed(x));
    if (focused_) selectAll();
    update();
}

QString TNumEdit::DisplayText() const {
    double v = Value();
    if (DesignTime && v == 0) return objectName();
    if (showSeparator_) return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', decimals_);
    return fixed(v);
}

void TNumEdit::beep() {
    ++beeps;
    QApplication::beep();
}

void TNumEdit::TypeChar(QChar c) {
    if (c == u',' || c == u'.') c = sep();
    const bool ctrl = c == QChar(3) || c == QChar(22) || c == QChar(24);
    const bool backspace = c == QChar(8);
    if (!(c.isDigit() || c == u'-' || c == sep() || backspace || ctrl)) {
        beep();
        return;
    }
    if (ctrl) return;  // copy, paste and cut go through the edit's own keys
    const bool whole = hasSelectedText() && selectedText() == text();
    if (Value() < 0 && cursorPosition() == 0 && !hasSelectedText() && c != u'-') {
        beep();
        return;
    }
    if (c == sep() && decimals_ == 0) {
        beep();
        return;
    }
    if (c == u'-' && !whole) {
        double v = Value();
        int pos = cursorPosition();
        if (v > 0) {
            setText(u'-' + text());
            setCursorPosition(pos + 1);
        } else if (v < 0) {
            setText(text().mid(1));
            setCursorPosition(std::max(0, pos - 1));
        }
        return;
    }
    int sepPos = int(text().indexOf(sep()));
    if (c == sep()) {
        if (sepPos >= 0 && !whole) {
            setCursorPosition(sepPos + 1);
            return;
        }
        if (!whole && text().size() - cursorPosition() > decimals_) {
            int pos = cursorPosition();
            setText(text().left(pos + decimals_));
            setCursorPosition(pos);
        }
        insert(QString(c));
        return;
    }
    if (sepPos >= 0 && cursorPosition() > sepPos && !hasSelectedText() && text().size() - sepPos - 1 >= decimals_ && !backspace) {
        if (cursorPosition() < text().size()) {
            int pos = cursorPosition();
            setText(text().left(text().size() - 1));
            setCursorPosition(pos);
        } else {
            beep();
            return;
        }
    }
    if (backspace) backspace_();
    else insert(QString(c));
}

void TNumEdit::keyPressEvent(QKeyEvent* e) {
    QString t = e->text();
    if (!t.isEmpty() && (t.at(0).isPrint() || t.at(0) == QChar(8))) {
        TypeChar(t.at(0));
        e->accept();
        return;
    }
    CustomEdit::keyPressEvent(e);
}

void TNumEdit::Enter() {
    focused_ = true;
    setText(fixed(Value()));
    selectAll();
    update();
}

bool TNumEdit::Exit() {
    if (!(MaxValue == 0 && MinValue == 0)) {
        double v = Value();
        if (v < MinValue || v > MaxValue) {
            if (OnOutOfRange) Dispatch(this, [this] { OnOutOfRange(this); });
            else beep();
            selectAll();
            setFocus();
            return false;
        }
    }
    focused_ = false;
    update();
    return true;
}

void TNumEdit::CommitPendingEdit() {
    // Leaving the edit: out of range keeps the focus here.
    if (!Exit()) rtl::Abort();
}

void TNumEdit::focusInEvent(QFocusEvent* e) {
    CustomEdit::focusInEvent(e);
    Enter();
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
    CustomEdit::focusOutEvent(e);
    if (focused_ && !qobject_cast<Form*>(window())) Exit();
}

void TNumEdit::mousePressEvent(QMouseEvent* e) {
    bool had = focused_;
    CustomEdit::mousePressEvent(e);
    if (!had) selectAll();
}

void TNumEdit::paintEvent(QPaintEvent* e) {
    if (focused_) {
        CustomEdit::paintEvent(e);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).adjusted(2, 0, -2, 0);
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : palette().color(QPalette::Disabled, QPalette::Text));
    p.drawText(r, int(alignment_ | Qt::AlignVCenter), DisplayText());
}

}  // namespace velmo
