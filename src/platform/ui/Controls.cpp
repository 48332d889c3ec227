/*
 * Puts the component library's look and event rules on Qt widgets. A user's action, coming as a Qt
 * signal or event, is run through Dispatch and ends in the control's own handler, such as OnClick
 * or OnChange; the Press, Choose and TypeText methods get there without a real event. Changes made
 * from code go two ways: CheckBox and RadioGroup run OnClick, while setting a PageControl's page
 * stays quiet behind a setting_ flag. Layout is done by hand from a dynamic property and the order
 * of the children, and tab sheets can put off work until they are first shown.
 */
#include "platform/ui/Controls.h"

#include <QSignalBlocker>
#include <QTextCursor>

#include <QApplication>
#include <QButtonGroup>
#include <QChildEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace platform::ui {

QColor clWindow() { return QColor(Qt::white); }
QColor clMenu() { return QColor(0xF0, 0xF0, 0xF0); }
QColor clBtnFace() { return QColor(0xF0, 0xF0, 0xF0).darker(104); }

QColor ColorOf(const QWidget* w) {
    if (w->property("velmo_color").isValid()) return w->property("velmo_color").value<QColor>();
    return w->palette().color(QPalette::Base);
}

void SetColor(QWidget* w, const QColor& c) {
    w->setProperty("velmo_color", c);
    QPalette p = w->palette();
    // Edits fill with Base while panels and labels fill with Window, so both are set; without
    // autofill a plain widget would not paint its Window colour.
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetFontColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

QColor FontColorOf(const QWidget* w) { return w->palette().color(QPalette::Text); }

// --- Panel -----------------------------------------------------------------------------

Panel::Panel(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
}

void Panel::mousePressEvent(QMouseEvent* e) {
    QFrame::mousePressEvent(e);
    if (!OnClick) return;
    e->accept();
    Dispatch(this, [this] { OnClick(this); });
}

void Panel::SetAlign(QWidget* child, Align a) {
    child->setProperty("velmo_align", int(a));
    if (child->parentWidget()) Realign(child->parentWidget());
}

Align Panel::AlignOf(const QWidget* child) { return Align(child->property("velmo_align").toInt()); }

// Each aligned child takes its strip from what is left of r, in child order, so of two Top
// children the earlier lies higher. Client children wait until the edges are taken and then share
// the same rest, one over another. Windows and hidden children take no room.
void Panel::Realign(QWidget* parent) {
    QRect r = parent->contentsRect();
    std::vector<QWidget*> client;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(parent)) continue;
        switch (AlignOf(w)) {
        case Align::Top: w->setGeometry(r.left(), r.top(), r.width(), w->height()); r.setTop(r.top() + w->height()); break;
        // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 99 left and a
        // child 20 high, the child goes at 80 and the rest ends at 79.
        case Align::Bottom: w->setGeometry(r.left(), r.bottom() - w->height() + 1, r.width(), w->height()); r.setBottom(r.bottom() - w->height()); break;
        case Align::Left: w->setGeometry(r.left(), r.top(), w->width(), r.height()); r.setLeft(r.left() + w->width()); break;
        case Align::Right: w->setGeometry(r.right() - w->width() + 1, r.top(), w->width(), r.height()); r.setRight(r.right() - w->width()); break;
        case Align::Client: client.push_back(w); break;
        case Align::None: break;
        }
    }
    for (QWidget* w : client) w->setGeometry(r);
}

void Panel::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    Realign(this);
}

void Panel::childEvent(QChildEvent* e) {
    QFrame::childEvent(e);
    // ChildAdded arrives while the child is still being constructed; ChildPolished comes once it
    // is complete, so its class and size are there to read.
    if (e->type() == QEvent::ChildPolished) Realign(this);
}

void Panel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

Bevel::Bevel(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent) {
    setObjectName(name);
}

// QLabel treats & as a shortcut mark only when it has a buddy. This picks the plain-text labels
// whose mark must be handled here and leaves rich text and pictures to QLabel.
bool Label::drawsMnemonic() const {
    return !buddy() && text().contains(u'&') && textFormat() != Qt::RichText && !Qt::mightBeRichText(text()) &&
           pixmap().isNull();
}

QString Label::DisplayText() const {
    QString out;
    const QString t = text();
    for (int i = 0; i < t.size(); ++i) {
        // The character after a mark is taken as it is, so && gives one &, and a mark at the very
        // end is dropped: "A&&B&" becomes "A&B".
        if (t[i] == u'&' && i + 1 < t.size()) ++i;
        else if (t[i] == u'&') continue;
        out += t[i];
    }
    return out;
}

QSize Label::sizeHint() const {
    if (!drawsMnemonic()) return QLabel::sizeHint();
    // As QLabel measures a label with a buddy: the marks take no room.
    QSize s = QLabel::sizeHint();
    // raw counts the & signs and shown does not; taking off only their difference keeps QLabel's
    // own margins and frame in the result. A hint of 50 with raw 40 and shown 33 gives 43.
    const int raw = fontMetrics().size(0, text()).width();
    const int shown = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    return {s.width() - raw + shown, s.height()};
}

QSize Label::minimumSizeHint() const {
    if (!drawsMnemonic() || wordWrap()) return QLabel::minimumSizeHint();
    return sizeHint();
}

void Label::paintEvent(QPaintEvent* e) {
    if (!drawsMnemonic()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) flags |= Qt::TextHideMnemonic;
    if (wordWrap()) flags |= Qt::TextWordWrap;
    style()->drawItemText(&p, r, flags, palette(), isEnabled(), text(), foregroundRole());
}

void Label::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (!OnClick) return;
    // Handled here: the panel under the label does not get the same click.
    e->accept();
    Dispatch(this, [this] { OnClick(this); });
}

// --- Buttons ---------------------------------------------------------------------------

Button::Button(QWidget* parent, const QString& name, const QString& caption) : QPushButton(caption, parent) {
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, [this] { Dispatch(this, [this] { Click(); }); });
}

void Button::Click() {
    // The form gets its result before OnClick runs; a button whose window is not a Form runs only
    // OnClick.
    if (ModalResult != mrNone)
        if (auto* f = qobject_cast<Form*>(window())) f->SetModalResult(ModalResult);
    if (OnClick) OnClick(this);
}

bool Button::Press() {
    if (!isEnabled() || !isVisible()) return false;
    return Dispatch(this, [this] { Click(); });
}

SpeedButton::SpeedButton(QWidget* parent, const QString& name, const QString& caption) : QToolButton(parent) {
    setObjectName(name);
    setText(caption);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, [this] { Dispatch(this, [this] { Click(); }); });
}

void SpeedButton::Click() {
    if (OnClick) OnClick(this);
}

bool SpeedButton::Press() {
    // isVisibleTo asks whether the button would show along with its window, so it can be pressed
    // while the window itself is hidden; Button::Press, which asks isVisible, refuses then.
    if (!isEnabled() || !isVisibleTo(window())) return false;
    return Dispatch(this, [this] { Click(); });
}

ToolBar::ToolBar(QWidget* parent, const QString& name) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
}

SpeedButton* ToolBar::AddButton(const QString& name, const QString& caption, const QString& hint) {
    auto* b = new SpeedButton(this, name, caption);
    b->setToolTip(hint);
    b->resize(ButtonWidth, ButtonHeight);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(p);
    AddControl(b);
    return b;
}

// Puts w to the right of the furthest visible control and centres it: one 22 high in a bar of 40
// goes at y 9, one taller than the bar at 0. setParent hides a widget, hence the show at the end.
void ToolBar::AddControl(QWidget* w) {
    if (w->parentWidget() != this) w->setParent(this);
    int x = 0;
    for (QWidget* c : Controls())
        if (c != w && c->isVisibleTo(this)) x = std::max(x, c->x() + c->width());
    w->move(x, (height() - w->height()) / 2 > 0 ? (height() - w->height()) / 2 : 0);
    w->show();
}

std::vector<QWidget*> ToolBar::Controls() const {
    std::vector<QWidget*> out;
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) out.push_back(w);
    return out;
}

void ToolBar::PlaceInOrder() {
    // The component library's tool bar keeps its buttons side by side; hidden ones leave no gap.
    int x = 0;
    for (QWidget* w : Controls()) {
        if (!w->isVisibleTo(this)) continue;
        w->move(x, w->y());
        x += w->width();
    }
}

MenuItem::MenuItem(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut)
    : QAction(caption, parent) {
    setObjectName(name);
    setShortcut(shortcut);
    // With WidgetShortcut the key works only while a widget holding this action has the focus, so
    // the same key can serve the menus of different controls; AttachPopupMenu does the matching
    // for its control.
    setShortcutContext(Qt::WidgetShortcut);
    connect(this, &QAction::triggered, this, [this] { Dispatch(this, [this] { Click(); }); });
}

void MenuItem::Click() {
    if (OnClick) OnClick(this);
}

PopupMenu::PopupMenu(QWidget* parent, const QString& name) : QMenu(parent) { setObjectName(name); }

MenuItem* PopupMenu::AddItem(const QString& name, const QString& caption, const QKeySequence& shortcut, bool formShortcut) {
    auto* m = new MenuItem(this, name, caption, shortcut);
    addAction(m);
    if (!formShortcut) return m;
    if (auto* f = qobject_cast<Form*>(parentWidget() ? parentWidget()->window() : nullptr)) f->RegisterShortcut(m);
    return m;
}

void AttachPopupMenu(QWidget* control, PopupMenu* menu) {
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint& p) { menu->popup(control->mapToGlobal(p)); });
    auto* c = dynamic_cast<Control*>(control);
    if (!c) return;
    // The handler already there is kept and runs first; if it sets key to 0, the key is used up
    // and the menu does not see it. Attaching a second menu chains in the same way. A handler
    // assigned to OnKeyDown later replaces the whole chain, so assign it before attaching.
    auto previous = c->OnKeyDown;
    c->OnKeyDown = [menu, previous](QObject* sender, int& key, Qt::KeyboardModifiers mods) {
        if (previous) {
            previous(sender, key, mods);
            if (key == 0) return;
        }
        const QKeySequence tecla(QKeyCombination(mods, Qt::Key(key)));
        for (QAction* a : menu->actions()) {
            auto* item = qobject_cast<MenuItem*>(a);
            if (!item || !item->isEnabled() || !item->isVisible() || item->shortcut().isEmpty()) continue;
            if (item->shortcut().matches(tecla) != QKeySequence::ExactMatch) continue;
            // Zero tells the caller that the key is used; it is set before Click so that it holds
            // even when the handler throws.
            key = 0;
            item->Click();
            return;
        }
    };
}

// --- Edits -----------------------------------------------------------------------------

namespace {

// A click among the blanks of a masked edit puts the cursor where the typing stopped, not in the
// middle of the blanks: a date typed after such a click reads "12/03/2027", never "//1".
class CursorMascara : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        auto* edit = static_cast<QLineEdit*>(alvo);
        const QString mascara = edit->inputMask();
        // A selection made by dragging is left alone, since moving the cursor would clear it.
        if (mascara.isEmpty() || edit->hasSelectedText()) return false;
        const int primeiro = primeiroBranco(mascara, edit->displayText());
        // Only a cursor past the first blank is moved, so places already typed can still be
        // clicked and corrected.
        if (primeiro >= 0 && edit->cursorPosition() > primeiro) edit->setCursorPosition(primeiro);
        return false;
    }

private:
    // The first place of the mask still to be typed: an input place showing the blank (a literal
    // space of the mask is no blank); -1 when every place is typed.
    static int primeiroBranco(const QString& mascara, const QString& mostrado) {
        // A mask may end in ; and its blank character; without one the blank is a space. With
        // "99/99;_" and "12/__" shown, places 0 and 1 are typed, 2 is a literal, and 3 is
        // returned.
        const qsizetype separador = mascara.indexOf(u';');
        const QString lugares = separador >= 0 ? mascara.left(separador) : mascara;
        const QChar branco = separador >= 0 && separador + 1 < mascara.size() ? mascara.at(separador + 1) : QChar(u' ');
        int posicao = 0;
        for (qsizetype i = 0; i < lugares.size(); ++i) {
            const QChar c = lugares.at(i);
            if (c == u'>' || c == u'<' || c == u'!') continue;
            bool entrada = QStringLiteral("AaNnXx90DdHhBb#").contains(c);
            if (c == u'\\') {
                // A backslash makes the next character a literal: the two together fill one place.
                ++i;
                entrada = false;
            }
            if (entrada && posicao < mostrado.size() && mostrado.at(posicao) == branco) return posicao;
            ++posicao;
        }
        return -1;
    }
};

}  // namespace

CustomEdit::CustomEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    installEventFilter(new CursorMascara(this));
    // textEdited comes from the user's changes only, so a setText from code does not run OnChange.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (case_ != CharCase::Normal) {
            QString c = case_ == CharCase::Upper ? t.toUpper() : t.toLower();
            if (c != t) {
                int pos = cursorPosition();
                // setText moves the cursor to the end, so pos is put back for typing in mid-text.
                // The blocker keeps this correction from raising signals of its own.
                QSignalBlocker b(this);
                setText(c);
                setCursorPosition(pos);
            }
        }
        userEdited();
        if (OnChange && reportsChange()) Dispatch(this, [this] { OnChange(this); });
    });
}

void CustomEdit::SetCharCase(CharCase c) {
    case_ = c;
    if (c == CharCase::Upper) setText(text().toUpper());
    else if (c == CharCase::Lower) setText(text().toLower());
}

void CustomEdit::SetPasswordChar(QChar c) { setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password); }

void CustomEdit::TypeText(const QString& t) {
    QString c = case_ == CharCase::Upper ? t.toUpper() : case_ == CharCase::Lower ? t.toLower() : t;
    // Cut after the case change, as that can lengthen the text: a German sharp s becomes "SS".
    if (maxLength() < c.size()) c = c.left(maxLength());
    setText(c);
    userEdited();
    if (OnChange && reportsChange()) Dispatch(this, [this] { OnChange(this); });
}

void CustomEdit::keyPressEvent(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

void CustomEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    if (OnDblClick) Dispatch(this, [this] { OnDblClick(this); });
}

Memo::Memo(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
    setObjectName(name);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (maxLength_ > 0 && toPlainText().size() > maxLength_) {
            // What goes past the limit is not taken, as the edit control refuses it.
            QTextCursor c = textCursor();
            const int pos = c.position();
            setPlainText(toPlainText().left(maxLength_));
            c = textCursor();
            c.setPosition(std::min(pos, maxLength_));
            setTextCursor(c);
            // setPlainText has already raised textChanged again, now within the limit, and that
            // nested call ran OnChange; going on from here would run it twice for one edit.
            return;
        }
        if (OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

QStringList Memo::Lines() const { return toPlainText().split(u'\n'); }

// --- Check boxes and radio groups --------------------------------------------------------

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(caption, parent) {
    setObjectName(name);
}

// Setting the state the box already has runs no handler. There is no Dispatch here: an exception
// from OnClick goes to the code that set the state, while a click and Press bring their own
// Dispatch.
void CheckBox::SetChecked(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
    // The component library fires the click handler when the state changes from code.
    clicked_();
    if (OnClick) OnClick(this);
}

void CheckBox::nextCheckState() {
    // The user's click.
    Dispatch(this, [this] { SetChecked(!isChecked()); });
}

bool CheckBox::Press() {
    if (!isEnabled()) return false;
    return Dispatch(this, [this] { SetChecked(!isChecked()); });
}

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QString& caption)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this)) {
    setObjectName(name);
    layout_->setContentsMargins(8, 4, 8, 4);
    layout_->setSpacing(2);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (setting_) return;
        if (ReadOnly) {
            setting_ = true;
            // Qt has already moved the mark when idClicked comes, so the button of the kept index
            // is checked again, and OnClick does not run.
            if (auto* b = group_->button(index_)) b->setChecked(true);
            setting_ = false;
            return;
        }
        Dispatch(this, [this, id] { SetItemIndex(id); });
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto* rb = new QRadioButton(items[i], this);
        group_->addButton(rb, i);
        layout_->addWidget(rb);
    }
    // The old choice is dropped without running OnClick, and the new buttons start enabled,
    // whatever SetItemEnabled had set before.
    index_ = -1;
}

void RadioGroup::SetItemIndex(int i) {
    if (i < -1 || i >= items_.size()) i = -1;
    if (i == index_) return;
    // Stored before the handlers run, so OnClick reads the new index, and a handler that sets the
    // same one again stops at the test above.
    index_ = i;
    setting_ = true;
    if (i >= 0) group_->button(i)->setChecked(true);
    else {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the clearing.
        group_->setExclusive(false);
        for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
        group_->setExclusive(true);
    }
    setting_ = false;
    indexChanged();
    // As the component library: a change of the index from code fires the click handler.
    if (OnClick) OnClick(this);
}

bool RadioGroup::Choose(int i) {
    if (!isEnabled() || ReadOnly || !ItemEnabled(i)) return false;
    return Dispatch(this, [this, i] { SetItemIndex(i); });
}

void RadioGroup::SetItemEnabled(int i, bool on) {
    if (auto* b = group_->button(i)) b->setEnabled(on);
}

bool RadioGroup::ItemEnabled(int i) const {
    auto* b = group_->button(i);
    return !b || b->isEnabled();
}

GroupBox::GroupBox(QWidget* parent, const QString& name, const QString& caption) : QGroupBox(caption, parent) {
    setObjectName(name);
}

// --- Pages -----------------------------------------------------------------------------

TabSheet::TabSheet(PageControl* pages, const QString& name, const QString& caption)
    : QWidget(pages), pages_(pages), caption_(caption) {
    setObjectName(name);
}

void TabSheet::SetCaption(const QString& c) {
    caption_ = c;
    int i = pages_->indexOf(this);
    if (i >= 0) pages_->setTabText(i, c);
}

void TabSheet::SetTabVisible(bool v) {
    visible_ = v;
    int i = pages_->indexOf(this);
    if (i >= 0) pages_->setTabVisible(i, v);
}

int TabSheet::PageIndex() const { return pages_->indexOf(const_cast<TabSheet*>(this)); }

// Runs the work at once when the sheet has been shown, otherwise holds it until showEvent or
// Ready. One work waits per key, and a new one takes the old one's place in the order: after a for
// key 1, b for key 2 and c for key 1, the show runs c, then b.
void TabSheet::WhenShown(const void* key, std::function<void()> work) {
    if (isVisible()) shown_ = true;
    if (shown_) {
        work();
        return;
    }
    for (auto& w : waiting_)
        if (w.first == key) {
            w.second = std::move(work);
            return;
        }
    waiting_.emplace_back(key, std::move(work));
}

// Runs the waiting work of one key ahead of the show; false means that none was waiting. An
// exception from it goes to the caller, unlike in showEvent.
bool TabSheet::Ready(const void* key) {
    for (auto i = waiting_.begin(); i != waiting_.end(); ++i)
        if (i->first == key) {
            auto work = std::move(i->second);
            // Taken off the list before it runs, so a later show does not run it again even if it
            // throws.
            waiting_.erase(i);
            work();
            return true;
        }
    return false;
}

void TabSheet::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    shown_ = true;
    // In the order asked; each through the dispatcher, as the show comes from Qt's loop.
    while (!waiting_.empty()) {
        // The front is taken out before it runs and the loop looks at the list afresh, since a
        // work may call Ready and shorten it. A failing work does not stop the rest, as Dispatch
        // catches its exception.
        auto work = std::move(waiting_.front().second);
        waiting_.erase(waiting_.begin());
        Dispatch(this, work);
    }
}

PageControl::PageControl(QWidget* parent, const QString& name) : QTabWidget(parent) {
    setObjectName(name);
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (setting_) return;
        if (OnChange) Dispatch(this, [this] { OnChange(this); });
    });
}

TabSheet* PageControl::AddPage(const QString& name, const QString& caption) {
    auto* p = new TabSheet(this, name, caption);
    pages_.push_back(p);
    // The first tab added becomes the current one and raises currentChanged; the flag keeps
    // OnChange from running for it.
    setting_ = true;
    addTab(p, caption);
    setting_ = false;
    return p;
}

TabSheet* PageControl::ActivePage() const { return qobject_cast<TabSheet*>(currentWidget()); }

void PageControl::SetActivePage(TabSheet* p) {
    // Setting the page from code fires no change handler (the component library's ActivePage).
    setting_ = true;
    setCurrentWidget(p);
    setting_ = false;
}

}  // namespace platform::ui
