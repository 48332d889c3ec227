#include "platform/ui/Grid.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/rtl/ScopeExit.h"

namespace platform::ui {

using platform::db::DataSet;
using platform::db::DataSetState;

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid* g) : QAbstractTableModel(g), g_(g) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : g_->records_; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(g_->columns_.size()); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const auto& c = g_->columns_[size_t(i.column())];
        size_t r = size_t(i.row());
        switch (role) {
        case Qt::DisplayRole:
            return c.CheckBox ? QVariant() : QVariant(g_->cellText(int(r), i.column()));
        case Qt::UserRole: return g_->cellValue(int(r), i.column());
        case Qt::CheckStateRole:
            if (!c.CheckBox) return {};
            return g_->cellText(int(r), i.column()) == c.ValueChecked ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: return int(c.Alignment);
        case Qt::ForegroundRole:
        case Qt::BackgroundRole:
        case Qt::FontRole: {
            if (!g_->OnRowStyle) return {};
            const GridRowStyle st = g_->OnRowStyle(*g_, int(r));
            auto cor = [](const std::optional<QColor>& c) { return c && c->isValid() ? QVariant(*c) : QVariant(); };
            if (role == Qt::ForegroundRole) return cor(st.Text);
            if (role == Qt::BackgroundRole) return cor(st.Background);
            if (!st.Bold) return {};
            QFont f = g_->view_->font();
            f.setBold(*st.Bold);
            return f;
        }
        default: return {};
        }
    }
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (role != Qt::CheckStateRole) return false;
        const auto& c = g_->columns_[size_t(i.column())];
        int rec = i.row();
        bool on = v.toInt() == Qt::Checked;
        return Dispatch(g_, [&] {
            auto* ds = g_->DataSet();
            if (!ds) return;
            ds->SetRecNo(rec + 1);
            if (ds->State() == DataSetState::Browse) ds->Edit();
            ds->FieldByName(c.FieldName).SetAsString(on ? c.ValueChecked : c.ValueUnchecked);
            ds->Post();
        });
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (i.isValid() && g_->columns_[size_t(i.column())].CheckBox) f |= Qt::ItemIsUserCheckable;
        return f;
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && size_t(s) < g_->columns_.size())
            return g_->columns_[size_t(s)].Caption;
        return {};
    }
    void reset() { beginResetModel(); endResetModel(); }
    void rowChanged(int r) { emit dataChanged(index(r, 0), index(r, columnCount() - 1)); }

private:
    Grid* g_;
};

// The view order: by several columns, values compared by type (numbers as numbers).
class SortProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    std::vector<int> keys;
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override {
        for (int c : keys) {
            QVariant x = sourceModel()->index(a.row(), c).data(Qt::UserRole);
            QVariant y = sourceModel()->index(b.row(), c).data(Qt::UserRole);
            auto ord = QVariant::compare(x, y);
            if (ord == QPartialOrdering::Less) return true;
            if (ord == QPartialOrdering::Greater) return false;
        }
        return a.row() < b.row();
    }
};

Grid::Grid(QWidget* parent, const QString& name, DataSource* src) : QWidget(parent) {
    setObjectName(name);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    view_ = new QTableView(this);
    model_ = new GridModel(this);
    proxy_ = new SortProxy(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(Qt::UserRole);
    view_->setModel(proxy_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->verticalHeader()->setDefaultSectionSize(20);
    view_->verticalHeader()->setVisible(false);
    view_->setAlternatingRowColors(false);
    view_->horizontalHeader()->setHighlightSections(false);
    lay->addWidget(view_);
    footer_ = new QWidget(this);
    footerLayout_ = new QHBoxLayout(footer_);
    footerLayout_->setContentsMargins(2, 2, 2, 2);
    footer_->setVisible(false);
    lay->addWidget(footer_);
    setFocusProxy(view_);
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
        if (syncing_ || loading_ || !cur.isValid()) return;
        FocusViewRow(cur.row());
    });
    connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) { ClickTitle(col); });
    if (src) SetDataSource(src);
}

Grid::~Grid() = default;

void Grid::ClickTitle(int column) {
    if (column < 0 || column >= int(columns_.size()) || !OnTitleClick) return;
    Dispatch(this, [this, column] { OnTitleClick(*this, column); });
}

int Grid::AddColumn(const GridColumn& c) {
    columns_.push_back(c);
    Reload();
    int col = int(columns_.size()) - 1;
    view_->setColumnWidth(col, shownWidth(size_t(col)));
    view_->setColumnHidden(col, !c.Visible);
    return col;
}

void Grid::SetSelectionColors(const QColor& text, const QColor& background) {
    QPalette p = view_->palette();
    if (text.isValid()) p.setColor(QPalette::HighlightedText, text);
    if (background.isValid()) p.setColor(QPalette::Highlight, background);
    view_->setPalette(p);
}

void AddColumns(Grid* grid, std::initializer_list<GridColumn> columns) {
    for (GridColumn c : columns) {
        if (c.Name.isEmpty()) c.Name = grid->objectName() + c.FieldName;
        grid->AddColumn(c);
    }
}

void AddHiddenColumns(Grid* grid, std::initializer_list<const char*> fields) {
    for (const char* f : fields) {
        const QString campo = QString::fromLatin1(f);
        AddColumns(grid, {{.Caption = campo, .FieldName = campo, .Width = 0, .Visible = false}});
    }
}

void AddSummaries(Grid* grid, std::initializer_list<GridSummary> summaries) {
    grid->Summaries.insert(grid->Summaries.end(), summaries.begin(), summaries.end());
}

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

void Grid::SetColumnVisible(int col, bool v) {
    columns_[size_t(col)].Visible = v;
    view_->setColumnHidden(col, !v);
}

void Grid::refresh() {
    auto* ds = DataSet();
    if (ds && ds->Active() && ds->State() != DataSetState::Browse && ds->RecordCount() == records_ &&
        ds->RecNo() >= 1) {
        // A record being edited: only its row changes.
        int r = ds->RecNo() - 1;
        forgetRow(r);
        model_->rowChanged(r);
        updateFooter();
        return;
    }
    if (ds && ds->Active() && ds->State() != DataSetState::Browse) return;
    Reload();
}

void Grid::Reload() {
    if (loading_) return;
    rtl::FlagUp loading{loading_};
    records_ = 0;
    fieldOf_.assign(columns_.size(), -1);
    auto* ds = DataSet();
    if (ds && ds->Active()) {
        records_ = ds->RecordCount();
        for (size_t c = 0; c < columns_.size(); ++c)
            if (auto* f = ds->FindField(columns_[c].FieldName)) fieldOf_[c] = f->Index();
    }
    const size_t cells = size_t(records_) * columns_.size();
    values_.assign(cells, QVariant());
    texts_.assign(cells, QString());
    have_.assign(cells, 0);
    model_->reset();
    for (size_t i = 0; i < columns_.size(); ++i) {
        view_->setColumnWidth(int(i), shownWidth(i));
        view_->setColumnHidden(int(i), !columns_[i].Visible);
    }
    updateFooter();
    syncCurrent();
}

int Grid::shownWidth(size_t col) const {
    const GridColumn& c = columns_[col];
    // Every column shows its whole title, and a date or time column its whole text, whatever
    // width the screen gave it.
    int width = c.Width;
    if (c.Width > 0 && !c.CheckBox && !c.Caption.trimmed().isEmpty()) {
        QHeaderView* h = view_->horizontalHeader();
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.text = c.Caption;
        width = std::max(width, h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width());
    }
    auto* ds = DataSet();
    const int fi = fieldOf_.size() > col ? fieldOf_[col] : -1;
    if (!ds || fi < 0) return width;
    const auto& f = ds->Fields(fi);
    const QDateTime longest(QDate(2000, 12, 28), QTime(23, 58, 58));
    QVariant sample;
    switch (f.DataType()) {
    case platform::db::FieldType::DateTime: sample = longest; break;
    case platform::db::FieldType::Date: sample = longest.date(); break;
    case platform::db::FieldType::Time: sample = longest.time(); break;
    default: return width;
    }
    const int margin = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 2;
    return std::max(width, view_->fontMetrics().horizontalAdvance(f.DisplayTextOf(sample)) + margin);
}

void Grid::syncCurrent() {
    auto* ds = DataSet();
    if (!ds || !ds->Active() || ds->RecNo() < 1) return;
    syncing_ = true;
    QModelIndex src = model_->index(ds->RecNo() - 1, std::max(0, SelectedColumn()));
    QModelIndex v = proxy_->mapFromSource(src);
    if (v.isValid()) view_->setCurrentIndex(v);
    syncing_ = false;
}

int Grid::ViewRowCount() const { return proxy_->rowCount(); }

int Grid::RecordOfViewRow(int viewRow) const { return proxy_->mapToSource(proxy_->index(viewRow, 0)).row(); }

QVariant Grid::cellValue(int record, int col) const {
    if (record < 0 || record >= records_ || col < 0 || size_t(col) >= columns_.size()) return {};
    const size_t k = size_t(record) * columns_.size() + size_t(col);
    if (!(have_[k] & 1)) {
        auto* ds = DataSet();
        int fi = fieldOf_[size_t(col)];
        values_[k] = ds && fi >= 0 ? ds->Fields(fi).ValueOf(ds->RecordRaw(record, fi)) : QVariant();
        have_[k] |= 1;
    }
    return values_[k];
}

QString Grid::cellText(int record, int col) const {
    if (record < 0 || record >= records_ || col < 0 || size_t(col) >= columns_.size()) return {};
    const size_t k = size_t(record) * columns_.size() + size_t(col);
    if (!(have_[k] & 2)) {
        auto* ds = DataSet();
        int fi = fieldOf_[size_t(col)];
        texts_[k] = ds && fi >= 0 ? ds->Fields(fi).DisplayTextOf(ds->RecordRaw(record, fi)) : QString();
        have_[k] |= 2;
    }
    return texts_[k];
}

void Grid::forgetRow(int record) {
    if (record < 0 || record >= records_) return;
    for (size_t c = 0; c < columns_.size(); ++c) have_[size_t(record) * columns_.size() + c] = 0;
}

QVariant Grid::Value(int record, const QString& field) const { return cellValue(record, ColumnIndex(field)); }

QVariant Grid::ViewValue(int viewRow, const QString& column) const { return Value(RecordOfViewRow(viewRow), column); }

QString Grid::ViewText(int viewRow, const QString& column) const {
    int c = ColumnIndex(column);
    int r = RecordOfViewRow(viewRow);
    if (c < 0 || r < 0) return {};
    return cellText(r, c);
}

void Grid::SortBy(const QStringList& cols, Qt::SortOrder order) {
    auto* p = static_cast<SortProxy*>(proxy_);
    p->keys.clear();
    for (auto& n : cols)
        if (int c = ColumnIndex(n); c >= 0) p->keys.push_back(c);
    p->sort(-1);
    if (!p->keys.empty()) p->sort(p->keys.front(), order);
    syncCurrent();
}

int Grid::FocusedViewRow() const { return view_->currentIndex().isValid() ? view_->currentIndex().row() : -1; }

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

QString Grid::FooterText(const QString& column) const {
    for (auto& s : Summaries) {
        int c = ColumnIndex(s.Column);
        if (c < 0 || c != ColumnIndex(column)) continue;
        QLocale br(QLocale::Portuguese, QLocale::Brazil);
        if (s.kind == GridSummary::Count) {
            int n = records_;
            if (n == 0 && s.EmptyWhenZero) return {};
            return QString::number(n) + s.Suffix;
        }
        double sum = 0;
        for (int r = 0; r < records_; ++r) sum += cellValue(r, c).toDouble();
        if (sum == 0 && s.EmptyWhenZero) return {};
        return br.toString(sum, 'f', s.Decimals) + s.Suffix;
    }
    return {};
}

void Grid::updateFooter() {
    footer_->setVisible(ShowFooter || !Summaries.empty());
    for (auto* l : footerLabels_) delete l;
    footerLabels_.clear();
    for (auto& s : Summaries) {
        auto* l = new QLabel(footer_);
        int c = ColumnIndex(s.Column);
        l->setText((c >= 0 ? columns_[size_t(c)].Caption + QStringLiteral(": ") : QString()) + FooterText(s.Column));
        footerLayout_->addWidget(l);
        footerLabels_.push_back(l);
    }
    footerLayout_->addStretch();
}

int Grid::SelectedColumn() const { return view_->currentIndex().isValid() ? view_->currentIndex().column() : 0; }

void Grid::SetSelectedColumn(int col) {
    int row = std::max(0, FocusedViewRow());
    syncing_ = true;
    view_->setCurrentIndex(proxy_->index(row, col));
    syncing_ = false;
}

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

}  // namespace platform::ui
