// The registry answer's reader on its own, without the document server or the database.
#include <gtest/gtest.h>

#include "billing/U_SEFAZ_Retorno.h"

using namespace billing;

TEST(RetornoCadastro, EntitiesDecodeToRealCharactersOnly) {
    struct Caso {
        const char *texto, *lido;
    } casos[] = {
        {"Pre&#231;o &amp; Cia", "Preço & Cia"},
        {"A&#x1F600;B", "A\xF0\x9F\x98\x80" "B"},
        {"nulo &#0; fica", "nulo &#0; fica"},
        // A half of a surrogate pair is no character: the reference stays as written.
        {"meio &#xD800; par", "meio &#xD800; par"},
        {"fora &#x110000; fica", "fora &#x110000; fica"},
        {"desconhecida &copy;", "desconhecida &copy;"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(sefaz::DecodificaHtml(QString::fromUtf8(c.texto)), QString::fromUtf8(c.lido));
    }
}

TEST(RetornoCadastro, EachRegistrationOfAnAnswerOfSeveralIsReadInOrder) {
    const QString resposta = QStringLiteral(
        "<retConsCad><infCons><cStat>112</cStat><xMotivo>V</xMotivo></infCad>"
        "<infCad><IE>1</IE></infCad>lixo<infCad><IE>2</IE><ender><CEP>85801000</CEP></ender></infCad><infCad><IE>3</IE>"
        "</infCons></retConsCad>");
    const std::vector<QString> e = sefaz::ElementosCadastro(resposta);
    ASSERT_EQ(e.size(), 2u);
    TXMLCadastro c;
    sefaz::LeCadastro(e[1], QStringLiteral("PR"), c, false, {});
    EXPECT_EQ(c.IE, "2");
    EXPECT_EQ(c.CEP, "85801-000");
    TXMLCadastro lido;
    sefaz::LeRetorno(resposta, QStringLiteral("PR"), lido, {});
    EXPECT_EQ(lido.SituacaoRetorno, "112");
    // The first closing tag comes before the first opening one: no registration is read.
    EXPECT_EQ(lido.IE, "");
    EXPECT_EQ(sefaz::ValorTag(QStringLiteral("IE"), QStringLiteral("</IE><IE>1</IE>")), "");
}
