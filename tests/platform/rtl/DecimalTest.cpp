/*
 * Pins down exact decimal arithmetic: parsing and printing, the operations, rounding, comparison
 * and conversion to and from binary numbers. A value carries a scale, the number of places it
 * prints. Checks that go through S compare the text and so the scale as well, while checks on two
 * Decimal values compare the number alone, as 1.5 equal to 1.50 shows.
 */
#include <gtest/gtest.h>

#include "QtPrint.h"

#include <climits>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"

using rtl::Decimal;
using rtl::Rounding;

namespace {
Decimal D(const char* s) { return Decimal::fromString(QString::fromLatin1(s)); }
QString S(const Decimal& d) { return d.toString(); }
}  // namespace

// The scale survives, so trailing zeros stay, while outer blanks, a plus sign and leading zeros
// go, and .5 gains its zero. The 38 nines are accepted; the next test refuses 39 digits.
TEST(Decimal, NumericTextRoundTrips) {
    struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"-1234.5600", "-1234.5600"}, {"0", "0"},       {"0.00", "0.00"},  {"12", "12"},
        {"  7.5 ", "7.5"},            {"+3.10", "3.10"}, {".5", "0.5"},     {"-0.001", "-0.001"},
        {"00012.3400", "12.3400"},    {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(S(D(c.in)), QString::fromLatin1(c.out)) << c.in;
    }
}

TEST(Decimal, BadTextIsRefusedInPortuguese) {
    for (const char* bad : {"", " ", "1,5", "abc", "1.2.3", "--1", "-", ".", "1e3", "NaN", "12a",
                            "123456789012345678901234567890123456789"}) {
        Decimal d;
        EXPECT_FALSE(Decimal::tryParse(QString::fromLatin1(bad), d)) << bad;
    }
    try {
        D("1,5");
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1,5' não é um número decimal válido"));
    }
}

// A round double's own text is "1e+05"; a cell holding one still reads as its number.
TEST(Decimal, AVariantReadsAsTheNumberItHolds) {
    const struct {
        QVariant v;
        const char* esperado;
    } casos[] = {
        {QVariant(100000.0), "100000"}, {QVariant(0.1), "0.1"},       {QVariant(-2500000.5), "-2500000.5"},
        {QVariant(qint64(7)), "7"},     {QVariant(12), "12"},         {QVariant(QStringLiteral(" 1234.50 ")), "1234.50"},
        {QVariant(), "0"},              {QVariant(QString()), "0"},
    };
    // A null variant or a null string reads as 0, unlike the empty text given to tryParse, which
    // is refused. Text with a comma still throws.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.v.toString().toStdString());
        EXPECT_EQ(Decimal::fromVariant(c.v), D(c.esperado));
    }
    EXPECT_THROW(Decimal::fromVariant(QVariant(QStringLiteral("1,5"))), rtl::EConvertError);
}

// Adding keeps the larger scale (1.10 + 2.205 has 3 places), and multiplying adds the two scales
// (-0.125 * 8 has 3 + 0, hence -1.000).
TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    EXPECT_EQ(S(D("1.10") + D("2.205")), QStringLiteral("3.305"));
    EXPECT_EQ(S(D("1.10") - D("2.205")), QStringLiteral("-1.105"));
    EXPECT_EQ(S(D("1.5") * D("2.25")), QStringLiteral("3.375"));
    EXPECT_EQ(S(D("-0.125") * D("8")), QStringLiteral("-1.000"));
    EXPECT_EQ(S(Decimal(3) * D("19.99")), QStringLiteral("59.97"));
    EXPECT_EQ(S(-D("4.20")), QStringLiteral("-4.20"));
    // Starts at 0 with no places, takes the scale of 0.01 and ends at exactly 10.00; the same
    // steps summed in double would drift.
    Decimal acc;
    for (int i = 0; i < 1000; ++i) acc += D("0.01");
    EXPECT_EQ(S(acc), QStringLiteral("10.00"));
}

TEST(Decimal, DivisionAtAStatedScale) {
    EXPECT_EQ(S(Decimal(10).divide(Decimal(3), 2)), QStringLiteral("3.33"));
    EXPECT_EQ(S(Decimal(2).divide(Decimal(3), 2)), QStringLiteral("0.67"));
    EXPECT_EQ(S(Decimal(-2).divide(Decimal(3), 2)), QStringLiteral("-0.67"));
    EXPECT_EQ(S(Decimal(2).divide(Decimal(-3), 4)), QStringLiteral("-0.6667"));
    // 1 / 8 is 0.125, a tie at 2 places, so the modes part here: half-even keeps the even 2,
    // half-away goes up to 0.13, and truncation drops the 5.
    EXPECT_EQ(S(Decimal(1).divide(Decimal(8), 2, Rounding::HalfEven)), QStringLiteral("0.12"));
    EXPECT_EQ(S(Decimal(1).divide(Decimal(8), 2, Rounding::HalfAwayFromZero)), QStringLiteral("0.13"));
    EXPECT_EQ(S(Decimal(1).divide(Decimal(8), 2, Rounding::Truncate)), QStringLiteral("0.12"));
    EXPECT_EQ(S(D("100.00").divide(D("0.25"), 0)), QStringLiteral("400"));
    EXPECT_EQ(S(D("1234.5678").divide(D("1000"), 2)), QStringLiteral("1.23"));
    EXPECT_THROW(Decimal(1).divide(Decimal(), 2), rtl::EZeroDivide);
}

// Ties are decided on the decimal digits: 2.665 lies halfway, so half-even gives 2.66 and
// half-away 2.67, while 2.6651 is past halfway and gives 2.67 in both. Negative places round left
// of the point: 1250 at -2 is 12.5 hundreds, hence 1200 or 1300. A zero result prints without a
// sign, as -0.5 shows.
TEST(Decimal, RoundingHalfEvenAndHalfAway) {
    struct {
        const char* v;
        int places;
        const char* even;
        const char* away;
    } cases[] = {
        {"2.675", 2, "2.68", "2.68"},  {"2.665", 2, "2.66", "2.67"},   {"-2.665", 2, "-2.66", "-2.67"},
        {"0.5", 0, "0", "1"},          {"1.5", 0, "2", "2"},           {"2.5", 0, "2", "3"},
        {"-2.5", 0, "-2", "-3"},       {"-0.5", 0, "0", "-1"},         {"2.6651", 2, "2.67", "2.67"},
        {"1.005", 2, "1.00", "1.01"},  {"7", 2, "7.00", "7.00"},       {"0.125", 2, "0.12", "0.13"},
        {"1250", -2, "1200", "1300"},  {"1350", -2, "1400", "1400"},   {"999.995", 2, "1000.00", "1000.00"},
        {"0.0049", 2, "0.00", "0.00"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v);
        EXPECT_EQ(S(D(c.v).roundHalfEven(c.places)), QString::fromLatin1(c.even)) << c.v;
        EXPECT_EQ(S(D(c.v).roundHalfAwayFromZero(c.places)), QString::fromLatin1(c.away)) << c.v;
    }
    EXPECT_EQ(S(D("-2.669").round(2, Rounding::Truncate)), QStringLiteral("-2.66"));
}

TEST(Decimal, Comparisons) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_GT(D("10"), D("9.99"));
    EXPECT_LT(D("-10"), D("-9.99"));
    EXPECT_LE(D("0.00"), Decimal());
    EXPECT_NE(D("0.001"), Decimal());
    EXPECT_GT(D("0.0000000001"), Decimal());
    // These differ beyond the digits a double can hold, so a comparison made through double would
    // find them equal.
    EXPECT_LT(D("123456789012345678901234567.89"), D("123456789012345678901234567.9"));
}

TEST(Decimal, ConversionsToAndFromDoubleAndIntegers) {
    EXPECT_EQ(S(Decimal::fromDouble(0.1)), QStringLiteral("0.1"));
    // 1.005 has no exact binary form; fromDouble still yields the short decimal, not the long
    // expansion of the stored value.
    EXPECT_EQ(S(Decimal::fromDouble(1.005)), QStringLiteral("1.005"));
    EXPECT_EQ(S(Decimal::fromDouble(-1234.56)), QStringLiteral("-1234.56"));
    EXPECT_EQ(S(Decimal::fromDouble(1e20)), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(S(Decimal::fromDouble(0)), QStringLiteral("0"));
    EXPECT_THROW(Decimal::fromDouble(std::nan("")), rtl::EConvertError);
    EXPECT_DOUBLE_EQ(D("0.1").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(D("-1234.5600").toDouble(), -1234.56);
    EXPECT_EQ(S(Decimal(std::int64_t(INT64_MAX))), QStringLiteral("9223372036854775807"));
    EXPECT_EQ(S(Decimal(std::int64_t(INT64_MIN))), QStringLiteral("-9223372036854775808"));
    EXPECT_EQ(D("-3.9").toInt64(), -3);
    EXPECT_EQ(D("3.9").toInt64(), 3);
    EXPECT_THROW(D("99999999999999999999").toInt64(), rtl::EOverflow);
    // Units count the last place: 12345 units at scale 2 are 123.45. digits() goes the other way
    // and keeps the trailing zero.
    EXPECT_EQ(S(Decimal::fromUnits(12345, 2)), QStringLiteral("123.45"));
    EXPECT_EQ(S(D("12.5000").normalized()), QStringLiteral("12.5"));
    EXPECT_EQ(S(D("12.5").withScale(4)), QStringLiteral("12.5000"));
    EXPECT_EQ(D("12.50").digits(), QByteArray("1250"));
}

TEST(Decimal, OverflowIsReportedNotWrapped) {
    Decimal big = D("10000000000000000000000000000000000000");  // 10^37
    EXPECT_THROW(big * Decimal(100), rtl::EOverflow);
    // 10^38 plus 9 * 10^37 is 1.9 * 10^38. The check holds whether a product or the sum is what
    // throws.
    EXPECT_THROW(big * Decimal(10) + big * Decimal(9), rtl::EOverflow);
    EXPECT_THROW(D("1").withScale(39), rtl::EConvertError);
}
