#pragma once
#include <QByteArray>
#include <QString>

namespace rtl {

// Windows-1252, the code page of the files and printers that still want it. A character the
// code page lacks (or a byte it leaves undefined) raises EConvertError, unless a replacement
// is given, which then stands in for it.
QByteArray ToWindows1252(const QString& text);
QByteArray ToWindows1252(const QString& text, char replacement);
QString FromWindows1252(const QByteArray& bytes);

// A text taken through Windows-1252 and read back as UTF-8: a UTF-8 text once read as that code
// page ("AÃ‡ÃšCAR") comes back right ("AÇÚCAR"). Any other text (plain ASCII, a right one, one
// the code page cannot hold) comes back as it is: nothing is lost on the way.
QString Utf8LidoComoWindows1252(const QString& text);

// Plain ASCII: accented letters lose the accent, ligatures and typographic marks become their
// ASCII spelling, anything else becomes "?".
QString ToAscii(const QString& text);

}  // namespace rtl
