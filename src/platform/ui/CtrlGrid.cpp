/*
 * Shows a dataset as a fixed stack of panels, one of them live over the current record and the
 * others painted as text, and drives a dataset from a row of small buttons. In the grid place() is
 * the meeting point: notifications from the data source and resizes end there, and it works out
 * the first visible record, then moves the panel and the scroll bar to match. User input runs the
 * other way: the bar and the clicks only move the dataset, and the grid follows when the dataset
 * reports the move. Record numbers are 1-based in the dataset and 0-based here.
 */
#include "platform/ui/CtrlGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/rtl/ScopeExit.h"

namespace platform::ui {

using platform::db::DataSet;
using platform::db::DataSetState;

DBCtrlGrid::DBCtrlGrid(QWidget* parent, const QString& name, DataSource* src, int rowCount, int panelHeight)
    : QWidget(parent), rows_(rowCount), height_(panelHeight) {
    setObjectName(name);
    panel_ = new QWidget(this);
    panel_->setObjectName(name + QStringLiteral("Panel"));
    panel_->setAutoFillBackground(true);
    bar_ = new QScrollBar(Qt::Vertical, this);
    // The bar moves the dataset, one record a step.
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) {
        // place() sets the bar's range and value, which emits this same signal; without the test a
        // mere redraw would move the dataset.
        if (placing_) return;
        Dispatch(this, [this, v] {
            // Bar value 4 stands for RecNo 5. The comparison spares a move to the record that is
            // already current.
            if (auto* ds = DataSet(); ds && ds->Active() && ds->RecNo() != v + 1) ds->SetRecNo(v + 1);
        });
    });
    // Linking runs refresh() and so place(), which uses panel_ and bar_; both must exist by now.
    if (src) SetDataSource(src);
    // Needed when no source was given, as nothing has laid out the panel and the bar yet.
    place();
}

int DBCtrlGrid::records() const {
    auto* ds = DataSet();
    return ds && ds->Active() ? ds->RecordCount() : 0;
}

// With top_ at 3 and 8 rows, record 5 is in panel 2, while record 11 would be panel 8 and gives
// -1. A record of -1, meaning none is current, gives -1 too.
int DBCtrlGrid::PanelOfRecord(int record) const {
    const int p = record - top_;
    return record >= 0 && record < records() && p >= 0 && p < rows_ ? p : -1;
}

// Reads the record by its number through the field's index, so painting the other panels does not
// have to make each record current.
QString DBCtrlGrid::RecordText(int record, const QString& field) const {
    auto* ds = DataSet();
    if (!ds || record < 0 || record >= records()) return {};
    auto* f = ds->FindField(field);
    return f ? f->DisplayTextOf(ds->RecordRaw(record, f->Index())) : QString();
}

void DBCtrlGrid::ClickPanel(int panel) {
    const int rec = top_ + panel;
    if (panel < 0 || panel >= rows_ || rec >= records()) return;
    Dispatch(this, [this, rec] {
        auto* ds = DataSet();
        // Pending changes are posted before the move. If Post raises, SetRecNo is not reached and
        // the dataset stays on its record.
        if (ds->State() != DataSetState::Browse) ds->Post();
        ds->SetRecNo(rec + 1);
    });
}

void DBCtrlGrid::refresh() { place(); }

void DBCtrlGrid::place() {
    rtl::FlagUp placing{placing_};
    auto* ds = DataSet();
    const int n = records();
    const int cur = ds && ds->Active() && ds->RecNo() >= 1 ? ds->RecNo() - 1 : -1;
    // The current record stays in view, scrolling as little as it can.
    if (cur >= 0 && cur < top_) top_ = cur;
    // With 8 rows, top_ at 0 and record 9 current, top_ becomes 2 and the record lands in the last
    // panel.
    if (cur >= top_ + rows_) top_ = cur - rows_ + 1;
    // Leaves no empty rows at the end while there are records to fill them: 20 records in 8 rows
    // allow a top_ of 12 at most, and 5 records force it to 0.
    top_ = std::max(0, std::min(top_, std::max(0, n - rows_)));
    const int w = width() - bar_->sizeHint().width();
    bar_->setGeometry(w, 0, bar_->sizeHint().width(), rows_ * height_);
    bar_->setRange(0, std::max(0, n - 1));
    bar_->setValue(std::max(0, cur));
    const int p = PanelOfRecord(cur);
    panel_->setGeometry(0, std::max(0, p) * height_, w, height_);
    // With no records the panel stays visible in the first row; with records but none current it
    // is hidden.
    panel_->setVisible(p >= 0 || n == 0);
    update();
}

void DBCtrlGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    auto* ds = DataSet();
    const int w = width() - bar_->width();
    const int cur = ds && ds->Active() ? ds->RecNo() - 1 : -1;
    for (int i = 0; i < rows_; ++i) {
        const QRect r(0, i * height_, w - 1, height_ - 1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(r);
        const int rec = top_ + i;
        // The current record's row is covered by the live panel, so only its frame is drawn.
        if (rec == cur || rec >= records()) continue;
        p.setPen(palette().color(QPalette::Text));
        // Each bound control on the live panel serves as the template for the other rows: its
        // rectangle is moved down by whole panels, so a control at y 4 is drawn at y 88 in row 3
        // when panels are 28 high. Visibility is asked relative to the panel, so the controls
        // still count while the panel itself is hidden.
        for (QObject* o : panel_->children()) {
            auto* c = qobject_cast<QWidget*>(o);
            auto* link = dynamic_cast<DataLink*>(o);
            if (!c || !link || link->DataField.isEmpty() || !c->isVisibleTo(panel_)) continue;
            const QRect at = c->geometry().translated(0, i * height_).adjusted(3, 0, -3, 0);
            p.drawText(at, Qt::AlignLeft | Qt::AlignVCenter, RecordText(rec, link->DataField));
        }
    }
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) ClickPanel(int(e->position().y()) / height_);
}

void DBCtrlGrid::resizeEvent(QResizeEvent*) { place(); }

DBNavigator::DBNavigator(QWidget* parent, const QString& name, DataSource* src, std::initializer_list<NavButton> visible)
    : QWidget(parent) {
    setObjectName(name);
    struct Def {
        NavButton b;
        const char* nome;
        const char* texto;
    };
    static const Def defs[] = {{NavButton::First, "First", "|<"}, {NavButton::Prior, "Prior", "<"}, {NavButton::Next, "Next", ">"},
                               {NavButton::Last, "Last", ">|"},   {NavButton::Insert, "Insert", "+"}, {NavButton::Delete, "Delete", "-"},
                               {NavButton::Edit, "Edit", "^"},    {NavButton::Post, "Post", "v"},     {NavButton::Cancel, "Cancel", "x"}};
    int x = 0;
    for (const Def& d : defs) {
        // Buttons come out in the order of defs, whatever order the caller listed them in.
        if (std::find(visible.begin(), visible.end(), d.b) == visible.end()) continue;
        auto* b = new SpeedButton(this, name + QString::fromLatin1(d.nome), QString::fromLatin1(d.texto));
        b->setGeometry(x, 0, 26, 22);
        x += 26;
        const NavButton which = d.b;
        b->OnClick = [this, which](QObject*) {
            auto* ds = DataSet();
            if (!ds || !ds->Active()) return;
            switch (which) {
            case NavButton::First: ds->First(); break;
            case NavButton::Prior: ds->Prior(); break;
            case NavButton::Next: ds->Next(); break;
            case NavButton::Last: ds->Last(); break;
            case NavButton::Insert: ds->Insert(); break;
            // The navigator deletes without asking.
            case NavButton::Delete:
                if (!ds->IsEmpty()) ds->Delete();
                break;
            case NavButton::Edit: ds->Edit(); break;
            case NavButton::Post: ds->Post(); break;
            case NavButton::Cancel: ds->Cancel(); break;
            }
        };
        buttons_[d.b] = b;
    }
    resize(x, 22);
    // Linking calls refresh(), which walks buttons_, so the map has to be filled first.
    if (src) SetDataSource(src);
}

// Gives nullptr for a button that was not listed at construction.
SpeedButton* DBNavigator::Button(NavButton b) const {
    auto i = buttons_.find(b);
    return i == buttons_.end() ? nullptr : i->second;
}

void DBNavigator::refresh() {
    auto* ds = DataSet();
    const bool open = ds && ds->Active();
    const bool browse = open && ds->State() == DataSetState::Browse;
    for (auto& [b, w] : buttons_) {
        bool on = open;
        if (b == NavButton::Delete) on = open && !ds->IsEmpty();
        if (b == NavButton::Post || b == NavButton::Cancel) on = open && !browse;
        w->setEnabled(on);
    }
}

}  // namespace platform::ui
