#include "platform/rtl/Text.h"

namespace rtl {

QString Copy(const QString& s, qsizetype index, qsizetype count) {
    if (index < 1) index = 1;
    if (count <= 0 || index > s.size()) return QString();
    return s.mid(index - 1, count);
}

qsizetype Pos(const QString& sub, const QString& s) {
    if (sub.isEmpty()) return 0;
    return s.indexOf(sub) + 1;
}

QString TrimLeft(const QString& s) {
    qsizetype b = 0;
    while (b < s.size() && s[b].unicode() <= u' ') ++b;
    return s.mid(b);
}

QString TrimRight(const QString& s) {
    qsizetype e = s.size();
    while (e > 0 && s[e - 1].unicode() <= u' ') --e;
    return s.left(e);
}

QString Trim(const QString& s) { return TrimLeft(TrimRight(s)); }

}  // namespace rtl
