/*
 * Overrides the text and selection colours of a grid's cells through an item delegate. For each
 * cell painted, the view row is turned into a dataset record, and the screen's callback is asked
 * for that record's colour.
 */
#include "platform/ui/GridTextColor.h"

#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/ui/Grid.h"

namespace platform::ui {

namespace {
class RowTextDelegate : public QStyledItemDelegate {
public:
    RowTextDelegate(Grid* g, GridTextStyle s) : QStyledItemDelegate(g), grid_(g), style_(std::move(s)) {}

protected:
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(o, index);
        if (style_.rowTextColor) {
            QColor c = style_.rowTextColor(*grid_, grid_->RecordOfViewRow(index.row()));
            if (c.isValid()) o->palette.setColor(QPalette::Text, c);
        }
        // A selected cell is drawn from these two palette roles, so the row's own colour set above
        // does not show on it.
        if (style_.selectedBackground.isValid()) o->palette.setColor(QPalette::Highlight, style_.selectedBackground);
        if (style_.selectedText.isValid()) o->palette.setColor(QPalette::HighlightedText, style_.selectedText);
    }

private:
    Grid* grid_;
    GridTextStyle style_;
};
}  // namespace

// The view does not own its delegate; the grid, as its parent, deletes it.
void SetGridTextStyle(Grid* grid, GridTextStyle style) {
    grid->View()->setItemDelegate(new RowTextDelegate(grid, std::move(style)));
}

}  // namespace platform::ui
