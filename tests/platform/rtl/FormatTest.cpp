/*
 * Checks the conversions between numbers, dates and their Brazilian text in both directions: comma
 * for decimals, point for thousands, day before month. The larger tests walk tables of input and
 * expected text, so a new rule usually needs just one more row. Parsing comes in up to three
 * styles that must agree on what is valid: one throws EConvertError, the Try form returns false
 * and the Def form returns a fallback. The test that changes the default locale puts it back,
 * because that setting is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "QtPrint.h"

#include <QLocale>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"

using rtl::Decimal;
using rtl::FormatFloat;

namespace {
// One formatting row, shared by the two mask tables. The value is a double, so amounts that need
// more digits than a double holds belong in ExactDecimalsAndIntegers instead.
struct Case {
    const char* mask;
    double value;
    const char* expected;
};
}  // namespace

// The masks as the screens and print routines use them.
TEST(FormatFloat, MasksOfTheScreensAndPrints) {
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". The outermost "0" on each
    // side of the point forces digits from there inwards, so "00#.###" turns 12.5 into "012,5",
    // while a lone "#" prints nothing for 0. A comma in the integer part groups by threes wherever
    // it stands: "###,###0.000" still gives "1.234.567,500". Integer digits beyond the mask are
    // kept, as 123 under "00" shows, but extra decimals are rounded off. "%" is a plain literal,
    // so 12 gives "12%" without scaling.
    const Case cases[] = {
        {",0.00", 1234.5, "1.234,50"},
        {",0.00", 0, "0,00"},
        {",0.00", -1234.567, "-1.234,57"},
        {",0.00", 1234567.891, "1.234.567,89"},
        {",0.00", 100, "100,00"},
        {",0.00", 999.995, "1.000,00"},
        {",0.00", 0.005, "0,01"},
        {",0.00", 1.005, "1,01"},  // the decimal text 1.005, not its binary neighbour
        {",0.00", 2.675, "2,68"},
        {",0.00", -0.005, "-0,01"},
        {",0.00", -0.004, "0,00"},  // rounds to zero: no minus sign
        {",0.00", 12345678901.23, "12.345.678.901,23"},
        {"###,###,##0.00", 0, "0,00"},
        {"###,###,##0.00", 0.1, "0,10"},
        {"###,###,##0.00", 1234567.8, "1.234.567,80"},
        {"###,###,##0.00", 123456789012.34, "123.456.789.012,34"},
        {"###,###,##0.00", -5, "-5,00"},
        {"###,###,##0.00", -999999.999, "-1.000.000,00"},
        {"##,###,##0.00", 1000, "1.000,00"},
        {"#,###,##0.00", 12.344, "12,34"},
        {"#,###,###,##0.00", 1e9, "1.000.000.000,00"},
        {"###,##0.00", 999.5, "999,50"},
        {"#,##0.000", 1234.5678, "1.234,568"},
        {"#,##0.000", 0.0005, "0,001"},
        {"#,##0.000", -0.0004, "0,000"},
        {",0.000", 12.3456, "12,346"},
        {",0.000", 1000, "1.000,000"},
        {"###,###,##0.000", 1500.0, "1.500,000"},
        {"###,###0.000", 1234567.5, "1.234.567,500"},
        {"###,##0.0000", 1.23456, "1,2346"},
        {"###,##0.#", 1234, "1.234"},
        {"###,##0.#", 1234.56, "1.234,6"},
        {"0.##", 1, "1"},
        {"0.##", 1.5, "1,5"},
        {"0.##", 1.234, "1,23"},
        {"0.##", 1.235, "1,24"},
        {"0.##", 0, "0"},
        {"0.##", -0.001, "0"},
        {"00", 5, "05"},
        {"00", 123, "123"},
        {"00", 0, "00"},
        {"00", 4.5, "05"},
        {"000000", 123, "000123"},
        {"000000", 1234567, "1234567"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.4, "0"},
        {"0", -0.4, "0"},
        {"#", 0, ""},
        {"#", 12.5, "13"},
        {"#0", 0.2, "0"},
        {"#0.0", 0.05, "0,1"},
        {"#0.0", 12.34, "12,3"},
        {"#0.00", 7, "7,00"},
        {"0.00", -3.14159, "-3,14"},
        {"0.000", 2, "2,000"},
        {"##0.00", 1234.5, "1234,50"},
        {"##0.000#", 1.5, "1,500"},
        {"##0.000#", 1.23456, "1,2346"},
        {"#,##0.00####", 1.5, "1,50"},
        {"#,##0.00####", 1.1234567, "1,123457"},
        {"#,##0.00####", 1234.5, "1.234,50"},
        {"00#.###", 12.5, "012,5"},
        {"00#.###", 1.2345, "001,235"},
        {"00#.###", 0, "000"},
        {"00#.###", 1000, "1000"},
        {"000#.###", 5.25, "0005,25"},
        {"###.00", 0.5, ",50"},
        {"###.00", 1234.5, "1234,50"},
        {"###.000", 12.3456, "12,346"},
        {"#####.00", 0, ",00"},
        {",0", 1234, "1.234"},
        {",0", 999.5, "1.000"},
        {",00.00", 5, "05,00"},
        {",00.00", 12345.6, "12.345,60"},
        {",00.0000", 1.5, "01,5000"},
        {",0.00#", 1.5, "1,50"},
        {",0.00#", 1.2345, "1,235"},
        {",0.0000#", 1.23456, "1,23456"},
        {"#,0.00", 1234.5, "1.234,50"},
        {"#,0.000", 0.5, "0,500"},
        {"#,###,###.000", 0.5, ",500"},
        {"#,###,###.000", 1234.5, "1.234,500"},
        {"##,###.000", 12345.6789, "12.345,679"},
        {"###,###,##0", 1234567.5, "1.234.568"},
        {"##,##0", -1234.5, "-1.235"},
        {"#00000", 42, "00042"},  // the first "0" starts the forced digits
        {"#00000000000000", 11222333000181.0, "11222333000181"},
        {",0000000000.00", 1.5, "0.000.000.001,50"},
        {",0.000000", 0.1234565, "0,123457"},
        {"##,###,##0.00#", 0, "0,00"},
        {"##,###,##0.00#", 1234.5, "1.234,50"},
        {"##,###,##0.00#", 1234.567, "1.234,567"},
        {"##,###,##0.00#", 1234.5678, "1.234,568"},
        {"##,###,##0.00#", 2.0005, "2,001"},
        {"##,###,##0.00#", -12345678.9, "-12.345.678,90"},
        {",0.00####", 1.5, "1,50"},
        {",0.00####", 100, "100,00"},
        {",0.00####", 1234.123456, "1.234,123456"},
        {",0.00####", 0.1234567, "0,123457"},
        {",0.00####", -2.25, "-2,25"},
        {",0.0000000", 0, "0,0000000"},
        {",0.0000000", 1.5, "1,5000000"},
        {",0.0000000", 12.3456789, "12,3456789"},
        {",0.0000000", 1234.12345675, "1.234,1234568"},
        {",00000000.00", 0, "00.000.000,00"},
        {",00000000.00", 1234.5, "00.001.234,50"},
        {",00000000.00", 123456789.1, "123.456.789,10"},
        {",00000000.00", -5, "-00.000.005,00"},
        {",##0.00", 0, "0,00"},
        {",##0.00", 0.5, "0,50"},
        {",##0.00", 1234.5, "1.234,50"},
        {",##0.00", 1234567.891, "1.234.567,89"},
        {",##0.00", -0.005, "-0,01"},
        {",##0", 0, "0"},
        {",##0", 0.4, "0"},
        {",##0", 999, "999"},
        {",##0", 1234.5, "1.235"},
        {",##0", -1234567, "-1.234.567"},
        // The return notes' discount values and rates.
        // A negative value takes the second section as it stands (the discount prints only above 0).
        {"#,0.00;0", -30, "30"},
        {"#,0.00;0", 30, "30,00"},
        {"0%", 12, "12%"},
        {"###%", 0, "%"},
        {"##0.00%", 12.5, "12,50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " " << c.value);
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
    }
}

// Sections are split at ";" into positive, negative and zero. The value is rounded before the
// choice is final: 0.001 under two decimals uses the zero section, and -0.001 without a zero
// section prints by the first. A filled negative section gets no automatic minus, so -5.5 under
// "#,0.00;0" gives "6". An empty negative section falls back to the first one with a minus
// ("-1,00"), and an empty zero section falls back to it too.
TEST(FormatFloat, Sections) {
    const Case cases[] = {
        {",0.00;-,0.00", -1234.5, "-1.234,50"},
        {",0.00;-,0.00", 1234.5, "1.234,50"},
        {",0.00;-,0.00", 0, "0,00"},
        {",0.00;-,0.00", -0.001, "0,00"},
        {"#,0.00;-#,0.00", -0.5, "-0,50"},
        {"#,0.00;0", -5.5, "6"},  // the negative section has no sign of its own
        {"#,0.00;0", 5.5, "5,50"},
        {"#,0.00;0", 0, "0,00"},
        {"#,0.00;(#,0.00)", -1234.5, "(1.234,50)"},
        {"#,0.000;(#,0.000)", -1.5, "(1,500)"},
        {"0.00;-0.00;\"zero\"", 0, "zero"},
        {"0.00;-0.00;\"zero\"", 0.001, "zero"},
        {"0.00;;\"zero\"", -1, "-1,00"},
        {"0.00;-0.00;", 0, "0,00"},
        {"\"R$ \",0.00", 5, "R$ 5,00"},
        {"'Total: '0", 7, "Total: 7"},
        {"0\" kg\"", 12, "12 kg"},
        {"0\";\"0", 1, "0;1"},  // a quoted ";" does not start a section
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " " << c.value);
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
    }
}

// Decimal and integer arguments have to keep their digits all the way. 123456789012345678.90 has
// 20 significant digits and 9223372036854775807 has 19, more than a double can hold; passing
// through one would turn the latter into ...808.
TEST(FormatFloat, ExactDecimalsAndIntegers) {
    // Takes a decimal point, unlike StrToDecimal, which is tested below with a comma.
    auto D = [](const char* s) { return Decimal::fromString(QString::fromLatin1(s)); };
    EXPECT_EQ(FormatFloat(",0.00", D("1234.565")), QStringLiteral("1.234,57"));
    EXPECT_EQ(FormatFloat(",0.00", D("-0.005")), QStringLiteral("-0,01"));
    EXPECT_EQ(FormatFloat(",0.00", D("-0.0049")), QStringLiteral("0,00"));
    EXPECT_EQ(FormatFloat(",0.00", D("123456789012345678.90")), QStringLiteral("123.456.789.012.345.678,90"));
    EXPECT_EQ(FormatFloat("###,###,##0.00", D("0.00")), QStringLiteral("0,00"));
    // The optional "#" places drop trailing zeros even though the Decimal was written with four
    // decimals.
    EXPECT_EQ(FormatFloat("0.##", D("2.5000")), QStringLiteral("2,5"));
    EXPECT_EQ(FormatFloat(",0.000", D("0.0005")), QStringLiteral("0,001"));
    EXPECT_EQ(FormatFloat("000000", std::int64_t(42)), QStringLiteral("000042"));
    EXPECT_EQ(FormatFloat("000000", 42), QStringLiteral("000042"));
    EXPECT_EQ(FormatFloat(",0", 9223372036854775807LL), QStringLiteral("9.223.372.036.854.775.807"));
    EXPECT_EQ(FormatFloat("0", std::int64_t(-7)), QStringLiteral("-7"));
}

TEST(FormatFloat, OddValuesAndMasks) {
    EXPECT_EQ(FormatFloat("", 1234.5), QStringLiteral("1234,5"));  // empty mask: general form
    // Values that are not finite bypass the mask and come out as words, with the sign kept for
    // infinity.
    EXPECT_EQ(FormatFloat(",0.00", std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(FormatFloat(",0.00", -INFINITY), QStringLiteral("-INF"));
    // 1e300 has 301 integer digits, which take 100 thousand separators; the comma and two decimals
    // add 3, so 301 + 100 + 3 = 404. Only the length is compared, which shows that nothing is cut
    // off or switched to an exponent.
    EXPECT_EQ(FormatFloat(",0.00", 1e300).size(), 404);
    EXPECT_EQ(FormatFloat("0.00", 1e-300), QStringLiteral("0,00"));
}

// The Brazilian separators must come from the library's own settings. With an American default
// locale, code that asked QLocale would print "1,234.50" and read "1234,5" differently.
TEST(FormatFloat, DoesNotDependOnTheMachineLocale) {
    // A default-constructed QLocale takes the current default, so this has to run before
    // setDefault for the restore at the end to work.
    QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatFloat(",0.00", 1234.5), QStringLiteral("1.234,50"));
    EXPECT_DOUBLE_EQ(rtl::StrToFloat(QStringLiteral("1234,5")), 1234.5);
    QLocale::setDefault(saved);
}

TEST(FormatFloat, OtherSettingsOnRequest) {
    // A local copy with the two separators swapped. In the mask "," and "." keep their roles
    // whatever the settings are; only the printed characters change, so ",0.00" now gives
    // "1,234.50".
    rtl::FormatSettings ponto = rtl::FormatSettings::brasil();
    ponto.decimalSeparator = u'.';
    ponto.thousandSeparator = u',';
    EXPECT_EQ(FormatFloat(",0.00", 1234.5, ponto), QStringLiteral("1,234.50"));
    EXPECT_DOUBLE_EQ(rtl::StrToFloat(QStringLiteral("9999.999"), ponto), 9999.999);
    // the Brazilian settings are untouched
    EXPECT_EQ(FormatFloat(",0.00", 1234.5), QStringLiteral("1.234,50"));
}

// The general form keeps at most 15 significant digits and drops trailing zeros. 123456789012345
// has 15 integer digits and prints plainly; one digit more switches to an exponent and rounds,
// giving "1,23456789012346E15". At the small end 0.00001 is still plain, while 0.000001 becomes
// "1E-6".
TEST(FloatToStr, GeneralForm) {
    const struct {
        double v;
        const char* expected;
    } cases[] = {
        {1234.5, "1234,5"},   {0.1, "0,1"},       {100, "100"},         {0, "0"},
        {-2.5, "-2,5"},       {1e20, "1E20"},     {0.00001, "0,00001"}, {0.000001, "1E-6"},
        {1.0 / 3, "0,333333333333333"},           {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1,23456789012346E15"},                    {-0.000012345, "-0,000012345"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v);
        EXPECT_EQ(rtl::FloatToStr(c.v), QString::fromLatin1(c.expected)) << c.v;
    }
    // Trailing zeros are dropped for Decimal as well, so the scale of the stored number does not
    // show.
    EXPECT_EQ(rtl::FloatToStr(Decimal::fromString(u"1234.5000")), QStringLiteral("1234,5"));
    EXPECT_EQ(rtl::FloatToStr(Decimal::fromString(u"-0.10")), QStringLiteral("-0,1"));
}

// Surrounding blanks, a leading sign, an exponent and a missing integer part are accepted.
TEST(StrToFloat, BrazilianNumbers) {
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("1234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("-0,5"), -0.5);
    EXPECT_DOUBLE_EQ(rtl::StrToFloat(" 12 "), 12);
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("+3"), 3);
    EXPECT_DOUBLE_EQ(rtl::StrToFloat("1,5E3"), 1500);
    EXPECT_DOUBLE_EQ(rtl::StrToFloat(",5"), 0.5);
    // The thousands point is refused, so text made with ",0.00" cannot be read back once it has a
    // group separator. "1.5" fails for the same reason: the point is not taken as a decimal sign.
    for (const char* bad : {"1.234,56", "abc", "", "1,2,3", "1E", "12 3", "--1", "1.5"}) {
        double v;
        EXPECT_FALSE(rtl::TryStrToFloat(QString::fromLatin1(bad), v)) << bad;
    }
    try {
        rtl::StrToFloat("abc");
        // Reached only if nothing was thrown; it ends the test as failed. The throwing form is
        // called here because the message, with the input quoted in it, is part of the contract.
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'abc' não é um valor de ponto flutuante válido"));
    }
    EXPECT_DOUBLE_EQ(rtl::StrToFloatDef("x", 7), 7);
    // Unlike the double functions, this one keeps the scale: four typed decimals stay four, zeros
    // included.
    EXPECT_EQ(rtl::StrToDecimal("1234,5600").toString(), QStringLiteral("1234.5600"));
    EXPECT_EQ(rtl::StrToDecimal("-0,01").toString(), QStringLiteral("-0.01"));
    EXPECT_THROW(rtl::StrToDecimal("1.234,00"), rtl::EConvertError);
    // An exponent that StrToFloat accepts is refused here.
    EXPECT_THROW(rtl::StrToDecimal("1,5E3"), rtl::EConvertError);
}

TEST(StrToInt, Integers) {
    EXPECT_EQ(rtl::StrToInt(" 42 "), 42);
    // The lowest 64-bit value has no positive counterpart, so a parser that reads the digits first
    // and negates afterwards would overflow on it.
    EXPECT_EQ(rtl::StrToInt("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(rtl::StrToIntDef("4,2", -1), -1);
    // The row of twenty nines is well formed but exceeds 64 bits; it has to fail rather than wrap
    // or clamp. A sign without digits fails too.
    for (const char* bad : {"", "1.0", "abc", "99999999999999999999", "+", "++1"}) {
        std::int64_t v;
        EXPECT_FALSE(rtl::TryStrToInt(QString::fromLatin1(bad), v)) << bad;
    }
    try {
        rtl::StrToInt("x1");
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'x1' não é um valor inteiro válido"));
    }
}

// Letters mean the same in either case. "nn" is the minute, while "mm" is the month unless it
// follows the hour: "hh:mm" gives "07:08", but "yyyy-mm" gives "2024-03". Doubling a letter pads
// with a zero, three and four letters give short and long names, and quoted text is copied. Names
// are Portuguese.
TEST(FormatDateTime, PatternsOfTheSystem) {
    // Day, month, hour, minute and second are all single-digit and different, so a lost zero or
    // two swapped fields show in the result.
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 8, 9, 12));
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 07:08:09"},
        {"DDMMYYYYHHMMSS", "05032024070809"},  // MM right after HH is the minute
        {"ddmmyyyyhhmmss", "05032024070809"},
        {"hh:nn:ss", "07:08:09"},
        {"hh:nn:ss.zzz", "07:08:09.012"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"YYYY-MM-DD", "2024-03-05"},
        {"YYYY-MM-DD hh:nn:ss", "2024-03-05 07:08:09"},
        {"yyyy-mm-dd hh:nn:ss", "2024-03-05 07:08:09"},
        {"mm/dd/yyyy h:nn:ss", "03/05/2024 7:08:09"},
        {"dd/mm/yyyy h:nn", "05/03/2024 7:08"},
        {"dd/mm/yyyy hh:nn", "05/03/2024 07:08"},
        {"DD/MM/YYYY HH:NN", "05/03/2024 07:08"},
        {"DD/MM/YYYY", "05/03/2024"},
        {"DDMMYY", "050324"},
        {"DDMMYYYY", "05032024"},
        {"DD", "05"},
        {"YYYY", "2024"},
        {"yyyy-mm", "2024-03"},
        {"dd-mm-yyyy", "05-03-2024"},
        {"hh:mm", "07:08"},
        {"d/m/yy", "5/3/24"},
        {"dddd, d 'de' mmmm 'de' yyyy", "terça-feira, 5 de março de 2024"},
        {"ddd dd/mmm", "ter 05/mar"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "terça-feira, 5 de março de 2024"},
        {"c", "05/03/2024 07:08:09"},
        {"t", "07:08"},
        {"tt", "07:08:09"},
        {"\"Dia\" dd", "Dia 05"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern);
        EXPECT_EQ(rtl::FormatDateTime(QString::fromLatin1(c.pattern), t), QString::fromUtf8(c.expected)) << c.pattern;
    }
    // The marker switches the hour to twelve-hour counting, so 13:05 becomes "01:05". Its case
    // follows the pattern: "am/pm" prints "pm", and "ampm" below prints "AM".
    EXPECT_EQ(rtl::FormatDateTime("hh:nn am/pm", QDateTime(QDate(2024, 1, 1), QTime(13, 5))), QStringLiteral("01:05 pm"));
    // Hour 0 is shown as 12, not 0.
    EXPECT_EQ(rtl::FormatDateTime("h:nn ampm", QDateTime(QDate(2024, 1, 1), QTime(0, 5))), QStringLiteral("12:05 AM"));
    // "c" leaves the time out at exactly midnight, so a midnight timestamp looks like a plain
    // date.
    EXPECT_EQ(rtl::FormatDateTime("c", QDateTime(QDate(2024, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2024"));
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", QDate(1999, 12, 31)), QStringLiteral("31/12/1999"));
    // An invalid date gives empty text instead of an error.
    EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", QDateTime()), QString());
    EXPECT_EQ(rtl::DateToStr(QDate(2024, 1, 2)), QStringLiteral("02/01/2024"));
    EXPECT_EQ(rtl::TimeToStr(QTime(23, 59, 1)), QStringLiteral("23:59:01"));
    EXPECT_EQ(rtl::DateTimeToStr(t), QStringLiteral("05/03/2024 07:08:09"));
}

// Days and months may have one or two digits, and surrounding blanks are ignored.
TEST(StrToDate, BrazilianDates) {
    EXPECT_EQ(rtl::StrToDate("05/03/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(rtl::StrToDate(" 5/3/2024 "), QDate(2024, 3, 5));
    EXPECT_EQ(rtl::StrToDate("29/02/2024"), QDate(2024, 2, 29));
    EXPECT_EQ(rtl::StrToDate("05/03/24"), QDate(2024, 3, 5));
    // The year may be left out. Only the month is compared, so the test does not depend on which
    // year is filled in.
    EXPECT_EQ(rtl::StrToDate("05/03").month(), 3);
    // The date must exist in the calendar (29/02 fails in 2023 but passes in 2024), and the day
    // comes first, so "05/13/2024" has no month 13. Extra parts and a three-digit day are refused
    // too.
    for (const char* bad : {"31/02/2024", "29/02/2023", "2024-03-05", "", "05/13/2024", "a/b/c", "05/03/2024/1",
                            "00/01/2024", "005/03/2024"}) {
        QDate d;
        EXPECT_FALSE(rtl::TryStrToDate(QString::fromLatin1(bad), d)) << bad;
    }
    try {
        rtl::StrToDate("31/02/2024");
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'31/02/2024' não é uma data válida"));
    }
    EXPECT_EQ(rtl::StrToDateTime("05/03/2024 07:08:09"), QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    // A missing time counts as midnight.
    EXPECT_EQ(rtl::StrToDateTime("05/03/2024"), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(rtl::StrToTime("7:08"), QTime(7, 8));
    // Milliseconds follow a comma, whereas the format pattern tested above prints them after a
    // point.
    EXPECT_EQ(rtl::StrToTime("07:08:09,250"), QTime(7, 8, 9, 250));
    EXPECT_THROW(rtl::StrToTime("25:00"), rtl::EConvertError);
    // A valid date does not excuse a bad time: the whole text fails.
    EXPECT_THROW(rtl::StrToDateTime("05/03/2024 xx"), rtl::EConvertError);
}
