#pragma once
// The plain controls of the component library, on Qt Widgets, each with the tag and events of
// Control. Setting a check box or a radio group from code fires its click handler, as the
// component library does. The kinds keep a class each, so that a helper can tell an exact class
// from a descendant (typeid) or take descendants (dynamic_cast).
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "platform/ui/Form.h"

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace platform::ui {

enum class Align { None, Top, Bottom, Left, Right, Client };
enum class CharCase { Normal, Upper, Lower };

// Colours of the looks the screens use.
QColor clWindow();
QColor clMenu();
QColor clBtnFace();
// Background colour of a widget (palette base or window role).
QColor ColorOf(const QWidget* w);
void SetColor(QWidget* w, const QColor& c);
// Text colour of a widget (the font's colour of the component library).
void SetFontColor(QWidget* w, const QColor& c);
QColor FontColorOf(const QWidget* w);

// A panel (TPanel); children may be aligned (Top, Bottom, Client ...) as the component library
// does: aligned children are laid out on every resize, the others keep their positions.
class Panel : public QFrame, public Control {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent, const QString& name = {});
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& c) override { caption_ = c; update(); }
    // Alignment of a child inside its parent.
    static void SetAlign(QWidget* child, Align a);
    static Align AlignOf(const QWidget* child);
    // Lays out aligned children of any widget.
    static void Realign(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void childEvent(QChildEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QString caption_;
};

// A bevel line (TBevel as a bottom line).
class Bevel : public QFrame, public Control {
    Q_OBJECT
public:
    explicit Bevel(QWidget* parent, const QString& name = {});
};

// A label shows its caption's accelerator as a label with a buddy does ("&Romaneio" underlines
// the R, "&&" is a literal ampersand), with or without a buddy; with one, Alt+letter focuses it.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    // The caption as shown: accelerator marks taken out.
    QString DisplayText() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    // Plain text with an accelerator and no buddy: Qt alone would show the ampersand.
    bool drawsMnemonic() const;
};

// TButton (and TBitBtn): ModalResult closes a modal form with that result.
class Button : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit Button(QWidget* parent, const QString& name = {}, const QString& caption = {});
    int ModalResult = mrNone;
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    // Click from code: the handler runs whether or not the button is enabled (the component
    // library's Click); Press is the user's click (only when enabled and visible).
    void Click();
    bool Press();
};

// TSpeedButton (the toolbar buttons: flat, glyph above the caption).
class SpeedButton : public QToolButton, public Control {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    void Click();
    bool Press();
};

// The tool bar: buttons placed from left to right (OrdenaBotoesToolBar places them by tag).
class ToolBar : public QFrame, public Control {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent, const QString& name = {});
    int ButtonWidth = 70;
    int ButtonHeight = 26;
    // Adds a button at the right end of the visible ones.
    SpeedButton* AddButton(const QString& name, const QString& caption, const QString& hint = {});
    void AddControl(QWidget* w);
    // The controls in creation order.
    std::vector<QWidget*> Controls() const;
    void PlaceInOrder();
};

// A menu item (TMenuItem) with its shortcut; the form's key handling triggers it.
class MenuItem : public QAction, public Control {
    Q_OBJECT
public:
    MenuItem(QObject* parent, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    void Click();
};

// A pop-up menu (TPopupMenu).
class PopupMenu : public QMenu, public Control {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent, const QString& name = {});
    // `formShortcut` false: the item's key acts only where the menu is attached (AttachPopupMenu).
    MenuItem* AddItem(const QString& name, const QString& caption, const QKeySequence& shortcut = {},
                      bool formShortcut = true);
};

// A control's own pop-up menu: shown on a right click; while the control has the focus the keys
// of the menu's enabled, visible items act before the form's.
void AttachPopupMenu(QWidget* control, PopupMenu* menu);

// Any single-line edit (TCustomEdit).
class CustomEdit : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit CustomEdit(QWidget* parent, const QString& name = {});
    CharCase Case() const { return case_; }
    void SetCharCase(CharCase c);
    void SetPasswordChar(QChar c);
    void SetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
    // The mask in Qt's input-mask notation ("99/99/9999;_"); empty for none.
    void SetEditMask(const QString& m) { setInputMask(m); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }
    QString Text() const { return text(); }
    // Sets the text as typed by the user (case applied, change handler fired).
    virtual void TypeText(const QString& t);

protected:
    void keyPressEvent(QKeyEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    virtual void userEdited() {}
    // Whether the text just typed is a change the edit reports (OnChange).
    virtual bool reportsChange() const { return true; }

private:
    CharCase case_ = CharCase::Normal;
};

// TEdit.
class Edit : public CustomEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent, const QString& name = {}) : CustomEdit(parent, name) {}
};

// TMemo.
class Memo : public QPlainTextEdit, public Control {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent, const QString& name = {});
    QString Text() const { return toPlainText(); }
    void SetText(const QString& t) { setPlainText(t); }
    QStringList Lines() const;
    // At most n characters (0: no limit).
    void SetMaxLength(int n) { maxLength_ = n; }

private:
    int maxLength_ = 0;
};

// TCheckBox: setting Checked from code fires the click handler.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return text(); }
    void SetCaption(const QString& c) override { setText(c); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool on);
    // The user's click.
    bool Press();

protected:
    void nextCheckState() override;
    virtual void clicked_() {}
    bool settingFromData_ = false;
};

// TRadioGroup: items and ItemIndex; setting ItemIndex from code fires the click handler.
class RadioGroup : public QGroupBox, public Control {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return title(); }
    void SetCaption(const QString& c) override { setTitle(c); }
    void SetItems(const QStringList& items);
    QStringList Items() const { return items_; }
    int ItemIndex() const { return index_; }
    void SetItemIndex(int i);
    bool ReadOnly = false;
    // The user's choice of an item; a disabled item cannot be chosen.
    bool Choose(int i);
    // One item greyed out on its own (the others stay as they are).
    void SetItemEnabled(int i, bool on);
    bool ItemEnabled(int i) const;

protected:
    virtual void indexChanged() {}
    int index_ = -1;

private:
    QStringList items_;
    QButtonGroup* group_;
    QVBoxLayout* layout_;
    bool setting_ = false;
};

class GroupBox : public QGroupBox, public Control {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent, const QString& name = {}, const QString& caption = {});
    QString Caption() const override { return title(); }
    void SetCaption(const QString& c) override { setTitle(c); }
};

class PageControl;

// TTabSheet.
class TabSheet : public QWidget, public Control {
    Q_OBJECT
public:
    TabSheet(PageControl* pages, const QString& name, const QString& caption);
    PageControl* Pages() const { return pages_; }
    QString Caption() const override { return caption_; }
    void SetCaption(const QString& c) override;
    bool TabVisible() const { return visible_; }
    void SetTabVisible(bool v);
    int PageIndex() const;
    // Work that only feeds what the page shows: run at once when the page is on screen or has
    // been once, or else when it is first shown (a screen used hidden never runs it). A request
    // under a key already waiting replaces it. Ready runs the key's waiting work now, for a step
    // that needs its result before the page shows; it says whether there was any.
    void WhenShown(const void* key, std::function<void()> work);
    bool Ready(const void* key);
    bool WasShown() const { return shown_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    PageControl* pages_;
    QString caption_;
    bool visible_ = true;
    bool shown_ = false;
    std::vector<std::pair<const void*, std::function<void()>>> waiting_;
};

// TPageControl.
class PageControl : public QTabWidget, public Control {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent, const QString& name = {});
    TabSheet* AddPage(const QString& name, const QString& caption);
    TabSheet* ActivePage() const;
    void SetActivePage(TabSheet* p);
    std::vector<TabSheet*> Pages() const { return pages_; }

private:
    friend class TabSheet;
    std::vector<TabSheet*> pages_;
    bool setting_ = false;
};

}  // namespace platform::ui
