#pragma once
// The tax groups of a supplier's NF-e item or CT-e as the import screens read them: the first
// group present of a tax (its situation element has text), in the layout's order, gives its
// texts as the XML writes them (decimal point); a text the group does not carry stays empty.
// Groups are tables of element names, not code per group.
#include <QString>

#include "platform/fiscal/DocumentoXml.h"

namespace purchase {

struct TextosImposto {
    QString aliquota, aliquotaST, base, baseST, valor, valorST, situacao;
    // The base reductions (pRedBC, pRedBCST), read by the third generation.
    QString reducao, reducaoST;
    // The ST withheld earlier in the chain (an item's ICMS60: vBCSTRet, pST, vICMSSTRet; a
    // CT-e's: vBCSTRet, pICMSSTRet, vICMSSTRet).
    QString baseSTRetido, aliquotaSTRetido, valorSTRetido;
};

// `icms` is the item's imposto/ICMS: the situation is the origin digit and the CST, or the
// three-digit CSOSN of a Simples Nacional group; ICMSPart and ICMSST give empty texts.
TextosImposto retornaICMSItem(const platform::fiscal::NoXml& icms);
// The NF-e 2.00 item: as above, its ICMS40 giving vICMS as the value.
TextosImposto retornaICMSItem200(const platform::fiscal::NoXml& icms);
// `imp` is the CT-e's infCte/imp: the situation is the CST; ICMSOutraUF and ICMSSN give empty texts.
TextosImposto retornaICMSCTe(const platform::fiscal::NoXml& imp);
// imposto/IPI: IPINT, IPITrib (aliquota, base, valor, situacao).
TextosImposto retornaIPIItem(const platform::fiscal::NoXml& ipi);
// imposto/PIS and imposto/COFINS: the Aliq, NT, Outr and Qtde groups.
TextosImposto retornaPISItem(const platform::fiscal::NoXml& pis);
TextosImposto retornaCOFINSItem(const platform::fiscal::NoXml& cofins);

// The third generation's readers. An NF-e item's ICMS gives its base reductions too, and with no
// group present ICMSSN900 gives what it has; a CT-e's ICMS90 gives pRedBC as the base reduction and
// no substitution texts (it reduces the base, it withholds nothing). IPI, PIS and COFINS are read
// as above.
TextosImposto retornaIcmsNFe(const platform::fiscal::NoXml& icms);
TextosImposto retornaIcmsCTe(const platform::fiscal::NoXml& imp);
inline TextosImposto retornaIpiNFe(const platform::fiscal::NoXml& ipi) { return retornaIPIItem(ipi); }
inline TextosImposto retornaPisNFe(const platform::fiscal::NoXml& pis) { return retornaPISItem(pis); }
inline TextosImposto retornaCofinsNFe(const platform::fiscal::NoXml& cofins) { return retornaCOFINSItem(cofins); }

// The "DE" keys of the learned mappings, the same for the mapping pass that looks them up and
// for the saves that learn them.
enum class ChaveDePara {
    CodigoFornecedor,  // the supplier's product code: trimmed, otherwise as the document gives it
    SituacaoIcms,      // ICMS situation: trimmed; empty reads "000"
    SituacaoIpi,       // IPI CST: every "." removed, left-padded with zeros to three ("50" is "050"; empty "000")
    SituacaoPisCofins  // the COFINS CST: trimmed; empty reads "000"
};
QString NormalizaChaveDePara(ChaveDePara tipo, const QString& valor);

}  // namespace purchase
