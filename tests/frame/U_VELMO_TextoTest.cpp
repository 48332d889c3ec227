/*
 * Checks text helpers, the IIf choice, rounding to whole numbers, the reversible text cipher and
 * the SEFAZ return records, all by plain calls without a database. CriptografaTexto writes
 * hexadecimal in mode E and reads it back in mode D. Called without a key of its own, it follows
 * ChaveCriptografia, which an environment variable can replace. That variable belongs to the whole
 * process, so the tests that need the built-in key unset it first, and the one that sets it takes
 * it away again.
 */
#include <gtest/gtest.h>

#include "QtPrint.h"

#include <cstdlib>

#include "frame/U_RetornoSefaz.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/rtl/Errors.h"

using namespace velmo;

TEST(U_VELMO, TextoEmUmaLinha) {
    EXPECT_EQ(TextoEmUmaLinha("  linha um  \r\n  linha dois\r\n"), QStringLiteral("linha um linha dois"));
    EXPECT_EQ(TextoEmUmaLinha("a\nb\rc"), QStringLiteral("a b c"));
    // An empty line adds no text but keeps its separator, so two spaces stand between a and b.
    EXPECT_EQ(TextoEmUmaLinha("a\n\nb"), QStringLiteral("a  b"));
    EXPECT_EQ(TextoEmUmaLinha("\tso uma\t"), QStringLiteral("so uma"));
    EXPECT_EQ(TextoEmUmaLinha(QStringLiteral("  ")), QString());
    EXPECT_EQ(TextoEmUmaLinha(""), QString());
}

TEST(U_VELMO, SeparaTexto) {
    EXPECT_EQ(SeparaTexto("a;b;;c", ";"), (QStringList{"a", "b", "", "c"}));
    // Each character of the second argument separates on its own; it is not one long separator.
    // Line breaks are dropped and do not split, so "tr\nes" comes back as "tres".
    EXPECT_EQ(SeparaTexto("a;b|c", ";|"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(SeparaTexto("um\r\ndois;tr\nes", ";"), (QStringList{"umdois", "tres"}));
    EXPECT_EQ(SeparaTexto(";", ";"), (QStringList{"", ""}));
    EXPECT_EQ(SeparaTexto("abc", ""), (QStringList{"abc"}));
    EXPECT_EQ(SeparaTexto("", ";"), (QStringList{""}));
}

TEST(U_VELMO, RemovedAndReplacedCharacters) {
    // The space before Ç stays when the letter is dropped, so the result ends in a space.
    EXPECT_EQ(RemoveCaracteres("Atenção! a:b <c> d? Ç"), QStringLiteral("Atenão ab c d "));
    EXPECT_EQ(NomeArquivoValido("a\"b*c/d:e<f>g?h\\i|j k.pdf"), QStringLiteral("a-b-c-d-e-f-g-h-i-j k.pdf"));
    EXPECT_EQ(NomeArquivoValido("../nota"), QStringLiteral("..-nota"));
}

TEST(U_VELMO, IIf) {
    EXPECT_EQ(IIf(true, "S", "N").toString(), QStringLiteral("S"));
    EXPECT_EQ(IIf(false, "S", "N").toString(), QStringLiteral("N"));
    EXPECT_EQ(IIf(1, 10, 20).toInt(), 10);
    EXPECT_EQ(IIf(0.0, 10, 20).toInt(), 20);
    EXPECT_EQ(IIf(QStringLiteral("True"), 1, 2).toInt(), 1);
    EXPECT_EQ(IIf(QStringLiteral("false"), 1, 2).toInt(), 2);
    EXPECT_EQ(IIf(QStringLiteral("0"), 1, 2).toInt(), 2);
    EXPECT_THROW(IIf(QVariant(), 1, 2), rtl::EConvertError);
    EXPECT_THROW(IIf(QStringLiteral("talvez"), 1, 2), rtl::EConvertError);
}

TEST(U_VELMO, ArredondaInteiro) {
    // The results are those of adding 0.5 and cutting off toward zero: 2.5 becomes 3.0 and gives
    // 3, while -2.9 becomes -2.4 and gives -2. Negative halves therefore go up, -2.5 to -2.
    const struct {
        const char* v;
        std::int64_t r;
    } cases[] = {{"2.5", 3}, {"2.49", 2}, {"2.4999", 2}, {"0.5", 1}, {"0", 0},
                 {"-2.5", -2}, {"-2.9", -2}, {"-0.5", 0}, {"1234567.5", 1234568}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v);
        EXPECT_EQ(ArredondaInteiro(rtl::Decimal::fromString(QString::fromLatin1(c.v))), c.r) << c.v;
    }
    EXPECT_EQ(ArredondaInteiro(2.5), 3);
    EXPECT_EQ(ArredondaInteiro(-2.9), -2);
}

TEST(U_VELMO, CriptografaTextoRoundTrips) {
    unsetenv("VELMO_CHAVE_CRIPTOGRAFIA");
    // The last text is 200 characters long, more than the 47 of the built-in key, so the key must
    // serve for texts longer than itself.
    for (const QString& t : {QStringLiteral("CHAVE-0123456789abcdef"), QStringLiteral("Aprovação 2024"),
                             QStringLiteral("x"), QString(200, u'z')}) {
        for (const QString& k : {QString(), QStringLiteral("xyz")}) {
            const QString e = CriptografaTexto("E", t, k);
            // Two digits for the leading byte and two for each character: "x" gives 4 digits.
            EXPECT_EQ(e.size(), 2 + 2 * t.size());
            EXPECT_EQ(CriptografaTexto("D", e, k), t);
        }
    }
    // The same text comes out differently (the first byte is random).
    QSet<QString> firsts;
    for (int i = 0; i < 20; ++i) firsts.insert(CriptografaTexto("E", "abc", "").left(2));
    EXPECT_GT(firsts.size(), 1);
    // Every character code 1 … 254 round-trips.
    QString all;
    for (int c = 1; c <= 254; ++c) all.append(QChar(c));
    EXPECT_EQ(CriptografaTexto("D", CriptografaTexto("E", all, ""), ""), all);
}

// Values written with the built-in constant must still read.
TEST(U_VELMO, CriptografaTextoReadsValuesOfTheBuiltInKey) {
    unsetenv("VELMO_CHAVE_CRIPTOGRAFIA");
    // Fixed values show a change in the cipher that a round trip would miss, since there both
    // directions would change together.
    EXPECT_EQ(CriptografaTexto("D", "3C2E0076EF58DF2272D4434EC38E9DE13FD261F272AE57", ""),
              QStringLiteral("CHAVE-0123456789abcdef"));
    EXPECT_EQ(CriptografaTexto("D", "3c2e0076ef58df2272d4434ec38e9de13fd261f272ae57", ""),
              QStringLiteral("CHAVE-0123456789abcdef"));
    EXPECT_EQ(CriptografaTexto("D", "FF39D039F906501B93594B5CFC64A1", "xyz"), QStringLiteral("Aprovação 2024"));
    EXPECT_EQ(ChaveCriptografia().size(), 47);
}

TEST(U_VELMO, CriptografaTextoKeyFromTheSetting) {
    setenv("VELMO_CHAVE_CRIPTOGRAFIA", "outra chave da instalacao", 1);
    EXPECT_EQ(ChaveCriptografia(), QStringLiteral("outra chave da instalacao"));
    const QString e = CriptografaTexto("E", "segredo", "");
    EXPECT_EQ(CriptografaTexto("D", e, ""), QStringLiteral("segredo"));
    EXPECT_NE(CriptografaTexto("D", "3C2E0076EF58DF2272D4434EC38E9DE13FD261F272AE57", ""),
              QStringLiteral("CHAVE-0123456789abcdef"));
    unsetenv("VELMO_CHAVE_CRIPTOGRAFIA");
    // What was written under the setting no longer reads once the setting is gone.
    EXPECT_NE(CriptografaTexto("D", e, ""), QStringLiteral("segredo"));
}

TEST(U_VELMO, CriptografaTextoErrors) {
    // The mode is case-sensitive, and an unknown one gives an empty result instead of an error.
    EXPECT_EQ(CriptografaTexto("e", "abc", ""), QString());
    EXPECT_EQ(CriptografaTexto("X", "abc", ""), QString());
    EXPECT_EQ(CriptografaTexto("", "abc", ""), QString());
    try {
        // 3C passes as the leading byte; the error names the pair that cannot be read.
        CriptografaTexto("D", "3CZZ", "");
        FAIL();
    } catch (const rtl::EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'ZZ' não é um valor hexadecimal válido"));
    }
    EXPECT_THROW(CriptografaTexto("D", "3C", ""), rtl::EConvertError);   // only the leading byte
    EXPECT_THROW(CriptografaTexto("D", "", ""), rtl::EConvertError);
    EXPECT_THROW(CriptografaTexto("D", "3C2E0", ""), rtl::EConvertError);  // odd length
    // Characters have to lie between 1 and 254: the euro sign is far above, and 0 and 255 are just
    // outside.
    EXPECT_THROW(CriptografaTexto("E", QStringLiteral("€"), ""), rtl::EConvertError);
    EXPECT_THROW(CriptografaTexto("E", QString(QChar(0)), ""), rtl::EConvertError);
    EXPECT_THROW(CriptografaTexto("E", QString(QChar(255)), ""), rtl::EConvertError);
}

TEST(U_RetornoSefaz, RecordsAreValues) {
    TRetornoManager r;
    EXPECT_EQ(r.id_documento, 0);
    EXPECT_FALSE(r.EPEC);
    EXPECT_TRUE(r.XML.isEmpty());
    r.id_documento = 1234567890123LL;
    r.chaveAcesso = QStringLiteral("52060433009911002506550120000007800267301615");
    r.XML = QStringList{"<nfeProc>", "</nfeProc>"};
    TRetornoRecibo recibo;
    recibo.nRec = QStringLiteral("521000012345678");
    recibo.cStat = QStringLiteral("104");
    recibo.protNFe.append(r);
    TRetornoRecibo copia = recibo;
    // Copying the receipt copies its list too, so clearing the XML here leaves the two lines in
    // recibo.
    copia.protNFe[0].XML.clear();
    EXPECT_EQ(recibo.protNFe[0].XML.size(), 2);
    EXPECT_EQ(copia.protNFe[0].id_documento, 1234567890123LL);
    TArrayRetornoSefaz vazio;
    EXPECT_TRUE(vazio.isEmpty());
}
