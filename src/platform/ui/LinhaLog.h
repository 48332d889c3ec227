#pragma once
// A line of a progress memo, as the long runs write them.
#include <QColor>
#include <QString>

namespace platform::ui {

class Memo;

// Appends `texto` as one line of the memo, in the colour and weight. `revisao` remembers the
// memo as the last line left it, so that an empty last line still counts as text and the next
// one goes under it. The memo shows the new lines and scrolls to its end when the message loop
// next runs, once for however many lines came meanwhile (its text holds them at once): laying
// out and scrolling it a line at a time cost a long run more than its own work.
void AcrescentaLinhaLog(Memo& memo, int& revisao, const QString& texto, const QColor& cor, bool negrito);

}  // namespace platform::ui
