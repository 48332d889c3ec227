#pragma once
// Text colours of a grid's rows: a delegate that asks the screen for the font colour of each
// record and paints the selected row in fixed colours (the grid pack's content and selection
// styles). The grid itself keeps its background colours.
#include <QColor>

#include <functional>

namespace platform::ui {

class Grid;

struct GridTextStyle {
    // Font colour of a record (0-based position in the dataset); invalid: the default.
    std::function<QColor(Grid&, int record)> rowTextColor;
    QColor selectedText;
    QColor selectedBackground;
};

void SetGridTextStyle(Grid* grid, GridTextStyle style);

}  // namespace platform::ui
