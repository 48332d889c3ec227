#include "platform/ui/Notebook.h"

#include <stdexcept>

namespace platform::ui {

Notebook::Notebook(QWidget* parent, const QString& name) : QStackedWidget(parent) { setObjectName(name); }

QWidget* Notebook::AddPage(const QString& name) {
    auto* p = new QWidget(this);
    p->setObjectName(name);
    addWidget(p);
    return p;
}

void Notebook::SetPageIndex(int index) {
    if (index < 0 || index >= count()) throw std::out_of_range("Notebook: page index out of range");
    setCurrentIndex(index);
}

}  // namespace platform::ui
