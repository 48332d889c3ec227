/*
 * Switches the controls inside a container between editable and locked, and also focuses a control
 * on its tab sheet and places tool bar buttons. The container methods walk the tree of contained
 * controls recursively and choose by class what to change: read-only state, enabled state, or both
 * through HabilitaCampo. The marked variant stores its mark in the control's tag when it locks,
 * and reads it back when it unlocks, so the two calls must use the same mark. The tool bar layout
 * reads the same tag as a position, so a control's tag cannot serve both uses at once.
 */
#include "frame/U_VELMO_Controles.h"

#include <typeinfo>

#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace velmo {

using namespace platform::ui;

namespace {

// The children that are widgets, in creation order.
std::vector<QWidget*> childControls(QWidget* c) {
    std::vector<QWidget*> out;
    for (QObject* o : c->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) out.push_back(w);
    return out;
}

// Containers of ours (windowed controls that hold others). A page control's pages are its
// children through Qt's stack widget.
std::vector<QWidget*> containedControls(QWidget* c) {
    if (auto* pc = dynamic_cast<PageControl*>(c)) {
        std::vector<QWidget*> out;
        for (auto* p : pc->Pages()) out.push_back(p);
        return out;
    }
    std::vector<QWidget*> out;
    for (QWidget* w : childControls(c))
        if (dynamic_cast<Control*>(w)) out.push_back(w);
    return out;
}

bool isContainer(QWidget* w) {
    return dynamic_cast<Panel*>(w) || dynamic_cast<GroupBox*>(w) || dynamic_cast<PageControl*>(w) ||
           dynamic_cast<TabSheet*>(w) || dynamic_cast<ToolBar*>(w) ||
           (dynamic_cast<RadioGroup*>(w) == nullptr && dynamic_cast<Grid*>(w) == nullptr &&
            dynamic_cast<Control*>(w) == nullptr && !containedControls(w).empty());
}

// Accepts subclasses, so the order of tests matters wherever one kind derives from another.
template <class T>
bool is(QWidget* w) { return dynamic_cast<T*>(w) != nullptr; }
// Accepts this very class and no subclass. The pointer must not be null, as typeid would throw.
template <class T>
bool exactly(QWidget* w) { return typeid(*w) == typeid(T); }

// With the stop off, the control can still be clicked into but Tab skips it.
void setTabStop(QWidget* w, bool on) {
    if (on) w->setFocusPolicy(Qt::StrongFocus);
    else w->setFocusPolicy(Qt::ClickFocus);
}

void setReadOnly(QWidget* w, bool ro) {
    if (auto* e = dynamic_cast<QLineEdit*>(w)) e->setReadOnly(ro);
    else if (auto* m = dynamic_cast<QPlainTextEdit*>(w)) m->setReadOnly(ro);
    else if (auto* l = dynamic_cast<DBLookupComboBox*>(w)) l->ReadOnly = ro;
    else if (auto* c = dynamic_cast<DBComboBox*>(w)) c->ReadOnly = ro;
    else if (auto* r = dynamic_cast<RadioGroup*>(w)) r->ReadOnly = ro;
}

// Plain and data memos are single-line edits' kin (TCustomEdit); the grid-pack memo is not.
bool isEditMemo(QWidget* w) { return is<Memo>(w) && !is<CxDBMemo>(w); }

// The kinds that HabilitaControles enables or disables (descendants count). The calculator edit
// is a grid-pack editor outside that list and keeps its state.
bool enableKind(QWidget* w, bool withSpin) {
    // Spin and calculator edits are settled before the general test so that a broader kind cannot
    // claim them. walkControles passes withSpin as false in marked mode, so there spin edits are
    // left alone.
    if (is<DBSpinEdit>(w)) return withSpin;
    if (is<DBCalcEdit>(w)) return false;
    return is<CustomEdit>(w) || isEditMemo(w) || is<Button>(w) || is<SpeedButton>(w) || is<RadioGroup>(w) ||
           is<CheckBox>(w) || is<DBLookupComboBox>(w) || is<Grid>(w);
}

// Contents are handled before the container itself. In marked mode with mark 7, locking tags the
// controls that were still open; unlocking later opens those tagged 7. A field that was read-only
// beforehand has no such tag and stays locked.
void walkControles(QWidget* container, bool habilita, bool marcados, int marca) {
    for (QWidget* w : containedControls(container)) {
        if (isContainer(w) && !containedControls(w).empty()) walkControles(w, habilita, marcados, marca);
        // Plain text fields are made read-only, which leaves their text selectable. Date and
        // number edits are excluded here and go to the enable branch below.
        bool editKind = (is<Edit>(w) || is<DBEdit>(w)) && !is<DBDateEdit>(w) && !is<DBNumberEdit>(w);
        if (editKind) {
            if (marcados) {
                if (!habilita) {
                    if (!static_cast<QLineEdit*>(w)->isReadOnly()) SetTag(w, marca);
                } else if (TagOf(w) != marca) {
                    continue;
                }
            }
            static_cast<QLineEdit*>(w)->setReadOnly(!habilita);
        } else if (enableKind(w, !marcados)) {
            if (marcados) {
                if (!habilita) {
                    if (w->isEnabled()) SetTag(w, marca);
                } else if (TagOf(w) != marca) {
                    continue;
                }
            }
            w->setEnabled(habilita);
        }
    }
}

}  // namespace

void HabilitaControles(QWidget* container, bool habilita) { walkControles(container, habilita, false, 0); }

void HabilitaControlesMarcados(QWidget* container, bool habilita, int marca) {
    walkControles(container, habilita, true, marca);
}

// modo 0 locks and 1 opens everything handled here. Another value, such as 2, makes the fields
// editable but leaves the buttons and check boxes disabled, since those ask for exactly 1.
void HabilitaCamposContainer(QWidget* container, int modo) {
    for (QWidget* w : containedControls(container)) {
        if (isContainer(w) && containedControls(w).size() > 1) {
            HabilitaCamposContainer(w, modo);
            continue;
        }
        // Tested ahead of the general RadioGroup case below, so a data-bound group is made
        // read-only and not disabled.
        if (is<DBRadioGroup>(w)) {
            static_cast<RadioGroup*>(w)->ReadOnly = modo == 0;
        } else if (is<CustomEdit>(w) || isEditMemo(w)) {
            HabilitaCampo(w, modo);
        } else if (is<CxDBCheckBox>(w)) {
            // a grid-pack check box is not one of the switched kinds
        } else if (is<Button>(w) || is<SpeedButton>(w) || is<RadioGroup>(w) || is<CheckBox>(w)) {
            w->setEnabled(modo == 1);
        } else if (is<DBLookupComboBox>(w) || is<DBComboBox>(w)) {
            HabilitaCampo(w, modo);
        }
    }
}

// Works on exact classes: a subclass of a listed kind, or a null pointer, is left untouched.
// Locking does not disable the control, while opening also enables it, except for the CxDBMemo.
void HabilitaCampo(QWidget* c, int editavel) {
    if (!c) return;
    bool cxMemo = exactly<CxDBMemo>(c);
    bool memo = exactly<Memo>(c) || exactly<DBMemo>(c);
    bool known = exactly<Edit>(c) || exactly<DBEdit>(c) || memo || exactly<DateEdit>(c) || exactly<DBDateEdit>(c) ||
                 exactly<DBLookupComboBox>(c) || exactly<DBDateEditOld>(c) || exactly<DBCalcEdit>(c) ||
                 exactly<DBComboBox>(c) || cxMemo;
    if (!known) return;
    if (editavel) {
        if (!cxMemo) c->setEnabled(true);
        setReadOnly(c, false);
        if (!cxMemo) setTabStop(c, true);
        SetColor(c, clWindow());
    } else {
        setReadOnly(c, true);
        // A locked memo keeps its tab stop, so its text can still be reached by keyboard.
        if (memo) setTabStop(c, true);
        else if (!cxMemo) setTabStop(c, false);
        SetColor(c, clMenu());
    }
}

void FocaControle(QWidget* controle) {
    if (!controle) return;
    std::vector<QWidget*> chain;
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget()) chain.push_back(w);
    // The chain was built from the control upwards and is read backwards, so the outer tab sheet
    // is activated before a sheet nested in it. The control has to be on a shown page before it
    // can take the focus.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (auto* sheet = dynamic_cast<TabSheet*>(*it)) sheet->Pages()->SetActivePage(sheet);
    }
    if (controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus) {
        if (auto* f = qobject_cast<Form*>(controle->window())) f->SetActiveControl(controle);
        else controle->setFocus();
    }
}

// Places the visible controls from left to right in tag order, starting at tag 0. With widths 30
// and 40 they go to 0 and 30. Hidden ones take no space, and a tag equal to or above the number of
// controls is not reached.
void OrdenaBotoesToolBar(ToolBar* barra) {
    auto controls = barra->Controls();
    int pos = 0;
    for (int t = 0; t < int(controls.size()); ++t) {
        for (QWidget* w : controls) {
            if (TagOf(w) != t) continue;
            if (w->isVisibleTo(barra)) {
                w->move(pos, w->y());
                pos += w->width();
            }
            break;
        }
    }
}

}  // namespace velmo
