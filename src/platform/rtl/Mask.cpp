#include "platform/rtl/Mask.h"

#include <vector>

namespace rtl {

namespace mask_detail {

enum class Kind { Literal, Input, Directive };

struct Cell {
    Kind kind;
    QChar ch;  // the literal's character
};

struct Parsed {
    std::vector<Cell> cells;  // directives left out
    bool keepLiterals = true;
    bool reverse = false;  // "!"
};

Parsed parse(const QString& editMask, const FormatSettings& fs) {
    Parsed p;
    // The mask ends at the first ";" that is not escaped; the next field says whether the
    // literals are kept in the value.
    qsizetype end = editMask.size();
    for (qsizetype i = 0; i < editMask.size(); ++i) {
        if (editMask[i] == u'\\') {
            ++i;
            continue;
        }
        if (editMask[i] == u';') {
            end = i;
            break;
        }
    }
    if (end < editMask.size()) {
        QString rest = editMask.mid(end + 1);
        qsizetype semi = rest.indexOf(u';');
        QString keep = semi < 0 ? rest : rest.left(semi);
        p.keepLiterals = !(keep.size() > 0 && keep[0] == u'0');
    }
    for (qsizetype i = 0; i < end; ++i) {
        QChar c = editMask[i];
        switch (c.unicode()) {
            case u'\\':
                if (i + 1 < end) p.cells.push_back({Kind::Literal, editMask[++i]});
                break;
            case u'!':
                p.reverse = true;
                break;
            case u'<':
            case u'>':
                break;
            case u'L': case u'l': case u'A': case u'a': case u'C': case u'c':
            case u'0': case u'9': case u'#':
                p.cells.push_back({Kind::Input, c});
                break;
            case u'/':
                p.cells.push_back({Kind::Literal, fs.dateSeparator});
                break;
            case u':':
                p.cells.push_back({Kind::Literal, fs.timeSeparator});
                break;
            case u'_':
                p.cells.push_back({Kind::Literal, QChar(u' ')});
                break;
            default:
                p.cells.push_back({Kind::Literal, c});
                break;
        }
    }
    return p;
}

// The value holds only the typed characters: insert the literals.
QString insertLiterals(const Parsed& p, const QString& value) {
    QString r = value;
    const QChar blank(u' ');
    if (!p.reverse) {
        qsizetype off = 0;
        for (const Cell& c : p.cells) {
            if (c.kind == Kind::Literal) {
                r.insert(off, c.ch);
                ++off;
            } else {
                if (off >= r.size()) r.append(blank);
                ++off;
            }
        }
    } else {
        // From the end: the value is right-aligned, blanks fill in front.
        qsizetype off = r.size();  // characters of r not yet placed are r[0, off)
        for (auto it = p.cells.rbegin(); it != p.cells.rend(); ++it) {
            if (it->kind == Kind::Literal) {
                r.insert(off, it->ch);
            } else if (off < 1) {
                r.prepend(blank);
            } else {
                --off;
            }
        }
    }
    return r;
}

// The value already holds the literals: pad each part between literals to its width.
QString padParts(const Parsed& p, const QString& value) {
    QString r = value;
    const QChar blank(u' ');
    qsizetype lastLiteral = 0;  // position after the previous literal in r
    qsizetype maskPos = 0;      // position in the mask of the part's start
    for (size_t k = 0; k < p.cells.size(); ++k) {
        const Cell& c = p.cells[k];
        if (c.kind != Kind::Literal) continue;
        qsizetype width = qsizetype(k) - maskPos;
        qsizetype endPart = r.indexOf(c.ch, lastLiteral);
        if (endPart < 0) {
            endPart = r.size();
            r.append(c.ch);
        }
        qsizetype have = endPart - lastLiteral;
        if (have < width) {
            r.insert(endPart, QString(width - have, blank));
            endPart += width - have;
        }
        lastLiteral = endPart + 1;
        maskPos = qsizetype(k) + 1;
    }
    qsizetype total = qsizetype(p.cells.size());
    qsizetype tailWidth = total - maskPos;
    qsizetype tail = r.size() - lastLiteral;
    if (tail < tailWidth) r.append(QString(tailWidth - tail, blank));
    if (r.size() > total) r.truncate(total);
    return r;
}

}  // namespace mask_detail

QString FormatMaskText(const QString& editMask, const QString& value, const FormatSettings& fs) {
    mask_detail::Parsed p = mask_detail::parse(editMask, fs);
    return p.keepLiterals ? mask_detail::padParts(p, value) : mask_detail::insertLiterals(p, value);
}

QtInputMask ToQtInputMask(const QString& editMask) {
    const QStringList partes = editMask.split(QLatin1Char(';'));
    QtInputMask m;
    m.keepLiterals = partes.size() < 2 || partes[1].trimmed() != QLatin1String("0");
    if (partes.size() >= 3 && !partes[2].isEmpty()) m.blank = partes[2][0];
    static const QString especiaisQt = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    bool escapa = false;
    for (QChar c : partes[0]) {
        if (!escapa) {
            const char* q = nullptr;
            switch (c.unicode()) {
            case 'L': q = "A"; break;
            case 'l': q = "a"; break;
            case 'A': q = "N"; break;
            case 'a': q = "n"; break;
            case 'C': q = "X"; break;
            case 'c': q = "x"; break;
            case '0': q = "9"; break;
            case '9': q = "0"; break;
            case '#': q = "#"; break;
            case '>': m.mask += QLatin1Char('>'); continue;
            case '<': m.mask += QLatin1Char('<'); continue;
            case '!': continue;
            case '\\': escapa = true; continue;
            default: break;
            }
            if (q) {
                m.mask += QLatin1String(q);
                m.literal.push_back(false);
                continue;
            }
        }
        escapa = false;
        if (especiaisQt.contains(c)) m.mask += QLatin1Char('\\');
        m.mask += c;
        m.literal.push_back(true);
    }
    return m;
}

}  // namespace rtl
