#pragma once
#include <QString>

namespace rtl {

// 1-based text helpers with the run-time's forgiving bounds.

// Up to `count` characters from `index` (1-based); an index below 1 counts as 1, past the end
// gives an empty text.
QString Copy(const QString& s, qsizetype index, qsizetype count);
// 1-based position of the first occurrence of `sub` in `s`; 0 when absent or `sub` is empty.
qsizetype Pos(const QString& sub, const QString& s);
// Control characters and blanks removed at both ends, at the start, at the end.
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);

}  // namespace rtl
