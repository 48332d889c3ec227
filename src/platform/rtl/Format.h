#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>

namespace rtl {

class Decimal;

// Number and date settings. The library always formats and reads in the Brazilian settings
// (brasil()); a routine that must read another format (a file with a point as decimal
// separator) passes a modified copy instead of changing anything process-wide.
struct FormatSettings {
    QChar decimalSeparator = u',';
    QChar thousandSeparator = u'.';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
    QString shortTimeFormat = QStringLiteral("hh:nn");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    QString timeAMString = QStringLiteral("AM");
    QString timePMString = QStringLiteral("PM");
    QStringList shortMonthNames;
    QStringList longMonthNames;
    QStringList shortDayNames;  // Sunday first
    QStringList longDayNames;
    // Two-digit years read as the year within this many years before the current one.
    int twoDigitYearCenturyWindow = 50;

    static const FormatSettings& brasil();
};

// Delphi-style number masks: "0" forced digit, "#" optional digit, "." decimal point (the
// first one), "," anywhere turns on thousands separators, ";" separates the sections for
// positive, negative and zero values, quoted texts are copied. The value is rounded half away
// from zero on its decimal digits (a double is taken to 15 significant digits, as it is shown
// everywhere else). A value that rounds to zero takes the zero section and no minus sign.
QString FormatFloat(const QString& mask, double value, const FormatSettings& fs = FormatSettings::brasil());
QString FormatFloat(const QString& mask, const Decimal& value, const FormatSettings& fs = FormatSettings::brasil());
QString FormatFloat(const QString& mask, std::int64_t value, const FormatSettings& fs = FormatSettings::brasil());
QString FormatFloat(const QString& mask, long long value, const FormatSettings& fs = FormatSettings::brasil());
QString FormatFloat(const QString& mask, int value, const FormatSettings& fs = FormatSettings::brasil());

// The general form: up to 15 significant digits, no trailing zeros, scientific notation
// ("1,5E20") only for values of more than 15 integer digits or below 0,00001.
QString FloatToStr(double value, const FormatSettings& fs = FormatSettings::brasil());
// Every digit of the decimal, trailing zeros removed: 1234.5000 gives "1234,5".
QString FloatToStr(const Decimal& value, const FormatSettings& fs = FormatSettings::brasil());
// The locale's number format: digit grouping and `casas` decimals ("1.234,56"; with 0, "1.235").
QString FormataNumero(const Decimal& value, int casas = 2, const FormatSettings& fs = FormatSettings::brasil());
// The locale's currency format, two decimals: "R$ 1.234,56", "-R$ 1.234,56".
QString FormataMoeda(const Decimal& value, const FormatSettings& fs = FormatSettings::brasil());

// Reading numbers: blanks around allowed, optional sign, digits with the decimal separator
// and an optional exponent; no thousands separators. Failures raise EConvertError.
double StrToFloat(const QString& text, const FormatSettings& fs = FormatSettings::brasil());
bool TryStrToFloat(const QString& text, double& out, const FormatSettings& fs = FormatSettings::brasil());
double StrToFloatDef(const QString& text, double def, const FormatSettings& fs = FormatSettings::brasil());
// The same syntax without exponent, read exactly.
Decimal StrToDecimal(const QString& text, const FormatSettings& fs = FormatSettings::brasil());
bool TryStrToDecimal(const QString& text, Decimal& out, const FormatSettings& fs = FormatSettings::brasil());
std::int64_t StrToInt(const QString& text);
bool TryStrToInt(const QString& text, std::int64_t& out);
std::int64_t StrToIntDef(const QString& text, std::int64_t def);

// Delphi-style date patterns: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after
// an hour), yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm, "/" and ":" as the
// settings' separators, quoted texts copied; letters are not case-sensitive. An invalid
// (Null) date-time gives an empty text.
QString FormatDateTime(const QString& pattern, const QDateTime& value, const FormatSettings& fs = FormatSettings::brasil());
QString FormatDateTime(const QString& pattern, const QDate& value, const FormatSettings& fs = FormatSettings::brasil());
QString DateToStr(const QDate& value, const FormatSettings& fs = FormatSettings::brasil());
QString TimeToStr(const QTime& value, const FormatSettings& fs = FormatSettings::brasil());
// Date and long time; the time is left out at midnight.
QString DateTimeToStr(const QDateTime& value, const FormatSettings& fs = FormatSettings::brasil());

// Reading dates in the short date order (day, month, year for Brazil): "d/m/yyyy", "d/m/yy"
// (two-digit years in the century window) or "d/m" (the current year). Times "h:n[:s[.z]]".
QDate StrToDate(const QString& text, const FormatSettings& fs = FormatSettings::brasil());
bool TryStrToDate(const QString& text, QDate& out, const FormatSettings& fs = FormatSettings::brasil());
QTime StrToTime(const QString& text, const FormatSettings& fs = FormatSettings::brasil());
bool TryStrToTime(const QString& text, QTime& out, const FormatSettings& fs = FormatSettings::brasil());
// A date, optionally followed by a blank and a time.
QDateTime StrToDateTime(const QString& text, const FormatSettings& fs = FormatSettings::brasil());
bool TryStrToDateTime(const QString& text, QDateTime& out, const FormatSettings& fs = FormatSettings::brasil());

}  // namespace rtl
