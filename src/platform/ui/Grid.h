#pragma once
// The grid over a dataset (the grid pack's table view, and TDBGrid): columns bound to fields,
// a view order of its own (sorting does not move the dataset's rows), check-box columns that
// post at once, footer sums and counts, a style by row. The grid reads the rows without firing
// the dataset's scroll events.
#include <QColor>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/ui/DataControls.h"

class QTableView;
class QLabel;
class QSortFilterProxyModel;
class QHBoxLayout;

namespace platform::ui {

// A screen declares its columns as a table of these, with designated initializers:
//   AddColumns(grid, {{.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70}, ...});
struct GridColumn {
    QString Name{};       // component name (cxGridTVNUMERO); AddColumns: empty is the grid's name + the field
    QString Caption{};
    QString FieldName{};
    int Width = 80;
    bool Visible = true;
    bool CheckBox = false;
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");
    bool Editing = false;  // check-box columns edit regardless
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

struct GridSummary {
    enum Kind { Sum, Count };
    QString Column{};     // column name or field name
    Kind kind = Sum;
    int Decimals = 2;     // Sum: digits after the comma (",0.00" → 2)
    QString Suffix{};     // " Pedidos", " KG"
    bool EmptyWhenZero = true;
};

// How a row is drawn; an empty field (or an invalid colour) keeps the view's own.
struct GridRowStyle {
    std::optional<QColor> Text{};
    std::optional<QColor> Background{};
    std::optional<bool> Bold{};
};

class GridModel;

class Grid : public QWidget, public Control, public DataLink {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent, const QString& name = {}, DataSource* src = nullptr);
    ~Grid() override;

    int AddColumn(const GridColumn& c);
    std::vector<GridColumn>& Columns() { return columns_; }
    int ColumnIndex(const QString& nameOrField) const;
    void SetColumnCaption(int col, const QString& caption);
    void SetColumnVisible(int col, bool v);
    std::vector<GridSummary> Summaries;
    bool ShowFooter = false;
    // The style of a row by its record (0-based position in the dataset).
    std::function<GridRowStyle(Grid&, int record)> OnRowStyle;
    // The selected row's colours, whatever the row's style; invalid: the view's own.
    void SetSelectionColors(const QColor& text, const QColor& background);
    Notify OnFocusedRecordChanged;
    // A click on a column title (the user's click on the header runs it through the dispatcher).
    std::function<void(Grid&, int column)> OnTitleClick;
    void ClickTitle(int column);
    // A read-only grid ticks no check-box cell.
    bool ReadOnly = false;

    // The rows as the view shows them.
    int ViewRowCount() const;
    int RecordOfViewRow(int viewRow) const;   // 0-based position in the dataset
    QVariant Value(int record, const QString& field) const;
    QVariant ViewValue(int viewRow, const QString& column) const;
    QString ViewText(int viewRow, const QString& column) const;
    // Orders the view (not the dataset); several columns give a multi-column order.
    void SortBy(const QStringList& columns, Qt::SortOrder order = Qt::AscendingOrder);
    int FocusedViewRow() const;
    // Moves the dataset to the view row's record.
    void FocusViewRow(int viewRow);
    // Ticks or unticks a check-box cell; the dataset posts at once.
    void SetChecked(int viewRow, const QString& column, bool on);
    QString FooterText(const QString& column) const;

    // The selected column (Enter moves it right and wraps).
    int SelectedColumn() const;
    void SetSelectedColumn(int col);
    void SelectNextColumn();

    QTableView* View() const { return view_; }
    void refresh() override;
    void Reload();

private:
    friend class GridModel;
    void updateFooter();
    void syncCurrent();
    int shownWidth(size_t col) const;
    std::vector<GridColumn> columns_;
    QTableView* view_;
    GridModel* model_;
    QSortFilterProxyModel* proxy_;
    QWidget* footer_;
    QHBoxLayout* footerLayout_;
    std::vector<QLabel*> footerLabels_;
    // Rows are read from the dataset when the view asks for them, and kept until the next
    // reload: a list of many thousands of rows opens as fast as its query.
    QVariant cellValue(int record, int col) const;
    QString cellText(int record, int col) const;
    void forgetRow(int record);
    int records_ = 0;
    std::vector<int> fieldOf_;  // per column: the dataset's field index, -1 for none
    mutable std::vector<QVariant> values_;  // record * columns + column
    mutable std::vector<QString> texts_;
    mutable std::vector<unsigned char> have_;  // 1 value read, 2 text read
    bool loading_ = false;
    bool syncing_ = false;
};

// Adds the columns in order, each named by the grid's name and its field when it has no name.
void AddColumns(Grid* grid, std::initializer_list<GridColumn> columns);
// Columns that only carry a field the screen's rules read: not shown, titled by the field.
void AddHiddenColumns(Grid* grid, std::initializer_list<const char*> fields);
void AddSummaries(Grid* grid, std::initializer_list<GridSummary> summaries);

// TDBGrid: the same grid, its own class for the helpers that tell them apart.
class DBGrid : public Grid {
    Q_OBJECT
public:
    using Grid::Grid;
};

}  // namespace platform::ui
