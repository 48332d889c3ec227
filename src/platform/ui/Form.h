#pragma once
// The form base (TForm): creation, show, activate, close and destroy handlers; Show and
// ShowModal with modal results; ownership by the application object or by a screen; key
// preview; the active control with the exit semantics of the component library (leaving a
// control runs its exit handler; a refusal keeps the focus there); translations per component
// for the language dispatcher; and the global holders that clear themselves.
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "platform/ui/Application.h"

class QEventLoop;

namespace platform::ui {

enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11
};
enum class CloseAction { caNone, caHide, caFree, caMinimize };
// Where a screen appears when shown: where it was put, centred on the screen, or centred on
// the screen that owns it (on the screen when the owner is not shown).
enum class FormPosition { poDesigned, poScreenCenter, poOwnerFormCenter };

// What every component of ours carries besides its Qt identity: the tag, the common events,
// and the commit of a pending edit (data-aware controls write their text to the field).
class Control {
public:
    Control();
    virtual ~Control() = default;
    int Tag = 0;
    Notify OnClick, OnDblClick, OnEnter, OnExit, OnChange;
    std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(QObject* sender, QChar& key)> OnKeyPress;
    // The order in which components were created, process-wide.
    unsigned long long CreationIndex() const { return seq_; }
    virtual void CommitPendingEdit() {}
    virtual QString Caption() const { return {}; }
    virtual void SetCaption(const QString&) {}

private:
    unsigned long long seq_;
};

// Tag of any object (ours, or a Qt object with the property "Tag").
int TagOf(const QObject* o);
void SetTag(QObject* o, int tag);
// Caption and hint of a component, whatever its kind (form title, button text, menu text ...).
void SetComponentText(QObject* o, const QString& property, const QString& text);
QString ComponentText(const QObject* o, const QString& property = QStringLiteral("Caption"));

class MenuItem;

class Form : public QWidget, public Control {
    Q_OBJECT
public:
    // owner null: owned by the application object.
    explicit Form(Form* owner = nullptr);
    ~Form() override;

    // Runs the creation handler; the factory calls it once the object is complete.
    void DoCreate();
    template <class T, class... A>
    static T* Create(Form* owner, A&&... args) {
        T* f = new T(owner, std::forward<A>(args)...);
        try {
            f->DoCreate();
        } catch (...) {
            f->Free();
            throw;
        }
        return f;
    }

    Notify OnCreate, OnShow, OnActivate, OnDestroy;
    std::function<void(QObject* sender, CloseAction& action)> OnClose;
    std::function<void(QObject* sender, bool& canClose)> OnCloseQuery;
    bool KeyPreview = false;
    FormPosition Position = FormPosition::poScreenCenter;

    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& c) override { setWindowTitle(c); }

    void Show();
    int ShowModal();
    bool Modal() const { return modal_; }
    void Close();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r);
    // Frees now (OnDestroy first), or later from the event loop (Release).
    void Free();
    void Release();

    Form* Owner() const { return owner_; }
    // Components owned by the form, in creation order.
    std::vector<QObject*> Components() const;
    // A descendant by name. Screens look their components up by name in tight loops (layouts
    // by bank, by form of payment), so a found one is remembered while it lives and keeps its name.
    template <class T = QObject>
    T* Find(const QString& name) const {
        if (QObject* o = remembered(name))
            if (T* t = qobject_cast<T*>(o)) return t;
        T* t = findChild<T*>(name);
        if (t) found_.insert(name, t);
        return t;
    }

    // The active control. Setting it leaves the current one first: its pending edit is
    // committed and its exit handler runs; a refusal (silent abort or error) keeps it active
    // and gives false. Null commits the pending edit and leaves no control active.
    QWidget* ActiveControl() const { return active_.data(); }
    bool SetActiveControl(QWidget* w);
    // The next control in tab order (Enter's "next field").
    bool SelectNext(bool forward = true);
    // A key as the user would type it at the active control (preview, control handlers,
    // shortcuts of the form's menus, then the control itself).
    void PressKey(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {});

    // Menu items whose shortcuts act on this form.
    void RegisterShortcut(MenuItem* item);

    // Translations: texts per language (1 Portuguese, 2 Spanish, 3 English) for a component's
    // property ("" or the form's own name for the form).
    void AddTranslation(const QString& component, const QString& property, const QStringList& texts);
    void AddString(const QString& id, const QStringList& texts);
    QString Str(const QString& id) const;
    void ApplyLanguage(int language);
    int Language() const { return language_; }

    // Told of every screen once it is shown (Show or ShowModal, before a modal one waits): the
    // tests check what each screen shows. Null: nobody.
    static void SetShownObserver(std::function<void(Form&)> observer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    friend class DialogService;
    void endModal();
    // Puts a screen about to be shown where its Position says.
    void placeForShow();
    void notifyShown();
    bool leaveActive();
    void onFocusChanged(QWidget* old, QWidget* now);
    bool handleKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text);
    bool ours(QObject* o) const;
    QObject* remembered(const QString& name) const;

    Form* owner_;
    mutable QHash<QString, QPointer<QObject>> found_;
    QPointer<QWidget> active_;
    QPointer<QWidget> pressTarget_;
    int modalResult_ = mrNone;
    bool modal_ = false;
    bool freeAfterModal_ = false;
    bool created_ = false;
    bool destroying_ = false;
    bool focusing_ = false;
    bool inKey_ = false;
    QEventLoop* loop_ = nullptr;
    struct Translation { QString component, property; QStringList texts; };
    std::vector<Translation> translations_;
    std::vector<std::pair<QString, QStringList>> strings_;
    std::vector<QPointer<MenuItem>> shortcuts_;
    int language_ = 1;
};

// A global screen variable: clears itself when its form is destroyed.
template <class T>
class GlobalForm {
public:
    GlobalForm& operator=(T* f) { p_ = f; return *this; }
    T* operator->() const { return p_.data(); }
    T& operator*() const { return *p_; }
    T* get() const { return p_.data(); }
    operator T*() const { return p_.data(); }
    bool Assigned() const { return !p_.isNull(); }
    void Clear() { p_ = nullptr; }

private:
    QPointer<T> p_;
};

}  // namespace platform::ui
