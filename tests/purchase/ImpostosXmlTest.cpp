// The tax groups of a supplier's item or CT-e read as the import screens read them: a table of
// fragments, each with the texts it gives (rate, ST rate, base, ST base, value, ST value, situation).
#include <gtest/gtest.h>

#include "platform/fiscal/DocumentoXml.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Impostos.h"

using platform::fiscal::DocumentoXml;
using purchase::TextosImposto;

namespace {

// The order here must match the order of the strings in each expected list, since the two are
// compared position by position. The two base reduction texts are left out, so this table does not
// notice what a reader puts in them.
std::vector<QString> textos(const TextosImposto& t) { return {t.aliquota, t.aliquotaST, t.base, t.baseST, t.valor, t.valorST, t.situacao}; }

}  // namespace

// The situation text depends on the group: an item's ICMS joins origin and CST, so orig 1 with CST
// 10 gives 110, while Simples Nacional gives its CSOSN alone and a CT-e, IPI, PIS or COFINS group
// its bare CST.
TEST(ImpostosXml, EachGroupGivesItsTextsAndAnUnreadGroupGivesNone) {
    using Leitor = TextosImposto (*)(const platform::fiscal::NoXml&);
    struct Caso {
        const char* nome;
        // A plain function pointer lets one loop run the item and CT-e readers alike, so a new
        // reader fits the table only if it has this same signature.
        Leitor leitor;
        const char* xml;
        // Texts are expected exactly as the XML writes them: 7 stays 7 and 50.00 keeps its zeros.
        // An absent element gives an empty text, except in CT-e ICMS45, where rate, base and value
        // are 0 though the fragment carries none of them.
        std::vector<QString> esperado;
    } casos[] = {
        {"ICMS00", purchase::retornaICMSItem,
         "<ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC><vBC>50.00</vBC><pICMS>12.00</pICMS><vICMS>6.00</vICMS></ICMS00></ICMS>",
         {"12.00", "", "50.00", "", "6.00", "", "000"}},
        {"ICMS10", purchase::retornaICMSItem,
         "<ICMS><ICMS10><orig>1</orig><CST>10</CST><vBC>10</vBC><pICMS>7</pICMS><vICMS>0.70</vICMS><vBCST>12</vBCST><pICMSST>18</pICMSST>"
         "<vICMSST>1.46</vICMSST></ICMS10></ICMS>",
         {"7", "18", "10", "12", "0.70", "1.46", "110"}},
        {"ICMS40 relief", purchase::retornaICMSItem, "<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>3.00</vICMSDeson></ICMS40></ICMS>",
         {"", "", "", "", "3.00", "", "040"}},
        {"Simples Nacional", purchase::retornaICMSItem,
         "<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>2.50</pCredSN><vCredICMSSN>1.25</vCredICMSSN></ICMSSN101></ICMS>",
         {"2.50", "", "", "", "1.25", "", "101"}},
        {"ICMSST not read", purchase::retornaICMSItem, "<ICMS><ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>1</vBCSTRet></ICMSST></ICMS>",
         {"", "", "", "", "", "", ""}},
        {"CT-e ICMS90", purchase::retornaICMSCTe,
         "<imp><ICMS><ICMS90><CST>90</CST><pRedBC>10.00</pRedBC><vBC>900.00</vBC><pICMS>12.00</pICMS><vICMS>108.00</vICMS>"
         "<vCred>5.00</vCred></ICMS90></ICMS></imp>",
         {"12.00", "10.00", "900.00", "900.00", "108.00", "5.00", "90"}},
        {"CT-e ICMS45", purchase::retornaICMSCTe, "<imp><ICMS><ICMS45><CST>40</CST></ICMS45></ICMS></imp>", {"0", "", "0", "", "0", "", "40"}},
        {"CT-e other state not read", purchase::retornaICMSCTe,
         "<imp><ICMS><ICMSOutraUF><CST>90</CST><vBCOutraUF>1</vBCOutraUF></ICMSOutraUF></ICMS></imp>", {"", "", "", "", "", "", ""}},
        {"IPI taxed", purchase::retornaIPIItem, "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100</vBC><pIPI>5</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>",
         {"5", "", "100", "", "5.00", "", "50"}},
        {"no IPI", purchase::retornaIPIItem, "<imposto/>", {"", "", "", "", "", "", ""}},
        {"PIS rate", purchase::retornaPISItem, "<PIS><PISAliq><CST>01</CST><vBC>50</vBC><pPIS>1.65</pPIS><vPIS>0.83</vPIS></PISAliq></PIS>",
         {"1.65", "", "50", "", "0.83", "", "01"}},
        {"COFINS quantity", purchase::retornaCOFINSItem,
         "<COFINS><COFINSQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>1</vAliqProd><vCOFINS>10.00</vCOFINS></COFINSQtde></COFINS>",
         {"", "", "", "", "10.00", "", "03"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new document for each row keeps one fragment's nodes out of the next, and it stays
        // alive while the reader walks its root.
        DocumentoXml d;
        d.Carrega(QByteArray(c.xml));
        // QString compares null and empty as equal, so an expected "" accepts either. A mismatch
        // does not stop the loop, and the remaining rows still run.
        EXPECT_EQ(textos(c.leitor(d.Raiz())), c.esperado);
    }
}

// The rule varies by kind of key. A supplier code only loses its outer spaces and keeps its
// hyphen. An IPI situation is filled with zeros to three characters, so 50 becomes 050 and 5.3,
// losing its dot, becomes 053. A PIS/COFINS situation stays at two, yet an empty one still becomes
// 000.
TEST(ImpostosXml, TheLearnedKeysAreTheSameForLookingUpAndLearning) {
    using purchase::ChaveDePara;
    struct Caso {
        ChaveDePara tipo;
        const char *valor, *chave;
    } casos[] = {
        {ChaveDePara::CodigoFornecedor, " AB-1020 ", "AB-1020"},
        {ChaveDePara::CodigoFornecedor, "X1020", "X1020"},
        {ChaveDePara::SituacaoIpi, "50", "050"},
        {ChaveDePara::SituacaoIpi, "", "000"},
        {ChaveDePara::SituacaoIpi, "5.3", "053"},
        {ChaveDePara::SituacaoIcms, "", "000"},
        {ChaveDePara::SituacaoIcms, "010", "010"},
        {ChaveDePara::SituacaoPisCofins, "", "000"},
        {ChaveDePara::SituacaoPisCofins, "01", "01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(purchase::NormalizaChaveDePara(c.tipo, QString::fromLatin1(c.valor)), QString::fromLatin1(c.chave));
    }
}
