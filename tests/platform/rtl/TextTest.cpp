/*
 * Pins the string helpers, which count positions from 1 and not from 0 as QString does. Requests
 * out of range are cut to what exists or give an empty string, and trimming takes tabs and line
 * breaks as well as spaces.
 */
#include <gtest/gtest.h>

#include "QtPrint.h"

#include "platform/rtl/Text.h"

TEST(Text, CopyAndPos) {
    const QString s = QStringLiteral("abcdef");
    EXPECT_EQ(rtl::Copy(s, 1, 3), QStringLiteral("abc"));
    EXPECT_EQ(rtl::Copy(s, 5, 80), QStringLiteral("ef"));
    EXPECT_EQ(rtl::Copy(s, 0, 2), QStringLiteral("ab"));
    EXPECT_EQ(rtl::Copy(s, 7, 1), QString());
    EXPECT_EQ(rtl::Copy(s, 2, 0), QString());
    EXPECT_EQ(rtl::Copy(s, 2, -1), QString());
    EXPECT_EQ(rtl::Pos("cd", s), 3);
    EXPECT_EQ(rtl::Pos("a", s), 1);
    // 0 means not found, also for an empty search text.
    EXPECT_EQ(rtl::Pos("x", s), 0);
    EXPECT_EQ(rtl::Pos("", s), 0);
}

TEST(Text, TrimRemovesControlCharactersToo) {
    EXPECT_EQ(rtl::Trim(" \t\r\nab c\n "), QStringLiteral("ab c"));
    EXPECT_EQ(rtl::TrimLeft("  ab "), QStringLiteral("ab "));
    EXPECT_EQ(rtl::TrimRight("  ab \t"), QStringLiteral("  ab"));
    EXPECT_EQ(rtl::Trim("   "), QString());
}
