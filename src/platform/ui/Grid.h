#pragma once
#include <QRect>
// The grid over a dataset (the grid pack's table view, and TDBGrid): columns bound to fields,
// a view order of its own (sorting does not move the dataset's rows), check-box columns that
// post at once, cells edited in place through a validate event, footer sums and counts, one
// style decision per cell, multi-selection in the user's order and a column filter of the
// user's. The grid reads the rows without firing the dataset's scroll events.
#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/rtl/Decimal.h"
#include "platform/ui/DataControls.h"

class QTableView;
class QLabel;
class QSortFilterProxyModel;
class QHBoxLayout;

namespace platform::ui {

struct LookupSource;
class Grid;

// A column whose value is chosen from a list: the rows of `List` in their order, each a key
// (`KeyField`) and the text shown for it (`ListField`).
struct GridListLookup {
    platform::db::DataSet* List = nullptr;
    QString KeyField{}, ListField{};
};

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
    // The editor: a number with this many digits after the comma (-1: the text as typed) ...
    int Decimals = -1;
    // ... or a text under a mask in Qt's notation ("9999999 9;_").
    QString EditMask{};
    // ... or a code of a register: a search button beside it (F3 too), the code checked
    // against the register when typed.
    std::shared_ptr<const LookupSource> Lookup{};
    // ... or a choice from a list: the cell shows the list's text of its key (nothing for a key
    // the list lacks), the editor drops the list down, and the row chosen stores its key (a row
    // without key clears the cell).
    std::optional<GridListLookup> ListLookup{};
    int Band = 0;  // the band it stands in, when the grid has bands
    // The hint over the column's data cells (when OnCellHint gives none), shown as OnCellHint's.
    QString Hint{};
    // A button in each data cell (a click runs it on that row, through the dispatcher): over the
    // whole cell when ButtonWidth is 0, else at the cell's right beside its value.
    std::function<void(Grid&, int record)> OnButtonClick{};
    QString ButtonCaption = QStringLiteral("...");
    int ButtonWidth = 0;
    // The cell's own text drawn as a link over the whole cell, in place of the button.
    bool Link = false;
    // The rows whose cell has the button (empty: every row).
    std::function<bool(const Grid&, int record)> ShowsButton{};
    // Whether the user's title clicks sort by it (UserSorting).
    bool Sortable = true;
    // A check box that only shows its value (the user cannot tick it), and the texts it shows
    // beside the box (none when empty).
    bool CheckReadOnly = false;
    QString CheckedText{}, UncheckedText{};
};

// One column of the user's sort, in the order the columns sort.
struct GridSortKey {
    int Column = -1;
    Qt::SortOrder Order = Qt::AscendingOrder;
};

// A band: a caption over a run of columns; a fixed band stays at its side while the others scroll.
struct GridBand {
    enum Fix { None, Left, Right };
    QString Caption{};
    bool Visible = true;
    Fix Fixed = None;
};

struct GridSummary {
    enum Kind { Sum, Count };
    QString Column{};     // column name or field name
    Kind kind = Sum;
    int Decimals = 2;     // Sum: digits after the comma (",0.00" → 2)
    QString Suffix{};     // " Pedidos", " KG"
    bool EmptyWhenZero = true;
    // The field summed: under no column (Column left empty), or under Column in its place.
    QString Field{};
    // Sum: the whole part padded with zeros to this many digits ("00" → 2).
    int MinDigits = 0;
    // Sum: each value of this field counts once (a row repeated per note sums its order once).
    QString OncePer{};
};

// How a cell is drawn; an empty field (or an invalid colour) keeps the view's own.
struct GridRowStyle {
    std::optional<QColor> Text{};
    std::optional<QColor> Background{};
    std::optional<bool> Bold{};
    std::optional<bool> StrikeOut{};
};
using GridCellStyle = GridRowStyle;

// The cell a style is decided for.
struct GridCell {
    int Record = -1;   // 0-based position in the dataset
    int Column = -1;
    bool Selected = false;
    bool Editable = false;
    bool Alternate = false;  // an odd view row
};

class GridModel;
class Grid;

// A detail level: the rows of a second dataset for a master row's key, fetched when the row is
// expanded, in a grid of their own (columns, footer sums) under the master row.
struct GridDetail {
    // Reopened for each key: a query's parameter DetailKey takes the master's MasterKey.
    platform::db::DataSet* DataSet = nullptr;
    QString MasterKey{}, DetailKey{};
    std::vector<GridColumn> Columns{};
    std::vector<GridSummary> Summaries{};
    int Height = 140;
    // Whether a master row has details, when the master knows it (a count column); without it
    // the details are fetched to count them. A row without details has no expand button.
    std::function<bool(Grid&, int record)> HasDetails{};
};

class Grid : public QWidget, public Control, public DataLink {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent, const QString& name = {}, DataSource* src = nullptr);
    ~Grid() override;

    int AddColumn(const GridColumn& c);
    // Several columns at once: the rows are read again once for them all, not once a column.
    void AddColumns(const std::vector<GridColumn>& cs);
    std::vector<GridColumn>& Columns() { return columns_; }
    int ColumnIndex(const QString& nameOrField) const;
    void SetColumnCaption(int col, const QString& caption);
    void SetColumnVisible(int col, bool v);
    void SetColumnWidth(int col, int width);
    // Automatic width: the shown columns share the grid's width in the proportions of their widths.
    void SetAutoWidth(bool on);
    // Header lines (two-line captions break at "\n" or "\r").
    void SetHeaderLines(int lines);
    // Bands: captions over their columns, shown and hidden with them.
    int AddBand(const GridBand& b);
    const std::vector<GridBand>& Bands() const { return bands_; }
    void SetBandVisible(int band, bool v);
    // The band's width shared by its shown columns ("80 × n").
    void SetBandWidth(int band, int width);
    // The line that starts a new record ("Clique aqui para incluir um novo registro"); empty: none.
    void SetNewRowText(const QString& text);
    QWidget* NewRow() const;
    void ClickNewRow();
    // The view of a fixed side's columns, over the grid's own (null while that side has none).
    QTableView* FixedView(GridBand::Fix side) const;
    // Places the fixed bands again (after columns were shown, hidden or resized).
    void PlaceFixedBands();
    std::vector<GridSummary> Summaries;
    bool ShowFooter = false;
    // How a cell is drawn: one pure decision per cell (letters, background, weight), taken
    // after the grid's own (editable columns, alternate rows). OnRowStyle is the same decision
    // for screens whose style goes by the row alone; OnCellStyle wins when both are set.
    std::function<GridCellStyle(Grid&, const GridCell&)> OnCellStyle;
    std::function<GridRowStyle(Grid&, int record)> OnRowStyle;
    QColor EditableBackground;   // invalid: editable columns look like the others
    QColor AlternateBackground;  // invalid: no alternate rows
    GridCellStyle CellStyle(const GridCell& cell);
    GridCellStyle CellStyle(int record, int column, bool selected = false);

    // Editing in place. A typed value goes through OnValidate first: a non-empty error refuses
    // it with that text, keeping the old value and posting nothing; else the row posts at once.
    // A check may replace the typed value: the cell then takes the value it left.
    std::function<void(Grid&, const GridCell&, QVariant& value, QString& error)> OnValidate;
    // A row's own say over its editable cells: false opens no editor there and takes no typed
    // value, without a word (a row the screen keeps as it came).
    std::function<bool(const Grid&, int record, int column)> OnInitEdit;
    void SetColumnEditing(int col, bool on);
    // A check-box column that only shows its value (on) or takes the user's ticks (off).
    void SetColumnCheckReadOnly(int col, bool on);
    bool ColumnCheckReadOnly(int col) const;
    bool ColumnEditable(int col) const;
    // The user's typing into a cell and Enter; false when refused.
    bool EditCell(int viewRow, const QString& column, const QString& text);
    // After a value is accepted, Enter moves to the next shown cell, then to the next row.
    bool EnterMovesToNextCell = false;
    Notify OnFocusedRecordChanged;
    Notify OnFocusedColumnChanged;
    // A tick the user gave or took in a check-box column, once its row posted (a tick the code
    // writes into the dataset is not one).
    Notify OnCheckEdited;
    // A tick the user is giving or taking, before its row posts.
    Notify OnCheckEditing;
    // The hint of a cell under the mouse (else its column's Hint); empty: none. It is shown when the mouse reaches a
    // cell with a hint in another row than the last one hinted; a cell without one, or leaving
    // the view, hides it and forgets the row.
    std::function<QString(Grid&, int record, int column)> OnCellHint;
    // The text a cell shows, when it depends on more than its own field's format (a quantity
    // whose decimals follow the row's unit); `text` is what the field's format gives.
    std::function<QString(const Grid&, int record, int column, const QString& text)> OnGetText;
    void HoverCell(int viewRow, int column, const QPoint& globalPos);
    void HoverLeave();
    // A click on a column title (the user's click on the header runs it through the dispatcher).
    // A left click on a data cell, with the record and the column clicked (0-based, as designed).
    std::function<void(Grid&, const GridCell&)> OnCellClick;
    std::function<void(Grid&, int column)> OnTitleClick;
    void ClickTitle(int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The user's sort, when UserSorting is on and no OnTitleClick is set: a click on a sortable
    // column's title sorts by it alone (again: the other way round); with Shift it adds the
    // column to the sort, or turns it round when it is in it. OnSortingChanged hears every
    // change, with the sorted columns in their order. The view sorts itself unless GridMode is on.
    bool UserSorting = false;
    // The user's sort compares the texts shown, without regard to case.
    bool SortByDisplayText = false;
    std::function<void(Grid&)> OnSortingChanged;
    const std::vector<GridSortKey>& Sorting() const { return sorting_; }
    // The sort set from code; OnSortingChanged hears it when it differs from the one before.
    void SetSorting(const std::vector<GridSortKey>& keys);
    // Two data modes. On (the default): rows are read from the dataset as the view reaches them,
    // and the user's sort leaves their order to the dataset's query (turning it on drops the
    // column filters). Off: every row is read at once, and the user's sort orders the view.
    void SetGridMode(bool on);
    bool GridMode() const { return gridMode_; }
    // The user's click on the button of a cell (a column with OnButtonClick); false when it has none.
    bool ClickCellButton(int viewRow, const QString& column);
    // Where a cell's button is drawn, in the view's viewport (empty when it has none).
    QRect CellButtonRect(int viewRow, int column) const;
    // A read-only grid ticks no check-box cell.
    bool ReadOnly = false;
    // The navigator under the rows, with its information panel only: "Registro 3 de 40", the
    // focused row among the shown ones.
    void SetNavigatorInfo(bool on);
    QString NavigatorText() const;

    // The rows as the view shows them.
    int ViewRowCount() const;
    int RecordOfViewRow(int viewRow) const;   // 0-based position in the dataset
    QVariant Value(int record, const QString& field) const;
    QVariant ViewValue(int viewRow, const QString& column) const;
    QString ViewText(int viewRow, const QString& column) const;
    // Orders the view (not the dataset); several columns give a multi-column order.
    void SortBy(const QStringList& columns, Qt::SortOrder order = Qt::AscendingOrder);
    int FocusedViewRow() const;

    // Ctrl and Shift pick several rows; the records come in the order the user picked them. Switching
    // keeps the rows shown selected as picked, in view order.
    void SetMultiSelect(bool on);
    std::vector<int> SelectedRecords() const;
    // Picks every shown row, in view order (multi-selection only).
    void SelectAll();

    // The user's filter of a column: only rows whose value's text is one of these are shown.
    void SetColumnFilter(const QString& column, const QStringList& texts);
    void ClearFilters();
    bool Filtered() const;
    // The shown rows' records, in view order.
    void ForEachViewRow(const std::function<void(int record)>& f) const;
    // The user's column filter applied to the dataset itself (while a print reads it), and
    // taken off again, giving the dataset back its own filter.
    void ApplyFilterToDataSet(bool on);
    // Moves the dataset to the view row's record.
    void FocusViewRow(int viewRow);
    // Ticks or unticks a check-box cell; the dataset posts at once.
    void SetChecked(int viewRow, const QString& column, bool on);
    QString FooterText(const QString& column) const;

    // The selected column (Enter moves it right and wraps); on a grid without rows, the column
    // last selected.
    int SelectedColumn() const;
    void SetSelectedColumn(int col);
    void SelectNextColumn();

    // Grouping: a header row per value of each grouping column (usually hidden), nested in
    // the columns' order, its members under it; groups start collapsed. The header shows
    // "Caption : value" and the group's own GroupSummaries.
    void GroupBy(const QStringList& columns);
    std::vector<GridSummary> GroupSummaries;
    bool IsGroupRow(int viewRow) const;
    QString GroupText(int viewRow) const;  // the header's whole line
    QString GroupSummaryText(int viewRow, const GridSummary& s) const;
    bool GroupExpanded(int viewRow) const;
    void SetGroupExpanded(int viewRow, bool on);
    // A group row the user or the code collapsed or expanded.
    Notify OnGroupCollapsed, OnGroupExpanded;

    // The detail level.
    void SetDetail(GridDetail detail);
    bool HasExpandButton(int viewRow);
    bool Expanded(int viewRow) const;
    void SetExpanded(int viewRow, bool on);
    // Every group and every detail level (groups first when expanding, last when collapsing).
    void ExpandAll(bool on);
    Grid* DetailGrid(int viewRow) const;
    // The text of a summary (footer), whichever column it stands under.
    QString SummaryText(const GridSummary& s) const;

    QTableView* View() const { return view_; }
    void refresh() override;
    void scrolled() override;
    void recordChanged() override;
    void stateChanged() override;
    // Back in browse with new values: the same as a change of the record.
    void recordPosted() override { recordChanged(); }
    // The new row taken in where it stands; the others keep what was read of them.
    void recordInserted(int position) override;
    void Reload();

private:
    friend class GridModel;
    friend class GridDelegate;
    friend class SortProxy;
    struct Group {
        int level = 0, parent = -1;
        QString text;  // its value as the grouping column shows it
        QString path;  // the texts of its values and its parents', the key of its expansion
        QVariantList values;
        std::vector<int> members;
    };
    std::vector<int> groupCols_;
    std::vector<Group> groups_;
    std::vector<int> groupOf_;  // per record: its innermost group
    std::set<QString> expandedGroups_;
    void buildGroups();
    const Group* groupOfRow(int sourceRow) const;
    bool groupShown(int group) const;  // its parents expanded
    void regroup();
    void applySpans();
    QString groupLine(int group) const;
    bool spanned_ = false;
    bool autoWidth_ = false;
    void fitColumns();
    rtl::Decimal summaryOver(const GridSummary& s, const std::vector<int>* records) const;
    rtl::Decimal summaryPart(const GridSummary& s, int record) const;
    QString summaryFigure(const GridSummary& s, const rtl::Decimal& v) const;
    // The footer's sums by row: a value typed or posted changes one row's part of them, and
    // a post in a list of thousands of rows does not add them all up again.
    struct FooterSum {
        QString column, field;
        std::vector<rtl::Decimal> parts;
        rtl::Decimal total;
    };
    mutable std::vector<FooterSum> footerSums_;
    void footerRowChanged(int record);
    void updateFooter();
    bool hasColumnHints() const;
    void syncCurrent();
    int shownWidth(size_t col) const;
    bool commitCell(int record, int col, const QString& text);
    std::vector<int> picked_;  // selected records, in the user's order
    struct Level;
    int detailCount(int record);
    int firstVisibleColumn() const;
    bool columnShown(int col) const;
    void placeDetails();
    bool eventFilter(QObject* o, QEvent* e) override;
    std::optional<GridDetail> detail_;
    std::map<int, std::shared_ptr<Level>> levels_;  // by master record
    std::map<int, int> detailCounts_;
    std::vector<int> tallRows_;
    std::vector<GridBand> bands_;
    struct DataSetFilter {
        bool applied = false, filtered = false;
        std::function<bool(platform::db::DataSet&)> own;
    } dsFilter_;
    QTableView* fixed_[2] = {nullptr, nullptr};
    QTableView* fixedView(int side);
    QWidget* bandHeader_ = nullptr;
    QLabel* newRow_ = nullptr;
    QLabel* navInfo_ = nullptr;
    void updateNavigator();
    int hintedRow_ = -1;
    int lastColumn_ = -1;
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
    // The stored value of a cell as plain text (a list column's key).
    QString cellKeyText(int record, int col) const;
    void forgetRow(int record);
    int records_ = 0;
    std::vector<int> fieldOf_;  // per column: the dataset's field index, -1 for none
    // A record's cells get room when the view first reads it: a reload of many thousands of
    // rows costs one slot per record, not one cell per column.
    mutable std::vector<int> slot_;          // per record: its row of the cache, -1 unread
    mutable std::vector<QVariant> values_;   // slot * columns + column
    mutable std::vector<QString> texts_;
    mutable std::vector<unsigned char> have_;  // 1 value read, 2 text read
    // The widths of a caption in the header and of a date's text in the grid, measured once for
    // the fonts and style they were measured in: a reload sets every column's width again, and
    // laying the text out is the costly part.
    int medida(const QString& chave, const std::function<int()>& mede) const;
    mutable std::map<QString, int> medidas_;
    mutable QFont fonteMedida_, fonteCabecalhoMedida_;
    mutable const QStyle* estiloMedida_ = nullptr;
    size_t cellOf(int record, int col) const;
    bool loading_ = false;
    int colunaSemLinhas_ = 0;
    bool syncing_ = false;
    std::vector<GridSortKey> sorting_;
    bool gridMode_ = true;
    void applySorting();
    void readAllRows();
    // The same rows and fields as read: a change of the current record only redraws its row.
    bool sameRows() const;
    void currentRowChanged(bool valoresMudaram = true);
    bool jaCorrente(const QModelIndex& v) const;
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
