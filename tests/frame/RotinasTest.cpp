#include <gtest/gtest.h>

#include "QtPrint.h"

#include <QFileInfo>
#include <openssl/sha.h>

#include "frame/Rotinas.h"
#include "platform/rtl/Errors.h"

using namespace Rotinas;

TEST(Rotinas, PaddingNeverCuts) {
    EXPECT_EQ(AlinhaDireita("abc", 6), QStringLiteral("   abc"));
    EXPECT_EQ(AlinhaDireita("abc", 2), QStringLiteral("abc"));
    EXPECT_EQ(AlinhaDireita("abc", 3), QStringLiteral("abc"));
    EXPECT_EQ(AlinhaDireita(" ab ", 6), QStringLiteral("  ab"));  // pad counted on the untrimmed text
    EXPECT_EQ(AlinhaEsquerda("abc", 6), QStringLiteral("abc   "));
    EXPECT_EQ(AlinhaEsquerda("  abc", 6), QStringLiteral("abc "));
    EXPECT_EQ(AlinhaEsquerda("abcdefg", 3), QStringLiteral("abcdefg"));
    EXPECT_EQ(ZerosEsquerda("123", 6), QStringLiteral("000123"));
    EXPECT_EQ(ZerosEsquerda("1234567", 6), QStringLiteral("1234567"));
    EXPECT_EQ(ZerosEsquerda("", 3), QStringLiteral("000"));
}

TEST(Rotinas, TrimmingOnlyBlanks) {
    EXPECT_EQ(RemoveEspacosEsquerda("   abc "), QStringLiteral("abc "));
    EXPECT_EQ(RemoveEspacosDireita(" abc   "), QStringLiteral(" abc"));
    EXPECT_EQ(RemoveEspacos("  a b  "), QStringLiteral("a b"));
    EXPECT_EQ(RemoveEspacos("\tab\t"), QStringLiteral("\tab\t"));  // only the blank counts
    EXPECT_EQ(RemoveEspacos("    "), QString());
    EXPECT_EQ(SomenteNumeros("11.222.333/0001-81"), QStringLiteral("11222333000181"));
    EXPECT_EQ(SomenteNumeros("abc"), QString());
}

TEST(Rotinas, RepeatingReplacingDeleting) {
    EXPECT_EQ(ReplicaCaractere(u'-', 3), QStringLiteral("---"));
    EXPECT_EQ(ReplicaCaractere(u'-', 0), QString());
    EXPECT_EQ(ReplicaCaractere(u'-', -2), QString());
    EXPECT_EQ(ReplicaTexto("ab", 3), QStringLiteral("ababab"));
    EXPECT_EQ(ReplicaTexto("ab", -1), QString());
    EXPECT_EQ(Espacos(4), QStringLiteral("    "));
    EXPECT_EQ(Espacos(-1), QString());
    EXPECT_EQ(TrocaCaractere("1.234.567", u'.', u','), QStringLiteral("1,234,567"));
    EXPECT_EQ(ApagaTexto("abcdef", 2, 3), QStringLiteral("aef"));
    EXPECT_EQ(ApagaTexto("abcdef", 5, 10), QStringLiteral("abcd"));
    EXPECT_EQ(ApagaTexto("abcdef", 0, 2), QStringLiteral("abcdef"));
    EXPECT_EQ(ApagaTexto("abcdef", 7, 1), QStringLiteral("abcdef"));
}

TEST(Rotinas, DatesAndNull) {
    EXPECT_EQ(NomeMes(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(NomeMes(3), QStringLiteral("Março"));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
    EXPECT_THROW(NomeMes(0), rtl::EConvertError);
    EXPECT_THROW(NomeMes(13), rtl::EConvertError);
    std::uint16_t a, m, d, h, n, s, z;
    DecodificaDataHora(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 999)), a, m, d, h, n, s, z);
    EXPECT_EQ((std::vector<int>{a, m, d, h, n, s, z}), (std::vector<int>{2024, 2, 29, 23, 59, 58, 999}));
    EXPECT_EQ(PrimeiroDiaMes(QDate(2024, 2, 29)), QDate(2024, 2, 1));
    EXPECT_EQ(NVL(QVariant(), 5).toInt(), 5);
    EXPECT_EQ(NVL(QVariant(QMetaType::fromType<QString>()), "x").toString(), QStringLiteral("x"));
    EXPECT_EQ(NVL(0, 5).toInt(), 0);
    EXPECT_EQ(NVL(QStringLiteral("a"), "x").toString(), QStringLiteral("a"));
    EXPECT_TRUE(QFileInfo(CaminhoModulo()).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(CaminhoModulo()));
}

TEST(Rotinas, RemoveAcentosTable) {
    EXPECT_EQ(RemoveAcentos(QString()), QString());
    EXPECT_EQ(RemoveAcentos("ã"), QStringLiteral("a"));
    EXPECT_EQ(RemoveAcentos("ç"), QStringLiteral("c"));
    EXPECT_EQ(RemoveAcentos("Ü ü × ð"), QStringLiteral("Ü ü × ð"));
    EXPECT_EQ(RemoveAcentos("AÇÃO É Útil"), QStringLiteral("ACAO E Util"));
    EXPECT_EQ(RemoveAcentos("d'Ávila \"x\""), QStringLiteral("d Avila  x "));
    EXPECT_EQ(RemoveAcentos("nº 1ª 2° ²³ µ"), QStringLiteral("no 1a 2o 23 u"));
    EXPECT_EQ(RemoveAcentos("¡¢£¤¥¦§©¬±¶¼½¾¿"), QStringLiteral("Ic  yao        "));
    EXPECT_EQ(RemoveAcentos("ÀÁÂÃÄÅÆ ÈÉÊË ÌÍÎÏ Ð Ñ ÒÓÔÕÖØ ÙÚÛ Ý Þ ß"),
              QStringLiteral("AAAAAAA EEEE IIII D N OOOOOO UUU Y   b"));
    EXPECT_EQ(RemoveAcentos("àáâãäåæ èéêë ìíîï ñ òóôõöø ÷ ùúû ý þ ÿ"),
              QStringLiteral("aaaaaaa eeee iiii n oooooo   uuu y   y"));
    EXPECT_EQ(RemoveAcentos("ŒœŠŸŽžƒ”†‡“"), QStringLiteral("RSSYZzf   “"));
}

TEST(Rotinas, TiraAcentosKeepsCase) {
    EXPECT_EQ(TiraAcentos("ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ"), QStringLiteral("AAAAA C EEEE IIII N OOOOO UUUU"));
    EXPECT_EQ(TiraAcentos("àáâãä ç èéêë ìíîï ñ òóôõö ùúûü"), QStringLiteral("aaaaa c eeee iiii n ooooo uuuu"));
    EXPECT_EQ(TiraAcentos("Å Ø ß 'x'"), QStringLiteral("Å Ø ß 'x'"));
}

TEST(Rotinas, NumbersFromText) {
    EXPECT_EQ(CNPJNumerico("11.222.333/0001-81"), QStringLiteral("11222333000181"));
    EXPECT_EQ(CNPJNumerico("00.000.000/0001-91"), QStringLiteral("00000000000191"));
    EXPECT_EQ(CNPJNumerico(""), QStringLiteral("00000000000000"));
    EXPECT_EQ(CNPJNumerico("abc"), QStringLiteral("00000000000000"));
    EXPECT_EQ(CNPJNumerico("123"), QStringLiteral("00000000000123"));
    EXPECT_DOUBLE_EQ(TextoParaValor("1.234,56", 0), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaValor("-0,5", 0), -0.5);
    EXPECT_DOUBLE_EQ(TextoParaValor("abc", -1), -1);
    EXPECT_DOUBLE_EQ(TextoParaValor("", 7), 7);
    EXPECT_DOUBLE_EQ(TextoParaValor("1,2,3", 7), 7);
    EXPECT_EQ(TextoParaValor("1.234.567,89", rtl::Decimal()).toString(), QStringLiteral("1234567.89"));
    EXPECT_EQ(TextoParaValor("x", rtl::Decimal(3)).toString(), QStringLiteral("3"));
}

TEST(Rotinas, ArredondaHalfToEven) {
    const struct {
        int n;
        double v;
        double r;
    } cases[] = {
        {2, 2.675, 2.68}, {2, 2.665, 2.66}, {2, 2.6651, 2.67}, {0, 0.5, 0},   {0, 1.5, 2},     {0, 2.5, 2},
        {0, -2.5, -2},    {2, -1.005, -1.0}, {2, 1.015, 1.02}, {3, 1.0005, 1.0}, {1, 0.05, 0.0}, {-1, 25, 20},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.v);
        EXPECT_DOUBLE_EQ(Arredonda(c.n, c.v), c.r) << c.n << " " << c.v;
    }
    EXPECT_EQ(Arredonda(2, rtl::Decimal::fromString(u"10.125")).toString(), QStringLiteral("10.12"));
    EXPECT_EQ(Arredonda(2, rtl::Decimal::fromString(u"10.135")).toString(), QStringLiteral("10.14"));
}

// Known documents: the access-key example of the NF-e manual (check digit 5), the CNPJ
// 11.222.333/0001-81 and 00.000.000/0001-91, the CPF 111.444.777-35.
TEST(Rotinas, Modulo11) {
    EXPECT_EQ(Modulo11("5206043300991100250655012000000780026730161", 9, false), QStringLiteral("5"));
    EXPECT_EQ(Modulo11("112223330001", 9, false), QStringLiteral("8"));
    EXPECT_EQ(Modulo11("1122233300018", 9, false), QStringLiteral("1"));
    EXPECT_EQ(Modulo11("000000000001", 9, false), QStringLiteral("9"));
    EXPECT_EQ(Modulo11("0000000000019", 9, false), QStringLiteral("1"));
    EXPECT_EQ(Modulo11("111444777", 99, false), QStringLiteral("3"));
    EXPECT_EQ(Modulo11("1114447773", 99, false), QStringLiteral("5"));
    // bare remainder: 6·2 = 12, 12 mod 11 = 1; without the flag that gives 0
    EXPECT_EQ(Modulo11("6", 9, true), QStringLiteral("1"));
    EXPECT_EQ(Modulo11("6", 9, false), QStringLiteral("0"));
    EXPECT_EQ(Modulo11("5", 9, true), QStringLiteral("10"));
    EXPECT_EQ(Modulo11("", 9, false), QStringLiteral("0"));
    EXPECT_THROW(Modulo11("12a4", 9, false), rtl::EConvertError);
}

TEST(Rotinas, DigitoVerificador) {
    const struct {
        const char* n;
        int m10;
        int m11;
    } cases[] = {{"10", 9, 8}, {"19", 0, 1}, {"28", 1, 0}, {"1234", 4, 3}, {"0019", 0, 1}, {"12.34", 4, 3}, {"", 0, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n);
        EXPECT_EQ(DigitoVerificador(c.n, 10), c.m10) << c.n;
        EXPECT_EQ(DigitoVerificador(c.n, 11), c.m11) << c.n;
    }
    EXPECT_EQ(DigitoVerificador("6", 11), 0);  // weighted sum 12, remainder 1
    EXPECT_THROW(DigitoVerificador("123", 7), rtl::EConvertError);
    EXPECT_EQ(DigitoVerificador7("1234567"), QStringLiteral("4"));
    EXPECT_EQ(DigitoVerificador7("123"), QStringLiteral("6"));
    EXPECT_EQ(DigitoVerificador7("0"), QStringLiteral("0"));
    EXPECT_THROW(DigitoVerificador7("12345678"), rtl::EConvertError);
    EXPECT_THROW(DigitoVerificador7("12a"), rtl::EConvertError);
}

// A slip of bank 237 for R$ 123,45, due factor 9999, built by hand from the layout.
TEST(Rotinas, BarCodeAndTypedLine) {
    const QString barra = QStringLiteral("23797999900000123453381260070000000000000008");
    const QString linha = QStringLiteral("23793381286007000000900000000083799990000012345");
    EXPECT_TRUE(ValidaCodigoBarras(barra));
    QString errada = barra;
    errada[4] = u'6';
    EXPECT_FALSE(ValidaCodigoBarras(errada));
    errada = barra;
    errada[30] = u'1';
    EXPECT_FALSE(ValidaCodigoBarras(errada));
    EXPECT_FALSE(ValidaCodigoBarras(barra.left(43)));
    QString letra = barra;
    letra[10] = u'x';
    EXPECT_THROW(ValidaCodigoBarras(letra), rtl::EConvertError);

    EXPECT_TRUE(ValidaLinhaDigitavel(linha));
    for (int pos : {9, 20, 31, 0, 15, 25}) {
        QString l = linha;
        l[pos] = l[pos] == u'0' ? u'1' : u'0';
        EXPECT_FALSE(ValidaLinhaDigitavel(l)) << pos;
    }
    EXPECT_EQ(CodigoBarrasDaLinhaDigitavel(linha), barra);
    // The fields' digits still match: the general digit, the due factor and the amount are caught
    // by the general digit of the bar code the line stands for.
    for (int pos : {32, 33, 40, 46}) {
        QString l = linha;
        l[pos] = l[pos] == u'9' ? u'8' : QChar(l[pos].unicode() + 1);
        EXPECT_FALSE(ValidaLinhaDigitavel(l)) << pos;
    }
    EXPECT_FALSE(ValidaLinhaDigitavel(linha.left(46)));
    EXPECT_THROW(ValidaLinhaDigitavel(QStringLiteral("23793.38128 60070.000009 00000.000083 7 99990000012345").left(47)),
                 rtl::EConvertError);
}

TEST(Rotinas, Sha1PublishedVectors) {
    EXPECT_EQ(SHA1Hex(SHA1Texto("abc")), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(SHA1Hex(SHA1Texto("")), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    EXPECT_EQ(SHA1Hex(SHA1Texto("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              QStringLiteral("84983e441c3bd26ebaae4aa1f95129e5e54670f1"));
    EXPECT_EQ(SHA1Hex(SHA1Texto(QString(1000000, u'a'))), QStringLiteral("34aa973cd4c4daa4f61eeb2bdbad27316534016f"));
    EXPECT_EQ(SHA1Texto("abc").size(), 20);
    EXPECT_THROW(SHA1Texto(QStringLiteral("€")), rtl::EConvertError);
    EXPECT_EQ(SHA1Hex(QByteArray("\x00\x0f\xa0\xff", 4)), QStringLiteral("000fa0ff"));
}

TEST(Rotinas, Sha1Steps) {
    TSHA1Context c;
    SHA1Inicia(c);
    SHA1Atualiza(c, "ab");
    SHA1Atualiza(c, "c");
    EXPECT_EQ(SHA1Hex(SHA1Finaliza(c)), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    // One transform of the padded block of "abc" from the initial state gives the digest.
    unsigned char bloco[64] = {'a', 'b', 'c', 0x80};
    bloco[63] = 24;
    SHA1Inicia(c);
    SHA1Transforma(c, bloco);
    SHA_CTX raw;
    std::memcpy(&raw, c.estado, sizeof raw);
    EXPECT_EQ(raw.h0, 0xa9993e36u);
    EXPECT_EQ(raw.h4, 0x9cd0d89du);
}

TEST(Rotinas, CodificaBase64) {
    EXPECT_EQ(CodificaBase64("abc"), QStringLiteral("OM9Z"));
    EXPECT_EQ(CodificaBase64("A"), QStringLiteral("GG"));
    EXPECT_EQ(CodificaBase64(""), QString());
    EXPECT_EQ(CodificaBase64("ab"), QStringLiteral("OM8"));
    EXPECT_EQ(CodificaBase64(QString(QChar(0xFF)) + QChar(0xFF) + QChar(0xFF)), QStringLiteral("////"));
    EXPECT_EQ(CodificaBase64(QString(3, QChar(0))), QStringLiteral("0000"));
    EXPECT_EQ(CodificaBase64("a9993e36"), QStringLiteral("OJavEJDbCpO"));
    EXPECT_THROW(CodificaBase64(QStringLiteral("€")), rtl::EConvertError);
}
