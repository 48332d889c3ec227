#pragma once
#include <QString>

#include <vector>

#include "platform/rtl/Format.h"

namespace rtl {

// The text of a value under an edit mask "mask;keep-literals;blank", as an edit field with
// that mask shows it. Mask characters: L l A a C c 0 9 # take a character of the value; "\"
// makes the next character literal; "!" right-aligns the value (blanks first); "<" and ">"
// are directives; "/" and ":" are the date and time separators; "_" a blank; any other
// character is copied. With keep-literals "0" the value holds only the characters typed and
// the literals are inserted; otherwise the value already holds them and each part between
// literals is padded. Missing characters are blanks.
QString FormatMaskText(const QString& editMask, const QString& value,
                       const FormatSettings& fs = FormatSettings::brasil());

// An edit mask "mask;keep-literals;blank" in Qt's input-mask notation (the mask part only: L l A a
// C c 0 9 take a character, "\\" makes the next one literal, other characters are literals, escaped
// where Qt would read them), which of its positions are literals, whether the value keeps them
// (a keep-literals of "0" says no) and the blank character ("_" unless given).
struct QtInputMask {
    QString mask;
    std::vector<bool> literal;
    bool keepLiterals = true;
    QChar blank = QLatin1Char('_');
};
QtInputMask ToQtInputMask(const QString& editMask);

}  // namespace rtl
