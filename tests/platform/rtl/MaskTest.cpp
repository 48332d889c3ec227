/*
 * Lays values into edit masks and compares the filled text. A mask has up to three parts split by
 * ";": the pattern, a flag for whether the value already holds the literals, and a blank
 * character. The two tests divide along that flag, since it decides whether literals are inserted
 * or matched.
 */
#include <gtest/gtest.h>

#include "QtPrint.h"

#include "platform/rtl/Mask.h"

using rtl::FormatMaskText;

// With flag 0 the literals are inserted between the characters. Places without a character print
// as spaces, even where the third part is "_". A leading "!" moves the gaps to the left, so
// "1232024" becomes " 1/23/2024"; a backslash makes the next character literal.
TEST(FormatMaskText, MasksWithoutLiteralsInTheValue) {
    const struct {
        const char* mask;
        const char* value;
        const char* expected;
    } cases[] = {
        {"000-###-#######;0;_", "0010010000123", "001-001-0000123"},
        {"000-###-#######-#;0;", "00100100001231", "001-001-0000123-1"},
        {"#;0;", "12345", "12345"},
        {"99.999.999/9999-99;0;_", "12345678000195", "12.345.678/0001-95"},
        {"999.999.999-99;0;_", "11144477735", "111.444.777-35"},
        {"99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_",
         "52060433009911002506550120000007800267301615", "52-0604-33.009.911/0025-06-55-012-000000780-026730161-5"},
        {"9999999\\.99\\.9999\\.9\\.99\\.9999;0;_", "00012345620248260001", "0001234.56.2024.8.26.0001"},
        {"999.999.999-99;0;_", "123", "123.   .   -  "},
        {"!99/99/0000;0;_", "1232024", " 1/23/2024"},
        {"lll 9a99;0;_", "ABC1D23", "ABC 1D23"},
        {"00000000;0;_", "", "        "},
        {"99/99/0000;0;_", "05032024", "05/03/2024"},
        {"!99/99/0000;0;", "05032024", "05/03/2024"},
        {"!99/99/0000;0;", "5032024", " 5/03/2024"},
        {"!99/99/0000;0;", "", "  /  /    "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " / " << c.value);
        EXPECT_EQ(FormatMaskText(QString::fromLatin1(c.mask), QString::fromLatin1(c.value)),
                  QString::fromLatin1(c.expected))
            << c.mask << " / " << c.value;
    }
}

// Without a flag, or with 1, a literal in the value closes its field early and the rest is padded:
// "5/3/2024" gives "5 /3 /2024".
TEST(FormatMaskText, MasksWhoseValueHoldsTheLiterals) {
    const struct {
        const char* mask;
        const char* value;
        const char* expected;
    } cases[] = {
        {"99/99/0000", "05/03/2024", "05/03/2024"},
        {"99/99/0000", "5/3/2024", "5 /3 /2024"},
        {"!99/99/0000;1;_", "05/03/2024", "05/03/2024"},
        {"0000000 0", "1234567 8", "1234567 8"},
        {"LLL 0A00", "ABC 1D23", "ABC 1D23"},
        {"LLL 0A00", "ABC 1234", "ABC 1234"},
        {"LLL 0A00", "ABC 1D2", "ABC 1D2 "},
        {"LLL 0A00", "", "        "},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << " / " << c.value);
        EXPECT_EQ(FormatMaskText(QString::fromLatin1(c.mask), QString::fromLatin1(c.value)),
                  QString::fromLatin1(c.expected))
            << c.mask << " / " << c.value;
    }
}
