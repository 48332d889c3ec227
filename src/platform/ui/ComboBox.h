#pragma once
// TComboBox with a fixed list (style csDropDownList): ItemIndex, and OnCloseUp and OnChange when
// the user picks an item. Setting ItemIndex from code fires nothing, as in the component library.
#include <QComboBox>

#include "platform/ui/Form.h"

namespace platform::ui {

class ComboBox : public QComboBox, public Control {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent, const QString& name = {});
    void SetItems(const QStringList& items);
    QStringList Items() const;
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int i);
    QString Text() const { return currentText(); }
    Notify OnCloseUp;
    // The user's choice of an item (only when enabled); runs OnChange then OnCloseUp.
    bool Choose(int i);

private:
    bool setting_ = false;
};

}  // namespace platform::ui
