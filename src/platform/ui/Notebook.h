#pragma once
// TNotebook: a book of pages of which one shows at a time, chosen by index.
#include <QStackedWidget>

#include "platform/ui/Form.h"

namespace platform::ui {

class Notebook : public QStackedWidget, public Control {
    Q_OBJECT
public:
    explicit Notebook(QWidget* parent, const QString& name = {});
    // A new empty page at the end, named.
    QWidget* AddPage(const QString& name);
    QWidget* Page(int index) const { return widget(index); }
    int PageIndex() const { return currentIndex(); }
    void SetPageIndex(int index);
};

}  // namespace platform::ui
