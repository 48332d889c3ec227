/*
 * Turns a tax element of a supplier's NF-e or CT-e into a TextosImposto, and trims and pads the
 * keys of the DE/PARA mapping. Each tax has a table of groups naming the elements that feed each
 * output text. The public readers differ only in the table and options they hand to Leitura, which
 * takes the first group present and stops. Values stay as the document's text, with no conversion
 * or arithmetic. NormalizaChaveDePara works apart from the tables.
 */
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_Impostos.h"

#include <iterator>

namespace purchase {

using platform::fiscal::NoXml;

namespace {

// A group: its element name, the element whose text marks it present, and the element each out
// text comes from ("" none; a text in quotes is a constant).
struct Grupo {
    const char* nome;
    const char* presenca;
    const char *aliquota, *aliquotaST, *base, *baseST, *valor, *valorST;
    // The situation: the origin digit before the CST (NF-e normal regime), or the element alone.
    bool comOrigem;
    // These and the retained ones below default to "" and not null, since Le looks at the first
    // character of each name; a table row may therefore stop early.
    const char *reducao = "", *reducaoST = "";
    const char *baseSTRetido = "", *aliquotaSTRetido = "", *valorSTRetido = "";
};

// A name starting with '=' is itself the answer: "=0" gives "0" without reading the XML. An empty
// name gives an empty text.
QString Le(const NoXml& g, const char* campo) {
    if (!*campo) return {};
    if (*campo == '=') return QString::fromLatin1(campo + 1);
    return g.Texto(campo);
}

// `ultimoSempre`: with no group present, the last one gives what it has.
// `troca`: a group read in place of the one of its name.
TextosImposto Leitura(const NoXml& pai, const Grupo* grupos, size_t n, bool ultimoSempre = false, const Grupo* troca = nullptr) {
    TextosImposto t;
    for (size_t i = 0; i < n; ++i) {
        // The replacement keeps the table position of the group it stands for, so the order of the
        // search does not change.
        const Grupo& c = troca && qstrcmp(troca->nome, grupos[i].nome) == 0 ? *troca : grupos[i];
        const NoXml g = pai.Filho(c.nome);
        // Presence is judged by the situation code's text, so a group whose code is empty counts
        // as absent. Only the last row can pass without one, and only with `ultimoSempre`.
        if (g.Texto(c.presenca).isEmpty() && !(ultimoSempre && i + 1 == n)) continue;
        t.reducao = Le(g, c.reducao);
        t.reducaoST = Le(g, c.reducaoST);
        t.aliquota = Le(g, c.aliquota);
        t.aliquotaST = Le(g, c.aliquotaST);
        t.base = Le(g, c.base);
        t.baseST = Le(g, c.baseST);
        t.valor = Le(g, c.valor);
        t.valorST = Le(g, c.valorST);
        t.baseSTRetido = Le(g, c.baseSTRetido);
        t.aliquotaSTRetido = Le(g, c.aliquotaSTRetido);
        t.valorSTRetido = Le(g, c.valorSTRetido);
        // With origin 1 and CST 10 the situation is "110"; a CSOSN of 102 stays "102".
        t.situacao = c.comOrigem ? g.Texto("orig") + g.Texto(c.presenca) : g.Texto(c.presenca);
        return t;
    }
    return t;
}

// ICMSSN900 has to stay last: retornaIcmsNFe falls back on the last row when no group is present.
// ICMS40 gives the relieved tax as its value, and ICMS60 fills only the retained texts.
const Grupo kICMSItem[] = {
    {"ICMS00", "CST", "pICMS", "", "vBC", "", "vICMS", "", true},
    {"ICMS10", "CST", "pICMS", "pICMSST", "vBC", "vBCST", "vICMS", "vICMSST", true, "", "pRedBCST"},
    {"ICMS20", "CST", "pICMS", "", "vBC", "", "vICMS", "", true, "pRedBC"},
    {"ICMS30", "CST", "", "pICMSST", "", "vBCST", "", "vICMSST", true, "", "pRedBCST"},
    {"ICMS40", "CST", "", "", "", "", "vICMSDeson", "", true},
    {"ICMS51", "CST", "pICMS", "", "vBC", "", "vICMS", "", true},
    {"ICMS60", "CST", "", "", "", "", "", "", true, "", "", "vBCSTRet", "pST", "vICMSSTRet"},
    {"ICMS70", "CST", "pICMS", "pICMSST", "vBC", "vBCST", "vICMS", "vICMSST", true, "pRedBC", "pRedBCST"},
    {"ICMS90", "CST", "pICMS", "pICMSST", "vBC", "vBCST", "vICMS", "vICMSST", true, "", "pRedBCST"},
    {"ICMSSN101", "CSOSN", "pCredSN", "", "", "", "vCredICMSSN", "", false},
    {"ICMSSN102", "CSOSN", "", "", "", "", "", "", false},
    {"ICMSSN201", "CSOSN", "pCredSN", "", "", "", "vCredICMSSN", "", false},
    {"ICMSSN202", "CSOSN", "", "", "", "", "", "", false},
    {"ICMSSN500", "CSOSN", "", "", "vBCSTRet", "vICMSSTRet", "", "", false},
    {"ICMSSN900", "CSOSN", "pICMS", "pICMSST", "vBC", "vBCST", "vICMS", "vICMSST", false, "", "pRedBCST"},
};

// The names are paths through "ICMS", so the caller passes that element's parent, while the NF-e
// table starts from the ICMS element itself. ICMS45 yields "0" for rate, base and value instead of
// empty texts.
const Grupo kICMSCTe[] = {
    {"ICMS/ICMS00", "CST", "pICMS", "", "vBC", "", "vICMS", "", false},
    {"ICMS/ICMS20", "CST", "pICMS", "", "vBC", "", "vICMS", "", false},
    {"ICMS/ICMS45", "CST", "=0", "", "=0", "", "=0", "", false},
    {"ICMS/ICMS60", "CST", "", "", "", "", "", "", false},
    {"ICMS/ICMS90", "CST", "pICMS", "pRedBC", "vBC", "vBC", "vICMS", "vCred", false},
};

// The third generation's CT-e: ICMS90 reduces the base; ICMS60's tax was withheld by the taker.
const Grupo kICMSCTeV3[] = {
    {"ICMS/ICMS00", "CST", "pICMS", "", "vBC", "", "vICMS", "", false},
    {"ICMS/ICMS20", "CST", "pICMS", "", "vBC", "", "vICMS", "", false},
    {"ICMS/ICMS45", "CST", "=0", "", "=0", "", "=0", "", false},
    {"ICMS/ICMS60", "CST", "", "", "", "", "", "", false, "", "", "vBCSTRet", "pICMSSTRet", "vICMSSTRet"},
    {"ICMS/ICMS90", "CST", "pICMS", "", "vBC", "", "vICMS", "", false, "pRedBC"},
};

const Grupo kIPI[] = {
    {"IPINT", "CST", "", "", "", "", "", "", false},
    {"IPITrib", "CST", "pIPI", "", "vBC", "", "vIPI", "", false},
};

// PISNT gives the situation alone; PISQtde adds the value but leaves rate and base empty.
const Grupo kPIS[] = {
    {"PISAliq", "CST", "pPIS", "", "vBC", "", "vPIS", "", false},
    {"PISNT", "CST", "", "", "", "", "", "", false},
    {"PISOutr", "CST", "pPIS", "", "vBC", "", "vPIS", "", false},
    {"PISQtde", "CST", "", "", "", "", "vPIS", "", false},
};

const Grupo kCOFINS[] = {
    {"COFINSAliq", "CST", "pCOFINS", "", "vBC", "", "vCOFINS", "", false},
    {"COFINSNT", "CST", "", "", "", "", "", "", false},
    {"COFINSOutr", "CST", "pCOFINS", "", "vBC", "", "vCOFINS", "", false},
    {"COFINSQtde", "CST", "", "", "", "", "vCOFINS", "", false},
};

// Takes the row count from the array itself, so a row added to a table is searched without further
// change.
template <size_t N>
TextosImposto Le(const NoXml& pai, const Grupo (&g)[N]) {
    return Leitura(pai, g, N);
}

}  // namespace

TextosImposto retornaICMSItem(const NoXml& icms) { return Le(icms, kICMSItem); }
// As retornaICMSItem, except that ICMS40 takes its value from vICMS instead of vICMSDeson.
TextosImposto retornaICMSItem200(const NoXml& icms) {
    static const Grupo icms40{"ICMS40", "CST", "", "", "", "", "vICMS", "", true};
    return Leitura(icms, kICMSItem, std::size(kICMSItem), false, &icms40);
}
TextosImposto retornaICMSCTe(const NoXml& imp) { return Le(imp, kICMSCTe); }
// With no group present, the situation comes out empty and the other texts are whatever ICMSSN900
// yields.
TextosImposto retornaIcmsNFe(const NoXml& icms) { return Leitura(icms, kICMSItem, std::size(kICMSItem), true); }
TextosImposto retornaIcmsCTe(const NoXml& imp) { return Le(imp, kICMSCTeV3); }
TextosImposto retornaIPIItem(const NoXml& ipi) { return Le(ipi, kIPI); }
TextosImposto retornaPISItem(const NoXml& pis) { return Le(pis, kPIS); }
TextosImposto retornaCOFINSItem(const NoXml& cofins) { return Le(cofins, kCOFINS); }

QString NormalizaChaveDePara(ChaveDePara tipo, const QString& valor) {
    QString t = valor.trimmed();
    switch (tipo) {
    case ChaveDePara::CodigoFornecedor:
        return t;
    // Dots go before the padding, so "0.50" and "50" both become "050" and an empty code "000";
    // longer codes are not cut.
    case ChaveDePara::SituacaoIpi:
        t.remove(u'.');
        return t.rightJustified(3, u'0');
    case ChaveDePara::SituacaoIcms:
    // Only an empty code is filled in; "00" stays "00", unlike the IPI's.
    case ChaveDePara::SituacaoPisCofins:
        return t.isEmpty() ? QStringLiteral("000") : t;
    }
    return t;
}

}  // namespace purchase
