/*
 * Sends the user's pick and a call to Choose down one path, which runs the handlers under
 * Dispatch, while setting_ is raised around changes made from code.
 */
#include "platform/ui/ComboBox.h"

namespace platform::ui {

ComboBox::ComboBox(QWidget* parent, const QString& name) : QComboBox(parent) {
    setObjectName(name);
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (!setting_) Choose(i);
    });
}

void ComboBox::SetItems(const QStringList& items) {
    setting_ = true;
    clear();
    addItems(items);
    setting_ = false;
}

QStringList ComboBox::Items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

void ComboBox::SetItemIndex(int i) {
    setting_ = true;
    setCurrentIndex(i);
    setting_ = false;
}

bool ComboBox::Choose(int i) {
    // A disabled box or an index outside 0 to count() - 1 is refused with false, before any
    // handler runs.
    if (!isEnabled() || i < 0 || i >= count()) return false;
    return Dispatch(this, [this, i] {
        bool changed = i != currentIndex();
        SetItemIndex(i);
        if (changed && OnChange) OnChange(this);
        if (OnCloseUp) OnCloseUp(this);
    });
}

}  // namespace platform::ui
