#include <gtest/gtest.h>

#include "platform/rtl/Abort.h"

TEST(Abort, IsItsOwnKind) {
    EXPECT_THROW(rtl::Abort(), rtl::EAbort);
}
