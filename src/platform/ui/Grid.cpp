/*
 * Shows the records of a dataset as a table and writes edits back to it. Values flow from the
 * dataset into a cache filled on demand, through GridModel and SortProxy to the view, where
 * GridDelegate paints and edits them; typed text returns through commitCell, which posts it.
 * Source rows below records_ are records and those after them are group headers, so a view row
 * goes through RecordOfViewRow before the dataset is touched. Changes of one row are handled alone
 * where possible, and Reload rebuilds everything otherwise. The flags syncing_ and loading_ stop
 * the view's own moves from moving the dataset again.
 */
#include "platform/ui/Grid.h"

#include <QStyleOptionButton>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDateTime>
#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <QToolTip>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/LookupField.h"

namespace platform::ui {

using platform::db::DataSet;
using platform::db::DataSetState;

// The source model holds no data of its own and answers from the grid's members. A change to
// records_, groups_ or columns_ must therefore happen between the matching begin and end signals
// below, or be followed by reset(). Rows count from 0 here, while the dataset's RecNo counts from
// 1.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid* g) : QAbstractTableModel(g), g_(g) {}
    // The records, then the group header rows.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : g_->records_ + int(g_->groups_.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(g_->columns_.size()); }
    // Header rows leave before the switch, because the cell functions know records only. With
    // records_ at 100, source row 103 is groups_[3]. A header gives the same line in every column,
    // and applySpans makes the view show it once.
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const auto& c = g_->columns_[size_t(i.column())];
        size_t r = size_t(i.row());
        if (i.row() >= g_->records_) {
            if (role == Qt::DisplayRole || role == Qt::EditRole) return g_->groupLine(i.row() - g_->records_);
            if (role != Qt::FontRole) return {};
            QFont f = g_->view_->font();
            f.setBold(true);
            return f;
        }
        switch (role) {
        case Qt::DisplayRole:
            if (!c.CheckBox) return g_->cellText(int(r), i.column());
            // With neither text set, a tick column shows its box alone. Otherwise the text beside
            // the box follows the same comparison as the tick itself: the cell's text equal to
            // ValueChecked is ticked, and any other text is not.
            if (c.CheckedText.isEmpty() && c.UncheckedText.isEmpty()) return {};
            return g_->cellText(int(r), i.column()) == c.ValueChecked ? c.CheckedText : c.UncheckedText;
        // The typed value, read by SortProxy when it compares: as numbers 9 comes before 10, while
        // as texts "10" would come first.
        case Qt::UserRole: return g_->cellValue(int(r), i.column());
        case Qt::CheckStateRole:
            if (!c.CheckBox) return {};
            return g_->cellText(int(r), i.column()) == c.ValueChecked ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: return int(c.Alignment);
        case Qt::EditRole: return g_->cellText(int(r), i.column());
        case Qt::ForegroundRole:
        case Qt::BackgroundRole:
        case Qt::FontRole: {
            // This overload gets no view row, so it sets no Alternate. The delegate asks again
            // with the view row at hand, and its answer overrides this one when the cell is
            // painted.
            const GridCellStyle st = g_->CellStyle(int(r), i.column());
            auto cor = [](const std::optional<QColor>& c) { return c && c->isValid() ? QVariant(*c) : QVariant(); };
            if (role == Qt::ForegroundRole) return cor(st.Text);
            if (role == Qt::BackgroundRole) return cor(st.Background);
            if (!st.Bold && !st.StrikeOut) return {};
            QFont f = g_->view_->font();
            if (st.Bold) f.setBold(*st.Bold);
            if (st.StrikeOut) f.setStrikeOut(*st.StrikeOut);
            return f;
        }
        default: return {};
        }
    }
    // Typed text goes to commitCell, while a tick is written and posted right here. Group header
    // rows refuse both.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (i.row() >= g_->records_) return false;
        if (role == Qt::EditRole) return g_->commitCell(i.row(), i.column(), v.toString());
        if (role != Qt::CheckStateRole) return false;
        const auto& c = g_->columns_[size_t(i.column())];
        if (c.CheckReadOnly) return false;
        int rec = i.row();
        bool on = v.toInt() == Qt::Checked;
        return Dispatch(g_, [&] {
            auto* ds = g_->DataSet();
            if (!ds) return;
            // The dataset is moved to the ticked record before Edit; otherwise the tick would land
            // in whatever record was current. The + 1 turns the zero-based row into a RecNo.
            ds->SetRecNo(rec + 1);
            if (ds->State() == DataSetState::Browse) ds->Edit();
            ds->FieldByName(c.FieldName).SetAsString(on ? c.ValueChecked : c.ValueUnchecked);
            // This handler runs with the new value in the field but not yet posted, so other
            // fields it sets in the record go in with the same Post. OnCheckEdited runs after the
            // post, and is not reached if the post throws.
            if (g_->OnCheckEditing) g_->OnCheckEditing(g_);
            ds->Post();
            if (g_->OnCheckEdited) g_->OnCheckEdited(g_);
        });
    }
    // A tick column never gets the editable flag, so no text editor opens on it. For other columns
    // OnInitEdit can refuse a single cell; commitCell asks it again, because EditCell gets there
    // without passing these flags.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!i.isValid() || i.row() >= g_->records_) return f;
        if (g_->columns_[size_t(i.column())].CheckBox) {
            if (!g_->columns_[size_t(i.column())].CheckReadOnly) f |= Qt::ItemIsUserCheckable;
        }
        else if (g_->ColumnEditable(i.column()) && (!g_->OnInitEdit || g_->OnInitEdit(*g_, i.row(), i.column()))) f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && size_t(s) < g_->columns_.size()) {
            // A carriage return in a caption breaks the title, as the header draws only line feeds so.
            QString titulo = g_->columns_[size_t(s)].Caption;
            // The pair must be replaced first: if the lone carriage returns went first, "A\r\nB"
            // would end up with two line feeds and an empty line in the title.
            titulo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            return titulo;
        }
        return {};
    }
    void reset() { beginResetModel(); endResetModel(); }
    // A row inserted at r; `grow` adds it to the grid between the two signals.
    void insertRow(int r, const std::function<void()>& grow) {
        // Qt requires the row count to change strictly between these two calls, as the proxy
        // adjusts its row mapping by them. `grow` must add exactly one record.
        beginInsertRows({}, r, r);
        grow();
        endInsertRows();
    }
    // Columns appended at the end; `grow` adds them to the grid between the two signals.
    void appendColumns(int count, const std::function<void()>& grow) {
        // The range is worked out before `grow` changes columnCount(): with 5 columns and a count
        // of 2 it announces columns 5 to 6.
        beginInsertColumns({}, columnCount(), columnCount() + count - 1);
        grow();
        endInsertColumns();
    }
    // No roles are named, so texts, ticks and colours are all read again. Call forgetRow first, or
    // the view is handed the cached texts once more.
    void rowChanged(int r) { emit dataChanged(index(r, 0), index(r, columnCount() - 1)); }

private:
    Grid* g_;
};

// The view order: by several columns, values compared by type (numbers as numbers); and the
// user's column filter, by the cell's text.
class SortProxy : public QSortFilterProxyModel {
public:
    SortProxy(Grid* g) : QSortFilterProxyModel(g), g(g) {}
    Grid* g;
    // Source columns, the most important first. The column given to sort() merely starts the sort;
    // lessThan reads these keys instead of it.
    std::vector<int> keys;
    // Per key, when the user's sort gives each its own direction (the proxy then sorts ascending).
    std::vector<Qt::SortOrder> orders;
    // Compares the shown texts without regard to case instead of the typed values, so "10" then
    // comes before "9".
    bool byText = false;
    // Each entry is a source column and the texts it lets through. A record must satisfy every
    // entry, and an entry with an empty list lets none through.
    std::vector<std::pair<int, QStringList>> filters;
    void refilter() { invalidateRowsFilter(); }
    // The order has three tiers: group values, then the sort keys, then the record number. The
    // last one settles ties, so no two rows are left without an order.
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
        if (!g->groupCols_.empty()) {
            // Groups stay in ascending order whatever the order of the rows inside them, each
            // header before its members.
            int x = a.row(), y = b.row();
            // For a descending sort the proxy calls lessThan with its arguments exchanged.
            // Exchanging them back here keeps the groups ascending, while the keys further down
            // still run in the direction asked for.
            if (sortOrder() == Qt::DescendingOrder) std::swap(x, y);
            const QVariantList vx = groupValues(x), vy = groupValues(y);
            for (qsizetype i = 0; i < std::min(vx.size(), vy.size()); ++i) {
                // A null group value goes before any other and is settled here, before the
                // comparison of values is tried.
                if (vx[i].isNull() != vy[i].isNull()) return vx[i].isNull();
                auto ord = QVariant::compare(vx[i], vy[i]);
                // Values whose types do not compare are ordered by their text, so that the rows of
                // one group still come together.
                if (ord == QPartialOrdering::Unordered) ord = QVariant::compare(vx[i].toString(), vy[i].toString());
                if (ord == QPartialOrdering::Less) return true;
                if (ord == QPartialOrdering::Greater) return false;
            }
            // A header holds fewer values than what lies inside it. Grouped by region and city,
            // the header of North has [North] and its records have [North, Recife]; equal as far
            // as they go, the shorter list stands on top.
            if (vx.size() != vy.size()) return vx.size() < vy.size();
            // The innermost header has the same values as its records, so the lengths do not part
            // them. The header is put first.
            if ((x >= g->records_) != (y >= g->records_)) return x >= g->records_;
        }
        for (size_t k = 0; k < keys.size(); ++k) {
            const int c = keys[k];
            // SortBy leaves `orders` empty: each key then compares ascending here, and the
            // direction comes from the order given to sort().
            const bool down = k < orders.size() && orders[k] == Qt::DescendingOrder;
            QPartialOrdering ord = QPartialOrdering::Equivalent;
            if (byText) {
                const int r = QString::compare(sourceModel()->index(a.row(), c).data(Qt::DisplayRole).toString(),
                                               sourceModel()->index(b.row(), c).data(Qt::DisplayRole).toString(), Qt::CaseInsensitive);
                ord = r < 0 ? QPartialOrdering::Less : r > 0 ? QPartialOrdering::Greater : QPartialOrdering::Equivalent;
            } else {
                ord = QVariant::compare(sourceModel()->index(a.row(), c).data(Qt::UserRole),
                                        sourceModel()->index(b.row(), c).data(Qt::UserRole));
            }
            // An unordered result falls through like a tie and leaves the decision to the next
            // key.
            if (ord == QPartialOrdering::Less) return !down;
            if (ord == QPartialOrdering::Greater) return down;
        }
        return a.row() < b.row();
    }
    bool filterAcceptsRow(int row, const QModelIndex&) const override {
        if (row >= g->records_) {
            // A header is shown while its parents are expanded and one of its members passes.
            const int gi = row - g->records_;
            // groupShown looks at the parents only, so a closed group still shows its own header;
            // without it the user could not open the group again.
            if (!g->groupShown(gi)) return false;
            if (filters.empty()) return true;
            for (int m : g->groups_[size_t(gi)].members)
                if (passes(m)) return true;
            return false;
        }
        if (!passes(row)) return false;
        // groupCols_ is set before Reload fills groupOf_. A record without an entry there yet is
        // let through rather than read past the end of the vector.
        if (g->groupCols_.empty() || size_t(row) >= g->groupOf_.size()) return true;
        const int gi = g->groupOf_[size_t(row)];
        // A record needs its own group open as well as each group around it.
        return g->groupShown(gi) && g->expandedGroups_.count(g->groups_[size_t(gi)].path) > 0;
    }

private:
    bool passes(int row) const {
        // EditRole gives a tick column's field text, where DisplayRole would give its CheckedText
        // or nothing. The filter texts are therefore compared with the field's text for such
        // columns.
        for (auto& [c, texts] : filters)
            if (!texts.contains(sourceModel()->index(row, c).data(Qt::EditRole).toString())) return false;
        return true;
    }
    // Gives headers and records their group values in the same form, outermost first, so lessThan
    // can compare one with the other. A header of level 0 gives one value; a record gives one per
    // grouping column.
    QVariantList groupValues(int row) const {
        if (row >= g->records_) return g->groups_[size_t(row - g->records_)].values;
        QVariantList v;
        for (int c : g->groupCols_) v << g->cellValue(row, c);
        return v;
    }
};

// Draws each cell as the grid's decision says, the selected row included (the decision, not the
// palette, gives a selected row its colours), and edits numbers and masked texts.
constexpr int kExpandWidth = 14;

// The row of a list column's list whose key reads `key` (numbers compared as numbers), -1 for
// none; an empty key is the row without key.
static int listRowOfKey(const GridListLookup& l, const QString& key) {
    if (!l.List || !l.List->Active()) return -1;
    auto* f = l.List->FindField(l.KeyField);
    if (!f) return -1;
    bool numero = false;
    const double k = key.toDouble(&numero);
    // The first row that matches either way wins. Key "7" finds a list row "007" through the
    // numeric comparison, even when a row reading exactly "7" comes later.
    for (int i = 0; i < l.List->RecordCount(); ++i) {
        const QString t = f->TextOf(l.List->RecordRaw(i, f->Index()));
        if (t == key) return i;
        bool n = false;
        if (numero && t.toDouble(&n) == k && n) return i;
    }
    return -1;
}

// Takes the result of listRowOfKey as it comes. A row of -1 gives an empty text, and the list is
// then not touched, which matters because a null list is one of the reasons for -1.
static QString listTextOfRow(const GridListLookup& l, int row) {
    auto* f = row < 0 ? nullptr : l.List->FindField(l.ListField);
    return f ? f->TextOf(l.List->RecordRaw(row, f->Index())) : QString();
}

// The editor of a register's code: the code and the search button; F3 presses it.
class LookupEditor : public QWidget {
    Q_OBJECT
public:
    // The editor shares ownership of the source, so the search function stays alive while the
    // editor does, even if the column is replaced meanwhile.
    LookupEditor(QWidget* parent, std::shared_ptr<const LookupSource> source) : QWidget(parent), source_(std::move(source)) {
        setObjectName(QStringLiteral("LookupEditor"));
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        edit = new QLineEdit(this);
        button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        l->addWidget(edit, 1);
        l->addWidget(button);
        // The view gives the focus to the editor as a whole. The proxy passes it to the line, so
        // that typing lands there.
        setFocusProxy(edit);
        edit->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this] { Search(); });
    }
    void Search() {
        if (!source_->search) return;
        Dispatch(this, [this] {
            const QVariant chosen = source_->search();
            // A null answer means nothing was chosen and leaves the typed text alone. A chosen
            // code becomes text only; it is checked and written when the view commits the editor
            // through commitCell.
            if (!chosen.isNull()) edit->setText(QString::number(chosen.toLongLong()));
            edit->setFocus();
        });
    }
    QLineEdit* edit;
    QToolButton* button;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The line has the focus and so gets the key presses, which is why the filter sits on it.
        // Returning true keeps F3 from going any further.
        if (o == edit && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
            Search();
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

private:
    std::shared_ptr<const LookupSource> source_;
};

// The box that opens and closes a row: a minus, with a plus's upright while closed.
static void drawExpandBox(QPainter* p, int left, int middle, const QColor& pen, bool expanded) {
    // The box starts 2 pixels in and is 10 wide, so it fits in the kExpandWidth of 14 that callers
    // keep free for it.
    const QRect caixa(left + 2, middle - 5, 10, 10);
    p->save();
    p->setPen(pen);
    p->drawRect(caixa);
    p->drawLine(caixa.left() + 2, caixa.center().y(), caixa.right() - 2, caixa.center().y());
    if (!expanded) p->drawLine(caixa.center().x(), caixa.top() + 2, caixa.center().x(), caixa.bottom() - 2);
    p->restore();
}

// One delegate serves the grid's own view and the fixed side views, all on the same proxy. It
// keeps nothing between calls and asks the grid for each cell, so no view can see what was left
// over from another.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(Grid* g) : QStyledItemDelegate(g), g_(g) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        // This fills the option from the model's roles, styles included. What follows replaces
        // those with the decision taken for this view row and its selection.
        initStyleOption(&opt, index);
        if (g_->IsGroupRow(index.row())) {
            // A group header: its line across the row, indented by its level.
            const int gi = g_->proxy_->mapToSource(index).row() - g_->records_;
            // Each level takes one step of 14 pixels: a level 0 line starts 14 pixels in with its
            // box before it, and a level 1 line starts 28 in with its box at 14.
            opt.rect.setLeft(opt.rect.left() + kExpandWidth * (g_->groups_[size_t(gi)].level + 1));
            const QWidget* w = opt.widget;
            (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
            drawExpandBox(p, option.rect.left() + kExpandWidth * g_->groups_[size_t(gi)].level, option.rect.center().y(),
                          opt.palette.color(QPalette::Text), g_->GroupExpanded(index.row()));
            return;
        }
        GridCell cell;
        cell.Record = g_->RecordOfViewRow(index.row());
        cell.Column = index.column();
        cell.Selected = opt.state & QStyle::State_Selected;
        cell.Editable = g_->ColumnEditable(index.column());
        // Counted by view row, so the stripes stay regular after a sort or a filter: view rows 1,
        // 3, 5 are the alternate ones.
        cell.Alternate = index.row() % 2 == 1;
        const GridCellStyle st = g_->CellStyle(cell);
        if (st.Background && st.Background->isValid()) {
            opt.backgroundBrush = *st.Background;
            // Were the selected state left on, the style would paint its highlight over the
            // background just decided.
            opt.state &= ~QStyle::State_Selected;
        }
        if (st.Text && st.Text->isValid()) {
            opt.palette.setColor(QPalette::Text, *st.Text);
            // Which of the two colours is used depends on the selected state, so both are set.
            opt.palette.setColor(QPalette::HighlightedText, *st.Text);
        }
        if (st.Bold) opt.font.setBold(*st.Bold);
        if (st.StrikeOut) opt.font.setStrikeOut(*st.StrikeOut);
        const QWidget* w = opt.widget;
        if (g_->detail_) {
            // An expanded row draws its cells in its first line; its details fill the rest.
            opt.rect.setHeight(std::min(opt.rect.height(), g_->view_->verticalHeader()->defaultSectionSize()));
            if (index.column() == g_->firstVisibleColumn()) {
                // The strip for the box lies outside the rectangle that drawCell is given, so its
                // background is painted here in the cell's colour.
                p->fillRect(QRect(opt.rect.left(), opt.rect.top(), kExpandWidth, opt.rect.height()),
                            st.Background && st.Background->isValid() ? *st.Background : opt.palette.color(QPalette::Base));
                opt.rect.setLeft(opt.rect.left() + kExpandWidth);
                if (g_->HasExpandButton(index.row()))
                    drawExpandBox(p, opt.rect.left() - kExpandWidth, opt.rect.center().y(), opt.palette.color(QPalette::Text),
                                  g_->Expanded(index.row()));
            }
        }
        const auto& coluna = g_->columns_[size_t(index.column())];
        // A cell whose ShowsButton refuses has no button rectangle and is drawn as plain text. The
        // mouse handling tests the same rectangle, so what looks like a link is what reacts to a
        // press.
        const bool link = coluna.Link && coluna.OnButtonClick && g_->CellButtonRect(index.row(), index.column()).isValid();
        if (link) {
            opt.font.setUnderline(true);
            const QColor cor = opt.palette.color(QPalette::Link);
            opt.palette.setColor(QPalette::Text, cor);
            opt.palette.setColor(QPalette::HighlightedText, cor);
        }
        drawCell(opt, p, w);
        if (const auto& c = coluna; !link && c.OnButtonClick && g_->CellButtonRect(index.row(), index.column()).isValid()) {
            QStyleOptionButton b;
            b.rect = g_->CellButtonRect(index.row(), index.column());
            b.text = c.ButtonCaption;
            b.state = QStyle::State_Enabled | QStyle::State_Raised;
            (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &b, p, w);
        }
    }
    // A cell of plain text that fits its width: the style draws its panel (background, selection,
    // focus) and the text goes straight on its line. The style would lay each cell's text out as a
    // paragraph, most of a page's painting. Check boxes, icons and texts that wrap or elide go
    // through the style.
    static void drawCell(QStyleOptionViewItem& opt, QPainter* p, const QWidget* w) {
        QStyle* style = w ? w->style() : QApplication::style();
        constexpr auto kStyled = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
        const auto peloEstilo = [&] { style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w); };
        if ((opt.features & kStyled) || opt.text.isEmpty() || opt.text.contains(u'\n')) return peloEstilo();
        // The margin is taken from the style, as its own item text uses it, so that directly drawn
        // texts line up with those the style draws.
        const int margem = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w).adjusted(margem, 0, -margem, 0);
        if (opt.fontMetrics.horizontalAdvance(opt.text) > r.width() || opt.fontMetrics.height() > r.height()) return peloEstilo();
        const QString texto = opt.text;
        // With the text taken out, the style draws only the panel and the focus; otherwise the
        // text would be painted twice.
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        QPalette::ColorGroup grupo = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        // An enabled cell in an inactive window takes the inactive colours, so its text matches
        // the selection panel the style draws there.
        if (grupo == QPalette::Normal && !(opt.state & QStyle::State_Active)) grupo = QPalette::Inactive;
        p->save();
        p->setFont(opt.font);
        p->setPen(opt.palette.color(grupo, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(r, int(opt.displayAlignment) | Qt::TextSingleLine, texto);
        p->restore();
    }
    // Picks one of three editors: code with search, list, or plain line. setEditorData and
    // setModelData tell them apart by class, so a new kind of editor needs a branch in those two
    // as well.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const auto& c = g_->columns_[size_t(index.column())];
        if (c.Lookup) return new LookupEditor(parent, c.Lookup);
        if (c.ListLookup) {
            auto* lista = new QComboBox(parent);
            lista->setObjectName(QStringLiteral("ListLookupEditor"));
            const GridListLookup& l = *c.ListLookup;
            auto* chave = l.List && l.List->Active() ? l.List->FindField(l.KeyField) : nullptr;
            // Item i of the box is row i of the list, which lets setEditorData use the result of
            // listRowOfKey as the box's index. Each item carries its key's text as data. Without
            // an active list or a key field the box stays empty.
            for (int i = 0; chave && i < l.List->RecordCount(); ++i)
                lista->addItem(listTextOfRow(l, i), chave->TextOf(l.List->RecordRaw(i, chave->Index())));
            // A choice is the clerk's answer: it goes in at once, as a typed value does on Enter.
            auto* self = const_cast<GridDelegate*>(this);
            // `activated` is emitted for a user's choice and not for setCurrentIndex, so filling
            // the box commits nothing. The commit goes first, because closing lets the view
            // dispose of the box whose data is read. The casted pointer is needed as the signals
            // are not const.
            connect(lista, &QComboBox::activated, self, [self, lista] {
                emit self->commitData(lista);
                emit self->closeEditor(lista);
            });
            return lista;
        }
        auto* e = new QLineEdit(parent);
        if (!c.EditMask.isEmpty()) e->setInputMask(c.EditMask);
        e->setAlignment(c.Alignment);
        return e;
    }
    // The cast is not checked: the list box must have been handled before this is called, as both
    // callers do.
    static QLineEdit* edit(QWidget* editor) {
        if (auto* l = qobject_cast<LookupEditor*>(editor)) return l->edit;
        return static_cast<QLineEdit*>(editor);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* lista = qobject_cast<QComboBox*>(editor)) {
            const auto& l = *g_->columns_[size_t(index.column())].ListLookup;
            // In a list column the cell's text is the list's text, not the key, so the key is read
            // from the dataset. The index belongs to the proxy and is mapped to the record first.
            // A key not in the list gives -1 and leaves the box without a choice.
            lista->setCurrentIndex(listRowOfKey(l, g_->cellKeyText(g_->proxy_->mapToSource(index).row(), index.column())));
            return;
        }
        edit(editor)->setText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        if (auto* lista = qobject_cast<QComboBox*>(editor)) {
            // With nothing chosen nothing is written, so opening and leaving the box keeps a
            // stored key that the list does not have.
            if (lista->currentIndex() >= 0) model->setData(index, lista->currentData().toString(), Qt::EditRole);
            return;
        }
        // The model here is the proxy, which passes the text on to GridModel::setData and so to
        // commitCell.
        model->setData(index, edit(editor)->text(), Qt::EditRole);
    }

private:
    Grid* g_;
};
// The titles measured once per text: a column added lays the header out again, and its size
// measures every title (laying the text out is the costly part).
class GridHeader : public QHeaderView {
public:
    // Takes over the name and the behaviour of the header it replaces. A bare QHeaderView is not
    // clickable, and without that setting a click on a title would sort nothing.
    explicit GridHeader(QHeaderView* before) : QHeaderView(Qt::Horizontal, before->parentWidget()) {
        setObjectName(before->objectName());
        setSectionsClickable(before->sectionsClickable());
        setHighlightSections(before->highlightSections());
    }
    // Run this before anything connects to the view's header: connections made to the old one do
    // not pass to the new.
    static void Install(QTableView* view) { view->setHorizontalHeader(new GridHeader(view->horizontalHeader())); }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override {
        // The sizes hold for one style and one font; a change of either drops them all.
        if (style() != estilo_ || font() != fonte_) {
            medidas_.clear();
            estilo_ = style();
            fonte_ = font();
        }
        const QVariant proprio = model() ? model()->headerData(logicalIndex, orientation(), Qt::SizeHintRole) : QVariant();
        // A size hint belongs to its column and not to the title's text, so such a column is not
        // remembered by text.
        if (proprio.isValid()) return QHeaderView::sectionSizeFromContents(logicalIndex);
        const QString texto = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
        // The sort indicator takes room in the title, so the same text is measured apart with and
        // without it. Columns with equal titles share one measurement.
        const QString chave = (isSortIndicatorShown() ? QLatin1Char('S') : QLatin1Char('-')) + texto;
        auto it = medidas_.find(chave);
        if (it == medidas_.end()) it = medidas_.insert(chave, QHeaderView::sectionSizeFromContents(logicalIndex));
        return *it;
    }

private:
    mutable QHash<QString, QSize> medidas_;
    mutable const QStyle* estilo_ = nullptr;
    mutable QFont fonte_;
};

// The band captions, each over the shown columns of its band, following the header.
class BandHeader : public QWidget {
public:
    explicit BandHeader(Grid* g) : QWidget(g), g_(g) { setFixedHeight(20); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QHeaderView* h = g_->View()->horizontalHeader();
        // Section positions count from the header's viewport. Adding the places of the view and of
        // its viewport turns them into positions on this strip.
        const int dx = g_->View()->viewport()->x() + g_->View()->x();
        for (int b = 0; b < int(g_->Bands().size()); ++b) {
            if (!g_->Bands()[size_t(b)].Visible) continue;
            // These start values leave `left` above `right` for a band with no shown column, which
            // is then skipped. A band whose columns are apart gets one caption from its leftmost
            // to its rightmost column.
            int left = INT_MAX, right = INT_MIN;
            for (int c = 0; c < int(g_->Columns().size()); ++c) {
                if (g_->Columns()[size_t(c)].Band != b || h->isSectionHidden(c)) continue;
                left = std::min(left, h->sectionViewportPosition(c));
                right = std::max(right, h->sectionViewportPosition(c) + h->sectionSize(c));
            }
            if (left > right) continue;
            const QRect r(dx + left, 0, right - left - 1, height() - 1);
            p.fillRect(r, palette().color(QPalette::Button));
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(r);
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(r, Qt::AlignCenter, g_->Bands()[size_t(b)].Caption);
        }
    }

private:
    Grid* g_;
};

// Builds the chain from model to proxy to view before connecting anything. The selection model
// comes into being with setModel, so its connections must be made after that call. The parts are
// children of the grid and are freed with it.
Grid::Grid(QWidget* parent, const QString& name, DataSource* src) : QWidget(parent) {
    setObjectName(name);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    view_ = new QTableView(this);
    GridHeader::Install(view_);
    model_ = new GridModel(this);
    proxy_ = new SortProxy(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(Qt::UserRole);
    view_->setModel(proxy_);
    view_->setItemDelegate(new GridDelegate(this));
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // This is also the base height of a row: the delegate draws an expanded row's cells in it, and
    // placeDetails puts the detail grid below it.
    view_->verticalHeader()->setDefaultSectionSize(20);
    view_->verticalHeader()->setVisible(false);
    view_->setAlternatingRowColors(false);
    view_->horizontalHeader()->setHighlightSections(false);
    bandHeader_ = new BandHeader(this);
    bandHeader_->setVisible(false);
    lay->addWidget(bandHeader_);
    newRow_ = new QLabel(this);
    newRow_->setVisible(false);
    newRow_->installEventFilter(this);
    lay->addWidget(newRow_);
    lay->addWidget(view_);
    view_->setMouseTracking(true);
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, bandHeader_, qOverload<>(&QWidget::update));
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, bandHeader_, qOverload<>(&QWidget::update));
    footer_ = new QWidget(this);
    footerLayout_ = new QHBoxLayout(footer_);
    footerLayout_->setContentsMargins(2, 2, 2, 2);
    footer_->setVisible(false);
    lay->addWidget(footer_);
    setFocusProxy(view_);
    // Compared with the last column, so a move to another row in the same column does not run the
    // handler.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& cur) {
        if (!cur.isValid() || cur.column() == lastColumn_) return;
        lastColumn_ = cur.column();
        if (OnFocusedColumnChanged) Dispatch(this, [this] { OnFocusedColumnChanged(this); });
    });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
        // While syncing_ is up the view is being brought to the dataset's record, and while
        // loading_ is up the rows are being replaced. Acting on either would send the dataset a
        // move that the user did not make.
        if (syncing_ || loading_ || !cur.isValid()) return;
        FocusViewRow(cur.row());
    });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& on, const QItemSelection& off) {
                // picked_ holds records, not view rows, in the order they were picked, so a sort
                // does not upset it. A row is let go only once it is no longer selected as a
                // whole.
                for (const QItemSelectionRange& r : off)
                    for (int row = r.top(); row <= r.bottom(); ++row)
                        if (!view_->selectionModel()->isRowSelected(row))
                            std::erase(picked_, RecordOfViewRow(row));
                // Group headers give -1 and are not taken in. The search keeps a record from being
                // picked twice when its row is reported again.
                for (const QItemSelectionRange& r : on)
                    for (int row = r.top(); row <= r.bottom(); ++row)
                        if (int rec = RecordOfViewRow(row); rec >= 0 && std::find(picked_.begin(), picked_.end(), rec) == picked_.end())
                            picked_.push_back(rec);
            });
    view_->viewport()->installEventFilter(this);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeDetails(); });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeDetails(); });
    // Spans and row heights belong to view rows, and the rows have just moved under them, so both
    // are laid out again.
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, [this] { applySpans(); placeDetails(); });
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, [this] { applySpans(); placeDetails(); });
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, [this] { applySpans(); placeDetails(); });
    // No placing of details is needed after a reset: Reload has already emptied levels_.
    connect(proxy_, &QAbstractItemModel::modelReset, this, [this] { applySpans(); });
    connect(proxy_, &QAbstractItemModel::modelReset, this, [this] { updateNavigator(); });
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, [this] { updateNavigator(); });
    connect(proxy_, &QAbstractItemModel::rowsInserted, this, [this] { updateNavigator(); });
    connect(proxy_, &QAbstractItemModel::rowsRemoved, this, [this] { updateNavigator(); });
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateNavigator(); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { ClickTitle(col, QApplication::keyboardModifiers()); });
    connect(view_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (!OnCellClick || !i.isValid() || IsGroupRow(i.row())) return;
        GridCell c;
        c.Record = RecordOfViewRow(i.row());
        c.Column = i.column();
        if (c.Record < 0) return;
        Dispatch(this, [this, c] { OnCellClick(*this, c); });
    });
    // A double click on a data row is the grid's own (OnDblClick), on that row.
    connect(view_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!OnDblClick || !i.isValid() || IsGroupRow(i.row())) return;
        Dispatch(this, [this] { OnDblClick(this); });
    });
    if (src) SetDataSource(src);
}

Grid::~Grid() = default;

// An empty rectangle means that the cell has no button: no handler, a refusal by ShowsButton, or a
// cell the view does not show. Painting and mouse presses both rely on it.
QRect Grid::CellButtonRect(int viewRow, int column) const {
    if (column < 0 || column >= int(columns_.size()) || !columns_[size_t(column)].OnButtonClick) return {};
    if (const auto& shows = columns_[size_t(column)].ShowsButton; shows) {
        const int record = RecordOfViewRow(viewRow);
        if (record < 0 || !shows(*this, record)) return {};
    }
    QRect r = view_->visualRect(proxy_->index(viewRow, column));
    if (!r.isValid()) return {};
    // The button stands at the right end of the cell. In a cell from 100 to 199, a ButtonWidth of
    // 20 starts it at 180, and the one-pixel inset leaves 181 to 198. A width of 0, or one not
    // below the cell's, uses the whole cell.
    if (const int w = columns_[size_t(column)].ButtonWidth; w > 0 && w < r.width()) r.setLeft(r.right() - w + 1);
    return r.adjusted(1, 1, -1, -1);
}

// The result tells that the cell has a button and the click was dispatched, not that the handler
// succeeded. ShowsButton is asked again, because a call from code does not pass through
// CellButtonRect.
bool Grid::ClickCellButton(int viewRow, const QString& column) {
    const int col = ColumnIndex(column);
    if (col < 0 || !columns_[size_t(col)].OnButtonClick || viewRow < 0 || viewRow >= ViewRowCount()) return false;
    const int record = RecordOfViewRow(viewRow);
    if (record < 0 || (columns_[size_t(col)].ShowsButton && !columns_[size_t(col)].ShowsButton(*this, record))) return false;
    Dispatch(this, [this, viewRow, col, record] {
        // The button of the row being typed acts on it as it is: moving to it would post it first.
        if (auto* ds = DataSet(); !ds || ds->RecNo() != record + 1) FocusViewRow(viewRow);
        columns_[size_t(col)].OnButtonClick(*this, record);
    });
    return true;
}

// An OnTitleClick handler takes the click over completely, and the grid's own sorting is then not
// touched.
void Grid::ClickTitle(int column, Qt::KeyboardModifiers modifiers) {
    if (column < 0 || column >= int(columns_.size())) return;
    if (OnTitleClick) {
        Dispatch(this, [this, column] { OnTitleClick(*this, column); });
        return;
    }
    if (!UserSorting || !columns_[size_t(column)].Sortable) return;
    // Worked out on a copy, so that SetSorting can still compare the new keys with the old ones.
    std::vector<GridSortKey> keys = sorting_;
    auto it = std::find_if(keys.begin(), keys.end(), [column](const GridSortKey& k) { return k.Column == column; });
    // With Shift, a column already among the keys turns its direction and keeps its rank, and a
    // new one joins as the last key.
    if (modifiers & Qt::ShiftModifier) {
        if (it != keys.end())
            it->Order = it->Order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        else
            keys.push_back({column, Qt::AscendingOrder});
    } else {
        // A plain click leaves this column as the sole key. It turns descending only when it was
        // already alone and ascending: with keys A and B, a click on A gives A ascending, and the
        // next click gives A descending.
        const Qt::SortOrder order = keys.size() == 1 && it != keys.end() && it->Order == Qt::AscendingOrder
                                        ? Qt::DescendingOrder : Qt::AscendingOrder;
        keys = {{column, order}};
    }
    Dispatch(this, [this, keys] { SetSorting(keys); });
}

// Keys of columns that do not exist are dropped. The order is applied even when nothing changed,
// but OnSortingChanged runs only for a real change.
void Grid::SetSorting(const std::vector<GridSortKey>& keys) {
    std::vector<GridSortKey> novo;
    for (const GridSortKey& k : keys)
        if (k.Column >= 0 && k.Column < int(columns_.size())) novo.push_back(k);
    const bool mudou = novo.size() != sorting_.size() ||
                       !std::equal(novo.begin(), novo.end(), sorting_.begin(), [](const GridSortKey& a, const GridSortKey& b) {
                           return a.Column == b.Column && a.Order == b.Order;
                       });
    sorting_ = std::move(novo);
    applySorting();
    if (mudou && OnSortingChanged) OnSortingChanged(*this);
}

void Grid::applySorting() {
    auto* p = static_cast<SortProxy*>(proxy_);
    QHeaderView* h = view_->horizontalHeader();
    h->setSortIndicatorShown(!sorting_.empty());
    // The header can mark one column, so it shows the first key.
    if (!sorting_.empty()) h->setSortIndicator(sorting_.front().Column, sorting_.front().Order);
    p->keys.clear();
    p->orders.clear();
    p->byText = SortByDisplayText;
    // In grid mode the proxy gets no keys and the records stay in the dataset's order, while
    // sorting_ keeps the user's choice for the title mark and for when the mode ends.
    if (!gridMode_)
        for (const GridSortKey& k : sorting_) {
            p->keys.push_back(k.Column);
            p->orders.push_back(k.Order);
        }
    // The proxy ignores a sort by the column and order it already has, so a change in the later
    // keys alone would go unnoticed. Dropping the sort first makes the next one run.
    p->sort(-1);
    // Ascending here whatever the user chose, because each key's direction is in `orders`; a
    // descending sort would turn them all round. With groups and no keys, any column serves to
    // start the sort that brings headers and records together.
    if (!p->keys.empty()) p->sort(p->keys.front(), Qt::AscendingOrder);
    else if (!groupCols_.empty()) p->sort(0);
    syncCurrent();
}

// Entering the mode drops the column filters. Leaving it reads each cell at once, since sorting
// and filtering work on the whole set of rows.
void Grid::SetGridMode(bool on) {
    gridMode_ = on;
    if (on) ClearFilters();
    else readAllRows();
    applySorting();
}

// Filling the cache in record order gives each record the slot of its own number, when the cache
// starts empty. The room is reserved first, so the vectors do not move as they grow.
void Grid::readAllRows() {
    values_.reserve(size_t(records_) * columns_.size());
    texts_.reserve(size_t(records_) * columns_.size());
    have_.reserve(size_t(records_) * columns_.size());
    for (int r = 0; r < records_; ++r)
        for (size_t c = 0; c < columns_.size(); ++c) cellText(r, int(c));
}

int Grid::AddColumn(const GridColumn& c) {
    AddColumns(std::vector<GridColumn>{c});
    return int(columns_.size()) - 1;
}

// Either the columns are added to the rows as they stand, or the whole grid is reloaded. Adding
// several in one call costs one update in place of one per column.
void Grid::AddColumns(const std::vector<GridColumn>& cs) {
    if (cs.empty()) return;
    const int primeira = int(columns_.size());
    auto* ds = DataSet();
    const bool aberto = ds && ds->Active();
    // The same rows with more columns: the view gains them alone, and the header keeps what it
    // measured of the others (a reload per column measured them all each time). Groups, details
    // and a multi-selection are built from the rows: those grids read them again.
    const bool soColunas = !loading_ && fieldOf_.size() == columns_.size() && groupCols_.empty() && !detail_ &&
                           picked_.empty() && records_ == (aberto ? ds->RecordCount() : 0);
    // In this branch the columns go in before Reload, which sizes fieldOf_ by them and ends in a
    // model reset, so no insert signals are needed.
    if (!soColunas) {
        columns_.insert(columns_.end(), cs.begin(), cs.end());
        Reload();
    } else {
        model_->appendColumns(int(cs.size()), [&] {
            columns_.insert(columns_.end(), cs.begin(), cs.end());
            for (const GridColumn& c : cs) {
                auto* f = aberto ? ds->FindField(c.FieldName) : nullptr;
                fieldOf_.push_back(f ? f->Index() : -1);
            }
            // The cache is laid out a row of every column per record.
            slot_.assign(size_t(records_), -1);
            values_.clear();
            texts_.clear();
            have_.clear();
        });
        // A summary may name one of the new columns, whose caption and sum can be found only now.
        updateFooter();
        syncCurrent();
    }
    for (int col = primeira; col < int(columns_.size()); ++col) {
        view_->setColumnWidth(col, shownWidth(size_t(col)));
        view_->setColumnHidden(col, !columnShown(col));
    }
    if (soColunas && (fixed_[0] || fixed_[1])) PlaceFixedBands();
}

// The grid's own colours come first, with editable before alternate. The handler's answer then
// replaces them part by part, so a handler that sets only Bold keeps the background. OnRowStyle is
// asked only when there is no OnCellStyle.
GridCellStyle Grid::CellStyle(const GridCell& cell) {
    GridCellStyle st;
    if (cell.Editable && EditableBackground.isValid()) st.Background = EditableBackground;
    else if (cell.Alternate && AlternateBackground.isValid()) st.Background = AlternateBackground;
    std::optional<GridCellStyle> own;
    if (OnCellStyle) own = OnCellStyle(*this, cell);
    else if (OnRowStyle) own = OnRowStyle(*this, cell.Record);
    if (own) {
        if (own->Text) st.Text = own->Text;
        if (own->Background && own->Background->isValid()) st.Background = own->Background;
        if (own->Bold) st.Bold = own->Bold;
        if (own->StrikeOut) st.StrikeOut = own->StrikeOut;
    }
    return st;
}

GridCellStyle Grid::CellStyle(int record, int column, bool selected) {
    return CellStyle(GridCell{.Record = record, .Column = column, .Selected = selected, .Editable = ColumnEditable(column)});
}

// Needs a field behind the column. The size comparison covers columns that are in the list but not
// yet matched to fields, for which reading fieldOf_ would go out of range.
bool Grid::ColumnEditable(int col) const {
    if (col < 0 || size_t(col) >= columns_.size() || ReadOnly) return false;
    const auto& c = columns_[size_t(col)];
    return c.Editing && !c.CheckBox && fieldOf_.size() == columns_.size() && fieldOf_[size_t(col)] >= 0;
}

void Grid::SetColumnCheckReadOnly(int col, bool on) {
    columns_[size_t(col)].CheckReadOnly = on;
    view_->viewport()->update();
}

// A column that does not exist counts as read-only, so the -1 of ColumnIndex can be passed in.
bool Grid::ColumnCheckReadOnly(int col) const {
    return col < 0 || size_t(col) >= columns_.size() || columns_[size_t(col)].CheckReadOnly;
}

void Grid::SetColumnEditing(int col, bool on) {
    columns_[size_t(col)].Editing = on;
    view_->viewport()->update();
}

// Each typed value comes through here: it is converted, checked against the list or the register,
// shown to OnValidate, then written and posted. A refusal leaves the block early with `ok` still
// false, and the cell goes back to showing what the dataset holds.
bool Grid::commitCell(int record, int col, const QString& text) {
    auto* ds = DataSet();
    if (!ds || !ColumnEditable(col) || record < 0 || record >= records_) return false;
    if (OnInitEdit && !OnInitEdit(*this, record, col)) return false;
    const GridColumn& c = columns_[size_t(col)];
    bool ok = false;
    Dispatch(this, [&] {
        QVariant value = text;
        QString numeric;
        // Decimals of 0 or more marks a number column. The digits are kept as text for the field,
        // so they do not pass through a double; the double is there for OnValidate. An empty entry
        // becomes null and later clears the field.
        if (c.Decimals >= 0) {
            numeric = TypedNumber(text);
            value = numeric.isEmpty() ? QVariant() : QVariant(numeric.toDouble());
        }
        int linhaLista = -1;
        if (c.ListLookup) {
            linhaLista = listRowOfKey(*c.ListLookup, text.trimmed());
            if (linhaLista < 0) {
                MessageDlg(QString::fromUtf8("O valor \"%1\" não está entre as opções da coluna %2.").arg(text.trimmed(), c.Caption),
                           MsgDlgType::mtError, mbOK);
                return;
            }
            auto* chave = c.ListLookup->List->FindField(c.ListLookup->KeyField);
            // The key is taken from the list and not from the typing: "7" matched to a list row
            // "007" stores the list's own value.
            value = chave->ValueOf(c.ListLookup->List->RecordRaw(linhaLista, chave->Index()));
        }
        if (c.Lookup && !text.trimmed().isEmpty()) {
            // A code the register does not accept is refused with the register's message.
            QString codigo = text.trimmed();
            // Dots are dropped before reading, so "1.234" is the code 1234.
            codigo.remove(u'.');
            bool isNumber = false;
            const long long code = codigo.toLongLong(&isNumber);
            // Text that is no number is answered as not found without asking the register, and so
            // gets the same kind of refusal as an unknown code.
            const LookupAnswer a = isNumber ? c.Lookup->describe(code) : LookupAnswer{.found = false};
            MsgDlgType type;
            if (const QString m = LookupRefusal(*c.Lookup, a, type); !m.isEmpty()) {
                MessageDlg(m, type, mbOK);
                return;
            }
            value = code;
        }
        QString texto = text;
        if (OnValidate) {
            QString error;
            const QVariant digitado = value;
            OnValidate(*this, GridCell{.Record = record, .Column = col, .Editable = true}, value, error);
            if (!error.isEmpty()) {
                MessageDlg(error, MsgDlgType::mtError, mbOK);
                return;
            }
            // The text is made anew only when the handler changed the value; otherwise the field
            // gets exactly what was typed. A changed number has its digits read again, since the
            // number branch below writes `numeric`.
            if (value != digitado) {
                texto = value.toString();
                if (c.Decimals >= 0) numeric = TypedNumber(texto);
            }
        }
        // The record being edited or appended takes the value as it is: moving to it would post it half typed.
        if (!ds->Editing() || ds->RecNo() != record + 1) ds->SetRecNo(record + 1);
        // A record already open for edit or insert is not put into edit again and takes the value
        // along with its other pending ones.
        if (ds->State() == DataSetState::Browse) ds->Edit();
        auto& f = ds->FieldByName(c.FieldName);
        if (c.Decimals >= 0) {
            if (numeric.isEmpty()) f.Clear();
            else f.SetAsNumeric(numeric);
        } else if ((c.Lookup && !value.isNull()) || c.ListLookup) {
            f.SetValue(value);
        } else {
            f.SetAsString(texto);
        }
        // Each accepted cell posts its record at once, together with whatever else was pending in
        // it. `ok` is set after that, so a post that fails counts as a refusal.
        ds->Post();
        ok = true;
    });
    if (!ok) {
        // The cache is emptied before the signal, so that the view reads the stored value again.
        forgetRow(record);
        model_->rowChanged(record);
    }
    return ok;
}

// Does from code what typing in the cell does, the move to the next cell included. The record
// number is taken before the commit, because the view row may change with it.
bool Grid::EditCell(int viewRow, const QString& column, const QString& text) {
    const int c = ColumnIndex(column);
    const int rec = RecordOfViewRow(viewRow);
    if (c < 0 || rec < 0) return false;
    if (!commitCell(rec, c, text)) return false;
    if (EnterMovesToNextCell) {
        // The post may have moved the record in a sorted view, so its row is looked up again.
        const int row = proxy_->mapFromSource(model_->index(rec, c)).row();
        FocusViewRow(row);
        SetSelectedColumn(c);
        SelectNextColumn();
        // SelectNextColumn wraps at the end, so a column not beyond the edited one means the row
        // is finished. With columns 0 to 3 shown, editing 3 leads to 0, and the focus goes one row
        // down.
        if (SelectedColumn() <= c && row + 1 < ViewRowCount()) {
            FocusViewRow(row + 1);
            SetSelectedColumn(SelectedColumn());
        }
    }
    return true;
}

// A column without a name gets the grid's name plus its field's: grid "Grid1" and field "CODE"
// give "Grid1CODE". The columns go in as one batch.
void AddColumns(Grid* grid, std::initializer_list<GridColumn> columns) {
    std::vector<GridColumn> cs(columns);
    for (GridColumn& c : cs)
        if (c.Name.isEmpty()) c.Name = grid->objectName() + c.FieldName;
    grid->AddColumns(cs);
}

// These columns bring fields into the grid so that handlers, filters and sorting can reach them by
// name. With a width of 0, shownWidth does not widen them to their title.
void AddHiddenColumns(Grid* grid, std::initializer_list<const char*> fields) {
    std::vector<GridColumn> cs;
    for (const char* f : fields) {
        const QString campo = QString::fromLatin1(f);
        cs.push_back({.Name = grid->objectName() + campo, .Caption = campo, .FieldName = campo, .Width = 0, .Visible = false});
    }
    grid->AddColumns(cs);
}

// Adds to the list and redraws nothing. The figures appear with the next footer update, which a
// Reload brings.
void AddSummaries(Grid* grid, std::initializer_list<GridSummary> summaries) {
    grid->Summaries.insert(grid->Summaries.end(), summaries.begin(), summaries.end());
}

// The names of all columns are tried before any field, so two columns over the same field can be
// told apart by name. By field the first one is found. Case is ignored.
int Grid::ColumnIndex(const QString& n) const {
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].Name.compare(n, Qt::CaseInsensitive) == 0) return int(i);
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].FieldName.compare(n, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

void Grid::SetColumnCaption(int col, const QString& caption) {
    columns_[size_t(col)].Caption = caption;
    emit model_->headerDataChanged(Qt::Horizontal, col, col);
}

// Keeps the column's own wish apart from what is shown: a column made visible inside a hidden band
// stays hidden until the band returns.
void Grid::SetColumnVisible(int col, bool v) {
    columns_[size_t(col)].Visible = v;
    view_->setColumnHidden(col, !columnShown(col));
    if (autoWidth_) fitColumns();
    bandHeader_->update();
    if (fixed_[0] || fixed_[1]) PlaceFixedBands();
}

void Grid::SetColumnWidth(int col, int width) {
    columns_[size_t(col)].Width = width;
    view_->setColumnWidth(col, width);
}

void Grid::SetAutoWidth(bool on) {
    autoWidth_ = on;
    if (on) {
        fitColumns();
        return;
    }
    for (size_t i = 0; i < columns_.size(); ++i) view_->setColumnWidth(int(i), columns_[i].Width);
}

// Qt's own stretch gives every column the same width: a 28-pixel tick column would take as much
// room as a name. The designed widths are kept as the proportions instead.
void Grid::fitColumns() {
    const int room = view_->viewport()->width();
    int total = 0;
    for (size_t i = 0; i < columns_.size(); ++i)
        if (!view_->isColumnHidden(int(i))) total += std::max(columns_[i].Width, 1);
    if (room <= 0 || total <= 0) return;
    int used = 0, last = -1;
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (view_->isColumnHidden(int(i))) continue;
        // Each column takes its share of the room: widths of 50 and 100 in 300 pixels become 100
        // and 200. Widths below 1 count as 1, so the total cannot be zero while a column is shown.
        const int w = std::max(columns_[i].Width, 1) * room / total;
        view_->setColumnWidth(int(i), w);
        used += w;
        last = int(i);
    }
    // The division drops fractions, and the last column takes what is left: three equal columns in
    // 400 pixels get 133, 133 and 134.
    if (last >= 0) view_->setColumnWidth(last, view_->columnWidth(last) + room - used);
}

void Grid::SetHeaderLines(int lines) {
    view_->horizontalHeader()->setFixedHeight(view_->fontMetrics().height() * lines + 8);
}

void Grid::SetMultiSelect(bool on) {
    view_->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // The rows the view still shows selected stay picked: a row drawn as marked is counted.
    picked_.clear();
    std::vector<int> rows;
    for (const QModelIndex& i : view_->selectionModel()->selectedRows()) rows.push_back(i.row());
    // selectedRows promises no order, so the rows are sorted and picked_ starts from the top of
    // the view down.
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        if (int rec = RecordOfViewRow(row); rec >= 0) picked_.push_back(rec);
}

void Grid::SelectAll() {
    if (view_->selectionMode() == QAbstractItemView::ExtendedSelection) view_->selectAll();
}

// Without multi-selection the answer is the dataset's current record, whatever the view shows.
// With it, the records come in the order they were picked, leaving out those a filter hides.
std::vector<int> Grid::SelectedRecords() const {
    if (view_->selectionMode() != QAbstractItemView::ExtendedSelection) {
        auto* ds = DataSet();
        if (ds && ds->Active() && ds->RecNo() >= 1) return {ds->RecNo() - 1};
        return {};
    }
    std::vector<int> out;
    for (int rec : picked_) {
        const QModelIndex v = proxy_->mapFromSource(model_->index(rec, 0));
        if (v.isValid() && view_->selectionModel()->isRowSelected(v.row())) out.push_back(rec);
    }
    return out;
}

// A column has one filter at most: the new one replaces the old. An empty list hides every record.
// The dataset's current record may now stand in another row, so the view is brought to it again.
void Grid::SetColumnFilter(const QString& column, const QStringList& texts) {
    const int c = ColumnIndex(column);
    if (c < 0) return;
    auto* p = static_cast<SortProxy*>(proxy_);
    std::erase_if(p->filters, [c](auto& f) { return f.first == c; });
    p->filters.emplace_back(c, texts);
    p->refilter();
    syncCurrent();
}

void Grid::ClearFilters() {
    auto* p = static_cast<SortProxy*>(proxy_);
    p->filters.clear();
    p->refilter();
    syncCurrent();
}

void Grid::ApplyFilterToDataSet(bool on) {
    auto* ds = DataSet();
    // Applying twice must do nothing: the second time would save the grid's own filter as the
    // dataset's, and the real one could not be put back.
    if (!ds || on == dsFilter_.applied) return;
    if (!on) {
        dsFilter_.applied = false;
        // Filtering is off while the handlers are exchanged, so the dataset never filters with a
        // half-made change. Its earlier state comes back last.
        ds->SetFiltered(false);
        ds->OnFilterRecord = std::move(dsFilter_.own);
        ds->SetFiltered(dsFilter_.filtered);
        return;
    }
    dsFilter_ = {.applied = true, .filtered = ds->Filtered(), .own = ds->OnFilterRecord.function()};
    // The row's texts as the grid shows them, against the user's choices; the dataset's own
    // filter still holds.
    std::vector<std::pair<QString, QStringList>> filters;
    // The choices are copied, by field name, since the handler outlives this call. A column filter
    // changed later does not reach the dataset until the filter is taken off and applied again.
    for (auto& [c, texts] : static_cast<SortProxy*>(proxy_)->filters) filters.emplace_back(columns_[size_t(c)].FieldName, texts);
    // A handler that was set while filtering was off must not begin to filter now, so it is left
    // out.
    auto own = dsFilter_.filtered ? dsFilter_.own : nullptr;
    ds->SetFiltered(false);
    ds->OnFilterRecord = [filters, own](platform::db::DataSet& d) {
        if (own && !own(d)) return false;
        for (auto& [field, texts] : filters) {
            auto* f = d.FindField(field);
            if (f && !texts.contains(f->DisplayTextOf(f->Raw()))) return false;
        }
        return true;
    };
    ds->SetFiltered(true);
}

bool Grid::Filtered() const { return !static_cast<SortProxy*>(proxy_)->filters.empty(); }

// Goes through the shown records in view order and skips group headers. The callback must not
// sort, filter or reload, as the view rows are being walked meanwhile.
void Grid::ForEachViewRow(const std::function<void(int record)>& f) const {
    for (int r = 0; r < ViewRowCount(); ++r)
        if (const int rec = RecordOfViewRow(r); rec >= 0) f(rec);
}

// With a record open and the count unchanged, only that record's row is redone. An edit under any
// other count leaves the grid alone, while an insert, like plain browsing, leads to a Reload.
void Grid::refresh() {
    auto* ds = DataSet();
    if (ds && ds->Active() && ds->State() != DataSetState::Browse && ds->RecordCount() == records_ &&
        ds->RecNo() >= 1) {
        // A record being edited: only its row changes.
        int r = ds->RecNo() - 1;
        forgetRow(r);
        model_->rowChanged(r);
        // Any record may have changed: the sums are added up again.
        footerSums_.clear();
        updateFooter();
        return;
    }
    // A row just inserted or appended shows at once, read from the record being typed.
    if (ds && ds->Active() && ds->State() != DataSetState::Browse && ds->State() != DataSetState::Insert) return;
    Reload();
}

// Tells whether the cache still fits the dataset, so that one row can be redone alone. Callers
// rely on it for more than that: after true, DataSet() is not null.
bool Grid::sameRows() const {
    auto* ds = DataSet();
    if (!ds || !ds->Active() || ds->RecordCount() != records_ || fieldOf_.size() != columns_.size() || loading_) return false;
    // Groups and details are built from the values: they are built again.
    return groupCols_.empty() && !detail_;
}

// Needs sameRows() to be true, since the dataset is used here without a check. A RecNo of 0 means
// there is no current record, and then no row is redone.
void Grid::currentRowChanged(bool valoresMudaram) {
    auto* ds = DataSet();
    const int r = ds->RecNo() - 1;
    if (r >= 0) {
        // Forgotten first, because the proxy may sort the row anew as soon as it hears of the
        // change, and would then compare the old values.
        forgetRow(r);
        model_->rowChanged(r);
        footerRowChanged(r);
    }
    // The sums go over every row: not worked out again when no value changed.
    if (valoresMudaram) updateFooter();
    syncCurrent();
}

// A posted or cancelled edit, or a value typed into the current record, changes one row: a
// list of many thousands of rows is not read again for it.
void Grid::recordChanged() {
    if (sameRows()) currentRowChanged();
    else refresh();
}

// Adds one record to what the grid already holds. The dataset must have exactly one record more
// than the grid; under any other count the positions cannot be trusted and refresh decides.
void Grid::recordInserted(int position) {
    auto* ds = DataSet();
    // Groups and details are built from the values, and a grid that does not hold the rows as
    // read takes them all again.
    if (!ds || !ds->Active() || loading_ || !groupCols_.empty() || detail_ || fieldOf_.size() != columns_.size() ||
        ds->RecordCount() != records_ + 1 || position < 0 || position > records_) {
        refresh();
        return;
    }
    model_->insertRow(position, [&] {
        ++records_;
        // Only the table of slots shifts; the cached cells stay where they are. After an insert at
        // 2, the slot of old record 2 is found at 3, and record 2 has none until it is first read.
        slot_.insert(slot_.begin() + position, -1);
        // records_ has already grown, so a sum that covered every record is now one short. It gets
        // a zero part for the new one, which footerRowChanged then replaces with the real value.
        for (FooterSum& f : footerSums_)
            if (f.parts.size() + 1 == size_t(records_)) f.parts.insert(f.parts.begin() + position, rtl::Decimal());
    });
    // As a reload of another number of rows: what was picked is let go.
    if (!picked_.empty()) {
        // picked_ holds record numbers, and those from the new position on now stand for other
        // records.
        picked_.clear();
        view_->selectionModel()->clearSelection();
    }
    footerRowChanged(position);
    updateFooter();
    syncCurrent();
    if (fixed_[0] || fixed_[1]) PlaceFixedBands();
}

void Grid::stateChanged() {
    // A record put into edit still holds the values the footer sums.
    if (sameRows()) currentRowChanged(DataSet()->State() != DataSetState::Edit);
    else refresh();
}

void Grid::scrolled() {
    // Moving through the same rows keeps what was read, and the user's selection.
    auto* ds = DataSet();
    if (ds && ds->Active() && ds->State() == DataSetState::Browse && ds->RecordCount() == records_ &&
        fieldOf_.size() == columns_.size() && !loading_) {
        syncCurrent();
        return;
    }
    refresh();
}

// The order of steps matters: count and fields, then an empty cache, then the groups, then the
// reset that makes the view read. loading_ blocks a second call from inside and keeps the
// selection signals from moving the dataset.
void Grid::Reload() {
    if (loading_) return;
    rtl::FlagUp loading{loading_};
    const int before = records_;
    records_ = 0;
    // Sized by the columns even for a closed dataset, with -1 for no field, so that code comparing
    // the two sizes knows the columns were matched.
    fieldOf_.assign(columns_.size(), -1);
    auto* ds = DataSet();
    if (ds && ds->Active()) {
        records_ = ds->RecordCount();
        for (size_t c = 0; c < columns_.size(); ++c)
            if (auto* f = ds->FindField(columns_[c].FieldName)) fieldOf_[c] = f->Index();
    }
    // Read again, the rows lose their details.
    levels_.clear();
    detailCounts_.clear();
    tallRows_.clear();
    slot_.assign(size_t(records_), -1);
    values_.clear();
    texts_.clear();
    have_.clear();
    footerSums_.clear();
    // Grouping reads cells, so it needs the fields and the emptied cache. It must come before the
    // reset, because the row count includes the headers.
    buildGroups();
    model_->reset();
    if (records_ != before) picked_.clear();
    // The same rows read again keep the user's selection.
    std::erase_if(picked_, [this](int r) { return r >= records_; });
    // The reset dropped the view's selection. The rows selected here are already in picked_, so
    // the selection handler adds nothing and the list is not changed while it is walked.
    for (int rec : picked_) {
        const QModelIndex v = proxy_->mapFromSource(model_->index(rec, 0));
        if (v.isValid()) view_->selectionModel()->select(v, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    for (size_t i = 0; i < columns_.size(); ++i) {
        view_->setColumnWidth(int(i), shownWidth(i));
        view_->setColumnHidden(int(i), !columnShown(int(i)));
    }
    updateFooter();
    syncCurrent();
    if (fixed_[0] || fixed_[1]) PlaceFixedBands();
}

int Grid::shownWidth(size_t col) const {
    const GridColumn& c = columns_[col];
    // Every column shows its whole title, and a date or time column its whole text, whatever
    // width the screen gave it.
    int width = c.Width;
    // A width of 0 is left as it is, so a column meant to take no room is not widened to fit its
    // title.
    if (c.Width > 0 && !c.CheckBox && !c.Caption.trimmed().isEmpty()) {
        QHeaderView* h = view_->horizontalHeader();
        width = std::max(width, medida(QLatin1Char('H') + c.Caption, [&] {
                             QStyleOptionHeader opt;
                             opt.initFrom(h);
                             opt.text = c.Caption;
                             return h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
                         }));
    }
    auto* ds = DataSet();
    const int fi = fieldOf_.size() > col ? fieldOf_[col] : -1;
    if (!ds || fi < 0) return width;
    const auto& f = ds->Fields(fi);
    // Day, month, hour, minute and second all have two digits in this sample, so a format without
    // leading zeros is measured at its full length.
    const QDateTime longest(QDate(2000, 12, 28), QTime(23, 58, 58));
    QVariant sample;
    switch (f.DataType()) {
    case platform::db::FieldType::DateTime: sample = longest; break;
    case platform::db::FieldType::Date: sample = longest.date(); break;
    case platform::db::FieldType::Time: sample = longest.time(); break;
    default: return width;
    }
    const QString texto = f.DisplayTextOf(sample);
    return std::max(width, medida(QLatin1Char('D') + texto, [&] {
                        const int margin = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 2;
                        return view_->fontMetrics().horizontalAdvance(texto) + margin;
                    }));
}

// Measures a text once and remembers it while the style and both fonts stay the same. The key must
// hold whatever else the width depends on; the letters H and D keep titles and cell texts apart,
// as they are measured differently.
int Grid::medida(const QString& chave, const std::function<int()>& mede) const {
    const QHeaderView* h = view_->horizontalHeader();
    if (view_->style() != estiloMedida_ || view_->font() != fonteMedida_ || h->font() != fonteCabecalhoMedida_) {
        medidas_.clear();
        estiloMedida_ = view_->style();
        fonteMedida_ = view_->font();
        fonteCabecalhoMedida_ = h->font();
    }
    auto it = medidas_.find(chave);
    if (it == medidas_.end()) it = medidas_.emplace(chave, mede()).first;
    return it->second;
}

// Brings the view to the dataset's current record, never the other way. syncing_ is up meanwhile,
// so the row handler does not send the move back to the dataset.
void Grid::syncCurrent() {
    auto* ds = DataSet();
    if (!ds || !ds->Active() || ds->RecNo() < 1) return;
    syncing_ = true;
    QModelIndex src = model_->index(ds->RecNo() - 1, std::max(0, SelectedColumn()));
    // The record may be filtered out or inside a closed group. The index is then invalid and the
    // view stays where it is.
    QModelIndex v = proxy_->mapFromSource(src);
    // Selecting the current row again, at every edit and post of its record, goes through the
    // whole selection for nothing.
    if (v.isValid() && !jaCorrente(v)) {
        // Several rows picked: moving the current row leaves them picked.
        if (view_->selectionMode() == QAbstractItemView::ExtendedSelection && !picked_.empty())
            view_->selectionModel()->setCurrentIndex(v, QItemSelectionModel::NoUpdate);
        else
            view_->setCurrentIndex(v);
    }
    syncing_ = false;
}

// Whether v is the current index with the selection that making it current would leave.
bool Grid::jaCorrente(const QModelIndex& v) const {
    const auto* sm = view_->selectionModel();
    if (sm->currentIndex() != v) return false;
    const auto modo = view_->selectionMode();
    // With several rows picked, syncCurrent moves the current index and leaves the selection
    // alone, so the index by itself decides.
    if (modo == QAbstractItemView::NoSelection || (modo == QAbstractItemView::ExtendedSelection && !picked_.empty())) return true;
    const QItemSelection s = sm->selection();
    // One selected row is a single range. A selection in more pieces counts as different, which
    // costs no more than selecting the row again.
    if (s.size() != 1) return false;
    const QItemSelectionRange& r = s.first();
    if (view_->selectionBehavior() == QAbstractItemView::SelectRows)
        return r.top() == v.row() && r.bottom() == v.row() && r.left() == 0 && r.right() == proxy_->columnCount(v.parent()) - 1;
    return r.width() == 1 && r.height() == 1 && r.topLeft() == v;
}

int Grid::ViewRowCount() const { return proxy_->rowCount(); }

// The label is made the first time it is wanted and put right below the view; after that it is
// only hidden and shown.
void Grid::SetNavigatorInfo(bool on) {
    if (on && !navInfo_) {
        navInfo_ = new QLabel(this);
        navInfo_->setObjectName(objectName() + QStringLiteral("_Navegador"));
        navInfo_->setFrameShape(QFrame::StyledPanel);
        navInfo_->setContentsMargins(4, 1, 4, 1);
        auto* lay = static_cast<QVBoxLayout*>(layout());
        lay->insertWidget(lay->indexOf(view_) + 1, navInfo_, 0, Qt::AlignLeft);
    }
    if (navInfo_) navInfo_->setVisible(on);
    updateNavigator();
}

QString Grid::NavigatorText() const { return navInfo_ && !navInfo_->isHidden() ? navInfo_->text() : QString(); }

void Grid::updateNavigator() {
    if (!navInfo_) return;
    const QModelIndex cur = view_->currentIndex();
    const int linhas = ViewRowCount();
    // Counts view rows, so group headers are counted too and filtered records are not. The third
    // of 120 rows gives "Registro 3 de 120", and an empty view gives 0 of 0.
    const int linha = cur.isValid() && linhas > 0 ? cur.row() + 1 : 0;
    navInfo_->setText(QStringLiteral("Registro %1 de %2").arg(linha).arg(linhas));
}

// A row outside the view also gives -1, since an invalid index has that row number. Callers can
// pass any number and test for a negative result.
int Grid::RecordOfViewRow(int viewRow) const {
    const int row = proxy_->mapToSource(proxy_->index(viewRow, 0)).row();
    return row < records_ ? row : -1;  // a group header has none
}

// Gives the place of a cell in the cache, making room for its whole row on the first read. With 4
// columns, record 50 read first gets slot 0 and cells 0 to 3; record 7 read next gets slot 1, and
// its column 2 is cell 1 * 4 + 2 = 6. Making room may move the vectors, so keep the number and not
// a reference.
size_t Grid::cellOf(int record, int col) const {
    int& s = slot_[size_t(record)];
    if (s < 0) {
        s = int(values_.size() / std::max<size_t>(columns_.size(), 1));
        const size_t n = values_.size() + columns_.size();
        values_.resize(n);
        texts_.resize(n);
        have_.resize(n, 0);
    }
    return size_t(s) * columns_.size() + size_t(col);
}

QVariant Grid::cellValue(int record, int col) const {
    if (record < 0 || record >= records_ || col < 0 || size_t(col) >= columns_.size()) return {};
    const size_t k = cellOf(record, col);
    // have_ holds two marks per cell: 1 for the value and 2 for the text. Each is read only when
    // first asked for, so a cell never sorted on costs no value.
    if (!(have_[k] & 1)) {
        auto* ds = DataSet();
        int fi = fieldOf_[size_t(col)];
        values_[k] = ds && fi >= 0 ? ds->Fields(fi).ValueOf(ds->RecordRaw(record, fi)) : QVariant();
        have_[k] |= 1;
    }
    return values_[k];
}

// The field's own text, past the cache: in a list column cellText gives the list's text, from
// which the key cannot be told.
QString Grid::cellKeyText(int record, int col) const {
    auto* ds = DataSet();
    const int fi = col < 0 || size_t(col) >= fieldOf_.size() ? -1 : fieldOf_[size_t(col)];
    return ds && fi >= 0 && record >= 0 && record < records_ ? ds->Fields(fi).TextOf(ds->RecordRaw(record, fi)) : QString();
}

QString Grid::cellText(int record, int col) const {
    if (record < 0 || record >= records_ || col < 0 || size_t(col) >= columns_.size()) return {};
    const size_t k = cellOf(record, col);
    if (!(have_[k] & 2)) {
        auto* ds = DataSet();
        int fi = fieldOf_[size_t(col)];
        texts_[k] = ds && fi >= 0 ? ds->Fields(fi).DisplayTextOf(ds->RecordRaw(record, fi)) : QString();
        // In a list column the text found through the key replaces the field's. OnGetText comes
        // after and has the last word. The result is kept until the row is forgotten or the grid
        // reloaded, so a handler that depends on something else needs one of these when that
        // changes.
        if (const auto& l = columns_[size_t(col)].ListLookup) texts_[k] = listTextOfRow(*l, listRowOfKey(*l, cellKeyText(record, col)));
        if (OnGetText) texts_[k] = OnGetText(*this, record, col, texts_[k]);
        have_[k] |= 2;
    }
    return texts_[k];
}

// Clears the marks and keeps the slot, so the row is read again into the same place and repeated
// edits do not make the cache grow.
void Grid::forgetRow(int record) {
    if (record < 0 || record >= records_ || slot_[size_t(record)] < 0) return;
    const size_t k = size_t(slot_[size_t(record)]) * columns_.size();
    std::fill(have_.begin() + qsizetype(k), have_.begin() + qsizetype(k + columns_.size()), 0);
}

QVariant Grid::Value(int record, const QString& field) const { return cellValue(record, ColumnIndex(field)); }

QVariant Grid::ViewValue(int viewRow, const QString& column) const { return Value(RecordOfViewRow(viewRow), column); }

QString Grid::ViewText(int viewRow, const QString& column) const {
    int c = ColumnIndex(column);
    int r = RecordOfViewRow(viewRow);
    if (c < 0 || r < 0) return {};
    return cellText(r, c);
}

// An order set from code: sorting_ and the title mark are not touched, and a later applySorting
// replaces it. `orders` stays empty, so one direction holds for all the columns. Unknown names are
// skipped.
void Grid::SortBy(const QStringList& cols, Qt::SortOrder order) {
    auto* p = static_cast<SortProxy*>(proxy_);
    p->keys.clear();
    p->orders.clear();
    p->byText = false;
    for (auto& n : cols)
        if (int c = ColumnIndex(n); c >= 0) p->keys.push_back(c);
    p->sort(-1);
    if (!p->keys.empty()) p->sort(p->keys.front(), order);
    else if (!groupCols_.empty()) p->sort(0);
    syncCurrent();
}

int Grid::FocusedViewRow() const { return view_->currentIndex().isValid() ? view_->currentIndex().row() : -1; }

// Moves the dataset first and then brings the view to the record the dataset really holds. A group
// header has no record, so nothing moves for it.
void Grid::FocusViewRow(int viewRow) {
    int rec = RecordOfViewRow(viewRow);
    if (rec < 0) return;
    Dispatch(this, [&] {
        if (auto* ds = DataSet()) ds->SetRecNo(rec + 1);
        syncCurrent();
        if (OnFocusedRecordChanged) OnFocusedRecordChanged(this);
    });
}

void Grid::SetChecked(int viewRow, const QString& column, bool on) {
    int c = ColumnIndex(column);
    if (c < 0 || ReadOnly) return;
    model_->setData(model_->index(RecordOfViewRow(viewRow), c), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Both names are turned into column numbers before comparing, so a summary given by field is found
// by column name too. The first summary of the column answers.
QString Grid::FooterText(const QString& column) const {
    for (auto& s : Summaries) {
        int c = ColumnIndex(s.Column);
        if (s.Column.isEmpty() || c < 0 || c != ColumnIndex(column)) continue;
        return SummaryText(s);
    }
    return {};
}

// The null stands for all records, those hidden by a column filter included.
QString Grid::SummaryText(const GridSummary& s) const { return summaryFigure(s, summaryOver(s, nullptr)); }

QString Grid::summaryFigure(const GridSummary& s, const rtl::Decimal& v) const {
    if (v.isZero() && s.EmptyWhenZero) return {};
    if (s.kind == GridSummary::Count) return v.toString() + s.Suffix;
    const rtl::Decimal arredondado = v.roundHalfAwayFromZero(std::max(s.Decimals, 0));
    // Taken after rounding, so -0.004 at two decimals does not count as negative and needs no
    // place for a sign below.
    const bool negativo = arredondado < rtl::Decimal();
    QString texto =
        rtl::FormatFloat(s.Decimals > 0 ? QStringLiteral(",0.") + QString(s.Decimals, u'0') : QStringLiteral(",0"), arredondado);
    const qsizetype virgula = texto.indexOf(u',');
    // Counts the characters before the comma without the sign. With MinDigits 3, "-5,00" has one,
    // so two zeros go in after the sign, giving "-005,00".
    const int inteiros = int(virgula < 0 ? texto.size() : virgula) - (negativo ? 1 : 0);
    if (inteiros < s.MinDigits) texto.insert(negativo ? 1 : 0, QString(s.MinDigits - inteiros, u'0'));
    return texto + s.Suffix;
}

// One record's value in a sum: a numeric field's exact value, other numbers as they read.
rtl::Decimal Grid::summaryPart(const GridSummary& s, int record) const {
    auto* dados = DataSet();
    if (!dados || !dados->Active()) return {};
    platform::db::Field* f = s.Field.isEmpty() ? nullptr : dados->FindField(s.Field);
    if (!f) {
        // A field named sums that field, also under a column (a count column under a number).
        const int c = s.Column.isEmpty() ? -1 : ColumnIndex(s.Column);
        if (c < 0 || size_t(c) >= fieldOf_.size() || fieldOf_[size_t(c)] < 0) return {};
        f = &dados->Fields(fieldOf_[size_t(c)]);
    }
    const QVariant raw = dados->RecordRaw(record, f->Index());
    if (raw.isNull() || !raw.isValid()) return {};
    rtl::Decimal d;
    // The stored digits of a numeric field are read directly, so sums of values such as 0.10 stay
    // exact.
    if (f->DataType() == platform::db::FieldType::Numeric && rtl::Decimal::tryParse(raw.toString(), d)) return d;
    const QVariant v = f->ValueOf(raw);
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::Short: return rtl::Decimal::fromVariant(v);
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    default: {
        const double x = v.toDouble();
        // A value that is not a finite number counts as zero, so it cannot spoil the whole sum.
        return std::isfinite(x) ? rtl::Decimal::fromDouble(x) : rtl::Decimal();
    }
    }
}

// Over the given records, or all of them.
rtl::Decimal Grid::summaryOver(const GridSummary& s, const std::vector<int>* records) const {
    // A count needs no field and reads no record.
    if (s.kind == GridSummary::Count) return std::int64_t(records ? records->size() : size_t(records_));
    auto* dados = DataSet();
    platform::db::Field* chave = nullptr;
    if (!s.OncePer.isEmpty() && dados && dados->Active()) chave = dados->FindField(s.OncePer);
    if (!records && !chave) {
        // Only sums over all records without OncePer are remembered, by column and field. Each
        // keeps a part per record, so that a change in one record can be worked in without adding
        // up the rest again.
        auto it = std::find_if(footerSums_.begin(), footerSums_.end(), [&](const FooterSum& f) { return f.column == s.Column && f.field == s.Field; });
        if (it == footerSums_.end() || it->parts.size() != size_t(records_)) {
            if (it == footerSums_.end()) it = footerSums_.insert(footerSums_.end(), FooterSum{s.Column, s.Field, {}, {}});
            it->parts.assign(size_t(records_), rtl::Decimal());
            it->total = rtl::Decimal();
            for (int r = 0; r < records_; ++r) it->total += it->parts[size_t(r)] = summaryPart(s, r);
        }
        return it->total;
    }
    std::set<QString> vistos;
    rtl::Decimal sum;
    const auto soma = [&](int r) {
        // With OncePer a record counts only when its key is seen for the first time: three records
        // with key 12 and value 50 add 50, not 150.
        if (chave && !vistos.insert(chave->ValueOf(dados->RecordRaw(r, chave->Index())).toString()).second) return;
        sum += summaryPart(s, r);
    };
    if (records)
        for (int r : *records) soma(r);
    else
        for (int r = 0; r < records_; ++r) soma(r);
    return sum;
}

// Takes out the record's old part and puts in the new one: a total of 300 whose part goes from 50
// to 70 becomes 320. Sums that do not have a part for each record are skipped, and summaryOver
// builds those anew.
void Grid::footerRowChanged(int record) {
    if (record < 0 || record >= records_) return;
    for (FooterSum& f : footerSums_) {
        if (f.parts.size() != size_t(records_)) continue;
        // summaryPart reads nothing of a summary but its column and field, so these two are
        // enough.
        const GridSummary s{.Column = f.column, .Field = f.field};
        rtl::Decimal& parte = f.parts[size_t(record)];
        f.total -= parte;
        parte = summaryPart(s, record);
        f.total += parte;
    }
}

void Grid::updateFooter() {
    footer_->setVisible(ShowFooter || !Summaries.empty());
    // The labels and their stretch are laid out again only when the summaries changed in number:
    // every value typed comes here, and a layout that grew a spacer each time slowed every one.
    if (footerLabels_.size() != Summaries.size() || footerLayout_->count() != int(Summaries.size()) + 1) {
        // Layout items do not own their widgets, so the labels are deleted here and the loop below
        // removes the remaining items, the stretch among them.
        for (auto* l : footerLabels_) delete l;
        footerLabels_.clear();
        while (QLayoutItem* item = footerLayout_->takeAt(0)) delete item;
        for (size_t i = 0; i < Summaries.size(); ++i) {
            auto* l = new QLabel(footer_);
            footerLayout_->addWidget(l);
            footerLabels_.push_back(l);
        }
        footerLayout_->addStretch();
    }
    for (size_t i = 0; i < Summaries.size(); ++i) {
        const auto& s = Summaries[i];
        const int c = s.Column.isEmpty() ? -1 : ColumnIndex(s.Column);
        footerLabels_[i]->setText((c >= 0 ? columns_[size_t(c)].Caption + QStringLiteral(": ") : QString()) + SummaryText(s));
    }
}

int Grid::SelectedColumn() const { return view_->currentIndex().isValid() ? view_->currentIndex().column() : colunaSemLinhas_; }

void Grid::SetSelectedColumn(int col) {
    // A cell still in its editor is written before the view moves: its post may read the rows
    // again, and the view must not then step over an index of rows that are gone.
    const QModelIndex atual = view_->currentIndex();
    if (QWidget* editor = atual.isValid() ? view_->indexWidget(atual) : nullptr) {
        QAbstractItemDelegate* delegado = view_->itemDelegate();
        emit delegado->commitData(editor);
        // The commit may have read the rows again and closed the editor, so it is closed here only
        // if it still sits on the cell.
        if (view_->indexWidget(atual) == editor) emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    int row = std::max(0, FocusedViewRow());
    // Without rows the view holds no cell: the column is kept for when it has.
    colunaSemLinhas_ = col;
    syncing_ = true;
    // syncing_ is up because this chooses a column; a current row that changes along the way must
    // not move the dataset.
    view_->setCurrentIndex(proxy_->index(row, col));
    syncing_ = false;
}

// Passes over invisible columns and goes from the last back to the first, which EditCell takes as
// the end of the row. If no column is visible it comes back to where it started.
void Grid::SelectNextColumn() {
    int n = int(columns_.size());
    if (n == 0) return;
    int c = SelectedColumn();
    for (int step = 0; step < n; ++step) {
        c = (c + 1) % n;
        if (columns_[size_t(c)].Visible) break;
    }
    SetSelectedColumn(c);
}

// --- Detail level ----------------------------------------------------------------------

struct Grid::Level {
    // Owned by the level: taking a record out of levels_ deletes its detail grid, and with it the
    // rows and the data source that are its children.
    Grid* grid = nullptr;
    ~Level() { delete grid; }
};

// Walks the columns as they stand on the screen, since PlaceFixedBands moves sections away from
// their numbers.
int Grid::firstVisibleColumn() const {
    for (int v = 0; v < int(columns_.size()); ++v) {
        const int c = view_->horizontalHeader()->logicalIndex(v);
        if (!view_->isColumnHidden(c)) return c;
    }
    return -1;
}

// The Reload closes the open details and forgets the counts, which belonged to the detail set
// before.
void Grid::SetDetail(GridDetail detail) {
    detail_ = std::move(detail);
    Reload();
}

// Opens the detail dataset for a master record's key.
static void fetchDetail(Grid& g, const GridDetail& d, int record) {
    // Only a query is opened per master record; any other dataset is left as it stands. It is
    // closed before its parameter changes, so that Open runs with the new key.
    auto* q = dynamic_cast<platform::db::Query*>(d.DataSet);
    if (!q) return;
    auto* master = g.DataSet();
    auto* f = master ? master->FindField(d.MasterKey) : nullptr;
    q->Close();
    q->ParamByName(d.DetailKey).setValue(f ? f->ValueOf(master->RecordRaw(record, f->Index())) : QVariant());
    q->Open();
}

// Painting asks this for each row, and without HasDetails the answer costs a query, so it is kept
// until the next Reload. HasDetails gives 1 for any number of details, so treat the result as a
// yes or no.
int Grid::detailCount(int record) {
    if (!detail_ || record < 0 || record >= records_) return 0;
    auto i = detailCounts_.find(record);
    if (i != detailCounts_.end()) return i->second;
    int n = 0;
    if (detail_->HasDetails) {
        n = detail_->HasDetails(*this, record) ? 1 : 0;
    } else if (detail_->DataSet) {
        Dispatch(this, [&] {
            fetchDetail(*this, *detail_, record);
            n = detail_->DataSet->RecordCount();
        });
    }
    detailCounts_[record] = n;
    return n;
}

bool Grid::HasExpandButton(int viewRow) { return detailCount(RecordOfViewRow(viewRow)) > 0; }

bool Grid::Expanded(int viewRow) const { return levels_.count(RecordOfViewRow(viewRow)) > 0; }

Grid* Grid::DetailGrid(int viewRow) const {
    auto i = levels_.find(RecordOfViewRow(viewRow));
    return i == levels_.end() ? nullptr : i->second->grid;
}

// Closing deletes the row's detail grid, and opening builds a new one. Nothing happens when the
// row is already as asked, has no details or is a group header.
void Grid::SetExpanded(int viewRow, bool on) {
    const int rec = RecordOfViewRow(viewRow);
    if (rec < 0 || !detail_ || on == (levels_.count(rec) > 0)) return;
    if (!on) {
        levels_.erase(rec);
        placeDetails();
        return;
    }
    if (!HasExpandButton(viewRow) || !detail_->DataSet) return;
    Dispatch(this, [&] {
        // The detail dataset is shared by all rows and now holds this record's details. They are
        // copied below before another row opens it for its own key.
        fetchDetail(*this, *detail_, rec);
        auto lv = std::make_shared<Level>();
        lv->grid = new Grid(view_->viewport(), objectName() + QStringLiteral("Detalhe"));
        // The level keeps its own copy: each expanded row shows its own details.
        auto* rows = new platform::db::MemTable(lv->grid);
        rows->CopyStructure(*detail_->DataSet);
        rows->LoadFromDataSet(*detail_->DataSet);
        // The display formats are carried over field by field, so that the copy's texts read like
        // those of the detail dataset.
        for (int i = 0; i < rows->FieldCount() && i < detail_->DataSet->FieldCount(); ++i)
            rows->Fields(i).DisplayFormat = detail_->DataSet->Fields(i).DisplayFormat;
        rows->First();
        lv->grid->SetDataSource(new DataSource(lv->grid, {}, rows));
        for (const GridColumn& c : detail_->Columns) lv->grid->AddColumn(c);
        lv->grid->Summaries = detail_->Summaries;
        lv->grid->ReadOnly = true;
        lv->grid->Reload();
        // Entered in the map last: if a step above fails, the row stays closed and the half-made
        // grid goes with `lv`.
        levels_[rec] = lv;
    });
    placeDetails();
}

// When opening, the groups go first, so that their records have view rows for the loop to reach.
// When closing, the details go first, because records in closed groups could no longer be reached.
void Grid::ExpandAll(bool on) {
    if (on && !groups_.empty()) {
        for (const Group& g : groups_) expandedGroups_.insert(g.path);
        regroup();
    }
    for (int r = 0; r < ViewRowCount(); ++r) SetExpanded(r, on);
    if (!on && !groups_.empty()) {
        expandedGroups_.clear();
        regroup();
    }
}

// --- Grouping ------------------------------------------------------------------------------

void Grid::GroupBy(const QStringList& columns) {
    groupCols_.clear();
    for (const QString& n : columns)
        if (const int c = ColumnIndex(n); c >= 0) groupCols_.push_back(c);
    Reload();
    auto* p = static_cast<SortProxy*>(proxy_);
    // Headers stand after all records in the source, so only a sort brings them over their
    // members. Any column will do to start it, since lessThan puts the groups first.
    if (!groupCols_.empty() && p->sortColumn() < 0) p->sort(0);
    // Without groups or keys the sort is dropped, and the records return to the dataset's order.
    if (groupCols_.empty() && p->keys.empty()) p->sort(-1);
    applySpans();
    syncCurrent();
}

// Makes one group per distinct path and enters each record in its group at every level, so an
// outer header can sum all that lies below it. Records (North, Ana) and (North, Bia) give group 0
// North with both, 1 Ana and 2 Bia, each with parent 0; groupOf_ then holds 1 and 2, the innermost
// ones.
void Grid::buildGroups() {
    groups_.clear();
    groupOf_.clear();
    if (groupCols_.empty()) return;
    std::map<QString, int> byPath;
    groupOf_.assign(size_t(records_), -1);
    for (int r = 0; r < records_; ++r) {
        QString path;
        QVariantList values;
        int parent = -1;
        for (size_t l = 0; l < groupCols_.size(); ++l) {
            const QString text = cellText(r, groupCols_[l]);
            // The separator keeps paths apart that would otherwise run together, such as "AB" with
            // "C" and "A" with "BC". expandedGroups_ remembers these paths, so a group stays open
            // across a Reload that gives it the same texts.
            path += text + QChar(0x1f);
            values << cellValue(r, groupCols_[l]);
            auto [it, novo] = byPath.emplace(path, int(groups_.size()));
            if (novo) groups_.push_back(Group{.level = int(l), .parent = parent, .text = text, .path = path, .values = values});
            groups_[size_t(it->second)].members.push_back(r);
            parent = it->second;
        }
        groupOf_[size_t(r)] = parent;
    }
}

const Grid::Group* Grid::groupOfRow(int sourceRow) const {
    const int gi = sourceRow - records_;
    return gi >= 0 && size_t(gi) < groups_.size() ? &groups_[size_t(gi)] : nullptr;
}

// Climbs through the parents and stops at the first closed one. The group's own state plays no
// part.
bool Grid::groupShown(int group) const {
    for (int p = groups_[size_t(group)].parent; p >= 0; p = groups_[size_t(p)].parent)
        if (!expandedGroups_.count(groups_[size_t(p)].path)) return false;
    return true;
}

// Opening and closing changes the filter alone: headers and records stay in the model throughout.
void Grid::regroup() {
    static_cast<SortProxy*>(proxy_)->refilter();
    applySpans();
    syncCurrent();
}

// spanned_ remembers that spans were set, so they are cleared once more after the last group is
// gone, while a grid that never had groups does no work here.
void Grid::applySpans() {
    if (!spanned_ && groups_.empty()) return;
    view_->clearSpans();
    spanned_ = !groups_.empty();
    if (!spanned_ || columns_.size() < 2) return;
    for (int r = 0; r < ViewRowCount(); ++r)
        if (IsGroupRow(r)) view_->setSpan(r, 0, 1, int(columns_.size()));
}

// A caption "City", the text "North" and a sum of 15 under "Total" read "City : North  Total: 15".
// A summary that is empty when zero is left out together with its caption.
QString Grid::groupLine(int group) const {
    const Group& g = groups_[size_t(group)];
    QString line = columns_[size_t(groupCols_[size_t(g.level)])].Caption + QStringLiteral(" : ") + g.text;
    for (const GridSummary& s : GroupSummaries) {
        GridSummary figura = s;
        // The zeros in front are for the footer's figures; group lines show the number without
        // them.
        figura.MinDigits = 0;
        const QString texto = summaryFigure(figura, summaryOver(s, &g.members));
        if (texto.isEmpty()) continue;
        const int c = s.Column.isEmpty() ? -1 : ColumnIndex(s.Column);
        line += QStringLiteral("  ") + (c >= 0 ? columns_[size_t(c)].Caption + QStringLiteral(": ") : QString()) + texto;
    }
    return line;
}

bool Grid::IsGroupRow(int viewRow) const { return groupOfRow(proxy_->mapToSource(proxy_->index(viewRow, 0)).row()) != nullptr; }

QString Grid::GroupText(int viewRow) const {
    const int row = proxy_->mapToSource(proxy_->index(viewRow, 0)).row();
    return groupOfRow(row) ? groupLine(row - records_) : QString();
}

QString Grid::GroupSummaryText(int viewRow, const GridSummary& s) const {
    const Group* g = groupOfRow(proxy_->mapToSource(proxy_->index(viewRow, 0)).row());
    if (!g) return {};
    GridSummary figura = s;
    figura.MinDigits = 0;
    return summaryFigure(figura, summaryOver(s, &g->members));
}

bool Grid::GroupExpanded(int viewRow) const {
    const Group* g = groupOfRow(proxy_->mapToSource(proxy_->index(viewRow, 0)).row());
    return g && expandedGroups_.count(g->path) > 0;
}

// A call that changes nothing runs no handler. Otherwise the handler runs after the rows have been
// filtered anew, so it sees the view as it now stands.
void Grid::SetGroupExpanded(int viewRow, bool on) {
    const Group* g = groupOfRow(proxy_->mapToSource(proxy_->index(viewRow, 0)).row());
    if (!g || on == (expandedGroups_.count(g->path) > 0)) return;
    if (on) expandedGroups_.insert(g->path);
    else expandedGroups_.erase(g->path);
    regroup();
    if (on && OnGroupExpanded) OnGroupExpanded(this);
    if (!on && OnGroupCollapsed) OnGroupCollapsed(this);
}

void Grid::placeDetails() {
    if (!detail_) return;
    const int base = view_->verticalHeader()->defaultSectionSize();
    // These are the view rows made tall last time. They go back to the base height first, because
    // a sort or filter may have put other records there.
    for (int vr : tallRows_)
        if (vr < ViewRowCount()) view_->setRowHeight(vr, base);
    tallRows_.clear();
    for (auto& [rec, lv] : levels_) {
        const QModelIndex v = proxy_->mapFromSource(model_->index(rec, 0));
        if (!v.isValid()) continue;
        view_->setRowHeight(v.row(), base + detail_->Height);
        tallRows_.push_back(v.row());
    }
    // A second pass, since a row's position depends on the heights of all rows above it, and those
    // are final only after the first.
    for (auto& [rec, lv] : levels_) {
        const QModelIndex v = proxy_->mapFromSource(model_->index(rec, 0));
        if (!v.isValid()) {
            // The record is filtered out or in a closed group. Its details are hidden and not
            // deleted, so they come back with it.
            lv->grid->hide();
            continue;
        }
        // The details fill the row below its first line. With a base of 20 and a Height of 120 the
        // row is 140 high, and the grid starts 16 pixels in and 20 down, 118 high.
        lv->grid->setGeometry(kExpandWidth + 2, view_->rowViewportPosition(v.row()) + base, view_->viewport()->width() - kExpandWidth - 4,
                              detail_->Height - 2);
        lv->grid->show();
    }
    view_->viewport()->update();
}

// Presses are tried in turn as group header, cell button and expand box; the first that takes one
// returns true, so the view neither selects the row nor opens an editor. Events not taken go on as
// usual.
bool Grid::eventFilter(QObject* o, QEvent* e) {
    if (o == newRow_ && e->type() == QEvent::MouseButtonPress) {
        ClickNewRow();
        return true;
    }
    if (o == view_->viewport() && e->type() == QEvent::MouseMove && (OnCellHint || hasColumnHints())) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex i = view_->indexAt(m->position().toPoint());
        if (i.isValid()) HoverCell(i.row(), i.column(), m->globalPosition().toPoint());
        else HoverLeave();
    }
    if (o == view_->viewport() && e->type() == QEvent::Leave) HoverLeave();
    if (o == view_->viewport() && !groups_.empty() && e->type() == QEvent::MouseButtonPress) {
        // A click on a group header opens or closes it.
        const QModelIndex i = view_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (i.isValid() && IsGroupRow(i.row())) {
            SetGroupExpanded(i.row(), !GroupExpanded(i.row()));
            return true;
        }
    }
    if (o == view_->viewport() && e->type() == QEvent::MouseButtonPress) {
        // A press on a cell's button runs the button, not the cell's editor.
        const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
        const QModelIndex i = view_->indexAt(pos);
        if (i.isValid() && !IsGroupRow(i.row()) && CellButtonRect(i.row(), i.column()).contains(pos)) {
            ClickCellButton(i.row(), columns_[size_t(i.column())].FieldName);
            return true;
        }
    }
    if (o == view_->viewport() && e->type() == QEvent::Resize && autoWidth_) fitColumns();
    // Comes after fitColumns, because the fixed views copy the widths set there.
    if (o == view_->viewport() && e->type() == QEvent::Resize && (fixed_[0] || fixed_[1])) PlaceFixedBands();
    if (o == view_->viewport() && detail_) {
        if (e->type() == QEvent::Resize) placeDetails();
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QModelIndex i = view_->indexAt(m->position().toPoint());
            // Only a press inside the box's 14 pixels and the row's first line counts. Lower down
            // in a tall row lie the details.
            if (i.isValid() && i.column() == firstVisibleColumn() && m->position().x() - view_->visualRect(i).left() < kExpandWidth &&
                m->position().y() - view_->visualRect(i).top() < view_->verticalHeader()->defaultSectionSize() &&
                HasExpandButton(i.row())) {
                SetExpanded(i.row(), !Expanded(i.row()));
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// --- Bands, the new-record line, hints --------------------------------------------------

bool Grid::columnShown(int col) const {
    // A band number outside the list counts as no band. The column's own Visible is not changed by
    // its band, so a band shown again brings back just the columns that were visible.
    const GridColumn& c = columns_[size_t(col)];
    return c.Visible && (c.Band < 0 || size_t(c.Band) >= bands_.size() || bands_[size_t(c.Band)].Visible);
}

// Returns the number that a column's Band must hold to stand under this band.
int Grid::AddBand(const GridBand& b) {
    bands_.push_back(b);
    bandHeader_->setVisible(true);
    bandHeader_->update();
    return int(bands_.size()) - 1;
}

QTableView* Grid::FixedView(GridBand::Fix side) const { return side == GridBand::None ? nullptr : fixed_[side - 1]; }

// A fixed side is a second view of the same rows and selection over the grid's own, showing
// only that side's columns, scrolling down with it and never sideways.
QTableView* Grid::fixedView(int side) {
    // Each side's view is made once and then reused, so its connections are not made twice.
    if (fixed_[side]) return fixed_[side];
    auto* f = new QTableView(view_);
    GridHeader::Install(f);
    f->setObjectName(objectName() + (side == 0 ? QStringLiteral("FixedLeft") : QStringLiteral("FixedRight")));
    f->setModel(proxy_);
    // Must follow setModel, which gives the view a selection model of its own. Sharing this one
    // makes a click on either side select the row in all views.
    f->setSelectionModel(view_->selectionModel());
    f->setItemDelegate(view_->itemDelegate());
    f->setFocusPolicy(Qt::NoFocus);
    f->setSelectionBehavior(QAbstractItemView::SelectRows);
    f->setSelectionMode(view_->selectionMode());
    f->verticalHeader()->setVisible(false);
    f->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
    f->horizontalHeader()->setHighlightSections(false);
    f->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    f->setEditTriggers(view_->editTriggers());
    // Each scroll bar drives the other. This settles by itself, as a bar set to the value it
    // already has emits nothing.
    connect(f->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(), &QScrollBar::setValue);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, f->verticalScrollBar(), &QScrollBar::setValue);
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceFixedBands(); });
    connect(f->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { ClickTitle(col); });
    fixed_[side] = f;
    return f;
}

// Run again after whatever changes columns, widths, bands or size, since the side views keep no
// link to these but copy them here. A side without shown columns has its view hidden, not deleted.
void Grid::PlaceFixedBands() {
    for (int side = 0; side < 2; ++side) {
        const GridBand::Fix fix = side == 0 ? GridBand::Left : GridBand::Right;
        std::vector<int> cols;
        for (size_t c = 0; c < columns_.size(); ++c) {
            const int b = columns_[c].Band;
            if (b >= 0 && size_t(b) < bands_.size() && bands_[size_t(b)].Fixed == fix && columnShown(int(c))) cols.push_back(int(c));
        }
        if (cols.empty()) {
            if (fixed_[side]) fixed_[side]->hide();
            continue;
        }
        QTableView* f = fixedView(side);
        QHeaderView* h = view_->horizontalHeader();
        // The fixed columns stand at their side of the grid's own view too.
        for (size_t i = 0; i < cols.size(); ++i) {
            const int to = side == 0 ? int(i) : int(columns_.size() - cols.size() + i);
            h->moveSection(h->visualIndex(cols[i]), to);
            f->horizontalHeader()->moveSection(f->horizontalHeader()->visualIndex(cols[i]), to);
        }
        int width = 0;
        for (size_t c = 0; c < columns_.size(); ++c) {
            const bool mine = std::find(cols.begin(), cols.end(), int(c)) != cols.end();
            f->setColumnHidden(int(c), !mine);
            f->setColumnWidth(int(c), view_->columnWidth(int(c)));
            if (mine) width += view_->columnWidth(int(c));
        }
        f->horizontalHeader()->setFixedHeight(h->height());
        const int fw = view_->frameWidth();
        // The right side starts so that its last column ends at the viewport's edge, which keeps
        // the grid's own vertical scroll bar free.
        const int x = side == 0 ? fw : fw + view_->viewport()->width() - width;
        f->setGeometry(x, fw, width, h->height() + view_->viewport()->height());
        // A view just made or shown starts at its own position and would stay out of step until
        // the next scroll.
        f->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
        f->show();
    }
}

// Columns hidden on their own account stay hidden when the band is shown, because columnShown
// looks at both.
void Grid::SetBandVisible(int band, bool v) {
    bands_[size_t(band)].Visible = v;
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].Band == band) view_->setColumnHidden(int(c), !columnShown(int(c)));
    if (autoWidth_) fitColumns();
    bandHeader_->update();
    if (fixed_[0] || fixed_[1]) PlaceFixedBands();
}

void Grid::SetBandWidth(int band, int width) {
    std::vector<int> shown;
    int total = 0;
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].Band == band && !view_->isColumnHidden(int(c))) {
            shown.push_back(int(c));
            total += columns_[c].Width;
        }
    // The columns keep their proportions; columns of one width share the band equally.
    int dado = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        const int c = shown[i];
        // Widths of 30 and 60 in a band of 120 become 40 and 80. The last column takes what is
        // left, so the band gets exactly the width asked for. The product is worked out in long
        // long to keep it from overflowing.
        const int w = i + 1 == shown.size() ? width - dado
                      : total > 0          ? int((long long)columns_[size_t(c)].Width * width / total)
                                           : width / int(shown.size());
        // This also replaces the column's designed width, so the next call takes its proportions
        // from the widths set here.
        SetColumnWidth(c, w);
        dado += w;
    }
    bandHeader_->update();
}

void Grid::SetNewRowText(const QString& text) {
    newRow_->setText(text);
    newRow_->setVisible(!text.isEmpty());
}

QWidget* Grid::NewRow() const { return newRow_; }

void Grid::ClickNewRow() {
    if (ReadOnly || newRow_->text().isEmpty()) return;
    Dispatch(this, [this] {
        if (auto* ds = DataSet(); ds && ds->Active()) ds->Append();
        view_->setFocus();
    });
}

void Grid::HoverCell(int viewRow, int column, const QPoint& globalPos) {
    const int rec = RecordOfViewRow(viewRow);
    // The handler's hint comes before the column's own. A group header has no record and gets
    // neither.
    QString hint = OnCellHint && rec >= 0 ? OnCellHint(*this, rec, column) : QString();
    if (hint.isEmpty() && rec >= 0 && column >= 0 && column < int(columns_.size())) hint = columns_[size_t(column)].Hint;
    if (hint.isEmpty()) {
        HoverLeave();
        return;
    }
    if (rec == hintedRow_) return;
    hintedRow_ = rec;
    QToolTip::hideText();
    QToolTip::showText(globalPos, hint, view_->viewport());
}

bool Grid::hasColumnHints() const {
    for (const GridColumn& c : columns_)
        if (!c.Hint.isEmpty()) return true;
    return false;
}

void Grid::HoverLeave() {
    // A negative hintedRow_ means no hint is up. This runs at each mouse move without a hint, so
    // it leaves at once in that case.
    if (hintedRow_ < 0) return;
    hintedRow_ = -1;
    QToolTip::hideText();
}

}  // namespace platform::ui

#include "Grid.moc"
