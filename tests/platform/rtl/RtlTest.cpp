#include <gtest/gtest.h>

#include <QString>

#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"

TEST(Abort, IsItsOwnKind) {
    EXPECT_THROW(rtl::Abort(), rtl::EAbort);
}

// Each guard does its work when the scope ends, on a normal exit and when an abort leaves it.
TEST(ScopeGuards, RunWhenTheScopeEndsHoweverItEnds) {
    for (bool aborta : {false, true}) {
        SCOPED_TRACE(aborta ? "abort" : "normal exit");
        int fim = 0;
        bool ocupado = false;
        QString texto = QStringLiteral("antes");
        bool ocupadoDentro = false;
        try {
            rtl::ScopeExit conta{[&] { ++fim; }};
            rtl::FlagUp flag{ocupado};
            rtl::Restore volta{texto};
            ocupadoDentro = ocupado;
            texto = QStringLiteral("durante");
            if (aborta) rtl::Abort();
        } catch (const rtl::EAbort&) {
        }
        EXPECT_EQ(fim, 1);
        EXPECT_TRUE(ocupadoDentro);
        EXPECT_FALSE(ocupado);
        EXPECT_EQ(texto, QStringLiteral("antes"));
    }
}
