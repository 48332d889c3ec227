#include "platform/ui/Form.h"

#include <QPointer>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <atomic>

#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Translator.h"

namespace platform::ui {

namespace {
std::atomic<unsigned long long> g_seq{0};
std::function<void(Form&)> g_shownObserver;

// A hidden menu item's shortcut still works; Qt counts a hidden action as disabled, so its
// own enabled state is read with it shown for a moment.
bool shortcutEnabled(QAction* a) {
    if (a->isVisible()) return a->isEnabled();
    QSignalBlocker quiet(a);
    a->setVisible(true);
    bool on = a->isEnabled();
    a->setVisible(false);
    return on;
}
}

Control::Control() : seq_(++g_seq) {}

int TagOf(const QObject* o) {
    if (auto* c = dynamic_cast<const Control*>(o)) return c->Tag;
    return o ? o->property("Tag").toInt() : 0;
}

void SetTag(QObject* o, int tag) {
    if (auto* c = dynamic_cast<Control*>(o)) c->Tag = tag;
    else if (o) o->setProperty("Tag", tag);
}

void SetComponentText(QObject* o, const QString& property, const QString& text) {
    if (!o) return;
    if (property.compare(QStringLiteral("Caption"), Qt::CaseInsensitive) == 0) {
        if (auto* c = dynamic_cast<Control*>(o)) c->SetCaption(text);
        else if (auto* a = qobject_cast<QAction*>(o)) a->setText(text);
        else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) w->setWindowTitle(text);
        else o->setProperty("text", text);
    } else if (property.compare(QStringLiteral("Hint"), Qt::CaseInsensitive) == 0) {
        if (auto* a = qobject_cast<QAction*>(o)) a->setToolTip(text);
        else if (auto* w = qobject_cast<QWidget*>(o)) w->setToolTip(text);
    } else {
        o->setProperty(property.toUtf8().constData(), text);
    }
}

QString ComponentText(const QObject* o, const QString& property) {
    if (!o) return {};
    if (property.compare(QStringLiteral("Caption"), Qt::CaseInsensitive) == 0) {
        if (auto* c = dynamic_cast<const Control*>(o)) return c->Caption();
        if (auto* a = qobject_cast<const QAction*>(o)) return a->text();
        return o->property("text").toString();
    }
    if (property.compare(QStringLiteral("Hint"), Qt::CaseInsensitive) == 0) {
        if (auto* a = qobject_cast<const QAction*>(o)) return a->toolTip();
        if (auto* w = qobject_cast<const QWidget*>(o)) return w->toolTip();
    }
    return o->property(property.toUtf8().constData()).toString();
}

Form::Form(Form* owner) : QWidget(owner, Qt::Window), owner_(owner) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (!owner) Application::Instance().adopt(this);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &Form::onFocusChanged);
}

Form::~Form() {
    if (qApp) qApp->removeEventFilter(this);
    if (!owner_) Application::Instance().forget(this);
    if (loop_) loop_->quit();
}

void Form::DoCreate() {
    if (created_) return;
    created_ = true;
    LangDispatcher::Main().Link(this);
    if (OnCreate) OnCreate(this);
}

void Form::showEvent(QShowEvent* e) { QWidget::showEvent(e); }

void Form::Show() {
    if (!created_) DoCreate();
    placeForShow();
    show();
    raise();
    activateWindow();
    QPointer<Form> self(this);
    if (OnShow) OnShow(this);
    if (self && OnActivate) OnActivate(this);
    if (self) notifyShown();
}

void Form::SetShownObserver(std::function<void(Form&)> observer) { g_shownObserver = std::move(observer); }

void Form::notifyShown() {
    if (g_shownObserver && isVisible()) g_shownObserver(*this);
}

void Form::placeForShow() {
    if (isVisible()) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Where no window manager maximises it (a bare X display), the window takes the
        // display's room itself instead of opening at its smallest size.
        const Qt::WindowStates estado = windowState();
        if (QScreen* s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
        setWindowState(estado);
        return;
    }
    if (Position == FormPosition::poDesigned) return;
    QWidget* around = nullptr;
    if (Position == FormPosition::poOwnerFormCenter && owner_ && owner_->window()->isVisible()) around = owner_->window();
    QScreen* screen = around ? around->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = around ? around->frameGeometry() : screen->availableGeometry();
    const QRect desk = screen->availableGeometry();
    QPoint at(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    // Never beyond the display's top left, so a large screen keeps its title bar in reach.
    at.setX(std::max(desk.x(), std::min(at.x(), desk.right() - width() + 1)));
    at.setY(std::max(desk.y(), std::min(at.y(), desk.bottom() - height() + 1)));
    move(at);
}

int Form::ShowModal() {
    if (!created_) DoCreate();
    modalResult_ = mrNone;
    modal_ = true;
    freeAfterModal_ = false;
    // The screen may free itself while it is shown (Release in a handler).
    QPointer<Form> self(this);
    int r = mrCancel;
    try {
        r = DialogService::Instance().RunModal(*this);
    } catch (...) {
        if (self) modal_ = false;
        throw;
    }
    if (!self) return r;
    modal_ = false;
    // A close handler that chose caFree: released once the caller has read the result.
    if (freeAfterModal_) Release();
    return r;
}

// Used by the dialog service: shows the form as modal and runs its show handlers.
void Form::endModal() {
    hide();
    if (loop_) loop_->quit();
}

void Form::SetModalResult(int r) {
    modalResult_ = r;
    if (modal_ && r != mrNone) {
        bool can = true;
        if (OnCloseQuery) OnCloseQuery(this, can);
        if (!can) {
            modalResult_ = mrNone;
            return;
        }
        CloseAction a = CloseAction::caHide;
        // A close handler that fails keeps the screen open.
        try {
            if (OnClose) OnClose(this, a);
        } catch (...) {
            modalResult_ = mrNone;
            throw;
        }
        if (a == CloseAction::caNone) {
            modalResult_ = mrNone;
            return;
        }
        freeAfterModal_ = a == CloseAction::caFree;
        endModal();
    }
}

void Form::Close() {
    if (modal_) {
        SetModalResult(modalResult_ != mrNone ? modalResult_ : int(mrCancel));
        return;
    }
    bool can = true;
    if (OnCloseQuery) OnCloseQuery(this, can);
    if (!can) return;
    CloseAction a = CloseAction::caHide;
    if (OnClose) OnClose(this, a);
    if (a == CloseAction::caNone) return;
    hide();
    if (a == CloseAction::caFree) Release();
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (destroying_) return;
    Dispatch(this, [this] { Close(); });
}

void Form::Free() {
    if (destroying_) return;
    destroying_ = true;
    if (loop_) loop_->quit();
    // Forms owned by this one go first; each one freed leaves the list of children, so the
    // walk goes over a copy, skipping any that an earlier one took with it.
    std::vector<QPointer<Form>> donos;
    for (QObject* c : children())
        if (auto* f = qobject_cast<Form*>(c)) donos.emplace_back(f);
    for (const QPointer<Form>& f : donos)
        if (f) f->Free();
    Dispatch(this, [this] { if (OnDestroy) OnDestroy(this); });
    delete this;
}

void Form::Release() {
    QPointer<Form> self(this);
    hide();
    QTimer::singleShot(0, qApp, [self] { if (self) self->Free(); });
}

std::vector<QObject*> Form::Components() const {
    std::vector<QObject*> out;
    for (QObject* o : findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || o->objectName().startsWith(QStringLiteral("qt_"))) continue;
        if (qobject_cast<Form*>(o)) continue;
        out.push_back(o);
    }
    // Our components go in creation order, in the places ours hold; other objects (which
    // carry no creation index) keep their places.
    std::vector<size_t> places;
    std::vector<QObject*> ours;
    for (size_t i = 0; i < out.size(); ++i)
        if (dynamic_cast<Control*>(out[i])) {
            places.push_back(i);
            ours.push_back(out[i]);
        }
    std::stable_sort(ours.begin(), ours.end(), [](QObject* a, QObject* b) {
        return dynamic_cast<Control*>(a)->CreationIndex() < dynamic_cast<Control*>(b)->CreationIndex();
    });
    for (size_t i = 0; i < places.size(); ++i) out[places[i]] = ours[i];
    return out;
}

QObject* Form::remembered(const QString& name) const {
    auto it = found_.constFind(name);
    if (it == found_.constEnd()) return nullptr;
    QObject* o = it->data();
    // Gone, renamed or moved out of the screen: looked up again.
    if (!o || o->objectName() != name) return nullptr;
    for (QObject* p = o->parent(); p; p = p->parent())
        if (p == this) return o;
    return nullptr;
}

bool Form::ours(QObject* o) const {
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->window() == this;
}

namespace {
// The control whose exit handler is running, and where that handler sent the focus (the UI
// runs on one thread; a handler may open another screen, hence the nesting).
struct Saida {
    QPointer<QWidget> controle;
    QPointer<QWidget> destino;
    bool desviou = false;
};
Saida saidaAtual;
// Where the last leaveActive's exit handler sent the focus, if it did.
Saida saidaFeita;
}  // namespace

bool Form::leaveActive() {
    saidaFeita = Saida{};
    QWidget* cur = active_.data();
    if (!cur) return true;
    auto* c = dynamic_cast<Control*>(cur);
    if (!c) return true;
    if (!Dispatch(cur, [c] { c->CommitPendingEdit(); })) return false;
    if (!c->OnExit) return true;
    const Saida antes = saidaAtual;
    saidaAtual = Saida{cur, nullptr, false};
    const bool ok = Dispatch(cur, [c, cur] { c->OnExit(cur); });
    const Saida feita = saidaAtual;
    saidaAtual = antes;
    saidaFeita = ok ? feita : Saida{};
    return ok;
}

bool Form::SetActiveControl(QWidget* w) {
    if (w == active_.data()) return true;
    // Asked by the exit handler of the control being left: the focus goes there once the exit
    // is done (leaving it again would run the handler again, without end).
    if (saidaAtual.controle && saidaAtual.controle == active_.data()) {
        saidaAtual.destino = w;
        saidaAtual.desviou = true;
        return true;
    }
    if (!leaveActive()) {
        if (active_) {
            focusing_ = true;
            active_->setFocus(Qt::OtherFocusReason);
            focusing_ = false;
        }
        return false;
    }
    if (saidaFeita.desviou) w = saidaFeita.destino.data();
    saidaFeita = Saida{};
    active_ = w;
    if (!w) return true;
    focusing_ = true;
    w->setFocus(Qt::OtherFocusReason);
    focusing_ = false;
    if (auto* c = dynamic_cast<Control*>(w); c && c->OnEnter) Dispatch(w, [c, w] { c->OnEnter(w); });
    return true;
}

void Form::onFocusChanged(QWidget* old, QWidget* now) {
    if (focusing_ || destroying_ || !now || now->window() != this) return;
    // Focus proxies (a line edit inside a composite) count as the composite.
    QWidget* target = now;
    for (QWidget* p = now; p && p != this; p = p->parentWidget())
        if (dynamic_cast<Control*>(p)) { target = p; break; }
    if (target == active_.data()) return;
    QPointer<QWidget> keep = active_;
    if (!leaveActive()) {
        if (keep) QTimer::singleShot(0, keep.data(), [keep] { if (keep) keep->setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (saidaFeita.desviou) {
        target = saidaFeita.destino.data();
        saidaFeita = Saida{};
        active_ = target;
        if (!target) return;
        focusing_ = true;
        target->setFocus(Qt::OtherFocusReason);
        focusing_ = false;
        if (auto* c = dynamic_cast<Control*>(target); c && c->OnEnter) Dispatch(target, [c, target] { c->OnEnter(target); });
        return;
    }
    active_ = target;
    if (auto* c = dynamic_cast<Control*>(target); c && c->OnEnter) Dispatch(target, [c, target] { c->OnEnter(target); });
}

bool Form::SelectNext(bool forward) {
    QWidget* start = active_ ? active_.data() : this;
    QWidget* w = start;
    for (int guard = 0; guard < 10000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == start) return false;
        if (w->window() != this) continue;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this)) continue;
        // Skip the inner widgets of our composites.
        QWidget* target = w;
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (dynamic_cast<Control*>(p) && !dynamic_cast<Panel*>(p) && !dynamic_cast<GroupBox*>(p) &&
                !dynamic_cast<TabSheet*>(p) && !dynamic_cast<PageControl*>(p) && !dynamic_cast<ToolBar*>(p)) {
                target = p;
                break;
            }
        if (target == active_.data()) continue;
        return SetActiveControl(target);
    }
    return false;
}

void Form::RegisterShortcut(MenuItem* item) { shortcuts_.emplace_back(item); }

void Form::PressKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
    QString t = text;
    if (t.isEmpty()) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) t = QStringLiteral("\r");
        else if (key == Qt::Key_Escape) t = QString(QChar(27));
        else if (key == Qt::Key_Backspace) t = QString(QChar(8));
        else if (key >= 0x20 && key < 0x7f && !(mods & Qt::ControlModifier)) t = QString(QChar(key)).toLower();
    }
    QWidget* target = active_ ? active_.data() : this;
    QWidget* receiver = target->focusProxy() ? target->focusProxy() : target;
    QKeyEvent ev(QEvent::KeyPress, key, mods, t);
    QPointer<QWidget> prev = pressTarget_;
    pressTarget_ = receiver;
    QApplication::sendEvent(receiver, &ev);
    pressTarget_ = prev;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && !inKey_ && ours(watched)) {
        auto* ke = static_cast<QKeyEvent*>(event);
        QWidget* w = static_cast<QWidget*>(watched);
        // Once per key: at the widget that receives it first (the focused one, or the target
        // of PressKey), not again while Qt passes it up to the parents.
        if (w != QApplication::focusWidget() && w != pressTarget_.data()) return false;
        return handleKey(w, ke->key(), ke->modifiers(), ke->text());
    }
    return QWidget::eventFilter(watched, event);
}

bool Form::handleKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    // The control of ours that holds the target.
    Control* ctl = nullptr;
    QWidget* ctlWidget = nullptr;
    for (QWidget* p = target; p; p = p->parentWidget()) {
        if (p == this) break;
        if (auto* c = dynamic_cast<Control*>(p)) { ctl = c; ctlWidget = p; break; }
    }
    int k = key;
    if (KeyPreview && OnKeyDown) {
        if (!Dispatch(this, [&] { OnKeyDown(this, k, mods); })) return true;
        if (k == 0) return true;
    }
    if (ctl && ctl->OnKeyDown) {
        if (!Dispatch(ctlWidget, [&] { ctl->OnKeyDown(ctlWidget, k, mods); })) return true;
        if (k == 0) return true;
    }
    QKeySequence seq(QKeyCombination(mods, Qt::Key(key)));
    for (auto& m : shortcuts_) {
        if (m && shortcutEnabled(m) && !m->shortcut().isEmpty() && m->shortcut().matches(seq) == QKeySequence::ExactMatch) {
            MenuItem* item = m.data();
            Dispatch(item, [item] { item->Click(); });
            return true;
        }
    }
    if (text.isEmpty()) return false;
    QChar ch = text.at(0);
    QChar orig = ch;
    if (KeyPreview && OnKeyPress) {
        if (!Dispatch(this, [&] { OnKeyPress(this, ch); })) return true;
        if (ch.isNull()) return true;
    }
    if (ctl && ctl->OnKeyPress) {
        if (!Dispatch(ctlWidget, [&] { ctl->OnKeyPress(ctlWidget, ch); })) return true;
        if (ch.isNull()) return true;
    }
    if (ch != orig) {
        // The handlers changed the key: the control gets the new one.
        inKey_ = true;
        int nk = ch.toUpper().unicode();
        if (ch == QChar(13)) nk = Qt::Key_Return;
        QKeyEvent ev(QEvent::KeyPress, nk, mods, QString(ch));
        QPointer<QWidget> prev = pressTarget_;
        pressTarget_ = target;
        QApplication::sendEvent(target, &ev);
        pressTarget_ = prev;
        inKey_ = false;
        return true;
    }
    return false;
}

void Form::AddTranslation(const QString& component, const QString& property, const QStringList& texts) {
    translations_.push_back({component, property, texts});
    if (language_ != 1) ApplyLanguage(language_);
}

void Form::AddString(const QString& id, const QStringList& texts) { strings_.emplace_back(id, texts); }

QString Form::Str(const QString& id) const {
    for (auto& [k, t] : strings_)
        if (k == id) return t.value(language_ - 1, t.value(0));
    return {};
}

void Form::ApplyLanguage(int language) {
    if (language < 1 || language > 3) language = 1;
    language_ = language;
    for (auto& t : translations_) {
        QObject* o = (t.component.isEmpty() || t.component == objectName()) ? static_cast<QObject*>(this)
                                                                              : findChild<QObject*>(t.component);
        if (!o) continue;
        // A screen that gave itself a title of its own keeps it: its base's placeholder title
        // is not translated over it.
        if (o == this && t.property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 &&
            !t.texts.contains(windowTitle()))
            continue;
        QString text = t.texts.value(language - 1);
        if (text.isNull()) text = t.texts.value(0);
        SetComponentText(o, t.property, text);
    }
}

}  // namespace platform::ui
