/*
 * Writes amounts out in Portuguese words and compares the whole text, through the free function
 * rtl::Extenso and through the TExtenso component. The table amounts enter as decimal text parsed
 * into Decimal, so cents such as 0.01 are exact and don't pass through a double. The cases pin how
 * groups of three digits are joined, when "de" stands before the currency and how cents round. The
 * later tests cover refused amounts and other currency words.
 */
#include <gtest/gtest.h>

#include "QtPrint.h"

#include "platform/rtl/Errors.h"
#include "platform/rtl/Extenso.h"

using rtl::Decimal;

// A last group below 100 or an exact hundred is joined with "e" (1001 gives "mil e um", 1100 "mil
// e cem"), while 1110 gives "mil cento e dez" without it. One thousand is "mil", not "um mil".
// "de" appears only when nothing follows the millions or higher groups: 1000000 is "um milhão de
// reais", but 1000001 is "um milhão e um reais". Half a cent rounds up.
TEST(Extenso, AmountsInWords) {
    const struct {
        const char* valor;
        const char* texto;
    } cases[] = {
        {"0", "zero reais"},
        {"0.01", "um centavo"},
        {"0.5", "cinquenta centavos"},
        {"0.005", "um centavo"},
        {"0.004", "zero reais"},
        {"1", "um real"},
        {"1.01", "um real e um centavo"},
        {"2", "dois reais"},
        {"2.02", "dois reais e dois centavos"},
        {"10", "dez reais"},
        {"14", "quatorze reais"},
        {"15.15", "quinze reais e quinze centavos"},
        {"21", "vinte e um reais"},
        {"99.99", "noventa e nove reais e noventa e nove centavos"},
        {"100", "cem reais"},
        {"101", "cento e um reais"},
        {"110", "cento e dez reais"},
        {"200", "duzentos reais"},
        {"345", "trezentos e quarenta e cinco reais"},
        {"999", "novecentos e noventa e nove reais"},
        {"1000", "mil reais"},
        {"1001", "mil e um reais"},
        {"1100", "mil e cem reais"},
        {"1110", "mil cento e dez reais"},
        {"1234.78", "mil duzentos e trinta e quatro reais e setenta e oito centavos"},
        {"2000", "dois mil reais"},
        {"21000", "vinte e um mil reais"},
        {"100000", "cem mil reais"},
        {"101000", "cento e um mil reais"},
        {"999999.99", "novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
        {"1000000", "um milhão de reais"},
        {"1000000.50", "um milhão de reais e cinquenta centavos"},
        {"1000001", "um milhão e um reais"},
        {"1001000", "um milhão e mil reais"},
        {"1200000", "um milhão e duzentos mil reais"},
        {"2000000", "dois milhões de reais"},
        {"2500000", "dois milhões e quinhentos mil reais"},
        {"1234567.89",
         "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove centavos"},
        {"1000000000", "um bilhão de reais"},
        {"3000000000.01", "três bilhões de reais e um centavo"},
        {"1000000000000", "um trilhão de reais"},
        {"999999999999999.99",
         "novecentos e noventa e nove trilhões novecentos e noventa e nove bilhões novecentos e noventa e nove "
         "milhões novecentos e noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valor);
        EXPECT_EQ(rtl::Extenso(Decimal::fromString(QString::fromLatin1(c.valor))), QString::fromUtf8(c.texto))
            << c.valor;
    }
}

TEST(Extenso, RefusesWhatCannotBeWritten) {
    EXPECT_THROW(rtl::Extenso(Decimal::fromString(u"-1")), rtl::EConvertError);
    EXPECT_THROW(rtl::Extenso(Decimal::fromString(u"1000000000000000")), rtl::EConvertError);
    // Below the limit as typed, but rounding to cents carries it to 1000000000000000, so the range
    // has to hold for the rounded amount.
    EXPECT_THROW(rtl::Extenso(Decimal::fromString(u"999999999999999.995")), rtl::EConvertError);
}

TEST(Extenso, ComponentWithItsCurrencyWords) {
    rtl::TExtenso e;
    e.Value = Decimal::fromString(u"1.5");
    EXPECT_EQ(e.Text(), QStringLiteral("um real e cinquenta centavos"));
    // The order is fixed: currency singular, currency plural, cent singular, cent plural.
    e.Moeda = {QStringLiteral("dólar"), QStringLiteral("dólares"), QStringLiteral("cent"), QStringLiteral("cents")};
    e.Value = Decimal(2000000);
    EXPECT_EQ(e.Text(), QStringLiteral("dois milhões de dólares"));
}
