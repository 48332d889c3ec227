/*
 * Builds in memory a complete note ready for the text emitter, with no database behind it. The
 * header, the items and the titles are separate sets of named fields, all held as text already
 * formatted for the file, so nothing here is calculated. The amounts agree across the three sets,
 * and a change to one has to be carried to the others by hand. Tests take a note and overwrite
 * single fields to make their case.
 */
#pragma once
// The sample note the NF-e tests write: kind "F", a domestic customer, one item in ICMS 00, PIS
// and COFINS 01 and one title.
#include "invoicing/U_NFe_Texto.h"

namespace nfe_teste {

using invoicing::nfe::Campos;
using invoicing::nfe::NotaTexto;

// Only cNF depends on the argument: 321 becomes 000000321. The access key, the number 1234 and the
// series are the same in every note returned, so a test that needs them to differ must set them.
// Each call builds a new note, and changing one does not touch another.
inline NotaTexto NotaExemplo(int cnf) {
    NotaTexto n;
    // The totals are those of the single item: ICMS 250.00 x 12% = 30.00, PIS 250.00 x 1.65% =
    // 4.125, written 4.13, and COFINS 250.00 x 7.6% = 19.00. The carrier's document differs from
    // the other fields: its value brings its own record identifier and separator,
    // X04|44555666000172.
    n.cabecalho = Campos{
        {"versao", "2.00"}, {"id", "NFe35261200000000000191550010000012341000012345"},
        {"cUF", "35"}, {"cNF", QString::number(cnf).rightJustified(9, '0')}, {"natOp", "VENDA DE PRODUCAO"},
        {"indPag", "1"}, {"mod", "55"}, {"serie", "1"}, {"nNF", "1234"}, {"dEmi", "2026-12-15"},
        {"dSaiEnt", "2026-12-15"}, {"tpNF", "1"}, {"cMunFG", "3550308"}, {"tpImp", "1"}, {"tpEmis", "1"},
        {"cDV", "5"}, {"tpAmb", "1"}, {"finNFe", "1"}, {"procEmi", "3"}, {"verProc", "1.0"},
        {"xNome", "FRIGORIFICO MODELO LTDA"}, {"xFant", "MODELO"}, {"IE", "110042490114"}, {"IEST", " "},
        {"IM", " "}, {"CNAE", " "}, {"CNPJ", "00000000000191"}, {"xLgr", "RUA UM"}, {"nro", "10"},
        {"xCpl", " "}, {"xBairro", "CENTRO"}, {"cMun", "3550308"}, {"xMun", QStringLiteral("São Paulo")},
        {"UF", "SP"}, {"CEP", "01001000"}, {"cPais", "1058"}, {"xPais", "BRASIL"}, {"fone", "1133334444"},
        {"xNomedest", QStringLiteral("AÇOUGUE BOM PREÇO")}, {"IEdest", "ISENTO"}, {"ISUF", " "},
        {"TAG_E02_03", "02"}, {"CNPJdest", "11222333000181"}, {"xLgrdest", "AV DOIS"}, {"nrodest", "SN"},
        {"xCpldest", " "}, {"xBairrodest", "VILA"}, {"cMundest", "3509502"}, {"xMundest", "Campinas"},
        {"UFdest", "SP"}, {"CEPdest", "13010000"}, {"cPaisdest", "1058"}, {"xPaisdest", "BRASIL"},
        {"fonedest", "1932321000"}, {"SEQUENCIAL_LOCAL_ENTREGA", ""},
        {"vBC_ICMS", "250.00"}, {"vICMS", "30.00"}, {"vBCST_ICMS", "0.00"}, {"vST", "0.00"}, {"vProd", "250.00"},
        {"vFrete", " "}, {"vSeg", " "}, {"vDesc", "0.00"}, {"vII", " "}, {"vIPI", "0.00"}, {"vPIS", "4.13"},
        {"vCOFINS", "19.00"}, {"vOutro", "0.00"}, {"vNF", "250.00"}, {"modFrete", "1"},
        {"xNome_TRANS", "TRANSPORTES RAPIDO"}, {"IE_TRANS", "ISENTO"}, {"xEnder_TRANS", "RUA TRES 5"},
        {"xMun_TRANS", "Campinas"}, {"UF_TRANS", "SP"}, {"CPF_CNPJ_TRANS", "X04|44555666000172"},
        {"placa", "ABC1234"}, {"UF_placa", "SP"}, {"RNTC", " "}, {"qVol", "10"}, {"esp", "CAIXA"},
        {"marca", " "}, {"nVol", " "}, {"pesoL", "25.000"}, {"pesoB", "26.500"}, {"nLacre", "778"},
        {"infAdFisco", " "}, {"infCpl", "Romaneio: 77. "}};
    // 25 kg at 10.00 give the 250.00 that is also the base of the three taxes. The IPI fields are
    // filled although CRIA_TAG_O says NAO.
    n.itens << Campos{
        {"nItem", "1"}, {"infAdProd", " "}, {"cProd", "1001"}, {"cEAN", " "}, {"xProd", "CONTRA FILE (2)"},
        {"NCM", "02013000"}, {"EX_TIPI", " "}, {"genero", " "}, {"CFOP", "5101"}, {"uCom", "KG"},
        {"qCom", "25.0000"}, {"vUnCom", "10.0000"}, {"vProd", "250.00"}, {"cEANtrib", " "}, {"uTrib", "KG"},
        {"qTrib", "25.0000"}, {"vUnTrib", "10.0000"}, {"vFrete", " "}, {"vSeg", " "}, {"vDesc", " "},
        {"TAG_N", "02"}, {"orig", "0"}, {"CST", "00"}, {"modBC", "3"}, {"vBC", "250.00"}, {"pICMS", "12.00"},
        {"vICMS", "30.00"}, {"modBCST", " "}, {"pMVast", " "}, {"pRedBCST", " "}, {"vBCST", " "},
        {"pICMSST", " "}, {"vICMSST", " "}, {"pRedBC", " "}, {"CRIA_TAG_O", "NAO"}, {"clEnq", " "},
        {"CNPJProd", " "}, {"cSelo", " "}, {"qSelo", " "}, {"cEnq", "999"}, {"TAG_O07_O08", "08"},
        {"CST_IPI", "52"}, {"vIPI", "0"}, {"vBCIPI", "0"}, {"pIPI", "0"}, {"TAG_Q", "02"}, {"CST_PIS", "01"},
        {"vBC_PIS", "250.00"}, {"pPIS", "1.65"}, {"vPIS", "4.13"}, {"qBCProd", "25.0000"}, {"vAliqProd", "4.1300"},
        {"TAG_S", "02"}, {"CST_CONFINS", "01"}, {"vBC_COFINS", "250.00"}, {"pCOFINS", "7.60"},
        {"vCOFINS", "19.00"}, {"qBCProd_COFINS", "2.0000"}, {"vAliqProd_COFINS", "19.0000"}};
    // One title for the whole note: 250.00 with no discount, due on 2027-01-14, thirty days after
    // the issue on 2026-12-15.
    n.titulos << Campos{{"VOrig", "250.00"}, {"VDesc", " "}, {"VLiq", "250.00"}, {"NDup", "1234/1"},
                        {"DVenc", "2027-01-14"}, {"VDup", "250.00"}};
    return n;
}

}  // namespace nfe_teste
