/*
 * Checks the conversions between QString and Windows-1252 bytes, the reduction to plain ASCII, and
 * the repair of UTF-8 text that was once decoded as that code page.
 */
#include <gtest/gtest.h>

#include "QtPrint.h"

#include "platform/rtl/Charset.h"
#include "platform/rtl/Errors.h"

TEST(Charset, Windows1252BothWays) {
    const QString t = QStringLiteral("Ação € “ok” – Œ ÿ");
    const QByteArray b = rtl::ToWindows1252(t);
    EXPECT_EQ(b, QByteArray("A\xE7\xE3o \x80 \x93ok\x94 \x96 \x8C \xFF"));
    EXPECT_EQ(rtl::FromWindows1252(b), t);
    EXPECT_EQ(rtl::ToWindows1252(QString()), QByteArray());
}

// Without a substitute the first missing character throws and is named in the message; with '?' it
// becomes one byte. Byte 0x81 has no character in the code page, so decoding it throws too.
TEST(Charset, CharactersOutsideTheCodePage) {
    try {
        rtl::ToWindows1252(QStringLiteral("a日b"));
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Caractere \"日\" não existe na página de código Windows-1252"));
    }
    EXPECT_EQ(rtl::ToWindows1252(QStringLiteral("a日b€"), '?'), QByteArray("a?b\x80"));
    EXPECT_THROW(rtl::FromWindows1252(QByteArray("a\x81z")), rtl::EConvertError);
}

TEST(Charset, AsciiTransliteration) {
    EXPECT_EQ(rtl::ToAscii(QStringLiteral("Ação Über straße “x” – Œuvre ½ nº 2² São João")),
              QStringLiteral("Acao Uber strasse \"x\" - OEuvre ? no 22 Sao Joao"));
    EXPECT_EQ(rtl::ToAscii(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(rtl::ToAscii(QStringLiteral("日")), QStringLiteral("?"));
}

// Ç is C3 87 in UTF-8, which the code page shows as Ã‡; going back to bytes restores it. In FEIJÃO
// the C3 is followed by a plain O, which is not valid UTF-8, so the text stays.
TEST(Charset, Utf8ReadAsWindows1252ComesBackOnlyWhenItWasSo) {
    const struct {
        const char *caso, *texto, *esperado;
    } casos[] = {
        {"plain ASCII", "PRODUTO 1", "PRODUTO 1"},
        {"UTF-8 once read as the code page", "A\u00c3\u2021\u00c3\u0161CAR CRISTAL", "A\u00c7\u00daCAR CRISTAL"},
        {"already right", "FEIJ\u00c3O CARIOCA", "FEIJ\u00c3O CARIOCA"},
        {"outside the code page", "CAF\u00c9 \u65e5", "CAF\u00c9 \u65e5"},
        {"empty", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(rtl::Utf8LidoComoWindows1252(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado));
    }
}
