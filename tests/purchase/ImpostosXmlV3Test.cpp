// The tax groups of an NF-e 4.00 item or a CT-e as the third-generation import screen reads
// them: each ICMS group with its nine texts (rate, ST rate, base, ST base, value, ST value, base
// reduction, ST base reduction, situation), the CT-e groups, and what a reader leaves of the item
// read before.
#include <gtest/gtest.h>

#include "platform/fiscal/DocumentoXml.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Impostos.h"

namespace impostosv3 {

using platform::fiscal::DocumentoXml;
using platform::fiscal::NoXml;
using purchase::TextosImposto;

std::vector<QString> nove(const TextosImposto& t) {
    return {t.aliquota, t.aliquotaST, t.base, t.baseST, t.valor, t.valorST, t.reducao, t.reducaoST, t.situacao};
}

TextosImposto le(TextosImposto (*leitor)(const NoXml&), const char* xml) {
    DocumentoXml d;
    d.Carrega(QByteArray(xml));
    return leitor(d.Raiz());
}

// Every element a group may carry, with a value of its own, so that a text in the wrong place shows.
#define TODOS                                                                                                                  \
    "<vBC>1</vBC><pICMS>2</pICMS><vICMS>3</vICMS><vBCST>4</vBCST><pICMSST>5</pICMSST><vICMSST>6</vICMSST><pRedBC>7</pRedBC>" \
    "<pRedBCST>8</pRedBCST><vICMSDeson>9</vICMSDeson><pCredSN>10</pCredSN><vCredICMSSN>11</vCredICMSSN><vBCSTRet>12</vBCSTRet>" \
    "<vICMSSTRet>13</vICMSSTRet>"

TEST(ImpostosXmlV3, EveryICMSGroupOfAnItemGivesItsNineTexts) {
    struct Caso {
        const char* xml;
        std::vector<QString> esperado;  // aliq, aliqST, base, baseST, valor, valorST, red, redST, situacao
    } casos[] = {
        {"<ICMS><ICMS00><orig>0</orig><CST>00</CST>" TODOS "</ICMS00></ICMS>", {"2", "", "1", "", "3", "", "", "", "000"}},
        {"<ICMS><ICMS10><orig>1</orig><CST>10</CST>" TODOS "</ICMS10></ICMS>", {"2", "5", "1", "4", "3", "6", "", "8", "110"}},
        {"<ICMS><ICMS20><orig>0</orig><CST>20</CST>" TODOS "</ICMS20></ICMS>", {"2", "", "1", "", "3", "", "7", "", "020"}},
        {"<ICMS><ICMS30><orig>0</orig><CST>30</CST>" TODOS "</ICMS30></ICMS>", {"", "5", "", "4", "", "6", "", "8", "030"}},
        // Kept as the layout's readers have it: the relief stands as the ICMS value.
        {"<ICMS><ICMS40><orig>0</orig><CST>40</CST>" TODOS "</ICMS40></ICMS>", {"", "", "", "", "9", "", "", "", "040"}},
        {"<ICMS><ICMS51><orig>0</orig><CST>51</CST>" TODOS "</ICMS51></ICMS>", {"2", "", "1", "", "3", "", "", "", "051"}},
        {"<ICMS><ICMS60><orig>0</orig><CST>60</CST>" TODOS "</ICMS60></ICMS>", {"", "", "", "", "", "", "", "", "060"}},
        {"<ICMS><ICMS70><orig>0</orig><CST>70</CST>" TODOS "</ICMS70></ICMS>", {"2", "5", "1", "4", "3", "6", "7", "8", "070"}},
        {"<ICMS><ICMS90><orig>2</orig><CST>90</CST>" TODOS "</ICMS90></ICMS>", {"2", "5", "1", "4", "3", "6", "", "8", "290"}},
        {"<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN>" TODOS "</ICMSSN101></ICMS>", {"10", "", "", "", "11", "", "", "", "101"}},
        {"<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN>" TODOS "</ICMSSN102></ICMS>", {"", "", "", "", "", "", "", "", "102"}},
        {"<ICMS><ICMSSN201><orig>0</orig><CSOSN>201</CSOSN>" TODOS "</ICMSSN201></ICMS>", {"10", "", "", "", "11", "", "", "", "201"}},
        {"<ICMS><ICMSSN202><orig>0</orig><CSOSN>202</CSOSN>" TODOS "</ICMSSN202></ICMS>", {"", "", "", "", "", "", "", "", "202"}},
        {"<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN>" TODOS "</ICMSSN500></ICMS>", {"", "", "12", "13", "", "", "", "", "500"}},
        {"<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN>" TODOS "</ICMSSN900></ICMS>", {"2", "5", "1", "4", "3", "6", "", "8", "900"}},
        // No situation anywhere: the last group gives what it has.
        {"<ICMS><ICMSSN900><orig>0</orig>" TODOS "</ICMSSN900></ICMS>", {"2", "5", "1", "4", "3", "6", "", "8", ""}},
        // The sharing and substitution groups are not read.
        {"<ICMS><ICMSPart><orig>0</orig><CST>10</CST>" TODOS "</ICMSPart></ICMS>", {"", "", "", "", "", "", "", "", ""}},
        {"<ICMS><ICMSST><orig>0</orig><CST>41</CST>" TODOS "</ICMSST></ICMS>", {"", "", "", "", "", "", "", "", ""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(nove(le(purchase::retornaIcmsNFe, c.xml)), c.esperado);
    }
    // Read after an item with a reduction, an item without one has none.
    le(purchase::retornaIcmsNFe, "<ICMS><ICMS20><orig>0</orig><CST>20</CST>" TODOS "</ICMS20></ICMS>");
    EXPECT_EQ(le(purchase::retornaIcmsNFe, "<ICMS><ICMS00><orig>0</orig><CST>00</CST><vBC>1</vBC></ICMS00></ICMS>").reducao, QString());
}

TEST(ImpostosXmlV3, TheCTeGroupsAndTheItemsIPIPISAndCOFINS) {
    using Leitor = TextosImposto (*)(const NoXml&);
    struct Caso {
        const char* nome;
        Leitor leitor;
        const char* xml;
        std::vector<QString> esperado;
    } casos[] = {
        {"CT-e ICMS00", purchase::retornaIcmsCTe, "<imp><ICMS><ICMS00><CST>00</CST>" TODOS "</ICMS00></ICMS></imp>",
         {"2", "", "1", "", "3", "", "", "", "00"}},
        {"CT-e ICMS20", purchase::retornaIcmsCTe, "<imp><ICMS><ICMS20><CST>20</CST>" TODOS "</ICMS20></ICMS></imp>",
         {"2", "", "1", "", "3", "", "", "", "20"}},
        {"CT-e ICMS45", purchase::retornaIcmsCTe, "<imp><ICMS><ICMS45><CST>41</CST></ICMS45></ICMS></imp>", {"0", "", "0", "", "0", "", "", "", "41"}},
        {"CT-e ICMS60", purchase::retornaIcmsCTe, "<imp><ICMS><ICMS60><CST>60</CST><vBCSTRet>5</vBCSTRet></ICMS60></ICMS></imp>",
         {"", "", "", "", "", "", "", "", "60"}},
        // The reduction reduces the base; the credit is no substituted tax.
        {"CT-e ICMS90", purchase::retornaIcmsCTe,
         "<imp><ICMS><ICMS90><CST>90</CST><pRedBC>10.00</pRedBC><vBC>900.00</vBC><pICMS>12.00</pICMS><vICMS>108.00</vICMS>"
         "<vCred>5.00</vCred></ICMS90></ICMS></imp>",
         {"12.00", "", "900.00", "", "108.00", "", "10.00", "", "90"}},
        {"IPI not taxed", purchase::retornaIpiNFe, "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>", {"", "", "", "", "", "", "", "", "53"}},
        {"IPI taxed", purchase::retornaIpiNFe, "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>100</vBC><pIPI>5</pIPI><vIPI>5.00</vIPI></IPITrib></IPI>",
         {"5", "", "100", "", "5.00", "", "", "", "50"}},
        {"PIS rate", purchase::retornaPisNFe, "<PIS><PISAliq><CST>01</CST><vBC>50</vBC><pPIS>1.65</pPIS><vPIS>0.83</vPIS></PISAliq></PIS>",
         {"1.65", "", "50", "", "0.83", "", "", "", "01"}},
        {"PIS none", purchase::retornaPisNFe, "<PIS><PISNT><CST>07</CST></PISNT></PIS>", {"", "", "", "", "", "", "", "", "07"}},
        {"PIS other", purchase::retornaPisNFe, "<PIS><PISOutr><CST>99</CST><vBC>10</vBC><pPIS>1</pPIS><vPIS>0.10</vPIS></PISOutr></PIS>",
         {"1", "", "10", "", "0.10", "", "", "", "99"}},
        {"PIS quantity", purchase::retornaPisNFe, "<PIS><PISQtde><CST>03</CST><qBCProd>10</qBCProd><vAliqProd>1</vAliqProd><vPIS>10.00</vPIS></PISQtde></PIS>",
         {"", "", "", "", "10.00", "", "", "", "03"}},
        {"COFINS rate", purchase::retornaCofinsNFe,
         "<COFINS><COFINSAliq><CST>01</CST><vBC>50</vBC><pCOFINS>7.60</pCOFINS><vCOFINS>3.80</vCOFINS></COFINSAliq></COFINS>",
         {"7.60", "", "50", "", "3.80", "", "", "", "01"}},
        {"COFINS none", purchase::retornaCofinsNFe, "<COFINS><COFINSNT><CST>06</CST></COFINSNT></COFINS>", {"", "", "", "", "", "", "", "", "06"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(nove(le(c.leitor, c.xml)), c.esperado);
    }
}

#undef TODOS

}  // namespace impostosv3
